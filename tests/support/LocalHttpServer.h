#pragma once
// An HTTP server on a free loopback port, in the test process, for the services' tests.
// Each path answers as set; a held path waits until the test releases it (or 20 s pass),
// which is how a test makes an answer arrive late or never.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LocalHttpServer {
public:
    LocalHttpServer() {
        // One request per connection: stopping never waits for an idle client.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Answers GET and POST on `path`; `location` makes it a redirect.
    void Answer(const std::string& path, int status, std::string body, const std::string& location = "") {
        auto handler = [this, path, status, body = std::move(body), location](const httplib::Request& req,
                                                                              httplib::Response& res) {
            std::unique_lock lock(mutex_);
            bodies_[path].push_back(req.body);
            if (held_.count(path))
                released_.wait_for(lock, std::chrono::seconds(20), [this] { return releasedAll_; });
            res.status = status;
            if (!location.empty()) res.set_header("Location", location);
            res.set_content(body, "application/json");
        };
        server_.Get(path, handler);
        server_.Post(path, handler);
    }
    // Answers on `path` come only after Release().
    void Hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        held_[path] = true;
        releasedAll_ = false;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            releasedAll_ = true;
        }
        released_.notify_all();
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(bodies_[path].size());
    }
    std::vector<std::string> Bodies(const std::string& path) {
        std::lock_guard lock(mutex_);
        return bodies_[path];
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, bool> held_;
    std::map<std::string, std::vector<std::string>> bodies_;
    bool releasedAll_ = true;
};

}  // namespace test

#include "engine/services/HttpClient.h"
#include "engine/services/ServicePump.h"

namespace test {

// Lets the services' HTTP transfers run in real time without advancing the frame clock:
// pumps until no request is open (at most `seconds` of real time). Answers and their
// continuations are then delivered as in a frame.
inline bool AwaitHttp(double seconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        engine::ServicePump::RunOnce();
        engine::HttpClient* http = engine::Http::client();
        if (!http || http->activeCount() == 0) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace test

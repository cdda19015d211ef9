#pragma once
// The game's services in a test: a save folder of its own, an HTTP client and a server in
// the test process standing in for the remote configuration, and either the real Play
// scene or the services object alone (an AdsManager and a FireBaseManager, built in code).

#include "support/AdsSupport.h"
#include "support/GameWorld.h"
#include "support/LocalHttpServer.h"

#include "engine/core/Log.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/ServiceOptions.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/FireBaseManager.h"
#include "services/applovinManager.h"

#include <filesystem>
#include <memory>
#include <string>

namespace test {

class ServicesWorld {
public:
    // `saveDir`: a save folder that outlives this world (default: one of its own).
    explicit ServicesWorld(std::filesystem::path saveDir = {}) : saveDir_(std::move(saveDir)) {
        ownsSaveDir_ = saveDir_.empty();
        if (ownsSaveDir_) {
            std::string tmpl =
                (std::filesystem::temp_directory_path() / "starlance-services-XXXXXX").string();
            saveDir_ = mkdtemp(tmpl.data());
        }
        engine::ServiceOptions::current().saveDir = saveDir_.string();
        engine::Http::SetClient(std::make_unique<engine::CurlHttpClient>());
    }
    ~ServicesWorld() {
        // The client's open connections go first, so that the server has none to wait for.
        engine::Http::SetClient(nullptr);
        server.reset();
        engine::ServiceOptions::current() = engine::ServiceOptions{};
        std::error_code ec;
        if (ownsSaveDir_) std::filesystem::remove_all(saveDir_, ec);
    }
    ServicesWorld(const ServicesWorld&) = delete;
    ServicesWorld& operator=(const ServicesWorld&) = delete;

    // The remote configuration answers `body` with `status` (a server of this world).
    LocalHttpServer& Serve(const std::string& body, int status = 200) {
        if (!server) server = std::make_unique<LocalHttpServer>();
        server->Answer("/config.json", status, body);
        engine::ServiceOptions::current().remoteConfigUrl = server->Url("/config.json");
        return *server;
    }

    // The services object alone; its first frame runs.
    void StartServices(int defaultStrategy, bool testMode = false) {
        engine::GameObject* go = engine::GameObject::Create("Services");
        go->SetActive(false);
        auto* ads = go->AddComponent<AdsManager>();
        ads->testMode = testMode;
        go->AddComponent<FireBaseManager>()->DefaultAdsStrategy = defaultStrategy;
        go->SetActive(true);
        gw.Step();
    }
    // The real Play scene; its first frame runs.
    void StartPlay() {
        ASSERT_NE(gw.LoadScene(2), nullptr);
        gw.Step();
    }
    // Lets the remote configuration's answer arrive (real time, frame clock standing),
    // then runs the frames that deliver it.
    void AwaitAnswer() {
        gw.Step();
        ASSERT_TRUE(AwaitHttp());
        gw.Step(2);
    }

    static AdsManager& ads() { return *AdsManager::Instance; }
    // Network managers on the ad object.
    static int Managers() {
        engine::GameObject* go = AdsManager::Instance->gameObject();
        return static_cast<int>(go->GetComponents<AdmobManager>().size() +
                                go->GetComponents<applovinManager>().size());
    }
    // The local network the manager of strategy 1 or 2 wraps.
    static engine::LocalAdNetwork* Network() {
        engine::AdNetwork* n = AdmobManager::Instance      ? AdmobManager::Instance->network()
                               : applovinManager::Instance ? applovinManager::Instance->network()
                                                           : nullptr;
        return dynamic_cast<engine::LocalAdNetwork*>(n);
    }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    std::filesystem::path cacheFile() const { return saveDir_ / FireBaseManager::kCacheFile; }

    engine::LogCapture log;
    GameWorld gw;
    std::unique_ptr<LocalHttpServer> server;

private:
    std::filesystem::path saveDir_;
    bool ownsSaveDir_ = true;
};

}  // namespace test

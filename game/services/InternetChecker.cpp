#include "services/InternetChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Image.h"
#include "session/SceneSwitches.h"

#include <memory>

using namespace engine;

InternetChecker* InternetChecker::Instance = nullptr;

SL_REFLECT(InternetChecker) {
    t.Field("frame", &InternetChecker::frame)
        .Field("retryBtn", &InternetChecker::retryBtn)
        .Field("loadingImg", &InternetChecker::loadingImg)
        .Field("testAddress", &InternetChecker::testAddress);
    t.Method("CheckInternetConnection", &InternetChecker::CheckInternetConnection);
}

void InternetChecker::Awake() {
    Instance = this;
}

void InternetChecker::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void InternetChecker::CheckInternetConnection() {}

namespace {

// Outlives the routine: a routine stopped while the request runs leaves it to this.
struct Answer {
    bool done = false;
    bool ok = false;
};

// A routine stopped while its request runs drops the request with it.
struct CancelUnanswered {
    std::shared_ptr<Answer> answer;
    HttpRequestId request = 0;
    ~CancelUnanswered() {
        if (request && !answer->done && Http::client()) Http::client()->Cancel(request);
    }
};

void SetBlocker(Image* blocker, bool on) {
    if (blocker) blocker->SetEnabled(on);
}

}  // namespace

Routine InternetChecker::CheckInternetCoroutine() {
    Image* blocker = GetComponent<Image>();
    if (frame && frame->activeSelf()) {
        SetBlocker(blocker, true);
        SetActive(retryBtn, false);
        SetActive(loadingImg, true);
    }
    auto answer = std::make_shared<Answer>();
    CancelUnanswered guard{answer};
    if (HttpClient* http = Http::client()) {
        HttpRequest r;
        r.url = testAddress;
        r.timeoutSeconds = kTimeoutSeconds;
        guard.request = http->Send(r, [answer](const HttpResponse& a) {
            answer->ok = a.ok();
            answer->done = true;
        });
    } else {
        answer->done = true;
    }
    // The awaited condition captures a plain pointer (the shared one above keeps the state
    // alive): g++ 12 can destroy the captures of a temporary awaited in a routine twice.
    const Answer* state = answer.get();
    co_await WaitUntil([state] { return state->done; });
    blocker = GetComponent<Image>();
    if (!answer->ok) {
        Log::Info("No internet connection.");
        SetActive(frame, true);
        SetBlocker(blocker, true);
        Time::SetTimeScale(0);
    } else {
        Log::Info("Internet connection is available.");
        SetActive(frame, false);
        SetBlocker(blocker, false);
        Time::SetTimeScale(1);
    }
    SetActive(retryBtn, true);
    SetActive(loadingImg, false);
}

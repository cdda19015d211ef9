#pragma once
// The connectivity check: a routine that asks a public web page with a 3-second time-out
// and shows the no-connection panel (stopping game time) when there is no answer, or
// hides it (game time running again) when there is. Nothing in the game starts the
// routine, and the panel's retry operation does nothing.

#include "engine/core/GameObject.h"

#include <string>

class InternetChecker : public engine::Behaviour {
    SL_COMPONENT(InternetChecker, engine::Behaviour)
public:
    static InternetChecker* Instance;
    static constexpr float kTimeoutSeconds = 3.f;

    // The panel telling that there is no connection, its retry button, a loading sign.
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::GameObject> retryBtn;
    engine::Ref<engine::GameObject> loadingImg;
    // The page asked.
    std::string testAddress = "https://www.example.com/";

    void Awake() override;
    void OnDestroy() override;

    void CheckInternetConnection();
    engine::Routine CheckInternetCoroutine();
};

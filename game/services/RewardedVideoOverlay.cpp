/*
 * Shows one rewarded video at a time. While enabled, it is registered with LocalAdNetwork as the
 * presenter; Present stores the caller's callbacks and starts the Play routine. Time running out,
 * Close and OnDisable all end in Finish, which passes the result to the finished callback.
 */
#include "services/RewardedVideoOverlay.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "session/SceneSwitches.h"

#include <cmath>

using namespace engine;

SL_REFLECT(RewardedVideoOverlay) {
    t.Field("panel", &RewardedVideoOverlay::panel)
        .Field("countdownText", &RewardedVideoOverlay::countdownText)
        .Field("titleText", &RewardedVideoOverlay::titleText)
        .Field("countdownFormat", &RewardedVideoOverlay::countdownFormat);
    t.Method("Close", &RewardedVideoOverlay::Close).Method("Click", &RewardedVideoOverlay::Click);
}

void RewardedVideoOverlay::OnEnable() {
    LocalAdNetwork::SetPresenter(this);
}

void RewardedVideoOverlay::OnDisable() {
    // Another overlay may have registered since, so only its own registration is withdrawn.
    if (LocalAdNetwork::presenter() == this) LocalAdNetwork::SetPresenter(nullptr);
    // A screen that goes away takes its video with it, unwatched.
    if (showing_) Finish(false);
}

void RewardedVideoOverlay::Start() {
    if (!showing_) SetActive(panel, false);
}

bool RewardedVideoOverlay::Present(const AdVideo& video, AdPresentation presentation) {
    if (showing_ || !panel || !gameObject()->activeInHierarchy()) return false;
    showing_ = true;
    presentation_ = std::move(presentation);
    if (titleText) titleText->SetText("Rewarded video");
    SetActive(panel, true);
    playing_ = StartRoutine(Play(video.seconds));
    return true;
}

Routine RewardedVideoOverlay::Play(double seconds) {
    const double start = Time::realtimeAsDouble();
    int shown = -1;
    for (;;) {
        // With seconds = 5 the text starts at 5; after 0.3 s left is 4.7 and still rounds up to 5,
        // so 0 is never shown.
        const double left = seconds - (Time::realtimeAsDouble() - start);
        if (left <= 0) break;
        // The text changes once a second, not every frame.
        const int whole = static_cast<int>(std::ceil(left));
        if (countdownText && whole != shown)
            countdownText->SetText(countdownFormat + " " + std::to_string(whole));
        shown = whole;
        co_await NextFrame();
    }
    Finish(true);
}

void RewardedVideoOverlay::Close() {
    if (!showing_) return;
    // Stopped first, or the countdown would go on and call Finish(true) after the video was
    // closed.
    StopRoutine(playing_);
    Finish(false);
}

void RewardedVideoOverlay::Click() {
    if (showing_ && presentation_.clicked) presentation_.clicked();
}

void RewardedVideoOverlay::Finish(bool watched) {
    showing_ = false;
    SetActive(panel, false);
    // Moved out and cleared before the call, so that a callback which presents another video does
    // not lose its callbacks.
    AdPresentation done = std::move(presentation_);
    presentation_ = {};
    if (done.finished) done.finished(watched);
}

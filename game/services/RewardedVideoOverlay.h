#pragma once
// The screen the local ad network shows a rewarded video on: a full-screen panel with a
// countdown to the reward and a close button. Watched to the end (in real time, so that
// a paused game does not stop it) it reports the video watched and closes; closed early
// it reports the video closed, and no reward follows. Tapping the video counts as a click.

#include "engine/core/GameObject.h"
#include "engine/services/LocalAdNetwork.h"

namespace engine {
class Text;
}

class RewardedVideoOverlay : public engine::Behaviour, public engine::AdPresenter {
    SL_COMPONENT(RewardedVideoOverlay, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Text> titleText;
    // The countdown reads "<countdownFormat> <seconds>".
    std::string countdownFormat = "Reward in";

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool Present(const engine::AdVideo& video, engine::AdPresentation presentation) override;
    // The close button.
    void Close();
    // The video itself, tapped.
    void Click();

    bool showing() const { return showing_; }

private:
    engine::Routine Play(double seconds);
    void Finish(bool watched);

    bool showing_ = false;
    engine::AdPresentation presentation_;
    engine::RoutineHandle playing_;
};

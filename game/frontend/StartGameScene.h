#pragma once
// The start scene's one-time privacy gate: a player who accepted the privacy policy goes
// straight on to the main menu; otherwise the privacy panel waits for Accept (stored,
// then on to the menu) or Reject (the application quits).

#include "engine/core/GameObject.h"

#include <string>

class StartGameScene : public engine::Behaviour {
    SL_COMPONENT(StartGameScene, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> privacyPanel;

    void Start() override;

    void PrivacyAccepted();
    void AcceptPirvacy();
    void RejectPrivacy();
    void OpenUrl(const std::string& url);

    void Validate(engine::DataChecker& check) const override;
};

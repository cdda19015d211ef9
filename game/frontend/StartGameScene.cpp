/*
 * Reads one saved string at start and either loads scene 1 straight away or shows a panel, whose
 * accepting handler saves the string and then joins the same loading path.
 */
#include "frontend/StartGameScene.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "frontend/SceneLoader.h"
#include "session/SceneSwitches.h"

using namespace engine;

SL_REFLECT(StartGameScene) {
    t.Field("privacyPanel", &StartGameScene::privacyPanel);
    t.Method("PrivacyAccepted", &StartGameScene::PrivacyAccepted)
        .Method("AcceptPirvacy", &StartGameScene::AcceptPirvacy)
        .Method("RejectPrivacy", &StartGameScene::RejectPrivacy)
        .Method("OpenUrl", &StartGameScene::OpenUrl);
}

void StartGameScene::Start() {
    // Both tests must pass, so a missing key and a stored value other than "yes" each bring up the
    // panel.
    if (Prefs::HasKey("PrivacyPolicyAccepted") && Prefs::GetString("PrivacyPolicyAccepted") == "yes") {
        PrivacyAccepted();
        return;
    }
    SetActive(privacyPanel, true);
}

void StartGameScene::PrivacyAccepted() {
    if (SceneLoader::Instance)
        SceneLoader::Instance->LoadScene(1);
    else
        Log::Warning("No SceneLoader in the start scene: the main menu cannot load");
}

void StartGameScene::AcceptPirvacy() {
    Prefs::SetString("PrivacyPolicyAccepted", "yes");
    // The answer is saved before the scene change, so the next Start finds it and skips the panel.
    Prefs::Save();
    SetActive(privacyPanel, false);
    PrivacyAccepted();
}

void StartGameScene::RejectPrivacy() {
    Application::Quit();
}

void StartGameScene::OpenUrl(const std::string& url) {
    Application::OpenURL(url);
}

void StartGameScene::Validate(DataChecker& check) const {
    if (!privacyPanel)
        check.Error(
            "StartGameScene needs its \"privacyPanel\": without it the privacy policy cannot be accepted");
}

/*
 * Runs the main menu: it swaps panels, holds the coin, diamond and booster balances and marks the
 * open levels. Awake publishes `instance` and loads the balances; Start then applies a panel
 * request left in PersistentData and marks the levels. Navigation goes through OpenPanel, which
 * hides the listed panels before showing one, so callers add back whatever else should show. Code
 * that changes coins, diamonds or energyBooster, here or in other classes, must then call the
 * matching UpDate method, which both redraws and saves.
 */
#include "frontend/MainMenue.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/services/RatingPrompt.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/PersistentCanvas.h"
#include "frontend/PlayerSelection.h"
#include "frontend/SavedCount.h"
#include "frontend/SceneLoader.h"
#include "services/AdsManager.h"
#include "session/AudioManager.h"
#include "session/PersistentData.h"
#include "session/SceneSwitches.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace engine;

MainMenue* MainMenue::instance = nullptr;

SL_REFLECT(MainMenue) {
    using M = MainMenue;
    t.Instance(&M::instance);
    t.Field("mainPanel", &M::mainPanel)
        .Field("levelPanel", &M::levelPanel)
        .Field("settingPanel", &M::settingPanel)
        .Field("playerSelectionPanel", &M::playerSelectionPanel)
        .Field("exitPanel", &M::exitPanel)
        .Field("policyPanel", &M::policyPanel)
        .Field("dailyRewardPanel", &M::dailyRewardPanel)
        .Field("energyBoosterPanel", &M::energyBoosterPanel)
        .Field("notEnoughDiamonds", &M::notEnoughDiamonds)
        .Field("earnCoinPanel", &M::earnCoinPanel)
        .Field("upperPanel", &M::upperPanel)
        .Field("bottomBar", &M::bottomBar)
        .Field("quitGameImg", &M::quitGameImg)
        .Field("jetSelectionImg", &M::jetSelectionImg)
        .Field("settingImg", &M::settingImg)
        .Field("privacyImg", &M::privacyImg)
        .Field("coinsPlusImg", &M::coinsPlusImg)
        .Field("fighterJetImage", &M::fighterJetImage)
        .Field("selectLevel", &M::selectLevel)
        .Field("coins", &M::coins)
        .Field("diamonds", &M::diamonds)
        .Field("energyBooster", &M::energyBooster)
        .Field("coinText", &M::coinText)
        .Field("diamondTxt", &M::diamondTxt)
        .Field("energyBoosterTxt", &M::energyBoosterTxt)
        .Field("energyBoosterPanelTxt", &M::energyBoosterPanelTxt)
        .Field("moreGamesUrl", &M::moreGamesUrl);
    t.Method("OpenPanel", &M::OpenPanel)
        .Method("BottomBarAnimation", &M::BottomBarAnimation)
        .Method("SelectLevel", &M::SelectLevel)
        .Method("QuitPanel", &M::QuitPanel)
        .Method("OpenSettings", &M::OpenSettings)
        .Method("OpenPlayerSelectionPanel", &M::OpenPlayerSelectionPanel)
        .Method("OpenPrivacyPanel", &M::OpenPrivacyPanel)
        .Method("OpenDailyReward", &M::OpenDailyReward)
        .Method("OpenEnergyBoosterPanel", &M::OpenEnergyBoosterPanel)
        .Method("PurchaseEnergyBooster", &M::PurchaseEnergyBooster)
        .Method("BackToMainMenue", &M::BackToMainMenue)
        .Method("LoadResumeGame", &M::LoadResumeGame)
        .Method("QuitGame", &M::QuitGame)
        .Method("EnableEarnCoinPanel", &M::EnableEarnCoinPanel)
        .Method("DisableEarnCoinPanel", &M::DisableEarnCoinPanel)
        .Method("IsRewardAdAvailable", &M::IsRewardAdAvailable)
        .Method("OpenLink", &M::OpenLink)
        .Method("MoreGames", &M::MoreGames)
        .Method("UpDateCoinText", &M::UpDateCoinText)
        .Method("UpDateDiamondText", &M::UpDateDiamondText)
        .Method("UpDateEnergyBoosterText", &M::UpDateEnergyBoosterText);
}

namespace {

void Show(const Ref<Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

// Saves even when the scene has no label for the value, so a balance does not depend on the
// layout.
void ShowAndSave(const Ref<Text>& text, const char* key, int value) {
    Show(text, value);
    Prefs::SetInt(key, value);
    Prefs::Save();
}

// Without an AdsManager there is no video to offer, which hides the plus picture and keeps the
// coin offer closed.
bool RewardAdReady() {
    return AdsManager::Instance && AdsManager::Instance->CheckRewardAdAvailable();
}

// The child index counts from 0. A missing button or child is skipped, so one incomplete level
// button does not stop the rest from being set.
void SetChildActive(GameObject* button, int child, bool active) {
    if (!button) return;
    if (Transform* c = button->transform()->GetChild(child)) c->gameObject()->SetActive(active);
}

}  // namespace

void MainMenue::Awake() {
    instance = this;
    coins = ReadSavedBalance("Coins", coins);
    Show(coinText, coins);
    diamonds = ReadSavedBalance("Diamonds", diamonds);
    Show(diamondTxt, diamonds);
    energyBooster = ReadSavedBalance("EnergyBooster", energyBooster);
    Show(energyBoosterTxt, energyBooster);
    RatingPrompt::RequestReview();
}

void MainMenue::Start() {
    // The request outlives a scene change because specificPanel is static; clearing it makes it
    // act once, so the next visit opens as laid out.
    if (PersistentData::specificPanel == "level") {
        Log::Info("called panel");
        SetActive(mainPanel, false);
        SetActive(levelPanel, true);
        PersistentData::specificPanel.clear();
    }
    UnLoackLevels();
    // A level may start before the hangar is opened: it must find a ship to fly.
    if (playerSelectionPanel)
        if (auto* hangar = playerSelectionPanel->GetComponent<PlayerSelection>()) hangar->RepairSelection();
    if (AudioManager::instance) AudioManager::instance->PlayMainsound();
}

void MainMenue::OnDestroy() {
    // If another menu has already taken over `instance`, it must stay registered.
    if (instance == this) instance = nullptr;
}

// Hides ten panels, the requested one usually among them, so it is shown after the loop.
// upperPanel is in the list too, which is why BackToMainMenue turns it on again; earnCoinPanel and
// bottomBar are not and keep their state.
void MainMenue::OpenPanel(GameObject* panel) {
    // A screen the scene lacks: the one showing stays, rather than none at all.
    if (!panel) {
        Log::Warning("MainMenue: the panel to open is not in the scene");
        return;
    }
    for (const Ref<GameObject>* p :
         {&levelPanel, &settingPanel, &playerSelectionPanel, &exitPanel, &mainPanel, &policyPanel,
          &dailyRewardPanel, &energyBoosterPanel, &notEnoughDiamonds, &upperPanel})
        SetActive(*p, false);
    // Rechecked on each panel change, since a video can become ready or be used up while the menu
    // is open.
    IsRewardAdAvailable();
    panel->SetActive(true);
}

// Acts as a single choice among the four pictures; null leaves none showing, as BackToMainMenue
// wants.
void MainMenue::BottomBarAnimation(GameObject* image) {
    for (const Ref<GameObject>* i : {&quitGameImg, &jetSelectionImg, &settingImg, &privacyImg})
        SetActive(*i, false);
    if (image) image->SetActive(true);
}

void MainMenue::SelectLevel() {
    PlaySound("button");
    OpenPanel(levelPanel.get());
}

void MainMenue::QuitPanel() {
    PlaySound("button");
    OpenPanel(exitPanel.get());
    BottomBarAnimation(quitGameImg.get());
}

void MainMenue::OpenSettings() {
    PlaySound("button");
    OpenPanel(settingPanel.get());
    BottomBarAnimation(settingImg.get());
    if (PersistentCanvas::instance) PersistentCanvas::instance->LoadSavedValues();
}

void MainMenue::OpenPlayerSelectionPanel() {
    PlaySound("button");
    OpenPanel(playerSelectionPanel.get());
    BottomBarAnimation(jetSelectionImg.get());
}

void MainMenue::OpenPrivacyPanel() {
    OpenPanel(policyPanel.get());
    BottomBarAnimation(privacyImg.get());
}

void MainMenue::OpenDailyReward() {
    OpenPanel(dailyRewardPanel.get());
}

void MainMenue::OpenEnergyBoosterPanel() {
    OpenPanel(energyBoosterPanel.get());
    // This label is set on opening, and again after a purchase, because UpDateEnergyBoosterText
    // writes to the other label.
    Show(energyBoosterPanelTxt, energyBooster);
}

void MainMenue::PurchaseEnergyBooster() {
    // Holding exactly the price is enough and leaves 0. On a refusal nothing is spent: the notice
    // appears with the booster panel still open, and upperPanel is turned on because OpenPanel had
    // hidden it.
    if (diamonds < kDiamondsPerBooster) {
        SetActive(notEnoughDiamonds, true);
        SetActive(upperPanel, true);
        return;
    }
    diamonds -= kDiamondsPerBooster;
    energyBooster = SaturatingAdd(energyBooster, 1);
    UpDateEnergyBoosterText();
    Show(energyBoosterPanelTxt, energyBooster);
    UpDateDiamondText();
}

void MainMenue::BackToMainMenue() {
    PlaySound("button");
    OpenPanel(mainPanel.get());
    SetActive(upperPanel, true);
    BottomBarAnimation(nullptr);
}

void MainMenue::LoadResumeGame() {
    PlaySound("button");
    // Tested before anything is hidden, so that without a loader the player still has a menu.
    if (!SceneLoader::Instance) {
        Log::Warning("MainMenue: no SceneLoader in the scene, the game cannot start");
        return;
    }
    SetActive(bottomBar, false);
    SetActive(mainPanel, false);
    SceneLoader::Instance->LoadScene(2);
}

void MainMenue::QuitGame() {
    Application::Quit();
}

void MainMenue::EnableEarnCoinPanel() {
    // Asked again here because the plus picture shows the state at the last refresh, and the video
    // may be gone by now.
    if (RewardAdReady()) SetActive(earnCoinPanel, true);
}

void MainMenue::DisableEarnCoinPanel() {
    SetActive(earnCoinPanel, false);
}

// Returns nothing despite the name: it shows or hides the plus picture.
void MainMenue::IsRewardAdAvailable() {
    SetActive(coinsPlusImg, RewardAdReady());
}

void MainMenue::OpenLink(const std::string& link) {
    Application::OpenURL(link);
}

void MainMenue::MoreGames() {
    OpenLink(moreGamesUrl);
}

void MainMenue::UpDateCoinText() {
    ShowAndSave(coinText, "Coins", coins);
}

void MainMenue::UpDateDiamondText() {
    ShowAndSave(diamondTxt, "Diamonds", diamonds);
}

void MainMenue::UpDateEnergyBoosterText() {
    ShowAndSave(energyBoosterTxt, "EnergyBooster", energyBooster);
}

void MainMenue::UnLoackLevels() {
    const int n = static_cast<int>(selectLevel.size());
    if (const std::optional<int32_t> saved = ReadSavedCount("highestSavedLevel")) {
        // The level after the highest saved one is open too: a saved 3 gives 4. A negative value
        // counts as 0 and opens level 1, and the saturating add keeps the largest int from
        // overflowing. With nothing saved, levelUnloacked keeps the value it had.
        levelUnloacked = SaturatingAdd(std::max(*saved, 0), 1);
        Log::Info("level= {}", levelUnloacked);
    }
    // With 10 buttons, a saved 10 gives 11 and takes this path, while 9 gives 10 and uses the
    // loops. Returning here also keeps the second loop within selectLevel, an empty list included.
    if (levelUnloacked > n) {
        for (const Ref<GameObject>& b : selectLevel) SetChildActive(b.get(), 2, false);
        return;
    }
    // Every open look but the first goes off, then the unlocked buttons get theirs back and lose
    // their lock. For 4 unlocked levels that is buttons 0 to 3; the locks of the later ones stay
    // as laid out.
    for (int i = 1; i < n; ++i) SetChildActive(selectLevel[i].get(), 1, false);
    for (int i = 0; i < levelUnloacked; ++i) {
        SetChildActive(selectLevel[i].get(), 2, false);
        SetChildActive(selectLevel[i].get(), 1, true);
    }
}

void MainMenue::DumpState(Json& out) const {
    out["levelUnloacked"] = levelUnloacked;
}

void MainMenue::Validate(DataChecker& check) const {
    const std::pair<const char*, const Ref<GameObject>*> panels[] = {
        {"mainPanel", &mainPanel},
        {"levelPanel", &levelPanel},
        {"settingPanel", &settingPanel},
        {"playerSelectionPanel", &playerSelectionPanel},
        {"exitPanel", &exitPanel},
        {"policyPanel", &policyPanel},
        {"dailyRewardPanel", &dailyRewardPanel},
        {"energyBoosterPanel", &energyBoosterPanel},
        {"notEnoughDiamonds", &notEnoughDiamonds},
        {"earnCoinPanel", &earnCoinPanel},
        {"upperPanel", &upperPanel},
        {"bottomBar", &bottomBar},
    };
    for (const auto& [name, ref] : panels)
        if (!*ref)
            check.Warning(std::string("MainMenue has no \"") + name + "\": that screen cannot be shown");
    for (size_t i = 0; i < selectLevel.size(); ++i) {
        const GameObject* b = selectLevel[i].get();
        if (!b)
            check.Error("level button " + std::to_string(i + 1) + " is missing");
        else if (b->transform()->childCount() < 3)
            check.Error("level button " + std::to_string(i + 1) +
                        " needs three children: child 2 is its open look, child 3 its lock");
    }
}

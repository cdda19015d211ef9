#pragma once
// The main menu's controller: every menu panel, the counters of the top bar (coins,
// diamonds, energy boosters, shown and saved after every change), the tab bar's
// highlights, the "+" coin button that shows only while a rewarded video is ready, the
// exchange of 3 diamonds for an energy booster, and the level map opened up to the
// furthest level reached.

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

class MainMenue : public engine::Behaviour {
    SL_COMPONENT(MainMenue, engine::Behaviour)
public:
    static MainMenue* instance;

    static constexpr int kDiamondsPerBooster = 3;

    engine::Ref<engine::GameObject> mainPanel, levelPanel, settingPanel, playerSelectionPanel, exitPanel,
        policyPanel, dailyRewardPanel, energyBoosterPanel, notEnoughDiamonds, earnCoinPanel, upperPanel,
        bottomBar;
    engine::Ref<engine::GameObject> quitGameImg, jetSelectionImg, settingImg, privacyImg;
    engine::Ref<engine::GameObject> coinsPlusImg;
    engine::Ref<engine::Image> fighterJetImage;
    std::vector<engine::Ref<engine::GameObject>> selectLevel;
    int coins = 0, diamonds = 0, energyBooster = 0;
    engine::Ref<engine::Text> coinText, diamondTxt, energyBoosterTxt, energyBoosterPanelTxt;
    // The store page that lists the maker's other games.
    std::string moreGamesUrl;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenPanel(engine::GameObject* panel);
    void BottomBarAnimation(engine::GameObject* image);
    void SelectLevel();
    void QuitPanel();
    void OpenSettings();
    void OpenPlayerSelectionPanel();
    void OpenPrivacyPanel();
    void OpenDailyReward();
    void OpenEnergyBoosterPanel();
    void PurchaseEnergyBooster();
    void BackToMainMenue();
    void LoadResumeGame();
    void QuitGame();
    void EnableEarnCoinPanel();
    void DisableEarnCoinPanel();
    void IsRewardAdAvailable();
    void OpenLink(const std::string& link);
    void MoreGames();
    void UpDateCoinText();
    void UpDateDiamondText();
    void UpDateEnergyBoosterText();
    void UnLoackLevels();

    int levelUnloackedValue() const { return levelUnloacked; }
    void DumpState(engine::Json& out) const override;
    void Validate(engine::DataChecker& check) const override;

private:
    int levelUnloacked = 0;
};

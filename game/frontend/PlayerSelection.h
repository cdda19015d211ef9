#pragma once
// The ship hangar: view a ship (its picture and bars for speed, power and fire rate),
// buy a locked one with coins, select an owned one for play. Ship n is owned while
// "PlayerUnloacked{n}" exists; the ship flown is "SelectedPlayer" = "Player{n}". Ship 0
// is owned and selected from the first opening on.

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

class PlayerSelection : public engine::Behaviour {
    SL_COMPONENT(PlayerSelection, engine::Behaviour)
public:
    // Ship templates, index = ship number, and their list entries (children "locked",
    // "unloacked" and "dot"), in the same order.
    std::vector<engine::Ref<engine::GameObject>> fighterJets;
    std::vector<engine::Ref<engine::GameObject>> contentList;
    engine::Ref<engine::Image> JetImage, speed, power, fireRate;
    float minSpeed = 0, maxSpeed = 0, minPower = 0, maxPower = 0, minFireRate = 0, maxFireRate = 0;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::GameObject> PriceContainer, BuyBtn, SelectBtn, SelectedTxt, NotEnoughCoinsPanel;
    // The viewed ship's name and the player's coins, shown in the hangar (the menu's top
    // bar is hidden there).
    engine::Ref<engine::Text> jetName, coinBalance;
    // The carousel of the list entries, opened on the selected ship. When it settles on
    // another ship than the one viewed (a swipe rather than a press), that ship is viewed.
    engine::Ref<class swipe> carousel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void ViewJet(int id);
    void BuyItem();
    void SelectPlayer();
    void DeactiveNotEnoughCoins();
    void SetJetSpecs(int id);
    static float NormalizeValues(float current, float max, float min);
    void ShowBuyBtn();
    void ShowSelectBtn();
    void ShowSelectedTxt();
    void ActiveNotEnoughCoins();
    void DisabeBuyPanel(int id);
    void savePlayer(int id);
    // A saved "SelectedPlayer" that names no ship of the hangar becomes ship 0, with a
    // warning. Run by the hangar and, before the hangar is ever opened, by the menu.
    void RepairSelection() const;

    int currentViewPlaneValue() const { return currentViewPlane; }
    void Validate(engine::DataChecker& check) const override;

private:
    class FighterJet* Jet(int id) const;
    // ViewJet without its click sound.
    void ShowJet(int id);
    void ShowPicture(const engine::Ref<engine::Image>& image, int id) const;
    void ShowOwnedLook(int id, bool owned);
    void ShowCoins();

    int currentViewPlane = 0;
    int currentCoin = 0;
};

/*
 * Runs the hangar from two kinds of state: saved keys tell which ships are owned and selected,
 * while currentViewPlane holds the ship on show. A press or a settled swipe ends in ShowJet, which
 * sets that view and shows the buy button, the select button or the selected text. BuyItem and
 * SelectPlayer take no ship number and act on the viewed ship. The coins belong to MainMenue, so a
 * purchase needs its instance.
 */
#include "frontend/PlayerSelection.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenue.h"
#include "frontend/ShipKeys.h"
#include "frontend/swipe.h"
#include "session/SceneSwitches.h"
#include "ship/FighterJet.h"

#include <string>

using namespace engine;

SL_REFLECT(PlayerSelection) {
    using P = PlayerSelection;
    t.Field("fighterJets", &P::fighterJets)
        .Field("contentList", &P::contentList)
        .Field("JetImage", &P::JetImage)
        .Field("speed", &P::speed)
        .Field("power", &P::power)
        .Field("fireRate", &P::fireRate)
        .Field("minSpeed", &P::minSpeed)
        .Field("maxSpeed", &P::maxSpeed)
        .Field("minPower", &P::minPower)
        .Field("maxPower", &P::maxPower)
        .Field("minFireRate", &P::minFireRate)
        .Field("maxFireRate", &P::maxFireRate)
        .Field("price", &P::price)
        .Field("PriceContainer", &P::PriceContainer)
        .Field("BuyBtn", &P::BuyBtn)
        .Field("SelectBtn", &P::SelectBtn)
        .Field("SelectedTxt", &P::SelectedTxt)
        .Field("NotEnoughCoinsPanel", &P::NotEnoughCoinsPanel)
        .Field("jetName", &P::jetName)
        .Field("coinBalance", &P::coinBalance)
        .Field("carousel", &P::carousel);
    t.Method("ViewJet", &P::ViewJet)
        .Method("BuyItem", &P::BuyItem)
        .Method("SelectPlayer", &P::SelectPlayer)
        .Method("DeactiveNotEnoughCoins", &P::DeactiveNotEnoughCoins)
        .Method("ShowBuyBtn", &P::ShowBuyBtn)
        .Method("ShowSelectBtn", &P::ShowSelectBtn)
        .Method("ShowSelectedTxt", &P::ShowSelectedTxt)
        .Method("ActiveNotEnoughCoins", &P::ActiveNotEnoughCoins)
        .Method("DisabeBuyPanel", &P::DisabeBuyPanel)
        .Method("savePlayer", &P::savePlayer);
}

namespace {

// An empty entry or one without the named child is passed over, so a list entry may leave out any
// of its marks.
void SetNamedChild(const Ref<GameObject>& entry, const char* name, bool active) {
    if (!entry) return;
    if (Transform* c = entry->transform()->Find(name)) c->gameObject()->SetActive(active);
}

bool IsSelected(int id) {
    return Prefs::HasKey("SelectedPlayer") && Prefs::GetString("SelectedPlayer") == SelectedPlayerValue(id);
}

// "Ship3 Sweep Wing" is shown as "Sweep Wing".
std::string DisplayName(const std::string& templateName) {
    // Only the first space cuts, so later words stay together; a name without a space is shown
    // whole.
    const size_t space = templateName.find(' ');
    return space == std::string::npos ? templateName : templateName.substr(space + 1);
}

}  // namespace

void PlayerSelection::Awake() {
    // Ship 0's unlock key doubles as the mark of a first opening: once it exists, the player's
    // later selection is not overwritten with ship 0.
    if (ShipUnlocked(0)) return;
    Log::Info("called");
    Prefs::SetString(UnlockKey(0), "true");
    Prefs::SetString("SelectedPlayer", SelectedPlayerValue(0));
    Prefs::Save();
}

void PlayerSelection::Start() {
    // One index walks both lists below, so lists of unequal length stop the setup before any entry
    // is touched.
    if (contentList.size() != fighterJets.size()) {
        Log::Error("fighterJets are not equal to playerSelection jets");
        return;
    }
    // Has to come before the loop: with a selection outside the hangar no entry would match, and
    // no ship would be shown as selected.
    RepairSelection();
    for (int i = 0; i < static_cast<int>(contentList.size()); ++i) {
        if (!ShipUnlocked(i)) continue;
        ShowOwnedLook(i, true);
        if (!Prefs::HasKey("SelectedPlayer")) continue;
        const bool chosen = IsSelected(i);
        if (chosen) {
            currentViewPlane = i;
            ShowSelectedTxt();
            ShowPicture(JetImage, i);
            if (MainMenue::instance) ShowPicture(MainMenue::instance->fighterJetImage, i);
            SetJetSpecs(i);
            if (jetName && Jet(i)) jetName->SetText(DisplayName(fighterJets[i]->name()));
            SetActive(PriceContainer, false);
            if (carousel) carousel->GoTo(i);
        }
        // Runs for owned ships that are not chosen too, so a dot left on in the layout is put out.
        SetNamedChild(contentList[i], "dot", chosen);
    }
    ShowCoins();
}

// A selection that names no ship of the hangar would leave play without a ship: ship 0,
// always owned, takes its place.
void PlayerSelection::RepairSelection() const {
    if (!Prefs::HasKey("SelectedPlayer")) return;
    const std::optional<int> selected = SelectedShip();
    // In a hangar of 5 ships, "Player7" reads as 7, fails the upper bound and is replaced by
    // "Player0". Text that yields no number is replaced the same way, while an absent key is left
    // absent.
    if (selected && *selected >= 0 && *selected < static_cast<int>(fighterJets.size())) return;
    Log::Warning("SelectedPlayer \"{}\" names no ship of the hangar: ship 0 is selected instead",
                 Prefs::GetString("SelectedPlayer"));
    Prefs::SetString("SelectedPlayer", SelectedPlayerValue(0));
    Prefs::Save();
}

// The balance can change while the hangar is closed, so it is read again at each opening.
void PlayerSelection::OnEnable() {
    ShowCoins();
}

// Gives null for a number out of range, an empty slot or a template without a FighterJet, so
// callers test the result before use.
FighterJet* PlayerSelection::Jet(int id) const {
    if (id < 0 || id >= static_cast<int>(fighterJets.size()) || !fighterJets[id]) return nullptr;
    return fighterJets[id]->GetComponent<FighterJet>();
}

// The picture is the template's own sprite; when there is none to take, the image keeps what it
// showed before.
void PlayerSelection::ShowPicture(const Ref<Image>& image, int id) const {
    if (!image || id < 0 || id >= static_cast<int>(fighterJets.size()) || !fighterJets[id]) return;
    if (auto* renderer = fighterJets[id]->GetComponent<SpriteRenderer>()) image->sprite = renderer->sprite;
}

void PlayerSelection::ShowOwnedLook(int id, bool owned) {
    if (id < 0 || id >= static_cast<int>(contentList.size())) return;
    SetNamedChild(contentList[id], "locked", !owned);
    SetNamedChild(contentList[id], "unloacked", owned);
}

void PlayerSelection::ShowCoins() {
    if (coinBalance && MainMenue::instance) coinBalance->SetText(std::to_string(MainMenue::instance->coins));
}

void PlayerSelection::Update() {
    // While the button or finger is down the list is still being dragged, so the view waits for
    // the release.
    if (!carousel || Input::GetMouseButton(0)) return;
    const int settling = carousel->ItemAt(carousel->scroll_pos);
    // Comparing with the current view keeps the panel from being rebuilt every frame; a negative
    // item is ignored.
    if (settling >= 0 && settling != currentViewPlane) ShowJet(settling);
}

void PlayerSelection::ViewJet(int id) {
    PlaySound("button");
    ShowJet(id);
}

void PlayerSelection::ShowJet(int id) {
    // Set first because the buy and select buttons act on this number, whichever way the ship came
    // into view.
    currentViewPlane = id;
    ShowPicture(JetImage, id);
    SetJetSpecs(id);
    if (jetName && Jet(id)) jetName->SetText(DisplayName(fighterJets[id]->name()));
    if (ShipUnlocked(id)) {
        SetActive(PriceContainer, false);
        if (IsSelected(id))
            ShowSelectedTxt();
        else
            ShowSelectBtn();
        return;
    }
    ShowBuyBtn();
    SetActive(PriceContainer, true);
    if (price) price->SetText(std::to_string(Jet(id) ? Jet(id)->price : 0));
}

void PlayerSelection::SetJetSpecs(int id) {
    const FighterJet* jet = Jet(id);
    // On an unknown ship the bars keep the values of the ship viewed before.
    if (!jet) {
        Log::Warning("Ship {} is not in the hangar", id);
        return;
    }
    if (speed) speed->fillAmount = NormalizeValues(jet->speed, maxSpeed, minSpeed);
    if (power)
        power->fillAmount = NormalizeValues(static_cast<float>(jet->maxPowerUpLimit), maxPower, minPower);
    if (fireRate) fireRate->fillAmount = NormalizeValues(jet->fireRate, maxFireRate, minFireRate);
}

// Maps min to 0 and max to 1: with a range of 2 to 10, a value of 4 gives (4 - 2) / (10 - 2) =
// 0.25. The result is not clamped, and max must differ from min.
float PlayerSelection::NormalizeValues(float current, float max, float min) {
    return (current - min) / (max - min);
}

// This method and the next two each set all three objects, so exactly one of them shows whatever
// was visible before.
void PlayerSelection::ShowBuyBtn() {
    SetActive(BuyBtn, true);
    SetActive(SelectBtn, false);
    SetActive(SelectedTxt, false);
}

void PlayerSelection::ShowSelectBtn() {
    SetActive(BuyBtn, false);
    SetActive(SelectBtn, true);
    SetActive(SelectedTxt, false);
}

void PlayerSelection::ShowSelectedTxt() {
    SetActive(BuyBtn, false);
    SetActive(SelectBtn, false);
    SetActive(SelectedTxt, true);
}

// Buys the viewed ship against a working copy of the menu's coins. With 500 coins and a price of
// 300, the ship is saved as owned and 200 goes back to the menu; a balance equal to the price is
// enough.
void PlayerSelection::BuyItem() {
    PlaySound("button");
    const int id = currentViewPlane;
    Log::Info("{}", id);
    MainMenue* menu = MainMenue::instance;
    const FighterJet* jet = Jet(id);
    if (!menu || !jet) {
        Log::Warning("Ship {} cannot be bought here", id);
        return;
    }
    currentCoin = menu->coins;
    if (currentCoin < jet->price) {
        ActiveNotEnoughCoins();
    } else {
        currentCoin -= jet->price;
        savePlayer(id);
        DisabeBuyPanel(id);
    }
    // Reached after a refusal as well, where the copy still holds the old balance and nothing
    // changes.
    menu->coins = currentCoin;
    menu->UpDateCoinText();
    ShowCoins();
}

void PlayerSelection::SelectPlayer() {
    const int id = currentViewPlane;
    PlaySound("button");
    // All dots are cleared before one is lit, so the previously selected ship does not keep its
    // own.
    for (const Ref<GameObject>& entry : contentList) SetNamedChild(entry, "dot", false);
    if (id >= 0 && id < static_cast<int>(contentList.size())) SetNamedChild(contentList[id], "dot", true);
    if (MainMenue::instance) ShowPicture(MainMenue::instance->fighterJetImage, id);
    ShowSelectedTxt();
    Prefs::SetString("SelectedPlayer", SelectedPlayerValue(id));
    Prefs::Save();
}

void PlayerSelection::ActiveNotEnoughCoins() {
    SetActive(NotEnoughCoinsPanel, true);
    if (MainMenue::instance) SetActive(MainMenue::instance->upperPanel, true);
}

// Closing the notice leads straight on to the menu's panel for earning coins.
void PlayerSelection::DeactiveNotEnoughCoins() {
    PlaySound("button");
    SetActive(NotEnoughCoinsPanel, false);
    if (!MainMenue::instance) return;
    SetActive(MainMenue::instance->upperPanel, false);
    MainMenue::instance->EnableEarnCoinPanel();
}

// Buying does not select the ship: the select button appears, and the saved selection stays until
// it is pressed.
void PlayerSelection::DisabeBuyPanel(int id) {
    ShowOwnedLook(id, true);
    SetActive(PriceContainer, false);
    ShowSelectBtn();
}

void PlayerSelection::savePlayer(int id) {
    // ShipUnlocked tests only that the key exists, so the text stored here carries no meaning for
    // it.
    Prefs::SetString(UnlockKey(id), "true");
    Prefs::Save();
}

void PlayerSelection::Validate(DataChecker& check) const {
    if (contentList.size() != fighterJets.size())
        check.Error("PlayerSelection: \"fighterJets\" and \"contentList\" must list the same ships");
    for (size_t i = 0; i < fighterJets.size(); ++i)
        if (!fighterJets[i] || !fighterJets[i]->GetComponent<FighterJet>())
            check.Error("PlayerSelection: ship " + std::to_string(i) +
                        " is not a ship template with a FighterJet");
}

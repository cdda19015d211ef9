#include "frontend/MainMenuFighterJet.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "frontend/ShipKeys.h"

using namespace engine;

SL_REFLECT(MainMenuFighterJet) {
    t.Field("jets", &MainMenuFighterJet::jets).Field("Image", &MainMenuFighterJet::Image);
    t.Method("UpdateJetPic", &MainMenuFighterJet::UpdateJetPic);
}

void MainMenuFighterJet::Start() {
    UpdateJetPic();
}

void MainMenuFighterJet::OnEnable() {
    UpdateJetPic();
}

// Every picture of the list after the first is matched by its number, so a hangar of
// more than five ships shows each of them.
void MainMenuFighterJet::UpdateJetPic() {
    if (!Prefs::HasKey("SelectedPlayer") || jets.empty()) return;
    const std::string selected = Prefs::GetString("SelectedPlayer");
    for (int k = 1; k < static_cast<int>(jets.size()); ++k) {
        if (selected != SelectedPlayerValue(k)) continue;
        if (Image) Image->sprite = jets[k];
        return;
    }
    if (auto* own = GetComponent<engine::Image>()) own->sprite = jets[0];
}

void MainMenuFighterJet::Validate(DataChecker& check) const {
    if (jets.size() < 5)
        check.Warning("MainMenuFighterJet should have a picture for each of ships 0-4 at least");
}

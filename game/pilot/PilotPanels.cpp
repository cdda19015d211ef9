/*
 * Chooses at most one button from the state of the session's singletons. Due checks the panels in
 * a fixed order and hands the first one that is up to Find, which matches a button by its click
 * binding's method name. PanelUp looks at the same panels but leaves out the booster button, so a
 * caller can tell a panel without a usable button from open play.
 */
#include "pilot/PilotPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "session/ReviveReward.h"
#include "session/UiManager.h"

#include <charconv>

using namespace engine;

namespace {

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

bool BoostersInStore(const UiManager& ui) {
    if (!ui.boosterAmountTxt) return false;
    const std::string& text = ui.boosterAmountTxt->text;
    int n = 0;
    // Reads the number the text starts with: "3" counts, while "0", an empty text or one starting
    // with a letter does not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && n > 0;
}

}  // namespace

std::optional<PilotPress> PilotPanels::Find(GameObject* panel, const char* method) {
    if (!panel || !panel->activeInHierarchy()) return std::nullopt;
    for (Button* b : panel->GetComponentsInChildren<Button>()) {
        if (!b->enabled() || !b->IsInteractable()) continue;
        for (const MethodBinding& binding : b->onClick) {
            if (!binding.method || binding.method->name != method) continue;
            auto* rect = b->GetComponent<RectTransform>();
            if (!rect) continue;
            Vector2 corners[4];
            rect->GetWorldCorners(corners);
            // Corners 0 and 2 are opposite, so (100, 40) and (300, 100) give the middle (200, 70).
            return PilotPress{b, (corners[0] + corners[2]) * 0.5f, method};
        }
    }
    return std::nullopt;
}

bool PilotPanels::PanelUp() const {
    if (ReviveReward::Instance && ReviveReward::Instance->offerOpen()) return true;
    const UiManager* ui = UiManager::Instance;
    return ui && (Shown(ui->gamePauseMenue) || Shown(ui->gameOverPanel) || Shown(ui->levelCompletePanel));
}

std::optional<PilotPress> PilotPanels::Due(bool restartAfterGameOver) const {
    // An open offer settles the answer even when Find returns nothing; no panel below it is then
    // considered.
    if (ReviveReward::Instance && ReviveReward::Instance->offerOpen())
        return Find(ReviveReward::Instance->revivePanel.get(), "ShowAd");
    const UiManager* ui = UiManager::Instance;
    if (!ui) return std::nullopt;
    if (Shown(ui->gamePauseMenue)) return Find(ui->gamePauseMenue.get(), "ResumeGame");
    if (Shown(ui->levelCompletePanel)) return Find(ui->levelCompletePanel.get(), "StartNextLevel");
    if (Shown(ui->gameOverPanel))
        return restartAfterGameOver ? Find(ui->gameOverPanel.get(), "ReloadScene") : std::nullopt;
    if (ui->boosterBtn && ui->boosterBtn->gameObject()->activeInHierarchy() && BoostersInStore(*ui))
        return Find(ui->boosterBtn->gameObject(), "MaxPower");
    return std::nullopt;
}

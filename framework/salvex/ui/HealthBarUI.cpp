/*
 * Redraws the bar every frame from the summed integrity, fixing the full value at the first
 * non-zero sum if none was set.
 */
#include "framework/salvex/ui/HealthBarUI.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::UI::HealthBarUI) {
    using C = Quarnel::Salvex::UI::HealthBarUI;
    t.Field("id", &C::id).Field("mode", &C::mode).Field("maximum", &C::maximum);
    t.Field("selectedPlayerOnly", &C::selectedPlayerOnly).Field("reverse", &C::reverse);
}

namespace Quarnel::Salvex::UI {

void HealthBarUI::Awake() {
    _transform = transform();
    Draw();
}

void HealthBarUI::Update() {
    Draw();
}

void HealthBarUI::Draw() {
    const int32_t a = PlayerIntegrity(id);
    if (maximum == 0) maximum = a;
    if (maximum == 0) return;
    const float m = static_cast<float>(maximum);
    // With a maximum of 200 and 50 left, the bar fills to 0.25, or 0.75 when reversed.
    const float f = reverse ? (m - static_cast<float>(a)) / m : static_cast<float>(a) / m;
    ScaleBar(*_transform, mode == Mode::Vertical, f);
}

}  // namespace Quarnel::Salvex::UI

/*
 * Polls the summed integrity each frame but rebuilds the text only when the reading or the maximum
 * has changed.
 */
#include "framework/salvex/ui/StructuralIntegrityUI.h"

#include "framework/salvex/ui/BarScale.h"
#include "framework/tindral/framework/StringHelpers.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::UI::StructuralIntegrityUI) {
    using C = Quarnel::Salvex::UI::StructuralIntegrityUI;
    t.Field("id", &C::id).Field("format", &C::format).Field("prefix", &C::prefix).Field("suffix", &C::suffix);
    t.Field("text", &C::text)
        .Field("maximum", &C::maximum)
        .Field("selectedPlayerOnly", &C::selectedPlayerOnly);
}

namespace Quarnel::Salvex::UI {

void StructuralIntegrityUI::Awake() {
    if (!text) text = GetComponent<Text>();
}

void StructuralIntegrityUI::Update() {
    const int32_t a = PlayerIntegrity(id);
    if (maximum == 0) maximum = a;
    if (maximum == 0) return;
    Text* t = text.get();
    // The maximum is non-zero here while _shownMaximum starts at 0, so the first reading is always
    // written.
    if (!t || (a == _shownIntegrity && maximum == _shownMaximum)) return;
    _shownIntegrity = a;
    _shownMaximum = maximum;
    std::string number = "0";
    // Truncates instead of rounding: 2 of 3 shows 66. Nothing caps it, so 90 of 60 shows 150, and
    // a negative maximum shows 0.
    if (maximum > 0) number = std::to_string(static_cast<int64_t>(static_cast<double>(a) / maximum * 100));
    if (format > 0) number = Tindral::Framework::StringHelpers::Format(number, format);
    t->text = prefix + number + suffix;
}

}  // namespace Quarnel::Salvex::UI

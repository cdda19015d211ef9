#include "framework/tindral/ui/NumberTextUI.h"

#include "framework/tindral/framework/StringHelpers.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::NumberTextUI) {
    using C = Quarnel::Tindral::UI::NumberTextUI;
    t.Field("format", &C::format).Field("prefix", &C::prefix).Field("suffix", &C::suffix);
}

namespace Quarnel::Tindral::UI {

namespace {
// Padding wider than any screen can show is a data mistake; it is capped so that a
// wrong figure cannot ask for a string of millions of zeros every frame.
constexpr int32_t kMaxFormat = 64;

void Compose(std::string& out, int64_t number, int32_t format, const std::string& prefix,
             const std::string& suffix) {
    using Framework::StringHelpers;
    out.clear();
    out += prefix;
    out += StringHelpers::Format(std::to_string(number), std::min(format, kMaxFormat));
    out += suffix;
}
}  // namespace

void NumberTextUI::Validate(DataChecker& check) const {
    TextWidget::Validate(check);
    if (format > kMaxFormat)
        check.Warning(fmt::format("format {} is wider than {}; {} is used", format, kMaxFormat, kMaxFormat));
}

std::string NumberTextUI::TextFor(int64_t number) const {
    std::string out;
    Compose(out, number, format, prefix, suffix);
    return out;
}

void NumberTextUI::Show(int64_t number) {
    if (!text) return;
    Compose(scratch_, number, format, prefix, suffix);
    Write(scratch_);
}

}  // namespace Quarnel::Tindral::UI

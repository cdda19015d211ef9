#pragma once
// NumberTextUI: the settings and the writing shared by the framework's number widgets
// (score, lives, enemies left, completion percentage). Each refresh writes a number in
// decimal, padded with leading "0" to `format` characters when `format` is above 0 (a
// longer number is not cut), between `prefix` and `suffix`.

#include "framework/tindral/ui/TextWidget.h"

#include <cstdint>
#include <string>

namespace Quarnel::Tindral::UI {

class NumberTextUI : public TextWidget {
    SL_COMPONENT(NumberTextUI, TextWidget)
public:
    // Minimum number of characters; 0 or less: no padding.
    int32_t format = 0;
    std::string prefix;
    std::string suffix;

    void Validate(engine::DataChecker& check) const override;

    // What a refresh with `number` writes.
    std::string TextFor(int64_t number) const;

protected:
    NumberTextUI() = default;
    // Writes TextFor(number) to `text` (nothing when there is no text).
    void Show(int64_t number);

private:
    std::string scratch_;  // reused so that a steady frame allocates nothing
};

}  // namespace Quarnel::Tindral::UI

#pragma once
// TextWidget: the base of the framework's widgets that write a UI text (the number
// widgets and the speed-run clock): the text to write, or the one on its own object.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quarnel::Tindral::UI {

class TextWidget : public engine::Behaviour {
    SL_COMPONENT(TextWidget, engine::Behaviour)
public:
    // The text written to; when not set, the Text on the same object, taken when the
    // widget is created.
    engine::Ref<engine::Text> text;

    void Awake() override;
    void Validate(engine::DataChecker& check) const override;

protected:
    TextWidget() = default;
    // Writes `value` to the text (nothing when there is none, nor when it already shows it).
    void Write(const std::string& value);
};

}  // namespace Quarnel::Tindral::UI

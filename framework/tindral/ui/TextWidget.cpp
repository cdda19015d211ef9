/*
 * Finds the text component a widget writes to and updates it. Awake keeps a reference set
 * beforehand and otherwise takes the object's own; a derived class that overrides Awake must call
 * this one for that.
 */
#include "framework/tindral/ui/TextWidget.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::TextWidget) {
    t.Field("text", &Quarnel::Tindral::UI::TextWidget::text);
}

namespace Quarnel::Tindral::UI {

void TextWidget::Awake() {
    if (!text) text = GetComponent<Text>();
}

void TextWidget::Validate(DataChecker& check) const {
    if (!text && !GetComponent<Text>())
        check.Warning("has no text to write: set 'text' or add a Text to its object");
}

void TextWidget::Write(const std::string& value) {
    if (Text* target = text.get(); target && target->text != value) target->text = value;
}

}  // namespace Quarnel::Tindral::UI

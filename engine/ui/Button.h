#pragma once
// Button: fires once per click, a press and release over it, while interactable. The
// designer's bindings run first (in order), then the native listeners.
//
//   { "type": "Button", "onClick": [ { "target": "#Canvas/Menu", "component": "MainMenue",
//                                      "method": "SelectLevel" } ] }

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
    SL_COMPONENT(Button, Selectable)
public:
    std::vector<MethodBinding> onClick;
    UiEvent<> clicked;

    // What a click does, without the pointer: nothing when not interactable.
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine

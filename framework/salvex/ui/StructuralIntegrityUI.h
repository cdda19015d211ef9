#pragma once
// StructuralIntegrityUI: the players' structural integrity as a percentage text of
// `maximum` (0 takes the first non-zero reading, which is then kept), padded with "0"s
// to `format` digits, between `prefix` and `suffix`.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::UI {

class StructuralIntegrityUI : public engine::Behaviour {
    SL_COMPONENT(StructuralIntegrityUI, engine::Behaviour)
public:
    std::string id = "Player 1";
    // Minimum number of digits; 0 for none.
    int32_t format = 0;
    std::string prefix;
    std::string suffix = "%";
    // The UI text on the same object when not set.
    engine::Ref<engine::Text> text;
    int32_t maximum = 0;
    // Kept with the settings; not used.
    bool selectedPlayerOnly = true;

    void Awake() override;
    void Update() override;

private:
    // The reading last written, so that an unchanged one builds no new text.
    int32_t _shownIntegrity = -1;
    int32_t _shownMaximum = 0;
};

}  // namespace Quarnel::Salvex::UI

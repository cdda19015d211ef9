#pragma once
// Link: opens a web address in the system browser when its UI element is tapped (the
// element needs a graphic that catches the pointer). An address that starts with "www"
// is opened as "https://" + address; the engine opens only http and https addresses
// and, in a headless run, logs the address instead of starting a browser.

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace Quarnel::Tindral::UI {

class Link : public engine::Behaviour, public engine::IPointerClickHandler {
    SL_COMPONENT(Link, engine::Behaviour)
public:
    std::string link;

    // The address handed to the browser for `link`.
    static std::string AddressOf(const std::string& link);

    // Opens `link`; false when the engine refused or failed to.
    bool Open();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void Validate(engine::DataChecker& check) const override;
};

}  // namespace Quarnel::Tindral::UI

/*
 * Opens a configured address when its element is clicked. Open and Validate both go through
 * AddressOf, so the check judges the address that would be opened, not the raw text.
 */
#include "framework/tindral/ui/Link.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::Link) {
    using C = Quarnel::Tindral::UI::Link;
    t.Field("link", &C::link);
    t.Method("Open", &C::Open);
}

namespace Quarnel::Tindral::UI {

namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    // Starting at position 0, rfind tests only the beginning of the string.
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::string Link::AddressOf(const std::string& link) {
    // The match is case-sensitive, so text beginning with WWW stays as it is.
    return StartsWith(link, "www") ? "https://" + link : link;
}

bool Link::Open() {
    Log::Info("Link '{}' opens {}", name(), link);
    return Application::OpenURL(AddressOf(link));
}

void Link::OnPointerClick(const PointerEventData&) {
    Open();
}

void Link::Validate(DataChecker& check) const {
    const std::string address = AddressOf(link);
    if (!StartsWith(address, "http://") && !StartsWith(address, "https://"))
        check.Warning("link '" + link +
                      "' is not a web address (http://, https:// or www.): tapping it opens nothing");
}

}  // namespace Quarnel::Tindral::UI

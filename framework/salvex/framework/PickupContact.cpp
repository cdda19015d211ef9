/*
 * Shared steps for the pickup receivers: they match the item, word and show the message, then
 * consume it, in that order because the message is placed at the item.
 */
#include "framework/salvex/framework/PickupContact.h"

#include "framework/salvex/framework/Messenger.h"
#include "framework/tindral/framework/MathHelpers.h"

namespace Quarnel::Salvex::Framework::PickupContact {

Pickup* Match(CollisionBase2D& other, const std::string& id) {
    // The cast gives null for group members of other types, so they are refused like a wrong id.
    auto* item = dynamic_cast<Pickup*>(&other);
    return item && item->id == id ? item : nullptr;
}

std::string Percent(const std::string& text, float max, float level) {
    if (text.find('%') == std::string::npos) return text;
    const std::string percent = Tindral::Framework::MathHelpers::Dif(max, level, "%");
    std::string out;
    out.reserve(text.size() + percent.size());
    // Copying into a new string keeps the "%" of an inserted percentage from being replaced again.
    for (char c : text) {
        if (c == '%')
            out += percent;
        else
            out += c;
    }
    return out;
}

void Show(const std::string& messengerId, const std::string& text, const engine::Vector3& position) {
    if (Messenger* messenger = Messenger::instance()) messenger->Create(messengerId, text, position);
}

void Consume(Pickup& item) {
    engine::Destroy(item.gameObject());
}

}  // namespace Quarnel::Salvex::Framework::PickupContact

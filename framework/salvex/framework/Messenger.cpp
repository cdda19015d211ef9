/*
 * Builds text messages from named entries and shows the queued ones one at a time. Create looks up
 * the entry and makes the text effect; a queued effect is switched off and appended, while others
 * show at once. LateUpdate switches on the first message still alive and goes on to the next when
 * that one is gone. The disappearance of its object is what ends a message's turn, so nothing has
 * to report that it has finished.
 */
#include "framework/salvex/framework/Messenger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::Messenger) {
    using C = Quarnel::Salvex::Framework::Messenger;
    t.Field("messageSettings", &C::messageSettings).Field("queue", &C::queue).Field("_clear", &C::_clear);
}

namespace Quarnel::Salvex::Framework {

using Display = Messenger::MessageSettings::Display;

// Score is the one entry that is not queued, so several scores can show together while the other
// kinds wait their turn.
std::vector<Messenger::MessageSettings> Messenger::DefaultSettings() {
    const Color green{0, 1, 0, 1}, white{1, 1, 1, 1}, red{1, 0, 0, 1};
    return {
        {"Score", Display::ObjectPosition, green, false},
        {"Generic", Display::ScreenPosition, white, true},
        {"Activated", Display::ScreenPosition, green, true},
        {"Deactivated", Display::ScreenPosition, red, true},
        {"Reloaded", Display::ScreenPosition, green, true},
        {"Destroyed", Display::ScreenPosition, red, true},
    };
}

Messenger* Messenger::instance() {
    // Searches only while the stored reference is empty; without a Messenger in the world the
    // result is null and the next call searches again.
    if (!_instance) _instance = FindObjectOfType<Messenger>();
    return _instance.get();
}

const Messenger::MessageSettings* Messenger::Get(const std::string& id) const {
    for (const MessageSettings& s : messageSettings)
        if (s.id == id) return &s;
    return nullptr;
}

TextEffect* Messenger::Create(const std::string& id, const std::string& text, const Vector3& position) {
    const MessageSettings* settings = Get(id);
    if (!settings) {
        // Remembering the id limits the warning to one for each missing entry, however often its
        // message is asked for.
        if (std::find(_unknownIds.begin(), _unknownIds.end(), id) == _unknownIds.end()) {
            _unknownIds.push_back(id);
            Log::Warning("Messenger {}: no message entry \"{}\"; its messages are not shown",
                         gameObject()->name(), id);
        }
        return nullptr;
    }
    TextEffect* effect = settings->Create(text, position);
    if (settings->queued) {
        effect->gameObject()->SetActive(false);
        queue.emplace_back(effect->gameObject());
    }
    return effect;
}

TextEffect* Messenger::MessageSettings::Create(const std::string& text, const Vector3& position) const {
    TextEffect* effect = TextEffect::Create(text, position, font, fontSize, sustain, fadeTime);
    effect->velocity = velocity;
    // The same colour with alpha 0, so the fade changes the opacity and not the hue.
    effect->targetColor = {color.r, color.g, color.b, 0};
    effect->targetScale = targetScale;
    if (TextMesh* t = effect->textMesh.get()) t->color = color;
    if (Renderer* r = effect->meshRenderer.get()) r->sortingOrder = orderInLayer;

    Transform* t = effect->transform();
    Camera* camera = Camera::main();
    Transform* view = camera ? camera->transform() : nullptr;
    if (display == Display::ScreenPosition) {
        // Cancels the camera's own z: a camera at z -10 gives a depth of 10, which puts the text
        // at world z 0 when the camera is unrotated and unscaled. Without a camera the text stays
        // at depth 0.
        const float depth = view ? -view->position().z : 0;
        t->SetPosition({offset.x, offset.y, depth});
        if (view) {
            t->SetParent(view, false);
            t->SetLocalPosition({offset.x, offset.y, depth});
        }
    } else {
        t->SetPosition(t->position() + offset);
        if (view) t->SetParent(view, true);
    }
    // Plays when the message is made, so the sound of a queued one does not wait for its turn to
    // show.
    sound.Play();
    return effect;
}

void Messenger::LateUpdate() {
    // With a queue of two vanished messages, then A and B, the walk notes the two, switches A on
    // and stops; the erase below leaves A and B. B stays off until A has gone.
    for (const Ref<GameObject>& entry : queue) {
        GameObject* message = entry.get();
        if (!message) {
            _clear.push_back(entry);
            continue;
        }
        if (!message->activeSelf()) message->SetActive(true);
        break;
    }
    if (_clear.empty()) return;
    // The walk stops at the first live message, so the noted entries lead the queue.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(_clear.size()));
    _clear.clear();
}

}  // namespace Quarnel::Salvex::Framework

#pragma once
// Messenger: short floating texts (points for a kill, the pickups' status lines). Callers
// pass an entry id, the text and a world position; the entry decides font, colour,
// placement, motion, lifetime, sound and whether the message waits its turn. Messages of
// a queued entry appear one at a time in the order they were made, each once the one
// before it has faded; the queue is walked in the after-updates step.

#include "framework/salvex/framework/TextEffect.h"
#include "framework/tindral/framework/AudioProperties.h"

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class Messenger : public engine::Behaviour {
    SL_COMPONENT(Messenger, engine::Behaviour)
public:
    class MessageSettings {
    public:
        enum class Display { ObjectPosition = 0, ScreenPosition = 1 };

        std::string id;
        Display display = Display::ObjectPosition;
        // Added to the object's position, or the place relative to the camera.
        engine::Vector3 offset{0, 0, 0};
        float sustain = 1.5f;
        float fadeTime = 1;
        // None keeps the text effect's own.
        engine::Asset<engine::Font> font;
        int32_t fontSize = 21;
        // Kept with the settings; text effects draw bold.
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
        // The text fades towards this colour with alpha 0.
        engine::Color color{1, 1, 1, 1};
        engine::Vector3 velocity{0, 0, 0};
        engine::Vector3 targetScale{0.95f, 0.95f, 0};
        int32_t orderInLayer = 100;
        Tindral::Framework::AudioProperties sound;
        bool queued = false;
        // Kept with the settings; messages show whatever its value.
        bool enabled = true;

        MessageSettings() = default;
        MessageSettings(std::string id, Display display, engine::Color color, bool queued)
            : id(std::move(id)), display(display), color(color), queued(queued) {}

        // Makes and styles the text effect of one message.
        TextEffect* Create(const std::string& text, const engine::Vector3& position) const;
    };

    std::vector<MessageSettings> messageSettings = DefaultSettings();
    // Queued messages, oldest first: the one showing (if any) and those waiting.
    std::vector<engine::Ref<engine::GameObject>> queue;
    // Scratch list of the queue entries to drop, emptied at the end of each pass.
    std::vector<engine::Ref<engine::GameObject>> _clear;

    static inline engine::Ref<Messenger> _instance;

    // The six entries "Score", "Generic", "Activated", "Deactivated", "Reloaded",
    // "Destroyed".
    static std::vector<MessageSettings> DefaultSettings();
    // The messenger in use: found on the active objects of the loaded scenes when there
    // is none yet (or it was destroyed); may be none.
    static Messenger* instance();

    // The first entry with this id, or none.
    const MessageSettings* Get(const std::string& id) const;
    // Shows `text` with the entry `id` at `position`; none (with a warning, once per id)
    // when there is no such entry.
    TextEffect* Create(const std::string& id, const std::string& text, const engine::Vector3& position);

    void LateUpdate() override;

private:
    std::vector<std::string> _unknownIds;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::Messenger::MessageSettings::Display, {"ObjectPosition", 0},
        {"ScreenPosition", 1})

SL_STRUCT(Quarnel::Salvex::Framework::Messenger::MessageSettings) {
    using C = Quarnel::Salvex::Framework::Messenger::MessageSettings;
    t.Field("id", &C::id).Field("display", &C::display).Field("offset", &C::offset);
    t.Field("sustain", &C::sustain).Field("fadeTime", &C::fadeTime).Field("font", &C::font);
    t.Field("fontSize", &C::fontSize).Field("fontStyle", &C::fontStyle).Field("color", &C::color);
    t.Field("velocity", &C::velocity).Field("targetScale", &C::targetScale);
    t.Field("orderInLayer", &C::orderInLayer).Field("sound", &C::sound).Field("queued", &C::queued);
    t.Field("enabled", &C::enabled);
}

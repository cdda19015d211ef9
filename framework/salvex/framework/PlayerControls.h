#pragma once
// PlayerControls: moves a framework player ship by its transform, every frame, from the
// primary pointer, named axes and keys, in one of five ways: Swipe (dragged by the finger
// with inertia, turning towards its motion), ZigZag (flies forward and keeps turning;
// holding the button flies straight, releasing it turns the other way), WASD (two axes
// move it directly), Mouse (eases towards the pointer) and Rocket (turn, thrust and
// drift). `speed` scales every mode but Mouse; the speed pickup changes it.

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PlayerControls : public engine::Behaviour {
    SL_COMPONENT(PlayerControls, engine::Behaviour)
public:
    enum class Mode { Swipe = 0, ZigZag = 1, WASD = 2, Mouse = 3, Rocket = 4 };

    class SwipeSettings {
    public:
        // Drag strength.
        float speed = 5;
        // Turn the ship towards its motion.
        bool rotation = true;
        // Degrees per second.
        float rotationSpeed = 250;
        // Per second; 0 for none.
        float friction = 1;
        // Units per second.
        engine::Vector3 velocity{0, 0, 0};
        // Keep the ship inside the camera's view.
        bool boundaries = true;
        bool horizontal = true;
        bool vertical = true;
        // Pointer position (pixels) in the previous dragged frame; (0, 0, 0) for none.
        engine::Vector3 _previous{0, 0, 0};

        // The ship the pointer drags: one at a time, class-wide.
        static inline engine::Ref<engine::GameObject> _selected;
        // The selected ship; when there is none (or it was destroyed), the first registered
        // player alive, active and enabled, which becomes the selection; else `fallBack`,
        // not stored.
        static engine::GameObject* _GetSelected(engine::GameObject* fallBack);
        // Selects the ship if it is alive and a registered player.
        static void _SetSelected(engine::GameObject* gameObject);
    };
    class ZigZagSettings {
    public:
        // A key that acts like the pointer button; None for none.
        engine::KeyCode controlKey = engine::KeyCode::None;
        // Degrees per second.
        float rotationSpeed = 100;
        float speed = 1;
        // The current turn: -1, 0 or 1.
        int32_t _direction = 1;
        // The last turn that was not 0.
        int32_t _previousDirection = 0;
    };
    class WASDSettings {
    public:
        std::string horizontal = "Horizontal";
        std::string vertical = "Vertical";
        float speed = 8;
        bool boundaries = true;
    };
    class MouseSettings {
    public:
        // Divisors of the per-frame easing along x and y.
        engine::Vector2 steps{16, 16};
        bool requireMouseButton = true;
        bool horizontal = true;
        bool vertical = true;
    };
    class RocketSettings {
    public:
        // The turning axis.
        std::string horizontal = "Horizontal";
        // The thrust axis.
        std::string vertical = "Vertical";
        // Degrees per second.
        float rotationSpeed = 250;
        // Thrust.
        float speed = 10;
        // Per second; 0 for none.
        float friction = 1;
        engine::Vector3 velocity{0, 0, 0};
    };

    float speed = 1;
    Mode mode = Mode::Swipe;
    SwipeSettings swipeSettings;
    ZigZagSettings zigZagSettings;
    WASDSettings wasdSettings;
    MouseSettings mouseSettings;
    RocketSettings rocketSettings;

    void Awake() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;

private:
    void Swipe(engine::Transform& t, float dt);
    void ZigZag(engine::Transform& t, float dt);
    void WASD(engine::Transform& t, float dt);
    void Mouse(engine::Transform& t);
    void Rocket(engine::Transform& t, float dt);
    // Keeps the ship inside the main camera's view at its depth; a velocity given loses
    // its component along each clamped axis.
    void ApplyBounds(engine::Transform& t, engine::Vector3* velocity);
    bool warnedNoCamera_ = false;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PlayerControls::Mode, {"Swipe", 0}, {"ZigZag", 1}, {"WASD", 2},
        {"Mouse", 3}, {"Rocket", 4})

SL_STRUCT(Quarnel::Salvex::Framework::PlayerControls::SwipeSettings) {
    using C = Quarnel::Salvex::Framework::PlayerControls::SwipeSettings;
    t.Field("speed", &C::speed).Field("rotation", &C::rotation).Field("rotationSpeed", &C::rotationSpeed);
    t.Field("friction", &C::friction).Field("velocity", &C::velocity).Field("boundaries", &C::boundaries);
    t.Field("horizontal", &C::horizontal).Field("vertical", &C::vertical).Field("_previous", &C::_previous);
}
SL_STRUCT(Quarnel::Salvex::Framework::PlayerControls::ZigZagSettings) {
    using C = Quarnel::Salvex::Framework::PlayerControls::ZigZagSettings;
    t.Field("controlKey", &C::controlKey).Field("rotationSpeed", &C::rotationSpeed).Field("speed", &C::speed);
    t.Field("_direction", &C::_direction).Field("_previousDirection", &C::_previousDirection);
}
SL_STRUCT(Quarnel::Salvex::Framework::PlayerControls::WASDSettings) {
    using C = Quarnel::Salvex::Framework::PlayerControls::WASDSettings;
    t.Field("horizontal", &C::horizontal).Field("vertical", &C::vertical).Field("speed", &C::speed);
    t.Field("boundaries", &C::boundaries);
}
SL_STRUCT(Quarnel::Salvex::Framework::PlayerControls::MouseSettings) {
    using C = Quarnel::Salvex::Framework::PlayerControls::MouseSettings;
    t.Field("steps", &C::steps).Field("requireMouseButton", &C::requireMouseButton);
    t.Field("horizontal", &C::horizontal).Field("vertical", &C::vertical);
}
SL_STRUCT(Quarnel::Salvex::Framework::PlayerControls::RocketSettings) {
    using C = Quarnel::Salvex::Framework::PlayerControls::RocketSettings;
    t.Field("horizontal", &C::horizontal).Field("vertical", &C::vertical);
    t.Field("rotationSpeed", &C::rotationSpeed).Field("speed", &C::speed).Field("friction", &C::friction);
    t.Field("velocity", &C::velocity);
}

#pragma once
// Serpent: the head of a snake boss. The head flies along its nose (+x) and turns towards
// a target point, a new one each time it comes close: the game's ship, or a random point
// of its roaming area. When created it starts just outside that area and builds its chain
// of body parts and an optional tail, each following the one before it (SerpentBody). The
// chain is enabled, disabled and destroyed with the head.

#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

namespace Quarnel::Wyrmfleet {

class Serpent : public engine::Behaviour {
    SL_COMPONENT(Serpent, engine::Behaviour)
public:
    enum class StartPosition { Left = 0, Right = 1, Top = 2, Bottom = 3, Fixed = 4 };

    class BodySettings {
    public:
        // Template of one body part.
        engine::Ref<engine::GameObject> prefab;
        int32_t count = 0;
        // Distance kept between neighbouring parts.
        float space = 0.4f;
    };

    StartPosition startPosition = StartPosition::Right;
    // Steer towards the game's ship rather than random points.
    bool tagetPlayer = true;
    // Factor of the per-frame turn towards the target.
    float rotationSpeed = 1;
    // Units per second.
    float speed = 1;
    BodySettings bodySettings;
    engine::Ref<engine::GameObject> tail;
    float tailSpace = 0.36f;
    // Closer than this to its target, the head picks a new one.
    float recalculatedistance = 1;
    // Factor on the camera's half-size when the roaming area is taken from the camera.
    float autoboundsMultiplier = 1;
    // Half-width and half-height of the roaming area around the world origin; (0, 0)
    // takes the main camera's view.
    engine::Vector2 bounds{0, 0};
    engine::Vector3 _targetPosition{0, 0, 0};
    // The body parts and the tail, in chain order.
    std::vector<engine::Ref<engine::GameObject>> _bodyParts;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void Validate(engine::DataChecker& check) const override;

    // A point of the roaming area: x in [-bounds.x, bounds.x], y in [-bounds.y, bounds.y], z 0.
    engine::Vector3 RandomPoint() const;

private:
    void DeriveBounds();
    void PlaceHead();
    void BuildBody();
    void AttachTail();
    // Makes `part` the link after `leader`, `space` behind it, at the head's position.
    void Link(engine::GameObject& part, engine::Transform& leader, float space);
    void ChooseTarget();
    void SetPartsActive(bool active);
};

}  // namespace Quarnel::Wyrmfleet

SL_ENUM(Quarnel::Wyrmfleet::Serpent::StartPosition, {"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3},
        {"Fixed", 4})

SL_STRUCT(Quarnel::Wyrmfleet::Serpent::BodySettings) {
    using C = Quarnel::Wyrmfleet::Serpent::BodySettings;
    t.Field("prefab", &C::prefab).Field("count", &C::count).Field("space", &C::space);
}

#pragma once
// CollisionState: the framework's damage model. On contact (through a collision
// monitor) two states exchange structural integrity: each loses the other's full
// remaining integrity. A survivor flashes its ghost material for a few frames; an object
// brought to 0 is killed: body count, outro (an effect task played by id, and a sound),
// cargo, destruction. Points of a destroyed object go to the scoreboard of the player
// named by the other side's playerIndex. An indestructible state takes no damage and
// destroys what it touches; a friend is never touched.
//
// Killing is once only: a killed state stays in its group until its destruction at the
// end of the frame, but no longer takes part in contacts, so its points, body count,
// outro and cargo count once.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/IScoreBase.h"
#include "framework/tindral/framework/AudioProperties.h"

#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class CollisionState : public CollisionBase2D, public IScoreBase {
    SL_COMPONENT(CollisionState, CollisionBase2D)
public:
    class OutroSettings {
    public:
        class MessengerSettings {
        public:
            std::string messengerId = "Score";
            // Fixed text; empty shows the object's points ("50+").
            std::string text;
            bool enabled = true;

            // The floating message for `state` whose points were credited: its text, or
            // "" when none is shown. The messenger entry `messengerId` shows it at the
            // destroyed object when the scene has a messenger.
            static std::string Message(const CollisionState& state);
        };

        // The effect task played where the object is destroyed.
        std::string emitterId = "Explosion Red";
        float emitterScale = 1;
        MessengerSettings messengerSettings;
        Tindral::Framework::AudioProperties audioSettings;
        bool enabled = true;

        // Plays the effect and the sound for `state`; neither plays without the task.
        void Play(const CollisionState& state) const;
    };

    class CargoSettings {
    public:
        enum class Mode { all = 0, random = 1 };
        std::vector<engine::Ref<engine::GameObject>> prefab;
        Mode mode = Mode::all;
        float scale = 1;

        // Hides the entries that are objects of a loaded scene (cargo held as children).
        void Init() const;
        // Drops the cargo at `state`'s position.
        void Release(const CollisionState& state) const;

    private:
        void Drop(engine::GameObject* entry, const engine::Vector3& position) const;
    };

    // Points per unit of structural integrity for autoPoints; read once per object.
    static inline int32_t autoPointsMultiplier = 10;

    std::string id;
    std::string _material = "Metal";
    int32_t _structuralIntegrity = 1;
    int32_t _points = 0;
    // The player credited when this object destroys another; negative for none.
    int32_t playerIndex = -1;
    bool autoPoints = true;
    bool _indestructible = false;
    engine::Ref<engine::GameObject> _friend;
    // Destroying this object adds 1 to GameData::bodyCount.
    bool bodyCount = false;
    OutroSettings outroSettings;
    CargoSettings cargoSettings;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool generateBoxCollider = true;
    // None: no flash.
    std::unique_ptr<engine::SpriteMaterial> ghostMaterial;
    int32_t ghostSustain = 3;
    engine::Ref<engine::GameObject> _isTargeted;
    std::unique_ptr<engine::SpriteMaterial> _defaultMaterial;
    int32_t _frameCount = 0;
    // Set by the first Kill.
    bool _killed = false;

    // IScoreBase.
    bool enabled() const override { return Behaviour::enabled(); }
    void SetEnabled(bool e) override { Behaviour::SetEnabled(e); }
    void SetFriend(engine::GameObject* friendObject) override { _friend = friendObject; }
    engine::GameObject* gameObject() const override { return Behaviour::gameObject(); }
    bool isActiveAndEnabled() const override { return Behaviour::isActiveAndEnabled(); }
    engine::GameObject* isTargeted() const override { return _isTargeted.get(); }
    void SetIsTargeted(engine::GameObject* laser) override { _isTargeted = laser; }
    bool isVisible() const override { return true; }
    int32_t points() const override { return _points; }
    void SetPoints(int32_t p) { _points = p; }
    int32_t structuralIntegrity() const override { return _structuralIntegrity; }
    void SetStructuralIntegrity(int32_t value) override { _structuralIntegrity = value; }
    void Ghost() override;
    void Kill() override;

    virtual engine::GameObject* GetFriend() const { return _friend.get(); }
    virtual bool indestructible() const { return _indestructible; }
    virtual void SetIndestructible(bool i) { _indestructible = i; }
    virtual const std::string& material() const { return _material; }
    virtual void SetMaterial(const std::string& m) { _material = m; }
    // Loses `damage` integrity; at 0 or below it is set to 0 and the object killed.
    virtual void DoDamage(int damage);
    virtual void OnOutro();

    void Awake() override;
    void Update() override;
    void OnCollision(CollisionBase2D& collision) override;
    void Validate(engine::DataChecker& check) const override;

    // Credits `destroyed`'s points to player `playerIndex` (nothing without player data)
    // and shows its message.
    static void Credit(int32_t playerIndex, const CollisionState& destroyed);

private:
    void GenerateBoxCollider();
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::CollisionState::CargoSettings::Mode, {"all", 0}, {"random", 1})

SL_STRUCT(Quarnel::Salvex::Framework::CollisionState::OutroSettings::MessengerSettings) {
    using C = Quarnel::Salvex::Framework::CollisionState::OutroSettings::MessengerSettings;
    t.Field("messengerId", &C::messengerId).Field("text", &C::text).Field("enabled", &C::enabled);
}

SL_STRUCT(Quarnel::Salvex::Framework::CollisionState::OutroSettings) {
    using C = Quarnel::Salvex::Framework::CollisionState::OutroSettings;
    t.Field("emitterId", &C::emitterId).Field("emitterScale", &C::emitterScale);
    t.Field("messengerSettings", &C::messengerSettings).Field("audioSettings", &C::audioSettings);
    t.Field("enabled", &C::enabled);
}

SL_STRUCT(Quarnel::Salvex::Framework::CollisionState::CargoSettings) {
    using C = Quarnel::Salvex::Framework::CollisionState::CargoSettings;
    t.Field("prefab", &C::prefab).Field("mode", &C::mode).Field("scale", &C::scale);
}

#pragma once
// Emitter: fires bursts of sprite particles. Most settings are short texts holding a
// number or a range ("0,359") from which each particle draws its own value; a blank text
// gives the setting's fallback. An emitter keeps its own pool of particle objects, made
// at its first play (`initialize` of them) and reused: a burst takes free ones and is cut
// short when none is free, unless `autoGrow` lets it make more.

#include "framework/salvex/framework/NumberText.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::ParticleSystem {

class Particle;

class Emitter : public engine::Behaviour {
    SL_COMPONENT(Emitter, engine::Behaviour)
public:
    // Each particle a copy of this template; none: an empty object.
    engine::Ref<engine::GameObject> prefab;
    std::string id;
    int32_t initialize = 16;
    bool autoGrow = false;
    bool hideInHierarchy = true;
    // Required: an emitter without a sprite makes no particles.
    engine::Asset<engine::Sprite> sprite;
    std::unique_ptr<engine::SpriteMaterial> shader;
    std::string delay;
    std::string ttl = "1";
    std::string particles = "8";
    std::string origin = "0";
    std::string scale = "1";
    std::string angle = "0,359";
    std::string startScale = "1";
    std::string targetScale = "1";
    engine::Vector2 fixedScale{0, 0};
    engine::Vector2 constant{0, 0};
    std::string speed = "1";
    bool implode = false;
    std::string friction = "0";
    std::string gravity = "0";
    std::string spin = "0";
    engine::Color startColor = engine::Color::White();
    engine::Color targetColor = engine::Color::Clear();
    bool randomColorRange = false;
    std::string orderInLayer = "0";

    std::vector<engine::Ref<engine::GameObject>> _pool;
    int32_t _initialized = 0;

    // Every emitter that exists, in order of creation.
    static inline std::vector<engine::Ref<Emitter>> _emitters;

    // Plays every emitter with this id.
    static void Play(const std::string& id, const engine::Vector3& position, engine::Transform* parent,
                     float scale, int sortingOrder);
    static Emitter* Find(const std::string& id);
    static int FindIndex(const std::string& id);

    // Fires one burst at a world position under `parent` (none: the scene root).
    void Play(const engine::Vector3& position, engine::Transform* parent, float scale, int sortingOrder);

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::DataChecker& check) const override;

private:
    struct Texts;
    void SetUpPool();
    engine::GameObject* MakeParticle();
    engine::GameObject* TakeParticle();
    void Emit(engine::GameObject* go, const Texts& texts, float c, const engine::Vector3& position,
              engine::Transform* parent, int sortingOrder);
    Salvex::Framework::NumberText Read(const char* setting, const std::string& text) const;
};

}  // namespace Quarnel::ParticleSystem

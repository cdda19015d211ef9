#pragma once
// Nukeable: marks an object that the nuke pickup destroys. Only objects with a score
// base join the class-wide list (looked up each time the marker is enabled).

#include "framework/salvex/framework/ScoreBaseRef.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace Quarnel::Salvex::Framework {

class Nukeable : public engine::Behaviour {
    SL_COMPONENT(Nukeable, engine::Behaviour)
public:
    ScoreBaseRef _scoreBase;

    static inline std::vector<engine::Ref<Nukeable>> list;
    // Scratch list of one nuke.
    static inline std::vector<engine::Ref<engine::GameObject>> _nuked;

    // Destroys the object of every enabled nukeable at once, off screen too: no outro, no
    // cargo, no points.
    static void Nuke();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Salvex::Framework

#pragma once
// Keeps an object shown exactly while its toggle is off.

#include "engine/core/GameObject.h"

namespace engine {
class Toggle;
}

class Togglescript : public engine::Behaviour {
    SL_COMPONENT(Togglescript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> Slider;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Toggle> toggle_;
};

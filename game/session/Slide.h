#pragma once
// A slider drawn as a filling bar: its image's fill follows the slider's value.

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class Slide : public engine::Behaviour {
    SL_COMPONENT(Slide, engine::Behaviour)
public:
    engine::Ref<engine::Slider> slider;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> Filler_;
};

#pragma once
// BulletSpawnerUI: a gun's remaining ammunition as a bar: its object is scaled along one
// axis to the share of `max` shots left. A gun with unlimited ammunition leaves the bar
// as the designer made it.

#include "framework/salvex/framework/BulletSpawnerBase.h"
#include "framework/salvex/ui/BarScale.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::UI {

class BulletSpawnerUI : public engine::Behaviour {
    SL_COMPONENT(BulletSpawnerUI, engine::Behaviour)
public:
    enum class Mode { Horizontal = 0, Vertical = 1 };

    std::string bulletSpawnerId;
    // Looked up by bulletSpawnerId when created, if not set.
    engine::Ref<Framework::BulletSpawnerBase> bulletSpawner;
    // Shots that fill the bar.
    int32_t max = 100;
    Mode mode = Mode::Horizontal;
    engine::Transform* _transform = nullptr;

    void Awake() override;
    void Update() override;

private:
    void Draw();
};

}  // namespace Quarnel::Salvex::UI

SL_ENUM(Quarnel::Salvex::UI::BulletSpawnerUI::Mode, {"Horizontal", 0}, {"Vertical", 1})

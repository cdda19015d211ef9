/*
 * Redraws the bar every frame from the gun's shot counter; Awake stores the transform before its
 * first Draw, which dereferences it.
 */
#include "framework/salvex/ui/BulletSpawnerUI.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::UI::BulletSpawnerUI) {
    using C = Quarnel::Salvex::UI::BulletSpawnerUI;
    t.Field("bulletSpawnerId", &C::bulletSpawnerId).Field("bulletSpawner", &C::bulletSpawner);
    t.Field("max", &C::max).Field("mode", &C::mode);
}

namespace Quarnel::Salvex::UI {

void BulletSpawnerUI::Awake() {
    _transform = transform();
    // A gun set directly wins over the id.
    if (!bulletSpawner && !bulletSpawnerId.empty())
        bulletSpawner = Framework::BulletSpawnerBase::GetSpawner(bulletSpawnerId);
    Draw();
}

void BulletSpawnerUI::Update() {
    Draw();
}

void BulletSpawnerUI::Draw() {
    const Framework::BulletSpawnerBase* gun = bulletSpawner.get();
    if (!gun || gun->timer.counter < 0 || max <= 0) return;
    // The casts avoid integer division: 25 of 100 shots gives 0.25, and 150 is clamped to a full
    // bar.
    ScaleBar(*_transform, mode == Mode::Vertical,
             static_cast<float>(gun->timer.counter) / static_cast<float>(max));
}

}  // namespace Quarnel::Salvex::UI

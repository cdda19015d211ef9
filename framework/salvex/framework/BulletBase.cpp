#include "framework/salvex/framework/BulletBase.h"

#include "engine/core/Time.h"

SL_REFLECT(Quarnel::Salvex::Framework::BulletBase) {
    t.Field("velocity", &Quarnel::Salvex::Framework::BulletBase::velocity);
}

namespace Quarnel::Salvex::Framework {

void BulletBase::Update() {
    engine::Transform* t = transform();
    t->SetPosition(t->position() + velocity * engine::Time::deltaTime());
}

}  // namespace Quarnel::Salvex::Framework

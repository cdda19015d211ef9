/*
 * Redraws a two-point line every frame, from the fire point along its up axis to what the ray hits
 * within kRange, and does no damage.
 */
#include "ship/LaserRayCast.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

SL_REFLECT(LaserRayCast) {
    t.Field("firePoint", &LaserRayCast::firePoint);
}

void LaserRayCast::Awake() {
    line_ = Ref<LineRenderer>(GetComponent<LineRenderer>());
}

void LaserRayCast::Update() {
    LineRenderer* line = line_.get();
    Transform* from = firePoint ? firePoint->transform() : transform();
    if (!line) return;
    const Vector3 origin = from->position();
    const Vector3 up = from->up();
    line->SetPositionCount(2);
    line->SetPosition(0, origin);
    const RaycastHit2D hit = Physics2D::Raycast({origin.x, origin.y}, {up.x, up.y}, kRange);
    if (hit) {
        Log::Info("{}", hit.collider->gameObject()->name());
        line->SetPosition(1, Vector3(hit.point, 0.f));
        return;
    }
    // On a miss the end ignores the fire point's direction: it sits at this object's x, at the
    // fixed height kTopY.
    const Vector3 self = transform()->position();
    line->SetPosition(1, {self.x, kTopY, 0.f});
}

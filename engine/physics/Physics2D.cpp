/*
 * Passes static calls on to whichever PhysicsSystem is current, looked up afresh each time.
 * Nothing is stored here, so a setting changed through these methods lives in that system and does
 * not carry over to a later one. Without a system, each method logs an error under its own name
 * and then falls back: queries return an empty result, setters do nothing, and getters return a
 * fixed value.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

// Looks up the current system for one call; `what` completes the name printed in the error.
// Callers must handle the null it returns after logging.
PhysicsSystem* System(const char* what) {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s) Log::Error("Physics2D.{} needs a PhysicsSystem; there is none", what);
    return s;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                const QueryOptions& options) {
    PhysicsSystem* s = System("Raycast");
    // An empty hit is also what the system returns when the ray meets nothing, so callers need
    // only one check.
    return s ? s->Raycast(origin, direction, distance, layerMask, options) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask, const QueryOptions& options) {
    PhysicsSystem* s = System("RaycastAll");
    return s ? s->RaycastAll(origin, direction, distance, layerMask, options) : std::vector<RaycastHit2D>{};
}

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
    PhysicsSystem* s = System("Distance");
    return s ? s->Distance(a, b) : ColliderDistance2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask, const QueryOptions& options) {
    PhysicsSystem* s = System("OverlapPoint");
    // Null means either that nothing was found or that there is no system; only the log tells the
    // two apart.
    return s ? s->OverlapPoint(point, layerMask, options) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask,
                                                    const QueryOptions& options) {
    PhysicsSystem* s = System("OverlapPointAll");
    return s ? s->OverlapPointAll(point, layerMask, options) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask,
                                     const QueryOptions& options) {
    PhysicsSystem* s = System("OverlapCircle");
    return s ? s->OverlapCircle(centre, radius, layerMask, options) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                                                     const QueryOptions& options) {
    PhysicsSystem* s = System("OverlapCircleAll");
    return s ? s->OverlapCircleAll(centre, radius, layerMask, options) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angleDegrees, uint32_t layerMask,
                                  const QueryOptions& options) {
    PhysicsSystem* s = System("OverlapBox");
    return s ? s->OverlapBox(centre, size, angleDegrees, layerMask, options) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees,
                                                  uint32_t layerMask, const QueryOptions& options) {
    PhysicsSystem* s = System("OverlapBoxAll");
    return s ? s->OverlapBoxAll(centre, size, angleDegrees, layerMask, options) : std::vector<Collider2D*>{};
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Without a system the change is dropped, not kept for later.
    if (PhysicsSystem* s = System("IgnoreLayerCollision")) s->IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    PhysicsSystem* s = System("GetIgnoreLayerCollision");
    // Without a system the answer is false, as for layers that collide.
    return s && s->GetIgnoreLayerCollision(a, b);
}

Vector2 Physics2D::gravity() {
    PhysicsSystem* s = System("gravity");
    // The fallback is zero gravity, not the default of PhysicsSettings.
    return s ? s->gravity() : Vector2(0, 0);
}

void Physics2D::SetGravity(Vector2 g) {
    if (PhysicsSystem* s = System("SetGravity")) s->SetGravity(g);
}

bool Physics2D::queriesHitTriggers() {
    PhysicsSystem* s = System("queriesHitTriggers");
    // True without a system, which matches the default in PhysicsSettings.
    return !s || s->queriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool b) {
    if (PhysicsSystem* s = System("SetQueriesHitTriggers")) s->SetQueriesHitTriggers(b);
}

bool Physics2D::queriesStartInColliders() {
    PhysicsSystem* s = System("queriesStartInColliders");
    // Same fallback as for triggers: true, the PhysicsSettings default.
    return !s || s->queriesStartInColliders();
}

void Physics2D::SetQueriesStartInColliders(bool b) {
    if (PhysicsSystem* s = System("SetQueriesStartInColliders")) s->SetQueriesStartInColliders(b);
}

}  // namespace engine

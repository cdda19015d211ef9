#pragma once
// Physics2D: static 2D physics queries and settings for game code, on the current
// PhysicsSystem. Every query first brings the physics world in line with the scene, so
// it sees objects where their transforms are now. Without a PhysicsSystem a query logs an
// error and finds nothing.

#include "engine/physics/Collider2D.h"
#include "engine/physics/QueryTypes.h"

#include <limits>
#include <vector>

namespace engine {

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray, or none.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = kAllLayers, const QueryOptions& options = {});
    // Every collider along the ray, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kAllLayers,
                                                const QueryOptions& options = {});

    static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);

    // The first (earliest created) collider found, or none; the All forms list every one.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers,
                                    const QueryOptions& options = {});
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers,
                                                    const QueryOptions& options = {});
    static Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask = kAllLayers,
                                     const QueryOptions& options = {});
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                     uint32_t layerMask = kAllLayers,
                                                     const QueryOptions& options = {});
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angleDegrees,
                                  uint32_t layerMask = kAllLayers, const QueryOptions& options = {});
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees,
                                                  uint32_t layerMask = kAllLayers,
                                                  const QueryOptions& options = {});

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool b);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool b);
};

}  // namespace engine

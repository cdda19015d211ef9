/*
 * Measures the space a scene object takes up, walking down the transform tree; GetSize doubles the
 * half-extents from GetBounds, so an extent of 1.5 is a width of 3.
 */
#include "framework/tindral/framework/RendererHelpers.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace Quarnel::Tindral::Framework {

Bounds RendererHelpers::GetBounds(const GameObject* gameObject) {
    if (!gameObject) return {};
    const auto* renderer = gameObject->GetComponent<Renderer>();
    const Bounds own = renderer ? renderer->bounds() : Bounds{};
    // Width alone decides: bounds with height but no width fall through to the children.
    if (own.extents.x != 0) return own;

    Bounds box{gameObject->transform()->position(), {0, 0, 0}};
    for (const Transform* child : gameObject->transform()->children()) {
        const GameObject* go = child->gameObject();
        const auto* childRenderer = go->GetComponent<Renderer>();
        // The descent stops at a child that has a renderer; objects below it are not measured.
        box.Encapsulate(childRenderer ? childRenderer->bounds() : GetBounds(go));
    }
    return box;
}

Vector2 RendererHelpers::GetSize(const GameObject* gameObject) {
    const Bounds b = GetBounds(gameObject);
    return {b.extents.x * 2, b.extents.y * 2};
}

}  // namespace Quarnel::Tindral::Framework

#include "framework/salvex/framework/SpriteToScreenSize.h"

#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::SpriteToScreenSize) {
    using C = Quarnel::Salvex::Framework::SpriteToScreenSize;
    t.Field("mode", &C::mode).Field("additionalSettings", &C::additionalSettings);
}

namespace Quarnel::Salvex::Framework {

void SpriteToScreenSize::Start() {
    Ref<SpriteRenderer>& renderer = additionalSettings.spriteRenderer;
    if (!renderer) renderer = GetComponent<SpriteRenderer>();
    const SpriteRenderer* sr = renderer.get();
    const Camera* camera = Camera::main();
    if (!sr || !sr->sprite || !camera) return;
    // The view's top-right corner at the object's depth; W × H is the view's size when
    // the camera is centred on the origin.
    const float depth = transform()->position().z - camera->transform()->position().z;
    const Vector3 corner = camera->ViewportToWorldPoint({1, 1, depth});
    const float w = sr->sprite->size().x, h = sr->sprite->size().y;
    if (w <= 0 || h <= 0) return;
    const float sx = 2 * corner.x / w, sy = 2 * corner.y / h;
    const float s = mode == Mode::Fill ? std::max(sx, sy) : mode == Mode::Horizontal ? sx : sy;
    transform()->SetLocalScale({s, s, s});
}

}  // namespace Quarnel::Salvex::Framework

#include "engine/render/Renderer.h"

namespace engine {

SL_REFLECT(Renderer) {
    t.Field("sortingOrder", &Renderer::sortingOrder);
}

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

void Renderer::OnEnable() {
    if (registryIndex_ < 0) {
        registryIndex_ = static_cast<int>(Registry().size());
        Registry().push_back(this);
    }
    OnRendererEnabled();
}

void Renderer::OnDisable() {
    Unlist();
    OnRendererDisabled();
}

// Swap-remove: the list has no order to keep, drawing sorts it.
void Renderer::Unlist() {
    if (registryIndex_ < 0) return;
    auto& r = Registry();
    Renderer* last = r.back();
    r[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    r.pop_back();
    registryIndex_ = -1;
}

// A renderer deleted without being disabled first must not stay listed.
Renderer::~Renderer() {
    Unlist();
}

}  // namespace engine

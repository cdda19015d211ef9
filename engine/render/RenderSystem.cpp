/*
 * Builds a frame's draw list on the CPU, then has the back end clear, draw and present it. Render
 * gathers world geometry first and overlays second into the one list_, so overlays land on top.
 * stats_ restarts with each frame and is filled along the way, first by DrawWorld and then from
 * the submitted list.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {
namespace {
RenderSystem* currentSystem = nullptr;
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    currentSystem = this;
}

RenderSystem::~RenderSystem() {
    // Destroying an older system must not clear the pointer to a newer one.
    if (currentSystem == this) currentSystem = nullptr;
}

RenderSystem* RenderSystem::current() {
    return currentSystem;
}

void RenderSystem::AddOverlay(OverlayDrawer* drawer, int order) {
    // Adding a drawer again moves it to the new order instead of drawing it twice.
    RemoveOverlay(drawer);
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& e) { return o < e.order; });
    overlays_.insert(at, {order, drawer});
}

void RenderSystem::RemoveOverlay(OverlayDrawer* drawer) {
    std::erase_if(overlays_, [&](const Overlay& o) { return o.drawer == drawer; });
}

void RenderSystem::Render() {
    // A back end reporting no size leaves the previous screen size in force.
    if (backend_->width() > 0 && backend_->height() > 0)
        Screen::SetSize(backend_->width(), backend_->height());
    list_.Reset(Screen::width(), Screen::height());
    stats_ = {};
    const Camera* camera = Camera::main();
    if (camera) DrawWorld(*camera);
    // By index: an overlay may add or remove overlays while it draws.
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i].drawer->DrawOverlay(list_);

    backend_->BeginFrame(camera ? camera->backgroundColor : Color::Black(), Screen::area());
    stats_.drawCalls = backend_->Submit(list_);
    stats_.vertices = list_.vertices().size();
    stats_.triangles = list_.triangleCount();
    if (!screenshotPath_.empty()) SaveScreenshot();
    backend_->Present();
}

void RenderSystem::DrawWorld(const Camera& camera) {
    const Bounds view = camera.viewBounds();
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    visible_.clear();
    for (Renderer* r : Renderer::All()) {
        if (!r->hasContent()) continue;
        // Depth along the view direction, not straight-line distance, so moving sideways does not
        // change the draw order.
        const float distance = glm::dot(r->transform()->position() - eye, forward);
        if (distance < camera.nearClipPlane || distance > camera.farClipPlane ||
            !view.IntersectsXY(r->bounds())) {
            ++stats_.renderersCulled;
            continue;
        }
        visible_.push_back({r->sortingOrder, distance, r->serial(), r});
    }
    // std::sort is not stable and Renderer::All() has no fixed order, so the serial tie-break
    // keeps equal renderers from swapping between frames.
    std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.serial < b.serial;
    });
    // At height 720 and orthographicSize 5 the scale is 720 / 10 = 72 pixels per unit.
    const RenderContext context{list_, camera, camera.worldToScreenMatrix(),
                                static_cast<float>(Screen::height()) / (2.f * camera.orthographicSize)};
    for (const Visible& v : visible_) {
        v.renderer->Draw(context);
        ++stats_.renderersDrawn;
        ++stats_.drawnByKind[static_cast<size_t>(v.renderer->kind())];
    }
}

void RenderSystem::SaveScreenshot() {
    std::string error;
    screenshotWritten_ = backend_->SaveFrame(screenshotPath_, error);
    if (screenshotWritten_)
        Log::Info("Screenshot written to {}", screenshotPath_);
    else
        Log::Error("Screenshot '{}' not written: {}", screenshotPath_, error);
    // Cleared on failure too, so one request makes one attempt.
    screenshotPath_.clear();
}

}  // namespace engine

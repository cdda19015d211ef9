#pragma once
// RenderSystem: draws each frame. It takes the listed renderers (Renderer::All()), drops
// those outside the main camera's view, sorts the rest (sorting order, then distance from
// the camera — farther first — then creation order), lets each push its geometry into the
// frame's DrawList, then lets the overlays (the UI) push theirs on top, and hands the
// list to the back end: one draw call per run of geometry with the same texture,
// material and clip. The screen is cleared with the main camera's background colour
// (black without a camera).
//
// The frame size comes from the back end and is written to engine::Screen before
// drawing, so camera conversions and drawing agree; the world and the overlays are drawn
// in the screen's area of the frame (letterboxed when the project fixes the play aspect),
// the bars outside it black.

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

struct RenderStats {
    int drawCalls = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;  // outside the view or its depth range
    size_t vertices = 0;
    size_t triangles = 0;
    std::array<int, 4> drawnByKind{};  // by RendererKind

    int drawn(RendererKind k) const { return drawnByKind[static_cast<size_t>(k)]; }
    int spritesDrawn() const { return drawn(RendererKind::Sprite); }
};

// Something drawn in screen space after the world, such as a UI canvas.
class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    virtual void DrawOverlay(DrawList& list) = 0;
};

class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system that exists (the latest made), or null.
    static RenderSystem* current();

    void Render() override;

    const RenderStats& stats() const { return stats_; }
    RenderBackend& backend() { return *backend_; }
    // The frame last drawn, as submitted.
    const DrawList& drawList() const { return list_; }

    // After this frame's drawing, the frame is written as a PNG file; the path written
    // or the error is logged.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Whether the last requested screenshot was written; false before the first.
    bool screenshotWritten() const { return screenshotWritten_; }

    // Overlays draw after the world, lower `order` first, equal orders in the order added.
    // An overlay must be removed before it is destroyed.
    void AddOverlay(OverlayDrawer* drawer, int order = 0);
    void RemoveOverlay(OverlayDrawer* drawer);

private:
    struct Visible {
        int sortingOrder;
        float distance;
        uint64_t serial;
        Renderer* renderer;
    };
    struct Overlay {
        int order;
        OverlayDrawer* drawer;
    };
    void DrawWorld(const Camera& camera);
    void SaveScreenshot();

    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    RenderStats stats_;
    std::vector<Visible> visible_;
    std::vector<Overlay> overlays_;
    std::string screenshotPath_;
    bool screenshotWritten_ = false;
};

}  // namespace engine

#pragma once
// Renderer: the base of everything the world draws (sprites, lines, world text,
// particles). A renderer is listed while it is enabled on an active object, so the render
// system never walks the scene tree; a disabled renderer draws nothing.
//
// Draw order: higher `sortingOrder` on top; within one sorting order, the renderer
// nearer the camera (lower world z, for a camera looking along +z) on top; then the one
// created later on top.

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderContext.h"

#include <vector>

namespace engine {

enum class RendererKind { Sprite = 0, Line = 1, Text = 2, Particles = 3 };

class Renderer : public Behaviour {
    SL_COMPONENT(Renderer, Behaviour)
public:
    int sortingOrder = 0;

    ~Renderer() override;

    virtual RendererKind kind() const = 0;
    // The world box around what it draws.
    virtual Bounds bounds() const = 0;
    // False when there is nothing to draw (no sprite, no text, no particles).
    virtual bool hasContent() const = 0;
    // Pushes its geometry; called in draw order for renderers the camera sees.
    virtual void Draw(const RenderContext& context) = 0;

    // Enabled renderers on active objects, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;
    void OnEnable() final;
    void OnDisable() final;
    // For subclasses: the renderer became enabled and active / stopped being so.
    virtual void OnRendererEnabled() {}
    virtual void OnRendererDisabled() {}

private:
    void Unlist();
    int registryIndex_ = -1;
};

}  // namespace engine

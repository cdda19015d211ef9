#pragma once
// UiSystem: runs the UI in the frame. At the input point (it must be added to the world
// after the InputSystem) the current EventSystem handles the pointer over freshly laid-out
// canvases; without one the canvases are still refreshed and laid out. As a render
// overlay it draws every canvas after the world.
//
//   engine::UiSystem ui;
//   world.AddSystem(&input);
//   world.AddSystem(&ui);
//   render.AddOverlay(&ui);

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class UiSystem final : public WorldSystem, public OverlayDrawer {
public:
    UiSystem() = default;
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void PollInput() override;
    void DrawOverlay(DrawList& list) override;
};

}  // namespace engine

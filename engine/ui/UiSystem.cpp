/*
 * Forwards the frame's input and overlay calls to the event system and the canvases, and takes
 * itself off both callers' lists when destroyed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiSystem::~UiSystem() {
    if (World::Exists()) World::Get().RemoveSystem(this);
    if (RenderSystem* render = RenderSystem::current()) render->RemoveOverlay(this);
}

void UiSystem::PollInput() {
    // The return keeps the canvas update below for frames that have no event system.
    if (EventSystem* events = EventSystem::current()) return events->Process();
    Canvas::UpdateAll(true);
}

void UiSystem::DrawOverlay(DrawList& list) {
    Canvas::DrawAll(list);
}

}  // namespace engine

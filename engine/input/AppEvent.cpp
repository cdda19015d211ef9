/*
 * Translates platform events into world broadcasts: gaining focus and entering the background send
 * true, losing focus and returning to the foreground send false.
 */
#include "engine/input/AppEvent.h"

#include "engine/core/World.h"

namespace engine {

void DeliverAppEvent(World& world, AppEvent event) {
    switch (event) {
        case AppEvent::FocusGained:
            return world.BroadcastFocus(true);
        case AppEvent::FocusLost:
            return world.BroadcastFocus(false);
        case AppEvent::EnteredBackground:
            return world.BroadcastPause(true);
        case AppEvent::EnteredForeground:
            return world.BroadcastPause(false);
    }
}

}  // namespace engine

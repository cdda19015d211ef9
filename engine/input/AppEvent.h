#pragma once
// Application events the platform reports alongside input: window focus and the app
// going to and coming back from the background.

namespace engine {

class World;

enum class AppEvent { FocusGained, FocusLost, EnteredBackground, EnteredForeground };

// Tells every active behaviour of the world: focus events become OnApplicationFocus,
// background and foreground become OnApplicationPause(true / false).
void DeliverAppEvent(World& world, AppEvent event);

}  // namespace engine

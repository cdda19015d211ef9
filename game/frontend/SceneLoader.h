#pragma once
// Loads a scene by number behind the loading screen: the scene is built in the
// background with its activation held, while the progress bar rises toward the load's
// progress by at most 1 per second of game time; once the bar reaches 0.9 it fills and
// the new scene replaces the current one. So even a scene that loads at once shows the
// bar rising for 0.9 seconds. The bar follows scaled time: callers make sure the time
// scale is not 0. Every scene that loads another has a loader; the one created last is
// `Instance`. A request while a load is under way (a second tap) is ignored.

#include "engine/core/GameObject.h"

namespace engine {
class Slider;
}

class SceneLoader : public engine::Behaviour {
    SL_COMPONENT(SceneLoader, engine::Behaviour)
public:
    static SceneLoader* Instance;

    engine::Ref<engine::GameObject> LoaderUI;
    engine::Ref<engine::Slider> progressSlider;

    void Awake() override;
    void OnDestroy() override;

    void LoadScene(int index);
    bool loading() const { return loading_.running(); }

private:
    engine::Routine LoadAsynchronously(int index);
    engine::RoutineHandle loading_;
};

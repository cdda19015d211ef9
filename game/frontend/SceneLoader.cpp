#include "frontend/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

#include <algorithm>

using namespace engine;

SceneLoader* SceneLoader::Instance = nullptr;

SL_REFLECT(SceneLoader) {
    t.Instance(&SceneLoader::Instance);
    t.Field("LoaderUI", &SceneLoader::LoaderUI).Field("progressSlider", &SceneLoader::progressSlider);
    t.Method("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::Awake() {
    Instance = this;
}

void SceneLoader::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SceneLoader::LoadScene(int index) {
    Log::Info("scene {}", index);
    // A second request while one is under way (a double tap) would load twice.
    if (loading_.running()) {
        Log::Info("Scene {} not loaded: a scene is already loading", index);
        return;
    }
    loading_ = StartRoutine(LoadAsynchronously(index));
}

Routine SceneLoader::LoadAsynchronously(int index) {
    if (progressSlider) progressSlider->SetValue(0);
    if (LoaderUI) LoaderUI->SetActive(true);
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(index);
    load->allowSceneActivation = false;
    float shown = 0;
    while (!load->isDone()) {
        const float target = load->progress();
        shown = shown < target ? std::min(target, shown + Time::deltaTime()) : target;
        if (progressSlider) progressSlider->SetValue(shown);
        if (shown >= 0.9f) {
            if (progressSlider) progressSlider->SetValue(1);
            load->allowSceneActivation = true;
        }
        co_await NextFrame{};
    }
    // Still here: the load failed (logged by the scene manager), or this loader outlives
    // the scene it replaced. Either way the loading screen has done its work.
    if (LoaderUI) LoaderUI->SetActive(false);
}

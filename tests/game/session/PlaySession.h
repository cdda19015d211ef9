#pragma once
// The real gameplay scene (HUD, ship, managers) playing levels built in code. A wave is a
// root with a WaveController and plain child objects standing in for its enemies; a test
// ends the wave by removing them.

#include "support/GameWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "session/AudioManager.h"
#include "session/GameManager.h"
#include "session/LevelManager.h"
#include "session/UiManager.h"
#include "session/WaveController.h"
#include "ship/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test {

// Objects of the loaded scenes (active or not) with this exact name.
inline int CountNamed(const std::string& name) {
    int n = 0;
    engine::World::Get().ForEachObject([&](engine::GameObject* go) { n += go->name() == name; }, true);
    return n;
}

inline engine::GameObject* FindNamed(const std::string& name) {
    engine::GameObject* found = nullptr;
    engine::World::Get().ForEachObject(
        [&](engine::GameObject* go) {
            if (!found && go->name() == name) found = go;
        },
        true);
    return found;
}

// Whether the analytics event has been sent in this world.
inline bool Sent(const std::string& event) {
    const auto& s = engine::Analytics::sent();
    return std::find(s.begin(), s.end(), event) != s.end();
}

// Presses and releases the screen at `screen`, a frame each.
inline void TapAt(GameWorld& gw, engine::Vector2 screen) {
    gw.input().PointerDown(0, screen);
    gw.Step();
    gw.input().PointerUp(0, screen);
    gw.Step();
}

// Presses and releases a UI element at its centre.
inline void Tap(GameWorld& gw, engine::GameObject* element) {
    ASSERT_NE(element, nullptr);
    engine::Vector2 corners[4];
    element->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    TapAt(gw, (corners[0] + corners[2]) * 0.5f);
}

inline void Tap(GameWorld& gw, const std::string& path) {
    engine::GameObject* element = engine::GameObject::Find(path);
    ASSERT_NE(element, nullptr) << path;
    Tap(gw, element);
}

// A wave template: a root with a WaveController and `enemies` plain children.
inline engine::GameObject* MakeWave(const std::string& name, int enemies = 2) {
    engine::GameObject* root = engine::GameObject::CreateDetached(name);
    root->AddComponent<WaveController>();
    for (int i = 0; i < enemies; ++i)
        engine::GameObject::CreateDetached(name + "Enemy")->transform()->SetParent(root->transform());
    return root;
}

// A plain template (a power-up or ship-changer stand-in that stays where it is dropped).
inline engine::GameObject* MakeDrop(const std::string& name) {
    return engine::GameObject::CreateDetached(name);
}

// A level template: a root with a LevelManager, built field by field.
class LevelBuilder {
public:
    explicit LevelBuilder(const std::string& name) : root_(engine::GameObject::CreateDetached(name)) {
        lm_ = root_->AddComponent<LevelManager>();
        lm_->chanceOfPlaneChange = 0;
    }
    LevelBuilder& Waves(const std::vector<engine::GameObject*>& waves) {
        for (engine::GameObject* w : waves) lm_->waves.emplace_back(w);
        return *this;
    }
    LevelBuilder& Boss() {
        lm_->isLevelHasBoss = true;
        return *this;
    }
    LevelBuilder& PowerUps(const std::vector<engine::GameObject*>& powerUps) {
        for (engine::GameObject* p : powerUps) lm_->powerUps.emplace_back(p);
        return *this;
    }
    LevelBuilder& Changer(engine::GameObject* changer, int chance) {
        lm_->fighterPlaneChanger = engine::Ref<engine::GameObject>(changer);
        lm_->chanceOfPlaneChange = chance;
        return *this;
    }
    operator engine::GameObject*() const { return root_; }

private:
    engine::GameObject* root_;
    LevelManager* lm_;
};

class PlaySession {
public:
    // `beforeLoad` runs in the fresh world before the scene loads (saved keys, say).
    explicit PlaySession(const std::function<void()>& beforeLoad = {}) {
        if (beforeLoad) beforeLoad();
        scene_ = gw_.LoadScene(2);
    }

    // Replaces the scene's level list; call before Begin().
    void UseLevels(const std::vector<engine::GameObject*>& levels) {
        GameManager::instance->levels.clear();
        for (engine::GameObject* l : levels) GameManager::instance->levels.emplace_back(l);
    }
    // The first frame starts the level; the level manager starts on the next one, with
    // the banner.
    void Begin() { gw_.Step(2); }

    // Removes the wave's enemies; the wave reports its end on the second frame.
    void EndWave(const std::string& waveName) {
        engine::GameObject* wave = FindNamed(waveName + "(Clone)");
        ASSERT_NE(wave, nullptr) << waveName << " is not on the field";
        for (int i = 0; i < wave->transform()->childCount(); ++i)
            engine::Destroy(wave->transform()->GetChild(i)->gameObject());
        gw_.Step(2);
    }

    static UiManager& ui() { return *UiManager::Instance; }
    static std::string WaveText() { return ui().waveTxt->text; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    static bool Playing(const std::string& sound) {
        Sound* s = AudioManager::instance->Find(sound);
        return s && s->source && s->source->isPlaying();
    }

    GameWorld& gw() { return gw_; }
    engine::Scene* scene() const { return scene_; }

private:
    GameWorld gw_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace test

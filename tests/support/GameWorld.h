#pragma once
// A world with every engine system (null audio and drawing), the game's main camera
// (half-height 8 on a 540×960 screen), an in-memory saved store and the game's data
// folder, stepped by hand at 60 frames a second. The services run as in the game, with
// the data's ad settings, no HTTP client and no save folder (set them in a test to use them). Build small
// scenes in code or load the real scenes and templates from data/.

#include "support/TestWorld.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateStore.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceOptions.h"
#include "engine/services/ServicePump.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

inline const std::string kGameData = std::string(STARLANCE_SOURCE_DIR) + "/data";

class GameWorld {
public:
    explicit GameWorld(float dt = 1.f / 60.f) : tw_(dt) {
        engine::Screen::SetSize(540, 960);
        engine::AssetCache::SetRoot(kGameData);
        engine::Prefs::Close();  // back to an empty in-memory store
        engine::Analytics::Close();
        engine::Analytics::Clear();
        engine::ServiceOptions::current() = engine::ServiceOptions{};
        engine::SetAdNetworkFactory({});
        engine::Time::SetTimeScale(1);
        engine::Random::InitState(1234);
        physics_ = std::make_unique<engine::PhysicsSystem>(
            tw_.world(), engine::PhysicsSettings::Load(kGameData + "/settings/physics.json"));
        audio_ = engine::AudioSystem::Create(true);
        // The frame follows engine::Screen::SetSize, so a test can try other window shapes.
        render_ = std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullBackend>());
        render_->AddOverlay(&ui_);
        tw_.world().AddSystem(&input_);
        tw_.world().AddSystem(&ui_);
        tw_.world().AddSystem(&services_);
        tw_.world().AddSystem(physics_.get());
        tw_.world().AddSystem(&tweens_);
        tw_.world().AddSystem(audio_.get());
        tw_.world().AddSystem(render_.get());
        tw_.world().AddSystem(&scenes_);
        engine::DataReport r;
        const engine::Project project = engine::Project::Load(r);
        scenes_.SetSceneList(project.scenes);
        engine::Screen::SetPlayAspect(project.playAspect);
    }
    ~GameWorld() {
        engine::TemplateStore::Get().Clear();
        render_->RemoveOverlay(&ui_);
        engine::Time::SetTimeScale(1);
        engine::Screen::SetPlayAspect(0);
        engine::Screen::SetSize(540, 960);
    }

    // The main camera alone (most unit tests need only it).
    engine::Camera* AddCamera() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<engine::Camera>();
        c->orthographicSize = 8;
        return c;
    }

    // Loads the real scene (0 Start, 1 MainMenu, 2 Play); fails the test on data errors.
    // The gameplay scene comes as a returning player meets it, the tutorial played
    // ("FirstTimeGame" = "no"), unless the test stored that key itself; LoadFirstPlay()
    // brings the tutorial.
    engine::Scene* LoadScene(int index) {
        if (index == 2 && !engine::Prefs::HasKey("FirstTimeGame"))
            engine::Prefs::SetString("FirstTimeGame", "no");
        return LoadSceneAsItIs(index);
    }
    // The gameplay scene of a player who has never played: the tutorial runs.
    engine::Scene* LoadFirstPlay() { return LoadSceneAsItIs(2); }
    engine::Scene* LoadSceneAsItIs(int index) {
        engine::DataReport r;
        engine::Scene* s = scenes_.LoadNow(index, r);
        for (const auto& i : r.issues()) ADD_FAILURE() << i.ToString();
        return s;
    }
    // A copy of a template of the game's data ("@templates/enemies/fighter").
    engine::GameObject* Spawn(const std::string& reference, engine::Vector3 at = {0, 0, 0}) {
        engine::DataReport r;
        engine::GameObject* proto = engine::TemplateStore::Get().Load(reference, r);
        for (const auto& i : r.issues()) ADD_FAILURE() << i.ToString();
        if (!proto) return nullptr;
        return engine::Instantiate(proto, at, engine::IdentityQuaternion());
    }

    void Step(int frames = 1) { tw_.Step(frames); }
    void Run(float seconds) { tw_.Run(seconds); }
    engine::World& world() { return tw_.world(); }
    engine::InputSystem& input() { return input_; }
    engine::SceneManager& scenes() { return scenes_; }

private:
    TestWorld tw_;
    engine::InputSystem input_;
    engine::UiSystem ui_;
    engine::ServicePump services_;
    std::unique_ptr<engine::PhysicsSystem> physics_;
    engine::TweenSystem tweens_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::RenderSystem> render_;
    engine::SceneManager scenes_;
};

}  // namespace test

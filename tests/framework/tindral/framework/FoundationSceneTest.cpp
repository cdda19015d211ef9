// A level with the foundation placed as a designer would (tests/framework/fixtures/
// foundation), loaded and run headless: what each component does once the scene plays.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/IntroSound.h"

#include "engine/app/Application.h"
#include "engine/scene/Project.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;

namespace {
const std::string kFixture = std::string(STARLANCE_SOURCE_DIR) + "/tests/framework/fixtures/foundation";

struct FoundationScene {
    FoundationScene() {
        engine::AssetCache::SetRoot(kFixture);
        engine::DataReport r;
        fw.game().scenes().SetSceneList(engine::Project::Load(r).scenes);
        scene = fw.game().LoadScene(0);
    }
    ~FoundationScene() { engine::AssetCache::SetRoot(test::kGameData); }
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }

    test::FrameworkWorld fw;
    engine::Scene* scene = nullptr;
};
}  // namespace

TEST(FoundationSceneTest, ThePlacedComponentsDoTheirWorkWhenTheLevelRuns) {
    FoundationScene s;
    ASSERT_NE(s.scene, nullptr);
    s.fw.Step(2);

    // The ship's intro sound plays on the first sound channel once the channels exist.
    ASSERT_TRUE(F::AudioChannels::channels.has_value());
    ASSERT_EQ(F::AudioChannels::channels->size(), 2u);
    engine::AudioSource* first = (*F::AudioChannels::channels)[0].get();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->panStereo, -0.5f);
    EXPECT_FLOAT_EQ(first->pitch, 1.2f);
    EXPECT_FALSE((*F::AudioChannels::channels)[1]->isPlaying());
    s.fw.Step(28);
    EXPECT_FALSE(first->isPlaying()) << "played once";

    // Timing applied its settings through the engine.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::vSyncCount(), 1);

    // The ship is the player and is found by name; so is the placed rock template.
    GameObject* ship = s.Find("Ship");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(F::PlayersGroup::Get("Player 1"), ship);
    EXPECT_EQ(F::PlayersGroup::GetRandom(nullptr), ship);
    EXPECT_EQ(F::Register::GetGameObject("Ship"), ship);

    // The rock placed in the level was deactivated by its pooler; three copies wait.
    GameObject* rock = F::Register::GetGameObject("Rock");
    EXPECT_EQ(rock, nullptr) << "the placed template is inactive, so it left the register";
    ASSERT_EQ(F::GameObjectPooler::_objectPooler.size(), 2u);
    const auto* rocks = F::GameObjectPooler::_objectPooler[0].get();
    ASSERT_EQ(rocks->_pool.size(), 3u);
    EXPECT_EQ(rocks->_pool[0]->name(), "Rock(Pooled Game Object)");
    GameObject* rockTemplate = rocks->prefab.get();
    ASSERT_NE(rockTemplate, nullptr);
    EXPECT_FALSE(rockTemplate->activeSelf());

    GameObject* served = F::GameObjectPooler::GetAvailableObject(rockTemplate);
    ASSERT_NE(served, nullptr);
    EXPECT_FALSE(served->activeSelf());
    EXPECT_EQ(served->transform()->position(), engine::Vector3(2, 5, 0));
    EXPECT_EQ(served->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    served->SetActive(true);
    EXPECT_EQ(F::Register::GetGameObject("Rock(Pooled Game Object)"), served);

    // The stored mine template: its copy is hidden and counted while active.
    const auto* mines = F::GameObjectPooler::_objectPooler[1].get();
    ASSERT_EQ(mines->_pool.size(), 1u);
    EXPECT_TRUE(mines->_pool[0]->hideInHierarchy());
    GameObject* mine = F::GameObjectPooler::GetAvailableObject(mines->prefab.get());
    ASSERT_NE(mine, nullptr);
    mine->SetActive(true);
    EXPECT_EQ(F::ObjectCounter::objects, 1);
    GameObject* second = F::GameObjectPooler::GetAvailableObject(mines->prefab.get());
    ASSERT_NE(second, nullptr) << "the mine pool may grow";
    EXPECT_EQ(mines->_pool.size(), 2u);

    // Two gates count towards the level's progress.
    EXPECT_EQ(F::GameData::progress, 2);
    EXPECT_EQ(F::GameData::progressScale, 2);
    engine::Destroy(s.Find("Gates/Gate A"));
    s.fw.Step();
    EXPECT_EQ(F::GameData::progress, 1);
    EXPECT_EQ(F::GameData::progressScale, 2);

    // The effect is registered and found by id; the hint was switched off at once.
    ASSERT_NE(F::TaskBase::Get("Explosion"), nullptr);
    EXPECT_EQ(F::TaskBase::Get("Explosion")->size, 64);
    GameObject* hint = nullptr;
    for (GameObject* root : s.scene->GetRootGameObjects())
        if (root->name() == "Tutorial Hint") hint = root;
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());

    EXPECT_EQ(ship->GetComponent<F::IntroSound>()->_audioProperties, nullptr);
}

TEST(FoundationSceneTest, ALevelLoadEmptiesTheRegistriesAndKeepsThePlayersData) {
    FoundationScene s;
    s.fw.Step(5);
    F::PlayerData::Get(0)->scoreboard = 300;
    F::PlayerData::Get(0)->lives = 1;
    F::GameData::bodyCount = 4;
    F::SceneData::instance()->scene.data.push_back({"music", "off"});
    ASSERT_EQ(F::PlayersGroup::Count(), 1);

    engine::DataReport r;
    ASSERT_NE(s.fw.game().scenes().LoadNow(1, r), nullptr);
    s.fw.Step(5);
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 300);
    EXPECT_EQ(F::PlayerData::Get(0)->lives, 1);
    EXPECT_EQ(F::GameData::bodyCount, 4);
    EXPECT_TRUE(F::SceneData::instance()->scene.data.empty()) << "the new scene has fresh scene data";
    EXPECT_EQ(F::SceneData::instance()->gameObject()->scene()->name(), "Next");
    EXPECT_TRUE(F::Register::register_.empty());
    EXPECT_EQ(F::PlayersGroup::Count(), 1) << "the next scene's ship";
    EXPECT_FALSE(F::AudioChannels::channels.has_value()) << "the channel object went with its scene";
    EXPECT_EQ(F::TaskBase::Get("Explosion"), nullptr);
    EXPECT_EQ(F::GameData::progress, 0) << "the gates were disabled with their scene";
    ASSERT_EQ(F::GameObjectPooler::_objectPooler.size(), 0u);
    // Timing was disabled with its scene: the platform defaults are back.
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
}

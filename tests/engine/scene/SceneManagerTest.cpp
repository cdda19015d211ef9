// Scene loading: deferred loads, background loads with held activation, objects that
// survive loads, and the dump.

#include "support/TempDataDir.h"
#include "support/TestComponents.h"
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Two scene files are written, one with a single marked object and one with twenty plain ones, and
// the first is loaded before each test. The tests then ask for scene changes through static calls
// and step the world, where the manager runs as a system, to see when the old objects go and the
// new ones appear. The files and the scene list have to be in place before that first load.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string many = R"({"objects": [)";
        for (int i = 0; i < 20; ++i)
            many += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + R"("})";
        many += "]}";
        dir.Write("scenes/a.json",
                  R"({"objects": [{"name": "InA", "components": [{"type": "Marker", "id": 1}]}]})");
        dir.Write("scenes/b.json", many);
        sm.SetSceneList({{"A", "scenes/a.json"}, {"B", "scenes/b.json"}});
        tw.world().AddSystem(&sm);
        DataReport r;
        // LoadNow works at once, without a step, so each test begins with "InA" already alive.
        sm.LoadNow(0, r);
        ASSERT_TRUE(r.ok());
    }
    test::TestWorld tw;
    test::TempDataDir dir;
    SceneManager sm;
};

}  // namespace

TEST_F(SceneManagerTest, LoadIsCarriedOutAtTheEndOfTheFrame) {
    // The Ref turns empty when its object is destroyed, so it can still be tested after the load,
    // where a raw pointer would dangle.
    Ref<GameObject> inA(GameObject::Find("InA"));
    ASSERT_TRUE(inA);
    SceneManager::LoadScene("B");
    EXPECT_TRUE(inA) << "not before the frame ends";
    tw.Step();
    EXPECT_FALSE(inA);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    // "O19" is the last of the twenty, so finding it shows that the file was built to its end.
    EXPECT_NE(GameObject::Find("O19"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before the first step, so the load cannot activate the scene as soon as it is ready.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 12; ++i) {
        tw.Step();
        progress.push_back(op->progress());
    }
    EXPECT_GT(progress.front(), 0.f);
    EXPECT_LT(progress.front(), 0.9f) << "a 20-object scene takes several frames";
    // Progress may stand still between frames but must not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("InA"), nullptr) << "the old scene runs on meanwhile";
    EXPECT_EQ(GameObject::Find("O0"), nullptr) << "the new scene is not active yet";
    op->allowSceneActivation = true;
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(GameObject::Find("InA"), nullptr);
    EXPECT_NE(GameObject::Find("O0"), nullptr);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveLoadsKeepTheirState) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<test::Marker>()->id = 42;
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene(1);
    tw.Step();
    SceneManager::LoadScene(0);
    tw.Step();
    GameObject* found = GameObject::Find("Keeper");
    // The pointer is compared, so the object has to be the same one after two loads, not a new one
    // with the same name.
    ASSERT_EQ(found, keeper);
    EXPECT_EQ(found->GetComponent<test::Marker>()->id, 42);
    EXPECT_EQ(found->scene(), tw.world().persistentScene());
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAnError) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    // The list holds indices 0 and 1 only. The refused load still returns an operation that counts
    // as done, so code waiting for it does not hang.
    auto op = SceneManager::LoadSceneAsync(7);
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' cannot be loaded", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Scene 7 cannot be loaded", LogLevel::Error));
    EXPECT_NE(GameObject::Find("InA"), nullptr);
}

TEST_F(SceneManagerTest, DumpHoldsObjectsWithTheirFieldsAndReferences) {
    GameObject* a = GameObject::Find("InA");
    auto* e = a->AddComponent<test::Everything>();
    e->other = Ref<GameObject>(a);
    e->label = "dumped";
    Json dump = DumpWorld();
    ASSERT_EQ(dump["activeScene"], "A");
    // Scene "A" is the second entry of the dump although it is the active one.
    const Json& obj = dump["scenes"][1]["objects"][0];
    EXPECT_EQ(obj["name"], "InA");
    // The dump writes the type with its prefix, while the scene file used the short "Marker".
    // Components keep their order: the one from the file first, then the one added here.
    EXPECT_EQ(obj["components"][0]["type"], "test.Marker");
    EXPECT_EQ(obj["components"][0]["id"], 1);
    EXPECT_EQ(obj["components"][1]["label"], "dumped");
    EXPECT_EQ(obj["components"][1]["other"], "#InA");
    // The test never sets this field, so fields left at their defaults are dumped as well.
    EXPECT_EQ(obj["components"][1]["mode"], "Cruiser");
}

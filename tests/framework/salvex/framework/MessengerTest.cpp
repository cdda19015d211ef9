// Floating texts: a text effect's hold, fade and end; the messenger's entries, their
// placement on screen or at the object, the queue that shows one message at a time, and
// the score text of a framework kill.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/Messenger.h"
#include "framework/salvex/framework/TextEffect.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class MessengerTest : public ::testing::Test {
protected:
    MessengerTest() {
        camera = fw.game().AddCamera()->gameObject();
        messenger = GameObject::Create("Messenger")->AddComponent<S::Messenger>();
    }
    // Declared first, so the world exists before the constructor body creates objects in it and
    // goes away after the other members.
    test::FrameworkWorld fw;
    GameObject* camera = nullptr;
    S::Messenger* messenger = nullptr;
};

TEST_F(MessengerTest, ATextEffectHoldsThenFadesAndIsDestroyed) {
    struct Case {
        float fadeTime;
        // Hold and fade plus one frame: 30 + 15 + 1 = 46, or 30 + 0 + 1 = 31 without a fade.
        int aliveFrames;  // frames through which it still exists
    };
    // 60 frames a second: 30 frames of hold, then 15 of fade (or none).
    for (const Case c : {Case{0.25f, 46}, Case{0, 31}}) {
        S::TextEffect* e = S::TextEffect::Create("Hi", {1, 2, 0}, {}, 30, 0.5f, c.fadeTime);
        Ref<GameObject> go = e->gameObject();
        EXPECT_EQ(go->name(), "Hi");
        EXPECT_EQ(e->textMesh->text, "Hi");
        EXPECT_EQ(e->textMesh->fontSize, 30);
        EXPECT_FALSE(e->meshRenderer->enabled()) << "hidden until its first frame";
        // Colours and velocity are set before the first frame. From opaque blue to transparent
        // red, both alpha and red should pass 0.5 halfway through the fade.
        e->targetColor = {1, 0, 0, 0};
        e->velocity = {0, 6, 0};
        e->textMesh->color = {0, 0, 1, 1};
        fw.Step();
        EXPECT_TRUE(e->meshRenderer->enabled());
        fw.Step(29);
        // Velocity has no effect during the hold; at 6 units per second the text would otherwise
        // be almost 3 units higher by now.
        EXPECT_NEAR(go->transform()->position().y, 2, 1e-5) << "holds still";
        if (c.fadeTime > 0) {
            // 8 of 15 fade frames are just over half. The tolerance of 0.07 covers one frame's
            // change, 1/15.
            fw.Step(8);
            EXPECT_NEAR(e->textMesh->color.a, 0.5f, 0.07f) << "halfway through the fade";
            EXPECT_NEAR(e->textMesh->color.r, 0.5f, 0.07f);
            EXPECT_GT(go->transform()->position().y, 2.3f);
        }
        // Brings the total to aliveFrames - 1: with a fade 38 frames have run and 7 more make 45,
        // without one 30 have run and this adds none. The two frames after it step past the end.
        fw.Step(c.aliveFrames - 1 - (c.fadeTime > 0 ? 38 : 30));
        EXPECT_TRUE(go) << c.fadeTime;
        fw.Step(2);
        EXPECT_FALSE(go) << c.fadeTime;
    }
}

TEST_F(MessengerTest, TheSixDefaultEntriesAndAnUnknownId) {
    const char* ids[] = {"Score", "Generic", "Activated", "Deactivated", "Reloaded", "Destroyed"};
    ASSERT_EQ(messenger->messageSettings.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(messenger->messageSettings[i].id, ids[i]);
        // Score, the first entry, is the one that does not queue, so several kills can show their
        // points together.
        EXPECT_EQ(messenger->messageSettings[i].queued, i != 0);
        // Get returns the address of the stored entry, so a change made through it affects later
        // messages.
        EXPECT_EQ(messenger->Get(ids[i]), &messenger->messageSettings[i]);
    }
    EXPECT_EQ(messenger->Get("Deactivated")->color.r, 1);
    EXPECT_EQ(messenger->Get("Reloaded")->color.g, 1);

    // The capture has to exist before the first call, since the second one with the same id logs
    // nothing more.
    engine::LogCapture log;
    EXPECT_EQ(messenger->Create("score", "10+", {}), nullptr) << "ids are compared exactly";
    messenger->Create("score", "10+", {});
    EXPECT_EQ(log.Count("no message entry \"score\""), 1) << "warned once";
    // The argument includes inactive objects, because a queued text waits inactive and would be
    // missed otherwise.
    EXPECT_TRUE(engine::FindObjectsOfType<S::TextEffect>(true).empty()) << "nothing shown";
}

TEST_F(MessengerTest, InstanceIsFoundLazilyAndIsNoneWithoutAMessenger) {
    EXPECT_EQ(S::Messenger::instance(), messenger);
    // The instance was looked up just before, so this also checks that a remembered messenger is
    // not handed out once destroyed.
    engine::DestroyImmediate(messenger->gameObject());
    EXPECT_EQ(S::Messenger::instance(), nullptr);
    auto* next = GameObject::Create("Next")->AddComponent<S::Messenger>();
    EXPECT_EQ(S::Messenger::instance(), next);
}

TEST_F(MessengerTest, ScreenMessagesStandAtTheOffsetFromTheViewAndObjectMessagesAtTheObject) {
    camera->transform()->SetPosition({2, 5, -10});
    // Entry 1 is Generic, placed on screen, and entry 0 is Score, placed at the object.
    messenger->messageSettings[1].offset = {0, 3, 0};
    messenger->messageSettings[0].offset = {0, 1, 0};
    S::TextEffect* screen = messenger->Create("Generic", "One Up", {40, -40, 7});
    S::TextEffect* object = messenger->Create("Score", "50+", {1, 1, 0});
    const Vector3 s = screen->transform()->position();
    // The camera is at (2, 5) and the offset is (0, 3), giving (2, 8). The depth is 0, not the
    // camera's -10, so the text lies in the plane of play.
    EXPECT_NEAR(s.x, 2, 1e-5);
    EXPECT_NEAR(s.y, 8, 1e-5) << "3 above the centre of the view, whatever the position given";
    EXPECT_NEAR(s.z, 0, 1e-5);
    // The object's y of 1 plus the entry's offset of 1.
    EXPECT_NEAR(object->transform()->position().y, 2, 1e-5);
    EXPECT_EQ(object->transform()->parent(), camera->transform()) << "moves with the camera";
    camera->transform()->SetPosition({2, 6, -10});
    // The camera went up by 1 and the text went with it, being its child.
    EXPECT_NEAR(screen->transform()->position().y, 9, 1e-5);
    EXPECT_EQ(screen->textMesh->color.r, 1) << "Generic is white";
    EXPECT_EQ(object->textMesh->color.r, 0) << "Score is green";
    EXPECT_EQ(object->targetColor.a, 0);
    EXPECT_EQ(object->meshRenderer->sortingOrder, 100);
}

TEST_F(MessengerTest, QueuedMessagesShowOneAtATimeInOrder) {
    // References rather than plain pointers, because the texts are destroyed one after another
    // while the test still looks at them.
    std::vector<Ref<GameObject>> msgs;
    for (const char* text : {"first", "second", "third", "fourth"})
        msgs.emplace_back(messenger->Create("Activated", text, {})->gameObject());
    GameObject* score = messenger->Create("Score", "10+", {})->gameObject();
    EXPECT_TRUE(score->activeSelf()) << "an unqueued entry shows at once";
    // The queue still holds this message when its object goes, so it has to skip the dead entry
    // instead of showing it or stopping there.
    engine::Destroy(msgs[1].get());  // gone before its turn
    fw.Step();
    auto showing = [&] {
        std::string out;
        for (const auto& m : msgs)
            if (m && m->activeSelf()) out += m->name() + " ";
        return out;
    };
    EXPECT_EQ(showing(), "first ");
    // One frame and 2.4 s are just short of the 2.5 s a message lasts; the 0.2 s that follow carry
    // the time past it.
    fw.Run(2.4f);
    EXPECT_EQ(showing(), "first ") << "2.5 s of hold and fade by default";
    fw.Run(0.2f);
    EXPECT_EQ(showing(), "third ") << "the destroyed one is dropped unseen";
    EXPECT_FALSE(msgs[0]);
    // A little more than one message's 2.5 s, so each such run moves the queue on by exactly one
    // text.
    fw.Run(2.6f);
    EXPECT_EQ(showing(), "fourth ");
    fw.Run(2.6f);
    EXPECT_EQ(showing(), "");
    EXPECT_TRUE(messenger->queue.empty());
}

TEST_F(MessengerTest, AFrameworkKillShowsItsPointsAtTheEnemy) {
    GameObject* monitorObject = GameObject::Create("Monitor");
    monitorObject->SetActive(false);
    // The groups are left at their defaults, which is why the states below use "Player" and
    // "Enemy".
    monitorObject->AddComponent<S::CollisionMonitor2D>();  // "Player" against "Enemy"
    monitorObject->SetActive(true);
    auto state = [](const char* name, const char* group, int integrity, Vector3 at, int playerIndex) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        // Inactive while the group, integrity and player are filled in, so the state starts with
        // its final values.
        go->SetActive(false);
        auto* s = go->AddComponent<S::CollisionState>();
        s->group = group;
        s->_structuralIntegrity = integrity;
        s->playerIndex = playerIndex;
        s->outroSettings.emitterId.clear();
        go->SetActive(true);
        return s;
    };
    // Two pairs 5 units apart, so each player object meets one enemy, and both kills fall in the
    // same frame.
    state("Ship", "Player", 100, {0, 0, 0}, 0);
    state("Bullet", "Player", 100, {5, 0, 0}, 0);
    state("Enemy A", "Enemy", 5, {0, 0, 0}, -1);
    state("Enemy B", "Enemy", 3, {5, 0, 0}, -1);
    fw.Step();
    auto texts = engine::FindObjectsOfType<S::TextEffect>();
    ASSERT_EQ(texts.size(), 2u) << "two kills in one frame: two texts at once";
    std::vector<std::pair<std::string, float>> seen;
    for (S::TextEffect* t : texts) seen.emplace_back(t->textMesh->text, t->transform()->position().x);
    // The search promises no order, so the texts are sorted. Points are ten times the integrity
    // here: "30+" for Enemy B at x = 5 comes before "50+" for Enemy A at 0.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen[0].first, "30+");
    EXPECT_NEAR(seen[0].second, 5, 1e-4);
    EXPECT_EQ(seen[1].first, "50+");
    EXPECT_NEAR(seen[1].second, 0, 1e-4);
}

}  // namespace

// The damage model: integrity exchanged on contact, friends and indestructible objects,
// points to the player's scoreboard and the body count once per kill, the hit flash,
// the outro by effect id, the cargo and the collision sounds.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/CollisionAudio.h"
#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/CollisionState.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"

#include <gtest/gtest.h>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;

namespace fwtest {
// An effect task that writes down how it was played.
class EffectProbe : public F::TaskBase {
    // Play only stores its arguments and draws nothing, so a test can compare the exact position,
    // parent, scale and order that the dying object handed over.
    SL_COMPONENT(EffectProbe, F::TaskBase)
public:
    struct Call {
        Vector3 position;
        engine::Transform* parent;
        float scale;
        int order;
    };
    std::vector<Call> calls;
    void Play(const Vector3& position, engine::Transform* parent, float s, int order) override {
        calls.push_back({position, parent, s, order});
    }
};
}  // namespace fwtest

SL_REFLECT(fwtest::EffectProbe) {}

namespace {

// Builds a collidable object for a group. The object is put to sleep before the state is added and
// woken last, so group, integrity and player index are in place when the component wakes; setting
// them on an active object would come too late for whatever is worked out at that moment, such as
// the automatic points. The outro is off by default so that a kill needs no effect in the scene.
S::CollisionState* State(const std::string& name, const std::string& group, int integrity,
                         Vector3 at = {0, 0, 0}, int playerIndex = -1) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>();
    go->SetActive(false);
    auto* s = go->AddComponent<S::CollisionState>();
    s->group = group;
    s->_structuralIntegrity = integrity;
    s->playerIndex = playerIndex;
    s->outroSettings.enabled = false;
    go->SetActive(true);
    return s;
}

// Unlike the fields in State, the groups are written after the component has joined an active
// object, so they have to be read when a check runs and not when the monitor wakes.
S::CollisionMonitor2D* Monitor(const std::string& a = "Player", const std::string& b = "Enemy") {
    auto* m = GameObject::Create("Monitor")->AddComponent<S::CollisionMonitor2D>();
    m->group1 = a;
    m->group2 = b;
    return m;
}

using StateRef = engine::Ref<S::CollisionState>;
// Destroyed, or about to be at the end of this frame.
bool Gone(const StateRef& s) {
    // Destruction is deferred to the end of the frame, so a killed object can still be read until
    // then. The empty reference is tested first because asking it for its game object would
    // dereference null.
    return !s || s->gameObject()->destroyRequested();
}

class CollisionStateTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, hence a new world. The exact scores and body
    // counts expected below rely on both starting at zero.
    test::FrameworkWorld fw;
};

TEST_F(CollisionStateTest, EqualIntegritiesDestroyBothAndCreditEachSide) {
    StateRef a = State("A", "Player", 3, {}, 0);
    StateRef b = State("B", "Enemy", 3, {}, 1);
    // The check is called directly instead of stepping a frame, so both objects are merely marked
    // for destruction and their integrity can still be read. Each side loses the other's 3 points
    // and ends at 0, and each player gets 3 × 10 = 30 for the opposite object.
    Monitor()->_Check();
    EXPECT_TRUE(Gone(a) && Gone(b));
    EXPECT_EQ(a->structuralIntegrity(), 0);
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 30);
    EXPECT_EQ(F::PlayerData::Get(1)->scoreboard, 30);
}

// The enemy goes from 2 to 1 on the first bullet, which earns nothing. In the next frame two
// bullets overlap an enemy with 1 point left: the first contact kills it, and the second must not
// score or count the same body again.
TEST_F(CollisionStateTest, ABulletWoundsAnEnemyAndOnlyTheKillingHitScores) {
    StateRef enemy = State("Enemy", "Enemy", 2);
    enemy->bodyCount = true;
    StateRef first = State("Bullet1", "Player", 1, {}, 0);
    // The monitor stays in the world and checks in both of the steps below.
    Monitor();
    fw.Step();
    EXPECT_TRUE(Gone(first));
    EXPECT_EQ(enemy->structuralIntegrity(), 1);
    EXPECT_FALSE(Gone(enemy));
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 0);
    // Two bullets in the same frame: the enemy dies once and is worth its points once.
    State("Bullet2", "Player", 1, {}, 0);
    State("Bullet3", "Player", 1, {}, 0);
    fw.Step();
    EXPECT_TRUE(Gone(enemy));
    // The worth comes from the integrity of 2 that the enemy started with, not from the 1 it had
    // left when it was killed.
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 20) << "autoPoints: integrity 2 × 10";
    EXPECT_EQ(F::GameData::bodyCount, 1);
}

// All three objects sit at the origin, so one check pairs the shield with the enemy and with the
// wall. The enemy dies although its integrity of 9 exceeds the shield's 5, because an
// indestructible partner kills outright; shield against wall has no effect on either.
TEST_F(CollisionStateTest, IndestructibleObjectsKillWithoutDamageAndIgnoreEachOther) {
    StateRef shield = State("Shield", "Player", 5, {}, 0);
    shield->_indestructible = true;
    StateRef enemy = State("Enemy", "Enemy", 9);
    // Called after the object woke, so it replaces the automatic worth of 9 × 10 = 90, and both
    // the score and the message have to show 40.
    enemy->SetPoints(40);
    StateRef wall = State("Wall", "Enemy", 1);
    wall->_indestructible = true;
    Monitor()->_Check();
    EXPECT_TRUE(Gone(enemy));
    EXPECT_EQ(enemy->structuralIntegrity(), 9) << "no damage before the kill";
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 40);
    EXPECT_EQ(S::CollisionState::OutroSettings::MessengerSettings::Message(*enemy.get()), "40+");
    EXPECT_FALSE(Gone(shield) || Gone(wall));
    EXPECT_EQ(shield->structuralIntegrity(), 5);
}

// The friend rule is not symmetric. The object whose OnCollision runs is the first member: it
// ignores a partner that names it as friend, but its own friend setting does not spare the
// partner. Two objects that share a third one as friend ignore each other, which keeps the bullets
// of one gun apart.
TEST_F(CollisionStateTest, FriendsAreIgnoredOnlyWhereTheRuleSaysSo) {
    struct Case {
        const char* what;
        bool aFriendIsB, bFriendIsA, sameFriend;
        bool contact;
    };
    const std::vector<Case> cases = {
        {"the second member's friend is the first member", false, true, false, false},
        {"the first member's friend is the second member", true, false, false, true},
        {"two bullets of one gun", false, false, true, false},
        {"no friends", false, false, false, true},
    };
    for (const Case& c : cases) {
        StateRef a = State("A", "Player", 5);
        StateRef b = State("B", "Enemy", 5);
        GameObject* gun = GameObject::Create("Gun");
        if (c.aFriendIsB) a->SetFriend(b->gameObject());
        if (c.bFriendIsA) b->SetFriend(a->gameObject());
        // The comma puts both calls under the one condition, so the two objects share the same
        // friend.
        if (c.sameFriend) a->SetFriend(gun), b->SetFriend(gun);
        // Calling the method directly fixes who is first and who is second; going through a
        // monitor would leave that order to the monitor.
        a->OnCollision(*b.get());
        // With 5 against 5 a contact takes b to exactly 0, while an ignored one leaves it at 5, so
        // this single comparison tells the two apart.
        EXPECT_EQ(b->structuralIntegrity() == 0, c.contact) << c.what;
        // No frame is stepped inside the loop, so a deferred destruction would not be carried out
        // between the cases.
        engine::DestroyImmediate(a->gameObject());
        engine::DestroyImmediate(b->gameObject());
        engine::DestroyImmediate(gun);
    }
}

// Without set points the worth is integrity × 10, so 4 gives 40, and set points such as 15 replace
// it. An integrity of 0 is a case of its own: it is worth 10, the same as an integrity of 1, and
// the 25 points set beside it do not count.
TEST_F(CollisionStateTest, AutomaticPointsFollowIntegrityUnlessTheDesignerSetSome) {
    struct Case {
        int integrity, points, worth;
    };
    for (const Case& c : std::vector<Case>{{4, 0, 40}, {4, 15, 15}, {0, 25, 10}, {1, 0, 10}}) {
        GameObject* go = GameObject::Create("Thing");
        go->SetActive(false);
        auto* s = go->AddComponent<S::CollisionState>();
        s->_structuralIntegrity = c.integrity;
        s->_points = c.points;
        go->SetActive(true);
        EXPECT_EQ(s->points(), c.worth) << c.integrity << " / " << c.points;
    }
}

// A fixed text wins over the points. Without one the points are shown with a plus sign, except
// that 0 points give an empty message, and so do disabled settings.
TEST_F(CollisionStateTest, MessagesShowPointsOrTheFixedText) {
    struct Case {
        int points;
        std::string text;
        bool enabled;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{50, "", true, "50+"},
                                           {0, "", true, ""},
                                           {0, "Boom", true, "Boom"},
                                           {50, "Boom", true, "Boom"},
                                           {50, "", false, ""}}) {
        // A bare component without a game object is enough, since the message depends on its
        // fields alone. It is never woken, so the points stay as the case gives them and are not
        // replaced by an automatic worth.
        S::CollisionState s;
        s._points = c.points;
        s.outroSettings.messengerSettings.text = c.text;
        s.outroSettings.messengerSettings.enabled = c.enabled;
        EXPECT_EQ(S::CollisionState::OutroSettings::MessengerSettings::Message(s), c.shown);
    }
}

TEST_F(CollisionStateTest, TheFlashLastsItsFramesIsNotLengthenedAndOtherMaterialsAreUndone) {
    StateRef s = State("Ship", "Enemy", 5);
    // The renderer joins after the state woke, so the reference to it and both materials are
    // handed over by hand.
    auto* sr = s->gameObject()->AddComponent<engine::SpriteRenderer>();
    s->spriteRenderer = sr;
    s->_defaultMaterial = std::make_unique<engine::SpriteMaterial>(engine::SpriteMaterial::Default);
    s->ghostMaterial = std::make_unique<engine::SpriteMaterial>(engine::SpriteMaterial::Flash);
    fw.Step();
    s->Ghost();
    const int64_t start = engine::Time::frameCount();
    EXPECT_EQ(sr->material, engine::SpriteMaterial::Flash);
    fw.Step();
    // This comes one frame after the start. If it restarted the flash, the material would hold
    // until frame 4; the checks below expect it at frame 2 and gone at frame 3.
    s->Ghost();  // a second hit while showing
    fw.Step();
    EXPECT_EQ(sr->material, engine::SpriteMaterial::Flash) << "frame " << engine::Time::frameCount() - start;
    fw.Step();
    EXPECT_EQ(sr->material, engine::SpriteMaterial::Default) << "removed three frames after it started";
    // A material that is neither the flash nor the default, as other code might leave behind; the
    // next frame has to put the default back.
    sr->material = engine::SpriteMaterial::Additive;
    fw.Step();
    EXPECT_EQ(sr->material, engine::SpriteMaterial::Default);
}

TEST_F(CollisionStateTest, TheOutroPlaysTheTaskSizedToTheSpriteAndItsSound) {
    GameObject* fx = GameObject::Create("Explosion");
    auto* probe = fx->AddComponent<fwtest::EffectProbe>();
    // The ship's outro is given no emitter id, so the probe is found only if this text equals the
    // default id of the outro settings.
    probe->id = "Explosion Red";
    probe->size = 50;
    GameObject* parent = GameObject::Create("Wave");
    StateRef s = State("Ship", "Enemy", 1, {1, 2, 0});
    // The effect is expected under the ship's parent and not under the ship, which is about to be
    // destroyed and would take its children along.
    s->transform()->SetParent(parent->transform());
    s->transform()->SetLocalScale({2, 1, 1});
    auto* sr = s->gameObject()->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = 6;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 100, 40};
    sr->SetSprite(sprite);
    s->spriteRenderer = sr;
    s->outroSettings.enabled = true;
    s->outroSettings.emitterScale = 0.5f;
    fw.Step();
    s->Kill();
    ASSERT_EQ(probe->calls.size(), 1u);
    // Emitter scale 0.5, times the sprite's width of 100 over the effect's size of 50, times the
    // ship's x scale of 2, gives 2.
    EXPECT_FLOAT_EQ(probe->calls[0].scale, 0.5f * (100.f / 50) * 2);
    EXPECT_EQ(probe->calls[0].order, 6);
    EXPECT_EQ(probe->calls[0].parent, parent->transform());
    EXPECT_NEAR(probe->calls[0].position.x, 1, 1e-5);
    s->Kill();
    EXPECT_EQ(probe->calls.size(), 1u) << "a second kill of a dying object plays nothing";

    // The capture starts here, so a warning logged during the first half of the test cannot
    // satisfy the check at the end.
    engine::LogCapture log;
    StateRef lost = State("Lost", "Enemy", 1);
    lost->outroSettings.enabled = true;
    lost->outroSettings.emitterId = "No Such Effect";
    lost->Kill();
    EXPECT_TRUE(Gone(lost)) << "the kill goes on without its effect";
    EXPECT_TRUE(log.Contains("No Such Effect", engine::LogLevel::Warning));
}

TEST_F(CollisionStateTest, CargoDropsEveryEntryOrOneRandomPick) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetLocalScale({2, 2, 2});
    StateRef all = State("Carrier", "Enemy", 1, {3, 4, 0});
    // The empty entry in the middle has to be skipped without ending the drop, so two copies are
    // expected. Each is scaled by the crate's 2 × 0.5 = 1 and appears at the carrier's position.
    all->cargoSettings.prefab = {crate, nullptr, crate};
    all->cargoSettings.scale = 0.5f;
    all->Kill();
    fw.Step();
    const auto drops = GameObject::FindGameObjectsWithTag("Untagged");
    int copies = 0;
    for (GameObject* go : drops)
        if (go->name() == "Crate(Clone)") {
            ++copies;
            EXPECT_NEAR(go->transform()->position().x, 3, 1e-5);
            EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-5);
        }
    EXPECT_EQ(copies, 2);

    // A fixed seed makes the picks the same in every run, so the statistical check below cannot
    // fail by chance on one run and pass on the next.
    engine::Random::InitState(3);
    int dropped = 0;
    const int kills = 200;
    for (int i = 0; i < kills; ++i) {
        S::CollisionState::CargoSettings random;
        random.mode = S::CollisionState::CargoSettings::Mode::random;
        random.prefab = {crate, nullptr};
        StateRef s = State("R", "Enemy", 1);
        // Counted after the carrier was created, so the carrier is in both counts, and taken anew
        // each round because copies from earlier rounds stay in the scene. Release is called
        // directly, so nothing but the drop can change the number.
        const size_t before = GameObject::FindGameObjectsWithTag("Untagged").size();
        random.Release(*s.get());
        dropped += GameObject::FindGameObjectsWithTag("Untagged").size() > before + 0;
        engine::DestroyImmediate(s->gameObject());
    }
    // One of two entries is empty, so about 100 of the 200 releases should drop something; the
    // tolerance is 25 either way.
    EXPECT_NEAR(dropped, kills / 2, kills / 8) << "an empty entry lowers the chance of a drop";
}

TEST_F(CollisionStateTest, ContactsThatLeaveOneAlivePlayEveryMatchingSound) {
    auto* table = GameObject::Create("Sounds");
    for (auto [m1, m2] : std::vector<std::pair<std::string, std::string>>{
             {"Metal", "Rock"}, {"Rock", "Metal"}, {"", "Rock"}, {"Glass", "Metal"}}) {
        auto* entry = table->AddComponent<S::CollisionAudio>();
        entry->material1 = m1;
        entry->material2 = m2;
    }
    // The entries add themselves to one static list shared by the whole program, so an exact count
    // of 4 also needs the list to have been empty before this test.
    EXPECT_EQ(S::CollisionAudio::_collisionSound.size(), 4u);
    int matches = 0;
    for (const auto& e : S::CollisionAudio::_collisionSound) {
        const std::string key = e->material1 + e->material2;
        // A pair counts in either order: Metal with Rock and Rock with Metal both match. The entry
        // with a blank material is left out even though its other half is Rock, and Glass with
        // Metal is a different pair, which leaves 2.
        if (!e->material1.empty() && !e->material2.empty() && (key == "MetalRock" || key == "RockMetal"))
            ++matches;
    }
    EXPECT_EQ(matches, 2);
    // Switching the object off has to take its entries out of the static list; otherwise the list
    // would keep pointers to components that are later destroyed.
    table->SetActive(false);
    EXPECT_TRUE(S::CollisionAudio::_collisionSound.empty());
}

}  // namespace

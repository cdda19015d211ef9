// Sprite and motion effects over time: alpha pulsing and fading, linear motion with
// friction and spin, the frame order of the three animations, the intro flicker and its
// immunity, a backdrop scaled to the view, tile contacts and keyboard triggers.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/AlphaEffects.h"
#include "framework/salvex/framework/AnimationLoop.h"
#include "framework/salvex/framework/AnimationOnce.h"
#include "framework/salvex/framework/AnimationPingPong.h"
#include "framework/salvex/framework/AnimationPool.h"
#include "framework/salvex/framework/BulletSpawnerBase.h"
#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/IntroEffect.h"
#include "framework/salvex/framework/MotionEffects.h"
#include "framework/salvex/framework/SpriteToScreenSize.h"
#include "framework/salvex/framework/TileCollider2D.h"
#include "framework/salvex/framework/Trigger.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <type_traits>

namespace S = Quarnel::Salvex::Framework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace fwtest {
// Counts the calls bound to it, and a spawner that counts its firing steps.
class HitCounter : public engine::Behaviour {
    SL_COMPONENT(HitCounter, engine::Behaviour)
public:
    int hits = 0;
    void Hit() { ++hits; }
};
class CountingSpawner : public S::BulletSpawnerBase {
    SL_COMPONENT(CountingSpawner, S::BulletSpawnerBase)
public:
    int steps = 0;
    // Replaces the firing step, so a test can count how often a gun would have fired without any
    // bullets in the scene.
    void UpdateSpawner() override { ++steps; }
};
}  // namespace fwtest

SL_REFLECT(fwtest::HitCounter) {
    // The name makes the method available to FindMethod, which the tile contact test uses to build
    // its binding; without this line the lookup would have nothing to return.
    t.Method("Hit", &fwtest::HitCounter::Hit);
}
SL_REFLECT(fwtest::CountingSpawner) {}

namespace {

// The pixels don't matter to these tests. The name does, because the animation tests read it back
// to see which sprite is showing, and so does the size for the backdrop.
engine::Asset<engine::Sprite> MakeSprite(const std::string& name, int w = 10, int h = 10) {
    engine::Asset<engine::Sprite> a;
    a.ptr = engine::Sprite::Create(engine::TextureSource::FromPixels(name, engine::PixelBuffer(w, h)), name);
    return a;
}

// An object with a sprite renderer and the component C, set up by `setUp` before it wakes.
template <class C>
C* With(const std::function<void(C&)>& setUp = {}) {
    GameObject* go = GameObject::Create(C::StaticType().name());
    // Asleep while the component is added and set up, so that the values from setUp are already
    // there when it wakes. A fade-in, for example, makes the sprite transparent before the first
    // frame.
    go->SetActive(false);
    go->AddComponent<engine::SpriteRenderer>()->sprite = MakeSprite("base");
    C* c = go->AddComponent<C>();
    // The default argument is an empty function, and calling that would throw.
    if (setUp) setUp(*c);
    go->SetActive(true);
    return c;
}

float Alpha(const engine::Component* c) {
    return c->GetComponent<engine::SpriteRenderer>()->color.a;
}

class EffectsTest : public ::testing::Test {
protected:
    // The sprites an animation of `n` frames shows over `frames` frames, in order, with
    // repeats folded; "x" once its object is gone.
    template <class A>
    std::string FramesShown(int n, int frames, bool destroy = true) {
        A* a = With<A>([&](A& anim) {
            for (int i = 0; i < n; ++i) anim.sprites.push_back(MakeSprite(std::to_string(i)));
            // Of the animations used here just AnimationOnce is given a destroy flag. The
            // constexpr condition discards the line for the other types, which need not have such
            // a member for the template to compile.
            if constexpr (std::is_same_v<A, S::AnimationOnce>) anim.destroy = destroy;
        });
        // The reference turns empty once the object is destroyed, whereas the renderer pointer
        // below is raw and would dangle. The loop therefore tests the reference after each step,
        // before it reads the renderer.
        Ref<GameObject> go = a->gameObject();
        engine::SpriteRenderer* sr = go->GetComponent<engine::SpriteRenderer>();
        std::string out, last;
        for (int i = 0; i < frames; ++i) {
            fw.Step();
            if (!go) return out + "x";
            const std::string shown = sr->sprite->name;
            // Only a change is written down, so the result depends on the order of the sprites and
            // not on how many frames each one stays. "base" leads the text if the first step still
            // shows the renderer's own sprite.
            if (shown != last) out += shown;
            last = shown;
        }
        return out;
    }

    test::FrameworkWorld fw;
};

// At speed 1 the alpha needs 0.75 s, or 45 frames, to fall from 1 to 0.25. The 30 frames after
// that climb again and should end near 0.25 + 29/60 = 0.73, with one frame allowed for the turn.
TEST_F(EffectsTest, PingPongBouncesBetweenItsBounds) {
    auto* e = With<S::AlphaEffects>();  // speed 1, min 0.25, max 1, from alpha 1
    fw.Step(45);                        // 0.75 s
    EXPECT_NEAR(Alpha(e), 0.25f, 0.02f);
    float low = 1;
    for (int i = 0; i < 30; ++i) {
        fw.Step();
        // The lowest value is tracked frame by frame because an overshoot at the turn would no
        // longer be visible at the end of the loop.
        low = std::min(low, Alpha(e));
    }
    EXPECT_GE(low, 0.25f) << "never below min";
    EXPECT_NEAR(Alpha(e), 0.25f + 29.f / 60, 0.03f) << "on its way back up";
    EXPECT_EQ(e->GetComponent<engine::SpriteRenderer>()->color.r, 1) << "only the alpha changes";
}

// Speed is alpha per second. The fade-out at 2 takes 30 frames, so after 14 it stands at 1 - 14/30
// = 0.53; the fade-in at 4 takes 15, so it is still short of 1 after 14 and exactly 1 after 16.
// The fade-out object is alive at frame 16 and gone by frame 32.
TEST_F(EffectsTest, FadesOutThenDestroysOrFadesInAndStops) {
    auto* out = With<S::AlphaEffects>([](S::AlphaEffects& a) {
        a.mode = S::AlphaEffects::Mode::FadeOut;
        a.fadeOutSettings.speed = 2;
    });
    // Taken while the object lives, since the component pointer must not be used once the fade has
    // destroyed it.
    Ref<GameObject> outObject = out->gameObject();
    auto* in = With<S::AlphaEffects>([](S::AlphaEffects& a) {
        a.mode = S::AlphaEffects::Mode::FadeIn;
        a.fadeInSettings.speed = 4;
    });
    EXPECT_EQ(Alpha(in), 0) << "a fade-in starts transparent";
    fw.Step(14);
    EXPECT_NEAR(Alpha(out), 1 - 14.f / 30, 1e-3);
    EXPECT_LT(Alpha(in), 1);
    fw.Step(2);  // a quarter of a second
    EXPECT_EQ(Alpha(in), 1);
    EXPECT_TRUE(outObject);
    fw.Step(16);  // half a second and a frame
    EXPECT_FALSE(outObject);
    in->GetComponent<engine::SpriteRenderer>()->color.a = 1;
    fw.Step(10);
    EXPECT_EQ(Alpha(in), 1) << "stays opaque";
}

// Friction divides the speed by 1 + 1 × 0.02 in each fixed step, so it shrinks towards zero
// without reaching it or changing sign. Each loop round is 60 frames, one second, in which 50
// fixed steps run.
TEST_F(EffectsTest, LinearMotionSlowsWithFrictionAndRotationSpins) {
    auto* moving = With<S::MotionEffects>([](S::MotionEffects& m) {
        m.linearSettings.velocity = {2, 0, 0};
        m.linearSettings.friction = 1;
    });
    auto* spinning =
        With<S::MotionEffects>([](S::MotionEffects& m) { m.mode = S::MotionEffects::Mode::Rotate; });
    float lastX = 0, lastSpeed = 2;
    for (int second = 1; second <= 4; ++second) {
        fw.Step(60);
        const float x = moving->transform()->position().x;
        const float v = moving->linearSettings.velocity.x;
        EXPECT_GT(x, lastX) << "never reverses";
        EXPECT_LT(v, lastSpeed);
        EXPECT_GT(v, 0);
        lastX = x, lastSpeed = v;
    }
    // 200 fixed steps of 0.02 s: 2 / 1.02^200.
    EXPECT_NEAR(lastSpeed, 2 / std::pow(1.02f, 200.f), 0.01f);
    // Each step moves by speed × 0.02, at most 0.04 at first and 1.02 times less with each step;
    // the endless sum of that series is 0.04 × 51 = 2.04.
    EXPECT_LT(lastX, 0.04f * 51) << "the travel stays below the series' limit, 2 × 0.02 × 1.02 / 0.02";
    // Adding 360 before the remainder keeps the angle positive in case it is reported as negative.
    // 400 degrees is one full turn and 40 more.
    EXPECT_NEAR(std::fmod(spinning->transform()->eulerAngles().z + 360, 360), 400 - 360, 0.5f)
        << "100 degrees a second for 4 seconds";
}

TEST_F(EffectsTest, ARandomStartTurnsByAWholeNumberOfDegreesBelow359) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        auto* m = With<S::MotionEffects>([](S::MotionEffects& e) {
            e.mode = S::MotionEffects::Mode::Rotate;
            e.rotateSettings.startRandom = true;
        });
        // Read before any frame has run, so the angle is the random start alone, without spin on
        // top.
        float z = std::fmod(m->transform()->eulerAngles().z + 360.f, 360.f);
        // A start of 0 may come back as a hair under 360 through rounding. It is folded to just
        // below 0 here, while a real 359 stays as it is and fails the limit of 358.
        if (z > 359.5f) z -= 360;
        EXPECT_NEAR(z, std::round(z), 1e-2);
        EXPECT_LE(std::round(z), 358);
        seen.insert(static_cast<int>(std::round(z)));
        engine::DestroyImmediate(m->gameObject());
    }
    // 200 draws from the 359 values 0 to 358 should give about 150 different ones, so 100 leaves
    // room for chance but still catches a start that hardly varies.
    EXPECT_GT(seen.size(), 100u) << "spread over the circle";
}

// The loop and the ping-pong move on before they show anything: the renderer's own sprite gives
// way to sprite 1, and sprite 0 comes up only when the sequence gets back to it. The one-shot
// begins with sprite 0 in its first frame. With an empty list the sprite is left alone, and the
// one-shot does not destroy its object either.
TEST_F(EffectsTest, AnimationsShowTheirFramesInTheirOrder) {
    EXPECT_THAT(FramesShown<S::AnimationLoop>(3, 60), ::testing::StartsWith("base120120"))
        << "the first sprite shown is sprite 1";
    EXPECT_EQ(FramesShown<S::AnimationOnce>(4, 60), "0123x") << "ends by destroying its object";
    EXPECT_EQ(FramesShown<S::AnimationOnce>(4, 60, false), "0123") << "or stands on the last";
    EXPECT_THAT(FramesShown<S::AnimationPingPong>(3, 70), ::testing::StartsWith("base12101210"));
    EXPECT_EQ(FramesShown<S::AnimationLoop>(0, 30), "base") << "no frames: nothing happens";
    EXPECT_EQ(FramesShown<S::AnimationOnce>(0, 30), "base");
    EXPECT_EQ(FramesShown<S::AnimationPingPong>(0, 30), "base");
}

TEST_F(EffectsTest, AnimationOnceEndsAfterItsFrames) {
    auto* a = With<S::AnimationOnce>([](S::AnimationOnce& o) {
        for (int i = 0; i < 4; ++i) o.sprites.push_back(MakeSprite(std::to_string(i)));
    });
    Ref<GameObject> go = a->gameObject();
    // 22 frames are 0.37 s and the 8 that follow make 0.5 s, so the two checks bracket the 0.4 s
    // that four sprites take.
    fw.Step(22);
    EXPECT_TRUE(go);
    fw.Step(8);  // about 0.4 s in
    EXPECT_FALSE(go);
}

TEST_F(EffectsTest, APoolFindsItsAnimationsByName) {
    auto* pool = GameObject::Create("Pool")->AddComponent<S::AnimationPool>();
    // The new entries keep their default name, which is how the search for "Animation" below finds
    // the first of them.
    pool->animations.resize(3);
    pool->animations[1].name = "Walk";
    pool->animations[2].name = "Walk";
    EXPECT_EQ(pool->Find("Animation"), &pool->animations[0]);
    // Two entries share this name and the first one wins. The addresses are compared, so Find has
    // to return a pointer to the pool's own entry and not to a copy; the search respects case and
    // gives null when nothing matches.
    EXPECT_EQ(pool->Find("Walk"), &pool->animations[1]);
    EXPECT_EQ(pool->Find("walk"), nullptr);
}

// The collider and the collision state are added inside the set-up, while the object is still
// asleep, so they wake together with the intro effect and none of them runs a frame without the
// others.
S::IntroEffect* Entering(int count, Vector3 at = {0, 0, 0}, int integrity = 5) {
    return With<S::IntroEffect>([&](S::IntroEffect& e) {
        e.flickerSettings.count = count;
        e.transform()->SetPosition(at);
        e.gameObject()->AddComponent<engine::BoxCollider2D>();
        auto* s = e.gameObject()->AddComponent<S::CollisionState>();
        s->group = "Enemy";
        s->_structuralIntegrity = integrity;
        s->outroSettings.enabled = false;
    });
}

// A bullet overlaps the entering object the whole time. While the flicker runs the collision state
// is suspended and must keep its 5 points; once it is lifted the same bullet hits without having
// moved.
TEST_F(EffectsTest, TheIntroFlickerCannotBeHitUntilItEnds) {
    S::IntroEffect* e = Entering(15);
    auto* base = e->GetComponent<S::CollisionState>();
    engine::SpriteRenderer* sr = e->GetComponent<engine::SpriteRenderer>();
    GameObject* monitor = GameObject::Create("Monitor");
    // No groups are set, so the hit at the end depends on the monitor's default groups pairing the
    // bullet's "Player" with the object's "Enemy".
    monitor->AddComponent<S::CollisionMonitor2D>();
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->SetActive(false);
    bullet->AddComponent<engine::BoxCollider2D>();
    auto* b = bullet->AddComponent<S::CollisionState>();
    b->group = "Player";
    b->_structuralIntegrity = 1;  // one point a hit: the target outlives the hit that ends the flicker
    bullet->SetActive(true);

    fw.Step();  // suspended before its first frame
    ASSERT_TRUE(base->isSuspended());
    int switches = 0;
    bool wasOn = sr->enabled();
    // Five seconds are the upper bound, which keeps a suspension that is never lifted from hanging
    // the test.
    for (int i = 0; i < 60 * 5 && base->isSuspended(); ++i) {
        fw.Step();
        if (sr->enabled() != wasOn) ++switches, wasOn = sr->enabled();
        // Checked only while still suspended, because in the very frame that lifts the suspension
        // the bullet may already score its hit.
        if (base->isSuspended()) ASSERT_EQ(base->structuralIntegrity(), 5) << "hit while flickering";
    }
    EXPECT_FALSE(base->isSuspended());
    // A count of 15 means 15 times off and on again, so 30 switches, and the last one leaves the
    // sprite visible.
    EXPECT_EQ(switches, 30);
    EXPECT_TRUE(sr->enabled()) << "the sprite is on again";
    // The time is checked per frame, so a switch comes about 7 frames of 1/60 s after the one
    // before instead of at exactly 0.1 s: 30 × 7/60 = 3.5 s.
    EXPECT_NEAR(engine::Time::time(), 3.5f, 0.25f) << "30 switches, each once 0.1 s has passed";
    fw.Step(2);
    // The bullet has a single point and dies in its hit, so the second of the two frames takes
    // nothing more.
    EXPECT_EQ(base->structuralIntegrity(), 4) << "hittable once the flicker is over";

    // Placed 50 units away, clear of the objects at the origin. With nothing to flicker the
    // suspension must not outlast the first frame.
    S::IntroEffect* quick = Entering(0, {50, 0, 0});
    fw.Step();
    EXPECT_FALSE(quick->GetComponent<S::CollisionState>()->isSuspended())
        << "count 0: lifted in its first frame";
}

TEST_F(EffectsTest, ABackdropIsScaledToTheView) {
    engine::Screen::SetSize(600, 1000);
    engine::Screen::SetPlayAspect(0);
    engine::Camera* camera = fw.game().AddCamera();
    // The size is half the height of the view, so it is 10 units high and 10 × 600 / 1000 = 6
    // wide.
    camera->orthographicSize = 5;  // a view of 6 × 10 units
    using Mode = S::SpriteToScreenSize::Mode;
    // The sprite is 2 × 1 units. Matching the width needs 6 / 2 = 3 and matching the height 10 / 1
    // = 10; Fill takes the larger so that no edge stays uncovered. Both axes get the same factor,
    // which keeps the picture's proportions.
    const std::pair<Mode, float> cases[] = {{Mode::Fill, 10}, {Mode::Horizontal, 3}, {Mode::Vertical, 10}};
    for (const auto& [mode, scale] : cases) {
        GameObject* go = GameObject::Create("Backdrop");
        go->AddComponent<engine::SpriteRenderer>()->sprite = MakeSprite("bg", 200, 100);  // 2 × 1
        go->AddComponent<S::SpriteToScreenSize>()->mode = mode;
        fw.Step();
        EXPECT_NEAR(go->transform()->localScale().x, scale, 1e-3) << static_cast<int>(mode);
        EXPECT_NEAR(go->transform()->localScale().y, scale, 1e-3);
    }
}

TEST_F(EffectsTest, ATileContactIsReportedOnceAFrame) {
    GameObject* tiles = GameObject::Create("Tiles");
    auto* tileBox = tiles->AddComponent<engine::BoxCollider2D>();
    tileBox->size = {10, 1};
    auto* counter = tiles->AddComponent<fwtest::HitCounter>();
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({0, 5, 0});
    walker->AddComponent<engine::BoxCollider2D>();
    // A second collider on a child, one unit to the side, so that both touch the 10 unit wide
    // tiles once the walker stands on them.
    GameObject* foot = GameObject::Create("Foot");
    foot->transform()->SetParent(walker->transform(), false);
    foot->transform()->SetLocalPosition({1, 0, 0});
    foot->AddComponent<engine::BoxCollider2D>();
    auto* tc = walker->AddComponent<S::TileCollider2D>();
    tc->tilemapCollider = tileBox;
    // The binding is put together by hand: the object to call, its type, and the method found
    // through the reflection entry of HitCounter.
    engine::MethodBinding binding;
    binding.target = counter;
    binding.type = &fwtest::HitCounter::StaticType();
    binding.method = fwtest::HitCounter::StaticType().FindMethod("Hit");
    binding.methodName = "Hit";
    tc->onCollision.push_back(binding);
    fw.Step(3);
    ASSERT_EQ(tc->colliders.size(), 2u) << "the object's and its children's";
    EXPECT_EQ(counter->hits, 0);
    walker->transform()->SetPosition({0, 0, 0});  // both colliders on the tiles
    fw.Step(3);
    // Two colliders touch during three frames. Reporting each collider would give 6 hits,
    // reporting only the start of the contact 1.
    EXPECT_EQ(counter->hits, 3) << "once a frame, however many colliders touch";
}

// A gun whose trigger id equals the trigger's id hands its firing over to that trigger and stops
// firing by itself. The third gun names an id that no trigger here has, so it goes on
// automatically and serves as the control.
TEST_F(EffectsTest, AHeldKeyFiresTheTriggersSpawnersAndTheReleaseResetsTheirTimers) {
    GameObject* ship = GameObject::Create("Ship");
    // The trigger and its guns are added and given their ids while the ship sleeps, so the ids are
    // in place when the trigger's list is put together.
    ship->SetActive(false);
    auto* trigger = ship->AddComponent<S::Trigger>();
    trigger->id = "Fire";
    trigger->key = engine::KeyCode::Space;
    trigger->altKey = engine::KeyCode::X;
    std::vector<fwtest::CountingSpawner*> guns;
    for (const char* triggerId : {"Fire", "Fire", "Other"}) {
        auto* gun = ship->AddComponent<fwtest::CountingSpawner>();
        gun->triggerId = triggerId;
        // Any value but 0 would do: it makes the reset on release visible. The counting gun does
        // not touch its timer itself, so a change can only come from outside.
        gun->timer.timer = 0.5f;
        guns.push_back(gun);
    }
    ship->SetActive(true);
    ASSERT_EQ(trigger->spawners().size(), 2u);
    fw.Step(3);
    EXPECT_EQ(guns[0]->steps, 0) << "a bound gun does not fire by itself";
    EXPECT_EQ(guns[2]->steps, 3) << "an unbound automatic gun does";

    fw.game().input().KeyDown(engine::KeyCode::Space);
    // The key stays down until KeyUp, so the trigger steps both of its guns in each of the four
    // frames.
    fw.Step(4);
    EXPECT_EQ(guns[0]->steps, 4);
    EXPECT_EQ(guns[1]->steps, 4);
    fw.game().input().KeyUp(engine::KeyCode::Space);
    fw.Step();
    EXPECT_EQ(guns[0]->steps, 4) << "the release frame fires none";
    EXPECT_EQ(guns[0]->timer.timer, 0);
    EXPECT_EQ(guns[2]->timer.timer, 0.5f) << "another trigger's gun keeps its timer";
    fw.game().input().KeyDown(engine::KeyCode::X);
    // Two more frames on top of the 4 counted before give 6.
    fw.Step(2);
    EXPECT_EQ(guns[1]->steps, 6) << "the alternative key fires too";

    guns[1]->SetEnabled(false);
    EXPECT_EQ(trigger->spawners().size(), 1u) << "a disabled gun leaves the list";
}

}  // namespace

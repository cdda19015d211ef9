// The built-in particle system: emission by bursts and rate, the pool limit, lifetimes,
// play cycles, stop actions, motion, shapes, spaces, colour and size over life, and
// seeded repetition.

#include "RenderTestSupport.h"
#include "support/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs particle effects in a test world for a set time, then checks either the effect's own
// counters or the picture it drew. The fixture holds one world, one main camera and one render
// system with a null backend, shared by all effects of a test. Picture checks go through the draw
// list: a render fills it with four vertices per particle, and these are turned back into centres,
// widths and colours in world units. Effects are configured after creation and before time is run,
// and the random seed is fixed so that scattered particles repeat from run to run.
struct Quad {
    Vector2 centre;  // world units
    float width;     // world units
    Color32 color;
};

// 60 screen pixels per unit, world origin in the middle of a 540×960 frame.
class ParticleEffectTest : public ::testing::Test {
protected:
    // The camera's half height of 8 makes the view 16 units high, so 960 / 16 gives the 60 pixels
    // per unit that Quads() divides by. Changing the frame size or the half height means changing
    // the constants there too.
    ParticleEffectTest() : render(std::make_unique<NullBackend>(540, 960)) {
        rendertest::MakeCamera(8.f);
        Random::InitState(7);
    }
    // An effect that emits nothing unless a test says so.
    ParticleEffect* MakeEffect(Vector3 position = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Effect");
        go->transform()->SetPosition(position);
        auto* e = go->AddComponent<ParticleEffect>();
        e->sprite = {rendertest::UnitSprite(rendertest::SolidTexture("dot", {255, 255, 255, 255})), ""};
        e->rateOverTime = 0;
        // Longer than any test here runs, so unless a test shortens it no particle dies and the
        // living count equals the number emitted.
        e->startLifetime = 10;
        e->startSize = 0.5f;
        return e;
    }
    std::vector<Quad> Quads() {
        // Rendering does not run the world, so a transform moved after Seconds() shows up here
        // without the particles ageing by a frame.
        render.Render();
        std::vector<Quad> out;
        const auto& v = render.drawList().vertices();
        // Written as i + 3 < size because size - 3 would wrap round to a huge unsigned number when
        // nothing was drawn.
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            const Vector2 sum = v[i].position + v[i + 1].position + v[i + 2].position + v[i + 3].position;
            // Undoes the camera's mapping: the mean of the corners is the centre in pixels, and y
            // is flipped because the screen counts downwards. A mean at (330, 420) gives ((330 -
            // 270) / 60, (480 - 420) / 60) = (1, 1).
            out.push_back({{(sum.x / 4 - 270) / 60, (480 - sum.y / 4) / 60},
                           glm::length(v[i + 1].position - v[i].position) / 60,
                           v[i].color});
        }
        return out;
    }
    void Seconds(float s) { tw.Run(s); }

    // Declared before the render system, so the world is built first and torn down last.
    test::TestWorld tw;
    RenderSystem render;
};

}  // namespace

TEST_F(ParticleEffectTest, BurstsAndRateEmitUpToThePoolSize) {
    struct Case {
        const char* name;
        int burst, maxParticles;
        float rate, seconds;
        int expected;
    } cases[] = {
        {"a burst at the start", 30, 200, 0, 0.1f, 30},
        {"the pool caps a burst", 500, 50, 0, 0.1f, 50},
        {"sixty per second for a second", 0, 200, 60, 1.f, 60},
        {"the pool caps the rate", 0, 25, 60, 1.f, 25},
        {"the pool caps a rate beyond any count", 0, 25, 3e38f, 0.1f, 25},
    };
    // The last case asks for 3e38 particles per second, about 5e36 in a frame of a sixtieth of a
    // second. That is far beyond an int, and converting such a float to int is undefined, so the
    // pool limit has to act before any conversion.
    for (const Case& c : cases) {
        ParticleEffect* e = MakeEffect();
        if (c.burst) e->bursts = {{0, c.burst}};
        e->maxParticles = c.maxParticles;
        e->rateOverTime = c.rate;
        Seconds(c.seconds);
        // One particle of slack, because a rate adds fractions from frame to frame and may land
        // just short of a whole number.
        EXPECT_NEAR(e->particleCount(), c.expected, 1) << c.name;
        DestroyImmediate(e->gameObject());
    }
}

// The two checks lie 0.1 s, or six frames, on either side of the 0.5 s lifetime, so being emitted
// a frame late does not decide the result.
TEST_F(ParticleEffectTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleEffect* e = MakeEffect();
    e->bursts = {{0, 10}};
    e->startLifetime = 0.5f;
    Seconds(0.4f);
    EXPECT_EQ(e->particleCount(), 10);
    Seconds(0.2f);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticleEffectTest, LoopingRepeatsTheBurstsEachCycleAndAOnePlayEnds) {
    ParticleEffect* looping = MakeEffect();
    looping->duration = 0.5f;
    looping->bursts = {{0, 10}};
    ParticleEffect* once = MakeEffect();
    once->duration = 0.5f;
    once->looping = false;
    once->bursts = {{0, 10}, {0.25f, 5}};
    // At 1.2 s the looping effect has begun its third cycle, and the next burst would come at 1.5
    // s. The single play has emitted 10 + 5 and ended at 0.5 s. The lifetime of 10 s keeps all of
    // these alive to be counted, so isPlaying() is false while particles remain.
    Seconds(1.2f);
    EXPECT_EQ(looping->particleCount(), 30) << "bursts at 0, 0.5 and 1.0 s";
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(once->particleCount(), 15);
    EXPECT_FALSE(once->isPlaying());
}

TEST_F(ParticleEffectTest, StopEndsEmissionPlayRestartsAndClearEmpties) {
    ParticleEffect* e = MakeEffect();
    e->rateOverTime = 60;
    Seconds(0.5f);
    // About 30 at this point. The count is stored rather than written out, so the test does not
    // depend on how the rate rounds.
    const int before = e->particleCount();
    e->Stop();
    EXPECT_FALSE(e->isPlaying());
    Seconds(0.5f);
    EXPECT_EQ(e->particleCount(), before) << "living particles go on, no new ones";
    e->Play();
    Seconds(0.5f);
    EXPECT_GT(e->particleCount(), before);
    // Checked without running another frame: the pool must be empty as soon as Clear() returns.
    e->Clear();
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticleEffectTest, WithoutPlayOnAwakeNothingHappensUntilPlay) {
    GameObject* go = GameObject::Create("Idle");
    // The object is inactive while the component is added, so playOnAwake is already false when
    // the object first becomes active. MakeEffect() builds an active object and cannot be used for
    // this.
    go->SetActive(false);
    auto* e = go->AddComponent<ParticleEffect>();
    e->playOnAwake = false;
    go->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(e->particleCount(), 0);
    e->Play();
    Seconds(0.5f);
    // No rate or burst is set here, so these particles come from the component's default settings.
    EXPECT_GT(e->particleCount(), 0);
}

TEST_F(ParticleEffectTest, StopActionRunsWhenTheLastParticleOfAPlayIsGone) {
    ParticleEffect* destroyed = MakeEffect();
    ParticleEffect* disabled = MakeEffect();
    for (ParticleEffect* e : {destroyed, disabled}) {
        e->looping = false;
        e->duration = 0.2f;
        e->bursts = {{0, 5}};
        e->startLifetime = 0.3f;
    }
    destroyed->stopAction = ParticleStopAction::Destroy;
    disabled->stopAction = ParticleStopAction::Disable;
    // A Ref tests false once its object is destroyed, which makes it the way to ask. The plain
    // pointer must not be used after the second Seconds() call.
    Ref<GameObject> destroyedObject = destroyed->gameObject();
    // At 0.2 s the play is over but the burst lives until about 0.3 s, so the stop action must
    // still wait. At 0.4 s both have ended and it must have run.
    Seconds(0.2f);
    EXPECT_TRUE(destroyedObject) << "particles still alive";
    Seconds(0.2f);
    EXPECT_FALSE(destroyedObject);
    EXPECT_FALSE(disabled->gameObject()->activeSelf());

    disabled->gameObject()->SetActive(true);
    Seconds(0.05f);
    EXPECT_EQ(disabled->particleCount(), 5) << "enabled again, it plays again";
}

TEST_F(ParticleEffectTest, PointShapeSendsParticlesOutwardsAtTheirSpeed) {
    ParticleEffect* e = MakeEffect({1, 1, 0});
    e->bursts = {{0, 20}};
    e->startSpeed = 2;
    Seconds(1.f);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 20u);
    // The particles appear at the end of the first frame and move for 59 of the 60, so each is 2 ×
    // 59/60 ≈ 1.967 units from the effect. Equal distances on screen also show that the directions
    // lie in the screen plane, with no part of the speed lost to depth.
    for (const Quad& q : quads) EXPECT_NEAR(glm::length(q.centre - Vector2(1, 1)), 2 * (1 - 1 / 60.f), 1e-3f);
}

TEST_F(ParticleEffectTest, GravityPullsDownTheWorldY) {
    ParticleEffect* e = MakeEffect();
    e->bursts = {{0, 1}};
    e->startSpeed = 0;
    e->gravity = 2;
    e->transform()->SetEulerAngles({0, 0, 90});  // turning the effect does not turn gravity
    Seconds(1.f);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // Gravity turned with the effect would pull along +x and give x near 1 instead of 0.
    EXPECT_NEAR(quads[0].centre.x, 0, 1e-4f);
    // Falling from rest gives ½ · 2 · 1² = 1 unit; the tolerance covers stepping in sixtieths of a
    // second.
    EXPECT_NEAR(quads[0].centre.y, -1, 0.03f);
}

TEST_F(ParticleEffectTest, LocalParticlesMoveWithTheEffectAndWorldOnesStay) {
    ParticleEffect* local = MakeEffect();
    ParticleEffect* world = MakeEffect();
    world->simulationSpace = ParticleSpace::World;
    for (ParticleEffect* e : {local, world}) {
        e->bursts = {{0, 1}};
        e->startSpeed = 0;
    }
    Seconds(0.1f);
    // Both effects move after the last simulated frame, so the difference seen must come from how
    // positions are resolved when drawing.
    local->transform()->SetPosition({3, 0, 0});
    world->transform()->SetPosition({-3, 0, 0});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    std::vector<float> xs{quads[0].centre.x, quads[1].centre.x};
    // Sorted so that the test does not depend on which effect is drawn first.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 0, 1e-4f) << "the world particle stayed where it was emitted";
    EXPECT_NEAR(xs[1], 3, 1e-4f) << "the local particle followed its effect";
}

TEST_F(ParticleEffectTest, ConeEmitsAlongLocalZSoATurnedEffectAimsUp) {
    ParticleEffect* flat = MakeEffect();
    ParticleEffect* aimed = MakeEffect();
    aimed->transform()->SetEulerAngles({-90, 0, 0});
    for (ParticleEffect* e : {flat, aimed}) {
        e->shape = ParticleShape::Cone;
        // With no angle and no radius the cone shrinks to a single ray along local z, so the
        // direction is exact and not random.
        e->shapeAngle = 0;
        e->shapeRadius = 0;
        e->startSpeed = 2;
        e->bursts = {{0, 1}};
    }
    Seconds(1.f);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    const float highest = std::max(quads[0].centre.y, quads[1].centre.y);
    const float lowest = std::min(quads[0].centre.y, quads[1].centre.y);
    EXPECT_NEAR(highest, 2 * (1 - 1 / 60.f), 1e-3f) << "turned -90 degrees about x: up the screen";
    EXPECT_NEAR(lowest, 0, 1e-3f) << "unturned: into the screen, so it stays on the spot";
}

TEST_F(ParticleEffectTest, ColourAndSizeChangeOverLife) {
    ParticleEffect* e = MakeEffect();
    e->bursts = {{0, 1}};
    e->startSpeed = 0;
    e->startLifetime = 1;
    e->startSize = 1;
    e->sizeOverLifetime = 0;
    e->startColor = {1, 1, 1, 1};
    e->endColor = {1, 0, 0, 0};
    e->transform()->SetLocalScale({2, 2, 1});
    Seconds(0.5f);
    const float life = 29 / 60.f;  // emitted at the end of the first of 30 frames
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // With a lifetime of 1 s the age is also the fraction of life used: 1 - 29/60 ≈ 0.517, so the
    // width is about 1.033 units, and green and alpha are about 132.
    EXPECT_NEAR(quads[0].width, 2 * (1 - life), 1e-3f) << "shrinking to nothing, at the object's scale 2";
    EXPECT_NEAR(quads[0].color.g, 255 * (1 - life), 1);
    EXPECT_NEAR(quads[0].color.a, 255 * (1 - life), 1);
}

TEST_F(ParticleEffectTest, TheSameSeedRepeatsTheSameEffect) {
    const auto run = [this](uint32_t seed) {
        Random::InitState(seed);
        ParticleEffect* e = MakeEffect();
        e->shape = ParticleShape::Circle;
        e->bursts = {{0, 12}};
        e->startSpeed = {1, 3};
        e->startSize = {0.2f, 0.6f};
        e->startRotation = {0, 90};
        Seconds(0.3f);
        const auto quads = Quads();
        // Quads() reads the whole draw list, so the first effect must be gone or the next run
        // would return its particles as well.
        DestroyImmediate(e->gameObject());
        std::vector<float> out;
        for (const Quad& q : quads) out.insert(out.end(), {q.centre.x, q.centre.y, q.width});
        return out;
    };
    const auto first = run(42);
    // Twelve particles with three numbers each. The runs are then compared exactly, with no
    // tolerance, since equal seeds must give equal floats.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

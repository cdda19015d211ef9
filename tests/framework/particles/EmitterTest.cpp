// The particle emitter: its pool made at the first play and reused, number-or-range
// settings drawn per particle, each particle's life, the groups played by id, and texts
// that are neither a number nor a range.

#include "support/FrameworkWorld.h"

#include "framework/particles/Emitter.h"
#include "framework/particles/EmitterGroup.h"
#include "framework/particles/Particle.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace P = Quarnel::ParticleSystem;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;

namespace {

// The sprite carries no texture. Its name matters, because the pooled objects are named after it,
// as the first test checks.
engine::Asset<engine::Sprite> Spark() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "spark";
    sprite->rect = {0, 0, 10, 10};
    return {sprite, ""};
}

// The emitter goes onto an object that is already active and its fields are set afterwards. That
// works because the texts are read at Play: tests change particles between two plays and the next
// burst follows the new value.
P::Emitter* MakeEmitter(GameObject* on = nullptr) {
    if (!on) on = GameObject::Create("Emitter");
    auto* e = on->AddComponent<P::Emitter>();
    e->sprite = Spark();
    return e;
}

int Live(const P::Emitter* e) {
    int n = 0;
    // Pool entries may be empty references, hence the null test; each active particle adds 1.
    for (const auto& p : e->_pool) n += p && p->activeInHierarchy();
    return n;
}

// The result is in pool order. The plain pointers stay good only as long as the pool's objects do,
// so tests fetch them again after later plays.
std::vector<GameObject*> LiveParticles(const P::Emitter* e) {
    std::vector<GameObject*> out;
    for (const auto& p : e->_pool)
        if (p && p->activeInHierarchy()) out.push_back(p.get());
    return out;
}

class EmitterTest : public ::testing::Test {
protected:
    test::FrameworkWorld fw;
};

TEST_F(EmitterTest, TheDefaultBurstFadesOutwardsOverASecondAndGoesBackToThePool) {
    P::Emitter* e = MakeEmitter();
    // The last argument is the sorting order, which comes back as 3 on each particle's renderer
    // below.
    e->Play({1, 1, 0}, nullptr, 1, 3);
    // The default pool holds 16 while the default burst takes 8, so half the pool stays idle here.
    EXPECT_EQ(e->_pool.size(), 16u);
    EXPECT_EQ(e->_pool[0]->name(), "spark(Pooled Game Object)");
    EXPECT_TRUE(e->_pool[0]->hideInHierarchy());
    const auto live = LiveParticles(e);
    ASSERT_EQ(live.size(), 8u);
    fw.Step(30);
    for (GameObject* p : live) {
        const Vector3 gap = p->transform()->position() - Vector3(1, 1, 0);
        EXPECT_NEAR(glm::length(gap), 0.5f, 0.02f) << "1 unit per second for half a second";
        const float degrees = p->transform()->localEulerAngles().z;
        // Particles are turned by whole degrees, so the angle must lie next to its rounded value.
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2);
        const auto* sr = p->GetComponent<engine::SpriteRenderer>();
        EXPECT_TRUE(sr->enabled());
        EXPECT_EQ(sr->sortingOrder, 3);
        EXPECT_NEAR(sr->color.a, 0.5f, 0.03f) << "halfway from opaque white to transparent black";
        EXPECT_NEAR(sr->color.r, 0.5f, 0.03f);
    }
    // 30 + 32 = 62 frames, two more than the one-second life, so that rounding in the frame times
    // can't leave a particle alive.
    fw.Step(32);
    EXPECT_EQ(Live(e), 0);
    EXPECT_EQ(e->_pool.size(), 16u) << "particles stay in the pool";
    e->Play({0, 0, 0}, nullptr, 1, 0);
    EXPECT_EQ(e->_pool.size(), 16u) << "and are reused";
    EXPECT_EQ(Live(e), 8);
}

TEST_F(EmitterTest, APoolInUseCutsTheBurstShortUnlessItMayGrow) {
    P::Emitter* e = MakeEmitter();
    e->particles = "0";
    e->Play({}, nullptr, 1, 0);
    EXPECT_EQ(e->_pool.size(), 16u) << "the pool is made even for an empty burst";
    EXPECT_EQ(Live(e), 0);
    e->particles = "16";
    e->Play({}, nullptr, 1, 0);
    // The first play took all 16 pooled particles, so this one finds none free and adds nothing.
    e->Play({}, nullptr, 1, 0);
    EXPECT_EQ(Live(e), 16);
    e->autoGrow = true;
    e->particles = "4";
    e->Play({}, nullptr, 1, 0);
    // With growth allowed the 4 missing particles are made on top of the 16 still flying: 16 + 4 =
    // 20, and the pool grows by no more than that.
    EXPECT_EQ(Live(e), 20);
    EXPECT_EQ(e->_pool.size(), 20u);
}

TEST_F(EmitterTest, ARangeOfParticlesIncludesItsLowerBoundOnly) {
    P::Emitter* e = MakeEmitter();
    e->particles = "3,6";
    // A life shorter than one frame lets the two frames stepped below return each burst to the
    // pool. Without that, Live would add up several bursts instead of counting one.
    e->ttl = "0.01";
    // The pool must exceed the largest burst, or a short pool would cut the counts being
    // collected.
    e->initialize = 10;
    std::set<int> counts;
    for (int i = 0; i < 60; ++i) {
        e->Play({}, nullptr, 1, 0);
        counts.insert(Live(e));
        fw.Step(2);
    }
    // The range "3,6" gives 3, 4 and 5. Sixty bursts make it very unlikely that one of them fails
    // to turn up.
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

// Each text is a single number, so the drawn values are exact. Angle 90 with origin 2 places the
// particle at (0, 2), and implode turns its velocity round to (0, -1), back towards the play
// position.
TEST_F(EmitterTest, ParticlesDrawTheirSettingsAsTheTextsSay) {
    P::Emitter* e = MakeEmitter();
    e->particles = "1";
    e->angle = "90";
    e->implode = true;
    e->origin = "2";
    e->ttl = "";
    // A non-zero component fixes that axis: x stays 0.5 at the start and at the target. The 0
    // leaves y to the two texts, so it runs from 3 to 1.
    e->fixedScale = {0.5f, 0};
    e->startScale = "3";
    e->targetScale = "1";
    e->Play({0, 0, 0}, nullptr, 1, 0);
    GameObject* p = LiveParticles(e).at(0);
    const auto* particle = p->GetComponent<P::Particle>();
    EXPECT_NEAR(p->transform()->position().y, 2, 1e-5) << "starts 2 units up";
    EXPECT_NEAR(particle->velocity.y, -1, 1e-5) << "and moves down towards the play position";
    EXPECT_FLOAT_EQ(particle->ttl, 3000) << "blank ttl";
    EXPECT_FLOAT_EQ(particle->startScale.x, 0.5f);
    EXPECT_FLOAT_EQ(particle->targetScale.x, 0.5f);
    EXPECT_FLOAT_EQ(particle->startScale.y, 3);
    EXPECT_FLOAT_EQ(particle->targetScale.y, 1);
    EXPECT_FLOAT_EQ(particle->friction, 0) << "\"0\" is a number, not blank";
}

TEST_F(EmitterTest, TextsThatAreNeitherNumberNorRangeFallBackWithAWarning) {
    struct Case {
        const char* text;
        float ttl;
    };
    // The first four texts can't be read and end at 3000, the same value a blank ttl gives. The
    // last shows that surrounding spaces are ignored.
    for (const Case& c :
         std::vector<Case>{{"abc", 3000}, {"5..", 3000}, {"3..1", 3000}, {"2,", 3000}, {" 2.5 ", 2.5f}}) {
        // One capture per text, so a warning for an earlier case can't satisfy a later one.
        engine::LogCapture log;
        P::Emitter* e = MakeEmitter();
        e->particles = "1";
        e->ttl = c.text;
        e->Play({}, nullptr, 1, 0);
        EXPECT_FLOAT_EQ(LiveParticles(e).at(0)->GetComponent<P::Particle>()->ttl, c.ttl) << c.text;
        // The warning must appear exactly when the fallback is used, so the readable text has to
        // stay silent.
        EXPECT_EQ(log.Contains("is neither a number nor a range", engine::LogLevel::Warning), c.ttl == 3000)
            << c.text;
    }
}

TEST_F(EmitterTest, ABurstOfTemplateParticlesIsDrawnInBatchesNotOneDrawCallEach) {
    // The test reads the renderer's statistics, so there has to be a camera to draw the sprites.
    fw.game().AddCamera();
    P::Emitter* e = MakeEmitter();
    GameObject* particleTemplate = GameObject::CreateDetached("Spark");
    // Set on the template just to be found again on a pooled copy at the end, which shows that
    // copies keep the template's settings.
    particleTemplate->AddComponent<P::Particle>()->removeFromParent = true;
    e->prefab = particleTemplate;
    e->particles = "300";
    // The default pool of 16 would cut the burst of 300 short.
    e->initialize = 300;
    e->speed = "0.5,2";
    e->Play({0, 0, 0}, nullptr, 1, 10);
    fw.Step(3);
    const engine::RenderStats& stats = engine::RenderSystem::current()->stats();
    EXPECT_GE(stats.spritesDrawn(), 300);
    // Fewer than 20 calls for 300 sprites means more than 15 sprites in a call on average.
    EXPECT_LT(stats.drawCalls, 20) << "sprites of one picture share their draw calls";
    EXPECT_TRUE(LiveParticles(e).at(0)->GetComponent<P::Particle>()->removeFromParent);
}

TEST_F(EmitterTest, AGroupPlaysItsEmittersByTaskIdAtItsOwnScale) {
    GameObject* fx = GameObject::Create("Explosion");
    P::Emitter* e = MakeEmitter(fx);
    e->particles = "1";
    e->speed = "1";
    // The group sits on the emitter's own object, and playing its id reaches that emitter.
    auto* group = fx->AddComponent<P::EmitterGroup>();
    group->id = "Explosion Red";
    group->scale = 2;
    fw.Step();
    F::TaskBase::Play("Explosion Red", {0, 0, 0}, nullptr, 1, 0);
    ASSERT_EQ(Live(e), 1);
    // Speed 1 times the group's scale of 2 gives 2, although Play itself is called with scale 1.
    EXPECT_NEAR(glm::length(LiveParticles(e)[0]->GetComponent<P::Particle>()->velocity), 2, 1e-5);

    GameObject* dormant = GameObject::Create("Dormant");
    // Deactivated before the group is added, so the group is never enabled and never gets to
    // register its id.
    dormant->SetActive(false);
    dormant->AddComponent<P::EmitterGroup>()->id = "Dormant";
    engine::LogCapture log;
    EXPECT_EQ(F::TaskBase::Get("Dormant"), nullptr) << "never active: never registered";
    EXPECT_TRUE(log.Contains("Dormant", engine::LogLevel::Warning));
    EXPECT_EQ(P::Emitter::Find("nothing"), nullptr);
    EXPECT_EQ(P::Emitter::FindIndex("nothing"), -1);
}

}  // namespace

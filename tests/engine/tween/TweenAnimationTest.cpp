// The designer tween component: plays while enabled, from the start each time, and
// leaves its target at rest when disabled.

#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenAnimationTest : public test::TweenFixture {
protected:
    // An inactive object with the component, so that settings are in place before it
    // is first enabled (as when loaded from data).
    TweenAnimation* MakeAnimated(const char* name, TweenAnimationType type,
                                 const Vector3& position = {0, 0, 0}) {
        GameObject* go = Make(name, position);
        // Must come before the component is added, otherwise it would be enabled with its default
        // settings.
        go->SetActive(false);
        tint = go->AddComponent<test::FakeTint>();
        auto* anim = go->AddComponent<TweenAnimation>();
        anim->animationType = type;
        // Linear in place of the default ease, so that half the time is half the way.
        anim->ease = Ease::Linear;
        return anim;
    }
    // Points at the tint on the most recent object and does not own it.
    test::FakeTint* tint = nullptr;
};

float X(const TweenAnimation* a) {
    return a->transform()->position().x;
}

}  // namespace

TEST_F(TweenAnimationTest, PlaysOnEnableStopsOnDisableAndRestartsFromTheStart) {
    TweenAnimation* anim = MakeAnimated("Mover", TweenAnimationType::Move, {1, 0, 0});
    anim->endValue = {5, 0, 0};
    anim->gameObject()->SetActive(true);
    Run(0.5f);
    // From 1 to 5 in one second: halfway is 1 + 4 * 0.5 = 3.
    EXPECT_NEAR(X(anim), 3.f, 1e-4f);
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->tween().IsActive());
    EXPECT_FLOAT_EQ(X(anim), 1.f) << "disabling puts the target back at rest";
    // Time goes on while the component is disabled, to show that nothing moves the target any
    // more.
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(anim), 1.f);
    anim->SetEnabled(true);
    Run(0.25f);
    // A quarter of the way from the start again gives 2. Going on from where it was stopped would
    // give 4.
    EXPECT_NEAR(X(anim), 2.f, 1e-4f);
    anim->gameObject()->SetActive(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(anim), 1.f) << "deactivating the object stops it too";
    anim->gameObject()->SetActive(true);
    Run(1.f);
    EXPECT_FLOAT_EQ(X(anim), 5.f);
}

TEST_F(TweenAnimationTest, EveryTypeReachesItsEndAndComesBackToRest) {
    struct Case {
        TweenAnimationType type;
        std::function<void(TweenAnimation&)> setup;
        // Tells whether the target is where this type of animation should leave it after its full
        // second.
        std::function<bool(const TweenAnimation&, const test::FakeTint&)> atEnd;
    };
    // The predicates below capture this by reference, so it has to outlive the table.
    auto near = [](const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-3f; };
    const Color rest = Color::White();
    const Case cases[] = {
        {TweenAnimationType::Move,
         [](TweenAnimation& a) {
             a.endValue = {2, 3, 0};
         },
         [&](const TweenAnimation& a, const test::FakeTint&) {
             return near(a.transform()->position(), {2, 3, 0});
         }},
        {TweenAnimationType::LocalMove,
         [](TweenAnimation& a) {
             a.endValue = {1, 1, 0};
         },
         [&](const TweenAnimation& a, const test::FakeTint&) {
             return near(a.transform()->localPosition(), {1, 1, 0});
         }},
        {TweenAnimationType::Scale,
         [](TweenAnimation& a) {
             a.endValue = {2, 2, 1};
         },
         [&](const TweenAnimation& a, const test::FakeTint&) {
             return near(a.transform()->localScale(), {2, 2, 1});
         }},
        {TweenAnimationType::Rotate,
         [](TweenAnimation& a) {
             a.endValue = {0, 0, 90};
         },
         [&](const TweenAnimation& a, const test::FakeTint&) {
             return std::abs(a.transform()->eulerAngles().z - 90.f) < 1e-2f;
         }},
        {TweenAnimationType::Color, [](TweenAnimation& a) { a.endColor = Color(1, 0, 0, 1); },
         [](const TweenAnimation&, const test::FakeTint& t) { return t.color == Color(1, 0, 0, 1); }},
        {TweenAnimationType::Fade, [](TweenAnimation& a) { a.endAlpha = 0.25f; },
         [](const TweenAnimation&, const test::FakeTint& t) { return t.color.a == 0.25f; }},
        {TweenAnimationType::PunchPosition,
         [](TweenAnimation& a) {
             // A punch swings out and comes back, so its end state equals its rest state. The same
             // is true of the shake below, and only the check for movement on the way tells them
             // from a tween that did nothing.
             a.endValue = {0, 1, 0};
         },
         [&](const TweenAnimation& a, const test::FakeTint&) {
             return near(a.transform()->position(), {0, 0, 0});
         }},
        {TweenAnimationType::ShakeScale,
         [](TweenAnimation& a) {
             a.endValue = {0.3f, 0.3f, 0};
         },
         [&](const TweenAnimation& a, const test::FakeTint&) {
             return near(a.transform()->localScale(), {1, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        const std::string label = "type " + std::to_string(static_cast<int>(c.type));
        TweenAnimation* anim = MakeAnimated("Animated", c.type);
        // Keeps this case's own tint, as the fixture's pointer changes with the next object.
        test::FakeTint* sprite = tint;
        c.setup(*anim);
        // Keeps the tween after it has finished, since disabling has to bring the target back from
        // its end state.
        anim->autoKill = false;
        anim->gameObject()->SetActive(true);
        // A shake passes random points, any one of which may lie near the rest state: look
        // at every frame of the first part of the way.
        bool moved = false;
        for (int frame = 0; frame < 24; ++frame) {
            Step();
            // At rest position and rotation are 0 and scale is 1, so the sum is (1, 1, 1). Each
            // case animates one property, so changes cannot cancel out between them.
            const Vector3 now = anim->transform()->localPosition() + anim->transform()->localScale() +
                                anim->transform()->eulerAngles();
            // Colour and alpha do not show in the sum and are compared separately.
            moved = moved || glm::length(now - Vector3(1, 1, 1)) > 1e-2f || sprite->color != rest;
        }
        EXPECT_TRUE(moved) << label << ": nothing changed on the way";
        // The 24 frames above are 0.375 s at 64 frames a second, and this makes up the full
        // second.
        Run(0.625f);
        EXPECT_TRUE(c.atEnd(*anim, *sprite)) << label;
        anim->SetEnabled(false);
        // Compared exactly, because the rest values must be put back as they were and not just
        // approached.
        EXPECT_EQ(anim->transform()->localPosition(), Vector3(0, 0, 0)) << label;
        EXPECT_EQ(anim->transform()->localScale(), Vector3(1, 1, 1)) << label;
        EXPECT_EQ(sprite->color, rest) << label;
        Destroy(anim->gameObject());
        Step();
    }
}

TEST_F(TweenAnimationTest, BlinkTogglesAlphaAndEndsVisible) {
    TweenAnimation* anim = MakeAnimated("Shield", TweenAnimationType::Blink);
    // An alpha other than 1 shows that the blink returns to the sprite's own value and not to full
    // opacity.
    tint->color.a = 0.8f;
    anim->duration = 1.f;
    anim->blinkInterval = 0.25f;
    anim->gameObject()->SetActive(true);
    // With a 0.25 s interval the sprite is visible, hidden, visible and hidden within the second.
    // The first four samples lie in the middle of those intervals, away from the frames where the
    // alpha changes. At 1 s it is visible and stays so.
    const std::pair<float, float> samples[] = {{0.125f, 0.8f}, {0.375f, 0.f}, {0.625f, 0.8f},
                                               {0.875f, 0.f},  {1.f, 0.8f},   {1.5f, 0.8f}};
    float now = 0.f;
    for (const auto& [time, alpha] : samples) {
        Run(time - now);
        now = time;
        EXPECT_FLOAT_EQ(tint->color.a, alpha) << "at " << time;
    }
    // Loops without end, so only disabling can stop it. It is stopped at 0.375 s, in a hidden
    // interval.
    anim->loops = -1;
    anim->Restart();
    Run(0.375f);
    EXPECT_EQ(tint->color.a, 0.f);
    anim->SetEnabled(false);
    EXPECT_FLOAT_EQ(tint->color.a, 0.8f) << "a blink that is switched off leaves the sprite visible";
}

TEST_F(TweenAnimationTest, SettingsReachTheTween) {
    TweenAnimation* from = MakeAnimated("From", TweenAnimationType::Move, {1, 0, 0});
    from->endValue = {9, 0, 0};
    from->isFrom = true;
    TweenAnimation* relative = MakeAnimated("Relative", TweenAnimationType::Move, {1, 0, 0});
    relative->endValue = {2, 0, 0};
    relative->isRelative = true;
    relative->delay = 0.5f;
    TweenAnimation* menu = MakeAnimated("Menu", TweenAnimationType::Move);
    menu->endValue = {1, 0, 0};
    menu->ignoreTimeScale = true;
    menu->loops = 2;
    menu->loopType = LoopType::Yoyo;
    for (TweenAnimation* a : {from, relative, menu}) a->gameObject()->SetActive(true);
    // Read before any frame has run: a from tween puts the target at the given value as soon as it
    // is enabled, then moves back to where it was, here 1.
    EXPECT_FLOAT_EQ(X(from), 9.f);
    Run(0.5f);
    EXPECT_NEAR(X(from), 5.f, 1e-4f);
    // The delay has only just run out, so the object has not moved yet.
    EXPECT_FLOAT_EQ(X(relative), 1.f);
    Time::SetTimeScale(0.f);
    Run(1.f);
    // The menu has had 1.5 s of unscaled time: one second out to 1, then half a second back to
    // 0.5. The scaled tween beside it has not moved from 5.
    EXPECT_NEAR(X(menu), 0.5f, 1e-4f) << "unscaled, and on its way back";
    EXPECT_NEAR(X(from), 5.f, 1e-4f);
    Time::SetTimeScale(1.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(X(from), 1.f);
    // A relative end value is added to the start: 1 + 2 = 3.
    EXPECT_FLOAT_EQ(X(relative), 3.f);
}

TEST_F(TweenAnimationTest, AnimatesAnotherTargetAndWaitsForPlayWithoutAutoPlay) {
    GameObject* camera = Make("Camera", {0, 0, -10});
    TweenAnimation* anim = MakeAnimated("Director", TweenAnimationType::LocalMove);
    // The component sits on one object and moves another, so its own transform must stay at the
    // origin.
    anim->target = Ref<GameObject>(camera);
    anim->endValue = {0, 2, -10};
    anim->autoPlay = false;
    anim->gameObject()->SetActive(true);
    Run(0.5f);
    // Enabling alone starts nothing when autoPlay is off.
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));
    anim->Play();
    Run(0.5f);
    EXPECT_NEAR(camera->transform()->position().y, 1.f, 1e-4f);
    anim->Pause();
    Run(0.5f);
    EXPECT_NEAR(camera->transform()->position().y, 1.f, 1e-4f);
    anim->Play();
    Run(0.5f);
    // Play after Pause goes on from the halfway point. Starting again would reach only 1 by now.
    EXPECT_NEAR(camera->transform()->position().y, 2.f, 1e-4f);
    EXPECT_EQ(anim->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(TweenAnimationTest, ReflectsItsSettingsAndBindsItsControls) {
    const TypeInfo* type = TypeRegistry::Find("TweenAnimation");
    // Stops the test here, because the pointer is used from the next check on.
    ASSERT_NE(type, nullptr);
    for (const char* field : {"animationType", "duration", "delay", "ease", "loops", "loopType", "endValue",
                              "endColor", "endAlpha", "isRelative", "isFrom", "autoPlay", "autoKill",
                              "ignoreTimeScale", "blinkInterval", "vibrato", "target"})
        EXPECT_NE(type->FindFieldInChain(field), nullptr) << field;
    TweenAnimation* anim = MakeAnimated("Bound", TweenAnimationType::Move);
    anim->endValue = {1, 0, 0};
    anim->gameObject()->SetActive(true);
    Run(0.5f);
    // Methods are called by name with no arguments, the way data bindings reach them.
    type->FindMethod("Pause")->invoke(anim, {});
    Run(0.25f);
    EXPECT_NEAR(X(anim), 0.5f, 1e-4f);
    type->FindMethod("Restart")->invoke(anim, {});
    // Restart puts the target back at once, before the next frame.
    EXPECT_FLOAT_EQ(X(anim), 0.f);
    Run(0.25f);
    type->FindMethod("Kill")->invoke(anim, {});
    Run(0.25f);
    // Kill leaves the target where it was, a quarter of the way, and does not return it to rest.
    EXPECT_NEAR(X(anim), 0.25f, 1e-4f);
    // The old tween has been killed, so Play has to set up a new one, which then reaches the end.
    type->FindMethod("Play")->invoke(anim, {});
    Run(1.f);
    EXPECT_FLOAT_EQ(X(anim), 1.f);
}

TEST_F(TweenAnimationTest, ColourWithoutATintableWarnsAndDoesNothing) {
    // Built by hand because MakeAnimated adds a tint, and this case needs an object without one.
    GameObject* go = Make("Plain");
    go->SetActive(false);
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationType::Fade;
    // Capturing begins before the object is activated, since the component looks for its target
    // from then on.
    LogCapture log;
    go->SetActive(true);
    Run(1.f);
    EXPECT_TRUE(log.Contains("has nothing to tint", LogLevel::Warning));
    EXPECT_FALSE(anim->tween().IsActive());
}

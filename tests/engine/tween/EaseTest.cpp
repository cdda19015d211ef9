// Easing curves: end points, the in/out mirror relation, known mid values, and the name
// table that lets data name them.

#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using engine::Ease;
using engine::EaseValue;

namespace {

// Checks the easing curves by their properties: end points for each named curve, symmetry within a
// family, and a few values worked out by hand. A family groups the in, out and in-out forms of one
// shape, and the mirror test walks the list of families. The engine's name table drives the end
// point test and supplies labels for failure messages, so the last test checks that table itself.
struct Family {
    Ease in, out, inOut;
    bool inOutIsScaledHalves;  // Back and Elastic use their own constants for the in-out form
};

// Linear is absent because it has no in and out forms. Eight families of three plus Linear make
// the 25 entries that the name table test expects.
const Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

std::string NameOf(Ease e) {
    for (const auto& [name, value] : engine::EnumNames<Ease>::Get())
        if (value == static_cast<int>(e)) return name;
    // An ease missing from the table still gets a printable label.
    return "?";
}

}  // namespace

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (const auto& [name, value] : engine::EnumNames<Ease>::Get()) {
        const auto e = static_cast<Ease>(value);
        EXPECT_NEAR(EaseValue(e, 0.f), 0.f, 1e-4f) << name;
        EXPECT_NEAR(EaseValue(e, 1.f), 1.f, 1e-4f) << name;
    }
}

TEST(EaseTest, OutMirrorsInAndInOutIsPointSymmetric) {
    for (const Family& f : kFamilies) {
        const std::string name = NameOf(f.in);
        EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-4f) << name;
        // For the quadratic family, t = 0.25 gives Out = 1 - 0.75 * 0.75 = 0.4375, and InOut at
        // 0.125 gives 0.0625 / 2 = 0.03125.
        for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
            EXPECT_NEAR(EaseValue(f.out, t), 1.f - EaseValue(f.in, 1.f - t), 1e-4f) << name << " at " << t;
            const float half = t / 2;
            EXPECT_NEAR(EaseValue(f.inOut, 0.5f + half), 1.f - EaseValue(f.inOut, 0.5f - half), 1e-4f)
                << name << " at " << 0.5f + half;
            if (!f.inOutIsScaledHalves) continue;
            EXPECT_NEAR(EaseValue(f.inOut, half), EaseValue(f.in, t) / 2, 1e-4f) << name << " at " << half;
        }
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InExpo at one half is 2 to the power -5, and InSine is 1 - cos(45 degrees). OutBounce first
    // touches 1 at 1 / 2.75, long before its end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << c.t;
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.f);
}

TEST(EaseTest, NameTableCoversEveryEaseOnce) {
    std::set<std::string> names;
    std::set<int> values;
    for (const auto& [name, value] : engine::EnumNames<Ease>::Get()) {
        names.insert(name);
        values.insert(value);
    }
    // Sets drop duplicates, so two names sharing one value would leave fewer than 25 values. A new
    // ease must raise both counts.
    EXPECT_EQ(names.size(), 25u);
    EXPECT_EQ(values.size(), 25u);
    EXPECT_EQ(*values.begin(), static_cast<int>(Ease::Linear));
    EXPECT_EQ(*values.rbegin(), static_cast<int>(Ease::InOutBounce));
    EXPECT_TRUE(names.count("OutQuad"));
}

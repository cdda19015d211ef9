// Transforms, hierarchy and finding objects.

#include "support/TestComponents.h"
#include "support/TestWorld.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares axis by axis with an absolute tolerance of 1e-4, since poses built through rotations
// carry rounding. A failure is reported at these lines and not at the caller's, so `what` has to
// tell which check failed.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

}  // namespace

TEST(TransformTest, MovingRotatingAndScalingAParentCarriesItsChildren) {
    test::TestWorld tw;
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C")->transform();
    c->SetParent(p);
    c->SetLocalPosition({1, 0, 0});
    p->SetPosition({2, 3, 0});
    ExpectNear(c->position(), {3, 3, 0}, "moved with the parent");
    // The child's local (1, 0, 0) turned by 90 degrees about z is (0, 1, 0), and adding the
    // parent's (2, 3, 0) gives (2, 4, 0).
    p->SetLocalEulerAngles({0, 0, 90});
    ExpectNear(c->position(), {2, 4, 0}, "rotated about the parent");
    EXPECT_NEAR(c->eulerAngles().z, 90.f, 1e-3);
    // Scale applies before rotation and translation: (1, 0, 0) doubles to (2, 0, 0), turns to (0,
    // 2, 0) and lands at (2, 5, 0).
    p->SetLocalScale({2, 2, 2});
    ExpectNear(c->position(), {2, 5, 0}, "scaled with the parent");
    ExpectNear(c->lossyScale(), {2, 2, 2}, "lossy scale");
    // The setter has to undo the parent's move, turn and scale to find the local value, here
    // (-1.5, 1, 0).
    c->SetPosition({0, 0, 0});
    ExpectNear(c->position(), {0, 0, 0}, "world position set through the parent");
    ExpectNear(p->InverseTransformPoint(p->TransformPoint({1, 2, 0})), {1, 2, 0}, "round trip");
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    test::TestWorld tw;
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Transform* c = GameObject::Create("C")->transform();
    a->SetPosition({5, 0, 0});
    a->SetLocalEulerAngles({0, 0, 45});
    c->SetPosition({1, 1, 0});
    // By default the world pose is kept, so the local values are worked out anew against a parent
    // that is both moved and turned.
    c->SetParent(a);
    ExpectNear(c->position(), {1, 1, 0}, "world position stays");
    // b still sits at the origin, unturned and unscaled, so world and local position must agree.
    c->SetParent(b, false);
    ExpectNear(c->position(), c->localPosition(), "local values kept under an unmoved parent");
    // Allowed, because c has just left a. The chain is now b, c, a, which makes the next SetParent
    // a loop.
    a->SetParent(c);
    EXPECT_EQ(a->parent(), c);
    c->SetParent(a);
    EXPECT_EQ(c->parent(), b) << "a parent cannot become its own descendant's child";
}

TEST(TransformTest, EulerHelpersRoundTrip) {
    // Angles read back within 0 to 360: 270 must not return as -90.
    for (float z : {0.f, 30.f, 90.f, 180.f, 270.f, 359.f}) {
        Vector3 e = EulerFromQuaternion(QuaternionFromEuler({0, 0, z}));
        EXPECT_NEAR(e.z, z, 1e-3) << z;
    }
    Vector3 e = EulerFromQuaternion(QuaternionFromEuler({10, 20, 30}));
    ExpectNear(e, {10, 20, 30}, "x, y and z together");
}

TEST(TransformTest, SiblingOrderAndFindingByPath) {
    test::TestWorld tw;
    Transform* p = GameObject::Create("P")->transform();
    for (const char* n : {"A", "B", "C"}) GameObject::Create(n)->transform()->SetParent(p);
    Transform* c = p->Find("C");
    // Moving C to the front shifts the others down, so A, B, C becomes C, A, B.
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0)->name(), "C");
    EXPECT_EQ(p->GetChild(1)->name(), "A");
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    GameObject::Create("Deep")->transform()->SetParent(p->Find("A"));
    // Each part of the path goes down one level, and a part that matches nothing gives null.
    EXPECT_NE(p->Find("A/Deep"), nullptr);
    EXPECT_EQ(p->Find("A/Nope"), nullptr);
}

TEST(FindTest, SearchesActiveObjectsOfLoadedScenesInHierarchyOrder) {
    test::TestWorld tw;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* b1 = GameObject::Create("B1");
    b1->transform()->SetParent(b->transform());
    GameObject* hidden = GameObject::Create("Hidden");
    // Markers are added in an order unlike the hierarchy's, so the order found below cannot come
    // from the order of adding.
    for (GameObject* g : {b1, a, hidden, b})
        g->AddComponent<test::Marker>()->id = static_cast<int>(g->name().size());
    hidden->SetActive(false);
    GameObject::CreateDetached("Template")->AddComponent<test::Marker>();

    auto markers = FindObjectsOfType<test::Marker>();
    ASSERT_EQ(markers.size(), 3u) << "inactive objects and templates are not found";
    // A parent comes before its children: A, then B, then B1 under it.
    EXPECT_EQ(markers[0]->gameObject(), a);
    EXPECT_EQ(markers[1]->gameObject(), b);
    EXPECT_EQ(markers[2]->gameObject(), b1);
    // Asking for inactive objects adds Hidden, but the detached Template still stays out.
    EXPECT_EQ(FindObjectsOfType<test::Marker>(true).size(), 4u);

    EXPECT_EQ(GameObject::Find("B1"), b1);
    EXPECT_EQ(GameObject::Find("B/B1"), b1);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Template"), nullptr);
    b->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), b);

    // Both searches, down and up, begin at the object itself.
    EXPECT_EQ(b->GetComponentInChildren<test::Marker>(), b->GetComponent<test::Marker>());
    EXPECT_EQ(b1->GetComponentInParent<test::Marker>()->gameObject(), b1);
    EXPECT_EQ(b->GetComponentsInChildren<test::Marker>().size(), 2u);
}

TEST(RandomTest, WholeRangesExcludeTheTopAndDecimalRangesIncludeBoth) {
    Random::InitState(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // With three equally likely values, 2000 draws that miss 0 or 2 are out of the question in
        // practice.
        sawLow |= v == 0;
        sawTop |= v == 2;
        const float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    // An empty whole range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(42);
    const int first = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), first) << "seeded runs repeat";
}

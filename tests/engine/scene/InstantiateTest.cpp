// Copies of live objects and of templates: hierarchy, fields, reference remapping,
// naming, and templates placed in scenes.

#include "support/TempDataDir.h"
#include "support/TestComponents.h"
#include "support/TestWorld.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateStore.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Live objects and objects read from JSON templates are copied, and the copies' fields, names and
// references are checked. A reference into the copied tree has to move to the matching part of the
// copy, while one that leads outside keeps its target. The turret text covers both kinds, with
// paths to its own root and barrel and an @ reference to a bullet template, so tests that use it
// write both files before loading. Its click binding names a method that Marker does not bind, so
// loading it reports an issue and still yields an object.
const char* kTurret = R"({
  "name": "Turret", "tag": "Enemy",
  "components": [ { "type": "Everything", "count": 4, "other": "#Turret/Barrel", "marker": "#Turret/Barrel:Marker",
                    "prefab": "@templates/bullet", "targets": ["#Turret", "#Turret/Barrel"],
                    "onClick": { "target": "#Turret/Barrel", "component": "Marker", "method": "Nope" } } ],
  "children": [ { "name": "Barrel", "position": [0, 1], "components": [ { "type": "Marker", "id": 2 } ] } ]
})";

}  // namespace

TEST(InstantiateTest, CopiesTheHierarchyAndRemapsReferencesInsideIt) {
    test::TestWorld tw;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* a = GameObject::Create("A");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(a->transform());
    child->transform()->SetLocalPosition({0, 2, 0});
    auto* e = a->AddComponent<test::Everything>();
    auto* m = child->AddComponent<test::Marker>();
    m->id = 5;
    e->count = 11;
    e->other = Ref<GameObject>(child);
    e->marker = Ref<test::Marker>(m);
    e->prefab = Ref<GameObject>(outside);
    // One entry points to the root being copied and one outside it, so remapping has to be decided
    // entry by entry, not for the list as a whole.
    e->targets = {Ref<GameObject>(a), Ref<GameObject>(outside)};

    GameObject* copy = Instantiate(a, Vector3(5, 0, 0), IdentityQuaternion());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "A(Clone)");
    auto* ce = copy->GetComponent<test::Everything>();
    // The child is looked up under the copy's own transform because the original also has a
    // "Child", which a search of the whole world could return.
    GameObject* cchild = copy->transform()->Find("Child")->gameObject();
    EXPECT_EQ(cchild->name(), "Child") << "only the root gets the suffix";
    EXPECT_EQ(ce->count, 11);
    EXPECT_EQ(ce->other.get(), cchild) << "a reference to a child points to the copy's child";
    EXPECT_EQ(ce->marker.get(), cchild->GetComponent<test::Marker>());
    EXPECT_EQ(cchild->GetComponent<test::Marker>()->id, 5);
    EXPECT_EQ(ce->prefab.get(), outside) << "a reference outside stays";
    EXPECT_EQ(ce->targets[0].get(), copy);
    EXPECT_EQ(ce->targets[1].get(), outside);
    // The child keeps its local offset: (0, 2, 0) under a root placed at (5, 0, 0) gives (5, 2,
    // 0).
    EXPECT_EQ(cchild->transform()->position(), Vector3(5, 2, 0));
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(ce->awoken()) << "wakes before Instantiate returns";
}

TEST(InstantiateTest, CopyOfAnInactiveOriginalStaysInactiveAndUnderItsParent) {
    test::TestWorld tw;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({1, 1, 0});
    GameObject* a = GameObject::Create("A");
    a->AddComponent<test::Marker>();
    a->SetActive(false);
    GameObject* copy = Instantiate(a, parent->transform());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // The parent is active, so it is the original's own inactive flag, carried over to the copy,
    // that keeps the copy asleep.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<test::Marker>()->awoken());
}

TEST(InstantiateTest, TemplatesLoadOnceAndCopyLikeLiveObjects) {
    test::TestWorld tw;
    test::TempDataDir dir;
    dir.Write("templates/turret.json", kTurret);
    dir.Write("templates/bullet.json", R"({"name": "Bullet", "components": [{"type": "Marker", "id": 1}]})");
    DataReport report;
    GameObject* proto = TemplateStore::Get().Load("@templates/turret", report);
    ASSERT_NE(proto, nullptr);
    // The binding names a method Marker lacks: reported, the rest still loads.
    EXPECT_TRUE(
        report.Has("templates/turret.json", "/components/0/onClick/method", "Marker has no bindable method"));
    // The second load has to return the same pointer, so code that holds a template and code that
    // asks for it again share one object.
    EXPECT_EQ(TemplateStore::Get().Load("@templates/turret", report), proto) << "loaded once";
    EXPECT_FALSE(proto->activeInHierarchy()) << "a template never wakes";

    GameObject* copy = Instantiate(proto, Vector3(0, 0, 0), IdentityQuaternion());
    auto* e = copy->GetComponent<test::Everything>();
    EXPECT_EQ(copy->name(), "Turret(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    // The path "#Turret/Barrel" was resolved inside the template when it was loaded, and the copy
    // has to point to its own barrel, not the template's.
    EXPECT_EQ(e->other.get(), copy->transform()->Find("Barrel")->gameObject());
    ASSERT_TRUE(e->prefab);
    // The name has no "(Clone)" suffix: the field still refers to the bullet template itself,
    // which copying the turret leaves uncopied.
    EXPECT_EQ(e->prefab->name(), "Bullet");
    EXPECT_EQ(TemplateStore::Get().ReferenceOf(e->prefab.get()), "@templates/bullet");
    GameObject* bullet = Instantiate(e->prefab, Vector3(0, 3, 0), IdentityQuaternion());
    EXPECT_EQ(bullet->name(), "Bullet(Clone)");
    EXPECT_EQ(bullet->GetComponent<test::Marker>()->id, 1);
}

TEST(InstantiateTest, PlacedTemplatesTakeOverridesAndCanBeCopiedAgain) {
    test::TestWorld tw;
    test::TempDataDir dir;
    dir.Write("templates/turret.json", kTurret);
    dir.Write("templates/bullet.json", R"({"name": "Bullet"})");
    // The turret is placed under a new name and inactive, and "#Left" has to find it all the same.
    // The Marker override matches nothing because overrides go to the placed root, and only the
    // barrel has a Marker.
    dir.Write("scenes/level.json", R"({"objects": [
        { "template": "@templates/turret", "name": "Left", "position": [-2, 0], "active": false,
          "overrides": { "Everything": { "count": 9 }, "Marker": {} } },
        { "name": "Spawner", "components": [ { "type": "Everything", "prefab": "#Left", "other": "#Left/Barrel" } ] }
    ]})");
    SceneManager sm;
    sm.SetSceneList({{"Level", "scenes/level.json"}});
    DataReport report;
    ASSERT_NE(sm.LoadNow(0, report), nullptr);
    EXPECT_TRUE(report.Has("scenes/level.json", "/objects/0/overrides/Marker", "'Left' has no Marker"));
    // Going through the spawner's field also proves that "#Left" was resolved.
    GameObject* left = GameObject::Find("Spawner")->GetComponent<test::Everything>()->prefab.get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->name(), "Left");
    EXPECT_FALSE(left->activeSelf());
    // The template says 4, so 9 can only come from the override.
    EXPECT_EQ(left->GetComponent<test::Everything>()->count, 9);
    EXPECT_EQ(left->transform()->position(), Vector3(-2, 0, 0));
    EXPECT_EQ(GameObject::Find("Spawner")->GetComponent<test::Everything>()->other->name(), "Barrel");

    GameObject* copy = Instantiate(left, Vector3(3, 0, 0), IdentityQuaternion());
    EXPECT_EQ(copy->name(), "Left(Clone)");
    // The copy has 9 too, which shows it was made from the placed object with its override, not
    // from the template again.
    EXPECT_EQ(copy->GetComponent<test::Everything>()->count, 9);
    // The spelling of the barrel's name would be the same in both trees, so its parent is compared
    // to show that the reference leads into the copy.
    EXPECT_EQ(copy->GetComponent<test::Everything>()->other->transform()->parent(), copy->transform());
}

TEST(InstantiateTest, ATemplateThatPlacesItselfIsAnErrorNotALoop) {
    test::TestWorld tw;
    test::TempDataDir dir;
    dir.Write("templates/loop.json", R"({"name": "Loop", "children": [{"template": "@templates/loop"}]})");
    DataReport report;
    // The outer object still loads. Only the child that would place it again is refused, and the
    // issue is reported at that child's template field.
    EXPECT_NE(TemplateStore::Get().Load("@templates/loop", report), nullptr);
    EXPECT_TRUE(report.Has("templates/loop.json", "/children/0/template", "places a copy of itself"));
}

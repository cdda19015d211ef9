// The object pool: copies made up front and served inactive, back in the pool when
// deactivated, growth only when allowed, the class-wide lookup by template.

#include "support/FrameworkWorld.h"

#include "engine/scene/Instantiate.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;

namespace {
// A stored template (outside any loaded scene), as the template store keeps them.
GameObject* Template(const std::string& name) {
    GameObject* t = GameObject::CreateDetached(name);
    // Place and scale differ from the defaults, so a copy reset to its template can be told from
    // one that was merely created.
    t->transform()->SetPosition({1, 2, 0});
    t->transform()->SetLocalScale({2, 2, 2});
    return t;
}

// The pool is filled during activation, so the template, count and growth flag must be set before
// it. Callers can look at the copies at once, without a step.
F::GameObjectPooler* Pooler(GameObject* prefab, int initialize, bool allowGrowth) {
    GameObject* holder = GameObject::Create("Pool");
    holder->SetActive(false);
    auto* p = holder->AddComponent<F::GameObjectPooler>();
    p->prefab = prefab;
    p->initialize = initialize;
    p->allowGrowth = allowGrowth;
    holder->SetActive(true);
    return p;
}
}  // namespace

TEST(GameObjectPoolerTest, ServesItsCopiesAndGrowsOnlyWhenAllowed) {
    // Each setting gets a new world, so the pool of the first round cannot serve the second.
    for (const bool growth : {false, true}) {
        test::FrameworkWorld fw;
        GameObject* rock = Template("Rock");
        F::GameObjectPooler* pool = Pooler(rock, 3, growth);
        ASSERT_EQ(pool->_pool.size(), 3u);
        for (const auto& copy : pool->_pool) {
            EXPECT_EQ(copy->name(), "Rock(Pooled Game Object)");
            EXPECT_FALSE(copy->activeSelf());
        }

        std::vector<GameObject*> used;
        for (int i = 0; i < 3; ++i) {
            GameObject* copy = F::GameObjectPooler::GetAvailableObject(rock);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy, pool->_pool[i].get()) << "oldest free copy first";
            EXPECT_FALSE(copy->activeSelf()) << "served inactive";
            // Activating a copy is what marks it as taken; without this the next request would
            // return the same copy again.
            copy->SetActive(true);
            used.push_back(copy);
        }
        // All three copies are active now, so this request needs a new one: null without growth, a
        // fourth pool entry with it.
        GameObject* fourth = F::GameObjectPooler::GetAvailableObject(rock);
        if (!growth) {
            EXPECT_EQ(fourth, nullptr) << "all three in use and no growth";
            EXPECT_EQ(pool->_pool.size(), 3u);
        } else {
            ASSERT_NE(fourth, nullptr);
            EXPECT_EQ(fourth->name(), "Rock(Pooled Game Object)");
            EXPECT_EQ(pool->_pool.size(), 4u);
        }

        // Deactivating gives a copy back; it comes out at the template's place and scale.
        used[1]->transform()->SetPosition({9, 9, 0});
        used[1]->transform()->SetLocalScale({5, 5, 5});
        used[1]->SetActive(false);
        // With growth two copies are free, the returned one at position 1 and the never activated
        // fourth at position 3; the search goes from the front. The copy comes back at (1, 2, 0)
        // and scale 2, not at the (9, 9, 0) and 5 set above.
        GameObject* back = F::GameObjectPooler::GetAvailableObject(rock);
        if (growth) {
            EXPECT_EQ(back, used[1]) << "the returned copy comes before the new fourth (inactive too)";
        } else {
            ASSERT_EQ(back, used[1]);
        }
        EXPECT_EQ(back->transform()->position(), engine::Vector3(1, 2, 0));
        EXPECT_EQ(back->transform()->localScale(), engine::Vector3(2, 2, 2));
        // The template lies outside the scenes, so the test destroys it itself.
        engine::DestroyImmediate(rock);
    }
}

TEST(GameObjectPoolerTest, ACopyUnderAnInactiveParentIsFreeAndADestroyedOneIsSkipped) {
    test::FrameworkWorld fw;
    GameObject* rock = Template("Rock");
    F::GameObjectPooler* pool = Pooler(rock, 2, false);
    GameObject* a = pool->_pool[0].get();
    GameObject* b = pool->_pool[1].get();
    GameObject* parent = GameObject::Create("Hidden");
    a->transform()->SetParent(parent->transform());
    a->SetActive(true);
    // The copy's own flag stays on and only its parent is off. The pool looks at the state in the
    // hierarchy, so the copy is free, and serving it switches its own flag off too.
    parent->SetActive(false);
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(rock), a) << "inactive in the hierarchy counts as free";
    EXPECT_FALSE(a->activeSelf()) << "deactivated itself, not only through its parent";
    // The destroyed copy leaves an empty entry at position 0, which the next request must pass
    // over to reach the second copy.
    engine::DestroyImmediate(a);
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(rock), b);
    EXPECT_EQ(pool->_pool.size(), 2u) << "the dead entry stays";
    engine::DestroyImmediate(rock);
}

TEST(GameObjectPoolerTest, TheLookupByTemplate) {
    test::FrameworkWorld fw;
    GameObject* rock = Template("Rock");
    GameObject* other = Template("Rock");  // same name, another template
    F::GameObjectPooler* first = Pooler(rock, 1, false);
    F::GameObjectPooler* second = Pooler(rock, 1, false);
    // A match needs both the name and the instance id: the other template has the same name but
    // gives -1, and so does the right id with a lower-case name.
    EXPECT_EQ(F::GameObjectPooler::GetIndex("Rock", rock->GetInstanceID()), 0);
    EXPECT_EQ(F::GameObjectPooler::GetIndex("Rock", other->GetInstanceID()), -1);
    EXPECT_EQ(F::GameObjectPooler::GetIndex("rock", rock->GetInstanceID()), -1);
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(rock), first->_pool[0].get())
        << "the first pooler serves";
    // The first pool is now used up and may not grow. The second still has a free copy, but the
    // search ends at the first pooler for the template.
    first->_pool[0]->SetActive(true);
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(rock), nullptr) << "the second one is never asked";
    (void)second;

    // No pooler serves this template: a new plain copy each time, never reused.
    GameObject* c1 = F::GameObjectPooler::GetAvailableObject(other);
    GameObject* c2 = F::GameObjectPooler::GetAvailableObject(other);
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1->name(), "Rock(Clone)");
    EXPECT_FALSE(c1->activeSelf());

    // A destroyed pooler leaves the list; its copies stay.
    const engine::Ref<GameObject> kept = first->_pool[0];
    engine::Destroy(first->gameObject());
    fw.Step();
    EXPECT_TRUE(kept);
    // The index is 0 again because the second pooler has moved up into the place of the destroyed
    // one, and it now serves the template.
    EXPECT_EQ(F::GameObjectPooler::GetIndex("Rock", rock->GetInstanceID()), 0);
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(rock), second->_pool[0].get());
    engine::DestroyImmediate(rock);
    engine::DestroyImmediate(other);
}

TEST(GameObjectPoolerTest, BadRequestsGiveNone) {
    test::FrameworkWorld fw;
    engine::LogCapture log;
    // The cast selects the version that takes a template; the plain number below selects the one
    // that takes a position in the list of poolers.
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(5), nullptr);
    EXPECT_TRUE(log.Contains("there is no pooler at position 5", engine::LogLevel::Warning));

    F::GameObjectPooler* none = Pooler(nullptr, 3, true);
    EXPECT_TRUE(none->_pool.empty()) << "no template: no copies";
    EXPECT_TRUE(F::GameObjectPooler::_objectPooler.empty()) << "and no registration";

    GameObject* rock = Template("Rock");
    F::GameObjectPooler* negative = Pooler(rock, -4, false);
    EXPECT_TRUE(negative->_pool.empty());
    EXPECT_TRUE(log.Contains("initialize is -4", engine::LogLevel::Warning));
    // The pooler is registered in spite of its empty pool: a template without any pooler would
    // have given a plain copy here, not null.
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(rock), nullptr);
    engine::DestroyImmediate(rock);
    // The literal 0 is a position, and a pooler still stands there; the request fails because a
    // copy can no longer be matched to a living template.
    EXPECT_EQ(F::GameObjectPooler::GetAvailableObject(0), nullptr) << "its template is gone";
}

TEST(GameObjectPoolerTest, ATemplatePlacedInTheLevelIsDeactivated) {
    test::FrameworkWorld fw;
    // Unlike the detached templates above, this one is a live object in the scene. Activating the
    // pooler switches it off, so only the served copies take part in play.
    GameObject* placed = GameObject::Create("Gate");
    F::GameObjectPooler* pool = Pooler(placed, 2, false);
    EXPECT_FALSE(placed->activeSelf());
    ASSERT_EQ(pool->_pool.size(), 2u);
    EXPECT_EQ(pool->_pool[0]->name(), "Gate(Pooled Game Object)");
}

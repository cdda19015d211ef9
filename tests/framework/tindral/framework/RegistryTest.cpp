// The player registry and the object register: rebuilt after enable, disable and
// destroy; exact, case-sensitive lookups; destroyed members read as none.

#include "support/FrameworkWorld.h"

#include <gtest/gtest.h>

using engine::GameObject;
using Quarnel::Tindral::Framework::PlayersGroup;
using Quarnel::Tindral::Framework::Register;

namespace {
GameObject* Ship(const std::string& name, const std::string& id = "Player 1") {
    GameObject* go = GameObject::Create(name);
    // The id is set after the component has been added to an active object. Lookups still find it,
    // so they go by the id of the moment and not by one noted on enabling.
    go->AddComponent<PlayersGroup>()->id = id;
    return go;
}
}  // namespace

TEST(PlayersGroupTest, TheListIsRebuiltInPlaceAfterEnableDisableAndDestroy) {
    test::FrameworkWorld fw;
    // This reference stays valid for the whole test, but its contents only change when a call
    // rebuilds the list. The GetList() call below is what brings the two new ships into `list`.
    const auto& list = PlayersGroup::GetList();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(PlayersGroup::GetRandom(nullptr), nullptr) << "no player in the scene";

    GameObject* a = Ship("A");
    GameObject* b = Ship("B", "Player 2");
    EXPECT_EQ(&PlayersGroup::GetList(), &list) << "the list object is never replaced";
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(PlayersGroup::Count(), 2);

    b->GetComponent<PlayersGroup>()->SetEnabled(false);
    // The list and the count differ on purpose: the list holds each component found on an active
    // object, while Count and Get also skip the disabled ones.
    EXPECT_EQ(PlayersGroup::GetList().size(), 2u) << "a disabled component on an active object is found";
    EXPECT_EQ(PlayersGroup::Count(), 1);
    EXPECT_EQ(PlayersGroup::Get("Player 2"), nullptr);

    b->GetComponent<PlayersGroup>()->SetEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(PlayersGroup::GetList().size(), 1u) << "an inactive object is not";
    // Membership needs an active object that carries the component; an inactive ship, null and a
    // plain object all give false without an error.
    EXPECT_FALSE(PlayersGroup::IsMember(b));
    EXPECT_TRUE(PlayersGroup::IsMember(a));
    EXPECT_FALSE(PlayersGroup::IsMember(nullptr));
    EXPECT_FALSE(PlayersGroup::IsMember(GameObject::Create("Rock")));

    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PlayersGroup::GetRandom(nullptr), a) << "one player: always that one";

    engine::Destroy(a);
    EXPECT_EQ(PlayersGroup::Get("Player 1"), a) << "destruction takes effect at the end of the frame";
    // Ends the frame and so carries out the destruction. B is still inactive, which leaves no ship
    // to find.
    fw.Step();
    EXPECT_EQ(PlayersGroup::Count(), 0);
    EXPECT_EQ(PlayersGroup::Get("Player 1"), nullptr);
    EXPECT_EQ(PlayersGroup::GetFirstAvailable(nullptr), nullptr);
}

TEST(PlayersGroupTest, AMemberDestroyedBetweenRebuildsReadsAsNone) {
    test::FrameworkWorld fw;
    GameObject* a = Ship("A");
    ASSERT_EQ(PlayersGroup::GetList().size(), 1u);
    // Takes effect at once, unlike Destroy, while the list still holds the entry. The flag is
    // cleared after this, because the destruction itself marks the list stale.
    engine::DestroyImmediate(a);
    PlayersGroup::_update = false;  // as if nothing had marked the list stale
    ASSERT_EQ(PlayersGroup::GetList().size(), 1u);
    // The entry is still there but tests as false, so code that walks the list must check each
    // entry before using it.
    EXPECT_FALSE(PlayersGroup::GetList()[0]);
    EXPECT_EQ(PlayersGroup::Count(), 0);
    EXPECT_EQ(PlayersGroup::Get("Player 1"), nullptr);
    EXPECT_EQ(PlayersGroup::GetFirstAvailable(nullptr), nullptr);
    EXPECT_EQ(PlayersGroup::GetRandom(nullptr), nullptr) << "the picked member was destroyed";
}

TEST(PlayersGroupTest, IdsAreComparedExactly) {
    test::FrameworkWorld fw;
    GameObject* one = Ship("One");
    GameObject* two = Ship("Two", "Player 2");
    GameObject* twin = Ship("Twin", "Player 2");
    // A different case or a trailing space makes a different id, and an empty id matches no ship
    // here. Two and Twin share an id; the one listed first wins.
    const std::vector<std::pair<std::string, GameObject*>> cases = {
        {"Player 1", one}, {"Player 2", two}, {"player 1", nullptr}, {"Player 1 ", nullptr}, {"", nullptr}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(PlayersGroup::Get(id), expected) << "'" << id << "'";
    two->SetActive(false);
    EXPECT_EQ(PlayersGroup::Get("Player 2"), twin) << "the first live, active and enabled member";
}

TEST(PlayersGroupTest, LockedLookupsKeepTheirShipWhileItIsAliveAndActive) {
    test::FrameworkWorld fw;
    GameObject* second = Ship("Second");
    // The only ship present is locked by both lookups, each of which must hold on to it below.
    EXPECT_EQ(PlayersGroup::GetFirstAvailableAndLock(), second);
    EXPECT_EQ(PlayersGroup::GetRandomAndLock(), second);

    // A ship that comes first in the rebuilt list does not take the lock over.
    GameObject* first = Ship("First");
    // The list follows the order of the scene, so this puts First at the front once the list is
    // rebuilt. The flag set next makes sure the rebuild happens after the move.
    first->transform()->SetSiblingIndex(0);
    PlayersGroup::_update = true;
    ASSERT_EQ(PlayersGroup::GetList().front().get(), first->GetComponent<PlayersGroup>());
    // The lookup without a lock already answers First, so the loop below shows the lock at work
    // and not just the list order.
    EXPECT_EQ(PlayersGroup::GetFirstAvailable(nullptr), first);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PlayersGroup::GetFirstAvailableAndLock(), second);
        EXPECT_EQ(PlayersGroup::GetRandomAndLock(), second);
    }
    second->SetActive(false);
    EXPECT_EQ(PlayersGroup::GetFirstAvailableAndLock(), first) << "moves on once the ship is deactivated";
    EXPECT_EQ(PlayersGroup::GetRandomAndLock(), first);
    second->SetActive(true);
    // The lock has moved to First for good: Second coming back does not reclaim it.
    EXPECT_EQ(PlayersGroup::GetFirstAvailableAndLock(), first);
}

TEST(RegisterTest, LookupsByExactNameInOrderOfRegistration) {
    test::FrameworkWorld fw;
    GameObject* rock = GameObject::Create("Rock");
    rock->AddComponent<Register>();
    // Each component makes its own entry, so the register holds this object twice, four entries in
    // all with the other two objects.
    rock->AddComponent<Register>();  // registered twice
    GameObject* other = GameObject::Create("Rock");
    other->AddComponent<Register>();
    GameObject* copy = GameObject::Create("Gate(Clone)");
    copy->AddComponent<Register>();

    EXPECT_EQ(Register::register_.size(), 4u);
    // Names are matched whole, so the "(Clone)" suffix belongs to the name and "Gate" finds
    // nothing. Of the two objects named "Rock", the one registered first is returned.
    const std::vector<std::pair<std::string, GameObject*>> cases = {
        {"Rock", rock}, {"rock", nullptr}, {"Gate", nullptr}, {"Gate(Clone)", copy}, {"", nullptr}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(Register::GetGameObject(name), expected) << name;

    // Disabling one component removes a single entry. Removing all entries of the object here
    // would make the lookup skip to the other rock too early.
    rock->GetComponents<Register>()[0]->SetEnabled(false);
    EXPECT_EQ(Register::GetGameObject("Rock"), rock) << "one occurrence left of two";
    rock->SetActive(false);
    EXPECT_EQ(Register::GetGameObject("Rock"), other);
    engine::Destroy(other);
    fw.Step();
    EXPECT_EQ(Register::GetGameObject("Rock"), nullptr);
    // Only the copy's entry is left: disabling, deactivating and destroying each removed their
    // own.
    EXPECT_EQ(Register::register_.size(), 1u);
}

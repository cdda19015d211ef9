// The collision monitor: which pairs it reports and in what order, what suspension and
// contacts that disable members do to the rest of a pass, and that the grid-pruned pass
// gives exactly the answers of the plain double loop.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/CollisionMonitor2D.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace S = Quarnel::Salvex::Framework;
using engine::GameObject;
using engine::Vector3;

namespace fwtest {
// A member that writes down every contact it is told about and can act on it.
class Recorder : public S::CollisionBase2D {
    SL_COMPONENT(Recorder, S::CollisionBase2D)
public:
    // Shared by all recorders, so contacts from different members land in one list in the order
    // they were reported. It points into the running fixture and is null between tests.
    static inline std::vector<std::pair<std::string, std::string>>* log = nullptr;
    // Called after the contact is written down, so a handler that deactivates or destroys a member
    // can't lose the entry that set it off.
    static inline std::function<void(Recorder&, S::CollisionBase2D&)> onContact;
    void OnCollision(S::CollisionBase2D& other) override {
        if (log) log->emplace_back(name(), other.name());
        if (onContact) onContact(*this, other);
    }
};
}  // namespace fwtest

SL_REFLECT(fwtest::Recorder) {}

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The order matters: the collider comes first because a member without one never joins, and the
// object is inactive while the group is set, so the recorder joins under its final group name when
// it is activated. Members therefore join in the order in which a test creates them.
fwtest::Recorder* Member(const std::string& name, const std::string& group, Vector3 at, float size = 1) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->size = {size, size};
    go->SetActive(false);
    auto* r = go->AddComponent<fwtest::Recorder>();
    r->group = group;
    go->SetActive(true);
    return r;
}

// The monitor's object is already active when the groups are named, which is early enough because
// no pass runs before the next step.
S::CollisionMonitor2D* Monitor(const std::string& group1, const std::string& group2) {
    auto* m = GameObject::Create("Monitor")->AddComponent<S::CollisionMonitor2D>();
    m->group1 = group1;
    m->group2 = group2;
    return m;
}

class CollisionMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        fwtest::Recorder::log = &log;
        fwtest::Recorder::onContact = nullptr;
    }
    // log is declared after fw and so is destroyed before it. Without this reset, a contact
    // reported while the world shuts down would write into a dead vector, and a test's handler
    // would outlive the local variables it refers to.
    void TearDown() override {
        fwtest::Recorder::log = nullptr;
        fwtest::Recorder::onContact = nullptr;
    }
    test::FrameworkWorld fw;
    Pairs log;
};

// Boxes of size 1 placed 0.5 apart all overlap, except the one at (9, 9). The outer loop runs over
// group1 and the inner over group2, both in joining order.
TEST_F(CollisionMonitorTest, ReportsOverlapsInTheOrderOfTheDoubleLoop) {
    Member("P1", "Player", {0, 0, 0});
    Member("P2", "Player", {0.5f, 0, 0});
    Member("E1", "Enemy", {0, 0.5f, 0});
    Member("E2", "Enemy", {0.5f, 0.5f, 0});
    Member("Far", "Enemy", {9, 9, 0});
    Monitor("Player", "Enemy");
    fw.Step();
    EXPECT_EQ(log, (Pairs{{"P1", "E1"}, {"P1", "E2"}, {"P2", "E1"}, {"P2", "E2"}}));
    log.clear();
    fw.Step();
    EXPECT_EQ(log.size(), 4u) << "a lasting overlap is reported every frame";
}

// The inner index starts after the outer one, so three members give 3 * 2 / 2 = 3 pairs, and no
// member meets itself.
TEST_F(CollisionMonitorTest, OneGroupNamedTwiceExaminesEachPairOnceEarlierMemberTold) {
    Member("A", "Enemy", {0, 0, 0});
    Member("B", "Enemy", {0.2f, 0, 0});
    Member("C", "Enemy", {0.4f, 0, 0});
    Monitor("Enemy", "Enemy");
    fw.Step();
    EXPECT_EQ(log, (Pairs{{"A", "B"}, {"A", "C"}, {"B", "C"}}));
}

TEST_F(CollisionMonitorTest, GroupsThatDoNotMatchExactlyOrHaveNoMembersReportNothing) {
    // All members stand on the same spot, so overlap can't be the reason for the silence; only the
    // group names and the missing collider are.
    Member("P", "Player", {0, 0, 0});
    Member("e", "enemy", {0, 0, 0});
    Monitor("Player", "Enemy");
    Monitor("Player", "Nobody");
    Monitor("", "Player");
    GameObject* bare = GameObject::Create("NoCollider");
    bare->AddComponent<fwtest::Recorder>()->group = "Enemy";
    fw.Step();
    EXPECT_TRUE(log.empty());
    const auto* enemies = S::CollisionMonitor2D::Get("Enemy");
    // Get may return null or an empty group here, depending on whether a group of that name was
    // ever made; both mean no members.
    EXPECT_TRUE(!enemies || enemies->list.empty()) << "a member without colliders never joins";
    EXPECT_NE(S::CollisionMonitor2D::Get("enemy"), nullptr);
}

TEST_F(CollisionMonitorTest, SuspendedMembersNeitherReceiveNorArePassed) {
    auto* p = Member("P", "Player", {0, 0, 0});
    auto* e = Member("E", "Enemy", {0, 0, 0});
    Monitor("Player", "Enemy");
    // Each side is suspended in turn, since a member must neither be told of contacts nor be the
    // one others are told about.
    p->SetSuspended(true);
    fw.Step();
    p->SetSuspended(false);
    e->SetSuspended(true);
    fw.Step();
    EXPECT_TRUE(log.empty());
    e->SetSuspended(false);
    fw.Step();
    EXPECT_EQ(log, (Pairs{{"P", "E"}})) << "suspension keeps the membership";
}

TEST_F(CollisionMonitorTest, TwoMembersOnOneObjectDoNotMeetThroughTheirSharedCollider) {
    // Both recorders find the same collider on their object. It trivially overlaps itself, so the
    // pair has to be left out explicitly.
    GameObject* go = GameObject::Create("Both");
    go->AddComponent<engine::BoxCollider2D>();
    go->SetActive(false);
    go->AddComponent<fwtest::Recorder>()->group = "Player";
    go->AddComponent<fwtest::Recorder>()->group = "Enemy";
    go->SetActive(true);
    Monitor("Player", "Enemy");
    fw.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(CollisionMonitorTest, ContactsThatDeactivateMembersOrTheMonitorCutThePassShort) {
    Member("P1", "Player", {0, 0, 0});
    Member("P2", "Player", {0, 0, 0});
    auto* e1 = Member("E1", "Enemy", {0, 0, 0});
    Member("E2", "Enemy", {0, 0, 0});
    S::CollisionMonitor2D* monitor = Monitor("Player", "Enemy");
    fwtest::Recorder::onContact = [&](fwtest::Recorder&, S::CollisionBase2D& other) {
        // Deactivation works at once, in the middle of the pass. P1 meets E1, which goes inactive,
        // then E2; P2 then skips E1 and meets E2, which leaves three of the four pairs.
        if (&other == e1) other.gameObject()->SetActive(false);
    };
    fw.Step();
    EXPECT_EQ(log, (Pairs{{"P1", "E1"}, {"P1", "E2"}, {"P2", "E2"}})) << "a deactivated member is skipped";

    // Brings all four pairs back, so that the single report below is due to the monitor being
    // switched off.
    e1->gameObject()->SetActive(true);
    log.clear();
    fwtest::Recorder::onContact = [&](fwtest::Recorder&, S::CollisionBase2D&) {
        monitor->gameObject()->SetActive(false);
    };
    fw.Step();
    EXPECT_EQ(log.size(), 1u) << "nothing is reported once the monitor's object is inactive";
}

// Unlike deactivation, Destroy is deferred: E is still a valid member when P2's turn comes and is
// reported a second time. Contact code must therefore cope with a target that was already
// destroyed earlier in the same frame.
TEST_F(CollisionMonitorTest, AMemberDestroyedDuringThePassStaysUntilTheFrameEnds) {
    Member("P1", "Player", {0, 0, 0});
    Member("P2", "Player", {0, 0, 0});
    Member("E", "Enemy", {0, 0, 0});
    Monitor("Player", "Enemy");
    fwtest::Recorder::onContact = [](fwtest::Recorder&, S::CollisionBase2D& other) {
        engine::Destroy(other.gameObject());
    };
    fw.Step();
    EXPECT_EQ(log, (Pairs{{"P1", "E"}, {"P2", "E"}}));
    log.clear();
    fw.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(S::CollisionMonitor2D::Get("Enemy")->list.empty()) << "destroyed members leave their group";
}

// Joining order decides the order of reports, so switching a member off and on also changes when
// its contacts are reported.
TEST_F(CollisionMonitorTest, DisablingAndEnablingMovesAMemberToTheEndOfItsGroup) {
    auto* a = Member("A", "Enemy", {0, 0, 0});
    Member("B", "Enemy", {0, 0, 0});
    a->SetEnabled(false);
    a->SetEnabled(true);
    const auto& members = S::CollisionMonitor2D::Get("Enemy")->list;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->name(), "B");
    EXPECT_EQ(members[1]->name(), "A");
}

// The plain double loop over copies of the groups, as a reference.
void AllPairs(const std::string& g1, const std::string& g2) {
    // Get returns null for a name with no group; such a pass has nothing to report.
    const auto* group1 = S::CollisionMonitor2D::Get(g1);
    const auto* group2 = S::CollisionMonitor2D::Get(g2);
    if (!group1 || !group2) return;
    // Copied because OnCollision may enable, disable or destroy members and so change the live
    // lists during the loop.
    const auto first = group1->list;
    const auto second = group2->list;
    const bool same = g1 == g2;
    // The reference is tested first, since it reads as null once its object is gone.
    auto valid = [](const engine::Ref<S::CollisionBase2D>& m) { return m && m->IsValidMember(); };
    for (size_t i = 0; i < first.size(); ++i) {
        // Within one group, starting at i + 1 skips the member itself and the mirrored pairs.
        for (size_t j = same ? i + 1 : 0; j < second.size(); ++j) {
            // Asked anew for every pair, because an earlier contact in this pass may have
            // deactivated either member.
            if (!valid(first[i]) || !valid(second[j])) continue;
            if (!S::CollisionMonitor2D::_Check(first[i]->colliders, second[j]->colliders)) continue;
            if (!valid(first[i]) || !valid(second[j])) continue;
            first[i]->OnCollision(*second[j]);
        }
    }
}

struct PrunedCase {
    const char* what;
    std::string group1, group2;
    // Contacts then move members in mid-pass, so a grid laid out at the start no longer matches
    // the positions, and the pruned pass must still find the pairs that newly overlap.
    bool moveOnContact;
};

class PrunedPassTest : public CollisionMonitorTest, public ::testing::WithParamInterface<PrunedCase> {};

TEST_P(PrunedPassTest, GivesTheAnswersOfThePlainLoop) {
    const PrunedCase& c = GetParam();
    // A fixed seed gives the same scene in each run, so a mismatch can be reproduced.
    engine::Random::InitState(7);
    // Keeps each member's starting place, because the reference pass may move members before the
    // pass under test has run.
    std::vector<std::pair<fwtest::Recorder*, Vector3>> placed;
    for (int i = 0; i < 150; ++i) {
        const Vector3 at{engine::Random::Range(-4.f, 4.f), engine::Random::Range(-6.f, 6.f), 0};
        placed.emplace_back(Member("B" + std::to_string(i), "Bullet", at, 0.2f), at);
    }
    for (int i = 0; i < 40; ++i) {
        const Vector3 at{engine::Random::Range(-4.f, 4.f), engine::Random::Range(-6.f, 6.f), 0};
        placed.emplace_back(Member("E" + std::to_string(i), "Enemy", at, engine::Random::Range(0.3f, 1.5f)),
                            at);
    }
    if (c.moveOnContact)
        fwtest::Recorder::onContact = [](fwtest::Recorder& self, S::CollisionBase2D& other) {
            // The other member lands beside the one told, often near new neighbours, while the
            // told one drifts left. Later overlaps thus depend on the exact order of the earlier
            // contacts.
            other.transform()->SetPosition(self.transform()->position() + Vector3(0.3f, 0.1f, 0));
            self.transform()->SetPosition(self.transform()->position() + Vector3(-0.05f, 0, 0));
        };
    // The reference runs first and writes to the same log, which is copied and cleared before the
    // second pass.
    AllPairs(c.group1, c.group2);
    const Pairs expected = log;
    log.clear();
    // Both passes must start from the same layout; without this the second would begin where the
    // first one's contacts left the members.
    for (auto& [member, at] : placed) member->transform()->SetPosition(at);
    // Runs a single pass directly, without a frame in which anything else could move.
    Monitor(c.group1, c.group2)->_Check();
    // Two empty logs would also be equal, so the scene must yield enough contacts for the
    // comparison to mean something.
    EXPECT_GT(expected.size(), 5u);
    EXPECT_EQ(log, expected);
}

// Covers two groups and one group named twice, each with still and with moving members. The last
// argument turns what into part of the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, PrunedPassTest,
                         ::testing::Values(PrunedCase{"TwoGroups", "Bullet", "Enemy", false},
                                           PrunedCase{"OneGroupTwice", "Enemy", "Enemy", false},
                                           PrunedCase{"ContactsPushTheOtherAway", "Bullet", "Enemy", true},
                                           PrunedCase{"ContactsMoveBothInOneGroup", "Enemy", "Enemy", true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

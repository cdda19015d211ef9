/*
 * Finds overlapping members of two named groups and tells the first member of each pair. Members
 * enter and leave a shared static registry through Add and Remove; LateUpdate then runs a pass
 * that copies the groups into entries with one box each, lets the grid name candidates and asks
 * the physics only about those. An entry, its box and its number in the grid share one index, so
 * the three must stay in step. A contact may move or disable members, so validity and transform
 * versions are looked at again within the pass.
 */
#include "framework/salvex/framework/CollisionMonitor2D.h"

#include "engine/physics/Physics2D.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::CollisionMonitor2D) {
    using C = Quarnel::Salvex::Framework::CollisionMonitor2D;
    t.Field("group1", &C::group1).Field("group2", &C::group2);
}

namespace Quarnel::Salvex::Framework {

namespace {
// Boxes grow by more than the distance at which the physics calls two shapes touching,
// so that no pair it would report is left out.
constexpr float kBoxMargin = 2 * ColliderDistance2D::kTouchDistance;
}  // namespace

// Duplicates are not looked for: a member added twice is held twice and needs two Remove calls.
// New members go to the end, which fixes the order of pairs.
void CollisionMonitor2D::Add(const std::string& id, CollisionBase2D* member) {
    Group* group = Get(id);
    if (!group) {
        list.push_back(std::make_unique<Group>());
        group = list.back().get();
        group->id = id;
    }
    group->list.emplace_back(member);
}

void CollisionMonitor2D::Remove(const std::string& id, CollisionBase2D* member) {
    Group* group = Get(id);
    if (!group) return;
    auto& members = group->list;
    const auto it = std::find_if(members.begin(), members.end(),
                                 [member](const Ref<CollisionBase2D>& m) { return m.get() == member; });
    if (it != members.end()) members.erase(it);
}

CollisionMonitor2D::Group* CollisionMonitor2D::Get(const std::string& id) {
    for (const auto& group : list)
        if (group->id == id) return group.get();
    return nullptr;
}

bool CollisionMonitor2D::_Check(const std::vector<Ref<Collider2D>>& colliders1,
                                const std::vector<Ref<Collider2D>>& colliders2) {
    for (const Ref<Collider2D>& a : colliders1) {
        const Collider2D* ca = a.get();
        if (!ca) continue;
        for (const Ref<Collider2D>& b : colliders2) {
            const Collider2D* cb = b.get();
            if (!cb || ca == cb) continue;
            if (Physics2D::Distance(*ca, *cb).isOverlapped) return true;
        }
    }
    return false;
}

void CollisionMonitor2D::LateUpdate() {
    _Check();
}

bool CollisionMonitor2D::IsValid(const Entry& e) {
    const CollisionBase2D* m = e.member.get();
    return m && m->IsValidMember();
}

// Adds up the versions of the transforms under the member's colliders: 3 and 5 give 8, and 9 once
// the second reaches 6. Measure must sum the same set, or unmoved members would look moved.
uint64_t CollisionMonitor2D::VersionOf(const Entry& e) {
    uint64_t version = 0;
    if (const CollisionBase2D* m = e.member.get())
        for (const Ref<Collider2D>& c : m->colliders)
            if (const Collider2D* collider = c.get()) version += collider->transform()->version();
    return version;
}

// Callers pass the entry's own field as `version`, so it changes although `e` is const; only
// `e.member` is read here, so the two don't interfere. Without a live collider the box stays
// unused and the version 0.
void CollisionMonitor2D::Measure(const Entry& e, OverlapGrid::Box& box, uint64_t& version) {
    box = {};
    version = 0;
    const CollisionBase2D* m = e.member.get();
    if (!m) return;
    for (const Ref<Collider2D>& c : m->colliders) {
        const Collider2D* collider = c.get();
        if (!collider) continue;
        version += collider->transform()->version();
        const Bounds2D b = collider->bounds();
        // The first collider sets the box outright. Merging it into the zeroed box would stretch
        // it to the origin: x from 5 to 6 would become 0 to 6.
        if (!box.used) {
            box = {b.min.x, b.min.y, b.max.x, b.max.y, true};
            continue;
        }
        box.minX = std::min(box.minX, b.min.x), box.minY = std::min(box.minY, b.min.y);
        box.maxX = std::max(box.maxX, b.max.x), box.maxY = std::max(box.maxY, b.max.y);
    }
    box.minX -= kBoxMargin, box.minY -= kBoxMargin, box.maxX += kBoxMargin, box.maxY += kBoxMargin;
}

void CollisionMonitor2D::Snapshot(const Group& group, std::vector<Entry>& entries,
                                  std::vector<OverlapGrid::Box>& boxes) {
    entries.resize(group.list.size());
    boxes.resize(group.list.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].member = group.list[i];
        Measure(entries[i], boxes[i], entries[i].version);
    }
}

bool CollisionMonitor2D::Remeasure(std::vector<Entry>& entries, std::vector<OverlapGrid::Box>& boxes) {
    bool moved = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (VersionOf(entries[i]) == entries[i].version) continue;
        Measure(entries[i], boxes[i], entries[i].version);
        moved = true;
    }
    return moved;
}

void CollisionMonitor2D::_Check() {
    const Group* g1 = Get(group1);
    if (!g1) return;
    const Group* g2 = Get(group2);
    if (!g2) return;
    const bool identical = group1 == group2;

    // Members that join during the pass wait for the next frame; those that leave are
    // still visited and fail the validity tests.
    Snapshot(*g2, second_, secondBoxes_);
    if (!identical) Snapshot(*g1, first_, firstBoxes_);
    // With one group named twice both names refer to the same vectors, so a box taken again
    // through one is current through the other.
    std::vector<Entry>& first = identical ? second_ : first_;
    std::vector<OverlapGrid::Box>& firstBoxes = identical ? secondBoxes_ : firstBoxes_;
    grid_.Build(secondBoxes_);

    for (int i = 0; i < static_cast<int>(first.size()); ++i) {
        if (!IsValid()) return;
        if (!IsValid(first[i])) continue;
        // The box is taken again here: an earlier contact of this pass may have moved it.
        if (!identical && VersionOf(first[i]) != first[i].version)
            Measure(first[i], firstBoxes[i], first[i].version);
        // The second argument is the index after which candidates start: i leaves out the member
        // itself and earlier ones, -1 lets index 0 in.
        grid_.Query(firstBoxes[i], identical ? i : -1, candidates_);
        for (size_t k = 0; k < candidates_.size(); ++k) {
            const int j = candidates_[k];
            // A contact may have switched off the monitor or the first member, which ends this
            // row; an invalid second member costs only its own pair.
            if (!IsValid() || !IsValid(first[i])) break;
            if (!IsValid(second_[j])) continue;
            CollisionBase2D& a = *first[i].member;
            CollisionBase2D& b = *second_[j].member;
            if (!_Check(a.colliders, b.colliders)) continue;
            if (!IsValid() || !IsValid(first[i]) || !IsValid(second_[j])) continue;
            const uint64_t changesBefore = Transform::changes();
            a.OnCollision(b);
            if (Transform::changes() == changesBefore) continue;
            // A contact that moved anything leaves the boxes behind: take them again and
            // go on with the pairs after this one. Members of the first group after this
            // one are measured again when their turn comes.
            const bool movedSecond = Remeasure(second_, secondBoxes_);
            const bool movedFirst = !identical && VersionOf(first[i]) != first[i].version;
            if (!movedSecond && !movedFirst) continue;
            if (movedFirst) Measure(first[i], firstBoxes[i], first[i].version);
            if (movedSecond) grid_.Build(secondBoxes_);
            grid_.Query(firstBoxes[i], j, candidates_);
            // The candidate list was just replaced, so k is set to wrap round to 0 at the loop's
            // ++k. As the query starts after j, no pair is told twice: if i = 0 meets j = 2 and
            // members move, the next candidates are 3 and up.
            k = static_cast<size_t>(-1);
        }
    }
}

void CollisionMonitor2D::Validate(DataChecker& check) const {
    if (group1.empty()) check.Warning("group1 is empty: no member joins a group without a name by default");
    if (group2.empty()) check.Warning("group2 is empty: no member joins a group without a name by default");
}

}  // namespace Quarnel::Salvex::Framework

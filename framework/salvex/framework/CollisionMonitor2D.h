#pragma once
// CollisionMonitor2D: tests, once every frame after all updates, each member of `group1`
// against each member of `group2` for overlapping colliders and calls OnCollision of the
// first group's member for every overlap. Pairs come in the order of the plain double
// loop over the two groups (for one group named twice, each unordered pair of distinct
// members once, the earlier member told); contacts have no memory between frames.
//
// The pass asks the physics for collider distances only where the members' boxes meet
// (an OverlapGrid over the second group); a contact that moves members makes the grid
// be rebuilt, so the answers stay those of the plain loop.
//
// The class-wide registry of groups is made on demand and never shrinks; only its
// members come and go (a member is in its group while it is enabled).

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/OverlapGrid.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class CollisionMonitor2D : public engine::Behaviour {
    SL_COMPONENT(CollisionMonitor2D, engine::Behaviour)
public:
    class Group {
    public:
        std::string id;
        // Enabled members in order of registration.
        std::vector<engine::Ref<CollisionBase2D>> list;
    };

    // The group whose members receive OnCollision.
    std::string group1 = "Player";
    // The group whose members are passed to them.
    std::string group2 = "Enemy";

    // Every group made so far, in order of creation (held by pointer so a group found
    // once stays valid).
    static inline std::vector<std::unique_ptr<Group>> list;

    // Appends the member to the group `id`, making the group when there is none.
    static void Add(const std::string& id, CollisionBase2D* member);
    // Removes the member's first occurrence from the group `id`, if any.
    static void Remove(const std::string& id, CollisionBase2D* member);
    // The group `id` or none.
    static Group* Get(const std::string& id);
    // Whether any collider of `colliders1` overlaps any of `colliders2` (a collider never
    // meets itself).
    static bool _Check(const std::vector<engine::Ref<engine::Collider2D>>& colliders1,
                       const std::vector<engine::Ref<engine::Collider2D>>& colliders2);

    void LateUpdate() override;
    // One pass over the two groups.
    void _Check();
    void Validate(engine::DataChecker& check) const override;

private:
    struct Entry {
        engine::Ref<CollisionBase2D> member;
        uint64_t version = 0;  // the colliders' transforms when the box was taken
    };
    bool IsValid() const { return enabled() && gameObject()->activeInHierarchy(); }
    static bool IsValid(const Entry& e);
    static void Measure(const Entry& e, OverlapGrid::Box& box, uint64_t& version);
    static uint64_t VersionOf(const Entry& e);
    // Takes the boxes of `entries` again where their transforms moved; true if any did.
    static bool Remeasure(std::vector<Entry>& entries, std::vector<OverlapGrid::Box>& boxes);
    static void Snapshot(const Group& group, std::vector<Entry>& entries,
                         std::vector<OverlapGrid::Box>& boxes);

    std::vector<Entry> first_, second_;
    std::vector<OverlapGrid::Box> firstBoxes_, secondBoxes_;
    std::vector<int> candidates_;
    OverlapGrid grid_;
};

}  // namespace Quarnel::Salvex::Framework

#pragma once
// PlayersGroup: marks a player-controlled ship and finds the players by id. The member
// list is class-wide and rebuilt lazily: enabling or disabling any PlayersGroup only
// marks it stale, and the next use searches the loaded scenes again. Between rebuilds a
// member may have been destroyed; every operation tests each member for being alive.
// Ids are compared exactly (case-sensitive).

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Quarnel::Tindral::Framework {

class PlayersGroup : public engine::Behaviour {
    SL_COMPONENT(PlayersGroup, engine::Behaviour)
public:
    std::string id = "Player 1";

    // The member list, rebuilt first when stale. The list object is never replaced, so a
    // caller holding it sees each rebuild's contents.
    static const std::vector<engine::Ref<PlayersGroup>>& GetList();
    // Members alive, active and enabled.
    static int Count();
    // The object of the first member (list order) alive, active and enabled with this id.
    static engine::GameObject* Get(const std::string& id);
    // `locked` while it is alive and active; else the object of the first member alive,
    // active and enabled; none when there is none.
    static engine::GameObject* GetFirstAvailable(const engine::Ref<engine::GameObject>& locked);
    // GetFirstAvailable of the object it returned last time, so the same ship keeps
    // being returned while it stays alive and active.
    static engine::GameObject* GetFirstAvailableAndLock();
    // `locked` while it is alive and active; else the object of a random member (none if
    // that member was destroyed; its enabled state is not tested), none for no members.
    static engine::GameObject* GetRandom(const engine::Ref<engine::GameObject>& locked);
    static engine::GameObject* GetRandomAndLock();
    // Whether the object's PlayersGroup is in the current list.
    static bool IsMember(const engine::GameObject* gameObject);

    void OnEnable() override;
    void OnDisable() override;

    // Class-wide bookkeeping.
    static inline std::vector<engine::Ref<PlayersGroup>> _list;
    static inline bool _update = true;
    static inline engine::Ref<engine::GameObject> _firstAvailableLocked;
    static inline engine::Ref<engine::GameObject> _randomLocked;
};

}  // namespace Quarnel::Tindral::Framework

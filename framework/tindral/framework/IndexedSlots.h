#pragma once
// Per-player slots grown on demand: the array behind PlayerData.Get and SceneData.Get.
// Asking for index i makes the array at least i + 1 slots long, keeping what is there,
// and fills slot i on first use. A negative index gives none. Entries live on the heap,
// so a pointer handed out stays valid when the array grows.

#include "engine/core/Log.h"

#include <memory>
#include <vector>

namespace Quarnel::Tindral::Framework {

// No game has this many players; a larger index is a bug in the caller, answered with
// none (and a warning) instead of an allocation that could take the process down.
inline constexpr int kMaxPlayerIndex = 1023;

template <class T, class Make>
T* GetOrCreateSlot(std::vector<std::unique_ptr<T>>& slots, int index, const char* owner, Make&& make) {
    if (index < 0) return nullptr;
    if (index > kMaxPlayerIndex) {
        engine::Log::Warning("{}.Get({}): player indices go up to {}; no entry given", owner, index,
                             kMaxPlayerIndex);
        return nullptr;
    }
    if (static_cast<size_t>(index) >= slots.size()) slots.resize(static_cast<size_t>(index) + 1);
    if (!slots[index]) slots[index] = make();
    return slots[index].get();
}

}  // namespace Quarnel::Tindral::Framework

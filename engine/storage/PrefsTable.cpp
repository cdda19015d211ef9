/*
 * Keeps values and their unsaved changes together: Set and Erase mark single entries, EraseAll
 * swaps those marks for one flag, and MarkSaved drops both once the file agrees.
 */
#include "engine/storage/PrefsTable.h"

#include <utility>

namespace engine {

const PrefValue* PrefsTable::Find(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.value) return nullptr;
    return &*it->second.value;
}

void PrefsTable::Set(const std::string& key, PrefValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{}).first;
    it->second.value = std::move(value);
    MarkChanged(it->second);
}

void PrefsTable::Erase(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.value) return;
    // The emptied entry stays in the map so that ForEachChange can report the deletion.
    it->second.value.reset();
    MarkChanged(it->second);
}

void PrefsTable::EraseAll() {
    entries_.clear();
    // The erasedAll_ flag covers whatever was marked before; a later Set counts from 1 again.
    changed_ = 0;
    erasedAll_ = true;
}

void PrefsTable::Load(std::string key, PrefValue value) {
    entries_.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

void PrefsTable::Clear() {
    entries_.clear();
    changed_ = 0;
    erasedAll_ = false;
}

void PrefsTable::MarkSaved() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.value; });
    for (auto& [key, entry] : entries_) entry.changed = false;
    changed_ = 0;
    erasedAll_ = false;
}

void PrefsTable::MarkChanged(Entry& entry) {
    // Two Sets of one key raise changed_ to 1, not 2.
    if (entry.changed) return;
    entry.changed = true;
    ++changed_;
}

}  // namespace engine

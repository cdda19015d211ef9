#pragma once
// The store's values in memory, with a mark on every key changed since the last save so
// that a save writes only those. A deleted key stays as an empty entry until the save
// that removes it from the file.

#include "engine/storage/PrefValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class PrefsTable {
public:
    // The value under `key`, or null when the key is absent.
    const PrefValue* Find(const std::string& key) const;

    void Set(const std::string& key, PrefValue value);
    void Erase(const std::string& key);
    void EraseAll();

    // Puts a value read from the file: the file already holds it, so it is no change.
    void Load(std::string key, PrefValue value);
    // Forgets every value and every change.
    void Clear();

    bool HasChanges() const { return changed_ > 0 || erasedAll_; }
    // True when every stored key must go before the changed keys are written.
    bool erasedAll() const { return erasedAll_; }
    // Calls `f(key, value)` for each changed key; `value` is null for a deleted key.
    template <class F>
    void ForEachChange(F&& f) const {
        for (const auto& [key, entry] : entries_) {
            if (entry.changed) f(key, entry.value ? &*entry.value : nullptr);
        }
    }
    // Every key with its value, in key order.
    std::vector<std::pair<std::string, PrefValue>> Sorted() const;
    // The changes are in the file now: drop their marks and the deleted entries.
    void MarkSaved();

private:
    struct Entry {
        std::optional<PrefValue> value;
        bool changed = false;
    };
    void MarkChanged(Entry& entry);

    std::unordered_map<std::string, Entry> entries_;
    size_t changed_ = 0;
    bool erasedAll_ = false;
};

}  // namespace engine

/*
 * Keeps the slot table that lets handles detect destroyed objects. The Object constructor takes a
 * slot and the destructor gives it back, raising the slot's generation so that old handles stop
 * matching.
 */
#include "engine/core/Object.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::vector<ObjectTable::Entry>& ObjectTable::entries() {
    static std::vector<Entry> e(1);  // slot 0 is never used
    return e;
}

std::vector<uint32_t>& ObjectTable::freeSlots() {
    static std::vector<uint32_t> f;
    return f;
}

ObjectHandle ObjectTable::Add(Object* o) {
    auto& es = entries();
    auto& fs = freeSlots();
    uint32_t slot;
    if (!fs.empty()) {
        slot = fs.back();
        fs.pop_back();
    } else {
        // Slots start at 1 because entry 0 is a permanent filler, which keeps a default handle
        // from naming an object.
        slot = static_cast<uint32_t>(es.size());
        es.emplace_back();
    }
    es[slot].object = o;
    return {slot, es[slot].generation};
}

void ObjectTable::Remove(ObjectHandle h) {
    auto& es = entries();
    // A stale or repeated removal stops here, so it can't free a slot that now belongs to another
    // object.
    if (h.slot == 0 || h.slot >= es.size() || es[h.slot].generation != h.generation) return;
    es[h.slot].object = nullptr;
    // Slot 5 at generation 1 becomes generation 2, so the old handle {5, 1} reads as none even
    // after reuse. Wrapping past 4294967295 skips 0, the generation of unset handles.
    if (++es[h.slot].generation == 0) es[h.slot].generation = 1;
    freeSlots().push_back(h.slot);
}

size_t ObjectTable::LiveCount() {
    return entries().size() - 1 - freeSlots().size();
}

namespace {
uint64_t nextSerial = 1;
}

Object::Object() : handle_(ObjectTable::Add(this)), serial_(nextSerial++) {}

Object::~Object() {
    ObjectTable::Remove(handle_);
}

void ThrowDeadReference(const char* typeName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeName, nullptr, nullptr, &status),
                                                    std::free);
    // typeName may now point into the buffer of readable, which must live until the message is
    // formatted.
    if (status == 0 && readable) typeName = readable.get();
    throw DeadReferenceError(fmt::format("reference to a destroyed or missing {} was used", typeName));
}

}  // namespace engine

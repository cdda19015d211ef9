#pragma once
// Object: the base of everything that lives in a scene (game objects and their
// components). Every object owns a slot in the object table; Ref<T> holds the slot
// and its generation, so a handle to a destroyed object reads as none instead of
// dangling.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

// The table of live objects. Slots are reused; each reuse bumps the generation.
class ObjectTable {
public:
    static ObjectHandle Add(Object* o);
    static void Remove(ObjectHandle h);
    static Object* Get(ObjectHandle h) {
        if (h.slot >= entries().size()) return nullptr;
        const Entry& e = entries()[h.slot];
        return e.generation == h.generation ? e.object : nullptr;
    }
    static size_t LiveCount();

private:
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& entries();
    static std::vector<uint32_t>& freeSlots();
};

// Thrown when code dereferences a reference to an object that is gone. The frame loop
// catches it around every callback and logs it, so it never takes the game down.
class DeadReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    uint64_t GetInstanceID() const { return (uint64_t(handle_.generation) << 32) | handle_.slot; }

    // Creation order across all objects; draws and searches use it to stay stable.
    uint64_t serial() const { return serial_; }

    // True once Destroy() was called on this object (it is still alive until the end
    // of the frame).
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class World;
    bool destroyRequested_ = false;

private:
    ObjectHandle handle_;
    uint64_t serial_;
};

[[noreturn]] void ThrowDeadReference(const char* typeName);

// A weak handle to an Object of type T. Tests false once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : ObjectHandle{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return static_cast<T*>(ObjectTable::Get(handle_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    ObjectHandle handle() const { return handle_; }
    // True when the handle was set at some point, alive or not.
    bool wasAssigned() const { return handle_.generation != 0; }
    void reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* checked() const {
        T* p = get();
        if (!p) ThrowDeadReference(typeid(T).name());
        return p;
    }
    ObjectHandle handle_;
};

}  // namespace engine

#pragma once
// UiEvent: native C++ listeners of a widget event (a click, a value change), beside the
// data bindings designers write. A listener may remove itself, or add others, while the
// event runs: removed ones are skipped, added ones hear the next call.
//
//   const ListenerId id = slider->valueChanged.AddListener([](float v) { ... });
//   slider->valueChanged.RemoveListener(id);

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint32_t;

template <class... Args>
class UiEvent {
public:
    ListenerId AddListener(std::function<void(Args...)> fn) {
        const ListenerId id = ++lastId_;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (Entry& e : listeners_)
            if (e.id == id) e.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : listeners_) e.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const Entry& e : listeners_) n += e.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        const size_t n = listeners_.size();
        ++depth_;
        for (size_t i = 0; i < n; ++i) {
            // Copied: the listener may add others, which can move the vector.
            if (auto fn = listeners_[i].fn) fn(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine

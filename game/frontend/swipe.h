#pragma once
// A snapping horizontal carousel: the children of this object are its items, and a
// horizontal scrollbar (value 0 at the first item, 1 at the last) drives it, usually
// the scrollbar of the scroll view that holds the items, so that dragging with a finger
// or the mouse moves it. Released, it glides to the nearest item; pressing an item's
// button glides there for a second. The item in the middle grows, and so does its
// partner among the children of `imageContent` (a row of pictures or page dots).

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class Scrollbar;
}

class swipe : public engine::Behaviour {
    SL_COMPONENT(swipe, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> scrollbar;
    engine::Ref<engine::GameObject> imageContent;
    float scroll_pos = 0;
    std::vector<float> pos;
    bool runIt = false;
    float time = 0;
    engine::Ref<engine::GameObject> takeTheBtn;
    int btnNumber = 0;

    static constexpr float kGlide = 0.1f;
    static constexpr float kTransitionSeconds = 1.f;

    void Update() override;
    void WhichBtnClicked(engine::GameObject* btn);
    // Puts item `index` in the middle at once (the hangar opening on the selected ship).
    void GoTo(int index);
    void GecisiDuzenle(float distance, const std::vector<float>& positions, engine::GameObject* btn);

    // The item whose window (its position ± half a step) strictly holds `value`; -1 when none.
    int ItemAt(float value) const;

private:
    engine::Scrollbar* bar() const;
    void Layout(int n);
    void Grow(int selected);

    float step_ = 0;
};

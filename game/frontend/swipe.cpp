/*
 * Keeps scroll_pos as the point the carousel should rest at and moves the scrollbar toward the
 * item whose window holds it. Update lays out the positions afresh, runs a pending button
 * transition, then follows the held pointer or glides, and last scales the items. WhichBtnClicked
 * only sets the target and runIt for later Update calls to carry out, while GoTo moves the bar
 * itself.
 */
#include "frontend/swipe.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(swipe) {
    t.Field("scrollbar", &swipe::scrollbar)
        .Field("imageContent", &swipe::imageContent)
        .Field("scroll_pos", &swipe::scroll_pos)
        .Field("pos", &swipe::pos)
        .Field("runIt", &swipe::runIt)
        .Field("time", &swipe::time)
        .Field("takeTheBtn", &swipe::takeTheBtn)
        .Field("btnNumber", &swipe::btnNumber);
    t.Method("WhichBtnClicked", &swipe::WhichBtnClicked);
}

namespace {

const Vector2 kItemSelected{2.4054f, 2.4054f};
const Vector2 kItemOther{1.82f, 1.8f};
const Vector2 kPartnerSelected{4.5f, 4.5f};
const Vector2 kPartnerOther{2.5f, 2.5f};

// One linear step of a tenth of the way. The depth scale stays 1: 0 would leave the UI
// matrix without an inverse, and the item could no longer be hit.
void ScaleToward(Transform* t, Vector2 target) {
    if (!t) return;
    const Vector3 s = t->localScale();
    t->SetLocalScale({s.x + (target.x - s.x) * swipe::kGlide, s.y + (target.y - s.y) * swipe::kGlide, 1.f});
}

}  // namespace

Scrollbar* swipe::bar() const {
    return scrollbar ? scrollbar->GetComponent<Scrollbar>() : nullptr;
}

// With fewer than two items there is nothing to choose between: the carousel stands.
void swipe::Layout(int n) {
    // Spreads n items evenly over 0 to 1: five items give a step of 0.25 and positions 0, 0.25,
    // 0.5, 0.75 and 1.
    pos.resize(static_cast<size_t>(std::max(n, 0)));
    step_ = n > 1 ? 1.f / static_cast<float>(n - 1) : 0.f;
    for (int i = 0; i < n; ++i) pos[i] = step_ * static_cast<float>(i);
}

int swipe::ItemAt(float value) const {
    if (pos.size() < 2) return -1;
    // A value exactly halfway between two items, such as 0.125 with a step of 0.25, is in neither
    // window and gives -1; Update then neither glides nor enlarges an item.
    for (size_t i = 0; i < pos.size(); ++i)
        if (value < pos[i] + step_ / 2 && value > pos[i] - step_ / 2) return static_cast<int>(i);
    return -1;
}

void swipe::Update() {
    const int n = transform()->childCount();
    Layout(n);
    Scrollbar* sb = bar();
    if (n < 2 || !sb) return;
    if (runIt) GecisiDuzenle(step_, pos, takeTheBtn.get());
    if (Input::GetMouseButton(0)) {
        scroll_pos = sb->value;
    } else if (const int i = ItemAt(scroll_pos); i >= 0) {
        // Covers a tenth of the remaining gap per frame: from 0.5 toward 0.75 the bar goes to
        // 0.525, then 0.5475.
        sb->SetValue(sb->value + (pos[i] - sb->value) * kGlide);
    }
    Grow(ItemAt(scroll_pos));
}

void swipe::Grow(int selected) {
    Transform* partners = imageContent ? imageContent->transform() : nullptr;
    for (int j = 0; j < transform()->childCount(); ++j) {
        const bool chosen = j == selected;
        ScaleToward(transform()->GetChild(j), chosen ? kItemSelected : kItemOther);
        if (partners) ScaleToward(partners->GetChild(j), chosen ? kPartnerSelected : kPartnerOther);
    }
}

void swipe::GecisiDuzenle(float, const std::vector<float>& positions, GameObject* btn) {
    Scrollbar* sb = bar();
    if (sb && ItemAt(scroll_pos) >= 0 && btnNumber >= 0 && btnNumber < static_cast<int>(positions.size())) {
        // The clamp limits the step to the whole gap, so a long frame cannot overshoot the item.
        sb->SetValue(sb->value +
                     (positions[btnNumber] - sb->value) * std::clamp(Time::deltaTime(), 0.f, 1.f));
        // Drops the "clicked" name, so that the next search by name does not match this button
        // again.
        if (btn) btn->SetName(".");
    }
    time += Time::deltaTime();
    if (time > kTransitionSeconds) {
        time = 0;
        runIt = false;
    }
}

void swipe::GoTo(int index) {
    Layout(transform()->childCount());
    if (index < 0 || index >= static_cast<int>(pos.size()) || pos.size() < 2) return;
    // Target and bar get the same value, which leaves Update no gap to glide over.
    scroll_pos = pos[index];
    if (Scrollbar* sb = bar()) sb->SetValue(scroll_pos);
}

// The pressed button's index among its siblings, found by the name it is given here.
void swipe::WhichBtnClicked(GameObject* btn) {
    if (!btn || !btn->transform()->parent()) return;
    btn->SetName("clicked");
    Transform* parent = btn->transform()->parent();
    // Positions come from the button's row here, but Update lays them out from the items, so a
    // button reaches its own item only if both rows have equally many children.
    Layout(parent->childCount());
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->GetChild(i)->gameObject()->name() != "clicked") continue;
        btnNumber = i;
        takeTheBtn = Ref<GameObject>(btn);
        time = 0;
        scroll_pos = pos.empty() ? 0 : pos[i];
        runIt = true;
    }
}

/*
 * Makes timed copies of randomly picked templates and places them around the camera's view. Awake
 * switches off the templates, or disables the spawner if it has none. Each frame Update calls
 * UpdateSpawner, which runs the timer and the count and calls OnSpawn, which in turn places the
 * copy through SetPosition. These three are virtual, so a subclass can replace timing, making or
 * placing separately. timer and counter are both settings and live state, and change as the
 * spawner runs.
 */
#include "framework/spawners/SimpleSpawner.h"

#include "framework/salvex/framework/SceneTemplate.h"
#include "framework/spawners/CameraView.h"
#include "framework/tindral/framework/RendererHelpers.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

using namespace engine;
namespace T = Quarnel::Tindral::Framework;

SL_REFLECT(Quarnel::Salvex::Framework::SimpleSpawner) {
    using C = Quarnel::Salvex::Framework::SimpleSpawner;
    t.Field("prefab", &C::prefab).Field("parent", &C::parent).Field("startPosition", &C::startPosition);
    t.Field("timer", &C::timer).Field("delay", &C::delay).Field("counter", &C::counter);
    t.Field("trackProgress", &C::trackProgress);
}

namespace Quarnel::Salvex::Framework {

namespace {
// SetPosition draws an edge as a number from 0 to 3, so these values must stay in that range
// without gaps.
enum Edge { kLeft, kRight, kTop, kBottom };
}  // namespace

bool SimpleSpawner::HasTemplate() const {
    for (const Ref<GameObject>& p : prefab)
        if (p) return true;
    return false;
}

void SimpleSpawner::Awake() {
    if (!HasTemplate()) {
        SetEnabled(false);
        return;
    }
    SpawnerBase::ProgressCounter::Reset();
    for (const Ref<GameObject>& p : prefab) DeactivateSceneTemplate(p.get());
    if (trackProgress) CountPlannedSpawns(counter);
}

void SimpleSpawner::Update() {
    UpdateSpawner();
}

void SimpleSpawner::UpdateSpawner() {
    // This also guarantees that OnSpawn draws its index from a non-empty list.
    if (!HasTemplate()) {
        SetEnabled(false);
        return;
    }
    const float dt = Time::deltaTime();
    // An endless spawner makes at most one copy per frame, even with no delay, and its new wait
    // starts counting on the next frame. With a delay of 1 and frames of 0.4 seconds it spawns
    // every fourth frame; the counted loop, which takes off the first 0.4 at once, spawns every
    // third.
    if (counter == -1) {
        if (timer > 0) {
            timer -= dt;
        } else if (OnSpawn()) {
            timer = delay;
        }
        return;
    }
    // Counted: after each copy the wait starts again in the same frame, so a delay of 0
    // or less makes every remaining copy at once.
    while (counter >= 1) {
        if (timer > 0) {
            timer -= dt;
            return;
        }
        if (!OnSpawn()) return;  // an empty entry: the count is kept, and tried next frame
        if (--counter <= 0) {
            SetEnabled(false);
            return;
        }
        timer = delay;
    }
}

GameObject* SimpleSpawner::OnSpawn() {
    const int index = Random::Range(0, static_cast<int>(prefab.size()));
    GameObject* original = prefab[index].get();
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original);
    if (!copy) return nullptr;
    if (trackProgress) TrackSpawn(copy);
    // The copy is placed before it is activated, so it is already at its start when it becomes
    // active.
    SetPosition(copy);
    copy->transform()->SetParent(parent.get());
    copy->SetActive(true);
    return copy;
}

void SimpleSpawner::SetPosition(GameObject* obj) {
    Transform* t = obj->transform();
    int edge = kLeft;
    switch (startPosition) {
        case StartPosition::Left:
            edge = kLeft;
            break;
        case StartPosition::Right:
            edge = kRight;
            break;
        case StartPosition::Top:
            edge = kTop;
            break;
        case StartPosition::Bottom:
            edge = kBottom;
            break;
        case StartPosition::LeftOrRight:
            edge = Random::Range(0, 2) == 0 ? kLeft : kRight;
            break;
        case StartPosition::TopOrBottom:
            edge = Random::Range(0, 2) == 0 ? kTop : kBottom;
            break;
        case StartPosition::Random:
            edge = Random::Range(0, 4);
            break;
        case StartPosition::Fixed:
            // Fixed needs no camera and takes over the spawner's z; the edge placements below set
            // z to 0.
            t->SetPosition(transform()->position());
            return;
    }
    CameraView view;
    // Without a view the copy stays where Instantiate put it, and it is still activated by
    // OnSpawn.
    if (!CameraView::At(transform()->position(), view)) return;
    const Vector2 size = T::RendererHelpers::GetSize(obj);
    const float w = size.x, h = size.y;
    Vector3 p{0, 0, 0};
    switch (edge) {
        case kLeft:
            // With the view's left at -8 and a width of 2, x is -9 and the copy's right side
            // touches the edge. For a view from -5 to 5 and a height of 2, y lies between -7 and
            // 7.
            p = {view.left - w / 2, Random::Range(view.bottom - h, view.top + h), 0};
            break;
        case kRight:
            p = {view.right + w / 2, Random::Range(view.bottom - h, view.top + h), 0};
            break;
        case kTop:
            p = {Random::Range(view.left - w, view.right + w), view.top + h / 2, 0};
            break;
        // Only kBottom arrives here, as the other three edges have their own cases.
        default:
            p = {Random::Range(view.left - w, view.right + w), view.bottom - h / 2, 0};
            break;
    }
    t->SetPosition(p);
}

void SimpleSpawner::Validate(DataChecker& check) const {
    if (!HasTemplate())
        check.Warning("prefab has no template set: the spawner disables itself and spawns nothing");
    if (counter < -1) check.Warning("counter below -1: the spawner stays idle");
}

}  // namespace Quarnel::Salvex::Framework

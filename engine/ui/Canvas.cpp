/*
 * Sizes each canvas to the screen, maps it to pixels, and updates, draws and hit-tests root
 * canvases in order. Enabled canvases sit in the registry, and SortOrdered picks the roots from it
 * into ordered_, which the static methods walk. Layout is computed lazily, once per layout pass,
 * and version numbers tell when the rect or the matrix has changed. RaycastAll uses the order left
 * by the last UpdateAll or DrawAll.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

SL_REFLECT(Canvas) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("scaler", &Canvas::scaler);
}

namespace {

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Lower sorting orders come first and so are drawn underneath; ties follow the hierarchy.
bool DrawsBefore(Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return IsBeforeInHierarchy(a->transform(), b->transform());
}

}  // namespace

Canvas::~Canvas() {
    std::erase(registry(), this);
    std::erase(ordered_, this);
}

void Canvas::OnUiEnable() {
    registry().push_back(this);
}

void Canvas::OnUiDisable() {
    std::erase(registry(), this);
    std::erase(ordered_, this);
}

const std::vector<Canvas*>& Canvas::All() {
    return registry();
}

// ---- screen layout ----------------------------------------------------------------

void Canvas::EnsureLayout() {
    if (stamp_ == RectTransform::passStamp()) return;
    stamp_ = RectTransform::passStamp();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float scale = scaler.ScaleFactorFor(screen);
    // A rectVersion_ of 0 counts as changed, so the rect is computed even if the screen and scale
    // match the stored values.
    const bool changed = screen != seenScreen_ || scale != scale_ || rectVersion_ == 0;
    if (changed) {
        seenScreen_ = screen;
        scale_ = scale;
        const Vector2 size = screen / scale;
        // The rect is in canvas units around a central origin: a 1920x1080 screen at scale 1.5
        // gives 1280x720, starting at (-640, -360).
        rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        rectVersion_ = RectTransform::NextVersion();
    }
    if (isRootCanvas()) PlaceTransform(screen, scale);
    // Read after PlaceTransform, so that any move made there is already included in the version
    // compared and stored.
    const uint32_t version = transform()->version();
    if (hasMatrix_ && !changed && version == seenTransformVersion_) return;
    // Scales first, then moves the origin to the screen centre: on that 1920 wide screen, canvas x
    // 100 lands at 960 + 150 = 1110.
    const Matrix4 canvasToScreen =
        glm::scale(glm::translate(Matrix4(1.f), Vector3(screen * 0.5f, 0.f)), Vector3(scale, scale, 1.f));
    worldToScreen_ = canvasToScreen * transform()->worldToLocalMatrix();
    hasMatrix_ = true;
    seenTransformVersion_ = version;
    screenVersion_ = RectTransform::NextVersion();
}

// Only a canvas without a parent is placed. The setters are called only on a difference, and z is
// kept as it was set.
void Canvas::PlaceTransform(Vector2 screen, float scale) {
    Transform* t = transform();
    if (t->parent()) return;
    const Vector3 position(screen * 0.5f, t->localPosition().z);
    const Vector3 size(scale, scale, 1.f);
    if (t->localPosition() != position) t->SetLocalPosition(position);
    if (t->localScale() != size) t->SetLocalScale(size);
}

float Canvas::scaleFactor() {
    RectTransform::BeginLayoutPass();
    EnsureLayout();
    return scale_;
}

Rect Canvas::rect() {
    RectTransform::BeginLayoutPass();
    EnsureLayout();
    return rect_;
}

bool Canvas::isRootCanvas() {
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() {
    const uint64_t epoch = structureEpoch();
    const uint32_t version = transform()->version();
    // The cached root holds while neither the structure epoch nor this transform's version has
    // moved.
    if (root_ && epoch == rootEpoch_ && version == rootVersion_) return root_;
    root_ = this;
    // The walk goes all the way up without stopping at the first match, so the topmost enabled
    // canvas wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root_ = c;
    rootEpoch_ = epoch;
    rootVersion_ = version;
    return root_;
}

// ---- the pass -----------------------------------------------------------------------

void Canvas::UpdateCanvas(bool refreshWidgets) {
    tree_.Sync(transform());
    if (refreshWidgets) {
        tree_.RefreshWidgets();
        // A widget's refresh can disable this canvas, which ends the update. Otherwise the second
        // Sync picks up changes the refresh made to the hierarchy before layout runs.
        if (!isActiveAndEnabled()) return;
        tree_.Sync(transform());
    }
    RectTransform::BeginLayoutPass();
    tree_.Layout();
}

void Canvas::DrawCanvas(DrawList& list) {
    tree_.Draw(list, scale_);
}

GameObject* Canvas::Raycast(Vector2 screen) const {
    return tree_.Raycast(screen);
}

void Canvas::SortOrdered() {
    ordered_.clear();
    for (Canvas* c : registry())
        if (c->isRootCanvas()) ordered_.push_back(c);
    // Insertion sort: a handful of canvases, usually in order already.
    for (size_t i = 1; i < ordered_.size(); ++i)
        for (size_t j = i; j > 0 && DrawsBefore(ordered_[j], ordered_[j - 1]); --j)
            std::swap(ordered_[j], ordered_[j - 1]);
}

void Canvas::UpdateAll(bool refreshWidgets) {
    SortOrdered();
    // By index and re-checked: refreshing widgets may disable canvases.
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->UpdateCanvas(refreshWidgets);
    // Refreshing may have enabled, disabled or reordered canvases, so the list is rebuilt for
    // later draws and raycasts.
    if (refreshWidgets) SortOrdered();
}

void Canvas::DrawAll(DrawList& list) {
    UpdateAll(false);
    for (Canvas* c : ordered_) c->DrawCanvas(list);
}

GameObject* Canvas::RaycastAll(Vector2 screen) {
    // Runs backwards because the canvas drawn last is on top and should take the hit first.
    for (size_t i = ordered_.size(); i-- > 0;)
        if (GameObject* hit = ordered_[i]->Raycast(screen)) return hit;
    return nullptr;
}

}  // namespace engine

/*
 * Works out UI rectangles from the parent down, and the matrix that takes them to screen pixels.
 * The queries start a new pass through Refresh; EnsureLayout then finds the parent, lays it out
 * first, places this object in the parent's rectangle and updates corners and bounds. Stored
 * inputs and version numbers tell the steps what changed, so results that still hold are kept.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

SL_REFLECT(RectTransform) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

// Enabled, active or not: an inactive panel still lays out when asked.
Canvas* EnabledCanvasOn(GameObject* go) {
    Canvas* c = go->GetComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

}  // namespace

void RectTransform::DumpState(Json& out) const {
    // Reports the stored layout without a refresh, so the values are those of the last
    // EnsureLayout.
    out["rect"] = Json::array({rect_.x, rect_.y, rect_.width, rect_.height});
    out["screenBounds"] = Json::array({bounds_.x, bounds_.y, bounds_.width, bounds_.height});
}

void RectTransform::OnAttached() {
    self_ = transform();
}

void RectTransform::Refresh() {
    BeginLayoutPass();
    EnsureLayout();
}

Rect RectTransform::rect() {
    Refresh();
    return rect_;
}

void RectTransform::GetWorldCorners(Vector2 (&corners)[4]) {
    Refresh();
    for (int i = 0; i < 4; ++i) corners[i] = corners_[i];
}

const Matrix4& RectTransform::localToScreenMatrix() {
    Refresh();
    return localToScreen_;
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) {
    Refresh();
    return Vector2(glm::inverse(localToScreen_) * Vector4(screen, 0.f, 1.f));
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 local) {
    Refresh();
    return Vector2(localToScreen_ * Vector4(local, 0.f, 1.f));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) {
    return rect().Contains(ScreenToLocalPoint(screen));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Refresh();
    const int i = static_cast<int>(axis);
    // The anchors already give part of the size, and sizeDelta supplies the rest. In a parent 800
    // wide with anchors at 0.25 and 0.75 they span 400, so a size of 500 needs a sizeDelta of 100.
    // The rectangle itself follows at the next layout.
    sizeDelta[i] = size - parentRectValue_.size()[i] * (anchorMax[i] - anchorMin[i]);
}

Canvas* RectTransform::canvas() {
    Refresh();
    return canvas_;
}

Canvas* RectTransform::FindCanvasAbove() const {
    for (Transform* t = self_->parent(); t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) return c->rootCanvas();
    return nullptr;
}

void RectTransform::ResolveParent() {
    Transform* parent = self_->parent();
    const uint64_t epoch = structureEpoch();
    const bool same = parent == resolvedParent_ && epoch == resolvedEpoch_;
    // Above a plain parent, any reparenting further up moves this Transform too.
    if (same && (!plainParent_ || self_->version() == resolvedVersion_)) return;
    resolvedParent_ = parent;
    resolvedEpoch_ = epoch;
    resolvedVersion_ = self_->version();
    ownCanvas_ = EnabledCanvasOn(gameObject());
    parentRect_ = nullptr;
    parentCanvas_ = nullptr;
    if (parent) {
        parentRect_ = parent->gameObject()->GetComponent<RectTransform>();
        // A disabled RectTransform on the parent counts as absent, which lets a canvas there take
        // its place.
        if (parentRect_ && !parentRect_->enabled()) parentRect_ = nullptr;
        if (!parentRect_) parentCanvas_ = EnabledCanvasOn(parent->gameObject());
    }
    plainParent_ = parent && !parentRect_ && !parentCanvas_;
}

void RectTransform::EnsureLayout() {
    if (stamp_ == passStamp_) return;
    // Stamped before the work starts, so a call that comes back here during the same pass returns
    // at once instead of recursing.
    stamp_ = passStamp_;
    ResolveParent();
    // The parent goes first, because its canvas, rectangle and version are read below.
    if (parentRect_) parentRect_->EnsureLayout();

    if (ownCanvas_ && ownCanvas_->isRootCanvas()) {
        // The root canvas's own rectangle is the canvas: the canvas places the Transform.
        canvas_ = ownCanvas_;
        canvas_->EnsureLayout();
        if (rect_ != canvas_->laidOutRect() || !placed_) {
            rect_ = canvas_->laidOutRect();
            rectVersion_ = NextVersion();
            placed_ = true;
        }
        UpdateScreenMatrix();
        return;
    }
    if (parentRect_) {
        canvas_ = parentRect_->canvas_;
        UpdateRect(parentRect_->rect_, parentRect_->rectVersion_);
    } else if (parentCanvas_) {
        canvas_ = parentCanvas_->rootCanvas();
        parentCanvas_->EnsureLayout();
        UpdateRect(parentCanvas_->laidOutRect(), parentCanvas_->laidOutRectVersion());
    } else {
        // A plain parent (or none) is a point at its origin.
        canvas_ = FindCanvasAbove();
        // NextVersion starts at 1, so 0 is free to stand for this fixed empty rectangle. With
        // nothing to span, the anchors have no effect and the size is sizeDelta alone.
        UpdateRect(Rect{}, 0);
    }
    UpdateScreenMatrix();
}

void RectTransform::UpdateRect(const Rect& parentRect, uint64_t parentVersion) {
    const Vector3 local = self_->localPosition();
    // A local position other than the one last written means something else moved the Transform,
    // and the difference goes into anchoredPosition: written x 10, now 15, adds 5. Before the
    // first placement there is nothing to compare with, so the position found is ignored.
    if (placed_ && (local.x != written_.x || local.y != written_.y))
        anchoredPosition += Vector2(local.x - written_.x, local.y - written_.y);
    const Inputs now{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    if (placed_ && now == seen_ && parentVersion == seenParentVersion_) return;

    // For a parent from x -400 to 400, anchors 0 and 1, sizeDelta -20 and pivot 0.5: the span is
    // 800, the size 780, the anchor point 0, and the own rectangle runs from -390 to 390.
    const Vector2 lo = parentRect.min() + anchorMin * parentRect.size();
    const Vector2 hi = parentRect.min() + anchorMax * parentRect.size();
    const Vector2 size = hi - lo + sizeDelta;
    const Vector2 anchorPoint = lo + (hi - lo) * pivot;
    const Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The version follows the rectangle only, so merely moving this object does not make its
    // children work out their rectangles again.
    if (r != rect_ || !placed_) {
        rect_ = r;
        rectVersion_ = NextVersion();
    }
    const Vector3 target(anchorPoint + anchoredPosition, local.z);
    if (target != local) self_->SetLocalPosition(target);
    // Remembering the target keeps this write from being taken for an outside move in the next
    // pass.
    written_ = target;
    placed_ = true;
    seen_ = now;
    seenParentVersion_ = parentVersion;
    parentRectValue_ = parentRect;
}

void RectTransform::UpdateScreenMatrix() {
    if (canvas_) canvas_->EnsureLayout();  // may place the canvas, moving this Transform
    // Read after the canvas layout above; a version taken earlier could be out of date by the time
    // the matrix is built.
    const uint32_t transformVersion = self_->version();
    const uint64_t screenVersion = canvas_ ? canvas_->laidOutScreenVersion() : 0;
    if (hasMatrix_ && transformVersion == seenTransformVersion_ && screenVersion == seenScreenVersion_ &&
        matrixRectVersion_ == rectVersion_)
        return;
    const Matrix4& world = self_->localToWorldMatrix();
    // Without a canvas the world matrix is used alone, so "screen" results are then world
    // coordinates.
    localToScreen_ = canvas_ ? canvas_->laidOutWorldToScreen() * world : world;
    const Vector2 lo = rect_.min(), hi = rect_.max();
    const Vector2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) corners_[i] = Vector2(localToScreen_ * Vector4(local[i], 0.f, 1.f));
    bounds_ = BoundsOf(corners_);
    hasMatrix_ = true;
    seenTransformVersion_ = transformVersion;
    seenScreenVersion_ = screenVersion;
    matrixRectVersion_ = rectVersion_;
}

}  // namespace engine

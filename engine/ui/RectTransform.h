#pragma once
// RectTransform: the layout of a UI object inside its parent's rectangle. The object's
// Transform stays the source of its world matrix; the RectTransform works out where the
// Transform sits (its local position) and how large the object's rectangle is.
//
//   anchorMin, anchorMax  fractions of the parent's rectangle the corners are tied to
//   pivot                 the point of the own rectangle at the local position (0..1)
//   anchoredPosition      the pivot's offset from its anchor point, canvas units
//   sizeDelta             the size beyond the anchors' span (the size when they meet)
//
// Canvas units are the canvas's reference units (see CanvasScaler); screen positions are
// pixels with the origin at the bottom-left, y up.
//
// Layout is worked out on demand and kept: it is done again only when a setting, the
// parent's rectangle, the Transform or the screen changed. Moving the Transform directly
// (a tween of the local position) moves anchoredPosition with it. A position given on the
// object itself in data is replaced by the laid-out one: UI objects are placed through
// anchoredPosition.

#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>

namespace engine {

class Canvas;

class RectTransform final : public UIBehaviour {
    SL_COMPONENT(RectTransform, UIBehaviour)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle in its own local space (canvas units; the pivot is the origin).
    Rect rect();
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 (&corners)[4]);
    // Local space (canvas units) to screen pixels.
    const Matrix4& localToScreenMatrix();
    Vector2 ScreenToLocalPoint(Vector2 screen);
    Vector2 LocalToScreenPoint(Vector2 local);
    bool ContainsScreenPoint(Vector2 screen);
    // Sets the size along an axis, keeping the anchors: sizeDelta takes up the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The root canvas this object is laid out in; null outside any canvas.
    Canvas* canvas();

    // Brings this layout (and its ancestors') up to date within the current pass.
    void EnsureLayout();
    // Starts a layout pass: every rectangle checks itself again on its next EnsureLayout.
    static void BeginLayoutPass() { ++passStamp_; }
    static uint64_t passStamp() { return passStamp_; }

    // The layout as of its last EnsureLayout, for the canvas that has just run the pass.
    const Rect& laidOutRect() const { return rect_; }
    const Matrix4& laidOutLocalToScreen() const { return localToScreen_; }
    const Vector2 (&laidOutCorners() const)[4] { return corners_; }
    // The box around the corners, screen pixels.
    const Rect& laidOutBounds() const { return bounds_; }
    // Changes (to a value never used before) whenever the rectangle changes.
    uint64_t rectVersion() const { return rectVersion_; }

    void DumpState(Json& out) const override;

    // A new unique version number, shared by every layout version in the UI.
    static uint64_t NextVersion() { return ++versionCounter_; }

protected:
    void OnAttached() override;

private:
    struct Inputs {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    // Queries from outside a pass see the current state.
    void Refresh();
    void ResolveParent();
    Canvas* FindCanvasAbove() const;
    void UpdateRect(const Rect& parentRect, uint64_t parentVersion);
    void UpdateScreenMatrix();

    static inline uint64_t passStamp_ = 1;
    static inline uint64_t versionCounter_ = 0;

    Transform* self_ = nullptr;  // this object's Transform, kept at hand
    uint64_t stamp_ = 0;
    // Parent lookups, kept until the tree changes.
    Transform* resolvedParent_ = nullptr;
    uint64_t resolvedEpoch_ = 0;
    uint32_t resolvedVersion_ = 0;
    RectTransform* parentRect_ = nullptr;
    Canvas* parentCanvas_ = nullptr;  // a canvas on a parent that has no RectTransform
    Canvas* ownCanvas_ = nullptr;     // a canvas on this object
    Canvas* canvas_ = nullptr;        // the root canvas
    bool plainParent_ = false;        // the parent is neither a rectangle nor a canvas

    bool placed_ = false;
    Inputs seen_{};
    uint64_t seenParentVersion_ = 0;
    Vector3 written_{0, 0, 0};  // the local position last given to the Transform
    Rect parentRectValue_;
    Rect rect_;
    uint64_t rectVersion_ = 0;

    uint32_t seenTransformVersion_ = 0;
    uint64_t seenScreenVersion_ = 0;
    uint64_t matrixRectVersion_ = 0;
    bool hasMatrix_ = false;
    Matrix4 localToScreen_{1.f};
    Vector2 corners_[4]{};
    Rect bounds_;
};

}  // namespace engine

SL_ENUM(engine::RectTransform::Axis, {"Horizontal", 0}, {"Vertical", 1})

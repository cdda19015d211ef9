#pragma once
// Canvas: the root of a screen-space UI overlay, drawn after the world. Canvases draw in
// order of sortingOrder (higher on top), then hierarchy order (later on top); inside a
// canvas, children draw over their parents and later siblings over earlier ones. The
// UI system runs the pass: widgets refresh, layout, then drawing and pointer hits.
//
// The canvas is laid out in canvas units (see CanvasScaler): its rectangle is the screen
// divided by scaleFactor(), centred on the canvas's Transform. A canvas that is a scene
// root has its Transform placed over the screen (position the screen's centre in pixels,
// scale the scale factor), so the world positions of its UI objects are screen pixels.
// A canvas below another canvas is part of that one's tree and does not draw on its own.

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class DrawList;

class Canvas final : public UIBehaviour {
    SL_COMPONENT(Canvas, UIBehaviour)
public:
    int sortingOrder = 0;
    CanvasScaler scaler;

    // Screen pixels per canvas unit.
    float scaleFactor();
    // The canvas's size in canvas units.
    Vector2 size() { return rect().size(); }
    // The canvas's rectangle in its own local space (canvas units, centred).
    Rect rect();

    // Works out the screen layout, once per layout pass (see RectTransform).
    void EnsureLayout();
    // As of the last EnsureLayout: the scale, the rectangle, the canvas Transform's world
    // space to screen pixels, and versions that change (to values never used before)
    // with the rectangle and with the mapping.
    float laidOutScale() const { return scale_; }
    const Rect& laidOutRect() const { return rect_; }
    const Matrix4& laidOutWorldToScreen() const { return worldToScreen_; }
    uint64_t laidOutRectVersion() const { return rectVersion_; }
    uint64_t laidOutScreenVersion() const { return screenVersion_; }

    // No enabled canvas above it (active or not).
    bool isRootCanvas();
    // The canvas whose tree this one belongs to (itself when it is a root).
    Canvas* rootCanvas();

    // One pass over this root canvas: widgets refresh (when asked), then layout.
    void UpdateCanvas(bool refreshWidgets);
    void DrawCanvas(DrawList& list);
    // The top-most raycast target under the screen point, or null.
    GameObject* Raycast(Vector2 screen) const;
    const CanvasTree& tree() const { return tree_; }

    // Every enabled canvas, nested ones included, in no particular order.
    static const std::vector<Canvas*>& All();
    // The root canvases as the last pass ordered them, bottom first.
    static const std::vector<Canvas*>& Ordered() { return ordered_; }
    // The whole UI: orders the root canvases, then updates each.
    static void UpdateAll(bool refreshWidgets);
    static void DrawAll(DrawList& list);
    // The top-most raycast target over every canvas, or null. It looks at the trees as
    // the last pass left them: call it right after UpdateAll.
    static GameObject* RaycastAll(Vector2 screen);

    ~Canvas() override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;

private:
    void PlaceTransform(Vector2 screen, float scale);
    static void SortOrdered();

    static inline std::vector<Canvas*> ordered_;

    CanvasTree tree_;
    uint64_t stamp_ = 0;
    Vector2 seenScreen_{0, 0};
    float scale_ = 0;
    Rect rect_;
    uint64_t rectVersion_ = 0;
    uint32_t seenTransformVersion_ = 0;
    uint64_t screenVersion_ = 0;
    bool hasMatrix_ = false;
    Matrix4 worldToScreen_{1.f};
    // isRootCanvas() cached until the tree or the Transform changes.
    uint64_t rootEpoch_ = 0;
    uint32_t rootVersion_ = 0;
    Canvas* root_ = nullptr;
};

}  // namespace engine

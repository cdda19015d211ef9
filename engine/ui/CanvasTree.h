#pragma once
// CanvasTree: a root canvas's UI objects flattened in draw order (parents first, later
// siblings after earlier ones), with what each carries. The canvas checks it against the
// scene every pass and rebuilds it only when the tree's shape changed: a UI component
// enabled or disabled, an object activated, deactivated, moved or destroyed, or siblings
// reordered. Checking walks the live tree comparing pointers; it reads nothing through
// the cached ones until the shape is known to match.

#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
class GameObject;
class Graphic;
class RectTransform;
class Transform;
class UIBehaviour;

struct CanvasNode {
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;  // null for a plain object
    Graphic* graphic = nullptr;
    int parent = -1;
    int clip = -1;      // the node whose mask clips this one (itself for a mask), -1 for none
    bool mask = false;  // carries an enabled RectMask
    Rect bounds;        // the rectangle's box on screen (pixels), as last laid out
    Rect clipRect;      // mask nodes: the clip in screen pixels, within the masks above
};

class CanvasTree {
public:
    // Brings the flattened tree in line with the scene below `root`.
    void Sync(Transform* root);
    // Lets widgets pick up settings written directly (see UIBehaviour::OnCanvasRefresh).
    void RefreshWidgets();
    // Lays out every rectangle (within a pass the caller began) and works out the clips.
    void Layout();
    void Draw(DrawList& list, float scaleFactor) const;
    GameObject* Raycast(Vector2 screen) const;

    const std::vector<CanvasNode>& nodes() const { return nodes_; }
    // How many times the tree was built; stays put while the shape is unchanged.
    uint64_t buildCount() const { return builds_; }

private:
    bool Matches(const Transform* t, int parent, size_t& index) const;
    void Add(Transform* t, int parent, int clip);
    bool ClippedOut(const CanvasNode& n) const;

    std::vector<CanvasNode> nodes_;
    std::vector<Ref<UIBehaviour>> refreshers_;
    const Transform* root_ = nullptr;
    uint64_t epoch_ = 0;
    uint64_t builds_ = 0;
};

}  // namespace engine

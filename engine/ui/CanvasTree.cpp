/*
 * Flattens the live UI hierarchy into an array whose index order is draw order, then lays out,
 * draws and hit-tests from it. Sync has to come first in a pass and Layout after it, since Draw
 * and Raycast read the bounds and clips that Layout stores in the nodes. Nodes name their parent
 * and mask by index, so a rebuild replaces them all together. Draw walks forward and Raycast
 * backward, so what is drawn last is hit first.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void CanvasTree::Sync(Transform* root) {
    if (root == root_ && epoch_ == UIBehaviour::structureEpoch()) {
        size_t index = 0;
        // A live tree that lost its last objects still matches as far as it goes, so the count
        // must agree too.
        if (Matches(root, -1, index) && index == nodes_.size()) return;
    }
    root_ = root;
    epoch_ = UIBehaviour::structureEpoch();
    nodes_.clear();
    refreshers_.clear();
    ++builds_;
    Add(root, -1, -1);
}

// Walks in the same order and skips the same inactive objects as Add; if the two differed, an
// unchanged tree would be rebuilt on every pass.
bool CanvasTree::Matches(const Transform* t, int parent, size_t& index) const {
    if (index >= nodes_.size() || nodes_[index].transform != t || nodes_[index].parent != parent)
        return false;
    const int self = static_cast<int>(index++);
    for (const Transform* child : t->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (!Matches(child, self, index)) return false;
    }
    return true;
}

void CanvasTree::Add(Transform* t, int parent, int clip) {
    const int index = static_cast<int>(nodes_.size());
    CanvasNode node;
    node.transform = t;
    node.parent = parent;
    node.clip = clip;
    for (const auto& component : t->gameObject()->components()) {
        auto* ui = dynamic_cast<UIBehaviour*>(component.get());
        if (!ui || !ui->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(ui); r && !node.rect) node.rect = r;
        if (auto* g = dynamic_cast<Graphic*>(ui); g && !node.graphic) node.graphic = g;
        if (dynamic_cast<RectMask*>(ui)) node.mask = true;
        if (ui->wantsCanvasRefresh()) refreshers_.emplace_back(ui);
    }
    // A mask clips its own graphic too. Without a rectangle it has no area to clip to, so the clip
    // from above stays in force.
    if (node.mask && node.rect) node.clip = index;
    // Stored before the children, so parents and outer masks have lower indices than what they
    // contain.
    nodes_.push_back(node);
    const int childClip = nodes_[index].clip;
    for (Transform* child : t->children())
        if (child->gameObject()->activeInHierarchy()) Add(child, index, childClip);
}

void CanvasTree::RefreshWidgets() {
    // By index: a refresh may notify listeners that change the tree; the next Sync sees it.
    for (size_t i = 0; i < refreshers_.size(); ++i)
        if (UIBehaviour* b = refreshers_[i].get(); b && b->isActiveAndEnabled()) b->OnCanvasRefresh();
}

void CanvasTree::Layout() {
    for (const CanvasNode& n : nodes_)
        if (n.rect) n.rect->EnsureLayout();
    // In index order an outer mask's clipRect is final before an inner one reads it. A mask
    // spanning x 50 to 200 inside one spanning 0 to 100 ends up with 50 to 100.
    for (CanvasNode& n : nodes_) {
        if (n.rect) n.bounds = n.rect->laidOutBounds();
        if (n.clip < 0 || &nodes_[n.clip] != &n) continue;
        const Rect& own = n.bounds;
        const int above = n.parent >= 0 ? nodes_[n.parent].clip : -1;
        n.clipRect = above >= 0 ? own.Intersect(nodes_[above].clipRect) : own;
    }
}

bool CanvasTree::ClippedOut(const CanvasNode& n) const {
    if (n.clip < 0) return false;
    const Rect& clip = nodes_[n.clip].clipRect;
    const Rect& bounds = n.bounds;
    // Boxes that only touch the clip's edge share no area with it and count as outside.
    return clip.width <= 0 || clip.height <= 0 || bounds.xMin() >= clip.xMax() ||
           bounds.xMax() <= clip.xMin() || bounds.yMin() >= clip.yMax() || bounds.yMax() <= clip.yMin();
}

void CanvasTree::Draw(DrawList& list, float scaleFactor) const {
    int clip = -1;
    for (const CanvasNode& n : nodes_) {
        if (!n.graphic || !n.rect || ClippedOut(n)) continue;
        // The clip is sent only when it differs from that of the last node drawn; skipped nodes
        // leave it alone.
        if (n.clip != clip) {
            clip = n.clip;
            if (clip < 0) {
                list.ClearClip();
            } else {
                const Rect& r = nodes_[clip].clipRect;
                list.SetClip({r.x, r.y, r.width, r.height});
            }
        }
        n.graphic->DrawGraphic({list, *n.rect, scaleFactor});
    }
    list.ClearClip();
}

GameObject* CanvasTree::Raycast(Vector2 screen) const {
    for (size_t i = nodes_.size(); i-- > 0;) {
        const CanvasNode& n = nodes_[i];
        // The box first: it is in the node itself, the rest is behind pointers.
        if (screen.x < n.bounds.x || screen.y < n.bounds.y || screen.x > n.bounds.xMax() ||
            screen.y > n.bounds.yMax())
            continue;
        if (!n.graphic || !n.rect || !n.graphic->raycastTarget) continue;
        if (n.clip >= 0 && !nodes_[n.clip].clipRect.Contains(screen)) continue;
        // The box of a rotated rectangle covers more than the rectangle itself, so the corners
        // have the last word.
        if (QuadContains(n.rect->laidOutCorners(), screen)) return n.transform->gameObject();
    }
    return nullptr;
}

}  // namespace engine

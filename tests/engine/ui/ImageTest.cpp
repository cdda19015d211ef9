// Images: the part a fill covers (area and place, every method and origin), what the
// image pushes for drawing, preserved aspect, and the order canvases and objects draw in.

#include "UiTestSupport.h"

#include "engine/render/DrawList.h"
#include "engine/ui/ImageGeometry.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace engine;

namespace {

// Checks images at three levels: the mesh a fill produces, the rectangle a sprite is fitted into,
// and the vertices that canvases push to a DrawList. Fill meshes are built in a unit square and
// reduced to an area and a bounding box, so the tests do not depend on how the shape is cut into
// triangles. The drawing tests set up widgets, step the world so they are laid out, then call
// Canvas::DrawAll on a freshly reset list and read back its commands and vertices.
struct MeshShape {
    float area = 0;
    Vector2 lo{1e9f}, hi{-1e9f};
};

// Area alone would accept the right amount in the wrong place, and the box alone would accept a
// wrong shape with the same extent, so both are measured.
MeshShape ShapeOf(const ImageMesh& m) {
    MeshShape s;
    // The bound i + 2 keeps a trailing incomplete triangle from reading past the index count.
    for (int i = 0; i + 2 < m.indexCount; i += 3) {
        const Vector2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]],
                      c = m.points[m.indices[i + 2]];
        // Half the absolute cross product of two edges. For (0,0), (1,0), (0,1) it gives 0.5. The
        // absolute value makes the winding irrelevant, but overlapping triangles are counted twice
        // and so show up as too much area.
        s.area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    // The box takes in every vertex, indexed or not, so a stray unused point would widen it. With
    // no vertices it stays inverted, lo above hi.
    for (int i = 0; i < m.vertexCount; ++i) {
        s.lo = glm::min(s.lo, m.points[i]);
        s.hi = glm::max(s.hi, m.points[i]);
    }
    return s;
}

std::shared_ptr<Sprite> MakeSprite(int w, int h) {
    return Sprite::Create(TextureSource::FromPixels("test", PixelBuffer(w, h)), "test");
}

}  // namespace

TEST(ImageGeometryTest, TheFillCoversTheRightPart) {
    using M = FillMethod;
    struct Case {
        const char* what;
        ImageFill fill;
        float area;
        Vector2 lo, hi;  // the box around the covered part
    };
    // A 36° wedge from the middle of the bottom edge: a triangle 0.5 high.
    const float base = 0.5f * std::tan(36.f * kDeg2Rad);
    // The numbers after the method are the origin and the amount, and a final false means
    // anticlockwise. The simple image has an amount of 0.2 yet covers everything, since the amount
    // counts only for filled images. For the radial tenth, base is about 0.363, so the triangle's
    // area is 0.5 * 0.363 * 0.5, or about 0.091, and its left edge is at about 0.137.
    const Case cases[] = {
        {"simple", {ImageType::Simple, M::Horizontal, 0, 0.2f}, 1, {0, 0}, {1, 1}},
        {"horizontal from the left", {ImageType::Filled, M::Horizontal, 0, 0.3f}, 0.3f, {0, 0}, {0.3f, 1}},
        {"horizontal from the right", {ImageType::Filled, M::Horizontal, 1, 0.3f}, 0.3f, {0.7f, 0}, {1, 1}},
        {"vertical from the bottom", {ImageType::Filled, M::Vertical, 0, 0.6f}, 0.6f, {0, 0}, {1, 0.6f}},
        {"vertical from the top", {ImageType::Filled, M::Vertical, 1, 0.6f}, 0.6f, {0, 0.4f}, {1, 1}},
        {"radial quarter, bottom, clockwise",
         {ImageType::Filled, M::Radial360, 0, 0.25f},
         0.25f,
         {0, 0},
         {0.5f, 0.5f}},
        {"radial quarter, bottom, anticlockwise",
         {ImageType::Filled, M::Radial360, 0, 0.25f, false},
         0.25f,
         {0.5f, 0},
         {1, 0.5f}},
        {"radial eighth, top, anticlockwise",
         {ImageType::Filled, M::Radial360, 2, 0.125f, false},
         0.125f,
         {0, 0.5f},
         {0.5f, 1}},
        {"radial half, right", {ImageType::Filled, M::Radial360, 1, 0.5f}, 0.5f, {0, 0}, {1, 0.5f}},
        {"radial three quarters, left", {ImageType::Filled, M::Radial360, 3, 0.75f}, 0.75f, {0, 0}, {1, 1}},
        {"radial tenth, bottom",
         {ImageType::Filled, M::Radial360, 0, 0.1f},
         0.25f * base,
         {0.5f - base, 0},
         {0.5f, 0.5f}},
        {"radial full", {ImageType::Filled, M::Radial360, 0, 1}, 1, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        ImageMesh mesh;
        BuildImageMesh(c.fill, mesh);
        const MeshShape s = ShapeOf(mesh);
        EXPECT_NEAR(s.area, c.area, 1e-4f) << c.what;
        EXPECT_NEAR(s.lo.x, c.lo.x, 1e-4f) << c.what;
        EXPECT_NEAR(s.lo.y, c.lo.y, 1e-4f) << c.what;
        EXPECT_NEAR(s.hi.x, c.hi.x, 1e-4f) << c.what;
        EXPECT_NEAR(s.hi.y, c.hi.y, 1e-4f) << c.what;
    }
    // Zero and a negative amount must both give no triangles at all, rather than a degenerate
    // sliver or a wedge turned the other way.
    for (float empty : {0.f, -1.f}) {
        ImageMesh mesh;
        BuildImageMesh({ImageType::Filled, M::Radial360, 0, empty}, mesh);
        EXPECT_EQ(mesh.indexCount, 0) << "nothing drawn at " << empty;
    }
}

TEST(ImageTest, AHalfFilledImageDrawsHalfItsRectangleAndHalfItsSprite) {
    test::UiWorld w;
    Image* bar = w.Panel("Bar", {.size = {200, 40}});
    bar->sprite.ptr = MakeSprite(64, 16);
    bar->imageType = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    bar->color = Color(1, 0, 0, 1);
    w.Step();
    DrawList list;
    list.Reset(540, 960);
    Canvas::DrawAll(list);
    // Fatal on failure, because the next line indexes the first command.
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].brush.texture, bar->sprite->texture.get());
    float maxX = 0, maxU = 0;
    for (const DrawVertex& v : list.vertices()) {
        maxX = std::max(maxX, v.position.x);
        maxU = std::max(maxU, v.uv.x);
        EXPECT_EQ(v.color, (Color32{255, 0, 0, 255}));
    }
    // The 200 wide bar is centred on a 540 wide screen, so it starts at x 170, and half of it ends
    // at 270.
    EXPECT_FLOAT_EQ(maxX, 170 + 100);
    // The texture coordinate stops at half too: the sprite is cut off, not squeezed into the
    // filled part.
    EXPECT_FLOAT_EQ(maxU, 0.5f);
}

TEST(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    Image image;
    image.sprite.ptr = MakeSprite(200, 100);
    EXPECT_EQ(image.DrawnRect({0, 0, 100, 100}, {0.5f, 0.5f}), (Rect{0, 0, 100, 100})) << "off: stretched";
    image.preserveAspect = true;
    // The sprite is 2:1, so a width of 100 allows a height of 50. The spare 50 is shared out by
    // the pivot: 0.5 * 50 puts the bottom at 25.
    EXPECT_EQ(image.DrawnRect({0, 0, 100, 100}, {0.5f, 0.5f}), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(image.DrawnRect({0, 0, 100, 100}, {0.5f, 0.f}), (Rect{0, 0, 100, 50})) << "towards the pivot";
    // Here the height is the limit: 100 high gives 200 wide, and a pivot of 1 puts all the spare
    // 200 on the left.
    EXPECT_EQ(image.DrawnRect({0, 0, 400, 100}, {1.f, 0.5f}), (Rect{200, 0, 200, 100}));
}

TEST(CanvasDrawTest, CanvasesDrawBySortingOrderThenHierarchyAndChildrenOverParents) {
    test::UiWorld w;
    // Each image gets its own red value, so the vertices tell the order they were drawn in.
    const auto tag = [](Image* i, int n) { i->color = Color(static_cast<float>(n) / 255.f, 0, 0, 1); };
    Image* back = w.Panel("Back", {});
    Image* child = w.Panel("Child", {}, back->rectTransform());
    Image* front = w.Panel("Front", {});
    GameObject* hudRoot = GameObject::Create("Hud");
    auto* hud = hudRoot->AddComponent<Canvas>();
    hud->sortingOrder = 5;
    Image* hudImage = w.Panel("HudImage", {});
    // Panel() puts the image under the world's own canvas, so it has to be moved to count as part
    // of this one.
    hudImage->transform()->SetParent(hudRoot->transform(), false);
    GameObject* lowRoot = GameObject::Create("Low");
    lowRoot->AddComponent<Canvas>()->sortingOrder = -1;
    Image* lowImage = w.Panel("LowImage", {});
    lowImage->transform()->SetParent(lowRoot->transform(), false);
    tag(back, 1), tag(child, 2), tag(front, 3), tag(hudImage, 4), tag(lowImage, 5);
    w.Step();

    // Draws afresh on each call and returns the tags as a string of digits. Changes made between
    // calls are seen without a Step.
    const auto order = [&] {
        DrawList list;
        list.Reset(540, 960);
        Canvas::DrawAll(list);
        std::string s;
        // Takes one vertex per image, which holds while each image is a plain quad of four
        // vertices. A tag above 9 would add two digits and make the string ambiguous.
        for (size_t i = 0; i < list.vertices().size(); i += 4)
            s += std::to_string(list.vertices()[i].color.r);
        return s;
    };
    // Low at -1 comes first, then the world's canvas with parent, child and sibling, then Hud at
    // 5.
    EXPECT_EQ(order(), "51234");
    // Back takes its child along, so 1 and 2 move behind 3 together.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(order(), "53124");
    hud->sortingOrder = -1;  // the same order as "Low", which comes later in the hierarchy
    EXPECT_EQ(order(), "45312");
    back->color.a = 0;  // invisible: not drawn, its child still is
    EXPECT_EQ(order(), "4532");
}

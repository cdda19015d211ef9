// One page laid out by the page engine (a bold heading, wrapped and aligned text, links,
// an image row, a single image, a tilted line and a background image) and drawn by the
// offscreen software renderer matches its stored image within a tolerance, so that a
// layout change shows. scripts/update-goldens renders it again.

#include "support/FrameworkWorld.h"
#include "support/GoldenImage.h"
#include "support/TempDir.h"

#include "framework/tindral/ui/PageEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
namespace F = Quarnel::Tindral::Framework;
namespace U = Quarnel::Tindral::UI;

namespace {

// Settings such as scale, imageColor and rotation stay in force for the lines after them, so the
// faint, enlarged background is followed by scale=1 and a full imageColor, and the tilted text
// comes last. The two ships share a row: verticalSpacing=false and y+=-105 take the position back
// up before ship3 is placed on the right. Images are named without folder or extension, so each
// one used here needs its file loaded into the bank by the test.
const char* const kPage = R"(scale=2.5
imageColor=1,1,1,0.18
backgroundImage=booster
scale=1
imageColor=1,1,1,1
font=DejaVuSans-Bold
fontSize=34
textColor=1,0.82,0.32
text=PAGE ENGINE
font=
fontSize=17
textColor=0.82,0.9,1
text=A line of text long enough to be wrapped at the width of the page, twice over, each line centred.
textBorders=24
textAlignment=left
text=Left, in by half the border
textAlignment=right
text=Right, in by as much
textAlignment=middle
y+=8
link=A link in the link colour&https://example.com
linkColor=0.3,1,0.45
link=A green link|on two lines&www.example.com
y+=8
imageRowSpacing=12
scale=0.6
imageRow=power_fire,power_health,power_shield
y+=8
scale=0.7
imageAlignment=left
image=ship0
imageAlignment=right
verticalSpacing=false
y+=-105
image=ship3
verticalSpacing=true
scale=1
rotation=-12
textColor=1,0.5,0.8,0.9
fontSize=26
text=Tilted
)";

// The bank keeps the path relative to the game data, and the name derived from it, while the file
// is read through the full path. A failed load is reported with its error but still returns an
// asset, with a null ptr.
F::AssetBank::Asset Load(const std::string& path, F::AssetBank::Kind kind) {
    F::AssetBank::Asset a;
    a.kind = kind;
    a.path = path;
    a.name = F::AssetBank::Asset::NameOf(path);
    std::string error;
    const std::string full = test::kGameData + "/" + path;
    // Every kind other than Font is read as a sprite.
    if (kind == F::AssetBank::Kind::Font)
        a.ptr = Font::LoadFromFile(full, error);
    else
        a.ptr = Sprite::LoadFromFile(full, error);
    EXPECT_TRUE(a.ptr) << full << ": " << error;
    return a;
}

}  // namespace

TEST(PageGoldenTest, APageLayoutMatchesItsStoredImage) {
    Screen::SetSize(360, 640);
    test::ClearFrameworkState();
    auto backend = std::make_unique<OffscreenBackend>(360, 640);
    // Checked before the move below, which leaves this pointer null.
    ASSERT_TRUE(backend->valid());
    RenderSystem render(std::move(backend));
    test::TestWorld tw;
    InputSystem input;
    UiSystem ui;
    tw.world().AddSystem(&input);
    tw.world().AddSystem(&ui);
    tw.world().AddSystem(&render);
    render.AddOverlay(&ui);

    GameObject* root = GameObject::Create("Canvas");
    // The reference resolution equals the screen size, so one canvas unit is one pixel of the
    // image.
    root->AddComponent<Canvas>()->scaler.referenceResolution = {360, 640};
    GameObject* box = GameObject::Create("Page");
    box->transform()->SetParent(root->transform(), false);
    // Leaves a margin of 10 pixels on each side: (360 - 340) / 2 and (640 - 620) / 2.
    box->AddComponent<RectTransform>()->sizeDelta = {340, 620};
    box->AddComponent<Image>()->color = Color(0.07f, 0.1f, 0.2f, 1);
    box->AddComponent<RectMask>();
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetParent(box->transform(), false);
    // The content has no size of its own; the page's size is the {340, 620} passed to
    // ExecuteScript, which has to agree with the box.
    content->AddComponent<RectTransform>()->sizeDelta = {0, 0};

    F::AssetBank bank;
    bank.assets.push_back(Load("fonts/DejaVuSans-Bold.ttf", F::AssetBank::Kind::Font));
    for (const char* sprite :
         {"sprites/ui/booster.svg", "sprites/powerups/power_fire.svg", "sprites/powerups/power_health.svg",
          "sprites/powerups/power_shield.svg", "sprites/ships/ship0.svg", "sprites/ships/ship3.svg"})
        bank.assets.push_back(Load(sprite, F::AssetBank::Kind::Sprite));
    // "&" parts a link's label from its address and "|" breaks a line, as in the green link.
    const float height =
        U::PageEngine::ExecuteScript(content->transform(), {340, 620}, kPage, bank, false, "&", "|");
    EXPECT_GT(height, 300.f);
    EXPECT_LT(height, 620.f) << "the whole page shows";

    const test::TempDir dir;
    const std::string drawn = dir.File("page.png");
    tw.Step();  // the first frame lays out and settles
    // Requested between the two steps, so the second one draws the settled layout into the file
    // that is compared below.
    render.RequestScreenshot(drawn);
    tw.Step();
    const std::string golden =
        std::string(STARLANCE_SOURCE_DIR) + "/tests/framework/tindral/ui/golden/page.png";
    const std::string mismatch = test::MatchGolden(drawn, golden);
    EXPECT_TRUE(mismatch.empty()) << mismatch;
    // ui is declared after render and so destroyed before it; render must not keep a pointer to
    // it.
    render.RemoveOverlay(&ui);
    // The screen size outlives this test, and the page tests beside it count on 540 × 960.
    Screen::SetSize(540, 960);
}

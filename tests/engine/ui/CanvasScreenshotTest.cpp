// The fixture canvas (panel, texts, a half-filled bar and a dial, a slider, toggles, a
// button and a clipped, scrolled level map) drawn by the offscreen software renderer
// matches the stored image within a tolerance.

#include "UiTestSupport.h"
#include "support/GoldenImage.h"
#include "support/TempDir.h"

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureSource.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CanvasScreenshotTest, TheFixtureCanvasMatchesItsStoredImage) {
    auto backend = std::make_unique<OffscreenBackend>(360, 640);
    ASSERT_TRUE(backend->valid());
    RenderSystem render(std::move(backend));
    test::FixtureWorld w(&render);
    ASSERT_TRUE(w.report.ok()) << w.report.issues().front().ToString();

    const std::string golden = std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/ui/golden/canvas.png";
    const test::TempDir dir;
    const std::string drawn = dir.File("canvas.png");
    w.tw.Step();  // the first frame lays out and settles
    render.RequestScreenshot(drawn);
    w.tw.Step();
    const std::string mismatch = test::MatchGolden(drawn, golden);
    EXPECT_TRUE(mismatch.empty()) << mismatch;
}

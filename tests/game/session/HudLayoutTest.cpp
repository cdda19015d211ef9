// The gameplay HUD as a player sees it: the panels' text rows keep clear of their
// buttons, and the booster's count sits beside its hexagon, not on its outline.

#include "support/GameWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An object's rectangle in HUD canvas units: left, bottom, right, top.
struct Box {
    float left, bottom, right, top;
};

// A UI object under the HUD canvas by its path there.
engine::GameObject* HudObject(const std::string& path) {
    engine::Transform* t = engine::GameObject::Find("HUD")->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
}

Box BoxOf(const std::string& path) {
    engine::GameObject* go = HudObject(path);
    if (!go) return {};
    auto* r = go->GetComponent<engine::RectTransform>();
    engine::Vector2 c[4];
    r->GetWorldCorners(c);
    const float scale = r->canvas()->scaleFactor();
    return {c[0].x / scale, c[0].y / scale, c[2].x / scale, c[2].y / scale};
}

// The play scene with the panels and the booster button shown.
class HudLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(gw.LoadScene(2), nullptr);
        gw.Step();
        for (const char* name : {"LevelCompletePanel", "GameOverPanel", "BoosterBtn"}) {
            engine::GameObject* go = HudObject(name);
            ASSERT_NE(go, nullptr);
            go->SetActive(true);
        }
        gw.Step();
    }
    test::GameWorld gw;
};

}  // namespace

TEST_F(HudLayoutTest, PanelRowsKeepClearOfTheButtonsBelowThem) {
    // A row closer than this to a button reads as crowding it.
    constexpr float kMinGap = 60;
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"LevelCompletePanel/Frame/CoinsLabel", "LevelCompletePanel/Frame/Next"},
        {"LevelCompletePanel/Frame/CoinsValue", "LevelCompletePanel/Frame/Next"},
        {"GameOverPanel/Frame/CoinsLabel", "GameOverPanel/Frame/Restart"},
        {"GameOverPanel/Frame/CoinsValue", "GameOverPanel/Frame/Restart"},
    };
    for (const auto& [row, button] : pairs) {
        const float gap = BoxOf(row).bottom - BoxOf(button).top;
        EXPECT_GE(gap, kMinGap) << row << " above " << button;
    }
}

TEST_F(HudLayoutTest, TheBoosterCountSitsBesideItsHexagon) {
    // The hexagon of sprites/ui/booster.svg spans 43.3 of the 60 units from its centre
    // to the image's side.
    constexpr float kHexagonHalfWidth = 43.3f / 60.f;
    const Box button = BoxOf("BoosterBtn");
    const Box count = BoxOf("BoosterBtn/Amount");
    const float centre = (button.left + button.right) / 2;
    const float hexagonRight = centre + (button.right - button.left) / 2 * kHexagonHalfWidth;
    EXPECT_GE(count.left, hexagonRight) << "the count starts right of the hexagon's outline";
    EXPECT_GE(count.bottom, 0.f) << "on the screen";
}

TEST_F(HudLayoutTest, TheFrameworkHudKeepsClearOfTheGamesHud) {
    // Levels 3 and 4 show the framework's widgets on a canvas of their own under the
    // game's HUD; none of them may sit under the top bar, the pause button or the boss's
    // health bar. Compared in screen pixels, as the two canvases are apart.
    const auto screenBox = [](engine::GameObject* go) {
        engine::Vector2 c[4];
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    engine::GameObject* hud = gw.Spawn("@templates/ui/framework_hud");
    ASSERT_NE(hud, nullptr);
    HudObject("BossHealth")->SetActive(true);
    gw.Step();
    ASSERT_GT(hud->transform()->childCount(), 0);
    for (engine::Transform* widget : hud->transform()->children()) {
        const Box w = screenBox(widget->gameObject());
        EXPECT_GE(w.bottom, 0.f) << widget->gameObject()->name() << " on the screen";
        for (const char* game : {"ScoreBox", "Lives", "Clock", "PauseBtn", "BossHealth"}) {
            const Box g = screenBox(HudObject(game));
            const bool apart =
                w.right <= g.left || g.right <= w.left || w.top <= g.bottom || g.top <= w.bottom;
            EXPECT_TRUE(apart) << widget->gameObject()->name() << " overlaps " << game;
        }
    }
}

// The framework's HUD widgets: the texts they show for given scores, lives, progress
// and clock readings, the progress bar's scale, and a Link answering a tap.

#include "PageWorld.h"

#include "framework/tindral/framework/GameData.h"
#include "framework/tindral/framework/PlayerData.h"
#include "framework/tindral/ui/EnemiesUI.h"
#include "framework/tindral/ui/GameProgressBarUI.h"
#include "framework/tindral/ui/GameProgressUI.h"
#include "framework/tindral/ui/Link.h"
#include "framework/tindral/ui/LivesUI.h"
#include "framework/tindral/ui/ScoreboardUI.h"
#include "framework/tindral/ui/SpeedRunUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using test::PageWorld;
namespace F = Quarnel::Tindral::Framework;
namespace U = Quarnel::Tindral::UI;

namespace {

// A text on the canvas carrying widget W, set up by `setup` before its first frame.
template <class W>
W* AddWidget(PageWorld& w, const std::function<void(W&)>& setup = {}) {
    RectTransform* rt = w.Box("Widget", {300, 80});
    // The word stays in place until a widget writes, so a test can tell "wrote nothing" from
    // "wrote an empty text".
    rt->gameObject()->AddComponent<Text>()->text = "before";
    // Inactive while the widget is added and set up, so that whatever it writes on being enabled
    // already uses the settings from `setup`.
    rt->gameObject()->SetActive(false);
    W* widget = rt->gameObject()->AddComponent<W>();
    if (setup) setup(*widget);
    rt->gameObject()->SetActive(true);
    return widget;
}

// Reads the Text on the widget's own object, not the one its `text` field points to; the two
// differ when a widget is told to write elsewhere.
std::string Shown(const Behaviour* widget) {
    return widget->GetComponent<Text>()->text;
}

}  // namespace

TEST(HudWidgetsTest, ScoreAndLivesShowTheirPlayersFiguresPadded) {
    struct Row {
        int score;
        std::function<void(U::ScoreboardUI&)> setup;
        std::string shown;
    };
    // `format` is a least number of digits, 8 by default, and never cuts: 1234 becomes 00001234,
    // but stays 1234 at a format of 3, and a nine-digit score is shown whole. The prefix and
    // suffix go around the padded number.
    const std::vector<Row> rows = {
        {1234, {}, "00001234"},
        {1234, [](U::ScoreboardUI& s) { s.format = 3; }, "1234"},
        {0, [](U::ScoreboardUI& s) { s.format = 0; }, "0"},
        {123456789, {}, "123456789"},
        {7,
         [](U::ScoreboardUI& s) {
             s.prefix = "Score ";
             s.suffix = " pts";
         },
         "Score 00000007 pts"},
        {42,
         [](U::ScoreboardUI& s) {
             s.playerIndex = 1;
             s.format = 4;
         },
         "0042"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        PageWorld w;
        // Both players start with 5, so a widget that reads the wrong player shows a wrong figure:
        // the row for player 1 would give 0005 instead of 0042.
        F::PlayerData::Get(0)->scoreboard = 5;
        F::PlayerData::Get(1)->scoreboard = 5;
        U::ScoreboardUI* s = AddWidget<U::ScoreboardUI>(w, r.setup);
        // Set after the widget was enabled, so the expected text can only come from the frame that
        // follows.
        F::PlayerData::Get(s->playerIndex)->scoreboard = r.score;
        w.fw.Step();
        EXPECT_EQ(Shown(s), r.shown);
    }

    PageWorld w;
    F::PlayerData::Get(0)->lives = 3;
    U::LivesUI* lives = AddWidget<U::LivesUI>(w, [](U::LivesUI& l) {
        l.prefix = "x";
        l.format = 2;
    });
    w.fw.Step();
    EXPECT_EQ(Shown(lives), "x03");
    F::PlayerData::Get(0)->lives = 12;
    w.fw.Step();
    EXPECT_EQ(Shown(lives), "x12") << "every frame";
}

TEST(HudWidgetsTest, AScoreboardWithoutUpdateKeepsTheScoreOfItsEnabling) {
    PageWorld w;
    F::PlayerData::Get(0)->scoreboard = 100;
    // `update` is cleared before the widget is enabled, which leaves enabling as the only moment
    // at which it writes.
    U::ScoreboardUI* s = AddWidget<U::ScoreboardUI>(w, [](U::ScoreboardUI& b) { b.update = false; });
    EXPECT_EQ(Shown(s), "00000100") << "written when enabled";
    F::PlayerData::Get(0)->scoreboard = 250;
    w.fw.Step(3);
    EXPECT_EQ(Shown(s), "00000100");
    // Switching the component off and on counts as a new enabling, so the widget picks up the 250
    // that the three frames before ignored.
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_EQ(Shown(s), "00000250");
    // The flag is read while the widget runs: setting it takes effect in the next frame, without
    // another enabling.
    s->update = true;
    F::PlayerData::Get(0)->scoreboard = 300;
    w.fw.Step();
    EXPECT_EQ(Shown(s), "00000300");
}

TEST(HudWidgetsTest, EnemiesAndCompletionFollowTheLevelsProgress) {
    struct Row {
        int progress, scale;
        std::string enemies, done;
    };
    // `progress` counts what is left, and the enemies text shows it as it is. The share done is
    // 100 - 100 * progress / scale with its fraction dropped: 1 of 3 leaves 66.67, shown as 66%.
    const std::vector<Row> rows = {
        {3, 8, "3", "62%"},  // 100 - 37.5 = 62.5, truncated
        {8, 8, "8", "0%"},     {0, 8, "0", "100%"}, {1, 3, "1", "66%"},
        {2, 3, "2", "33%"},    {5, -1, "5", "0%"},  // a negative scale shows 0
        {4, 0, "4", "before"},                      // no scale yet: the text stays
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.done);
        PageWorld w;
        U::EnemiesUI* enemies = AddWidget<U::EnemiesUI>(w);
        U::GameProgressUI* done = AddWidget<U::GameProgressUI>(w);
        // Set after both widgets exist, so the texts checked below come from the frame's update.
        F::GameData::progress = r.progress;
        F::GameData::progressScale = r.scale;
        w.fw.Step();
        EXPECT_EQ(Shown(enemies), r.enemies);
        EXPECT_EQ(Shown(done), r.done);
    }
    PageWorld w;
    U::GameProgressUI* done = AddWidget<U::GameProgressUI>(w, [](U::GameProgressUI& g) { g.format = 3; });
    F::GameData::progress = 3;
    F::GameData::progressScale = 8;
    w.fw.Step();
    // The padding applies to the number alone and the percent sign follows it: 62 becomes 062%.
    EXPECT_EQ(Shown(done), "062%");
    F::GameData::progressScale = 0;
    w.fw.Step();
    EXPECT_EQ(Shown(done), "062%") << "a reset level keeps the last figure until counting starts";
}

TEST(HudWidgetsTest, TheProgressBarScalesAlongItsAxis) {
    struct Row {
        U::GameProgressBarUI::Mode mode;
        bool reverse;
        int progress, scale;
        // The z value tells whether the bar was written at all: a write sets it to 0, while an
        // untouched bar keeps its 1. The axis that the mode does not use keeps its starting value.
        Vector3 expected;  // from a starting scale of (0.5, 0.7, 1)
    };
    using M = U::GameProgressBarUI::Mode;
    // The scale along the axis is progress / scale held to at most 1, or 1 minus that when
    // reversed: 3 of 8 gives 0.375, reversed 0.625, and 12 of 8 gives 1 rather than 1.5.
    const std::vector<Row> rows = {
        {M::Vertical, false, 8, 8, {0.5f, 1, 0}},        {M::Vertical, true, 8, 8, {0.5f, 0, 0}},
        {M::Horizontal, false, 3, 8, {0.375f, 0.7f, 0}}, {M::Horizontal, true, 3, 8, {0.625f, 0.7f, 0}},
        {M::Horizontal, false, 12, 8, {1, 0.7f, 0}},    // clamped
        {M::Horizontal, false, 3, 0, {0.5f, 0.7f, 1}},  // no scale yet: untouched
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.progress << "/" << r.scale << (r.reverse ? " reversed" : ""));
        PageWorld w;
        F::GameData::progress = r.progress;
        F::GameData::progressScale = r.scale;
        GameObject* bar = w.Box("Bar", {200, 20})->gameObject();
        bar->transform()->SetLocalScale({0.5f, 0.7f, 1});
        bar->SetActive(false);  // settings first, as data gives them
        auto* b = bar->AddComponent<U::GameProgressBarUI>();
        b->mode = r.mode;
        b->reverse = r.reverse;
        bar->SetActive(true);
        w.fw.Step();
        const Vector3 s = bar->transform()->localScale();
        EXPECT_NEAR(s.x, r.expected.x, 1e-5f);
        EXPECT_NEAR(s.y, r.expected.y, 1e-5f);
        EXPECT_EQ(s.z, r.expected.z);
    }
    PageWorld w;
    F::GameData::progress = 8;
    F::GameData::progressScale = 8;
    GameObject* bar = w.Box("Bar", {200, 20})->gameObject();
    // Added to an active object this time, so the first scale is checked before a frame has run.
    // No mode is set, and the x axis follows the progress: 2 of 8 gives 0.25.
    bar->AddComponent<U::GameProgressBarUI>();
    EXPECT_EQ(bar->transform()->localScale().x, 1) << "set when created";
    F::GameData::progress = 2;
    w.fw.Step();
    EXPECT_EQ(bar->transform()->localScale().x, 0.25f) << "and every frame";
}

TEST(HudWidgetsTest, TheSpeedRunClockShowsPlayTimeAndStopsWhilePaused) {
    PageWorld w;
    U::SpeedRunUI* clock = AddWidget<U::SpeedRunUI>(w);
    EXPECT_EQ(Shown(clock), "00:00:00") << "written when created";
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    F::GameData::speedRun = 3725;
    w.fw.Step();
    w.fw.Step();
    EXPECT_EQ(Shown(clock), "01:02:05");
    Time::SetTimeScale(0);
    // Written again to drop the play time that the two frames added, so the count after the pause
    // starts from a whole second.
    F::GameData::speedRun = 3725;
    w.fw.Step(120);
    EXPECT_EQ(Shown(clock), "01:02:05") << "no play time while paused";
    Time::SetTimeScale(1);
    w.fw.game().Run(2);
    EXPECT_EQ(Shown(clock), "01:02:06") << "two seconds on, the reading shows the second before";
}

TEST(HudWidgetsTest, AWidgetWritesToItsOwnTextOrTheOneItIsGiven) {
    PageWorld w;
    Text* elsewhere = w.Box("Elsewhere", {100, 40})->gameObject()->AddComponent<Text>();
    F::PlayerData::Get(0)->lives = 4;
    // The target is given before the widget is enabled, so its own Text is not written even once
    // and still reads "before".
    U::LivesUI* lives = AddWidget<U::LivesUI>(w, [&](U::LivesUI& l) { l.text = elsewhere; });
    w.fw.Step();
    EXPECT_EQ(elsewhere->text, "4");
    EXPECT_EQ(Shown(lives), "before");

    GameObject* bare = w.Box("Bare", {100, 40})->gameObject();
    // This object carries no Text and the widget is given none, so its `text` must stay null after
    // a frame.
    auto* orphan = bare->AddComponent<U::EnemiesUI>();
    w.fw.Step();  // nothing to write to: nothing happens
    EXPECT_FALSE(orphan->text);
    // The number is turned into text without a game object or a scene. Lives are not padded by
    // default, and a negative count keeps its sign.
    EXPECT_EQ(U::LivesUI().TextFor(-3), "-3");
}

TEST(HudWidgetsTest, ALinkOpensItsAddressWhenTapped) {
    PageWorld w;
    RectTransform* rt = w.Box("Visit", {200, 60});
    rt->gameObject()->AddComponent<Image>();
    auto* link = rt->gameObject()->AddComponent<U::Link>();
    link->link = "ftp://example.com/files";  // refused by the engine: no browser opens in a test
    w.fw.Step();
    // Begins after the setup, so the lines found below come from the tap.
    LogCapture log;
    // The tap counts only if the box covers this point, so moving the box or changing the screen
    // size means changing it too.
    const Vector2 centre(270, 480);
    // Press and release fall in separate frames, so that each is handled by a step of its own.
    w.fw.game().input().PointerDown(0, centre);
    w.fw.Step();
    w.fw.game().input().PointerUp(0, centre);
    w.fw.Step();
    // Two lines from two places: the Link announces the address, then the engine turns it down.
    // Together they show that the tap got through to the engine.
    EXPECT_TRUE(log.Contains("Link 'Visit' opens ftp://example.com/files", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Not opening 'ftp://example.com/files'", LogLevel::Warning));
}

TEST(HudWidgetsTest, TheFrameworkHudTemplateShowsTheSharedFigures) {
    test::FrameworkWorld fw;
    F::PlayerData::Get(0)->scoreboard = 1234;
    F::PlayerData::Get(0)->lives = 2;
    F::GameData::progress = 3;
    F::GameData::progressScale = 8;
    GameObject* hud = fw.game().Spawn("@templates/ui/framework_hud");
    ASSERT_NE(hud, nullptr);
    fw.Step(2);
    // The names are paths from the HUD's root, as "Progress/Fill" is, so a child renamed in the
    // template must be renamed here.
    const auto shown = [&](const std::string& child) {
        return hud->transform()->Find(child)->gameObject()->GetComponent<Text>()->text;
    };
    EXPECT_EQ(shown("Score"), "00001234");
    // The labels "Lives " and "Enemies " come from the template; the widgets have no prefix of
    // their own.
    EXPECT_EQ(shown("Lives"), "Lives 2");
    EXPECT_EQ(shown("Enemies"), "Enemies 3");
    EXPECT_EQ(shown("Done"), "62%");
    EXPECT_EQ(shown("SpeedRun"), "00:00:00");
    // 1 - 3/8 = 0.625, so the template's bar runs reversed: it grows as the progress left shrinks,
    // in step with the 62% of the text beside it.
    EXPECT_NEAR(hud->transform()->Find("Progress/Fill")->localScale().x, 0.625f, 1e-5f) << "the share done";
}

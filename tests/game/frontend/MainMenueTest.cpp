// The main menu as a player meets it: levels open up to the furthest reached, the map
// glides to the next level, diamonds buy boosters, the level-map request from play, the
// tab highlights, the "+" coin button, and saved counters that are out of range or of
// the wrong type.

#include "MenuSession.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "session/PersistentData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using test::MenuSession;

namespace {

// 'O' open (open look on, lock off), 'L' locked (open look off, lock on).
std::string LevelLooks(const MainMenue& m) {
    // One letter per button, in the order of the list. Child 1 is the open look and child 2 the
    // lock, so the order of a button's children matters. 'B' (both on) and '-' (neither) appear in
    // no expected string, so a half-switched button fails the comparison.
    std::string looks;
    for (const Ref<GameObject>& b : m.selectLevel) {
        const bool open = b->transform()->GetChild(1)->gameObject()->activeSelf();
        const bool lock = b->transform()->GetChild(2)->gameObject()->activeSelf();
        looks += open && !lock ? 'O' : !open && lock ? 'L' : open && lock ? 'B' : '-';
    }
    return looks;
}

}  // namespace

TEST(MainMenueTest, LevelsOpenUpToTheFurthestReached) {
    struct Case {
        std::optional<int> highestSavedLevel;
        const char* looks;  // of the map's twelve levels
    };
    // The saved number counts completed levels, and one more than that is open: 2 gives three open
    // levels, 11 gives all twelve. 30 goes past the end of the list and must not reach for a
    // button that is not there.
    const Case cases[] = {
        {std::nullopt, "OLLLLLLLLLLL"},  // a new player: level 1 as laid out
        {0, "OLLLLLLLLLLL"},
        {2, "OOOLLLLLLLLL"},
        {4, "OOOOOLLLLLLL"},
        {11, "OOOOOOOOOOOO"},
        {30, "OOOOOOOOOOOO"},  // more completed than there are buttons: no lock left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highestSavedLevel ? std::to_string(*c.highestSavedLevel) : "absent");
        // The callback writes the keys before the menu reads them. For the absent case it writes
        // nothing, which is a different start from a saved 0 even though the looks agree.
        MenuSession s([&] {
            if (c.highestSavedLevel) Prefs::SetInt("highestSavedLevel", *c.highestSavedLevel);
        });
        EXPECT_EQ(LevelLooks(MenuSession::menu()), c.looks);
    }
}

TEST(MainMenueTest, FourLevelsDoneOfTenOpenFiveAndLeaveTheLocksOfTheRestAsLaidOut) {
    test::GameWorld gw;
    Prefs::SetInt("highestSavedLevel", 4);
    GameObject* holder = GameObject::Create("Menu");
    // Kept inactive until its ten buttons are in the list, so the menu does not start up with an
    // empty one.
    holder->SetActive(false);
    auto* m = holder->AddComponent<MainMenue>();
    for (int i = 0; i < 10; ++i) {
        GameObject* b = GameObject::Create("Level" + std::to_string(i + 1));
        for (const char* child : {"Number", "Open", "Lock"})
            GameObject::Create(child)->transform()->SetParent(b->transform());
        // Laid out with the lock on buttons 8 to 10 only: the rest must keep their look.
        b->transform()->GetChild(2)->gameObject()->SetActive(i >= 7);
        m->selectLevel.emplace_back(b);
    }
    holder->SetActive(true);
    gw.Step();
    EXPECT_EQ(m->levelUnloackedValue(), 5);
    std::string looks;
    for (const Ref<GameObject>& b : m->selectLevel) {
        looks += b->transform()->GetChild(1)->gameObject()->activeSelf() ? 'o' : '-';
        looks += b->transform()->GetChild(2)->gameObject()->activeSelf() ? 'L' : '-';
    }
    // Two characters per button, open look and then lock. Buttons 1 to 5 read "o-"; 6 and 7 read
    // "--", because their open look goes off and no lock is put on; 8 to 10 read "-L" with the
    // lock they were laid out with.
    EXPECT_EQ(looks, "o-o-o-o-o------L-L-L");
}

TEST(MainMenueTest, TheMapGlidesToTheNextLevelOverTheScrollDuration) {
    struct Case {
        std::optional<int> highestSavedLevel;
        int entry;  // the map's entry it comes to; -1: not scrolled
    };
    // The entry counts from 0, so the saved number of completed levels is also the index of the
    // next level. 30 is held to the last entry, 11, and without a saved key the map does not move.
    const Case cases[] = {{std::nullopt, -1}, {0, 0}, {1, 1}, {4, 4}, {11, 11}, {30, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highestSavedLevel ? std::to_string(*c.highestSavedLevel) : "absent");
        MenuSession s([&] {
            if (c.highestSavedLevel) Prefs::SetInt("highestSavedLevel", *c.highestSavedLevel);
        });
        MenuSession::Press("Canvas/MainPanel/Levels");
        auto* map = MenuSession::At("Canvas/LevelPanel/Map")->GetComponent<ScrollRect>();
        auto* content = map->content.get();
        const float start = map->normalizedPosition().y;
        EXPECT_FLOAT_EQ(start, 1.f) << "laid out at the top";
        float end = start;
        if (c.entry >= 0) {
            auto* entry =
                content->transform()->GetChild(c.entry)->gameObject()->GetComponent<RectTransform>();
            // The content can move by its own height less that of the view. The normalised
            // position is 1 at the top and 0 at the bottom, so an entry 300 down with 400 to
            // scroll ends at 1 - 0.75 = 0.25. Entries further down than the scrollable height are
            // held at 0.
            const float scrollable =
                content->rect().height - map->GetComponent<RectTransform>()->rect().height;
            end = 1 - std::clamp(std::abs(entry->anchoredPosition.y) / scrollable, 0.f, 1.f);
        }
        s.gw().Run(0.5f);
        const float halfway = map->normalizedPosition().y;
        // Where the map stays at the top there is no half-way point to measure, and the check at
        // the end covers the case.
        if (end != start) {
            EXPECT_NEAR(halfway, start + 0.5f * (end - start), 0.05f) << "half-way at half the time";
        }
        // Comes to 1.1 seconds in all, a little past the full glide, so the end position can be
        // compared far more strictly than the half-way one, which depends on where a frame falls.
        s.gw().Run(0.6f);
        EXPECT_NEAR(map->normalizedPosition().y, end, 1e-5f);
    }
}

TEST(MainMenueTest, ThreeDiamondsBuyOneBoosterAndTwoShowTheMessage) {
    struct Case {
        int diamonds;
        bool message;
        int diamondsAfter, boostersAfter;
    };
    // Around the price of 3: two diamonds buy nothing, three leave 0, and seven leave 4 with a
    // single booster, since one press makes one exchange.
    for (const Case& c : {Case{2, true, 2, 0}, Case{3, false, 0, 1}, Case{7, false, 4, 1}}) {
        SCOPED_TRACE(c.diamonds);
        MenuSession s([&] { Prefs::SetInt("Diamonds", c.diamonds); });
        MenuSession::Press("Canvas/MainPanel/Boosters");
        MenuSession::Press("Canvas/EnergyBoosterPanel/Frame/Exchange");
        EXPECT_EQ(MenuSession::Shown("Canvas/EnergyBoosterPanel/NotEnoughDiamonds"), c.message);
        EXPECT_EQ(MenuSession::menu().diamonds, c.diamondsAfter);
        EXPECT_EQ(MenuSession::menu().energyBooster, c.boostersAfter);
        // After spending the last three diamonds the saved value is 0, and the default of -1 tells
        // that from a key that was not written.
        EXPECT_EQ(Prefs::GetInt("Diamonds", -1), c.diamondsAfter) << "saved at once";
        // A refused exchange must not write the booster counter at all, not even as 0.
        EXPECT_EQ(Prefs::HasKey("EnergyBooster"), !c.message);
        EXPECT_EQ(MenuSession::TextOf("Canvas/UpperPanel/Diamonds/Count"), std::to_string(c.diamondsAfter));
        EXPECT_EQ(MenuSession::TextOf("Canvas/EnergyBoosterPanel/Frame/Count"),
                  std::to_string(c.boostersAfter));
        if (c.message) {
            EXPECT_TRUE(MenuSession::Shown("Canvas/UpperPanel")) << "the top bar shows the diamonds";
            MenuSession::Press("Canvas/EnergyBoosterPanel/NotEnoughDiamonds/Frame/Ok");
            EXPECT_FALSE(MenuSession::Shown("Canvas/EnergyBoosterPanel/NotEnoughDiamonds"));
        }
    }
}

TEST(MainMenueTest, ComingBackFromPlayForTheLevelMapOpensItOnce) {
    {
        // The request is a static string, so it outlives a session. The inner block closes the
        // first menu before the second opens, which shows that the request does not open the map
        // again.
        MenuSession s([] { PersistentData::specificPanel = "level"; });
        EXPECT_TRUE(MenuSession::Shown("Canvas/LevelPanel"));
        EXPECT_FALSE(MenuSession::Shown("Canvas/MainPanel"));
        EXPECT_EQ(PersistentData::specificPanel, "") << "the request is used up";
    }
    MenuSession next;
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
    EXPECT_FALSE(MenuSession::Shown("Canvas/LevelPanel"));
}

TEST(MainMenueTest, TheOpenTabIsHighlightedAndHomeHighlightsNone) {
    MenuSession s;
    const char* highlights[] = {"Hangar", "Settings", "Privacy", "Quit"};
    // Joins the names of all the lit tabs, so two highlights at once give something like
    // "HangarQuit" and fail the comparison with a single name.
    auto lit = [&] {
        std::string on;
        for (const char* tab : highlights)
            if (MenuSession::Shown(std::string("Canvas/BottomBar/") + tab + "/Highlight")) on += tab;
        return on;
    };
    for (const char* tab : highlights) {
        MenuSession::Press(std::string("Canvas/BottomBar/") + tab);
        EXPECT_EQ(lit(), tab);
        EXPECT_FALSE(MenuSession::Shown("Canvas/UpperPanel")) << tab;
    }
    MenuSession::menu().BackToMainMenue();
    EXPECT_EQ(lit(), "");
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
    EXPECT_TRUE(MenuSession::Shown("Canvas/UpperPanel"));
}

TEST(MainMenueTest, QuittingAsksFirstAndStayKeepsTheGame) {
    MenuSession s;
    MenuSession::Press("Canvas/BottomBar/Quit");
    EXPECT_TRUE(MenuSession::Shown("Canvas/ExitPanel"));
    MenuSession::Press("Canvas/ExitPanel/Frame/No");
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
    // Asking to quit sets a flag that the test can read, so the process keeps running even after
    // Yes.
    EXPECT_FALSE(Application::quitRequested());
    MenuSession::Press("Canvas/BottomBar/Quit");
    MenuSession::Press("Canvas/ExitPanel/Frame/Yes");
    EXPECT_TRUE(Application::quitRequested());
}

TEST(MainMenueTest, MoreGamesAndThePolicyOpenTheirPagesInTheBrowser) {
    MenuSession s;
    std::vector<std::string> opened;
    // The handler is global and holds a reference to the local list, so it is taken out again
    // before the list goes out of scope.
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    MenuSession::Press("Canvas/MainPanel/MoreGames");
    MenuSession::Press("Canvas/BottomBar/Privacy");
    MenuSession::Press("Canvas/PolicyPanel/Frame/Read");
    Application::SetUrlHandler({});
    // Three presses but two pages: the Privacy tab opens the panel, and its Read button opens the
    // page. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], MenuSession::menu().moreGamesUrl);
    EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
    EXPECT_NE(opened[1].find("privacy"), std::string::npos) << opened[1];
}

TEST(MainMenueTest, TheCoinPlusFollowsWhetherARewardedVideoIsReady) {
    MenuSession s;
    MenuSession::Press("Canvas/MainPanel/Levels");
    EXPECT_FALSE(MenuSession::At("Canvas/UpperPanel/Coins/CoinsPlus")->activeSelf()) << "no video loaded yet";
    s.gw().Run(2);
    // Goes back to the home screen before looking, so the button is judged after the menu has had
    // a screen change in which to update it. The same is done below once the services are gone.
    MenuSession::menu().BackToMainMenue();
    EXPECT_TRUE(MenuSession::At("Canvas/UpperPanel/Coins/CoinsPlus")->activeSelf());
    Destroy(MenuSession::At("Services"));  // no advertising here: no video ready
    // One frame lets the destruction take effect before the menu asks for a video again.
    s.gw().Step();
    MenuSession::menu().BackToMainMenue();
    EXPECT_FALSE(MenuSession::At("Canvas/UpperPanel/Coins/CoinsPlus")->activeSelf());
    // Calls the method behind the hidden button directly: the offer must stay shut without a
    // video, whichever way it is asked for.
    MenuSession::menu().EnableEarnCoinPanel();
    EXPECT_FALSE(MenuSession::Shown("Canvas/EarnCoinPanel"));
}

TEST(MainMenueTest, SavedCountersOutOfRangeOrOfAnotherTypeNeitherCrashNorLoseCoins) {
    struct Case {
        const char* name;
        std::function<void()> save;
        int coins;
        bool warned;
    };
    // What can be read as a count is kept without a warning: 150.7 is cut to 150 and the text
    // "250" becomes 250. A negative number or a word counts as 0 and warns. The largest int must
    // come through unchanged.
    const Case cases[] = {
        {"negative", [] { Prefs::SetInt("Coins", -5); }, 0, true},
        {"a float", [] { Prefs::SetFloat("Coins", 150.7f); }, 150, false},
        {"a number as text", [] { Prefs::SetString("Coins", "250"); }, 250, false},
        {"text", [] { Prefs::SetString("Coins", "lots"); }, 0, true},
        {"the largest", [] { Prefs::SetInt("Coins", 2147483647); }, 2147483647, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts before the session, because the menu reads its counters while it opens and the
        // warning would be missed otherwise.
        LogCapture log;
        MenuSession s(c.save);
        EXPECT_EQ(MenuSession::menu().coins, c.coins);
        EXPECT_EQ(MenuSession::TextOf("Canvas/UpperPanel/Coins/Count"), std::to_string(c.coins));
        EXPECT_EQ(log.Contains("counted as 0", LogLevel::Warning), c.warned);
    }
}

TEST(MainMenueTest, AMenuWithoutItsPanelsWarnsAndKeepsTheScreenItHas) {
    test::GameWorld gw;
    GameObject* home = GameObject::Create("Home");
    auto* m = GameObject::Create("Menu")->AddComponent<MainMenue>();
    // The home screen is the one panel this menu is given; every other reference stays empty for
    // the calls below.
    m->mainPanel = Ref<GameObject>(home);
    gw.Step();
    // Begins after the menu has started, so the warning has to come from the calls below and not
    // from the start-up.
    LogCapture log;
    m->SelectLevel();
    m->OpenSettings();
    m->OpenPlayerSelectionPanel();
    m->OpenDailyReward();
    m->PurchaseEnergyBooster();
    m->LoadResumeGame();
    EXPECT_TRUE(home->activeSelf()) << "no screen to go to: the home screen stays";
    EXPECT_TRUE(log.Contains("not in the scene", LogLevel::Warning));
}

// The road of a level: the level map's button starts the level (the tab bar goes with
// the menu), and after the level the way out leads back to the map, where the next level
// is open.
TEST(MainMenueTest, AfterAWonLevelTheWayOutLeadsToTheMapWithTheNextLevelOpen) {
    // Marks the tutorial as played; otherwise the gameplay scene would open with the drill and
    // have no level.
    MenuSession s([] { Prefs::SetString("FirstTimeGame", "no"); });
    MenuSession::Press("Canvas/MainPanel/Levels");
    MenuSession::Press("Canvas/LevelPanel/Map/Content/Level1");
    EXPECT_FALSE(MenuSession::Shown("Canvas/BottomBar"));
    // Gives the change of scene time to finish; the assertion then stops the test before a missing
    // GameManager is used.
    s.gw().Run(1.5f);
    ASSERT_NE(GameManager::instance, nullptr);
    // Levels count from 0 in the code and from 1 on the map, so the button Level1 selects 0.
    EXPECT_EQ(GameManager::instance->customSelectedLevelValue(), 0);
    // Ends the level directly instead of playing it through; the frame after it lets the panel
    // come up before the tap.
    GameManager::instance->LevelCompleted();
    s.gw().Step();
    test::Tap(s.gw(), MenuSession::At("HUD/LevelCompletePanel/Frame/Home"));
    s.gw().Run(1.5f);
    ASSERT_NE(MainMenue::instance, nullptr);
    EXPECT_TRUE(MenuSession::Shown("Canvas/LevelPanel"));
    EXPECT_FALSE(MenuSession::Shown("Canvas/MainPanel"));
    // One completed level opens the second, the same look as a saved count of 1 gives.
    EXPECT_EQ(LevelLooks(MenuSession::menu()), "OOLLLLLLLLLL");
}

// A level replayed from the map: Next goes on to the level after it, not to the furthest
// level reached, because the choice travels in a PersistentData that outlives the reload.
TEST(MainMenueTest, NextAfterAReplayedLevelIsTheLevelAfterItNotTheFurthest) {
    MenuSession s([] {
        Prefs::SetString("FirstTimeGame", "no");
        // Three completed levels open four, so the furthest is index 3 while the replay below is
        // index 0. After Next, 1 and 3 tell the two possible choices apart.
        Prefs::SetInt("highestSavedLevel", 3);
    });
    MenuSession::Press("Canvas/MainPanel/Levels");
    MenuSession::Press("Canvas/LevelPanel/Map/Content/Level1");
    s.gw().Run(1.5f);
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->currentLevel, 0);
    GameManager::instance->LevelCompleted();
    s.gw().Step();
    test::Tap(s.gw(), MenuSession::At("HUD/LevelCompletePanel/Frame/Next"));
    s.gw().Run(1.5f);
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->currentLevel, 1) << "level 2";
    // Finishing level 1 again would give a count of 1, so this fails if a replay lowers the saved
    // progress.
    EXPECT_EQ(Prefs::GetInt("highestSavedLevel"), 3) << "the furthest level is kept";
}

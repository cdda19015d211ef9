// The hangar as a player meets it: ship 0 owned and selected from the first opening,
// buying with too few and with enough coins, selecting, the home screen's picture, the
// selected ship flown in the next level, a saved selection that names no ship, and the
// snapping carousel.

#include "MenuSession.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/MainMenuFighterJet.h"
#include "frontend/PlayerSelection.h"
#include "frontend/swipe.h"
#include "ship/PlayerFiring.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;
using test::MenuSession;

namespace {

const std::string kHangar = "Canvas/HangarPanel";

// Looked up afresh on each call, so it follows whichever menu scene is loaded. It needs that
// scene: nothing is checked before the dereference.
PlayerSelection& Hangar() {
    return *MenuSession::At(kHangar)->GetComponent<PlayerSelection>();
}

// By the hangar's list: a pressed entry is renamed by the carousel (see swipe).
bool EntryShows(int ship, const char* part) {
    Transform* t = Hangar().contentList[ship]->transform()->Find(part);
    // Counts the parents as well: with the hangar closed, no part of any entry shows.
    return t && t->gameObject()->activeInHierarchy();
}

// Which of Buy, Select and the "selected" label shows.
std::string Action() {
    // Names are joined, not returned at the first hit, so a result of "Select" also proves the
    // other two hidden. Two at once would read "BuySelect", none the empty string.
    std::string shown;
    for (const char* a : {"Buy", "Select", "Selected"})
        if (MenuSession::Shown(kHangar + "/Actions/" + a)) shown += a;
    return shown;
}

// Covers ships 0 to 8. Paired with EntryShows for one ship, a count of 1 proves that no other ship
// is marked.
int DotsShown() {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += EntryShows(i, "dot");
    return n;
}

// The reference points into the Image component, so it must not be kept past the scene that owns
// it.
const std::string& SpritePath(const std::string& path) {
    return MenuSession::At(path)->GetComponent<Image>()->sprite.path;
}

}  // namespace

TEST(PlayerSelectionTest, AtTheFirstOpeningShipZeroIsOwnedSelectedAndMarked) {
    MenuSession s;
    EXPECT_FALSE(Prefs::HasKey("PlayerUnloacked0")) << "written when the hangar is first opened";
    MenuSession::Press("Canvas/BottomBar/Hangar");
    // The hangar gets one frame after it is opened before its keys and entries are read.
    s.gw().Step();
    EXPECT_EQ(Prefs::GetString("PlayerUnloacked0"), "true");
    EXPECT_EQ(Prefs::GetString("SelectedPlayer"), "Player0");
    EXPECT_TRUE(EntryShows(0, "dot"));
    EXPECT_EQ(DotsShown(), 1);
    EXPECT_FALSE(EntryShows(0, "locked"));
    EXPECT_TRUE(EntryShows(1, "locked"));
    EXPECT_EQ(Action(), "Selected");
}

TEST(PlayerSelectionTest, TooFewCoinsShowTheMessageAndChangeNothing) {
    const int price = 300;  // ship 1's
    // One coin short, 299 against 300. Together with the next test, which has exactly 300, this
    // pins the comparison to "at least the price".
    MenuSession s([&] { Prefs::SetInt("Coins", price - 1); });
    s.gw().Run(2);  // a rewarded video is loaded
    MenuSession::Press("Canvas/BottomBar/Hangar");
    s.gw().Step();
    MenuSession::Press(kHangar + "/Carousel/Content/Ship1");
    EXPECT_EQ(Action(), "Buy");
    EXPECT_EQ(MenuSession::TextOf(kHangar + "/Actions/Price/Amount"), std::to_string(price));
    MenuSession::Press(kHangar + "/Actions/Buy");
    EXPECT_TRUE(MenuSession::Shown(kHangar + "/NotEnoughCoins"));
    EXPECT_TRUE(MenuSession::Shown("Canvas/UpperPanel")) << "with the coins in view";
    // The refusal must leave both sides alone: the balance stays at 299 and no ownership key
    // appears.
    EXPECT_EQ(Prefs::GetInt("Coins"), price - 1);
    EXPECT_FALSE(Prefs::HasKey("PlayerUnloacked1"));
    MenuSession::Press(kHangar + "/NotEnoughCoins/Frame/Ok");
    EXPECT_FALSE(MenuSession::Shown(kHangar + "/NotEnoughCoins"));
    EXPECT_TRUE(MenuSession::Shown("Canvas/EarnCoinPanel")) << "a video is ready: the coin offer";
}

TEST(PlayerSelectionTest, ThePriceExactlyBuysTheShipWhichIsSelectedOnlyOnSelect) {
    MenuSession s([] { Prefs::SetInt("Coins", 300); });
    MenuSession::Press("Canvas/BottomBar/Hangar");
    s.gw().Step();
    MenuSession::Press(kHangar + "/Carousel/Content/Ship1");
    MenuSession::Press(kHangar + "/Actions/Buy");
    // The balance is kept in three places, the menu's field, the saved key and the label, and all
    // have to agree after the purchase: 300 - 300 = 0.
    EXPECT_EQ(MenuSession::menu().coins, 0);
    // With -1 as the fallback, a missing key cannot be mistaken for a balance of 0.
    EXPECT_EQ(Prefs::GetInt("Coins", -1), 0);
    EXPECT_EQ(MenuSession::TextOf("Canvas/UpperPanel/Coins/Count"), "0");
    EXPECT_EQ(Prefs::GetString("PlayerUnloacked1"), "true");
    EXPECT_FALSE(EntryShows(1, "locked"));
    EXPECT_TRUE(EntryShows(1, "unloacked"));
    EXPECT_EQ(Action(), "Select");
    // Buying only unlocks. The selection stays with ship 0 until Select is pressed.
    EXPECT_EQ(Prefs::GetString("SelectedPlayer"), "Player0");

    MenuSession::Press(kHangar + "/Actions/Select");
    EXPECT_EQ(Prefs::GetString("SelectedPlayer"), "Player1");
    EXPECT_EQ(Action(), "Selected");
    EXPECT_TRUE(EntryShows(1, "dot"));
    EXPECT_EQ(DotsShown(), 1);
}

// A finger (or the mouse) swiping the carousel: whatever ship it settles on is the one
// viewed, with its picture, name and controls, as a press on it would show.
TEST(PlayerSelectionTest, ASwipeViewsTheShipTheCarouselSettlesOn) {
    MenuSession s;
    MenuSession::Press("Canvas/BottomBar/Hangar");
    s.gw().Run(1);
    ASSERT_EQ(Hangar().currentViewPlaneValue(), 0);
    Vector2 c[4];
    MenuSession::At(kHangar + "/Carousel")->GetComponent<RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 are opposite each other, so their average is the centre of the carousel.
    const Vector2 middle = (c[0] + c[2]) * 0.5f;
    InputSystem& in = s.gw().input();
    in.PointerDown(0, middle + Vector2{200, 0});
    s.gw().Step();
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 40 units take the finger from 200 right of the centre to 200 left of it,
        // one frame each, so the carousel sees a drag and not a jump.
        in.PointerMove(0, middle + Vector2{200 - 40.f * i, 0});
        s.gw().Step();
        EXPECT_EQ(Hangar().currentViewPlaneValue(), 0) << "held: the view waits";
    }
    // Released exactly where the last move ended, so letting go adds no movement of its own.
    in.PointerUp(0, middle + Vector2{-200, 0});
    s.gw().Run(2);
    const int viewed = Hangar().currentViewPlaneValue();
    // How far the swipe carries depends on the layout, so no ship is named; the carousel's own
    // ItemAt then says which one the view must match.
    EXPECT_GT(viewed, 0) << "swiped to the left: a later ship";
    auto* sw = MenuSession::At(kHangar + "/Carousel/Content")->GetComponent<swipe>();
    EXPECT_EQ(sw->ItemAt(sw->scroll_pos), viewed);
    const std::string ship = Hangar().fighterJets[viewed]->name();
    EXPECT_EQ(SpritePath(kHangar + "/JetImage"),
              Hangar().fighterJets[viewed]->GetComponent<SpriteRenderer>()->sprite.path);
    // The label is only part of the object's name, which also carries the ship's number, as in
    // "Ship3 Sweep Wing(Clone)"; hence a search and not a comparison.
    EXPECT_NE(ship.find(MenuSession::TextOf(kHangar + "/JetName")), std::string::npos) << ship;
    EXPECT_EQ(Action(), "Buy") << "a ship not yet owned";
}

TEST(PlayerSelectionTest, SelectingShipThreeMovesTheMarkAndTheHomePictureAndItFliesNext) {
    test::GameWorld gw;
    Prefs::SetString("AlreadyWatchedDialogue", "true");
    Prefs::SetString("PlayerUnloacked0", "true");
    // Ship 3 is made owned before the menu loads, so the hangar offers Select at once and no coins
    // are involved.
    Prefs::SetString("PlayerUnloacked3", "true");
    gw.LoadScene(1);
    gw.Step();
    MenuSession::Press("Canvas/BottomBar/Hangar");
    gw.Step();
    MenuSession::Press(kHangar + "/Carousel/Content/Ship3");
    EXPECT_EQ(Action(), "Select");
    MenuSession::Press(kHangar + "/Actions/Select");
    EXPECT_TRUE(EntryShows(3, "dot"));
    EXPECT_EQ(DotsShown(), 1);
    // Checked while the hangar is still open: selecting updates the home picture directly, not on
    // the way back.
    EXPECT_EQ(SpritePath("Canvas/MainPanel/Ship"), "sprites/ships/ship3.svg");

    MenuSession::Press("Canvas/HangarPanel/Back");
    MenuSession::Press("Canvas/MainPanel/Levels");
    MenuSession::Press("Canvas/LevelPanel/Map/Content/Level1");
    Prefs::SetString("FirstTimeGame", "no");
    gw.Run(1.5f);
    ASSERT_NE(PlayerFiring::instance, nullptr) << "in the gameplay scene";
    ASSERT_TRUE(PlayerFiring::instance->currentJet);
    // The "(Clone)" ending shows that the jet in flight is an instance made from the selected
    // ship.
    EXPECT_EQ(PlayerFiring::instance->currentJet->name(), "Ship3 Sweep Wing(Clone)");
}

TEST(PlayerSelectionTest, ASelectionThatNamesNoShipFallsBackToShipZero) {
    // Four ways to be wrong: a number past the last ship, a negative one, a foreign prefix, and
    // the right prefix with no number at all.
    for (const char* saved : {"Player99", "Player-1", "Jet2", "Player"}) {
        SCOPED_TRACE(saved);
        // Created before the session, because the menu may already report the bad selection while
        // it loads.
        LogCapture log;
        MenuSession s([&] {
            Prefs::SetString("PlayerUnloacked0", "true");  // a returning player's
            Prefs::SetString("SelectedPlayer", saved);
        });
        EXPECT_EQ(SpritePath("Canvas/MainPanel/Ship"), "sprites/ships/ship0.svg");
        MenuSession::Press("Canvas/BottomBar/Hangar");
        s.gw().Step();
        // The bad value is replaced in Prefs as well, so later readers of the key find a ship that
        // exists.
        EXPECT_EQ(Prefs::GetString("SelectedPlayer"), "Player0");
        EXPECT_TRUE(log.Contains("names no ship of the hangar", LogLevel::Warning));
        EXPECT_TRUE(EntryShows(0, "dot"));
    }
}

// Straight from the menu into a level, the hangar never opened: the level flies ship 0.
TEST(PlayerSelectionTest, ASelectionThatNamesNoShipStillFliesShipZeroWithoutOpeningTheHangar) {
    LogCapture log;
    MenuSession s([] {
        Prefs::SetString("PlayerUnloacked0", "true");
        Prefs::SetString("SelectedPlayer", "Player99");
        Prefs::SetString("FirstTimeGame", "no");
    });
    EXPECT_TRUE(log.Contains("names no ship of the hangar", LogLevel::Warning));
    // Already repaired when the menu has loaded, before any button is pressed; the level then
    // reads a valid name.
    EXPECT_EQ(Prefs::GetString("SelectedPlayer"), "Player0");
    MenuSession::Press("Canvas/MainPanel/Levels");
    MenuSession::Press("Canvas/LevelPanel/Map/Content/Level1");
    s.gw().Run(1.5f);
    ASSERT_NE(PlayerFiring::instance, nullptr) << "in the gameplay scene";
    ASSERT_TRUE(PlayerFiring::instance->currentJet);
    // A prefix test: rfind with position 0 matches only at the start, so the rest of the ship's
    // name does not matter.
    EXPECT_EQ(PlayerFiring::instance->currentJet->name().rfind("Ship0", 0), 0u)
        << PlayerFiring::instance->currentJet->name();
}

TEST(PlayerSelectionTest, TheHomePictureShowsTheSelectedShip) {
    struct Case {
        // An empty optional stands for a key that was never written, which is a different case
        // from a saved text that names no ship.
        std::optional<std::string> saved;
        const char* sprite;
    };
    // Takes in both ends of the range, ships 0 and 8, and a number beyond it. The hangar stays
    // closed throughout, so the menu alone has to choose the picture.
    const Case cases[] = {
        {std::nullopt, "sprites/ships/ship0.svg"},  // as laid out
        {"Player0", "sprites/ships/ship0.svg"},    {"Player4", "sprites/ships/ship4.svg"},
        {"Player8", "sprites/ships/ship8.svg"},    {"Player99", "sprites/ships/ship0.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.value_or("absent"));
        MenuSession s([&] {
            if (c.saved) Prefs::SetString("SelectedPlayer", *c.saved);
        });
        EXPECT_EQ(SpritePath("Canvas/MainPanel/Ship"), c.sprite);
    }
}

TEST(PlayerSelectionTest, TheBarsShowTheShipsFiguresWithinTheRanges) {
    // The arguments are value, maximum, minimum: (5 - 3) / (7 - 3) = 0.5, and the next line gives
    // (8 - 3) / 4 = 1.25, past a full bar.
    EXPECT_FLOAT_EQ(PlayerSelection::NormalizeValues(5, 7, 3), 0.5f);
    EXPECT_FLOAT_EQ(PlayerSelection::NormalizeValues(8, 7, 3), 1.25f) << "not clamped";
    MenuSession s;
    MenuSession::Press("Canvas/BottomBar/Hangar");
    s.gw().Step();
    MenuSession::Press(kHangar + "/Carousel/Content/Ship5");  // speed 7, power 5, fire rate 6
    const PlayerSelection& h = Hangar();
    // The ranges come from the panel itself, so they can be retuned freely; only a change to this
    // ship's own figures breaks the expectations.
    EXPECT_FLOAT_EQ(h.speed->fillAmount, (7.f - h.minSpeed) / (h.maxSpeed - h.minSpeed));
    EXPECT_FLOAT_EQ(h.power->fillAmount, (5.f - h.minPower) / (h.maxPower - h.minPower));
    EXPECT_FLOAT_EQ(h.fireRate->fillAmount, (6.f - h.minFireRate) / (h.maxFireRate - h.minFireRate));
    EXPECT_EQ(MenuSession::TextOf(kHangar + "/JetName"), "Interceptor");
}

// Five items: positions 0, 0.25, 0.5, 0.75 and 1; let go at 0.6, it glides to 0.5 and
// item 2 grows.
TEST(SwipeTest, LetGoBetweenItemsItGlidesToTheNearestAndEnlargesIt) {
    test::GameWorld gw;
    GameObject* bar = GameObject::Create("Scrollbar");
    auto* sb = bar->AddComponent<Scrollbar>();
    GameObject* carousel = GameObject::Create("Carousel");
    GameObject* dots = GameObject::Create("Dots");
    // Items and dots are in place before the first frame, since the positions checked below depend
    // on the number of children. The dots are matched to the items by index.
    for (int i = 0; i < 5; ++i) {
        GameObject::Create("Item" + std::to_string(i))->transform()->SetParent(carousel->transform());
        GameObject::Create("Dot" + std::to_string(i))->transform()->SetParent(dots->transform());
    }
    auto* sw = carousel->AddComponent<swipe>();
    sw->scrollbar = Ref<GameObject>(bar);
    sw->imageContent = Ref<GameObject>(dots);
    gw.Step();
    // Spacing is 1 / (5 - 1) = 0.25, so the last item lands exactly on 1, the end of the
    // scrollbar.
    EXPECT_EQ(sw->pos, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));

    // The pointer has to be down before the scrollbar moves; with nothing held, the carousel would
    // pull the value back towards an item.
    gw.input().PointerDown(0, {100, 100});
    sb->SetValue(0.6f);
    gw.Step();
    EXPECT_FLOAT_EQ(sw->scroll_pos, 0.6f) << "held: follows the scrollbar";
    gw.input().PointerUp(0, {100, 100});
    gw.Run(2);
    // 0.6 lies 0.1 from item 2 and 0.15 from item 3, so item 2 wins. The glide approaches its goal
    // gradually, hence the tolerance.
    EXPECT_NEAR(sb->value, 0.5f, 1e-3f);
    EXPECT_NEAR(carousel->transform()->GetChild(2)->localScale().x, 2.4054f, 1e-3f);
    // Neighbours settle at slightly different widths and heights, 1.82 and 1.8, so each axis is
    // checked for itself.
    EXPECT_NEAR(carousel->transform()->GetChild(1)->localScale().x, 1.82f, 1e-3f);
    EXPECT_NEAR(carousel->transform()->GetChild(1)->localScale().y, 1.8f, 1e-3f);
    EXPECT_NEAR(dots->transform()->GetChild(2)->localScale().x, 4.5f, 1e-3f);
    EXPECT_NEAR(dots->transform()->GetChild(0)->localScale().x, 2.5f, 1e-3f);

    // A press on item 4 glides there, and the pressed item is found alone the next time.
    sw->WhichBtnClicked(carousel->transform()->GetChild(4)->gameObject());
    EXPECT_EQ(sw->btnNumber, 4);
    // Raised by the press and still set here because no frame has run; it is what marks the glide
    // to a pressed item as under way.
    EXPECT_TRUE(sw->runIt);
    gw.Run(3);
    EXPECT_FALSE(sw->runIt) << "the press transition lasts about a second";
    EXPECT_NEAR(sb->value, 1.f, 1e-3f);
    sw->WhichBtnClicked(carousel->transform()->GetChild(1)->gameObject());
    // Pressing renames an entry, so a mark left on item 4 could make this second press find 4
    // instead of 1.
    EXPECT_EQ(sw->btnNumber, 1);
}

// With one item the spacing 1 / (n - 1) would divide by zero, so there is no position to snap to.
// The dots are left unassigned here as well.
TEST(SwipeTest, ACarouselOfOneItemStandsStill) {
    test::GameWorld gw;
    GameObject* bar = GameObject::Create("Scrollbar");
    auto* sb = bar->AddComponent<Scrollbar>();
    GameObject* carousel = GameObject::Create("Carousel");
    GameObject::Create("Only")->transform()->SetParent(carousel->transform());
    auto* sw = carousel->AddComponent<swipe>();
    sw->scrollbar = Ref<GameObject>(bar);
    // A value away from both ends, so any pull towards 0 or 1 during the run would show.
    sb->SetValue(0.3f);
    gw.Run(1);
    EXPECT_FLOAT_EQ(sb->value, 0.3f);
    // -1 means no item, so callers have to test for it before using the result as an index.
    EXPECT_EQ(sw->ItemAt(0.3f), -1);
}

// The ship's health, engine smoke, shield, rams, the revive hook and the explosion, on
// the real Play scene.

#include "game/ship/PlayScene.h"

#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "session/ReviveReward.h"
#include "support/AdsSupport.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using engine::Ref;
using shiptest::PlayScene;

namespace {

// A Ref whose object is gone tests false, so a destroyed object counts as inactive.
bool Active(const Ref<GameObject>& go) {
    return go && go->activeSelf();
}
bool RevivePanelShown() {
    return ReviveReward::Instance && Active(ReviveReward::Instance->revivePanel);
}
bool GameOverShown() {
    return UiManager::Instance && Active(UiManager::Instance->gameOverPanel);
}
// Needs a live ship: Player::instance is null once the ship object is destroyed.
bool ShipColliderOn() {
    return Player::instance->GetComponent<engine::Collider2D>()->enabled();
}

}  // namespace

// Health 3 survives three hits because the ship still flies at 0; it is lost when health falls
// below 0. The left engine smokes at health 2 and the right one joins it at 1.
TEST(PlayerTest, OneDamageHitsSmokeTheEnginesAndTheFourthLosesTheShip) {
    PlayScene s;
    s.Load();
    Player& p = s.player();
    ASSERT_FLOAT_EQ(p.playerHealth, 3);
    struct After {
        float health;
        bool left, right;
    };
    const std::vector<After> hits = {{2, true, false}, {1, true, true}, {0, true, true}};
    for (const After& a : hits) {
        p.demageHealth(1);
        EXPECT_FLOAT_EQ(p.playerHealth, a.health);
        EXPECT_EQ(Active(p.leftEngineHurt), a.left) << "at health " << a.health;
        EXPECT_EQ(Active(p.rightEngineHurt), a.right) << "at health " << a.health;
        EXPECT_TRUE(p.isPlayerAlive) << "still flying at health " << a.health;
        EXPECT_FALSE(RevivePanelShown());
        const UiManager& ui = s.ui();
        // Health is the index into the lives pictures, which suits 2, 1 and 0; the hit that takes
        // it to -1 is therefore made outside the loop.
        EXPECT_EQ(ui.currentLives->sprite.path, ui.livesImgs[static_cast<size_t>(a.health)].path)
            << "the lives picture shows " << a.health;
    }
    EXPECT_EQ(shiptest::Named("PlayerHit(Clone)").size(), 3u) << "a hit effect per hit";
    // The panel needs a ready video, otherwise the lost ship explodes. Waiting runs frames, so the
    // hit effects are counted before it.
    ASSERT_TRUE(test::WaitForRewardedVideo(s.gw));
    p.demageHealth(1);
    EXPECT_FLOAT_EQ(p.playerHealth, -1);
    EXPECT_TRUE(RevivePanelShown()) << "below 0 the ship is lost: the revive is offered";
    EXPECT_FALSE(p.isPlayerAlive);
}

// The limit is tested before the heal and the result is not capped: 2.5 becomes 3.5, while 3 and
// 3.5 stay as they are.
TEST(PlayerTest, AHealAddsOneBelowThreeAndRefreshesTheEngines) {
    PlayScene s;
    s.Load();
    Player& p = s.player();
    struct Case {
        float before, after;
        bool left, right;
    };
    const std::vector<Case> cases = {
        {2.5f, 3.5f, false, false}, {3, 3, false, false}, {3.5f, 3.5f, false, false},
        {0.5f, 1.5f, true, false},  {1, 2, true, false},  {2, 3, false, false},
    };
    for (const Case& c : cases) {
        p.playerHealth = c.before;
        // Writing the field does not touch the smoke, so it is first set to match the old health.
        // At 1 both engines smoke, and the heal to 2 has to put the right one out.
        p.playerEngineHurtEnimation();
        p.IncreaseHealth();
        EXPECT_FLOAT_EQ(p.playerHealth, c.after) << "heal at " << c.before;
        EXPECT_EQ(Active(p.leftEngineHurt), c.left) << "heal at " << c.before;
        EXPECT_EQ(Active(p.rightEngineHurt), c.right) << "heal at " << c.before;
    }
}

TEST(PlayerTest, DamageIsIgnoredWhileShieldedPausedOrDead) {
    enum class State { Shielded, NotAlive, Exploded };
    for (State state : {State::Shielded, State::NotAlive, State::Exploded}) {
        PlayScene s;
        s.Load();
        Player& p = s.player();
        if (state == State::Shielded) p.CreateShield();
        if (state == State::NotAlive) p.isPlayerAlive = false;
        if (state == State::Exploded) p.destroy();
        s.gw.Step();
        p.demageHealth(1);
        // Enough to lose the ship even from full health (3 - 5 = -2), so the panel check below has
        // something to catch.
        p.demageHealth(5);
        EXPECT_FLOAT_EQ(p.playerHealth, 3) << "state " << static_cast<int>(state);
        EXPECT_FALSE(Active(p.leftEngineHurt));
        EXPECT_FALSE(RevivePanelShown());
    }
}

TEST(PlayerTest, AShieldLastsTenSecondsAndBlinksFromSeven) {
    PlayScene s;
    s.Load();
    Player& p = s.player();
    ASSERT_TRUE(p.shieldBlinkAnimation);
    EXPECT_FALSE(Active(p.shield));
    p.CreateShield();
    EXPECT_TRUE(Active(p.shield));
    EXPECT_TRUE(p.isShielded());
    // The runs end at 6.9, 7.1, 9.8 and 10.1 seconds in total, a little to either side of the two
    // limits, so that frame rounding does not decide the result.
    s.gw.Run(6.9f);
    EXPECT_FALSE(p.shieldBlinkAnimation->enabled()) << "no blinking before 7 s";
    s.gw.Run(0.2f);
    EXPECT_TRUE(p.shieldBlinkAnimation->enabled()) << "blinking from 7 s";
    s.gw.Run(2.7f);
    EXPECT_TRUE(p.isShielded()) << "still up at 9.8 s";
    EXPECT_TRUE(Active(p.shield));
    s.gw.Run(0.3f);
    EXPECT_FALSE(p.isShielded()) << "gone at 10 s";
    EXPECT_FALSE(Active(p.shield));
    EXPECT_FALSE(p.shieldBlinkAnimation->enabled());
}

TEST(PlayerTest, AShieldedRamDestroysEnemiesAndRocksWithoutScoreButNotABoss) {
    struct Case {
        const char* rammed;
        bool destroyed;
    };
    const std::vector<Case> cases = {
        {"@templates/enemies/fighter", true},
        {"@templates/rocks/rock_large", true},
        {"@templates/enemies/boss", false},
    };
    for (const Case& c : cases) {
        PlayScene s;
        s.Load();
        Player& p = s.player();
        s.StopGuns();  // no bullet of the ship's own may hit what it rams
        p.CreateShield();
        GameObject* other = s.gw.Spawn(c.rammed, s.shipPosition());
        ASSERT_NE(other, nullptr);
        // The raw pointer dangles once the ram destroys the object; the Ref turns false instead
        // and can be tested after the run.
        const Ref<GameObject> ref(other);
        s.gw.Run(0.1f);
        EXPECT_EQ(!ref, c.destroyed) << c.rammed;
        // The boss survives yet also costs the shield, and the ship is still expected alive
        // afterwards.
        EXPECT_FALSE(p.isShielded()) << "the ram spends the shield: " << c.rammed;
        EXPECT_FALSE(Active(p.shield)) << c.rammed;
        EXPECT_EQ(s.ui().currentScore(), 0) << "a ram scores nothing: " << c.rammed;
        EXPECT_TRUE(shiptest::Named("Explosion(Clone)").empty()) << "and shows no explosion: " << c.rammed;
        EXPECT_TRUE(p.isPlayerAlive) << c.rammed;
        EXPECT_FALSE(RevivePanelShown()) << c.rammed;
    }
}

// A ram bypasses health: the ship is lost with playerHealth still 3, whereas demageHealth has to
// bring it below 0.
TEST(PlayerTest, ARamWithoutAShieldLosesTheShipAtFullHealth) {
    for (const char* rammed : {"@templates/enemies/fighter", "@templates/rocks/rock_small"}) {
        PlayScene s;
        s.Load();
        Player& p = s.player();
        ASSERT_TRUE(test::WaitForRewardedVideo(s.gw));
        const Ref<GameObject> other(s.gw.Spawn(rammed, s.shipPosition()));
        s.gw.Run(0.1f);
        EXPECT_TRUE(RevivePanelShown()) << rammed;
        EXPECT_FALSE(p.isPlayerAlive) << rammed;
        EXPECT_FLOAT_EQ(p.playerHealth, 3) << rammed;
        EXPECT_TRUE(other) << "the rammed object is not destroyed: " << rammed;
    }
}

TEST(PlayerTest, LosingTheShipOffersTheReviveOnlyWhenAllowedAndAVideoIsReady) {
    struct Case {
        bool canBeRevived;
        bool ads;
        bool panel;
    };
    const std::vector<Case> cases = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        PlayScene s;
        s.Load();
        Player& p = s.player();
        p.canBeRevived = c.canBeRevived;
        // Done in the row without ads too, while the manager still exists; it is removed only
        // afterwards, and at once, so CheckForRevive finds none.
        ASSERT_TRUE(test::WaitForRewardedVideo(s.gw));
        if (!c.ads) engine::DestroyImmediate(AdsManager::Instance);
        ASSERT_EQ(AdsManager::Instance != nullptr, c.ads);
        p.CheckForRevive();
        EXPECT_EQ(RevivePanelShown(), c.panel) << "revivable " << c.canBeRevived << " ads " << c.ads;
        EXPECT_FALSE(p.isPlayerAlive);
        EXPECT_EQ(Active(s.guns().currentJet), c.panel) << "the ship explodes without the panel";
        // Past the two seconds between explosion and game over. In the rows without the panel the
        // ship object is gone by then, so `p` must not be used after this run.
        s.gw.Run(2.1f);
        EXPECT_EQ(GameOverShown(), !c.panel);
        EXPECT_EQ(Player::instance == nullptr, !c.panel);
    }
}

TEST(PlayerTest, TheExplosionHidesTheShipAndEndsTheGameTwoSecondsLater) {
    PlayScene s;
    s.Load();
    Player& p = s.player();
    // At 0.5 both engines smoke, which gives the explosion something to switch off.
    p.playerHealth = 0.5f;
    p.playerEngineHurtEnimation();
    ASSERT_TRUE(Active(p.rightEngineHurt));
    // Taken before the explosion, because the ship object is destroyed during the runs below and
    // `p` goes with it.
    const Ref<GameObject> ship(p.gameObject());
    const Ref<GameObject> model = s.guns().currentJet;
    ASSERT_TRUE(Active(model));

    // No frame runs between this call and the checks that follow, so hiding the model, disabling
    // the collider and creating the explosion must all happen inside destroy() itself.
    p.destroy();
    EXPECT_FALSE(p.isPlayerAlive);
    EXPECT_FALSE(Active(model)) << "the model is hidden";
    EXPECT_FALSE(ShipColliderOn());
    EXPECT_FALSE(Active(p.leftEngineHurt));
    EXPECT_FALSE(Active(p.rightEngineHurt));
    EXPECT_FALSE(Active(p.engineFx));
    EXPECT_EQ(shiptest::Named("PlayerExplosion(Clone)").size(), 1u);

    s.gw.Run(1.9f);
    EXPECT_FALSE(GameOverShown());
    EXPECT_TRUE(ship);
    s.gw.Run(0.2f);
    EXPECT_TRUE(GameOverShown()) << "game over 2 s after the explosion";
    EXPECT_FALSE(ship) << "and the ship object is gone";
}

TEST(PlayerTest, InTheTutorialLosingTheShipReturnsToTheMenuInsteadOfEndingTheGame) {
    PlayScene s;
    s.Load();
    GameObject* tutorial = GameObject::Create("Tutorial");
    // A live object in tutorialMode is what changes the ending: the same destroy() then leads to
    // the menu.
    s.player().tutorialMode = Ref<GameObject>(tutorial);
    s.player().destroy();
    s.gw.Run(2.1f);
    EXPECT_FALSE(GameOverShown());
    // The number of frames the scene change takes is not fixed, so this steps until the menu is
    // active, for at most 600 frames (ten seconds).
    for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->name() != "MainMenu"; ++i) s.gw.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenu");
}

TEST(PlayerTest, AtLevelCompleteTheShipFliesUpAtSixUnitsASecondToTwelve) {
    PlayScene s;
    s.Load();
    Player& p = s.player();
    // The routine runs on the UI manager. Its first part has to execute within StartRoutine, as
    // the guns, the controller and the collider are checked before any frame.
    s.ui().StartRoutine(p.OnLevelComplete());
    EXPECT_FALSE(s.guns().enabled());
    EXPECT_FALSE(PlayerController::instance->enabled());
    EXPECT_FALSE(ShipColliderOn());
    const float startY = s.shipPosition().y;
    s.gw.Run(1);
    // A frame moves the ship 6 / 60 = 0.1 units, so 0.11 allows for one frame more or less. The
    // same step bounds how far it may overshoot 12 below.
    EXPECT_NEAR(s.shipPosition().y, startY + 6, 0.11f);
    s.gw.Run(3);
    EXPECT_GE(s.shipPosition().y, 12);
    EXPECT_LT(s.shipPosition().y, 12.11f) << "it stops at 12";
    EXPECT_FLOAT_EQ(s.shipPosition().x, 0);
    EXPECT_TRUE(p.isPlayerAlive) << "until the level manager deactivates it";
}

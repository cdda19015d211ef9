// The revive offer: the panel and its real-time countdown, the ways it ends without a
// revive, and the watched video that brings the ship back once per level.

#include "PlaySession.h"

#include "support/AdsSupport.h"

#include "engine/physics/Collider2D.h"
#include "services/AdsManager.h"
#include "session/ReviveReward.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using test::PlaySession;
using test::Sent;
using test::Tap;

namespace {

// A level that never ends by itself, with the ship just lost to a hit.
struct LostShip {
    // `pausedBefore`: seconds of an earlier pause, which set game time behind real time.
    explicit LostShip(float pausedBefore = 0) {
        s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
        s.Begin();
        s.gw().Run(1);
        if (pausedBefore > 0) {
            GameManager::instance->PauseGame();
            // Run counts real seconds, so with the time scale at 0 only the unscaled clock gains
            // them. A countdown that mixed the two clocks would then be off by this amount.
            s.gw().Run(pausedBefore);
            GameManager::instance->ResumeGame();
        }
        Player::instance->demageHealth(4);
    }
    // Static, like the two helpers below, so that a test which builds its own PlaySession can use
    // it without a LostShip.
    static bool PanelShown() { return PlaySession::Shown(ReviveReward::Instance->revivePanel); }
    static std::string Countdown() { return ReviveReward::Instance->countdownText->text; }
    static bool ColliderOn() { return Player::instance->GetComponent<Collider2D>()->enabled(); }
    // The ship explodes: it stops, and 2 s of game time later the game-over panel shows.
    void ExpectExplosion() {
        // The lost ship still exists at this point and the lines below read it. It is destroyed
        // only when the explosion is over.
        ASSERT_NE(Player::instance, nullptr);
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(Player::instance->isPlayerAlive);
        EXPECT_FALSE(Player::instance->canBeRevived);
        s.gw().Run(2.1f);
        // The destroyed ship clears its static instance, which is how the test sees that it is
        // gone.
        EXPECT_EQ(Player::instance, nullptr) << "the ship was not destroyed";
        EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().gameOverPanel));
        EXPECT_TRUE(Sent("Level_Failed_0"));
    }
    // Built before the constructor's body runs, so the scene is already loaded when the levels are
    // replaced. It owns the world, so each LostShip made in a loop starts from a new one.
    PlaySession s;
};

}  // namespace

TEST(ReviveRewardTest, TheLostShipGetsThePanelWithTheCountdownAndStops) {
    LostShip w;
    EXPECT_TRUE(w.PanelShown());
    EXPECT_FALSE(w.ColliderOn());
    EXPECT_FALSE(Player::instance->isPlayerAlive);
    EXPECT_EQ(w.Countdown(), "5");
    // The offer's sound takes over from the level's music. After a revive the two are expected to
    // have swapped back.
    EXPECT_TRUE(PlaySession::Playing("revivePanel"));
    EXPECT_FALSE(PlaySession::Playing("playBack"));
}

TEST(ReviveRewardTest, TheCountdownRunsOnRealTimeThroughAPause) {
    LostShip w(3);
    GameManager::instance->PauseGame();
    ASSERT_EQ(Time::timeScale(), 0);
    const char* shown[] = {"5", "4", "3", "2", "1"};
    // The half second puts each reading in the middle of a displayed second. At 0.5 s there are
    // 4.5 s left, shown as 5, and at 4.5 s there is 0.5 s left, shown as 1, so a frame more or
    // less cannot change the digit.
    w.s.gw().Run(0.5f);
    for (const char* text : shown) {
        EXPECT_EQ(w.Countdown(), text);
        w.s.gw().Run(1);
    }
    // 5.5 s have passed: the panel gave up on its own.
    EXPECT_FALSE(w.PanelShown());
    // The explosion runs on game time, which stands still in the pause, so the ship has not been
    // destroyed yet and can still be read.
    EXPECT_FALSE(Player::instance->canBeRevived);
    EXPECT_FALSE(Player::instance->GetComponent<Collider2D>()->enabled()) << "the ship is exploding";
}

TEST(ReviveRewardTest, WithoutARevivedShipThePanelClosesAndTheShipExplodes) {
    struct Case {
        const char* name;
        std::function<void(LostShip&)> act;
    };
    // Three endings that must look the same afterwards. The last calls Rewarded() directly, with
    // no video watched, and that has to count as giving up.
    const Case cases[] = {
        {"player does nothing",
         [](LostShip& w) {
             // 4.9 s and then 0.2 s more fall on either side of the 5 s limit, so closing too
             // early fails as well as closing too late.
             w.s.gw().Run(4.9f);
             EXPECT_TRUE(w.PanelShown());
             w.s.gw().Run(0.2f);
         }},
        {"give up", [](LostShip& w) { Tap(w.s.gw(), "HUD/RevivePanel/Frame/GiveUp"); }},
        {"video without reward", [](LostShip&) { ReviveReward::Instance->Rewarded(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LostShip w;
        c.act(w);
        w.ExpectExplosion();
    }
}

TEST(ReviveRewardTest, AWatchedVideoRevivesTheShipWithAShield) {
    struct Case {
        const char* name;
        std::function<void()> lose;
        float healthAfter;
    };
    // A revive does not fill the health up. The ship that was shot down comes back alive with 0,
    // and the one that had lost 1.5 before it was rammed comes back with 2.5.
    const Case cases[] = {
        {"shot down", [] { Player::instance->demageHealth(4); }, 0.f},
        {"rammed at full health", [] { Player::instance->CheckForRevive(); }, 3.f},
        {"rammed when hurt",
         [] {
             Player::instance->demageHealth(1.5f);
             Player::instance->CheckForRevive();
         },
         2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Videos longer than the countdown.
        PlaySession s([] { engine::ServiceOptions::current().ads = "video=8"; });
        s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
        s.Begin();
        s.gw().Run(1);
        c.lose();
        ASSERT_TRUE(LostShip::PanelShown());

        Tap(s.gw(), "HUD/RevivePanel/Frame/Watch");
        EXPECT_TRUE(ReviveReward::Instance->clickedForAd);
        s.gw().Step();
        EXPECT_TRUE(test::VideoShowing());
        // The video took the application's focus, and that did not pause the game.
        EXPECT_FALSE(AdsManager::Instance->adsPaused) << "the video's focus loss did not read the flag";
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gamePauseMenue));
        // Six seconds is past the 5 s countdown but short of the 8 s video, so the panel is still
        // open only if the countdown leaves it alone while the video plays. The 2.1 s that follow
        // bring the total past 8 s and end the video.
        s.gw().Run(6);
        EXPECT_TRUE(LostShip::PanelShown()) << "the countdown closed the panel during the video";
        EXPECT_TRUE(test::VideoShowing());
        s.gw().Run(2.1f);

        Player& p = *Player::instance;
        EXPECT_FALSE(LostShip::PanelShown());
        EXPECT_FALSE(test::VideoShowing());
        EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gamePauseMenue))
            << "the focus coming back paused the game";
        EXPECT_TRUE(ReviveReward::Instance->rewardGranted);
        EXPECT_FLOAT_EQ(p.playerHealth, c.healthAfter);
        EXPECT_TRUE(p.isShielded());
        EXPECT_TRUE(p.isPlayerAlive);
        EXPECT_TRUE(LostShip::ColliderOn());
        // The ship is alive again but its one revive is used up, so the next loss goes straight to
        // the explosion.
        EXPECT_FALSE(p.canBeRevived);
        // The ship is expected at the bottom centre of the field, just inside the lower border at
        // -7.
        EXPECT_FLOAT_EQ(p.transform()->position().x, 0.f);
        EXPECT_FLOAT_EQ(p.transform()->position().y, -6.86f);
        EXPECT_TRUE(PlaySession::Playing("playBack"));
        EXPECT_FALSE(PlaySession::Playing("revivePanel"));
    }
}

TEST(ReviveRewardTest, ThereIsOneRevivePerLevel) {
    LostShip w;
    ReviveReward::Instance->ShowAd();
    // This has to cover the whole video, or the ship is not alive again at the next line.
    w.s.gw().Run(5.2f);
    ASSERT_TRUE(Player::instance->isPlayerAlive);
    w.s.gw().Run(10.5f);  // past the shield
    // A shield still up could take the hit below, and the test would then say nothing about the
    // second offer.
    ASSERT_FALSE(Player::instance->isShielded());

    // One point is enough, because a ship shot down by 4 comes back with 0 health.
    Player::instance->demageHealth(1);
    EXPECT_FALSE(w.PanelShown()) << "a second revive was offered";
    w.ExpectExplosion();
}

TEST(ReviveRewardTest, WithTheOfferSwitchedOffTheLostShipExplodesAtOnce) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
    s.Begin();
    // The pointer is kept because disabling the component clears Instance, and the panel still has
    // to be checked afterwards.
    ReviveReward* offer = ReviveReward::Instance;
    offer->SetEnabled(false);
    EXPECT_EQ(ReviveReward::Instance, nullptr);
    Player::instance->demageHealth(4);
    EXPECT_FALSE(PlaySession::Shown(offer->revivePanel));
    EXPECT_FALSE(Player::instance->isPlayerAlive);
    // With no offer there is no countdown to wait for, so the 2 s of the explosion count from the
    // hit itself.
    s.gw().Run(2.1f);
    EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().gameOverPanel));
}

TEST(ReviveRewardTest, AFocusLossHoldsTheOfferWithTheTimeThatWasLeft) {
    LostShip w;
    // 1.5 s of the 5 are used, which leaves 3.5 s, shown rounded up as 4.
    w.s.gw().Run(1.5f);
    ASSERT_EQ(w.Countdown(), "4");
    w.s.gw().world().BroadcastFocus(false);
    EXPECT_FALSE(Sent("Game_Pause")) << "a pause menu would hide the offer";
    EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gamePauseMenue));
    // Far longer than the whole offer, so a countdown that kept running without focus would have
    // closed the panel.
    w.s.gw().Run(20);
    EXPECT_TRUE(w.PanelShown());
    EXPECT_EQ(w.Countdown(), "4");

    w.s.gw().world().BroadcastFocus(true);
    // 1.5 s before the focus loss and 3.4 s after it make 4.9 s, so the panel is open and shows 1.
    // Another 0.2 s makes 5.1 s and closes it. The 20 s without focus do not count.
    w.s.gw().Run(3.4f);
    EXPECT_TRUE(w.PanelShown()) << "the offer ran out before its 5 seconds";
    EXPECT_EQ(w.Countdown(), "1");
    w.s.gw().Run(0.2f);
    w.ExpectExplosion();
}

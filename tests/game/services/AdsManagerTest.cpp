// The ad facade over the two networks, in the real Play scene: the first network's single
// video and its reloads, the second network's back-off and its reward handler, the reward
// reaching the revive, and a run without videos.

#include "ServicesWorld.h"

#include "engine/ui/Text.h"

#include "game/session/PlaySession.h"
#include "session/GameManager.h"
#include "session/ReviveReward.h"
#include "session/UiManager.h"
#include "ship/Player.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using test::ServicesWorld;

namespace {

// The Play scene whose remote configuration chooses `strategy` (none: the scene's default, 2).
struct PlayWithStrategy {
    // The member w is built before this body runs, so the world already exists here. The ad
    // options and the served document both have to be in place before StartPlay, which brings up
    // the services that read them. A strategy of -1 serves nothing.
    explicit PlayWithStrategy(int strategy = -1, const std::string& ads = "") {
        ServiceOptions::current().ads = ads;
        if (strategy >= 0) w.Serve("{\"Android_Strategy\": " + std::to_string(strategy) + "}");
        w.StartPlay();
        // A served document arrives over HTTP, so its strategy applies only once the answer is in.
        if (strategy >= 0)
            w.AwaitAnswer();
        else
            w.gw.Step(2);  // no address: the default at the dependency check's answer
    }
    // Index of the first log line containing `text` (-1 when none).
    int LineOf(const std::string& text) const {
        // Positions count from the last Clear of the log, so two results can be compared for order
        // only when no Clear lies between them.
        const auto& lines = w.log.lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        // -1 sorts before every real position. A comparison of order therefore also needs a check
        // that the lines exist, or a missing first line would pass as an early one.
        return -1;
    }
    ServicesWorld w;
};

}  // namespace

TEST(AdsManagerTest, TheFirstNetworkGrantsAWatchedVideoOnceAndLoadsTheNext) {
    PlayWithStrategy p(1);
    ASSERT_NE(AdmobManager::Instance, nullptr);
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    EXPECT_TRUE(p.w.log.Contains("Rewarded ad loaded with response : "));
    // Drops the lines of the first load, so the counts below cover only the showing and the reload
    // that follows it.
    p.w.log.Clear();

    ServicesWorld::ads().getReward();
    EXPECT_TRUE(ServicesWorld::ads().adsPaused);
    // The request pauses the game at once, but the video screen is looked for only after the next
    // frame.
    p.w.gw.Step();
    ASSERT_TRUE(test::VideoShowing());
    EXPECT_EQ(test::VideoScreen()->countdownText->text, "Reward in 5");
    // About 2.1 of the 5 seconds have passed, so 2.9 remain and the countdown, rounded up, reads
    // 3.
    p.w.gw.Run(2.1f);
    EXPECT_EQ(test::VideoScreen()->countdownText->text, "Reward in 3");
    EXPECT_FALSE(p.w.log.Contains("Reward granted")) << "granted before the end";
    // This brings the total to 5.1 seconds, just past the end of the video.
    p.w.gw.Run(3);
    EXPECT_FALSE(test::VideoShowing());
    EXPECT_EQ(p.w.log.Count("Reward granted"), 1);
    // The callback ran before the success event was logged.
    ASSERT_GE(p.LineOf("Analytics event: Admob_Rewarded_success"), 0);
    // The count above already proves that the reward line exists, so this compares two real
    // positions.
    EXPECT_LT(p.LineOf("Reward granted"), p.LineOf("Analytics event: Admob_Rewarded_success"));
    EXPECT_TRUE(p.w.log.Contains("Rewarded Ad full screen content closed."));
    EXPECT_GE(p.w.log.Count("Loading the rewarded ad."), 1);
    p.w.gw.Run(1);
    EXPECT_TRUE(AdmobManager::Instance->holdsVideo()) << "no new video loaded after the showing";
    // Counted again after the reload, because the arrival of the next video must not pay out a
    // second time.
    EXPECT_EQ(p.w.log.Count("Reward granted"), 1);
}

TEST(AdsManagerTest, TheFirstNetworkGrantsNothingForAClosedVideoAndLoadsTheNext) {
    PlayWithStrategy p(1);
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    p.w.log.Clear();
    ServicesWorld::ads().getReward();
    p.w.gw.Step();
    ASSERT_TRUE(test::VideoShowing());
    p.w.gw.Run(2);
    // Taps the close button on the screen itself, two seconds in, where other tests call Close
    // directly.
    test::Tap(p.w.gw, test::VideoScreen()->panel->transform()->Find("Close")->gameObject());
    EXPECT_FALSE(test::VideoShowing());
    // Runs past the moment when the full video would have ended, so a countdown still going after
    // the close would show up as a reward.
    p.w.gw.Run(5);
    EXPECT_FALSE(p.w.log.Contains("Reward granted"));
    EXPECT_FALSE(p.w.log.Contains("Admob_Rewarded_success"));
    EXPECT_TRUE(p.w.log.Contains("Rewarded Ad full screen content closed."));
    EXPECT_TRUE(p.w.log.Contains("Loading the rewarded ad."));
    EXPECT_TRUE(AdmobManager::Instance->holdsVideo());
}

TEST(AdsManagerTest, TheFirstNetworkFailsARequestWhileTheNextVideoLoadsAndNeverRetriesAFailedLoad) {
    // The two-second latency opens a gap between a load request and its answer, in which a reward
    // can be asked for while no video is held.
    PlayWithStrategy p(1, "fill=1,latency=2");
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    ServicesWorld::ads().getReward();
    p.w.gw.Step();
    // Has to come before Close, because closing the video starts the next load, and that load is
    // the one meant to fail.
    ServicesWorld::Network()->settings().fill = 0;
    test::VideoScreen()->Close();
    p.w.gw.Step(2);
    // The flag stays up while the next video loads; a request then finds none.
    EXPECT_TRUE(AdmobManager::Instance->rewardAdAvailable);
    ServicesWorld::ads().getReward();
    EXPECT_TRUE(test::Sent("Admob_Rewarded_failed"));
    // Passes the two-second latency, so the failed answer has arrived by now.
    p.w.gw.Run(2.2f);
    EXPECT_TRUE(p.w.log.Contains("Rewarded ad failed to load an ad with error : NO_FILL", LogLevel::Error));
    EXPECT_FALSE(ServicesWorld::ads().CheckRewardAdAvailable());
    const int loads = ServicesWorld::Network()->loadsRequested();
    // 70 seconds is longer than the longest wait of the second network, 64, so a retry on that
    // kind of schedule would be seen here.
    p.w.gw.Run(70);
    EXPECT_EQ(ServicesWorld::Network()->loadsRequested(), loads) << "a failed load was tried again";
}

// With every load failing at once, the time between two load requests is the back-off delay
// itself. The loop steps frame by frame and notes the game time whenever the request count goes
// up.
TEST(AdsManagerTest, TheSecondNetworkBacksOffTwoFourEightSixteenSecondsAndASuccessResetsIt) {
    PlayWithStrategy p(2, "fill=0,latency=0,fail=NETWORK_ERROR");
    LocalAdNetwork* net = nullptr;
    std::vector<float> loads;  // game times of the load requests
    int seen = 0;
    // Five requests need 2 + 4 + 8 + 16 = 30 seconds. The limit of 2400 frames, 40 seconds at 60 a
    // second, ends the loop if they never come.
    for (int f = 0; f < 60 * 40 && loads.size() < 5; ++f) {
        p.w.gw.Step();
        // The network is looked up until it is there, and the null check below lets the loop go on
        // stepping until then.
        if (!net) net = ServicesWorld::Network();
        if (net && net->loadsRequested() > seen) {
            seen = net->loadsRequested();
            loads.push_back(Time::time());
        }
    }
    ASSERT_EQ(loads.size(), 5u);
    // Five requests have four gaps between them. The tolerance of 0.05 seconds, three frames,
    // allows for requests being noticed only at frame ends.
    const float expected[] = {2, 4, 8, 16};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.05f) << "after failure " << i + 1;
    // The loop stops in the frame of the fifth request, before that one has been answered, so only
    // four failures are logged.
    EXPECT_EQ(p.w.log.Count("Rewarded ad failed to load with error code: NETWORK_ERROR"), 4);
    EXPECT_EQ(applovinManager::Instance->retryAttempt(), 4);
    // The delay is 2 to the power of the attempt, with the exponent held at 6: attempt 5 gives 32,
    // attempt 6 gives 64, and attempt 40 still gives 64.
    EXPECT_EQ(applovinManager::RetryDelay(5), 32);
    EXPECT_EQ(applovinManager::RetryDelay(6), 64);
    EXPECT_EQ(applovinManager::RetryDelay(40), 64);

    net->settings().fill = 1;
    // Should the fifth request still fail, the next one follows after 32 seconds, so 32.1 covers
    // that case too.
    p.w.gw.Run(32.1f);
    EXPECT_TRUE(p.w.log.Contains("Rewarded ad loaded"));
    // Back at 0, a later failure starts again from the two-second delay.
    EXPECT_EQ(applovinManager::Instance->retryAttempt(), 0);
    EXPECT_TRUE(ServicesWorld::ads().CheckRewardAdAvailable());
}

TEST(AdsManagerTest, TheSecondNetworkGrantsOncePerWatchedVideo) {
    PlayWithStrategy p;  // the scene's default strategy, 2
    ASSERT_EQ(ServicesWorld::ads().strategy, 2);
    // Asked before the first video has loaded, so the request has to fail and report it.
    ServicesWorld::ads().getReward();
    EXPECT_TRUE(test::Sent("Applovin_Rewarded_failed")) << "a video was ready at once";
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));

    // Closed early: nothing, and the handler does not linger.
    ServicesWorld::ads().getReward();
    // The second press comes before the video opens. It must not attach a second handler, or a
    // watched video would pay twice.
    ServicesWorld::ads().getReward();  // pressed twice
    p.w.gw.Step();
    ASSERT_TRUE(test::VideoShowing());
    test::VideoScreen()->Close();
    p.w.gw.Step();
    EXPECT_TRUE(p.w.log.Contains("Rewarded ad dismissed"));
    EXPECT_FALSE(ServicesWorld::ads().rewardHandlerAttached());
    EXPECT_FALSE(p.w.log.Contains("Reward granted"));

    // Watched: one reward, however often it was asked for.
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    ServicesWorld::ads().getReward();
    p.w.gw.Step();
    ASSERT_TRUE(test::VideoShowing());
    p.w.gw.Run(5.1f);
    EXPECT_EQ(p.w.log.Count("Reward granted"), 1);
    EXPECT_EQ(p.w.log.Count("Rewarded ad received reward"), 1);
    // The log is not cleared in this test, so the two showings are the closed one and the watched
    // one. Revenue is reported for both, the reward only for the second.
    EXPECT_EQ(p.w.log.Count("Rewarded ad displayed"), 2);
    EXPECT_EQ(p.w.log.Count("Rewarded ad revenue paid"), 2);
    EXPECT_FALSE(ServicesWorld::ads().rewardHandlerAttached());
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw)) << "no video loading after the showing";

    ServicesWorld::ads().getReward();
    p.w.gw.Step();
    p.w.gw.Run(5.1f);
    // One more than before. A handler left over from an earlier showing would bring the count to
    // 3.
    EXPECT_EQ(p.w.log.Count("Reward granted"), 2);
}

TEST(AdsManagerTest, TappingTheVideoIsAClick) {
    PlayWithStrategy p;
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    ServicesWorld::ads().getReward();
    p.w.gw.Step();
    // Aims at the panel itself and not at its close button, so the tap counts as a click on the
    // ad.
    test::Tap(p.w.gw, test::VideoScreen()->panel.get());
    p.w.gw.Step();
    EXPECT_TRUE(p.w.log.Contains("Rewarded ad clicked"));
    EXPECT_TRUE(test::VideoShowing()) << "a click closed the video";
}

TEST(AdsManagerTest, AWatchedVideoRevivesDuringPlayAndIsDroppedWithNoOfferOpen) {
    PlayWithStrategy p;
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    Player::instance->demageHealth(4);
    ASSERT_TRUE(ReviveReward::Instance->revivePanel->activeInHierarchy());
    test::Tap(p.w.gw, "HUD/RevivePanel/Frame/Watch");
    // The video takes 5 seconds, and the rest leaves a few frames for it to open and for the
    // reward to reach the revive.
    p.w.gw.Run(5.2f);
    EXPECT_TRUE(ReviveReward::Instance->rewardGranted);
    EXPECT_TRUE(Player::instance->isPlayerAlive) << "not revived";
    EXPECT_FALSE(ReviveReward::Instance->revivePanel->activeInHierarchy());

    // No revive pending and no coin offer: the reward goes nowhere.
    ReviveReward::Instance->SetEnabled(false);
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    // Kept for comparison, since a reward that still reached the ship as a revive could show in
    // its health.
    const float health = Player::instance->playerHealth;
    ServicesWorld::ads().getReward();
    p.w.gw.Run(5.2f);
    EXPECT_TRUE(p.w.log.Contains("The reward is dropped"));
    EXPECT_EQ(Player::instance->playerHealth, health);
}

TEST(AdsManagerTest, WithAdvertisingOffTheLostShipGetsNoOffer) {
    // 0 switches advertising off and 5 belongs to neither network. Both must end with no manager.
    for (int strategy : {0, 5}) {
        SCOPED_TRACE(strategy);
        PlayWithStrategy p(strategy);
        // Runs past the 8-second fallback, which must not bring in a network after the
        // configuration has chosen none.
        p.w.gw.Run(9);
        EXPECT_EQ(ServicesWorld::Managers(), 0);
        EXPECT_FALSE(ServicesWorld::ads().CheckRewardAdAvailable());
        ServicesWorld::ads().getReward();
        Player::instance->demageHealth(4);
        EXPECT_FALSE(ReviveReward::Instance->revivePanel->activeInHierarchy());
        // With no offer to wait for, the loss goes on to the game over panel within 2.2 seconds.
        p.w.gw.Run(2.2f);
        EXPECT_TRUE(UiManager::Instance->gameOverPanel->activeInHierarchy());
    }
}

TEST(AdsManagerTest, WithoutAFireBaseManagerTheFallbackSwitchesAdvertisingOff) {
    ServicesWorld w;
    GameObject* go = GameObject::Create("Ads");
    go->AddComponent<AdsManager>();
    // Just past the 8 seconds after which the ad object stops waiting for a strategy and sets its
    // own default.
    w.gw.Run(8.1f);
    EXPECT_TRUE(w.log.Contains("Failed to set Strategy, therefore default strategy is going to set"));
    EXPECT_TRUE(w.ads().strategySet());
    EXPECT_EQ(w.ads().strategy, 0);
    EXPECT_FALSE(w.ads().Rewarded);
}

TEST(AdsManagerTest, ASecondAdObjectRemovesItselfAndTheFirstSurvivesSceneLoads) {
    PlayWithStrategy p;
    AdsManager* first = AdsManager::Instance;
    ASSERT_TRUE(test::WaitForRewardedVideo(p.w.gw));
    // Loads the play scene a second time, which brings another ad object along. That one has to
    // give way, leaving the first with its manager and its loaded video.
    p.w.gw.LoadScene(2);
    p.w.gw.Step(3);
    EXPECT_EQ(AdsManager::Instance, first);
    EXPECT_EQ(test::CountNamed("Services"), 1);
    EXPECT_EQ(ServicesWorld::Managers(), 1);
    EXPECT_TRUE(ServicesWorld::ads().CheckRewardAdAvailable());
}

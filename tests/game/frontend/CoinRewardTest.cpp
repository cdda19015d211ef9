// The watch-a-video-for-coins offer: a video watched to the end adds 100 coins once,
// saves them and closes the offer; a reward with the offer closed is dropped.

#include "MenuSession.h"

#include "engine/core/Log.h"
#include "frontend/CoinReward.h"
#include "services/AdsManager.h"
#include "support/AdsSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using test::MenuSession;

TEST(CoinRewardTest, AWatchedVideoAddsOneHundredCoinsOnceAndClosesTheOffer) {
    MenuSession s([] { Prefs::SetInt("Coins", 40); });
    s.gw().Run(2);  // a video is loaded
    MenuSession::Press("Canvas/UpperPanel/Coins/CoinsPlus");
    ASSERT_TRUE(MenuSession::Shown("Canvas/EarnCoinPanel"));
    EXPECT_NE(CoinReward::Instance, nullptr) << "published while the offer is open";
    LogCapture log;
    MenuSession::Press("Canvas/EarnCoinPanel/Frame/Watch");
    s.gw().Step();
    EXPECT_TRUE(test::VideoShowing());
    s.gw().Run(6);
    EXPECT_EQ(MenuSession::menu().coins, 140);
    EXPECT_EQ(Prefs::GetInt("Coins"), 140);
    EXPECT_EQ(MenuSession::TextOf("Canvas/UpperPanel/Coins/Count"), "140");
    EXPECT_FALSE(MenuSession::Shown("Canvas/EarnCoinPanel"));
    EXPECT_EQ(CoinReward::Instance, nullptr);
    EXPECT_EQ(log.Count("Reward granted"), 1) << "through the ad facade, once";
    EXPECT_EQ(log.Count("Coins rewarded"), 1);
    // A late second grant from the network finds the offer closed.
    AdsManager::Instance->grantReward();
    EXPECT_EQ(MenuSession::menu().coins, 140);
    EXPECT_EQ(Prefs::GetInt("Coins"), 140);
}

TEST(CoinRewardTest, ARewardWithTheOfferClosedIsDropped) {
    MenuSession s([] { Prefs::SetInt("Coins", 40); });
    s.gw().Run(2);
    MenuSession::Press("Canvas/UpperPanel/Coins/CoinsPlus");
    MenuSession::Press("Canvas/EarnCoinPanel/Frame/Watch");
    MenuSession::Press("Canvas/EarnCoinPanel/Frame/NoThanks");  // behind the video
    LogCapture log;
    s.gw().Run(6);
    EXPECT_EQ(MenuSession::menu().coins, 40);
    EXPECT_EQ(Prefs::GetInt("Coins"), 40);
    EXPECT_TRUE(log.Contains("reward is dropped"));
}

TEST(CoinRewardTest, CoinsStopAtTheLargestCount) {
    MenuSession s([] { Prefs::SetInt("Coins", 2147483600); });
    s.gw().Run(2);
    MenuSession::Press("Canvas/UpperPanel/Coins/CoinsPlus");
    CoinReward::Instance->GrantReward();
    EXPECT_EQ(MenuSession::menu().coins, 2147483647);
}

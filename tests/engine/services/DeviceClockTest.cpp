// The device clock's regional date-time text reads back to the second, and days are
// counted by calendar date.

#include "engine/services/DeviceClock.h"

#include <gtest/gtest.h>

using engine::DeviceClock;

namespace {

// Noon on 10 March 2024 plus `days`.
std::time_t Day(int days) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are March 2024.
    t.tm_year = 124;
    t.tm_mon = 2;
    // mktime carries days beyond the month's end: 10 + 400 becomes 14 April 2025, and 10 - 9000
    // falls in July 1999.
    t.tm_mday = 10 + days;
    t.tm_hour = 12;
    // With -1 mktime works out daylight saving for that date itself, so the result is local noon
    // in summer and winter.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

TEST(DeviceClockTest, TheRegionalFormReadsBackToTheSecond) {
    for (int days : {0, 1, 200, 400, -9000}) {
        const std::time_t t = Day(days) + 3723;  // 13:02:03
        const auto back = DeviceClock::ParseRegional(DeviceClock::RegionalText(t));
        ASSERT_TRUE(back) << DeviceClock::RegionalText(t);
        EXPECT_EQ(*back, t) << DeviceClock::RegionalText(t);
    }
    EXPECT_FALSE(DeviceClock::ParseRegional(""));
    EXPECT_FALSE(DeviceClock::ParseRegional("not a date"));
    EXPECT_FALSE(DeviceClock::ParseRegional(DeviceClock::RegionalText(Day(0)) + " and more"));
}

TEST(DeviceClockTest, DaysAreCountedByCalendarDate) {
    EXPECT_EQ(DeviceClock::LocalDay(Day(1)) - DeviceClock::LocalDay(Day(0)), 1);
    EXPECT_EQ(DeviceClock::LocalDay(Day(400)) - DeviceClock::LocalDay(Day(0)), 400);
    EXPECT_EQ(DeviceClock::LocalDay(Day(0) + 11 * 3600 + 59 * 60), DeviceClock::LocalDay(Day(0))) << "23:59";
    // Twelve hours after noon is already the next day, so the count follows the date and not full
    // spans of 24 hours.
    EXPECT_EQ(DeviceClock::LocalDay(Day(0) + 12 * 3600), DeviceClock::LocalDay(Day(1))) << "midnight";
}

TEST(DeviceClockTest, TheClockCanBeHeldAndLetGo) {
    DeviceClock::SetNow(Day(3));
    EXPECT_EQ(DeviceClock::Now(), Day(3));
    // An empty value gives the real clock back.
    DeviceClock::SetNow(std::nullopt);
    EXPECT_GT(DeviceClock::Now(), Day(0));
}

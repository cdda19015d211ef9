/*
 * Turns moments into regional text and back, and into local day counts, around a clock that can be
 * held still. The text conversions share one format and the process-wide LC_TIME setting, so text
 * written under one region may not read back after it changes.
 */
#include "engine/services/DeviceClock.h"

#include <clocale>
#include <cstring>

namespace engine {
namespace {

std::optional<std::time_t>& held() {
    static std::optional<std::time_t> moment;
    return moment;
}

constexpr const char* kRegionalFormat = "%x %X";

// Days from 1970-01-01 to a proleptic Gregorian date (month 1-12).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day falls last. 1970-01-01 becomes year 1969, era 4,
    // year 369 of the era, day 306, and 584388 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

std::time_t DeviceClock::Now() {
    return held() ? *held() : std::time(nullptr);
}

void DeviceClock::SetNow(std::optional<std::time_t> moment) {
    held() = moment;
}

void DeviceClock::UseDeviceRegion() {
    std::setlocale(LC_TIME, "");
}

std::string DeviceClock::RegionalText(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char buffer[128];
    const size_t n = std::strftime(buffer, sizeof buffer, kRegionalFormat, &local);
    return std::string(buffer, n);
}

std::optional<std::time_t> DeviceClock::ParseRegional(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), kRegionalFormat, &local);
    if (!end) return std::nullopt;
    while (*end == ' ') ++end;
    // Trailing spaces pass, but other leftover text rejects the whole, so a date with a stray word
    // is not half read.
    if (*end != '\0') return std::nullopt;
    local.tm_isdst = -1;  // whatever daylight saving held on that date
    const std::time_t moment = std::mktime(&local);
    if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
    return moment;
}

int64_t DeviceClock::LocalDay(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

}  // namespace engine

#pragma once
// The device's clock, and the regional text form of its dates and times.
//
// The text form follows the C library's time locale (LC_TIME): the regional short date,
// a space, and the regional long time, as strftime writes "%x %X"; it is read back with
// strptime and the same settings. UseDeviceRegion() takes those settings from the
// device's environment (LANG, LC_ALL, LC_TIME); only dates and times follow it, numbers
// keep the C form that the data files need.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class DeviceClock {
public:
    // Now by the device's clock, or the moment the clock is held at.
    static std::time_t Now();
    // Holds the clock at a moment (tests); nullopt lets it run with the device again.
    static void SetNow(std::optional<std::time_t> moment);

    static void UseDeviceRegion();

    static std::string RegionalText(std::time_t moment);
    // Nullopt when the text is not a whole date-time in the current regional form.
    static std::optional<std::time_t> ParseRegional(const std::string& text);

    // The local calendar date of a moment as a day count from 1970-01-01, so that two
    // dates are days apart by their difference, whatever the clock changes in between.
    static int64_t LocalDay(std::time_t moment);
};

}  // namespace engine

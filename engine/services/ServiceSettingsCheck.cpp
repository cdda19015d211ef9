/*
 * Loads the services' settings with a report attached, keeping the problems and dropping the
 * values.
 */
#include "engine/services/AdsSettings.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SettingsFile.h"

namespace engine {

void CheckServiceSettings(DataReport& report) {
    SettingsFile::SetReport(&report);
    AdsSettings::Load();
    RemoteConfigSettings::Load();
    AnalyticsSettings::Load();
    // The report is the caller's, so the shared pointer must not outlast this call.
    SettingsFile::SetReport(nullptr);
}

}  // namespace engine

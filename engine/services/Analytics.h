#pragma once
// Analytics events: names without parameters. Each event is written to the log
// ("Analytics event: <name>"), kept in memory for tests, and, once the application has
// opened the recorder, appended as one JSON line to "analytics.jsonl" in the save folder:
//
//   {"name":"Level_Started_0","run":"9f2c51d07a4be613","time":"2025-03-01T10:20:30.123Z"}
//
// "run" tells the runs of the game apart. Lines are buffered and written about once a
// second and at the end of the run, so logging never waits for the disk; a file that
// cannot be written is reported once and the game goes on. With a collector address in
// settings/analytics.json the events are also sent in batches by POST (JSON lines); a
// batch that does not get through is sent again later, and nothing of this is visible to
// the player.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AnalyticsSettings {
    std::string file = "analytics.jsonl";  // in the save folder
    std::string collector;                 // "" = events stay on this machine
    double batchSeconds = 30;              // a batch leaves at least this often...
    double batchSize = 50;                 // ...or as soon as it has this many events
    double maxQueued = 1000;               // unsent events kept; the oldest go first
    double timeoutSeconds = 10;

    // settings/analytics.json under the data folder; defaults where absent.
    static AnalyticsSettings Load();
};

class Analytics {
public:
    static void LogEvent(const std::string& name);

    // Starts recording to the file in `saveDir` (and the collector, if any).
    static void Open(const std::string& saveDir, const AnalyticsSettings& settings);
    // Writes what is still buffered and stops recording.
    static void Close();
    // The file events go to ("" when not recording).
    static std::string filePath();
    // This run's id, as written in every line.
    static const std::string& runId();
    // Events queued for the collector and not yet accepted by it.
    static size_t unsentCount();

    // Where events go besides the log (a test hook).
    static void SetSink(std::function<void(const std::string&)> sink);
    // Every event sent since the last Clear, in order.
    static const std::vector<std::string>& sent();
    static void Clear();
};

}  // namespace engine

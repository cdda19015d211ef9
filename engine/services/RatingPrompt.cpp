/*
 * Decides when the please-rate dialog appears and remembers the player's answer. A review request
 * first counts the launch, then goes to the live prompt or leaves a flag that Start picks up.
 * Counters and the answer live in Prefs, while the per-launch flags are a process-wide static, so
 * they survive one prompt object being replaced by another.
 */
#include "engine/services/RatingPrompt.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/services/DeviceClock.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

constexpr const char* kLaunches = "RatingPrompt.Launches";
constexpr const char* kInstallDay = "RatingPrompt.InstallDay";
constexpr const char* kAnswer = "RatingPrompt.Answer";

struct Launch {
    bool counted = false;
    bool shown = false;
    bool requested = false;  // asked before a prompt was there to answer
};

Launch& launch() {
    static Launch l;
    return l;
}

// Runs on each request but counts once per launch, so a launch in which nothing asks for a review
// adds nothing.
void CountLaunch() {
    if (launch().counted) return;
    launch().counted = true;
    // A negative stored count is taken as 0 before adding.
    Prefs::SetInt(kLaunches, SaturatingAdd(std::max(Prefs::GetInt(kLaunches, 0), 0), 1));
    // Written only while absent, so the first counted launch fixes the day that later ones are
    // measured from.
    if (!Prefs::HasKey(kInstallDay))
        Prefs::SetInt(kInstallDay, static_cast<int32_t>(DeviceClock::LocalDay(DeviceClock::Now())));
    Prefs::Save();
}

}  // namespace

RatingPrompt* RatingPrompt::Instance = nullptr;

SL_REFLECT(RatingPrompt) {
    t.Instance(&RatingPrompt::Instance);
    t.Field("dialog", &RatingPrompt::dialog)
        .Field("storeUrl", &RatingPrompt::storeUrl)
        .Field("minLaunches", &RatingPrompt::minLaunches)
        .Field("minDaysSinceInstall", &RatingPrompt::minDaysSinceInstall);
    t.Method("Rate", &RatingPrompt::Rate)
        .Method("Later", &RatingPrompt::Later)
        .Method("Never", &RatingPrompt::Never);
}

void RatingPrompt::BeginLaunch() {
    launch() = Launch{};
}

void RatingPrompt::RequestReview() {
    CountLaunch();
    if (!Instance) {
        launch().requested = true;
        return;
    }
    Instance->ShowIfDue();
}

// With the defaults 3 and 2 and install day 100, a third launch on day 101 gives 1 >= 2 and is
// refused; on day 102 it is due.
bool RatingPrompt::Due(const State& s, int minLaunches, int minDaysSinceInstall) {
    if (s.answered || s.shownThisLaunch) return false;
    if (s.launches < minLaunches) return false;
    return s.today - s.installDay >= minDaysSinceInstall;
}

void RatingPrompt::Awake() {
    Instance = this;
    if (dialog) dialog->SetActive(false);
}

void RatingPrompt::Start() {
    if (!launch().requested) return;
    // Cleared before showing, so another prompt starting in the same launch does not answer the
    // request again.
    launch().requested = false;
    ShowIfDue();
}

void RatingPrompt::OnDestroy() {
    // A newer prompt may have taken over Instance in its Awake; that one must stay registered.
    if (Instance == this) Instance = nullptr;
}

void RatingPrompt::ShowIfDue() {
    State s;
    s.launches = Prefs::GetInt(kLaunches, 0);
    s.installDay = Prefs::GetInt(kInstallDay, 0);
    s.today = DeviceClock::LocalDay(DeviceClock::Now());
    // The key's presence is what counts, not its text.
    s.answered = Prefs::HasKey(kAnswer);
    s.shownThisLaunch = launch().shown;
    if (!Due(s, minLaunches, minDaysSinceInstall)) return;
    if (!dialog) {
        Log::Warning("RatingPrompt has no dialog to show");
        return;
    }
    // Set only once a dialog is known to exist, so a prompt without one does not use up the
    // launch's single showing.
    launch().shown = true;
    dialog->SetActive(true);
    Log::Info("Rating prompt shown");
}

void RatingPrompt::Rate() {
    // Stored before the address is looked at, so the answer stands even when there is no store
    // page to open.
    Prefs::SetString(kAnswer, "rated");
    Prefs::Save();
    Close();
    if (storeUrl.empty()) {
        Log::Warning("RatingPrompt has no store address to open");
        return;
    }
    Application::OpenURL(storeUrl);
}

void RatingPrompt::Later() {
    // Nothing is stored: the launch's shown flag alone holds the dialog back until BeginLaunch
    // resets it.
    Close();
}

void RatingPrompt::Never() {
    Prefs::SetString(kAnswer, "never");
    Prefs::Save();
    Close();
}

void RatingPrompt::Close() {
    if (dialog) dialog->SetActive(false);
}

bool RatingPrompt::dialogShown() const {
    return dialog && dialog->activeInHierarchy();
}

void RatingPrompt::Validate(DataChecker& check) const {
    if (!dialog) check.Error("RatingPrompt needs its \"dialog\"");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and an empty address fails it.
    if (storeUrl.rfind("https://", 0) != 0)
        check.Error("RatingPrompt's \"storeUrl\" must be an https address");
}

}  // namespace engine

#pragma once
// The please-rate dialog, with showing rules of its own: at most once per launch, only
// once the application has been launched `minLaunches` times and `minDaysSinceInstall`
// days have passed since its first launch, and never again once the player chose Rate
// or Never. Later closes it until a later launch. Rate opens `storeUrl` (the store page
// where the player rates the game).
//
// Its state lives in the saved store, under keys of its own: "RatingPrompt.Launches"
// (integer), "RatingPrompt.InstallDay" (integer, local day number of the first launch)
// and "RatingPrompt.Answer" (string "rated" or "never").
//
//   { "type": "RatingPrompt", "dialog": "#RatingCanvas/Dialog",
//     "storeUrl": "https://example.com/store/starlance" }
// with the dialog's buttons bound to Rate, Later and Never.

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>

namespace engine {

class RatingPrompt final : public Behaviour {
    SL_COMPONENT(RatingPrompt, Behaviour)
public:
    static RatingPrompt* Instance;

    Ref<GameObject> dialog;
    std::string storeUrl;
    int minLaunches = 3;
    int minDaysSinceInstall = 2;

    // Starts a new launch of the application: the next request counts it.
    static void BeginLaunch();
    // Shows the dialog if its rules allow. A request made before the scene's prompt is
    // awake is answered when it starts.
    static void RequestReview();

    // The rules, on the saved state: whether the dialog is due now.
    struct State {
        int32_t launches = 0;
        int64_t installDay = 0;
        int64_t today = 0;
        bool answered = false;
        bool shownThisLaunch = false;
    };
    static bool Due(const State& state, int minLaunches, int minDaysSinceInstall);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Rate();
    void Later();
    void Never();

    bool dialogShown() const;
    void Validate(DataChecker& check) const override;

private:
    void ShowIfDue();
    void Close();
};

}  // namespace engine

#pragma once
// A rewarded-video advertising network, as the game's ad managers see one: initialise
// with a completion, load a video for a unit, ask whether one is ready, show it. What
// happens then arrives as events, always on the frame loop (from the network's tick,
// never from inside the call that caused it):
//
//   loaded, loadFailed(code)            after a Load
//   displayed, revenuePaid              the video is on screen
//   displayFailed(code)                 Show found nothing to show, or could not show it
//   clicked                             the player tapped the video
//   rewardReceived                      the video was watched to its end
//   hidden                              the video went away (watched or closed early)
//
// Show also takes handlers of its own for that one showing (earned reward, closed,
// failed to open), for managers that keep per-video handlers rather than the network's
// events.

#include "engine/ui/UiEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Error codes, by the names the networks report them with.
enum class AdError {
    NoFill,
    NetworkError,
    NetworkTimeout,
    InvalidAdUnitId,
    NotInitialized,
    AdNotReady,
    AlreadyShowing,
    DisplayFailed
};
const char* AdErrorName(AdError error);  // "NO_FILL", ...
// The code named `name` (as in AdErrorName); false when there is none of that name.
bool AdErrorFromName(const std::string& name, AdError& out);

struct AdInfo {
    std::string adUnitId;
    std::string network;   // the network's name
    std::string response;  // what the network said about the load, for the log
    double revenue = 0;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

struct AdShowHandlers {
    std::function<void(const AdReward&)> earnedReward;
    std::function<void()> closed;
    std::function<void(AdError)> failedToOpen;
};

struct AdLoadResult {
    bool loaded = false;
    AdError error = AdError::NoFill;
    AdInfo info;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual const std::string& name() const = 0;

    // `key` is the network's application id or SDK key.
    virtual void Initialize(const std::string& key, std::function<void()> done) = 0;
    virtual bool initialized() const = 0;
    // Loads a video for the unit; a unit that already has one keeps it (loaded again at
    // once). The result goes to `done` (if given) and to the loaded / loadFailed events.
    virtual void Load(const std::string& adUnitId, std::function<void(const AdLoadResult&)> done = {}) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, AdShowHandlers handlers = {}) = 0;

    UiEvent<const std::string&, const AdInfo&> loaded;
    UiEvent<const std::string&, AdError> loadFailed;
    UiEvent<const std::string&, AdError> displayFailed;
    UiEvent<const std::string&, const AdInfo&> displayed;
    UiEvent<const std::string&, const AdInfo&> clicked;
    UiEvent<const std::string&, const AdInfo&> hidden;
    UiEvent<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    UiEvent<const std::string&, const AdInfo&> revenuePaid;
};

// Makes the network a manager wraps: `network` names which one ("admob", "applovin").
// By default every name gets a LocalAdNetwork with the run's ad settings; a test or
// another platform may install its own factory.
using AdNetworkFactory = std::function<std::unique_ptr<AdNetwork>(const std::string& network)>;
std::unique_ptr<AdNetwork> CreateAdNetwork(const std::string& network);
void SetAdNetworkFactory(AdNetworkFactory factory);  // empty: back to the default

// A secret shown in the log: its first four characters and its length.
std::string MaskSecret(const std::string& secret);

}  // namespace engine

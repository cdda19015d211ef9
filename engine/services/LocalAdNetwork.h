#pragma once
// The local rewarded-video network: an AdNetwork that needs no SDK and no connection,
// for desktop and browser builds and for tests. Its fill rate, load latency, error code,
// initialisation time and video length come from the ad settings (settings/ads.json,
// --ads). Loads are answered after the latency, on the frame clock. A video is shown by
// the presenter the game installs (a full-screen overlay with a countdown and a close
// button); watched to its end it gives the reward, closed early it gives none.
//
// Like a full-screen video on a phone, a showing takes the application's focus: the
// world hears a focus loss when the video opens and a focus gain when it goes away.

#include "engine/services/AdNetwork.h"
#include "engine/services/AdsSettings.h"
#include "engine/services/ServicePump.h"

#include <memory>
#include <random>
#include <set>
#include <vector>

namespace engine {

struct AdVideo {
    std::string network;
    std::string adUnitId;
    double seconds = 5;
};

// What a presenter reports back while it shows a video.
struct AdPresentation {
    std::function<void()> clicked;
    // Once, when the video goes away: watched to its end, or closed early.
    std::function<void(bool watched)> finished;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows the video; false when it cannot (nothing is then reported).
    virtual bool Present(const AdVideo& video, AdPresentation presentation) = 0;
};

class LocalAdNetwork final : public AdNetwork, public FrameService {
public:
    LocalAdNetwork(std::string name, LocalAdSettings settings);
    ~LocalAdNetwork() override;

    // The one place videos are shown (the game's overlay); null when there is none.
    static void SetPresenter(AdPresenter* presenter);
    static AdPresenter* presenter();

    const std::string& name() const override { return name_; }
    void Initialize(const std::string& key, std::function<void()> done) override;
    bool initialized() const override { return initialized_; }
    void Load(const std::string& adUnitId, std::function<void(const AdLoadResult&)> done = {}) override;
    bool IsReady(const std::string& adUnitId) const override { return ready_.count(adUnitId) > 0; }
    void Show(const std::string& adUnitId, AdShowHandlers handlers = {}) override;

    // Tests and the command line change these while the network runs.
    LocalAdSettings& settings() { return settings_; }
    bool showing() const { return showing_; }
    int loadsRequested() const { return loadsRequested_; }

    void Tick(double now) override;

private:
    struct Pending {
        std::string adUnitId;
        double due;
        std::vector<std::function<void(const AdLoadResult&)>> callbacks;
    };
    void At(double due, std::function<void()> fn);
    void Answer(Pending pending);
    void Open(const std::string& adUnitId, AdShowHandlers handlers);
    void Finished(const std::string& adUnitId, AdShowHandlers handlers, bool watched);
    AdInfo Info(const std::string& adUnitId) const;
    double Now() const;

    std::string name_;
    LocalAdSettings settings_;
    std::mt19937 rng_;
    bool initialized_ = false;
    bool showing_ = false;
    int loadsRequested_ = 0;
    std::set<std::string> ready_;
    std::vector<Pending> loading_;
    std::vector<std::pair<double, std::function<void()>>> timers_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine

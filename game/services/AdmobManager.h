#pragma once
// The first advertising network's manager: holds at most one rewarded video, loaded once
// the network has started and again after every showing. A load that fails is not tried
// again: the network then offers no video until one has been shown.

#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AdmobManager : public engine::Behaviour {
    SL_COMPONENT(AdmobManager, engine::Behaviour)
public:
    static AdmobManager* Instance;

    // A video has loaded and may be shown (not cleared while the next one loads).
    bool rewardAdAvailable = false;

    // A loaded video and the handlers of its showing.
    struct RewardedVideo {
        std::string adUnitId;
        std::string response;
        engine::AdShowHandlers handlers;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadRewardedAd();
    bool ShowRewardedAd(std::function<void()> rewardCallback);
    void RegisterReloadHandler(RewardedVideo& video);

    engine::AdNetwork* network() const { return network_.get(); }
    bool holdsVideo() const { return rewardedAd_.has_value(); }
    const std::string& adUnitId() const { return adUnitId_; }
    void DumpState(engine::Json& out) const override;

private:
    std::string adUnitId_;
    std::optional<RewardedVideo> rewardedAd_;
    std::unique_ptr<engine::AdNetwork> network_;
    bool duplicate_ = false;
};

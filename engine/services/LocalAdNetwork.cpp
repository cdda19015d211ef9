/*
 * Plays the part of an ad network with timers instead of a server. Initialize, Load and Show only
 * queue work; Tick runs what is due, so callbacks and events come from there and not from inside
 * the caller. A filled load passes from loading_ to ready_, Show takes it out again, and showing_
 * stays set from an accepted Show until the video has ended or failed to open. Due times use the
 * engine's real-time clock, so Tick must be given the same one.
 */
#include "engine/services/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

AdPresenter*& Presenter() {
    static AdPresenter* p = nullptr;
    return p;
}

void BroadcastFocus(bool focused) {
    if (World::Exists()) World::Get().BroadcastFocus(focused);
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(std::string name, LocalAdSettings settings)
    : name_(std::move(name)), settings_(settings), rng_(settings.seed) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::SetPresenter(AdPresenter* presenter) {
    Presenter() = presenter;
}
AdPresenter* LocalAdNetwork::presenter() {
    return Presenter();
}

double LocalAdNetwork::Now() const {
    return Time::realtimeAsDouble();
}

void LocalAdNetwork::At(double due, std::function<void()> fn) {
    timers_.emplace_back(due, std::move(fn));
}

AdInfo LocalAdNetwork::Info(const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.network = name_;
    return info;
}

void LocalAdNetwork::Initialize(const std::string& key, std::function<void()> done) {
    Log::Info("Local ad network '{}' starts with key {}", name_, MaskSecret(key));
    // The timer may hold `this`, because timers_ belongs to the network and goes with it.
    At(Now() + settings_.init, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

void LocalAdNetwork::Load(const std::string& adUnitId, std::function<void(const AdLoadResult&)> done) {
    // Counts requests, not loads: three calls for a unit already loading add three here, and one
    // answer serves them.
    ++loadsRequested_;
    // A unit already loading answers every request with that one load.
    for (Pending& p : loading_) {
        if (p.adUnitId != adUnitId) continue;
        if (done) p.callbacks.push_back(std::move(done));
        return;
    }
    Pending p{adUnitId, Now() + settings_.latency, {}};
    if (done) p.callbacks.push_back(std::move(done));
    // Errors the request itself has are known at once; they too answer on a tick.
    if (ready_.count(adUnitId) || adUnitId.empty() || !initialized_) p.due = Now();
    loading_.push_back(std::move(p));
}

// Judges the request by the state at answer time: if initialisation falls due in the same Tick, it
// runs first, and a load asked for before it can still succeed.
void LocalAdNetwork::Answer(Pending pending) {
    AdLoadResult r;
    r.info = Info(pending.adUnitId);
    if (pending.adUnitId.empty()) {
        r.error = AdError::InvalidAdUnitId;
    } else if (!initialized_) {
        r.error = AdError::NotInitialized;
    } else if (ready_.count(pending.adUnitId)) {
        r.loaded = true;
    } else {
        // No draw at the ends of the range, so that a fill of 0 or 1 is exact.
        const double fill = settings_.fill;
        r.loaded = fill >= 1 || (fill > 0 && std::uniform_real_distribution<double>(0, 1)(rng_) < fill);
        r.error = settings_.fail;
    }
    if (r.loaded) {
        // Set before the event and the callbacks, so that they may call Show at once.
        ready_.insert(pending.adUnitId);
        r.info.response = "local " + name_ + " video for unit " + MaskSecret(pending.adUnitId);
        loaded.Invoke(pending.adUnitId, r.info);
    } else {
        r.info.response = AdErrorName(r.error);
        loadFailed.Invoke(pending.adUnitId, r.error);
    }
    for (auto& cb : pending.callbacks) cb(r);
}

void LocalAdNetwork::Show(const std::string& adUnitId, AdShowHandlers handlers) {
    // The load is used up here, not when the video opens, so a second Show in the same frame is
    // turned away. While a video shows, the erase is skipped and the unit keeps its load.
    const bool ready = !showing_ && ready_.erase(adUnitId) > 0;
    const AdError why = showing_ ? AdError::AlreadyShowing : AdError::AdNotReady;
    if (ready) showing_ = true;
    At(Now(), [this, adUnitId, handlers = std::move(handlers), ready, why]() mutable {
        if (ready) return Open(adUnitId, std::move(handlers));
        displayFailed.Invoke(adUnitId, why);
        if (handlers.failedToOpen) handlers.failedToOpen(why);
    });
}

void LocalAdNetwork::Open(const std::string& adUnitId, AdShowHandlers handlers) {
    AdPresenter* presenter = Presenter();
    AdPresentation p;
    // The screen may outlive this network (both go at the end of a run, in either order).
    const std::weak_ptr<int> alive = alive_;
    p.clicked = [this, alive, adUnitId] {
        // An expired pointer means the network is gone, so `this` must not be touched.
        if (alive.expired()) return;
        At(Now(), [this, adUnitId] { clicked.Invoke(adUnitId, Info(adUnitId)); });
    };
    p.finished = [this, alive, adUnitId, handlers](bool watched) {
        if (alive.expired()) return;
        // Waits for a later Tick, so a presenter that finishes inside Present still gets its
        // closing after the focus loss and the displayed event in Open.
        At(Now(), [this, adUnitId, handlers, watched] { Finished(adUnitId, handlers, watched); });
    };
    if (!presenter || !presenter->Present(AdVideo{name_, adUnitId, settings_.video}, std::move(p))) {
        // Frees the network for another Show; the load was already used up and is not put back.
        showing_ = false;
        Log::Warning("Local ad network '{}': there is nothing to show the video on", name_);
        displayFailed.Invoke(adUnitId, AdError::DisplayFailed);
        if (handlers.failedToOpen) handlers.failedToOpen(AdError::DisplayFailed);
        return;
    }
    BroadcastFocus(false);
    displayed.Invoke(adUnitId, Info(adUnitId));
    revenuePaid.Invoke(adUnitId, Info(adUnitId));
}

void LocalAdNetwork::Finished(const std::string& adUnitId, AdShowHandlers handlers, bool watched) {
    // Cleared first, so a handler may call Show for the next video; that one opens on a later
    // Tick, after the focus gain below.
    showing_ = false;
    const AdInfo info = Info(adUnitId);
    if (watched) {
        const AdReward reward;
        if (handlers.earnedReward) handlers.earnedReward(reward);
        rewardReceived.Invoke(adUnitId, reward, info);
    }
    if (handlers.closed) handlers.closed();
    hidden.Invoke(adUnitId, info);
    BroadcastFocus(true);
}

void LocalAdNetwork::Tick(double now) {
    // Timers and loads that are due, in the order they were asked for. Whatever they
    // start is due on a later tick at the earliest.
    std::vector<std::function<void()>> due;
    // Due entries are moved out before any of them runs, because a callback may add timers or
    // loads, which would invalidate the iterators.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first > now) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->second));
        it = timers_.erase(it);
    }
    std::vector<Pending> answered;
    for (auto it = loading_.begin(); it != loading_.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        answered.push_back(std::move(*it));
        it = loading_.erase(it);
    }
    for (auto& fn : due) fn();
    for (Pending& p : answered) Answer(std::move(p));
}

}  // namespace engine

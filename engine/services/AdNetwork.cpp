/*
 * Translates ad error codes to names and back through one table, and makes the network that a
 * manager wraps. An installed factory decides; otherwise a LocalAdNetwork is built from freshly
 * loaded ad settings. The factory sits in one process-wide slot, so replacing it affects later
 * creations and not networks already made.
 */
#include "engine/services/AdNetwork.h"

#include "engine/services/AdsSettings.h"
#include "engine/services/LocalAdNetwork.h"

namespace engine {
namespace {

struct Name {
    AdError error;
    const char* name;
};
constexpr Name kNames[] = {
    {AdError::NoFill, "NO_FILL"},
    {AdError::NetworkError, "NETWORK_ERROR"},
    {AdError::NetworkTimeout, "NETWORK_TIMEOUT"},
    {AdError::InvalidAdUnitId, "INVALID_AD_UNIT_ID"},
    {AdError::NotInitialized, "NOT_INITIALIZED"},
    {AdError::AdNotReady, "AD_NOT_READY"},
    {AdError::AlreadyShowing, "AD_ALREADY_SHOWING"},
    {AdError::DisplayFailed, "AD_DISPLAY_FAILED"},
};

AdNetworkFactory& Factory() {
    static AdNetworkFactory f;
    return f;
}

}  // namespace

const char* AdErrorName(AdError error) {
    for (const Name& n : kNames)
        if (n.error == error) return n.name;
    return "UNSPECIFIED";
}

bool AdErrorFromName(const std::string& name, AdError& out) {
    for (const Name& n : kNames) {
        if (name != n.name) continue;
        out = n.error;
        return true;
    }
    return false;
}

std::unique_ptr<AdNetwork> CreateAdNetwork(const std::string& network) {
    if (Factory()) return Factory()(network);
    return std::make_unique<LocalAdNetwork>(network, AdsSettings::Load().network);
}

void SetAdNetworkFactory(AdNetworkFactory factory) {
    Factory() = std::move(factory);
}

// Shows at most half of a short secret: 6 characters give the first 3 and "...(6 characters)", 20
// give the first 4.
std::string MaskSecret(const std::string& secret) {
    if (secret.empty()) return "(none)";
    return secret.substr(0, std::min<size_t>(4, secret.size() / 2)) + "...(" + std::to_string(secret.size()) +
           " characters)";
}

}  // namespace engine

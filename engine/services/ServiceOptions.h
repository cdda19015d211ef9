#pragma once
// What the application tells the services at start-up: where the save folder is, and the
// command line's overrides of their settings files.

#include <string>

namespace engine {

struct ServiceOptions {
    std::string saveDir;          // the remote configuration's cache and analytics.jsonl; "" = kept nowhere
    std::string remoteConfigUrl;  // --remote-config: replaces the settings' address
    std::string ads;              // --ads: overrides of the local ad network's settings

    static ServiceOptions& current();
};

}  // namespace engine

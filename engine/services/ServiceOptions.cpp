/*
 * Holds the one process-wide set of service options, created on first use.
 */
#include "engine/services/ServiceOptions.h"

namespace engine {

ServiceOptions& ServiceOptions::current() {
    static ServiceOptions options;
    return options;
}

}  // namespace engine

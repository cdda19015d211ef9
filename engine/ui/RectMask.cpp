#include "engine/ui/RectMask.h"

namespace engine {

SL_REFLECT(RectMask) {}

}  // namespace engine

#pragma once
// What the combat bars share: a fill fraction clamped to [0, 1], shown by scaling one
// axis of the bar's own object (its z scale set to 0), and the players' structural
// integrity that the integrity displays read.

#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Quarnel::Salvex::UI {

// `vertical` scales y, otherwise x.
inline void ScaleBar(engine::Transform& bar, bool vertical, float fraction) {
    const float f = std::clamp(fraction, 0.f, 1.f);
    const engine::Vector3 s = bar.localScale();
    bar.SetLocalScale(vertical ? engine::Vector3{s.x, f, 0} : engine::Vector3{f, s.y, 0});
}

// The summed structural integrity of the live registered players of this id (members
// without an IScoreBase add nothing); 0 when there are none.
int32_t PlayerIntegrity(const std::string& id);

}  // namespace Quarnel::Salvex::UI

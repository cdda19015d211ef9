#pragma once
// SceneData: key/value data for the current scene and per player, on an object
// "Scene Data" made on first use. The object does not survive scene loads, so every
// scene starts with fresh scene data.

#include "framework/tindral/framework/Config.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

namespace Quarnel::Tindral::Framework {

class SceneData : public engine::Behaviour {
    SL_COMPONENT(SceneData, engine::Behaviour)
public:
    Config scene;
    // Per player index, grown by Get; an empty slot is null.
    std::vector<std::unique_ptr<Config>> player;

    // The current scene's SceneData, created on first use (also after the last one was
    // destroyed).
    static SceneData* instance();
    // The Config of player `index` of the current instance, created on first use; none
    // for a negative index.
    static Config* Get(int index);

    void OnDestroy() override;

    static inline engine::Ref<SceneData> _instance;
};

}  // namespace Quarnel::Tindral::Framework

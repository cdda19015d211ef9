#pragma once
// Scrolls the level map so that the next level to play is in view: before its first
// frame it glides, over `scrollDuration` seconds, to the content entry of the saved
// "highestSavedLevel" (the last entry when there are fewer). With nothing saved the map
// stays as laid out.

#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollViewPos : public engine::Behaviour {
    SL_COMPONENT(ScrollViewPos, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    float scrollDuration = 1;

    void Start() override;
    engine::Routine ScrollToPosition(engine::Ref<engine::RectTransform> targetPos);

    void Validate(engine::DataChecker& check) const override;
};

#pragma once
// Shows the selected ship's picture (on the home screen): element k of `jets` for
// "SelectedPlayer" = "Player{k}", element 0 for ship 0 and for any value naming no
// picture of the list. With nothing saved the picture stays as laid out.

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class MainMenuFighterJet : public engine::Behaviour {
    SL_COMPONENT(MainMenuFighterJet, engine::Behaviour)
public:
    std::vector<engine::Asset<engine::Sprite>> jets;
    engine::Ref<engine::Image> Image;

    void Start() override;
    void OnEnable() override;
    void UpdateJetPic();

    void Validate(engine::DataChecker& check) const override;
};

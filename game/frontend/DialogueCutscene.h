#pragma once
// The story dialogue of the first main-menu visit: seven lines between the pilot and an
// alien commander, one every 4 seconds, with the menu hidden meanwhile. Seen once: the
// key "AlreadyWatchedDialogue" is stored at its end (or when the player skips it), and
// later visits show the menu at once.

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

class DialogueCutscene : public engine::Behaviour {
    SL_COMPONENT(DialogueCutscene, engine::Behaviour)
public:
    static constexpr float kLineSeconds = 4.f;

    engine::Ref<engine::GameObject> Container, PlayerBox, AlienBox;
    engine::Ref<engine::Text> PlayerText, AlienText;
    engine::Ref<engine::GameObject> MainmenueManager, otherCanvas;
    std::vector<std::string> playerDialogues;
    std::vector<std::string> alienDialogues;
    int dialogueIndex = 0;
    bool isPlayerTurn = true;

    DialogueCutscene();

    void Awake() override;
    void Start() override;

    void DisplayNextDialogue();
    void MakeWatchedScene();
    void EndCutscene();

    int lineCount() const { return static_cast<int>(playerDialogues.size() + alienDialogues.size()); }

private:
    engine::Routine PlayDialogue();
    bool ended_ = false;
};

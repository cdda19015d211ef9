/*
 * Runs the story dialogue from a routine that shows one line, waits, and stops when dialogueIndex
 * reaches lineCount. Awake decides first whether the scene plays at all: if it has been watched,
 * EndCutscene sets ended_ and Start does nothing. The routine finishes through MakeWatchedScene,
 * which stores the key and calls EndCutscene to bring back the menu and destroy the object.
 */
#include "frontend/DialogueCutscene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "session/AudioManager.h"
#include "session/SceneSwitches.h"

using namespace engine;

SL_REFLECT(DialogueCutscene) {
    using D = DialogueCutscene;
    t.Field("Container", &D::Container)
        .Field("PlayerBox", &D::PlayerBox)
        .Field("AlienBox", &D::AlienBox)
        .Field("PlayerText", &D::PlayerText)
        .Field("AlienText", &D::AlienText)
        .Field("MainmenueManager", &D::MainmenueManager)
        .Field("otherCanvas", &D::otherCanvas);
    t.Method("DisplayNextDialogue", &D::DisplayNextDialogue)
        .Method("MakeWatchedScene", &D::MakeWatchedScene)
        .Method("EndCutscene", &D::EndCutscene);
}

// DisplayNextDialogue takes from the two lists in turn, the player first, so the player's list
// must be as long as the alien's or one line longer. A larger difference would leave some turns
// without a line of their own.
DialogueCutscene::DialogueCutscene()
    : playerDialogues{
          "What is that thing? All systems, prepare for contact. Unknown vessel, identify yourself!",
          "Not if I have anything to say about it. This galaxy is under my protection. You'll have to get through "
          "me first.",
          "I've faced worse odds before. You might have numbers, but I've got something you'll never "
          "understand\u2014courage and determination.",
          "We'll see about that. For every star in this galaxy, I'll fight you. Your reign of terror ends here!",
      },
      alienDialogues{
          "Foolish human. I am Commander Xorax of the Zorbian Armada. Your feeble galaxy is about to be "
          "obliterated.",
          "You are but a single speck in the vastness of space. Our fleet will crush you and everything you hold "
          "dear.",
          "Your courage will be your downfall. Prepare to witness the destruction of your galaxy, and the end of "
          "your pathetic resistance.",
      } {}

void DialogueCutscene::Awake() {
    // Any value counts, since just the key's presence is tested.
    if (Prefs::HasKey("AlreadyWatchedDialogue")) {
        EndCutscene();
        return;
    }
    SetActive(Container, true);
    SetActive(MainmenueManager, false);
    SetActive(otherCanvas, false);
}

void DialogueCutscene::Start() {
    if (ended_) return;
    if (AudioManager::instance) AudioManager::instance->PlayMainsound();
    StartRoutine(PlayDialogue());
}

Routine DialogueCutscene::PlayDialogue() {
    while (!ended_) {
        // Tested after the wait, so the seventh line also stays for its full 4 seconds.
        if (dialogueIndex >= lineCount()) {
            MakeWatchedScene();
            co_return;
        }
        DisplayNextDialogue();
        co_await WaitForSeconds(kLineSeconds);
    }
}

void DialogueCutscene::DisplayNextDialogue() {
    const size_t line = static_cast<size_t>(dialogueIndex / 2);
    if (isPlayerTurn) {
        SetActive(PlayerBox, true);
        SetActive(AlienBox, false);
        if (PlayerText && line < playerDialogues.size()) PlayerText->SetText(playerDialogues[line]);
    } else {
        SetActive(AlienBox, true);
        SetActive(PlayerBox, false);
        if (AlienText && line < alienDialogues.size()) AlienText->SetText(alienDialogues[line]);
    }
    isPlayerTurn = !isPlayerTurn;
    ++dialogueIndex;
}

void DialogueCutscene::MakeWatchedScene() {
    Prefs::SetString("AlreadyWatchedDialogue", "true");
    Prefs::Save();
    EndCutscene();
}

void DialogueCutscene::EndCutscene() {
    // The end can be asked for more than once; the menu is restored and the music stopped the
    // first time only.
    if (ended_) return;
    ended_ = true;
    SetActive(otherCanvas, true);
    SetActive(MainmenueManager, true);
    if (AudioManager::instance) AudioManager::instance->Stop("mainBack");
    engine::Destroy(gameObject());
    Log::Info("Cutscene ended.");
}

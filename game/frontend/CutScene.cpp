/*
 * Drives the tutorial as a chain in which textShown is the step counter: ShowFor starts a ShowText
 * routine, which shows a text, waits, hides it, adds one to textShown and calls showNextText to
 * begin the next step. Steps 3 and 4 also need a wave to be gone, so Update watches the waves and
 * makes the call again once they are. The last step stores the played mark and reloads the scene,
 * where Awake finds the mark and removes the object.
 */
#include "frontend/CutScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "session/GameManager.h"
#include "session/SceneSwitches.h"
#include "session/UiManager.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"
#include "ship/PlayerFiring.h"

using namespace engine;

SL_REFLECT(CutScene) {
    t.Field("hiText", &CutScene::hiText)
        .Field("dragText", &CutScene::dragText)
        .Field("dragFinger", &CutScene::dragFinger)
        .Field("shootText", &CutScene::shootText)
        .Field("powerText", &CutScene::powerText)
        .Field("finishTxt", &CutScene::finishTxt)
        .Field("enemyWave1", &CutScene::enemyWave1)
        .Field("enemyWave2", &CutScene::enemyWave2)
        .Field("textShown", &CutScene::textShown);
    t.Method("showNextText", &CutScene::showNextText);
}

namespace {
const Vector3 kShipStart{0, -2.65f, 0};
}

// Only "no" marks the tutorial as played: any other value found under the key (there is
// no writer of another one) plays it, after which "no" is stored.
void CutScene::Awake() {
    if (Prefs::HasKey("FirstTimeGame") && Prefs::GetString("FirstTimeGame") == "no") {
        // Set before the removal so that Start does nothing if it still runs on this object.
        done_ = true;
        engine::Destroy(gameObject());
        return;
    }
    if (Prefs::HasKey("FirstTimeGame"))
        Log::Warning("FirstTimeGame holds \"{}\": the tutorial is played", Prefs::GetString("FirstTimeGame"));
    if (GameManager::instance)
        GameManager::instance->isInTutorialMode = true;
    else
        Log::Warning("The tutorial found no GameManager to hold the level back");
}

void CutScene::Start() {
    if (done_) return;
    if (Player::instance) Player::instance->transform()->SetPosition(kShipStart);
    ShowFor(kGreetingSeconds, hiText);
    if (UiManager::Instance) SetActive(UiManager::Instance->timeTxt, false);
    // Both controls stay off during the greeting; showNextText turns movement on at step 1 and
    // firing at step 2.
    EnableShip(false, false);
}

void CutScene::EnableShip(bool movement, bool firing) {
    if (PlayerController::instance) PlayerController::instance->SetEnabled(movement);
    if (PlayerFiring::instance) PlayerFiring::instance->SetEnabled(firing);
}

void CutScene::ShowFor(float seconds, const Ref<GameObject>& obj) {
    StartRoutine(ShowText(static_cast<int>(seconds), obj));
}

Routine CutScene::ShowText(int time, Ref<GameObject> obj) {
    SetActive(obj, true);
    co_await WaitForSeconds(static_cast<float>(time));
    // The finger goes with the drag text alone. Without the test on obj, a missing text would
    // equal a missing dragText and hide the finger too.
    if (obj && obj == dragText) SetActive(dragFinger, false);
    SetActive(obj, false);
    ++textShown;
    showNextText();
}

// Update calls this on every frame while textShown is 3 or 4 and that step's wave is gone, so
// those two cases must start their text once; otherwise several routines would each add to
// textShown.
void CutScene::showNextText() {
    if (done_) return;
    switch (textShown) {
        case 1:
            SetActive(dragFinger, true);
            if (PlayerController::instance) PlayerController::instance->SetEnabled(true);
            ShowFor(kDragSeconds, dragText);
            return;
        case 2:
            SetActive(enemyWave1, true);
            ShowFor(kShootSeconds, shootText);
            if (PlayerFiring::instance) PlayerFiring::instance->SetEnabled(true);
            return;
        case 3:
            // An active second wave means its text is already running. If that wave is gone before
            // the text ends, nothing starts here and the running routine moves textShown to 4 by
            // itself.
            if (!enemyWave1 && enemyWave2 && !enemyWave2->activeSelf()) {
                SetActive(enemyWave2, true);
                ShowFor(kPowerSeconds, powerText);
            }
            return;
        case 4:
            // The finish text once, however often the wave's end is noticed.
            if (!enemyWave2 && !finishShown_) {
                finishShown_ = true;
                ShowFor(kFinishSeconds, finishTxt);
            }
            return;
        default:
            break;
    }
    done_ = true;
    // Stored before the reload, since the new scene's Awake reads it; otherwise the tutorial would
    // play again.
    Prefs::SetString("FirstTimeGame", "no");
    Prefs::Save();
    Time::SetTimeScale(1);
    if (UiManager::Instance) SetActive(UiManager::Instance->gamePauseMenue, false);
    if (Scene* s = SceneManager::GetActiveScene()) SceneManager::LoadScene(s->name());
    engine::Destroy(gameObject());
    Log::Info("Tutorial finished");
}

// A wave that outlives its instruction text: the tutorial goes on the frame after it is gone.
void CutScene::Update() {
    if ((textShown == 3 && !enemyWave1) || (textShown == 4 && !enemyWave2)) showNextText();
}

void CutScene::Validate(DataChecker& check) const {
    if (!enemyWave1 || !enemyWave2)
        check.Error("CutScene needs its two waves, \"enemyWave1\" and \"enemyWave2\"");
    if (!hiText || !dragText || !shootText || !powerText || !finishTxt)
        check.Warning("CutScene lacks an instruction text: that step passes without one");
}

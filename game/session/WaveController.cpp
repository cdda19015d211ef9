/*
 * Places a wave's root object once, then checks its child count each frame. When no child is left
 * it reports to LevelManager and destroys the root, which also ends the checking. The optional
 * danger-zone routine runs beside this and does not hold up Update.
 */
#include "session/WaveController.h"

#include "enemies/AstroidSpawner.h"
#include "enemies/DoTweenPath.h"
#include "engine/core/World.h"
#include "session/LevelManager.h"

using namespace engine;

SL_REFLECT(WaveController) {
    t.Field("xPos", &WaveController::xPos)
        .Field("yPos", &WaveController::yPos)
        .Field("zRot", &WaveController::zRot)
        .Field("haveDangerZone", &WaveController::haveDangerZone)
        .Field("dangerZonePanel", &WaveController::dangerZonePanel);
}

void WaveController::Start() {
    transform()->SetPosition({xPos, yPos, 0});
    transform()->SetRotation(QuaternionFromEuler({0, 0, zRot}));
    if (haveDangerZone && dangerZonePanel) StartRoutine(DangerZone());
}

Routine WaveController::DangerZone() {
    dangerZonePanel->SetActive(true);
    co_await WaitForSeconds(kDangerZoneTime);
    // The panel may have been destroyed during the wait, so the reference is tested again.
    if (dangerZonePanel) Destroy(dangerZonePanel);
    // With a warning, the first child is switched on here after 2.5 seconds; without one, this
    // class leaves the children's active state alone.
    if (Transform* first = transform()->GetChild(0)) first->gameObject()->SetActive(true);
}

void WaveController::Update() {
    // Children destroyed this frame are still counted until the frame ends; the report
    // comes on the next frame, once they are gone.
    if (transform()->childCount() > 0) return;
    if (LevelManager::instance) LevelManager::instance->waveCompleted();
    // Removing the root stops Update, so an empty wave is reported once; it goes even when there
    // is no LevelManager to tell.
    Destroy(gameObject());
}

bool WaveController::HasEndReporter(const GameObject* waveRoot) {
    return waveRoot->GetComponent<WaveController>() || waveRoot->GetComponent<AstroidSpawner>() ||
           waveRoot->GetComponent<DoTweenPath>();
}

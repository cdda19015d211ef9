/*
 * Polls its child count and, at zero, wakes the follow-up group before asking for its own
 * destruction; a group that starts empty does so on its first update.
 */
#include "enemies/ChildCount.h"

#include "engine/core/World.h"

using namespace engine;

SL_REFLECT(ChildCount) {
    t.Field("startAnotherWave", &ChildCount::startAnotherWave).Field("otherObj", &ChildCount::otherObj);
}

void ChildCount::Update() {
    if (transform()->childCount() > 0) return;
    if (startAnotherWave && otherObj) otherObj->SetActive(true);
    Destroy(gameObject());
}

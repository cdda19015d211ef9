/*
 * Start picks one movement by waveNumber: a path for the whole carrier, groups moved by a tween
 * sequence, or an endless boss coroutine. Movement does not decide when the wave ends: Update
 * watches the child count, and the destruction it requests leads to OnDestroy, which reports to
 * LevelManager.
 */
#include "enemies/DoTweenPath.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenFactories.h"
#include "session/LevelManager.h"

using namespace engine;

SL_REFLECT(DoTweenPath) {
    t.Field("waveNumber", &DoTweenPath::waveNumber)
        .Field("pathNodes", &DoTweenPath::pathNodes)
        .Field("pathTween", &DoTweenPath::pathTween)
        .Field("groupsY", &DoTweenPath::groupsY)
        .Field("groupsX", &DoTweenPath::groupsX);
}

void DoTweenPath::Start() {
    Transform* t = transform();
    switch (waveNumber) {
        case 1:
            t->SetPosition({0, 17.45f, 0});
            DoPath(t, pathNodes, kPathTime, pathTween, PathMode::Full3D, 10);
            break;
        case 2:
            t->SetPosition({-12.07f, -3.25f, 0.10338618f});
            DoPath(t, pathNodes, kPathTime, pathTween, PathMode::Full3D, 10);
            break;
        case 3: {
            t->SetPosition({0.36f, 13.24f, -0.0033139586f});
            SequenceHandle seq = CreateSequence();
            // Groups are appended, so they move one after another: three groups take 3 x 2 = 6
            // seconds. An empty reference adds no delay.
            for (const auto& g : groupsY)
                if (g) seq.Append(DoLocalMoveY(g->transform(), -10.f, kGroupTime));
            break;
        }
        case 4: {
            t->SetPosition({8.52f, 3.91f, 0});
            SequenceHandle seq = CreateSequence();
            for (const auto& g : groupsX)
                if (g) seq.Append(DoLocalMoveX(g->transform(), -8.62f, kGroupTime));
            break;
        }
        case 5:
            StartRoutine(BoosMovement());
            break;
        default:
            break;
    }
}

Routine DoTweenPath::BoosMovement() {
    for (;;) {
        // The move takes 3 of the 4 seconds before the next target is drawn, so the boss rests for
        // about 1 second.
        DoLocalMove(transform(), {Random::Range(-1.85f, 1.85f), Random::Range(0.f, 6.f), 0}, kBossMoveTime);
        co_await WaitForSeconds(kBossPause);
    }
}

void DoTweenPath::Update() {
    // A carrier that has no children to begin with ends its wave on its first update.
    if (transform()->childCount() == 0) Destroy(gameObject());
}

void DoTweenPath::OnDestroy() {
    if (LevelManager::instance) LevelManager::instance->waveCompleted();
}

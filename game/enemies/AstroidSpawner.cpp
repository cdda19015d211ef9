/*
 * Runs a wave as one coroutine started by Start: wait, take the wait off the remaining time, drop
 * one object, repeat. Drop makes each object a child of the spawner, so the child count tells the
 * coroutine when the field is clear. Only then does it destroy the spawner and report to
 * LevelManager.
 */
#include "enemies/AstroidSpawner.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFire.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "session/LevelManager.h"
#include "ship/PlayerController.h"

using namespace engine;

SL_REFLECT(AstroidSpawner) {
    t.Field("astroids", &AstroidSpawner::astroids)
        .Field("waveTimeLength", &AstroidSpawner::waveTimeLength)
        .Field("spwanTimeRate", &AstroidSpawner::spwanTimeRate)
        .Field("astroidHealth", &AstroidSpawner::astroidHealth)
        .Field("spwanPlanes", &AstroidSpawner::spwanPlanes)
        .Field("canFire", &AstroidSpawner::canFire)
        .Field("shotChance", &AstroidSpawner::shotChance);
}

void AstroidSpawner::Start() {
    StartRoutine(AstroidSpaw());
}

Routine AstroidSpawner::AstroidSpaw() {
    while (loop_) {
        co_await WaitForSeconds(spwanTimeRate);
        // waveTimeLength itself is the remaining time. With 10 and a rate of 1, the tenth wait
        // leaves 0, which still drops, and the eleventh leaves -1, so the wave has ten drops.
        waveTimeLength -= spwanTimeRate;
        if (waveTimeLength < 0) {
            // Goes back to the wait, so a field that is not yet clear is checked again once per
            // spwanTimeRate.
            if (transform()->childCount() > 0) continue;
            loop_ = false;
            Destroy(gameObject());
            if (LevelManager::instance) LevelManager::instance->waveCompleted();
            co_return;
        }
        Drop();
    }
}

void AstroidSpawner::Drop() {
    if (astroids.empty()) return;
    // Using the size as the upper end relies on the integer Range leaving that end out.
    const Ref<GameObject>& tmpl = astroids[Random::Range(0, static_cast<int>(astroids.size()))];
    if (!tmpl) return;
    const float top = PlayerController::instance ? PlayerController::instance->borders.maxY : 7.f;
    GameObject* go =
        Instantiate(tmpl.get(), Vector3(Random::Range(-kDropHalfWidth, kDropHalfWidth), top + kDropHeight, 0),
                    IdentityQuaternion());
    go->transform()->SetParent(transform());
    // An astroidHealth of 0 keeps the health set in the template.
    if (astroidHealth > 0)
        if (auto* a = go->GetComponent<Astroid>()) a->health = static_cast<float>(astroidHealth);
    if (!spwanPlanes) return;
    if (auto* e = go->GetComponent<Enemy>()) e->autoDownMove = true;
    auto* fire = go->GetComponent<EnemyFire>();
    if (!fire) return;
    fire->SetEnabled(false);
    if (!canFire) return;
    fire->SetEnabled(true);
    fire->shotChance = shotChance;
    // Type 3 is the shot EnemyFire aims at the player.
    fire->fireType = 3;
}

void AstroidSpawner::Validate(DataChecker& check) const {
    if (astroids.empty()) check.Error("an asteroid wave needs templates in \"astroids\"");
    // A rate of 0 would never use up waveTimeLength, so the wave could not end.
    if (spwanTimeRate <= 0) check.Error("spwanTimeRate must be above 0");
    for (size_t i = 0; i < astroids.size(); ++i) {
        const GameObject* a = astroids[i].get();
        if (!a) {
            check.Error("astroids[" + std::to_string(i) + "] has no template");
            // The checks below read the template's components and need one to exist.
            continue;
        }
        if (astroidHealth > 0 && !a->GetComponent<Astroid>())
            check.Error("astroidHealth is set but template '" + a->name() + "' has no Astroid component");
        if (spwanPlanes && (!a->GetComponent<Enemy>() || !a->GetComponent<EnemyFire>()))
            check.Error("spwanPlanes is set but template '" + a->name() + "' lacks Enemy and EnemyFire");
        if (!spwanPlanes && !a->GetComponent<Astroid>())
            check.Error("rock template '" + a->name() + "' has no Astroid component");
    }
}

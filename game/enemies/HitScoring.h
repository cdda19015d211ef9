#pragma once
// What every hit on an enemy or a rock does once its health has been lowered: a hit
// effect and 10 points; below 0 health an explosion, 20 more points, the sound
// "enemyDestroye" and the object's destruction. At exactly 0 it lives on.

#include "engine/core/GameObject.h"

constexpr int kHitScore = 10;
constexpr int kKillScore = 20;

// Returns true when the hit destroyed the object.
bool ScoreHit(engine::GameObject* target, float health, const engine::Ref<engine::GameObject>& hitParticle,
              const engine::Ref<engine::GameObject>& destroyParticle);

/*
 * Puts the framework's static state back to fixed starting values around a complete game world, so
 * that a test does not see what an earlier one left behind. FrameworkWorld owns the GameWorld and
 * passes stepping on to it, while ClearFrameworkState does the reset when the wrapper is built and
 * again when it goes. The state belongs to the process and not to one world, so a second
 * FrameworkWorld would wipe the state of the first.
 */
#pragma once
// A game world (every engine system, null audio and drawing) with the framework's
// class-wide state cleared first, as a fresh process would have it.

#include "support/GameWorld.h"

#include "framework/particles/Emitter.h"
#include "framework/salvex/framework/BulletSpawnerBase.h"
#include "framework/salvex/framework/CollisionAudio.h"
#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/EnemyAI.h"
#include "framework/salvex/framework/LaserTarget.h"
#include "framework/salvex/framework/Messenger.h"
#include "framework/salvex/framework/Nukeable.h"
#include "framework/salvex/framework/PlayerControls.h"
#include "framework/salvex/framework/Targetable.h"
#include "framework/tindral/framework/AudioChannels.h"
#include "framework/tindral/framework/AudioProperties.h"
#include "framework/tindral/framework/GameData.h"
#include "framework/tindral/framework/GameObjectPooler.h"
#include "framework/tindral/framework/ObjectCounter.h"
#include "framework/tindral/framework/PlayerData.h"
#include "framework/tindral/framework/PlayersGroup.h"
#include "framework/tindral/framework/Register.h"
#include "framework/tindral/framework/SceneData.h"
#include "framework/tindral/framework/SpawnerBase.h"
#include "framework/tindral/framework/TaskBase.h"
#include "framework/tindral/framework/Timing.h"

namespace test {

// A static that is not listed here carries its value from one test into the next, so new
// class-wide state in the framework needs a line of its own.
inline void ClearFrameworkState() {
    namespace F = Quarnel::Tindral::Framework;
    F::PlayersGroup::_list.clear();
    F::PlayersGroup::_update = true;
    F::PlayersGroup::_firstAvailableLocked.reset();
    F::PlayersGroup::_randomLocked.reset();
    F::Register::register_.clear();
    F::PlayerData::_data.clear();
    // Not everything resets to zero or empty: this value, the points multiplier (10), the polarity
    // (1) and the time scale (-1) have their own starting values.
    F::PlayerData::defaultLives = 3;
    F::GameData::bodyCount = F::GameData::progress = F::GameData::progressScale = 0;
    F::GameData::speedRun = F::GameData::_unscaledTime = 0;
    F::SceneData::_instance.reset();
    F::ObjectCounter::objects = 0;
    F::SpawnerBase::spawners = 0;
    F::SpawnerBase::ProgressCounter::resetCounter = 0;
    F::GameObjectPooler::_objectPooler.clear();
    F::Timing::_timeScale = -1;
    F::TaskBase::_tasks.clear();
    F::AudioChannels::channels.reset();
    F::AudioChannels::mute = false;
    F::AudioProperties::mute = false;
    namespace S = Quarnel::Salvex::Framework;
    // Groups outlive scenes by design; only their members go.
    for (auto& group : S::CollisionMonitor2D::list) group->list.clear();
    S::CollisionAudio::_collisionSound.clear();
    S::CollisionState::autoPointsMultiplier = 10;
    S::Targetable::list.clear();
    S::Targetable::_targets.clear();
    S::LaserTarget::list.clear();
    S::LaserTarget::_targets.clear();
    S::Nukeable::list.clear();
    S::Messenger::_instance.reset();
    S::BulletSpawnerBase::_spawners.clear();
    S::EnemyAI::MagnetSettings::globalPolarity = 1;
    S::PlayerControls::SwipeSettings::_selected.reset();
    Quarnel::ParticleSystem::Emitter::_emitters.clear();
}

class FrameworkWorld {
public:
    // Members are built before this body runs, so anything the GameWorld put into the static lists
    // while starting up is cleared as well.
    FrameworkWorld() { ClearFrameworkState(); }
    // Runs before gw_ is destroyed, so the world's remaining objects are torn down with the static
    // lists already empty.
    ~FrameworkWorld() { ClearFrameworkState(); }

    void Step(int frames = 1) { gw_.Step(frames); }
    void Run(float seconds) { gw_.Run(seconds); }
    GameWorld& game() { return gw_; }

private:
    GameWorld gw_;
};

}  // namespace test

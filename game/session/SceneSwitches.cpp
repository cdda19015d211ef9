/*
 * Forwards a sound name to AudioManager, silently skipping it without one.
 */
#include "session/SceneSwitches.h"

#include "session/AudioManager.h"

void PlaySound(const char* name) {
    if (AudioManager::instance) AudioManager::instance->Play(name);
}

/*
 * A falling pickup that gives its bonus to the player on touch and then goes. Start prepares only
 * the ship changer, choosing its ship in advance; Update moves the pickup down and removes it
 * below the border; OnTriggerEnter2D applies the effect through the PlayerFiring or Player
 * instance.
 */
#include "enemies/PowerUps.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "session/AudioManager.h"
#include "ship/BeamLaser.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"
#include "ship/PlayerFiring.h"

using namespace engine;

SL_REFLECT(PowerUps) {
    t.Field("powerUpType", &PowerUps::powerUpType)
        .Field("movingSpeed", &PowerUps::movingSpeed)
        .Field("JetSprites", &PowerUps::JetSprites);
}

void PowerUps::Start() {
    if (powerUpType != kShipChanger || !PlayerFiring::instance) return;
    // The ship is chosen here and kept, so the picture shown and the ship given on pickup agree.
    randomPlane_ = PlayerFiring::instance->changeWeaponType();
    Log::Info("random plane {}", randomPlane_);
    Transform* first = transform()->GetChild(0);
    auto* picture = first ? first->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    // An index outside JetSprites leaves the picture as it was.
    if (picture && randomPlane_ >= 0 && randomPlane_ < static_cast<int>(JetSprites.size()))
        picture->sprite = JetSprites[randomPlane_];
}

void PowerUps::Update() {
    transform()->SetPosition(transform()->position() +
                             Vector3(0, -static_cast<float>(movingSpeed) * Time::deltaTime(), 0));
    if (PlayerController::instance && transform()->position().y < PlayerController::instance->borders.minY)
        Destroy(gameObject());
}

void PowerUps::OnTriggerEnter2D(Collider2D& other) {
    // Destruction may not take effect at once, so taken_ stops a second contact from giving the
    // bonus twice.
    if (taken_ || !other.gameObject()->CompareTag("Player")) return;
    taken_ = true;
    if (AudioManager::instance) AudioManager::instance->Play("powerPick");
    PlayerFiring* guns = PlayerFiring::instance;
    switch (powerUpType) {
        case kFirePower:
            if (!guns) break;
            guns->firePowerUp();
            // Fire power also widens the beam, but only if the laser can be fired and its object
            // exists.
            if (guns->canFireLaser && guns->laserInstance)
                if (auto* beam = guns->laserInstance->GetComponent<BeamLaser>()) beam->increaseLaserWidth();
            break;
        case kHealth:
            if (Player::instance) Player::instance->IncreaseHealth();
            break;
        case kShield:
            if (Player::instance) Player::instance->CreateShield();
            break;
        case kShipChanger:
            if (guns) guns->SwitchPlane(randomPlane_);
            break;
        default:
            break;
    }
    // The pickup is used up even if its type is unknown or the instance it needs is absent.
    Destroy(gameObject());
}

void PowerUps::Validate(DataChecker& check) const {
    // Ships 0 to 8 need nine entries; with fewer, the higher numbers would fail the range test in
    // Start and show no matching picture.
    if (powerUpType == kShipChanger && JetSprites.size() < 9)
        check.Error("a ship changer needs a picture in JetSprites for every ship 0 to 8");
}

/*
 * Turns the selected ship's settings into bullets and a beam. Awake reads the saved choice and
 * builds the model, SetProperties copies its FighterJet settings here, and Update works from those
 * copies: it fires volleys at the ship's rate and creates or destroys the beam as canFireLaser and
 * the player's life change. SwitchPlane and MaxPower rebuild the model through the same path, so
 * the copies change with it. firePower carries over from ship to ship.
 */
#include "ship/PlayerFiring.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "frontend/ShipKeys.h"
#include "session/UiManager.h"
#include "ship/FighterJet.h"
#include "ship/Laser.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"
#include "ship/Volley.h"

using namespace engine;

PlayerFiring* PlayerFiring::instance = nullptr;

SL_REFLECT(PlayerFiring) {
    t.Field("figterPlanes", &PlayerFiring::figterPlanes)
        .Field("leftGun", &PlayerFiring::leftGun)
        .Field("middleGun", &PlayerFiring::middleGun)
        .Field("rightGun", &PlayerFiring::rightGun)
        .Field("currentJet", &PlayerFiring::currentJet)
        .Field("fireType", &PlayerFiring::fireType)
        .Field("maxPowerUpLimit", &PlayerFiring::maxPowerUpLimit)
        .Field("canFireBullet", &PlayerFiring::canFireBullet)
        .Field("canFireLaser", &PlayerFiring::canFireLaser)
        .Field("bullet", &PlayerFiring::bullet)
        .Field("laserObj", &PlayerFiring::laserObj)
        .Field("firePower", &PlayerFiring::firePower)
        .Field("laserInstance", &PlayerFiring::laserInstance);
    t.Method("MaxPower", &PlayerFiring::MaxPower)
        .Method("firePowerUp", &PlayerFiring::firePowerUp)
        .Method("SwitchPlane", &PlayerFiring::SwitchPlane);
}

void PlayerFiring::Awake() {
    instance = this;
    if (!Prefs::HasKey("SelectedPlayer")) {
        InstantiateFighterJet(0);
        return;
    }
    const std::string selected = Prefs::GetString("SelectedPlayer");
    Log::Info("{}", selected);
    const std::optional<int> n = ShipNumberOf(selected);
    // The saved name may yield no number, or one past the end of the list; no model is built in
    // either case.
    if (n && *n >= 0 && *n < static_cast<int>(figterPlanes.size())) {
        InstantiateFighterJet(*n);
        if (currentJet) Log::Info("Current jet set to: {}", currentJet->name());
        return;
    }
    Log::Error("SelectedPlayer key does not match any known player or index is out of range");
}

void PlayerFiring::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerFiring::InstantiateFighterJet(int index) {
    if (index < 0 || index >= static_cast<int>(figterPlanes.size()) || !figterPlanes[index]) {
        Log::Error("Ship {} does not exist", index);
        return;
    }
    GameObject* model = Instantiate(figterPlanes[index].get(), transform());
    currentJet = Ref<GameObject>(model);
    fighterJetProperties_ = Ref<FighterJet>(model->GetComponent<FighterJet>());
    SetProperties();
}

void PlayerFiring::SetProperties() {
    const FighterJet* jet = fighterJetProperties_.get();
    if (!jet) {
        Log::Error("Ship model '{}' has no FighterJet", currentJet ? currentJet->name() : "?");
        // A model without settings must not go on firing with the previous ship's, so both kinds
        // of fire are turned off.
        canFireBullet = canFireLaser = false;
        return;
    }
    canFireBullet = jet->canFireBullet;
    canFireLaser = jet->canFireLaser;
    maxPowerUpLimit = jet->maxPowerUpLimit;
    fireRate_ = jet->fireRate;
    bullet = jet->Bullet;
    laserObj = jet->Laser;
    // The ID serves as the fire type and, in MaxPower, as the index of the ship to rebuild, so it
    // must equal the ship's place in figterPlanes.
    fireType = jet->ID;
    // If the controller has not published its instance yet, this is skipped and its own
    // playerSpeed stays.
    if (PlayerController::instance) PlayerController::instance->playerSpeed = jet->speed;
    // Power gained on another ship is cut to what this one allows: 6 with a limit of 4 becomes 4.
    if (firePower > maxPowerUpLimit) firePower = maxPowerUpLimit;
}

void PlayerFiring::Update() {
    const bool alive = Player::instance && Player::instance->isPlayerAlive;
    if (canFireBullet && Time::time() > nextFire_ && alive) {
        Firebullet();
        // A rate of 4 puts the next volley 0.25 s from now. Counting from now, not from the missed
        // time, means a long frame is not followed by a burst of volleys.
        nextFire_ = Time::time() + 1.f / fireRate_;
    }
    // Two flags make each change happen once: laserInstantiated_ stops a second beam while firing
    // goes on, and laserDestroid_ stops repeated destroys afterwards. Death ends the beam just as
    // losing canFireLaser does.
    if (canFireLaser && alive) {
        if (!laserInstantiated_) {
            InstantiateLaser();
            laserDestroid_ = false;
        }
    } else if (!laserDestroid_) {
        laserInstantiated_ = false;
        DestroyLaser();
    }
}

Vector3 PlayerFiring::GunPosition(int gun, float dx) const {
    const Ref<GameObject>& g = gun == 0 ? leftGun : gun == 1 ? middleGun : rightGun;
    // A gun that is not set falls back to the ship's own position. The shift is added along world
    // x.
    const Vector3 p = g ? g->transform()->position() : transform()->position();
    return p + Vector3(dx, 0, 0);
}

void PlayerFiring::Firebullet() {
    if (!bullet) return;
    // Written to the template before the shots are made from it, so they start at power 1 whatever
    // it held.
    if (auto* l = bullet->GetComponent<Laser>()) l->laserPower = 1;
    // The sweep advances before the volley is chosen and at every power level, though only powers
    // 3 and 4 use the angle.
    if (fireType == 3 || fireType == 8) dynamicFireAngle_ = NextSweepAngle(dynamicFireAngle_);
    const Volley v = VolleyFor(fireType, firePower, dynamicFireAngle_);
    for (size_t i = 0; i < v.count; ++i) {
        const Shot& s = v.shots[i];
        createLazerShot(bullet, GunPosition(static_cast<int>(s.gun), s.dx), {0, 0, s.angle});
    }
}

void PlayerFiring::createLazerShot(const Ref<GameObject>& shot, const Vector3& pos, const Vector3& rotation) {
    if (!shot) return;
    Instantiate(shot.get(), Vector3(pos.x, pos.y, 0), QuaternionFromEuler(rotation));
}

void PlayerFiring::InstantiateLaser() {
    if (laserInstance) Destroy(laserInstance);
    // Set even when the ship has no beam template, otherwise Update would come back here every
    // frame.
    laserInstantiated_ = true;
    if (!laserObj) return;
    const Vector3 at = middleGun ? middleGun->transform()->position() : transform()->position();
    GameObject* beam = Instantiate(laserObj.get(), at, QuaternionFromEuler({-90, 0, 0}));
    // Parented so that the beam moves along with the ship.
    beam->transform()->SetParent(transform());
    laserInstance = Ref<GameObject>(beam);
}

void PlayerFiring::DestroyLaser() {
    if (laserInstance) Destroy(laserInstance);
    laserDestroid_ = true;
}

void PlayerFiring::firePowerUp() {
    if (firePower < maxPowerUpLimit) firePower += 1;
}

int PlayerFiring::changeWeaponType() const {
    const int r = Random::Range(0, 9);
    // A draw equal to the current type is moved on, so the result always differs from it: 2
    // becomes 3, while 4 or more wraps to 0.
    if (r != fireType) return r;
    return r + 1 > 4 ? 0 : r + 1;
}

void PlayerFiring::SwitchPlane(int planeNO) {
    if (currentJet) Destroy(currentJet);
    InstantiateFighterJet(planeNO);
    // Update builds a beam only when none is marked as built, so a swap between two beam ships
    // must replace it here. If the new ship has no beam, Update removes the old one.
    if (canFireLaser && laserInstantiated_) InstantiateLaser();
}

void PlayerFiring::MaxPower() {
    if (!Prefs::HasKey("EnergyBooster") || Prefs::GetInt("EnergyBooster") <= 0) return;
    const int boosters = Prefs::GetInt("EnergyBooster");
    // Must come before SwitchPlane, whose SetProperties cuts it to the ship's limit: a limit of 4
    // ends at 4, a limit of 6 or more at 6. Passing fireType rebuilds the same ship.
    firePower = kBoosterPower;
    SwitchPlane(fireType);
    if (UiManager::Instance && UiManager::Instance->boosterBtn)
        UiManager::Instance->boosterBtn->gameObject()->SetActive(false);
    // The count was found to be above zero at the top, so spending one cannot take it below zero.
    Prefs::SetInt("EnergyBooster", boosters - 1);
    Prefs::Save();
}

void PlayerFiring::DumpState(Json& out) const {
    out["fireRate"] = fireRate_;
    out["dynamicFireAngle"] = dynamicFireAngle_;
    out["laserInstantiated"] = laserInstantiated_;
}

void PlayerFiring::Validate(DataChecker& check) const {
    for (size_t i = 0; i < figterPlanes.size(); ++i) {
        const GameObject* ship = figterPlanes[i].get();
        if (!ship) {
            check.Error("ship " + std::to_string(i) + " has no template");
            continue;
        }
        const FighterJet* jet = ship->GetComponent<FighterJet>();
        if (!jet)
            check.Error("ship template '" + ship->name() + "' has no FighterJet");
        else if (jet->ID != static_cast<int>(i))
            check.Error("ship template '" + ship->name() + "' has ID " + std::to_string(jet->ID) +
                        " at index " + std::to_string(i) + ": they must be equal");
    }
    if (figterPlanes.size() != 9)
        check.Warning("the ship changer draws ships 0 to 8: nine ships are expected");
}

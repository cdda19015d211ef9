/*
 * Draws a beam from its object's position along its forward direction and damages what it meets.
 * Each Update casts a ray; for an enemy or an astroid CollideLaser ends the line at the hit point
 * and runs the effects, and when nothing is hit the line takes its full length. Both ways end in
 * SetLength, whose result scales the texture at the next Update. The width is static, so it is
 * shared by the beams and outlives each of them.
 */
#include "ship/BeamLaser.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "ship/PlayerController.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

float BeamLaser::widthMultiplier = BeamLaser::kStartWidth;

SL_REFLECT(BeamLaser) {
    t.Field("damageOverTime", &BeamLaser::damageOverTime)
        .Field("HitEffect", &BeamLaser::HitEffect)
        .Field("HitOffset", &BeamLaser::HitOffset)
        .Field("useLaserRotation", &BeamLaser::useLaserRotation)
        .Field("MainTextureLength", &BeamLaser::MainTextureLength)
        .Field("NoiseTextureLength", &BeamLaser::NoiseTextureLength)
        .Field("ignoreLayers", &BeamLaser::ignoreLayers);
}

void BeamLaser::Awake() {
    line_ = Ref<LineRenderer>(GetComponent<LineRenderer>());
    for (ParticleEffect* p : gameObject()->GetComponentsInChildren<ParticleEffect>(true))
        Effects_.emplace_back(p);
    if (HitEffect)
        for (ParticleEffect* p : HitEffect->GetComponentsInChildren<ParticleEffect>(true))
            Hit_.emplace_back(p);
    mask_ = kAllLayers;
    // Starts from all layers and clears one bit per ignored name: layer 8 clears the bit worth
    // 256. A negative index marks an unknown name and is skipped, as shifting by it would be
    // undefined.
    for (const std::string& name : ignoreLayers)
        if (const int l = Layers::NameToLayer(name); l >= 0) mask_ &= ~(1u << l);
    // Applies the shared width, so a beam created after an increase starts out with it.
    SetWidth();
}

void BeamLaser::SetWidth() {
    if (line_) line_->widthMultiplier = widthMultiplier;
}

void BeamLaser::increaseLaserWidth() {
    Log::Info("width increase");
    // Once the shared width has reached kMaxWidth, further calls leave it as it is.
    if (widthMultiplier < kMaxWidth) widthMultiplier += kWidthStep;
    SetWidth();
}

// The repeat count grows with the beam, so the pattern keeps its size instead of stretching: at 2
// repeats per unit, a beam of 4 units gets 8.
void BeamLaser::SetLength(float beamLength) {
    Length.x = MainTextureLength * beamLength;
    Length.z = NoiseTextureLength * beamLength;
}

void BeamLaser::Update() {
    const Vector3 origin = transform()->position();
    // Taken anew each frame because the ship moves. With the upper border at 10 and the beam
    // starting at -6 the length is 15, so a beam pointing straight up ends one unit below the
    // border.
    if (PlayerController::instance) MaxLength = PlayerController::instance->borders.maxY - 1.f - origin.y;
    LineRenderer* line = line_.get();
    if (!line) return;
    // The line's texture repeats Length.x times along the beam.
    line->textureMode = LineTextureMode::Stretch;
    line->textureScale = Length.x;
    line->SetPositionCount(2);
    line->SetPosition(0, origin);

    const Vector3 forward = transform()->forward();
    const RaycastHit2D hit =
        Physics2D::Raycast({origin.x, origin.y}, {forward.x, forward.y}, MaxLength, mask_);
    if (hit) {
        GameObject* go = hit.collider->gameObject();
        if (go->CompareTag("Enemy")) {
            CollideLaser(hit);
            // Damage is a rate per second: a damageOverTime of 30 in a frame of 0.02 seconds takes
            // off 0.6, whatever the frame rate.
            if (auto* e = go->GetComponent<Enemy>())
                e->DemageEnemy(static_cast<float>(damageOverTime) * Time::deltaTime());
        } else if (go->CompareTag("Astroid")) {
            CollideLaser(hit);
            if (auto* a = go->GetComponent<Astroid>())
                a->DemageHealth(static_cast<float>(damageOverTime) * Time::deltaTime());
        }
    } else {
        const Vector3 end = origin + forward * MaxLength;
        line->SetPosition(1, end);
        if (HitEffect) HitEffect->transform()->SetPosition(end);
        // Only the effects gathered under HitEffect are stopped, as there is no surface for them
        // to play on.
        for (auto& p : Hit_)
            if (p && p->isPlaying()) p->Stop();
        SetLength(MaxLength);
    }
    // A line that starts disabled is switched on at the end of Update. LaserSaver_ lets this
    // happen once, so a line that is disabled later stays off.
    if (!line->enabled() && !LaserSaver_) {
        LaserSaver_ = true;
        line->SetEnabled(true);
    }
}

void BeamLaser::CollideLaser(const RaycastHit2D& hit) {
    const Vector3 point(hit.point, 0.f);
    const Vector3 normal(hit.normal, 0.f);
    if (line_) line_->SetPosition(1, point);
    if (HitEffect) {
        Transform* h = HitEffect->transform();
        // Moves the effect off the surface along its normal: a hit at height 5 on a face pointing
        // down, with an offset of 0.1, puts it at 4.9.
        h->SetPosition(point + normal * HitOffset);
        // The effect either follows the beam's rotation or faces out from the surface. A normal of
        // almost zero length is left out, because normalizing it would divide by zero; the effect
        // then keeps its last rotation.
        if (useLaserRotation)
            h->SetRotation(transform()->rotation());
        else if (glm::length(normal) > 1e-6f)
            h->SetRotation(glm::quatLookAt(-glm::normalize(normal), Vector3(0, 0, 1)));
    }
    // This runs each frame of contact, so only effects that are not yet playing are started.
    for (auto& p : Effects_)
        if (p && !p->isPlaying()) p->Play();
    // Measured to the hit point rather than MaxLength, so the texture fits the shortened beam.
    SetLength(glm::length(point - transform()->position()));
}

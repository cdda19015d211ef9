/*
 * Locks a beam on to a target, draws it between both ends and deals the damage when its time runs
 * out. The static Fire picks the target, spends a shot and makes the copy; the member Fire starts
 * that copy and draws its first step. LateUpdate then repeats _UpdateLaser until the time is gone,
 * when Expire settles the damage and Remove destroys the object. Both ends are looked up again on
 * each step, since either may vanish while the beam lives.
 */
#include "framework/salvex/framework/Laser.h"

#include "framework/salvex/framework/ColorFade.h"
#include "framework/tindral/framework/PlayerData.h"

#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

#include <cmath>

using namespace engine;
namespace T = Quarnel::Tindral::Framework;

SL_REFLECT(Quarnel::Salvex::Framework::Laser) {
    using C = Quarnel::Salvex::Framework::Laser;
    t.Field("beam", &C::beam).Field("sourceGlow", &C::sourceGlow).Field("targetGlow", &C::targetGlow);
    t.Field("_playerIndex", &C::_playerIndex).Field("_damage", &C::_damage).Field("_size", &C::_size);
    t.Field("_ttl", &C::_ttl).Field("_ttlTimer", &C::_ttlTimer).Field("_source", &C::_source);
    t.Field("_target", &C::_target).Field("_startColor", &C::_startColor);
    t.Field("_targetColor", &C::_targetColor);
}

namespace Quarnel::Salvex::Framework {

namespace {
bool IsUp(const Behaviour* b) {
    return b && b->gameObject() && b->isActiveAndEnabled();
}
// The score base of a target that may still be shot, or none.
IScoreBase* LiveScoreBase(const LaserTarget* target) {
    if (!IsUp(target)) return nullptr;
    IScoreBase* s = target->scoreBase.get();
    return s && s->gameObject() && s->isActiveAndEnabled() ? s : nullptr;
}
}  // namespace

Laser* Laser::Fire(GameObject* prefab, int playerIndex, int orderInLayer, T::Timer& timer, GameObject* source,
                   float range, float ttl, float size, int damage, const T::AudioProperties* audioProperties,
                   int index) {
    if (!prefab || !source) return nullptr;
    LaserTarget* target = LaserTarget::GetClosest(index, source, range);
    // The order matters: timer.Update() must stay last, because placed earlier it would advance,
    // and could spend a shot, without a target to fire at.
    if (!target || timer.counter == 0 || !IsUp(target) || !timer.Update()) return nullptr;
    GameObject* copy = Instantiate(prefab, prefab->transform()->position(), prefab->transform()->rotation());
    Laser* laser = copy ? copy->GetComponent<Laser>() : nullptr;
    if (!laser) {
        if (copy) Destroy(copy);
        return nullptr;
    }
    if (!laser->Fire(playerIndex, orderInLayer, source, target, ttl, size, damage)) {
        Destroy(copy);  // never started: nothing would ever remove it
        return nullptr;
    }
    if (audioProperties) audioProperties->Play();
    target->scoreBase->Ghost();
    return laser;
}

bool Laser::Fire(int playerindex, int orderInLayer, GameObject* source, LaserTarget* target, float ttl,
                 float size, int damage) {
    // Both ends are tested before anything is written, so a refused start neither locks the target
    // nor needs undoing.
    if (!source || !source->activeInHierarchy()) return false;
    IScoreBase* scoreBase = LiveScoreBase(target);
    if (!scoreBase) return false;
    gameObject()->SetActive(true);
    if (SpriteRenderer* b = beam.get()) b->sortingOrder = orderInLayer;
    if (SpriteRenderer* g = sourceGlow.get()) g->sortingOrder = orderInLayer + 1;
    if (SpriteRenderer* g = targetGlow.get()) g->sortingOrder = orderInLayer + 1;
    _playerIndex = playerindex;
    _damage = damage;
    _size = size;
    _source = source;
    _target = target;
    _ttl = ttl;
    _ttlTimer = ttl;
    scoreBase->SetIsTargeted(gameObject());
    // Puts the beam in place at once instead of leaving it in the template's pose until the next
    // LateUpdate. This step also takes the current frame's time off the ttl.
    _UpdateLaser();
    return true;
}

void Laser::_UpdateLaser() {
    GameObject* source = _source.get();
    LaserTarget* target = _target.get();
    // Losing the source counts as much as losing the target: the beam goes without reaching
    // Expire, so no damage is dealt.
    if (!source || !target || !target->gameObject()) {
        _source.reset();
        _target.reset();
        Remove();
        return;
    }
    const Vector3 from = source->transform()->position();
    const Vector3 to = target->transform()->position();
    // The angle is taken in the xy plane from +x, so a target 3 right and 3 up of the source gives
    // 45 degrees; z plays no part.
    const float theta = std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg;
    if (Transform* first = transform()->GetChild(0)) first->SetPosition(from);

    // The share of life left, falling from 1 towards 0: a ttl of 0.25 with 0.1 remaining gives
    // 0.4. A ttl of 0 would otherwise divide by zero.
    const float f = _ttl != 0 ? _ttlTimer / _ttl : 0;
    const Color c = FadeColor(_targetColor, _startColor, f);
    if (SpriteRenderer* b = beam.get()) {
        b->transform()->SetLocalEulerAngles({0, 0, theta});
        b->color = c;
        // The sprite's own width is divided out: a distance of 6 with a sprite 2 wide gives an x
        // scale of 3. A sprite of no width keeps its old scale.
        if (const Sprite* s = b->sprite.get(); s && s->size().x > 0)
            b->transform()->SetLocalScale({glm::distance(from, to) / s->size().x, _size, 1});
    }
    if (SpriteRenderer* g = sourceGlow.get()) {
        g->color.a = c.a;
        g->transform()->SetPosition(from);
    }
    if (SpriteRenderer* g = targetGlow.get()) {
        g->color.a = c.a;
        g->transform()->SetPosition(to);
    }

    _ttlTimer -= Time::deltaTime();
    if (_ttlTimer >= 0) return;
    if (IScoreBase* s = target->scoreBase.get()) Expire(*s);
    Remove();
}

// With damage 1000, an integrity of 1500 drops to 500 and the target lives; a second beam takes it
// to -500, which is set to 0 before the kill. The points are read before Kill, and an index
// without a PlayerData credits nobody.
void Laser::Expire(IScoreBase& target) {
    target.SetStructuralIntegrity(target.structuralIntegrity() - _damage);
    if (target.structuralIntegrity() > 0) return;
    target.SetStructuralIntegrity(0);
    if (T::PlayerData* player = T::PlayerData::Get(_playerIndex)) player->scoreboard += target.points();
    target.Kill();
    _target.reset();
}

void Laser::Remove() {
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

}  // namespace Quarnel::Salvex::Framework

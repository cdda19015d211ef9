#include "framework/salvex/framework/BulletSpawner.h"

#include "framework/salvex/framework/BulletBase.h"
#include "framework/salvex/framework/IScoreBase.h"
#include "framework/salvex/framework/SceneTemplate.h"
#include "framework/salvex/framework/Targetable.h"
#include "framework/tindral/framework/ObjectCounter.h"
#include "framework/tindral/framework/PlayersGroup.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"

#include <cmath>

using namespace engine;
namespace T = Quarnel::Tindral::Framework;

SL_REFLECT(Quarnel::Salvex::Framework::BulletSpawner) {
    using C = Quarnel::Salvex::Framework::BulletSpawner;
    t.Field("prefab", &C::prefab).Field("prefabSmartOverrides", &C::prefabSmartOverrides);
    t.Field("mode", &C::mode)
        .Field("position", &C::position)
        .Field("scale", &C::scale)
        .Field("speed", &C::speed);
    t.Field("targetEnemySettings", &C::targetEnemySettings).Field("directionSettings", &C::directionSettings);
    t.Field("pointInSpaceSettings", &C::pointInSpaceSettings).Field("_spriteRenderer", &C::_spriteRenderer);
}

namespace Quarnel::Salvex::Framework {

namespace {
// Sets the velocity of the bullet's BulletBase, or failing that (when allowed) of its
// rigid body.
void SetVelocity(GameObject* bullet, const Vector3& velocity, bool rigidbodyToo) {
    if (auto* b = bullet->GetComponent<BulletBase>()) {
        b->velocity = velocity;
        return;
    }
    if (!rigidbodyToo) return;
    if (auto* rb = bullet->GetComponent<Rigidbody2D>()) rb->SetVelocity({velocity.x, velocity.y});
}

void Aim(GameObject* bullet, float angle, float speed, bool rigidbodyToo) {
    bullet->transform()->SetRotation(QuaternionFromEuler({0, 0, angle * kRad2Deg}));
    SetVelocity(bullet, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, rigidbodyToo);
}
}  // namespace

float BulletSpawner::_RandomFloat(const std::string& str, float defaultValue) const {
    const NumberText n = NumberText::Parse(str);
    if (n.kind == NumberText::Kind::Invalid) NumberText::WarnInvalid(name(), "speed", str);
    return n.DrawFloat(defaultValue);
}

void BulletSpawner::Awake() {
    BulletSpawnerBase::Awake();
    DeactivateSceneTemplate(prefab.get());
}

void BulletSpawner::_SmartOverrides(GameObject* clone) {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
    if (const SpriteRenderer* own = _spriteRenderer.get())
        if (auto* sr = clone->GetComponent<SpriteRenderer>()) sr->sortingOrder = own->sortingOrder + 1;
    if (auto* score = clone->GetComponent<IScoreBase>()) score->SetFriend(gameObject());
}

GameObject* BulletSpawner::MakeBullet() {
    GameObject* clone = Instantiate(prefab.get(), transform());
    if (!clone) return nullptr;
    Transform* t = clone->transform();
    const Transform* own = transform();
    t->SetLocalScale(t->localScale() * scale);
    t->SetPosition(own->position());
    Quaternion rotation = own->rotation();
    if (mode == Mode::Direction) rotation = rotation * QuaternionFromEuler(directionSettings.rotation);
    t->SetRotation(rotation);
    t->Translate(position);
    t->SetParent(own->parent());
    if (prefabSmartOverrides) _SmartOverrides(clone);
    clone->SetActive(true);
    return clone;
}

GameObject* BulletSpawner::OnSpawn() {
    if (!prefab) return nullptr;
    GameObject* target = nullptr;
    if (mode == Mode::TargetPlayer) {
        target = T::PlayersGroup::GetRandom({});
        if (!target) return nullptr;
    } else if (mode == Mode::TargetEnemy) {
        target = Targetable::GetClosest(gameObject(), targetEnemySettings.toughestFirst,
                                        targetEnemySettings.targetRange);
        if (!target) return nullptr;
    } else if (mode == Mode::Direction && directionSettings.smartSpawn && T::ObjectCounter::objects < 1) {
        return nullptr;
    }
    GameObject* bullet = MakeBullet();
    if (!bullet) return nullptr;
    const Vector3 p = bullet->transform()->position();
    const float s = _RandomFloat(speed, 0);
    switch (mode) {
        case Mode::TargetPlayer:
        case Mode::TargetEnemy: {
            const Vector3 q = target->transform()->position();
            Aim(bullet, std::atan2(q.y - p.y, q.x - p.x), s, mode == Mode::TargetEnemy);
            break;
        }
        case Mode::Random: {
            const int degrees = Random::Range(0, 359);
            Aim(bullet, degrees * kDeg2Rad, s, false);
            break;
        }
        case Mode::Direction:
            SetVelocity(bullet, bullet->transform()->rotation() * Vector3(s, 0, 0), true);
            break;
        case Mode::PointInSpace: {
            const Vector3 q = pointInSpaceSettings.position;
            bullet->transform()->SetRotation(
                QuaternionFromEuler({0, 0, std::atan2(q.y - p.y, q.x - p.x) * kRad2Deg}));
            SetVelocity(bullet, (q - p) * s, false);
            break;
        }
    }
    return bullet;
}

void BulletSpawner::Validate(DataChecker& check) const {
    if (!prefab) check.Warning("prefab is not set: the gun uses up its ammunition and fires nothing");
    if (NumberText::Parse(speed).kind == NumberText::Kind::Invalid)
        check.Warning(NumberText::Problem("speed", speed) + "; bullets get a speed of 0");
}

}  // namespace Quarnel::Salvex::Framework

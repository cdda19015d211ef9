/*
 * Carries a damageable object from set-up to destruction. Awake settles points, the normal
 * material and a collider; OnCollision then works out the damage for both sides, and DoDamage
 * leads to Kill when integrity runs out. Kill plays the outro, drops the cargo and asks for
 * destruction, while a survivor gets its ghost material from Ghost and loses it again in Update.
 * The methods share `_structuralIntegrity`, `_killed` and `_frameCount`, so the order in which
 * these are written matters.
 */
#include "framework/salvex/framework/CollisionState.h"

#include "framework/salvex/framework/CollisionAudio.h"
#include "framework/salvex/framework/Messenger.h"
#include "framework/salvex/framework/SceneTemplate.h"
#include "framework/tindral/framework/GameData.h"
#include "framework/tindral/framework/PlayerData.h"
#include "framework/tindral/framework/TaskBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>

using namespace engine;
namespace T = Quarnel::Tindral::Framework;

SL_REFLECT(Quarnel::Salvex::Framework::CollisionState) {
    using C = Quarnel::Salvex::Framework::CollisionState;
    t.Field("id", &C::id).Field("_material", &C::_material);
    t.Field("_structuralIntegrity", &C::_structuralIntegrity).Field("_points", &C::_points);
    t.Field("playerIndex", &C::playerIndex).Field("autoPoints", &C::autoPoints);
    t.Field("_indestructible", &C::_indestructible).Field("_friend", &C::_friend);
    t.Field("bodyCount", &C::bodyCount).Field("outroSettings", &C::outroSettings);
    t.Field("cargoSettings", &C::cargoSettings).Field("spriteRenderer", &C::spriteRenderer);
    t.Field("generateBoxCollider", &C::generateBoxCollider).Field("ghostMaterial", &C::ghostMaterial);
    t.Field("ghostSustain", &C::ghostSustain).Field("isTargeted", &C::_isTargeted);
    t.Field("_defaultMaterial", &C::_defaultMaterial).Field("_frameCount", &C::_frameCount);
    t.Field("_killed", &C::_killed);
    t.Method("Kill", &C::Kill);
}

namespace Quarnel::Salvex::Framework {

// ---- settings ------------------------------------------------------------------------

std::string CollisionState::OutroSettings::MessengerSettings::Message(const CollisionState& state) {
    // The settings come from the state passed in. Fixed text wins over points, and points of 0 or
    // less give no message.
    const MessengerSettings& s = state.outroSettings.messengerSettings;
    if (!s.enabled) return "";
    if (!s.text.empty()) return s.text;
    if (state.points() > 0) return std::to_string(state.points()) + "+";
    return "";
}

void CollisionState::OutroSettings::Play(const CollisionState& state) const {
    if (!enabled) return;
    T::TaskBase* task = T::TaskBase::Get(emitterId);
    if (!task) return;
    Transform* t = state.transform();
    const SpriteRenderer* sr = state.spriteRenderer.get();
    if (sr) {
        float s = emitterScale;
        // The effect is sized to the sprite's longer side: a 64 by 32 sprite with a task size of
        // 128, emitterScale 1 and a local scale of 2 gives 64 / 128 * 2 = 1. The test for a
        // positive size keeps the division from meeting 0; without a sprite only the local scale
        // counts.
        if (task->size > 0 && sr->sprite) {
            const PixelRect& r = sr->sprite->rect;
            s *= std::max(r.width, r.height) / static_cast<float>(task->size);
        }
        const Vector3& local = t->localScale();
        s *= std::max(local.x, local.y);
        task->Play(t->position(), t->parent(), s, sr->sortingOrder);
    } else {
        task->Play(t->position(), t->parent(), emitterScale, 0);
    }
    audioSettings.Play();
}

void CollisionState::CargoSettings::Init() const {
    // A stored template is shared with other users and stays as it is; only cargo placed
    // in the scene (a child of the ship) is hidden until it drops.
    for (const Ref<GameObject>& entry : prefab) DeactivateSceneTemplate(entry.get());
}

void CollisionState::CargoSettings::Drop(GameObject* entry, const Vector3& position) const {
    GameObject* copy = Instantiate(entry, position, entry->transform()->rotation());
    if (!copy) return;
    Transform* t = copy->transform();
    t->SetLocalScale(t->localScale() * scale);
    // The entry may have been hidden by Init, so the copy is switched on explicitly.
    copy->SetActive(true);
}

void CollisionState::CargoSettings::Release(const CollisionState& state) const {
    if (prefab.empty()) return;
    const Vector3 position = state.transform()->position();
    if (mode == Mode::random) {
        // The upper bound is excluded, so three entries give 0, 1 or 2. The draw covers empty
        // entries too, and drawing one drops nothing.
        if (GameObject* entry = prefab[Random::Range(0, static_cast<int>(prefab.size()))].get())
            Drop(entry, position);
        return;
    }
    for (const Ref<GameObject>& entry : prefab)
        if (entry) Drop(entry.get(), position);
}

// ---- life cycle ----------------------------------------------------------------------

void CollisionState::Awake() {
    CollisionBase2D::Awake();
    cargoSettings.Init();
    // Integrity 5 with points 0 and a multiplier of 10 gives 50 points; points already set are
    // kept. With integrity 0 the points become the multiplier itself, whatever was set before.
    if (autoPoints) {
        if (_structuralIntegrity == 0)
            _points = autoPointsMultiplier;
        else if (_points == 0)
            _points = _structuralIntegrity * autoPointsMultiplier;
    }
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    SpriteRenderer* sr = spriteRenderer.get();
    // Without a renderer no default material is stored and no box is made, so Update and Ghost do
    // nothing for this object.
    if (!sr) return;
    _defaultMaterial = std::make_unique<SpriteMaterial>(sr->material);
    if (generateBoxCollider && colliders.empty()) GenerateBoxCollider();
}

void CollisionState::GenerateBoxCollider() {
    auto* box = gameObject()->AddComponent<BoxCollider2D>();
    colliders.emplace_back(box);
    const SpriteRenderer* sr = spriteRenderer.get();
    if (sr && sr->sprite) box->size = sr->sprite->size();
}

// Once `_frameCount` is reached, the stored default is put back whenever the material differs, so
// a material set on the renderer by other code doesn't last. To change the look for good, change
// `_defaultMaterial` as well.
void CollisionState::Update() {
    SpriteRenderer* sr = spriteRenderer.get();
    if (Time::frameCount() < _frameCount || !sr || !_defaultMaterial) return;
    if (sr->material != *_defaultMaterial) sr->material = *_defaultMaterial;
}

void CollisionState::Ghost() {
    SpriteRenderer* sr = spriteRenderer.get();
    if (_structuralIntegrity <= 0 || !sr || !ghostMaterial) return;
    // A hit during a flash doesn't lengthen it. With ghostSustain 3, a flash begun in frame 100 is
    // ended by the Update of frame 103.
    if (sr->material == *ghostMaterial) return;
    sr->material = *ghostMaterial;
    _frameCount = static_cast<int32_t>(Time::frameCount()) + ghostSustain;
}

void CollisionState::DoDamage(int damage) {
    _structuralIntegrity -= damage;
    if (_structuralIntegrity > 0) return;
    // Overkill is cut to exactly 0 before Kill runs, because OnCollision tests for 0 when it gives
    // credit: 3 - 5 = -2 becomes 0.
    _structuralIntegrity = 0;
    Kill();
}

void CollisionState::Kill() {
    if (_killed) return;
    // The flag is set before the outro and the cargo, so a further Kill reached from either
    // returns at once.
    _killed = true;
    if (bodyCount) ++T::GameData::bodyCount;
    OnOutro();
    cargoSettings.Release(*this);
    Destroy(Behaviour::gameObject());
}

void CollisionState::OnOutro() {
    outroSettings.Play(*this);
}

// ---- contact -------------------------------------------------------------------------

void CollisionState::Credit(int32_t playerIndex, const CollisionState& destroyed) {
    T::PlayerData* player = T::PlayerData::Get(playerIndex);
    if (!player) return;
    player->scoreboard += destroyed.points();
    const std::string text = OutroSettings::MessengerSettings::Message(destroyed);
    if (text.empty()) return;
    if (Messenger* messenger = Messenger::instance())
        messenger->Create(destroyed.outroSettings.messengerSettings.messengerId, text,
                          destroyed.transform()->position());
}

// The monitor tells only one member of a pair, so this call must settle damage, flashes and points
// for both sides.
void CollisionState::OnCollision(CollisionBase2D& collision) {
    auto* other = dynamic_cast<CollisionState*>(&collision);
    if (!other || _killed || other->_killed) return;
    CollisionState& a = *this;
    CollisionState& b = *other;
    GameObject* bFriend = b.GetFriend();
    if (bFriend && bFriend == a.Behaviour::gameObject()) return;
    GameObject* aFriend = a.GetFriend();
    // Two objects with the same friend spare each other; the null tests keep two objects without a
    // friend from counting as such a pair.
    if (aFriend && bFriend && aFriend == bFriend) return;

    if (a.indestructible()) {
        if (b.indestructible()) return;
        if (a.playerIndex >= 0) Credit(a.playerIndex, b);
        b.Kill();
        return;
    }
    if (b.indestructible()) {
        if (b.playerIndex >= 0) Credit(b.playerIndex, a);
        a.Kill();
        return;
    }
    // Both values are read before either side is damaged. With 5 against 3, a keeps 2 and b falls
    // to 0; if b were charged a's reduced 2, it would survive with 1.
    const int32_t integrityA = a.structuralIntegrity();
    const int32_t integrityB = b.structuralIntegrity();
    a.DoDamage(integrityB);
    b.DoDamage(integrityA);
    if (a.structuralIntegrity() > 0) a.Ghost();
    if (b.structuralIntegrity() > 0) b.Ghost();
    // The contact sound needs a survivor: with 3 against 3 both die and only their outros may be
    // heard.
    if (a.structuralIntegrity() > 0 || b.structuralIntegrity() > 0)
        CollisionAudio::Play(a.material(), b.material());
    // Credit comes after both damages, when the outcome is known, and both players can score from
    // one contact.
    if (a.playerIndex >= 0 && b.structuralIntegrity() == 0) Credit(a.playerIndex, b);
    if (b.playerIndex >= 0 && a.structuralIntegrity() == 0) Credit(b.playerIndex, a);
}

void CollisionState::Validate(DataChecker& check) const {
    if (group.empty()) check.Warning("group is empty: only a monitor naming an empty group would test it");
    if (ghostSustain < 0) check.Warning("ghostSustain is negative: the flash ends at once");
}

}  // namespace Quarnel::Salvex::Framework

/*
 * Runs a spawning gateway as a state machine stepped once per frame. Awake builds the glows,
 * shrinks and hides the portal and switches off its templates; Update then runs the step that
 * _state names, and the steps move it on through waiting, opening, pausing, spawning, holding and
 * closing. Picking a template sets _index, which says what is copied, and _size, which says how
 * far to open. _space is the countdown shared by pausing, spawning and holding. Closing leads back
 * to waiting until the counter is 0.
 */
#include "framework/spawners/Portal.h"

#include "framework/salvex/framework/SceneTemplate.h"
#include "framework/tindral/framework/RendererHelpers.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <cmath>

using namespace engine;
namespace T = Quarnel::Tindral::Framework;
using Quarnel::Salvex::Framework::DeactivateSceneTemplate;

SL_REFLECT(Quarnel::Spawners::Portal) {
    using C = Quarnel::Spawners::Portal;
    t.Field("glowSprite", &C::glowSprite).Field("glowSize", &C::glowSize).Field("particles", &C::particles);
    t.Field("distance", &C::distance).Field("speed", &C::speed).Field("spriteRenderer", &C::spriteRenderer);
    t.Field("material", &C::material).Field("spawnerSettings", &C::spawnerSettings);
    t.Field("_index", &C::_index).Field("_multipleCounter", &C::_multipleCounter).Field("_size", &C::_size);
    t.Field("_state", &C::_state).Field("_space", &C::_space);
}
SL_REFLECT(Quarnel::Spawners::Portal::Glow) {
    using C = Quarnel::Spawners::Portal::Glow;
    t.Field("position", &C::position).Field("speed", &C::speed).Field("spriteRenderer", &C::spriteRenderer);
    t.Field("portal", &C::portal);
}
SL_REFLECT(Quarnel::Spawners::Portal::Intro) {
    using C = Quarnel::Spawners::Portal::Intro;
    t.Field("scale", &C::scale).Field("steps", &C::steps);
}

namespace Quarnel::Spawners {

namespace {
// _state stores these as a plain int and starts at 0, so kWaiting must stay first.
enum State { kWaiting, kOpenRequested, kOpening, kPausing, kSingleSpawn, kSeveralSpawns, kHolding, kClosing };
}  // namespace

// ---- glows and grow-in ------------------------------------------------------------------

void Portal::Glow::Update() {
    const Portal* p = portal.get();
    if (!p) return;
    // The integer draw gives -1 or 0, so a glow shifts between one step behind the ring and the
    // ring's own order.
    if (SpriteRenderer* sr = spriteRenderer.get()) sr->sortingOrder = p->ringOrder() + Random::Range(-1, 1);
    transform()->SetLocalPosition(Vector3(std::cos(position), std::sin(position), 0) * p->distance);
    position += speed * Time::deltaTime();
}

// Covers 1/steps of the remaining gap per frame, so growth slows towards the end: with 10 steps
// and a target of 1 the scale goes 0.1, 0.19, 0.271. The pace follows frames, not seconds.
void Portal::Intro::Update() {
    Transform* t = transform();
    if (steps <= 0) {
        t->SetLocalScale(scale);
    } else {
        t->SetLocalScale(t->localScale() + (scale - t->localScale()) / static_cast<float>(steps));
    }
    // The gap shrinks by a fraction and need not reach zero, so a squared length under 1e-10, a
    // distance of 0.00001, counts as arrived. Destroy takes the component here, not its object.
    const Vector3 gap = scale - t->localScale();
    if (glm::dot(gap, gap) < 1e-10f) Destroy(this);
}

// ---- the portal ---------------------------------------------------------------------------

int Portal::ringOrder() const {
    const SpriteRenderer* ring = spriteRenderer.get();
    return ring ? ring->sortingOrder : 0;
}

// The list may hold empty entries; one that is set is enough. Update relies on this check, since
// ChooseTemplate needs a non-empty list to draw from.
bool Portal::HasTemplate() const {
    for (const Ref<GameObject>& p : spawnerSettings.prefab)
        if (p) return true;
    return false;
}

void Portal::ShowRing(bool show) {
    if (SpriteRenderer* ring = spriteRenderer.get()) ring->gameObject()->SetActive(show);
}

// Makes no glow when particles is 0 or less. Speeds are drawn from both signs, so glows can circle
// either way, and the starting angles are whole degrees turned into radians. Without a ring the
// glows hang on the portal itself.
void Portal::MakeGlows() {
    SpriteRenderer* ring = spriteRenderer.get();
    Transform* under = ring ? ring->transform() : transform();
    const std::shared_ptr<const Sprite> sprite = glowSprite.ptr;
    for (int i = 1; i <= particles; ++i) {
        GameObject* go = GameObject::Create("Glow " + std::to_string(i));
        auto* glow = go->AddComponent<Glow>();
        glow->portal = this;
        glow->speed = Random::Range(-speed, speed);
        glow->position = static_cast<float>(Random::Range(0, 359)) * kDeg2Rad;
        Transform* t = go->transform();
        t->SetLocalScale(t->localScale() * Random::Range(glowSize * 0.5f, glowSize));
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->sprite.path = glowSprite.path;
        sr->material = material;
        sr->sortingOrder = ringOrder() - 1;
        glow->spriteRenderer = sr;
        t->SetParent(under);
    }
}

void Portal::Awake() {
    SpawnerBase::ProgressCounter::Reset();
    MakeGlows();
    // Without a template the portal keeps its scale and its ring as they were set, and Update does
    // nothing.
    if (HasTemplate()) {
        transform()->SetLocalScale({0, 0, 1});
        ShowRing(false);
    }
    for (const Ref<GameObject>& p : spawnerSettings.prefab) DeactivateSceneTemplate(p.get());
    if (spawnerSettings.trackProgress) CountPlannedSpawns(spawnerSettings.counter);
}

// Picks a random entry. An empty one returns false and leaves _index and _size alone, and Wait
// tries again next frame. _size is half the larger side, so a 2 by 3 template gives 1.5.
bool Portal::ChooseTemplate() {
    const auto& prefab = spawnerSettings.prefab;
    const int index = Random::Range(0, static_cast<int>(prefab.size()));
    const GameObject* chosen = prefab[index].get();
    if (!chosen) return false;
    _index = index;
    const Vector2 size = T::RendererHelpers::GetSize(chosen);
    _size = std::max(size.x, size.y) * 0.5f;
    return true;
}

GameObject* Portal::OnSpawn() {
    const auto& prefab = spawnerSettings.prefab;
    GameObject* original =
        _index >= 0 && _index < static_cast<int>(prefab.size()) ? prefab[_index].get() : nullptr;
    GameObject* copy = original ? Instantiate(original) : nullptr;
    if (!copy) return nullptr;
    if (spawnerSettings.trackProgress) TrackSpawn(copy);
    auto* intro = copy->AddComponent<Intro>();
    intro->steps = spawnerSettings.introSteps;
    Transform* t = copy->transform();
    // The full scale must be saved before the copy is shrunk to zero, or Intro would grow it
    // towards zero.
    intro->scale = t->localScale();
    t->SetLocalScale({0, 0, 0});
    t->SetPosition(transform()->position());
    t->SetParent(spawnerSettings.parent.get());
    copy->SetActive(true);
    spawnerSettings.soundSettings.intro.Play();
    return copy;
}

// The timer runs only in this state, so the delay counts from the end of the last closing, not
// from its opening. A frame that lowers the timer never opens the portal, even if it uses up the
// rest.
void Portal::Wait(float dt) {
    if (!GetOK()) return;
    SpawnerSettings& s = spawnerSettings;
    if (s.counter == -1) {
        if (s.timer > 0) {
            s.timer -= dt;
        } else if (ChooseTemplate()) {
            s.timer = s.delay;
            _state = kOpenRequested;
        }
        return;
    }
    if (s.counter < 1) return;
    if (s.timer > 0) {
        s.timer -= dt;
        return;
    }
    // The count is lowered only after a set template is picked, so drawing an empty entry costs
    // nothing.
    if (!ChooseTemplate()) return;
    _state = kOpenRequested;
    if (--s.counter >= 1) s.timer = s.delay;
}

// Both axes grow by 0.5 a second until x passes the target: with _size 1.5 and tweak 1, opening
// takes about 3 seconds from zero.
void Portal::Grow(float dt) {
    Transform* t = transform();
    Vector3 scale = t->localScale();
    scale.x += 0.5f * dt;
    scale.y += 0.5f * dt;
    t->SetLocalScale(scale);
    if (scale.x <= _size * spawnerSettings.tweak) return;
    _space = 1;
    _state = kPausing;
}

void Portal::Pause(float dt) {
    _space -= dt;
    if (_space > 0) return;
    SpawnerSettings& s = spawnerSettings;
    if (s.maxAtOnce <= 1) {
        _state = kSingleSpawn;
        return;
    }
    // Wait already took one from the count and SpawnSeveral makes r + 1 objects, so only r are
    // taken here. With counter 5 and maxAtOnce 3, Wait leaves 4, a draw of 2 leaves 2, and three
    // objects appear. The min keeps a counted portal at 0 or above, so it can never reach -1 and
    // turn endless.
    int r = Random::Range(0, s.maxAtOnce);
    if (s.counter != -1) {
        r = std::min(r, s.counter);
        s.counter -= r;
    }
    _multipleCounter = r;
    _state = kSeveralSpawns;
}

// _space is used up on entry, so the first object comes at once and the others half a second
// apart. A _multipleCounter of 2 runs through 1, 0 and -1, which makes three objects.
void Portal::SpawnSeveral(float dt) {
    _space -= dt;
    if (_space > 0) return;
    OnSpawn();
    if (--_multipleCounter < 0) {
        _space = 1;
        _state = kHolding;
        return;
    }
    _space = 0.5f;
}

void Portal::Hold(float dt) {
    _space -= dt;
    if (_space <= 0) _state = kClosing;
}

void Portal::Shrink(float dt) {
    Transform* t = transform();
    Vector3 scale = t->localScale();
    scale.x -= 0.5f * dt;
    scale.y -= 0.5f * dt;
    t->SetLocalScale(scale);
    if (scale.x > 0) return;
    spawnerSettings.soundSettings.close.Play();
    // An endless counter stays at -1 because neither Wait nor Pause lowers it, so only a used-up
    // count gets past this test.
    if (spawnerSettings.counter != 0) {
        ShowRing(false);
        _state = kWaiting;
        return;
    }
    Destroy(gameObject());
}

void Portal::Update() {
    if (!HasTemplate()) return;
    const float dt = Time::deltaTime();
    switch (_state) {
        case kWaiting:
            return Wait(dt);
        case kOpenRequested:
            // A refusal keeps the state, so OnOpen is asked again every frame with the same
            // template and size.
            if (!OnOpen(_size)) return;
            ShowRing(true);
            spawnerSettings.soundSettings.open.Play();
            _state = kOpening;
            return;
        case kOpening:
            return Grow(dt);
        case kPausing:
            return Pause(dt);
        case kSingleSpawn:
            OnSpawn();
            _space = 1;
            _state = kHolding;
            return;
        case kSeveralSpawns:
            return SpawnSeveral(dt);
        case kHolding:
            return Hold(dt);
        case kClosing:
            return Shrink(dt);
        // _state is a reflected field, so a value outside the enum falls back to waiting.
        default:
            _state = kWaiting;
            return;
    }
}

void Portal::Validate(DataChecker& check) const {
    if (!HasTemplate()) check.Warning("spawnerSettings.prefab has no template set: the portal never opens");
    if (spawnerSettings.introSteps <= 0)
        check.Warning("spawnerSettings.introSteps is not above 0: objects appear at full size at once");
    if (spawnerSettings.counter < -1)
        check.Warning("spawnerSettings.counter below -1: the portal never opens");
}

}  // namespace Quarnel::Spawners

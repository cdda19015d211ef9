/*
 * Turns text settings into bursts of pooled particles. A play by id searches the static list that
 * emitters join in Awake and leave in OnDestroy, and hands over to each match. That play brings
 * the pool up to date, parses the settings once, then takes a free object for each particle and
 * lets Emit draw its values, fill its Particle and activate it. From there the particle runs by
 * itself, and going inactive at its end is what makes it free for TakeParticle again.
 */
#include "framework/particles/Emitter.h"

#include "framework/particles/Particle.h"
#include "framework/salvex/framework/SceneTemplate.h"

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Quarnel::Salvex::Framework::NumberText;

SL_REFLECT(Quarnel::ParticleSystem::Emitter) {
    using C = Quarnel::ParticleSystem::Emitter;
    t.Field("prefab", &C::prefab).Field("id", &C::id).Field("initialize", &C::initialize);
    t.Field("autoGrow", &C::autoGrow)
        .Field("hideInHierarchy", &C::hideInHierarchy)
        .Field("sprite", &C::sprite);
    t.Field("shader", &C::shader)
        .Field("delay", &C::delay)
        .Field("ttl", &C::ttl)
        .Field("particles", &C::particles);
    t.Field("origin", &C::origin).Field("scale", &C::scale).Field("angle", &C::angle);
    t.Field("startScale", &C::startScale)
        .Field("targetScale", &C::targetScale)
        .Field("fixedScale", &C::fixedScale);
    t.Field("constant", &C::constant).Field("speed", &C::speed).Field("implode", &C::implode);
    t.Field("friction", &C::friction).Field("gravity", &C::gravity).Field("spin", &C::spin);
    t.Field("startColor", &C::startColor).Field("targetColor", &C::targetColor);
    t.Field("randomColorRange", &C::randomColorRange).Field("orderInLayer", &C::orderInLayer);
    t.Field("_initialized", &C::_initialized);
}

namespace Quarnel::ParticleSystem {

// The settings of one burst, each text read once.
struct Emitter::Texts {
    // Play fills these by position and they all have one type, so a change of order here must be
    // matched in its initialiser list, or settings would swap without a compile error.
    NumberText particles, scale, orderInLayer, delay, startScale, targetScale, friction, ttl, angle, speed,
        origin, spin;
    float gravity = 0;
};

namespace {
// Names for the warnings in Validate, paired by index with its array of texts; both must keep the
// same order.
const char* const kSettings[] = {"delay", "ttl",      "particles",  "origin",
                                 "scale", "angle",    "startScale", "targetScale",
                                 "speed", "friction", "spin",       "orderInLayer"};
}  // namespace

// An invalid text is only reported here; the result is still returned, and the later Draw calls
// supply the fallback.
NumberText Emitter::Read(const char* setting, const std::string& text) const {
    const NumberText n = NumberText::Parse(text);
    if (n.kind == NumberText::Kind::Invalid) NumberText::WarnInvalid(name(), setting, text);
    return n;
}

void Emitter::Play(const std::string& id, const Vector3& position, Transform* parent, float scale,
                   int sortingOrder) {
    // By index: a burst may create or destroy nothing here, but an emitter may be made.
    for (size_t i = 0; i < _emitters.size(); ++i)
        if (Emitter* e = _emitters[i].get(); e && e->id == id) e->Play(position, parent, scale, sortingOrder);
}

Emitter* Emitter::Find(const std::string& id) {
    const int index = FindIndex(id);
    return index < 0 ? nullptr : _emitters[index].get();
}

// Gives the first match in creation order, or -1. OnDestroy erases entries and shifts later ones
// down, so an index should not be kept across the destruction of an emitter.
int Emitter::FindIndex(const std::string& id) {
    for (size_t i = 0; i < _emitters.size(); ++i)
        if (const Emitter* e = _emitters[i].get(); e && e->id == id) return static_cast<int>(i);
    return -1;
}

void Emitter::Awake() {
    _emitters.emplace_back(this);
    Salvex::Framework::DeactivateSceneTemplate(prefab.get());
}

void Emitter::OnDestroy() {
    const auto it = std::find_if(_emitters.begin(), _emitters.end(),
                                 [this](const Ref<Emitter>& e) { return e.get() == this; });
    if (it != _emitters.end()) _emitters.erase(it);
}

GameObject* Emitter::MakeParticle() {
    if (!sprite) return nullptr;
    // Particle::End looks for this mark in the name to choose between going inactive and being
    // destroyed; without it a pooled object would be destroyed after its first life.
    const std::string particleName = sprite->name + Particle::kPooledMark;
    GameObject* go = prefab ? Instantiate(prefab.get()) : GameObject::Create(particleName);
    if (!go) return nullptr;
    go->SetName(particleName);
    go->SetActive(false);
    // A particle template may bring its own renderer and particle settings.
    auto* sr = go->GetComponent<SpriteRenderer>();
    if (!sr) sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->SetEnabled(false);
    // A particle template's copy woke before it had a renderer: hand it the one it has now.
    auto* particle = go->GetComponent<Particle>();
    if (!particle) particle = go->AddComponent<Particle>();
    particle->_spriteRenderer = sr;
    if (hideInHierarchy) go->SetHideInHierarchy(true);
    return go;
}

// Called at each play, but builds only when `initialize` differs from the count last built for.
// With `initialize` at 0 and _initialized at its default, nothing is built and particles can come
// only from autoGrow.
void Emitter::SetUpPool() {
    if (initialize == _initialized) return;
    _pool.clear();
    for (int i = 0; i < initialize; ++i)
        if (GameObject* go = MakeParticle()) _pool.emplace_back(go);
    _initialized = initialize;
}

GameObject* Emitter::TakeParticle() {
    // An entry whose object has been destroyed gives null and is passed over.
    for (const Ref<GameObject>& entry : _pool)
        if (GameObject* go = entry.get(); go && !go->activeInHierarchy()) return go;
    if (!autoGrow || !sprite) return nullptr;
    GameObject* go = MakeParticle();
    if (go) _pool.emplace_back(go);
    return go;
}

void Emitter::Play(const Vector3& position, Transform* parent, float scaleArgument, int sortingOrder) {
    SetUpPool();
    Texts texts{Read("particles", particles),
                Read("scale", scale),
                Read("orderInLayer", orderInLayer),
                Read("delay", delay),
                Read("startScale", startScale),
                Read("targetScale", targetScale),
                Read("friction", friction),
                Read("ttl", ttl),
                Read("angle", angle),
                Read("speed", speed),
                Read("origin", origin),
                Read("spin", spin)};
    const NumberText g = NumberText::ParseNumber(gravity);
    if (g.kind == NumberText::Kind::Invalid) NumberText::WarnInvalid(name(), "gravity", gravity);
    texts.gravity = g.DrawFloat(0);
    const float c = texts.scale.DrawFloat(1) * scaleArgument;
    // The limit is drawn again at each check: a fixed "8" gives up to eight particles, while with
    // a range the burst stops at the first draw that is not above `emitted`.
    for (int emitted = 0; emitted < texts.particles.DrawInt(8); ++emitted) {
        GameObject* go = TakeParticle();
        if (!go) return;
        Emit(go, texts, c, position, parent, sortingOrder);
    }
}

void Emitter::Emit(GameObject* go, const Texts& x, float c, const Vector3& position, Transform* parent,
                   int sortingOrder) {
    auto* p = go->GetComponent<Particle>();
    auto* sr = go->GetComponent<SpriteRenderer>();
    if (!p || !sr) return;
    // Hidden until Particle::Update finds the delay over; a reused object may still have its
    // renderer on from its last life.
    sr->SetEnabled(false);
    sr->sortingOrder = sortingOrder + x.orderInLayer.DrawInt(0);
    p->delay = x.delay.DrawFloat(0);
    const float s = x.startScale.DrawFloat(0), e = x.targetScale.DrawFloat(0);
    p->startScale = {c * s, c * s, 0};
    p->targetScale = {c * e, c * e, 0};
    // A non-zero component pins that axis: start and target become equal, so the scaling over life
    // leaves it alone. With c = 2 and fixedScale.x = 0.5 the width stays at 1.
    if (fixedScale.x != 0) p->startScale.x = p->targetScale.x = c * fixedScale.x;
    if (fixedScale.y != 0) p->startScale.y = p->targetScale.y = c * fixedScale.y;
    p->friction = x.friction.DrawFloat(1);
    p->gravity = x.gravity;
    p->constant = {constant.x, constant.y, 0};
    if (randomColorRange) {
        // Start and target each draw their own red, green and blue between the two colours; alpha
        // keeps its set values, so the fade is the same for each particle.
        const auto draw = [](float a, float b) { return Random::Range(a, b); };
        p->startColor = {draw(startColor.r, targetColor.r), draw(startColor.g, targetColor.g),
                         draw(startColor.b, targetColor.b), startColor.a};
        p->targetColor = {draw(startColor.r, targetColor.r), draw(startColor.g, targetColor.g),
                          draw(startColor.b, targetColor.b), targetColor.a};
    } else {
        p->startColor = startColor;
        p->targetColor = targetColor;
    }
    if (shader) sr->material = *shader;
    p->ttl = x.ttl.DrawFloat(3000);
    const int a = x.angle.DrawInt(0);
    const float radians = static_cast<float>(a) * kDeg2Rad;
    const Vector3 direction{std::cos(radians), std::sin(radians), 0};
    // An angle of 90 with c = 2 and a speed of 3 gives a velocity of about (0, 6, 0).
    p->velocity = direction * c * x.speed.DrawFloat(0);
    // Only the velocity is reversed. The offset by `origin` below still points along `direction`,
    // so with positive speed and origin the particle starts away from `position` and flies in
    // towards it.
    if (implode) p->velocity = -p->velocity;
    const float r = x.origin.DrawFloat(0);
    p->spin = {0, 0, x.spin.DrawFloat(0)};
    Transform* t = go->transform();
    t->SetParent(parent);
    t->SetPosition(position + direction * c * r);
    t->SetLocalRotation(QuaternionFromEuler({0, 0, static_cast<float>(a)}));
    // Comes last because activation triggers Particle::OnEnable, which records ttl and applies
    // startColor and startScale; values filled in later would miss that.
    go->SetActive(true);
}

void Emitter::Validate(DataChecker& check) const {
    if (!sprite)
        check.Warning("sprite is not set: the emitter makes no particles and its plays show nothing");
    const std::string* texts[] = {&delay,      &ttl,         &particles, &origin,   &scale, &angle,
                                  &startScale, &targetScale, &speed,     &friction, &spin,  &orderInLayer};
    for (size_t i = 0; i < std::size(texts); ++i)
        if (NumberText::Parse(*texts[i]).kind == NumberText::Kind::Invalid)
            check.Warning(NumberText::Problem(kSettings[i], *texts[i]) + "; using its fallback");
    if (NumberText::ParseNumber(gravity).kind == NumberText::Kind::Invalid)
        check.Warning("gravity \"" + gravity + "\" is not one number; using 0");
    if (initialize < 0) check.Warning("initialize is negative: the pool starts empty");
}

}  // namespace Quarnel::ParticleSystem

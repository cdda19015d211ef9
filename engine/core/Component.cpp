/*
 * Answers a component's questions from its GameObject and passes a behaviour's enabling, routines
 * and delayed calls to the World, with the behaviour itself as their owner. The object pointer is
 * set by GameObject::AddComponent after construction, so nothing here that reads it may be called
 * from a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TypeInfo& Component::StaticType() {
    static TypeInfo& info = TypeRegistry::Define<Component>("Component", nullptr);
    return info;
}

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}

SL_REFLECT(Behaviour) {}

Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool e) {
    if (enabled_ == e) return;
    // Stored before the World is told, so callbacks run from there read the new value. On an
    // inactive object only the flag changes.
    enabled_ = e;
    if (!gameObject()->activeInHierarchy()) return;
    if (e)
        World::Get().EnableBehaviour(this);
    else
        World::Get().DisableBehaviour(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Tests the object, not `enabled_`: a disabled behaviour on an active object can still start a
    // routine.
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("Routine of {} not started: '{}' is inactive", type().shortName(), name());
        return {};
    }
    return World::Get().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::Get().routines().Stop(handle.id());
}
void Behaviour::StopAllRoutines() {
    World::Get().routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& n, std::function<void()> fn, float delay) {
    // The last argument is the repeat rate; InvokeRepeating with a rate of 0 makes this same call.
    World::Get().routines().Invoke(this, n, std::move(fn), delay, 0.f);
}

void Behaviour::InvokeRepeating(const std::string& n, std::function<void()> fn, float delay,
                                float repeatRate) {
    World::Get().routines().Invoke(this, n, std::move(fn), delay, repeatRate);
}

void Behaviour::CancelInvoke(const std::string& n) {
    World::Get().routines().CancelInvoke(this, n);
}
bool Behaviour::IsInvoking(const std::string& n) const {
    return World::Get().routines().IsInvoking(this, n);
}

}  // namespace engine

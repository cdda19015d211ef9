#pragma once
// Component: a piece of behaviour or data attached to a GameObject. Behaviour adds the
// enabled flag and the lifecycle callbacks the frame loop calls.

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    using Super = void;
    static TypeInfo& StaticType();
    virtual const TypeInfo& type() const { return StaticType(); }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;

    // Runtime state for the scene dump, beyond the reflected fields.
    virtual void DumpState(Json&) const {}
    // Checks designer settings beyond their types (required references, ranges). Runs
    // after a scene or template file is loaded, and from --validate.
    virtual void Validate(DataChecker&) const {}

protected:
    Component() = default;
    friend class GameObject;
    friend class World;
    // Called once when attached, before any lifecycle callback.
    virtual void OnAttached() {}
    // Called when the component is removed for good (after OnDestroy for behaviours).
    virtual void OnDetached() {}

private:
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
    SL_COMPONENT(Behaviour, Component)
protected:
    Behaviour() = default;

public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Routines run while this behaviour's object is active (disabling the behaviour
    // alone does not stop them). Starting one on an inactive object is refused.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls in game time; they survive deactivation and end with the behaviour.
    void Invoke(const std::string& name, std::function<void()> fn, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke(const std::string& name = "");
    bool IsInvoking(const std::string& name = "") const;

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // currently enabled and active: in the update list
    int32_t listIndex_ = -1;  // position in the world's update list
    bool pendingStart_ = false;
};

}  // namespace engine

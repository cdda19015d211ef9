#pragma once
// Reading, writing and cloning of object and component references, and of method
// bindings. Included by GameObject.h.

#include "engine/core/GameObject.h"

namespace engine {

// The component a reference text names on `target`: by type name when one is given,
// else the first component of type T. Returns an error message or "".
template <class T>
std::string BindComponentRef(Ref<T>& out, GameObject* target, const std::string& componentName) {
    if constexpr (std::is_same_v<T, GameObject>) {
        if (!componentName.empty())
            return "a GameObject reference cannot name a component (':" + componentName + "')";
        out = Ref<T>(target);
        return "";
    } else {
        Component* c = nullptr;
        if (!componentName.empty()) {
            const TypeInfo* t = TypeRegistry::Find(componentName);
            if (!t) return TypeRegistry::LookupError(componentName);
            c = target->GetComponent(*t);
            if (!c) return "'" + target->name() + "' has no " + componentName;
        } else {
            c = target->GetComponent<T>();
            if (!c) return "'" + target->name() + "' has no component of the expected type";
        }
        T* typed = dynamic_cast<T*>(c);
        if (!typed) return componentName + " on '" + target->name() + "' is not of the expected type";
        out = Ref<T>(typed);
        return "";
    }
}

template <class T>
struct Codec<Ref<T>> {
    static std::string Name() { return "reference"; }
    static void Read(Ref<T>& v, const Json& j, ReadContext& c, const std::string& p) {
        v.reset();
        if (j.is_null()) return;
        if (!j.is_string() || j.get<std::string>().empty() ||
            (j.get<std::string>()[0] != '#' && j.get<std::string>()[0] != '@'))
            return ReadTypeError(c, p, "a reference (\"#Path/To/Object\" or \"@templates/name\") or null", j);
        Ref<T>* target = &v;
        c.DeferReference({p, j.get<std::string>(), [target](GameObject* go, const std::string& comp) {
                              return BindComponentRef(*target, go, comp);
                          }});
    }
    static Json Write(const Ref<T>& v, const WriteContext& c) { return c.Describe(v.get(), v.wasAssigned()); }
    static void Copy(Ref<T>& d, const Ref<T>& s, const CloneContext& c) {
        d = Ref<T>(static_cast<T*>(ObjectTable::Get(c.Remap(s.handle()))));
    }
};

// A method of a component, with its argument, called by name from data (UI buttons).
//   { "target": "#Canvas/Pause", "component": "UiManager", "method": "Pause", "arg": 1 }
// When the target is gone and its class publishes a class-wide instance, the call goes
// to that instance: a control that survives scene loads keeps reaching the manager that
// replaced the one it was bound to.
struct MethodBinding {
    Ref<Component> target;
    const TypeInfo* type = nullptr;  // the component type the binding names
    const MethodInfo* method = nullptr;
    BindingArg arg;
    std::string methodName;  // as written, for the dump

    bool valid() const { return target && method; }
    // Calls the method; false (with a logged warning) when the target is gone and its
    // class has no instance to stand in.
    bool Invoke() const;
    // Calls the method with an argument from the caller (slider value, toggle state)
    // when the binding gives none.
    bool InvokeWith(const BindingArg& dynamicArg) const;
};

template <>
struct Codec<MethodBinding> {
    static std::string Name() { return "method binding"; }
    static void Read(MethodBinding& v, const Json& j, ReadContext& c, const std::string& p);
    static Json Write(const MethodBinding& v, const WriteContext& c);
    static void Copy(MethodBinding& d, const MethodBinding& s, const CloneContext& c);
};

}  // namespace engine

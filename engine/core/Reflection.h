#pragma once
// Reflection: one static table per component class (and per nested settings struct)
// listing its data fields and its bindable methods. The same table drives loading from
// JSON, cloning with reference remapping, the scene dump and validation.
//
//   class Enemy : public engine::Behaviour {
//       SL_COMPONENT(Enemy, engine::Behaviour)
//   public:
//       float speed = 2;
//       void Hit(int damage);
//   };
//
//   // Enemy.cpp
//   SL_REFLECT(Enemy) {
//       t.Field("speed", &Enemy::speed);
//       t.Method("Hit", &Enemy::Hit);
//   }

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using Json = nlohmann::json;

class Component;
class GameObject;
class TypeInfo;

// ---------------------------------------------------------------------------------
// Contexts the codecs talk to. The data loader, the cloner and the dumper implement
// them; the core knows only these interfaces.

struct RefRequest {
    std::string jsonPath;
    std::string text;  // "#Path/To/Object[:Component]" or "@templates/name[:Component]"
    // Stores the resolved target. Gets the object the path names and the component
    // name after ':' (may be empty); returns an error message, or "" when bound.
    std::function<std::string(GameObject* target, const std::string& component)> bind;
};

class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void Error(const std::string& jsonPath, const std::string& message) = 0;
    virtual void Warning(const std::string& jsonPath, const std::string& message) = 0;
    virtual void DeferReference(RefRequest request) = 0;
    // Loads (or finds in the cache) the asset of the given kind; reports its own error.
    virtual std::shared_ptr<const void> LoadAsset(
        const std::string& jsonPath, const std::string& path, const char* kind,
        std::shared_ptr<const void> (*load)(const std::string& fullPath, std::string& error)) = 0;
};

// What a component's own data check reports to (see Component::Validate).
class DataChecker {
public:
    virtual ~DataChecker() = default;
    virtual void Error(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;
};

class CloneContext {
public:
    virtual ~CloneContext() = default;
    // The clone of an object inside the hierarchy being cloned, or the object itself.
    virtual ObjectHandle Remap(ObjectHandle original) const = 0;
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    // How a reference to the object is written: a path, a template name or null.
    virtual Json Describe(const Object* target, bool wasAssigned) const = 0;
};

// ---------------------------------------------------------------------------------
// Value codecs: how one C++ type is read, written and copied.

struct ValueCodec {
    std::string typeName;
    void (*read)(void* dst, const Json& j, ReadContext& ctx, const std::string& path);
    Json (*write)(const void* src, const WriteContext& ctx);
    void (*copy)(void* dst, const void* src, const CloneContext& ctx);
};

template <class T, class Enable = void>
struct Codec;  // specialised below for every supported field type

template <class T>
const ValueCodec& CodecFor() {
    static const ValueCodec codec{
        Codec<T>::Name(),
        [](void* d, const Json& j, ReadContext& c, const std::string& p) {
            Codec<T>::Read(*static_cast<T*>(d), j, c, p);
        },
        [](const void* s, const WriteContext& c) { return Codec<T>::Write(*static_cast<const T*>(s), c); },
        [](void* d, const void* s, const CloneContext& c) {
            Codec<T>::Copy(*static_cast<T*>(d), *static_cast<const T*>(s), c);
        },
    };
    return codec;
}

std::string JsonTypeName(const Json& j);
// The value as written, cut to 60 characters, for error messages.
std::string ShortDump(const Json& j);
void ReadTypeError(ReadContext& ctx, const std::string& path, const char* expected, const Json& j);

// A JSON number as an int (a whole float counts) or as a finite float; nothing when it is
// not a number or lies outside the type's range, so that no value wraps or turns infinite.
std::optional<int> IntFrom(const Json& j);
std::optional<float> FloatFrom(const Json& j);
// The same, reporting a wrong type or an out-of-range number at `p`; false then.
bool ReadInt(int& v, const Json& j, ReadContext& c, const std::string& p);
bool ReadFloat(float& v, const Json& j, ReadContext& c, const std::string& p);

template <class T>
struct PlainCopy {
    static void Copy(T& d, const T& s, const CloneContext&) { d = s; }
};

template <>
struct Codec<int> : PlainCopy<int> {
    static std::string Name() { return "integer"; }
    static void Read(int& v, const Json& j, ReadContext& c, const std::string& p) { ReadInt(v, j, c, p); }
    static Json Write(int v, const WriteContext&) { return v; }
};

template <>
struct Codec<float> : PlainCopy<float> {
    static std::string Name() { return "number"; }
    static void Read(float& v, const Json& j, ReadContext& c, const std::string& p) { ReadFloat(v, j, c, p); }
    static Json Write(float v, const WriteContext&) { return v; }
};

template <>
struct Codec<bool> : PlainCopy<bool> {
    static std::string Name() { return "boolean"; }
    static void Read(bool& v, const Json& j, ReadContext& c, const std::string& p) {
        if (!j.is_boolean()) return ReadTypeError(c, p, "true or false", j);
        v = j.get<bool>();
    }
    static Json Write(bool v, const WriteContext&) { return v; }
};

template <>
struct Codec<std::string> : PlainCopy<std::string> {
    static std::string Name() { return "string"; }
    static void Read(std::string& v, const Json& j, ReadContext& c, const std::string& p) {
        if (!j.is_string()) return ReadTypeError(c, p, "a string", j);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, const WriteContext&) { return v; }
};

bool ReadFloats(float* out, int n, const Json& j, ReadContext& c, const std::string& p, const char* what);

template <>
struct Codec<Vector2> : PlainCopy<Vector2> {
    static std::string Name() { return "vector2"; }
    static void Read(Vector2& v, const Json& j, ReadContext& c, const std::string& p) {
        float f[2];
        if (ReadFloats(f, 2, j, c, p, "[x, y]")) v = {f[0], f[1]};
    }
    static Json Write(const Vector2& v, const WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct Codec<Vector3> : PlainCopy<Vector3> {
    static std::string Name() { return "vector3"; }
    static void Read(Vector3& v, const Json& j, ReadContext& c, const std::string& p);
    static Json Write(const Vector3& v, const WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct Codec<Color> : PlainCopy<Color> {
    static std::string Name() { return "colour"; }
    static void Read(Color& v, const Json& j, ReadContext& c, const std::string& p);
    static Json Write(const Color& v, const WriteContext&);
};

// Enumerations: a name table given once per enum with SL_ENUM.
template <class E>
struct EnumNames;  // static const std::vector<std::pair<const char*, int>>& Get();

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static std::string Name() { return "enumeration"; }
    static void Read(E& v, const Json& j, ReadContext& c, const std::string& p) {
        const auto& names = EnumNames<E>::Get();
        if (j.is_number_integer()) {
            const std::optional<int> n = IntFrom(j);
            for (auto& [name, value] : names)
                if (n && value == *n) return void(v = static_cast<E>(value));
        } else if (j.is_string()) {
            for (auto& [name, value] : names)
                if (j.get<std::string>() == name) return void(v = static_cast<E>(value));
        }
        std::string allowed;
        for (auto& [name, value] : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        c.Error(p, "expected one of " + allowed + ", got " + ShortDump(j));
    }
    static Json Write(E v, const WriteContext&) {
        for (auto& [name, value] : EnumNames<E>::Get())
            if (value == static_cast<int>(v)) return name;
        return static_cast<int>(v);
    }
};

#define SL_ENUM(Enum, ...)                                                            \
    template <>                                                                       \
    struct engine::EnumNames<Enum> {                                                  \
        static const std::vector<std::pair<const char*, int>>& Get() {                \
            static const std::vector<std::pair<const char*, int>> names{__VA_ARGS__}; \
            return names;                                                             \
        }                                                                             \
    };

// Lists.
template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static void Read(std::vector<T>& v, const Json& j, ReadContext& c, const std::string& p) {
        if (!j.is_array()) return ReadTypeError(c, p, "a list", j);
        // Sized once: deferred references keep pointers into the elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Codec<T>::Read(v[i], j[i], c, p + "/" + std::to_string(i));
    }
    static Json Write(const std::vector<T>& v, const WriteContext& c) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(Codec<T>::Write(e, c));
        return a;
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const CloneContext& c) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) Codec<T>::Copy(d[i], s[i], c);
    }
};

// An owned value that may be absent (null in data).
template <class T>
struct Codec<std::unique_ptr<T>> {
    static std::string Name() { return Codec<T>::Name() + " or null"; }
    static void Read(std::unique_ptr<T>& v, const Json& j, ReadContext& c, const std::string& p) {
        if (j.is_null()) return v.reset();
        v = std::make_unique<T>();
        Codec<T>::Read(*v, j, c, p);
    }
    static Json Write(const std::unique_ptr<T>& v, const WriteContext& c) {
        return v ? Codec<T>::Write(*v, c) : Json(nullptr);
    }
    static void Copy(std::unique_ptr<T>& d, const std::unique_ptr<T>& s, const CloneContext& c) {
        if (!s) return d.reset();
        if (!d) d = std::make_unique<T>();
        Codec<T>::Copy(*d, *s, c);
    }
};

// Assets.
template <class T>
struct Codec<Asset<T>> {
    static std::string Name() { return std::string(T::kAssetKind) + " asset"; }
    static void Read(Asset<T>& v, const Json& j, ReadContext& c, const std::string& p) {
        if (j.is_null()) return void(v = {});
        if (!j.is_string()) return ReadTypeError(c, p, "an asset path", j);
        v.path = j.get<std::string>();
        auto loaded = c.LoadAsset(p, v.path, T::kAssetKind, [](const std::string& full, std::string& err) {
            return std::static_pointer_cast<const void>(T::LoadFromFile(full, err));
        });
        v.ptr = std::static_pointer_cast<const T>(loaded);
    }
    static Json Write(const Asset<T>& v, const WriteContext&) { return v.ptr ? Json(v.path) : Json(nullptr); }
    static void Copy(Asset<T>& d, const Asset<T>& s, const CloneContext&) { d = s; }
};

// ---------------------------------------------------------------------------------
// Field tables.

struct FieldInfo {
    std::string name;
    const ValueCodec* codec;
    std::function<void*(void* owner)> address;  // owner: pointer to the declaring class
};

// An ordered list of fields; shared by component types and settings structs.
class FieldSet {
public:
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* FindField(const std::string& name) const {
        for (const FieldInfo& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

    // Reads every member of a JSON object into the owner; unknown members are errors.
    void ReadObject(void* owner, const Json& j, ReadContext& c, const std::string& path,
                    const std::vector<std::string>& ignoredKeys = {}) const;
    void WriteObject(const void* owner, Json& out, const WriteContext& c) const;
    void CopyObject(void* dst, const void* src, const CloneContext& c) const;

protected:
    std::vector<FieldInfo> fields_;
};

// A nested plain settings struct, reflected with SL_STRUCT.
template <class S>
struct StructFields;  // static const FieldSet& Get();

template <class S>
class StructBuilder {
public:
    explicit StructBuilder(std::vector<FieldInfo>& f) : fields_(f) {}
    template <class T>
    StructBuilder& Field(const char* name, T S::*member) {
        fields_.push_back(
            {name, &CodecFor<T>(), [member](void* o) -> void* { return &(static_cast<S*>(o)->*member); }});
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
};

template <class S>
class StructInfo : public FieldSet {
public:
    template <class Fn>
    explicit StructInfo(Fn reflect) {
        StructBuilder<S> b(fields_);
        reflect(b);
    }
};

template <class S>
struct Codec<S, std::void_t<decltype(StructFields<S>::Get())>> {
    static std::string Name() { return "settings object"; }
    static void Read(S& v, const Json& j, ReadContext& c, const std::string& p) {
        if (!j.is_object()) return ReadTypeError(c, p, "an object", j);
        StructFields<S>::Get().ReadObject(&v, j, c, p);
    }
    static Json Write(const S& v, const WriteContext& c) {
        Json o = Json::object();
        StructFields<S>::Get().WriteObject(&v, o, c);
        return o;
    }
    static void Copy(S& d, const S& s, const CloneContext& c) {
        StructFields<S>::Get().CopyObject(&d, &s, c);
    }
};

// Declares the field table of a settings struct; the body fills builder `t`.
//   SL_STRUCT(CruiserSettings) { t.Field("speed", &CruiserSettings::speed); }
// Use at namespace scope in a header (the table is built once, on first use).
#define SL_STRUCT(S)                                                                                  \
    template <>                                                                                       \
    struct engine::StructFields<S> {                                                                  \
        static void Reflect(engine::StructBuilder<S>& t);                                             \
        static const engine::FieldSet& Get() {                                                        \
            static const engine::StructInfo<S> info([](engine::StructBuilder<S>& b) { Reflect(b); }); \
            return info;                                                                              \
        }                                                                                             \
    };                                                                                                \
    inline void engine::StructFields<S>::Reflect([[maybe_unused]] engine::StructBuilder<S>& t)

// ---------------------------------------------------------------------------------
// Bindable methods (UI buttons, sliders, toggles call them by name).

enum class ArgKind { None, Int, Float, String, Bool, Object };
const char* ArgKindName(ArgKind k);

class BindingArg {
public:
    std::variant<std::monostate, int, float, std::string, bool, ObjectHandle> value;
    ArgKind kind() const { return static_cast<ArgKind>(value.index()); }
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component* self, const BindingArg& arg)> invoke;
};

// ---------------------------------------------------------------------------------
// Component type tables.

class TypeInfo : public FieldSet {
public:
    const std::string& name() const { return name_; }            // "Quarnel.Salvex.Framework.Timer"
    const std::string& shortName() const { return shortName_; }  // "Timer"
    const TypeInfo* base() const { return base_; }
    bool creatable() const { return create_ != nullptr; }
    Component* Create() const { return create_ ? create_() : nullptr; }
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }
    // Pointer to the part of `c` that this class declares (its fields live there).
    void* Cast(Component* c) const { return cast_(c); }
    const void* Cast(const Component* c) const { return cast_(const_cast<Component*>(c)); }

    // Searches this class, then its bases.
    const FieldInfo* FindFieldInChain(const std::string& name) const;
    const MethodInfo* FindMethod(const std::string& name) const;
    // Every table from the root base down to this class.
    std::vector<const TypeInfo*> Chain() const;

    const std::vector<MethodInfo>& methods() const { return methods_; }

    // The class-wide instance the class publishes, or null (also when it has none).
    Component* CurrentInstance() const { return instance_ ? instance_() : nullptr; }

private:
    template <class C>
    friend class TypeBuilder;
    friend class TypeRegistry;
    std::string name_, shortName_;
    const TypeInfo* base_ = nullptr;
    Component* (*create_)() = nullptr;
    void* (*cast_)(Component*) = nullptr;
    std::vector<MethodInfo> methods_;
    std::function<Component*()> instance_;
};

template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, GameObject*>)
        return ArgKind::Object;
    else
        static_assert(sizeof(A) == 0,
                      "bindable methods take no argument or an int, float, string, bool or GameObject*");
}

GameObject* ResolveBindingObject(ObjectHandle h);

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class T, class Owner>
    TypeBuilder& Field(const char* name, T Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        info_.fields_.push_back(
            {name, &CodecFor<T>(), [member](void* o) -> void* { return &(static_cast<C*>(o)->*member); }});
        return *this;
    }

    template <class R, class Owner>
    TypeBuilder& Method(const char* name, R (Owner::*m)()) {
        info_.methods_.push_back({name, ArgKind::None, [m](Component* self, const BindingArg&) {
                                      (static_cast<C*>(self)->*m)();
                                  }});
        return *this;
    }
    template <class R, class Owner, class A>
    TypeBuilder& Method(const char* name, R (Owner::*m)(A)) {
        constexpr ArgKind kind = ArgKindOf<A>();
        info_.methods_.push_back({name, kind, [m](Component* self, const BindingArg& arg) {
                                      C* c = static_cast<C*>(self);
                                      if constexpr (kind == ArgKind::Object) {
                                          (c->*m)(ResolveBindingObject(std::get<ObjectHandle>(arg.value)));
                                      } else {
                                          using D = std::decay_t<A>;
                                          (c->*m)(std::get<D>(arg.value));
                                      }
                                  }});
        return *this;
    }

    // The class-wide instance the class publishes (`static AudioManager* instance`);
    // bindings whose target is gone reach it instead.
    TypeBuilder& Instance(C** slot) {
        info_.instance_ = [slot]() -> Component* { return *slot; };
        return *this;
    }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // Finds a type by full name, written with "::" or dots ("Quarnel::Salvex::Framework::Timer",
    // "Quarnel.Salvex.Framework.Timer"; "::Laser" is a type outside any namespace), or by
    // short name ("Timer") when one type alone bears it. Sets `ambiguous` when several do:
    // a short name never picks one of them, not even the one outside any namespace.
    static const TypeInfo* Find(const std::string& name, bool* ambiguous = nullptr);
    // The full names ("::" form) of every type a short name could mean, sorted.
    static std::vector<std::string> Candidates(const std::string& shortName);
    // The data error for a name Find does not resolve: unknown, or ambiguous with every
    // candidate named.
    static std::string LookupError(const std::string& name);
    // A full name in the form data files use: "Quarnel::Tindral::Framework::Register",
    // "::Laser" for a type outside any namespace.
    static std::string CppName(const TypeInfo& type);
    static std::vector<const TypeInfo*> All();

    template <class C>
    static TypeInfo& Define(const char* cppName, void (*reflect)(TypeBuilder<C>&)) {
        auto* info = new TypeInfo();  // lives for the whole run, like the class itself
        info->name_ = DotName(cppName);
        info->shortName_ = ShortName(info->name_);
        if constexpr (!std::is_same_v<typename C::Super, void>) info->base_ = &C::Super::StaticType();
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            info->create_ = []() -> Component* { return new C(); };
        info->cast_ = [](Component* c) -> void* { return static_cast<C*>(c); };
        TypeBuilder<C> b(*info);
        if (reflect) reflect(b);
        Add(info);
        return *info;
    }

private:
    static std::string DotName(const char* cppName);
    static std::string ShortName(const std::string& dotted);
    static void Add(TypeInfo* info);
};

#define SL_CONCAT_INNER(a, b) a##b
#define SL_CONCAT(a, b) SL_CONCAT_INNER(a, b)

// In the class body: declares the type table and the base class.
#define SL_COMPONENT(Class, Base)                     \
public:                                               \
    using Super = Base;                               \
    static ::engine::TypeInfo& StaticType();          \
    const ::engine::TypeInfo& type() const override { \
        return StaticType();                          \
    }                                                 \
                                                      \
private:

// In one .cpp: defines the table; the following block fills builder `t`.
#define SL_REFLECT(Class) SL_REFLECT_IMPL(Class, SL_CONCAT(slReflect_, __LINE__))
#define SL_REFLECT_IMPL(Class, Fn)                                                                      \
    static void Fn(::engine::TypeBuilder<Class>& t);                                                    \
    ::engine::TypeInfo& Class::StaticType() {                                                           \
        static ::engine::TypeInfo& info = ::engine::TypeRegistry::Define<Class>(#Class, &Fn);           \
        return info;                                                                                    \
    }                                                                                                   \
    [[maybe_unused]] static const ::engine::TypeInfo& SL_CONCAT(Fn, _registered) = Class::StaticType(); \
    static void Fn([[maybe_unused]] ::engine::TypeBuilder<Class>& t)

}  // namespace engine

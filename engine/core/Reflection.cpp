/*
 * Moves values between JSON and C++ objects through described fields, and finds types and methods
 * by the names that data uses. FieldSet hands each JSON member to the codec of its field, and the
 * codecs report bad values to the ReadContext with a path instead of throwing. The type registry
 * keeps two shared indexes, one by full dotted name and one by short name, which must be filled by
 * Add before lookups can succeed. Method bindings build on both: reading one finds its type and
 * method at once but leaves its target to a deferred callback, and invoking it checks target and
 * argument again.
 */
#include "engine/core/Reflection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace engine {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        // Covers the remaining kinds of the library, binary and discarded values.
        default:
            return "an unsupported value";
    }
}

std::string ShortDump(const Json& j) {
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw while an error message is being built.
    std::string shown = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // 57 bytes plus the three dots keep the result at 60.
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    return shown;
}

void ReadTypeError(ReadContext& ctx, const std::string& path, const char* expected, const Json& j) {
    ctx.Error(path, fmt::format("expected {}, got {} ({})", expected, JsonTypeName(j), ShortDump(j)));
}

// Accepts a float only if it is whole and fits: 3.0 gives 3, while 2.5 and 3e9 give nothing.
std::optional<int> IntFrom(const Json& j) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The unsigned test must come first, because is_number_integer() is also true for unsigned
    // values and a huge one would turn negative when read as int64_t.
    if (j.is_number_unsigned()) {
        const auto n = j.get<uint64_t>();
        return n <= static_cast<uint64_t>(hi) ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        return n >= lo && n <= hi ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    if (!j.is_number_float()) return std::nullopt;
    const double d = j.get<double>();
    // The negated range test also rejects NaN, for which both comparisons are false. It has to
    // precede the cast, since converting an out-of-range double to int is undefined.
    if (!(d >= lo && d <= hi) || d != std::floor(d)) return std::nullopt;
    return static_cast<int>(d);
}

std::optional<float> FloatFrom(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    // The limit is checked in double, before narrowing: 1e39 is finite here but has no finite
    // float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

namespace {
void OutOfRange(ReadContext& c, const std::string& p, const char* range, const Json& j) {
    c.Error(p, fmt::format("{} is out of range: expected {}", ShortDump(j), range));
}
}  // namespace

// Leaves v untouched on failure and reports exactly one error.
bool ReadInt(int& v, const Json& j, ReadContext& c, const std::string& p) {
    if (const std::optional<int> n = IntFrom(j)) {
        v = *n;
        return true;
    }
    // Picks the message. 3000000000 is whole, so the error speaks of the range; 2.5 is not, so it
    // speaks of the type.
    const bool whole =
        j.is_number_integer() || (j.is_number_float() && j.get<double>() == std::floor(j.get<double>()));
    if (whole)
        OutOfRange(c, p, "an integer from -2147483648 to 2147483647", j);
    else
        ReadTypeError(c, p, "an integer", j);
    return false;
}

bool ReadFloat(float& v, const Json& j, ReadContext& c, const std::string& p) {
    if (const std::optional<float> f = FloatFrom(j)) {
        v = *f;
        return true;
    }
    if (j.is_number())
        OutOfRange(c, p, "a number from -3.4e38 to 3.4e38", j);
    else
        ReadTypeError(c, p, "a number", j);
    return false;
}

// Stops at the first bad element and names its index in the path, such as "/1" for the second.
// Elements before it are already in out by then, so callers read into a local array and assign
// only on success.
bool ReadFloats(float* out, int n, const Json& j, ReadContext& c, const std::string& p, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != n) {
        ReadTypeError(c, p, what, j);
        return false;
    }
    for (int i = 0; i < n; ++i)
        if (!ReadFloat(out[i], j[i], c, p + "/" + std::to_string(i))) return false;
    return true;
}

void Codec<Vector3>::Read(Vector3& v, const Json& j, ReadContext& c, const std::string& p) {
    // [x, y] is accepted for 2D positions; z stays 0.
    if (j.is_array() && j.size() == 2) {
        float f[2];
        if (ReadFloats(f, 2, j, c, p, "[x, y, z]")) v = {f[0], f[1], 0.f};
        return;
    }
    float f[3];
    if (ReadFloats(f, 3, j, c, p, "[x, y, z]")) v = {f[0], f[1], f[2]};
}

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

void Codec<Color>::Read(Color& v, const Json& j, ReadContext& c, const std::string& p) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 because the seven-character form fills just the first three
            // channels.
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            // Reads two hex digits per channel: "#FF8000" gives 255/255 = 1, 128/255 = about 0.502
            // and 0. The length check above guarantees that s[i + 1] exists.
            for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                // The channel computed from a bad digit is meaningless, but ok keeps it from
                // reaching v.
                if (hi < 0 || lo < 0) ok = false;
                ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
            }
            if (ok) {
                v = {ch[0], ch[1], ch[2], ch[3]};
                return;
            }
        }
        // Strings of another length, without '#' or with a bad digit all end here.
        return ReadTypeError(c, p, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]", j);
    }
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (ReadFloats(f, 3, j, c, p, "[r, g, b]")) v = {f[0], f[1], f[2], 1.f};
        return;
    }
    float f[4];
    if (ReadFloats(f, 4, j, c, p, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]"))
        v = {f[0], f[1], f[2], f[3]};
}

Json Codec<Color>::Write(const Color& v, const WriteContext&) {
    // Written as floats rather than hex, so channels aren't rounded to 1/255 steps and values
    // above 1 survive.
    return Json::array({v.r, v.g, v.b, v.a});
}

// ---- field sets ------------------------------------------------------------------

void FieldSet::ReadObject(void* owner, const Json& j, ReadContext& c, const std::string& path,
                          const std::vector<std::string>& ignoredKeys) const {
    // Walks the JSON members, not the fields, so a field that j doesn't mention keeps its current
    // value. j must be an object or null: key() throws on the elements of a list, and null has no
    // members.
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Ignored keys are skipped before the lookup; otherwise they would be reported as unknown.
        if (std::find(ignoredKeys.begin(), ignoredKeys.end(), it.key()) != ignoredKeys.end()) continue;
        const FieldInfo* f = FindField(it.key());
        if (!f) {
            c.Error(path + "/" + it.key(), "unknown field '" + it.key() + "'");
            // One bad key doesn't stop the rest, so a single pass reports the problems of the
            // whole object.
            continue;
        }
        f->codec->read(f->address(owner), it.value(), c, path + "/" + it.key());
    }
}

void FieldSet::WriteObject(const void* owner, Json& out, const WriteContext& c) const {
    // The const is cast away because address() takes a plain void pointer.
    for (const FieldInfo& f : fields_) out[f.name] = f.codec->write(f.address(const_cast<void*>(owner)), c);
}

void FieldSet::CopyObject(void* dst, const void* src, const CloneContext& c) const {
    // Both pointers must be to objects laid out as this field set describes, since each field is
    // located by address alone.
    for (const FieldInfo& f : fields_) f.codec->copy(f.address(dst), f.address(const_cast<void*>(src)), c);
}

// ---- types -----------------------------------------------------------------------

const FieldInfo* TypeInfo::FindFieldInChain(const std::string& n) const {
    // Starts at the most derived type, so a field there hides one of the same name in a base.
    for (const TypeInfo* t = this; t; t = t->base_)
        if (const FieldInfo* f = t->FindField(n)) return f;
    return nullptr;
}

// Searches this type and then its bases, so inherited methods can be bound and a derived one wins
// over its namesake.
const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const MethodInfo& m : t->methods_)
            if (m.name == n) return &m;
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Chain() const {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base_) out.push_back(t);
    // Collected from derived to base, then turned round so that the root type comes first.
    std::reverse(out.begin(), out.end());
    return out;
}

namespace {
std::map<std::string, TypeInfo*>& ByName() {
    static std::map<std::string, TypeInfo*> m;
    return m;
}
std::multimap<std::string, TypeInfo*>& ByShortName() {
    static std::multimap<std::string, TypeInfo*> m;
    return m;
}
}  // namespace

// Turns a C++ name into the registry's form: "engine::ui::Button" becomes "ui.Button". Spaces are
// dropped and each "::" becomes a single dot.
std::string TypeRegistry::DotName(const char* cppName) {
    std::string s;
    for (const char* p = cppName; *p; ++p) {
        if (*p == ' ') continue;
        if (p[0] == ':' && p[1] == ':') {
            s += '.';
            ++p;
            continue;
        }
        s += *p;
    }
    // rfind with position 0 is a prefix test, so "engine." later in the name stays.
    if (s.rfind("engine.", 0) == 0) s = s.substr(7);  // engine types read as plain names
    return s;
}

std::string TypeRegistry::ShortName(const std::string& dotted) {
    const size_t dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

void TypeRegistry::Add(TypeInfo* info) {
    // The registry stores the pointer, so info must outlive every lookup.
    ByName()[info->name_] = info;
    // A type without a namespace goes in the full-name index alone. ShortNameMatches searches both
    // indexes, so listing it twice would make it look ambiguous with itself.
    if (info->shortName_ != info->name_) ByShortName().insert({info->shortName_, info});
}

namespace {
// The registry's own key for a name as data writes it: dots for "::", without the
// "engine." of engine types. `qualified` tells whether the name was a full one.
std::string RegistryKey(const std::string& name, bool& qualified) {
    std::string s = name;
    for (size_t at = s.find("::"); at != std::string::npos; at = s.find("::", at)) s.replace(at, 2, ".");
    // Must be decided before the prefixes are cut. "::Player" and "engine::Player" both end as the
    // key "Player" but count as full names, while a bare "Player" doesn't.
    qualified = s.find('.') != std::string::npos;
    if (!s.empty() && s[0] == '.') s.erase(0, 1);
    if (s.rfind("engine.", 0) == 0) s.erase(0, 7);
    return s;
}

// Every type a short name could mean: those of other namespaces that end in it, and the
// one outside any namespace that bears it.
std::vector<TypeInfo*> ShortNameMatches(const std::string& shortName) {
    std::vector<TypeInfo*> out;
    auto [lo, hi] = ByShortName().equal_range(shortName);
    for (auto it = lo; it != hi; ++it) out.push_back(it->second);
    // For a bare name this finds the type outside any namespace, which the short-name index leaves
    // out.
    if (auto it = ByName().find(shortName); it != ByName().end()) out.push_back(it->second);
    return out;
}
}  // namespace

// A full name needs an exact match. A short one succeeds only when a single type bears it; with
// several it returns null and sets the flag, instead of choosing by registration order.
const TypeInfo* TypeRegistry::Find(const std::string& name, bool* ambiguous) {
    if (ambiguous) *ambiguous = false;
    bool qualified = false;
    const std::string key = RegistryKey(name, qualified);
    if (qualified) {
        auto it = ByName().find(key);
        return it == ByName().end() ? nullptr : it->second;
    }
    const std::vector<TypeInfo*> matches = ShortNameMatches(key);
    if (matches.size() == 1) return matches.front();
    if (matches.size() > 1 && ambiguous) *ambiguous = true;
    return nullptr;
}

std::string TypeRegistry::CppName(const TypeInfo& type) {
    std::string s = type.name();
    // The leading "::" marks the name as full, so Find accepts it even where the bare name is
    // ambiguous.
    if (s.find('.') == std::string::npos) return "::" + s;
    for (size_t at = s.find('.'); at != std::string::npos; at = s.find('.', at)) s.replace(at, 1, "::");
    return s;
}

std::vector<std::string> TypeRegistry::Candidates(const std::string& shortName) {
    std::vector<std::string> out;
    for (const TypeInfo* t : ShortNameMatches(shortName)) out.push_back(CppName(*t));
    // Sorting keeps messages independent of the order in which types were registered.
    std::sort(out.begin(), out.end());
    return out;
}

std::string TypeRegistry::LookupError(const std::string& name) {
    bool qualified = false;
    const std::string key = RegistryKey(name, qualified);
    const std::vector<std::string> candidates = qualified ? std::vector<std::string>{} : Candidates(key);
    // A full name has no candidates here, so it is reported as unknown rather than ambiguous.
    if (candidates.size() < 2) return "unknown component type '" + name + "'";
    std::string list;
    // Joins the names as "A or B" for two and "A, B or C" for three.
    for (size_t i = 0; i < candidates.size(); ++i)
        list += (i == 0 ? "" : i + 1 == candidates.size() ? " or " : ", ") + candidates[i];
    return "component type '" + name + "' is ambiguous: it may be " + list + "; write its full name";
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    // The map is ordered by key, so the types come out sorted by full name.
    for (auto& [n, t] : ByName()) out.push_back(t);
    return out;
}

// ---- method bindings -------------------------------------------------------------

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "an integer";
        case ArgKind::Float:
            return "a number";
        case ArgKind::String:
            return "a string";
        case ArgKind::Bool:
            return "a boolean";
        case ArgKind::Object:
            return "an object reference";
    }
    return "?";
}

GameObject* ResolveBindingObject(ObjectHandle h) {
    // The cast is unchecked: h must come from a GameObject, as the handles stored by ReadArg do.
    return static_cast<GameObject*>(ObjectTable::Get(h));
}

bool MethodBinding::Invoke() const {
    return InvokeWith({});
}

// Returns true once the method was called, even if it threw; the exception is logged and goes no
// further. False means that no call was made.
bool MethodBinding::InvokeWith(const BindingArg& dynamicArg) const {
    Component* c = target.get();
    if (!c && type) c = type->CurrentInstance();
    if (!c || !method) {
        Log::Warning("Binding to {} not called: its target is gone", methodName);
        return false;
    }
    // An argument in the binding wins over the caller's. The caller's is taken only if its kind
    // fits, so a slider's number is dropped for a method that takes none and the call still goes
    // through.
    const BindingArg& a =
        (arg.kind() == ArgKind::None && dynamicArg.kind() == method->arg) ? dynamicArg : arg;
    if (a.kind() != method->arg) {
        Log::Warning("Binding to {} not called: it takes {}", methodName, ArgKindName(method->arg));
        return false;
    }
    try {
        method->invoke(c, a);
    } catch (const std::exception& e) {
        Log::Error("{}.{} on '{}' failed: {}", c->type().shortName(), method->name, c->name(), e.what());
    }
    return true;
}

namespace {
// False means that the JSON has the wrong kind, which the caller then reports. True means the
// value was read or its error was already reported, which avoids a second message for the same
// argument.
bool ReadArg(BindingArg& out, ArgKind kind, const Json& j, ReadContext& c, const std::string& p) {
    switch (kind) {
        case ArgKind::None:
            return true;
        case ArgKind::Int: {
            // Stricter than ReadInt, which would take 3.0: here only JSON integers pass.
            if (!j.is_number_integer()) return false;
            int n = 0;
            if (ReadInt(n, j, c, p)) out.value = n;
            return true;
        }
        case ArgKind::Float: {
            // Integers pass as well, so 2 is read as 2.0f.
            if (!j.is_number()) return false;
            float f = 0;
            if (ReadFloat(f, j, c, p)) out.value = f;
            return true;
        }
        case ArgKind::String:
            if (!j.is_string()) return false;
            out.value = j.get<std::string>();
            return true;
        case ArgKind::Bool:
            if (!j.is_boolean()) return false;
            out.value = j.get<bool>();
            return true;
        case ArgKind::Object: {
            if (!j.is_string() || j.get<std::string>().empty() || j.get<std::string>()[0] != '#')
                return false;
            // An empty handle holds the place until the callback stores the real one. The callback
            // keeps a pointer to out, so the binding must not move before it has run.
            out.value = ObjectHandle{};
            BindingArg* slot = &out;
            c.DeferReference({p, j.get<std::string>(), [slot](GameObject* go, const std::string&) {
                                  slot->value = go->handle();
                                  return std::string();
                              }});
            return true;
        }
    }
    return false;
}
}  // namespace

void Codec<MethodBinding>::Read(MethodBinding& v, const Json& j, ReadContext& c, const std::string& p) {
    // Clears the old binding first, so after an error no earlier target, method or argument
    // remains.
    v = {};
    if (!j.is_object())
        return ReadTypeError(c, p, "a binding {\"target\", \"component\", \"method\", \"arg\"}", j);
    // Unknown keys are reported without stopping; the missing or mistyped essentials below end the
    // read.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
            c.Error(p + "/" + it.key(), "unknown field '" + it.key() + "'");
    if (!j.contains("target") || !j["target"].is_string())
        return c.Error(p + "/target", "a binding needs a target object");
    if (!j.contains("component") || !j["component"].is_string())
        return c.Error(p + "/component", "a binding needs a component type");
    if (!j.contains("method") || !j["method"].is_string())
        return c.Error(p + "/method", "a binding needs a method");

    const std::string compName = j["component"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(compName);
    if (!type) return c.Error(p + "/component", TypeRegistry::LookupError(compName));
    // Set before the method lookup and joined from the names as written, for example
    // "UiManager.Pause".
    v.methodName = compName + "." + j["method"].get<std::string>();
    v.type = type;
    v.method = type->FindMethod(j["method"].get<std::string>());
    if (!v.method)
        return c.Error(p + "/method",
                       compName + " has no bindable method '" + j["method"].get<std::string>() + "'");
    // A missing argument is no error here, because InvokeWith may get one from its caller.
    if (j.contains("arg")) {
        if (v.method->arg == ArgKind::None) return c.Error(p + "/arg", v.methodName + " takes no argument");
        if (!ReadArg(v.arg, v.method->arg, j["arg"], c, p + "/arg"))
            return c.Error(p + "/arg", v.methodName + " takes " + ArgKindName(v.method->arg) + ", got " +
                                           JsonTypeName(j["arg"]));
    }
    // The object that the target text names is resolved by the callback, and until then the
    // binding has no target and isn't valid. The callback writes through slot, so v must stay at
    // its address.
    MethodBinding* slot = &v;
    c.DeferReference({p + "/target", j["target"].get<std::string>(),
                      [slot, type, compName](GameObject* go, const std::string& comp) {
                          if (!comp.empty())
                              return std::string(
                                  "a binding target names an object; give the component in \"component\"");
                          // Looks up by the component type from the data, so a target object
                          // without that component is an error at load rather than at the first
                          // call.
                          Component* found = go->GetComponent(*type);
                          if (!found) return "'" + go->name() + "' has no " + compName;
                          slot->target = Ref<Component>(found);
                          return std::string();
                      }});
}

Json Codec<MethodBinding>::Write(const MethodBinding& v, const WriteContext& c) {
    Json o = Json::object();
    // Passing wasAssigned() along lets a reference whose object is gone be told from one that was
    // never set.
    o["target"] = c.Describe(v.target.get() ? v.target->gameObject() : nullptr, v.target.wasAssigned());
    o["method"] = v.methodName;
    switch (v.arg.kind()) {
        case ArgKind::None:
            break;
        case ArgKind::Int:
            o["arg"] = std::get<int>(v.arg.value);
            break;
        case ArgKind::Float:
            o["arg"] = std::get<float>(v.arg.value);
            break;
        case ArgKind::String:
            o["arg"] = std::get<std::string>(v.arg.value);
            break;
        case ArgKind::Bool:
            o["arg"] = std::get<bool>(v.arg.value);
            break;
        case ArgKind::Object:
            // An argument of this kind exists only where data gave a reference, hence the constant
            // true.
            o["arg"] = c.Describe(ObjectTable::Get(std::get<ObjectHandle>(v.arg.value)), true);
            break;
    }
    return o;
}

void Codec<MethodBinding>::Copy(MethodBinding& d, const MethodBinding& s, const CloneContext& c) {
    d = s;
    // The plain copy still points at the source's target. Remap translates the handle for the
    // clone, and an empty result leaves the target empty.
    d.target = Ref<Component>(static_cast<Component*>(ObjectTable::Get(c.Remap(s.target.handle()))));
    // An object argument needs the same translation; the other kinds are plain values that the
    // assignment has already copied.
    if (s.arg.kind() == ArgKind::Object) d.arg.value = c.Remap(std::get<ObjectHandle>(s.arg.value));
}

}  // namespace engine

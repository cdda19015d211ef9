/*
 * Turns asset paths from data into loaded assets of several types and finds them again by name.
 * The codec's Read derives the kind from the extension, loads the matching type and stores it
 * behind an untyped pointer beside its kind and name. The typed getters go through GetOfKind,
 * which compares the kind before the pointer is cast back. Failed lookups return null and are
 * logged through one shared record of names.
 */
#include "framework/tindral/framework/AssetBank.h"

#include "framework/tindral/framework/UnknownNames.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace Quarnel::Tindral::Framework {

namespace {
const char* KindName(AssetBank::Kind kind) {
    switch (kind) {
        case AssetBank::Kind::Font:
            return "font";
        case AssetBank::Kind::Sprite:
            return "sprite";
        case AssetBank::Kind::Text:
            return "text asset";
        case AssetBank::Kind::AudioClip:
            return "audio clip";
    }
    return "asset";
}

// One record serves all banks, so a name missing from two of them is logged only once.
UnknownNames& Reported() {
    static UnknownNames reported;
    return reported;
}

// Without a '#', find gives npos and substr returns the whole path.
std::string FileOf(const std::string& path) {
    return path.substr(0, path.find('#'));
}

std::string Extension(const std::string& path) {
    std::string ext = std::filesystem::path(FileOf(path)).extension().string();
    // Lower case lets "A.PNG" match ".png". The unsigned char parameter matters because tolower is
    // undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return ext;
}

// Erases the loaded type so that all kinds fit one pointer; the shared_ptr still destroys the
// object as its real type.
template <class T>
std::shared_ptr<const void> Load(engine::ReadContext& c, const std::string& p, const std::string& path) {
    return c.LoadAsset(p, path, T::kAssetKind, [](const std::string& full, std::string& err) {
        return std::static_pointer_cast<const void>(T::LoadFromFile(full, err));
    });
}
}  // namespace

// On false, kind is left as the caller passed it.
bool AssetBank::Asset::KindOf(const std::string& path, Kind& kind) {
    static const std::array<std::pair<const char*, Kind>, 9> kByExtension{{
        {".ttf", Kind::Font},
        {".otf", Kind::Font},
        {".svg", Kind::Sprite},
        {".png", Kind::Sprite},
        {".txt", Kind::Text},
        {".json", Kind::Text},
        {".md", Kind::Text},
        {".wav", Kind::AudioClip},
        {".ogg", Kind::AudioClip},
    }};
    const std::string ext = Extension(path);
    for (const auto& [extension, k] : kByExtension)
        if (ext == extension) return kind = k, true;
    return false;
}

// A part after '#' is the name by itself: "sheet.svg#part" gives "part", while "fonts/Title.ttf"
// gives "Title".
std::string AssetBank::Asset::NameOf(const std::string& path) {
    const size_t hash = path.find('#');
    if (hash != std::string::npos) return path.substr(hash + 1);
    return std::filesystem::path(path).stem().string();
}

const AssetBank::Asset* AssetBank::Get(const std::string& name) const {
    // Entries whose asset did not load have no pointer and are passed over, so a later entry of
    // the same name can still be found.
    for (const Asset& asset : assets)
        if (asset.ptr && asset.name == name) return &asset;
    if (Reported().FirstTime(name)) engine::Log::Warning("The asset bank has no asset named '{}'", name);
    return nullptr;
}

// The first loaded asset of that name decides: if a font and a sprite share a name, only the
// earlier one can be reached.
const void* AssetBank::GetOfKind(const std::string& name, Kind kind) const {
    const Asset* asset = Get(name);
    if (!asset) return nullptr;
    if (asset->kind == kind) return asset->ptr.get();
    // The key joins name and asked kind, so each wrong kind is logged once, apart from the report
    // for a missing name.
    if (Reported().FirstTime(name + "#" + KindName(kind)))
        engine::Log::Warning("The asset bank's '{}' is a {}, not a {}", name, KindName(asset->kind),
                             KindName(kind));
    return nullptr;
}

const engine::Font* AssetBank::GetFont(const std::string& name) const {
    // The cast from void is unchecked and relies on the kind test in GetOfKind. The bank keeps its
    // share of the font, so the caller must not delete it.
    return static_cast<const engine::Font*>(GetOfKind(name, Kind::Font));
}

const engine::Sprite* AssetBank::GetSprite(const std::string& name) const {
    return static_cast<const engine::Sprite*>(GetOfKind(name, Kind::Sprite));
}

const engine::TextAsset* AssetBank::GetTextAsset(const std::string& name) const {
    return static_cast<const engine::TextAsset*>(GetOfKind(name, Kind::Text));
}

}  // namespace Quarnel::Tindral::Framework

namespace engine {

void Codec<Quarnel::Tindral::Framework::AssetBank::Asset>::Read(Asset& v, const Json& j, ReadContext& c,
                                                                const std::string& p) {
    using Kind = Quarnel::Tindral::Framework::AssetBank::Kind;
    // Clearing first means that a failed read leaves no pointer from an earlier value, and Get
    // skips the entry.
    v = {};
    if (!j.is_string()) return ReadTypeError(c, p, "an asset path", j);
    v.path = j.get<std::string>();
    if (!Asset::KindOf(v.path, v.kind))
        return c.Error(p,
                       "cannot tell what kind of asset '" + v.path +
                           "' is: give a font (.ttf, .otf), a sprite (.svg, .png), a text (.txt, .json, .md) "
                           "or an audio clip (.wav, .ogg)");
    switch (v.kind) {
        case Kind::Font:
            v.ptr = Quarnel::Tindral::Framework::Load<Font>(c, p, v.path);
            break;
        case Kind::Sprite:
            v.ptr = Quarnel::Tindral::Framework::Load<Sprite>(c, p, v.path);
            break;
        case Kind::Text:
            v.ptr = Quarnel::Tindral::Framework::Load<TextAsset>(c, p, v.path);
            break;
        case Kind::AudioClip:
            v.ptr = Quarnel::Tindral::Framework::Load<AudioClip>(c, p, v.path);
            break;
    }
    // A sprite's own name is known only after loading, so this comes last; a sprite that failed to
    // load is named from its path.
    v.name = v.kind == Kind::Sprite && v.ptr ? static_cast<const Sprite*>(v.ptr.get())->name
                                             : Asset::NameOf(v.path);
}

}  // namespace engine

#pragma once
// AssetBank: a named list of fonts, sprites, text assets and clips for the page engine.
// In data it is a list of asset paths under the data folder; the file's extension tells
// the kind (.ttf/.otf font, .svg/.png sprite, also "sheet.svg#part"; .txt/.json/.md
// text; .wav/.ogg audio clip). An asset's name is the sprite's own name, or else the
// file name without folder and extension. Lookups compare names exactly, in list order.

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarnel::Tindral::Framework {

class AssetBank {
public:
    enum class Kind { Font, Sprite, Text, AudioClip };

    // One engine asset of any kind.
    class Asset {
    public:
        Kind kind = Kind::Text;
        std::string path;  // as written in data
        std::string name;
        std::shared_ptr<const void> ptr;

        // The asset's kind for a path, by extension; false when the extension names none.
        static bool KindOf(const std::string& path, Kind& kind);
        // The asset's name for a path: the file name without folder, extension or "#part".
        static std::string NameOf(const std::string& path);
    };

    std::vector<Asset> assets;

    // The first asset named `name`; none (logged once per name) if there is none.
    const Asset* Get(const std::string& name) const;
    // Get(name) when that asset is of the asked kind; otherwise none (logged once).
    const engine::Font* GetFont(const std::string& name) const;
    const engine::Sprite* GetSprite(const std::string& name) const;
    const engine::TextAsset* GetTextAsset(const std::string& name) const;

private:
    const void* GetOfKind(const std::string& name, Kind kind) const;
};

}  // namespace Quarnel::Tindral::Framework

template <>
struct engine::Codec<Quarnel::Tindral::Framework::AssetBank::Asset> {
    using Asset = Quarnel::Tindral::Framework::AssetBank::Asset;
    static std::string Name() { return "asset path"; }
    static void Read(Asset& v, const Json& j, ReadContext& c, const std::string& p);
    static Json Write(const Asset& v, const WriteContext&) { return v.ptr ? Json(v.path) : Json(nullptr); }
    static void Copy(Asset& d, const Asset& s, const CloneContext&) { d = s; }
};

SL_STRUCT(Quarnel::Tindral::Framework::AssetBank) {
    t.Field("assets", &Quarnel::Tindral::Framework::AssetBank::assets);
}

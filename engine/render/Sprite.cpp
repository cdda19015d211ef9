/*
 * Builds sprites from an image file and its sidecar, or over an image already in memory, and
 * derives their world box and texture coordinates. LoadFromFile splits the path, reads the
 * sidecar, then the image, and ends in Create for the whole image as for a sub-sprite. Rectangles
 * stay in image pixels with y down, while bounds() works in world units with y up. Both bounds()
 * and uv() are computed from the fields at each call, so a changed field needs no refresh.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteMeta.h"

#include <map>

namespace engine {
namespace {

// Sub-sprites of one image share its decoded pixels while any of them is alive.
std::shared_ptr<const TextureSource> LoadImageShared(const std::string& path, std::string& error) {
    // Weak pointers, so the map keeps no image alive; an expired one is loaded again and its place
    // overwritten.
    static std::map<std::string, std::weak_ptr<const TextureSource>> images;
    if (auto it = images.find(path); it != images.end())
        if (auto alive = it->second.lock()) return alive;
    std::shared_ptr<const TextureSource> loaded = TextureSource::LoadFile(path, error);
    if (loaded) images[path] = loaded;
    return loaded;
}

std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // "sprites/ship.svg" gives "ship"; a name whose only dot comes first, such as ".svg", is kept
    // whole.
    const size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

bool RectInside(const PixelRect& r, const TextureSource& t) {
    // Touching the edge is allowed: x 48 with width 16 fits an image 64 wide.
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= t.width() &&
           r.y + r.height <= t.height();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const TextureSource> texture, std::string name,
                                       PixelRect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture && (rect.width <= 0 || rect.height <= 0))
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->name = std::move(name);
    s->rect = rect;
    s->pivot = pivot;
    // size() divides by this, so zero and negative values become the default.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::string& fullPath, std::string& error) {
    const size_t slash = fullPath.find_last_of('/');
    // The search starts at the last slash, so a '#' in a folder name is not taken for the start of
    // a sub-sprite's name.
    const size_t hash = fullPath.find('#', slash == std::string::npos ? 0 : slash);
    const std::string imagePath = fullPath.substr(0, hash);
    const std::string subName = hash == std::string::npos ? "" : fullPath.substr(hash + 1);

    const std::optional<SpriteMeta> meta = ReadSpriteMeta(imagePath + ".meta.json", error);
    if (!meta) return nullptr;
    std::shared_ptr<const TextureSource> image = LoadImageShared(imagePath, error);
    if (!image) return nullptr;

    // A path that ends in a bare '#' lands here too and loads the whole image.
    if (subName.empty()) {
        auto whole = Create(image, Stem(imagePath), {}, meta->pivot, meta->pixelsPerUnit);
        for (size_t i = 0; i < meta->regions.size(); ++i) {
            if (RectInside(meta->regions[i], *image)) continue;
            error = imagePath + ".meta.json: /regions/" + std::to_string(i) + ": lies outside the " +
                    std::to_string(image->width()) + "x" + std::to_string(image->height()) + " image";
            return nullptr;
        }
        whole->regions = meta->regions;
        return whole;
    }

    const auto entry = meta->sprites.find(subName);
    if (entry == meta->sprites.end()) {
        error = "no sprite '" + subName + "' in " + imagePath + ".meta.json";
        return nullptr;
    }
    if (!RectInside(entry->second.rect, *image)) {
        error = imagePath + ".meta.json: /sprites/" + subName + "/rect: lies outside the " +
                std::to_string(image->width()) + "x" + std::to_string(image->height()) + " image";
        return nullptr;
    }
    return Create(image, subName, entry->second.rect, entry->second.pivot.value_or(meta->pivot),
                  meta->pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // A 64x32 sprite at 100 pixels per unit with pivot [0.5, 0] spans -0.32 to 0.32 in x and 0 to
    // 0.32 in y.
    const Vector2 lo = -pivot * s;
    return Bounds::FromMinMax({lo.x, lo.y, 0}, {lo.x + s.x, lo.y + s.y, 0});
}

UvRect Sprite::uv() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Rect [0, 32, 16, 16] of a 64x64 image gives u 0 to 0.25 and v 0.5 to 0.75.
    return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

}  // namespace engine

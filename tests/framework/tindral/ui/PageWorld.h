#pragma once
// A framework world with one screen-space canvas whose units are screen pixels (the
// reference resolution is the 540×960 screen), a page rectangle on it, and an asset
// bank of sprites made in code, for the page engine and the scroll boxes.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/AssetBank.h"
#include "framework/tindral/ui/PageEngine.h"

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

namespace F = Quarnel::Tindral::Framework;
namespace U = Quarnel::Tindral::UI;

// A plain sprite of `width` × `height` pixels, named `name`.
inline std::shared_ptr<const engine::Sprite> MakeSprite(const std::string& name, int width, int height) {
    engine::PixelBuffer pixels(width, height);
    return engine::Sprite::Create(engine::TextureSource::FromPixels(name, std::move(pixels)), name);
}

// An asset of the bank, as reading a bank from data makes it.
inline void Put(F::AssetBank& bank, F::AssetBank::Kind kind, const std::string& path,
                std::shared_ptr<const void> asset) {
    F::AssetBank::Asset a;
    a.kind = kind;
    a.path = path;
    a.name = F::AssetBank::Asset::NameOf(path);
    a.ptr = std::move(asset);
    bank.assets.push_back(a);
}

inline void AddSprite(F::AssetBank& bank, const std::string& name, int width, int height) {
    Put(bank, F::AssetBank::Kind::Sprite, "sprites/" + name + ".png", MakeSprite(name, width, height));
}

inline void AddText(F::AssetBank& bank, const std::string& name, const std::string& text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = text;
    Put(bank, F::AssetBank::Kind::Text, "pages/" + name + ".txt", asset);
}

// DejaVu Sans again, as a font of its own under `name`.
inline std::shared_ptr<const engine::Font> AddFont(F::AssetBank& bank, const std::string& name) {
    std::string error;
    std::shared_ptr<const engine::Font> font = engine::Font::LoadFromFile(engine::Font::kDefaultPath, error);
    Put(bank, F::AssetBank::Kind::Font, "fonts/" + name + ".ttf", font);
    return font;
}

class PageWorld {
public:
    PageWorld() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->scaler.referenceResolution = {540, 960};
    }

    // A UI rectangle of `size` at the canvas's centre.
    engine::RectTransform* Box(const std::string& name, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        return rt;
    }

    // Runs `script` on a fresh 400 × 300 page (or `size`); the height used.
    float Run(const std::string& script, engine::Vector2 size = {400, 300}, bool allCaps = false) {
        page = Box("Page", size)->transform();
        return U::PageEngine::ExecuteScript(page, size, script, bank, allCaps, "&", "|");
    }

    // The page's elements in order.
    std::vector<engine::GameObject*> Elements() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : page->children()) out.push_back(t->gameObject());
        return out;
    }
    engine::GameObject* Element(size_t i) const { return page->GetChild(static_cast<int>(i))->gameObject(); }
    static engine::Vector2 At(engine::GameObject* e) {
        return e->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    static engine::Vector2 SizeOf(engine::GameObject* e) {
        return e->GetComponent<engine::RectTransform>()->sizeDelta;
    }
    static engine::Text* TextOf(engine::GameObject* e) { return e->GetComponent<engine::Text>(); }

    // The preferred height of a line of `text` in the default font at `size` on this canvas.
    float LineHeight(const std::string& text = "Hello", int size = 32) {
        engine::Transform* saved = page;
        engine::Transform* probe = Box("Probe", {10, 10})->transform();
        engine::Text* t = U::PageEngine::_AddText(probe, {}, size, 1, 0, engine::Color::White(), text);
        const float h = t->rectTransform()->sizeDelta.y;
        engine::DestroyImmediate(probe->gameObject());
        page = saved;
        return h;
    }

    FrameworkWorld fw;
    engine::Canvas* canvas = nullptr;
    engine::Transform* page = nullptr;
    F::AssetBank bank;
};

}  // namespace test

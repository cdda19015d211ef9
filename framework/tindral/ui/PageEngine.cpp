/*
 * Starts page scripts and supplies the helpers that measure, create and place page elements.
 * ExecuteScript hands the script to a PageRun and returns its result. Texts and images both begin
 * in AddElement, which parents, scales and turns a new object, and then receive their content and
 * size; Place moves an element afterwards according to its alignment. Fonts and sprites are found
 * by name in the asset bank, and a link is a separate component added to a graphic that already
 * exists.
 */
#include "framework/tindral/ui/PageEngine.h"

#include "framework/tindral/ui/Link.h"
#include "framework/tindral/ui/PageRun.h"
#include "framework/tindral/ui/PageStrings.h"
#include "framework/tindral/ui/PageValues.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Quarnel::Tindral::UI {

using namespace engine;

namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// A new element under `parent`, keeping local coordinates, centred on the page origin.
GameObject* AddElement(Transform* parent, const std::string& name, float scale, float rotation) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->AddComponent<RectTransform>();
    go->transform()->SetLocalScale({scale, scale, scale});
    go->transform()->SetLocalEulerAngles({0, 0, rotation});
    return go;
}
}  // namespace

PageEngine::Preset PageEngine::InitialSettings() {
    Preset p;
    // This is one of the words Place acts on; fields not set here keep the defaults of Preset.
    p.textAlignment = "middle";
    p.imageAlignment = "middle";
    return p;
}

float PageEngine::ExecuteScript(Transform* transform, Vector2 size, const std::string& script,
                                const Framework::AssetBank& assets, bool allCaps,
                                const std::string& dataBreak, const std::string& lineBreak) {
    if (!transform) {
        Log::Warning("A page script was given no transform to build under; nothing is made");
        return 0;
    }
    PageRun run(transform, size, assets, allCaps, dataBreak, lineBreak);
    return run.Run(script);
}

bool PageEngine::_GetBool(const std::string& data) {
    return PageValues::Bool(data);
}

Color PageEngine::_GetColor(const std::string& data, Color color) {
    // Data that gives no colour falls back to the colour passed in.
    return PageValues::Colour(data, color).value_or(color);
}

// Breaks lines greedily at spaces: words are added to the current line while the measured result
// fits, and the word that no longer fits starts the next one. Breaks already in the input are
// kept, since each input line is handled alone.
std::vector<std::string> PageEngine::_FitText(const std::vector<std::string>& lines, const Font* font,
                                              int fontSize, float width) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (line.empty()) {
            // An empty input line is kept as an empty output line, which preserves vertical gaps.
            out.emplace_back();
            continue;
        }
        std::string current;
        for (std::string_view word : PageStrings::Split(line, ' ')) {
            std::string candidate = current;
            candidate += word;
            // The comparison is strict: at width 100, a candidate measuring exactly 100 is already
            // moved to a new line. The candidate ends in the word itself, so no trailing space is
            // measured.
            if (width > _GetTextWidth(candidate, font, fontSize)) {
                current = std::move(candidate);
                current += ' ';
                continue;
            }
            out.emplace_back(PageStrings::Trim(current));
            current = word;
            current += ' ';
        }
        // Writes out the last line, which no later word has pushed out.
        if (!current.empty()) out.emplace_back(PageStrings::Trim(current));
    }
    return out;
}

float PageEngine::_GetTextWidth(const std::string& text, const Font* font, int fontSize) {
    const Font* f = font ? font : Font::Default().get();
    if (!f) return 0;
    // A size outside the font's limits is measured at the nearest limit.
    return f->Measure(text, std::clamp(fontSize, Font::kMinPixelSize, Font::kMaxPixelSize)).width;
}

Vector2 PageEngine::PreferredSize(Text* text) {
    const float width = text->preferredWidth();
    // An empty text borrows a single space to obtain a line height and is then emptied again; its
    // width was taken before that, so the space does not add to it.
    if (!text->text.empty()) return {width, text->preferredHeight()};
    text->text = " ";
    const float height = text->preferredHeight();
    text->text.clear();
    return {width, height};
}

Text* PageEngine::_AddText(Transform* transform, const Asset<Font>& font, int size, float scale,
                           float rotation, Color color, const std::string& text) {
    GameObject* go = AddElement(transform, text, scale, rotation);
    auto* t = go->AddComponent<Text>();
    t->font = font;
    t->fontSize = size;
    // Overflow on both axes keeps the component from wrapping or cutting the text by itself.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->verticalOverflow = VerticalWrapMode::Overflow;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    t->text = text;
    // Comes after the font, size and text are set, because the measurement depends on them.
    t->rectTransform()->sizeDelta = PreferredSize(t);
    return t;
}

Image* PageEngine::_AddImage(Transform* transform, const Asset<Sprite>& sprite, float scale, float rotation,
                             Color color) {
    GameObject* go = AddElement(transform, sprite ? sprite->name : std::string(), scale, rotation);
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    // Images and texts let taps through until AttachLink turns this on.
    image->raycastTarget = false;
    image->SetNativeSize();
    return image;
}

float PageEngine::_AddImages(Transform* transform, const Framework::AssetBank& assets,
                             const std::vector<std::string>& sprites, float x, float y, float space,
                             float scale, float rotation, Color color) {
    std::vector<Asset<Sprite>> found;
    found.reserve(sprites.size());
    for (const std::string& name : sprites) {
        found.push_back(SpriteAsset(assets, name));
        // All sprites are looked up before the first image is made, so one missing name leaves no
        // partial row behind.
        if (!found.back()) return 0;
    }
    if (found.empty()) return 0;
    float total = 0, tallest = 0;
    for (const Asset<Sprite>& s : found) {
        total += s->rect.width + space;
        tallest = std::max(tallest, s->rect.height);
    }
    // The first centre as the row's own rule gives it; then one spacing per gap.
    const float first = found.size() > 1 ? x + scale * (found[0]->rect.width / 2 - space / 2 - total / 2) : x;
    // y is the top edge of the row: with y 0, a tallest sprite of 40 and scale 2, the centres lie
    // at -40. Shorter sprites share that centre line.
    Vector2 centre(first, y - scale * tallest / 2);
    for (size_t i = 0; i < found.size(); ++i) {
        Image* image = _AddImage(transform, found[i], scale, rotation, color);
        image->rectTransform()->anchoredPosition = centre;
        // The step covers half of each neighbour plus the space: widths 20 and 40 with space 10 at
        // scale 1 give 10 + 10 + 20 = 40. The last image has no neighbour to step to.
        if (i + 1 < found.size())
            centre.x += scale * (found[i]->rect.width / 2 + space + found[i + 1]->rect.width / 2);
    }
    // The height is the sprite's own, not multiplied by scale.
    return tallest;
}

Link* PageEngine::AttachLink(Graphic* graphic, const std::string& address) {
    auto* link = graphic->gameObject()->AddComponent<Link>();
    link->link = address;
    // The element has to catch the pointer for the Link to receive a tap.
    graphic->raycastTarget = true;
    return link;
}

void PageEngine::_CreateLink(Text* text, const std::string& link, Color color) {
    text->color = color;
    // The colour above is applied whatever the address is; only these prefixes also get a Link.
    if (StartsWith(link, "http") || StartsWith(link, "www")) AttachLink(text, link);
}

void PageEngine::Place(RectTransform* element, const std::string& alignment, float x, float y,
                       float pageWidth, float width, float border) {
    // On a page 400 wide with x 0, an element 100 wide and border 10 goes to -140 for left and 140
    // for right. The border plays no part for middle, and an unlisted word leaves the position
    // alone.
    if (alignment == "middle")
        element->anchoredPosition = {x, y};
    else if (alignment == "left")
        element->anchoredPosition = {x - pageWidth / 2 + width / 2 + border, y};
    else if (alignment == "right")
        element->anchoredPosition = {x + pageWidth / 2 - width / 2 - border, y};
}

Asset<Font> PageEngine::FontAsset(const Framework::AssetBank& assets, const std::string& name) {
    // The cast below checks nothing at run time, so the typed lookup must succeed first. The
    // returned asset shares ownership of the font with the bank.
    if (!assets.GetFont(name)) return {};
    const Framework::AssetBank::Asset* a = assets.Get(name);
    return {std::static_pointer_cast<const Font>(a->ptr), a->path};
}

Asset<Sprite> PageEngine::SpriteAsset(const Framework::AssetBank& assets, const std::string& name) {
    // Guards the sprite cast in the same way as FontAsset does for fonts.
    if (!assets.GetSprite(name)) return {};
    const Framework::AssetBank::Asset* a = assets.Get(name);
    return {std::static_pointer_cast<const Sprite>(a->ptr), a->path};
}

}  // namespace Quarnel::Tindral::UI

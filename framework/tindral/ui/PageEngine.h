#pragma once
// PageEngine: builds a page of UI elements from a page script, a small line-oriented
// text format: lines of text word-wrapped to the page width, links, single images, rows
// of images and a background image, laid out from the top of the page downwards with a
// moving cursor. The page's origin is its centre, y up; the cursor starts at the top
// edge (x 0, y half the page height). The elements are made children of the page
// transform, named after their text or sprite; the height used is returned.
//
// The script, once trimmed, is split into lines at line feeds (a carriage return counts
// as one). A line is "key=value" with exactly one "=", key and value taken as they are
// (so "x = 10" has the key "x " and is ignored), or exactly "reset"; every other line is
// ignored. The value splits into fields at the first character of `dataBreak`: the first
// is the main argument, the second an address. Keys, in the order they are met:
//
//   verticalSpacing=true|false   text lines and single images move the cursor down
//   x=, y=, y+=                  cursor x, cursor y (× scale), cursor down (and total up)
//   textColor=, linkColor=, imageColor=   r,g,b[,a] floats in [0, 1]; three keep alpha
//   textAlignment=, imageAlignment=       left | middle | right (other: not positioned)
//   font=NAME  fontSize=N  lineSpacing=F  rotation=DEG  scale=F  textBorders=PX
//   textCropping=true|false     word-wrap text to the page width less textBorders
//   imageRowSpacing=PX           gap of image rows
//   saveSettings=SLOT, loadSettings=SLOT   16 slots (0-15) of every setting above
//   text=TEXT                    lines of text ("|" or "\n" in the text break lines)
//   textAsset=NAME               lines from a text asset (missing: one empty line)
//   link=TEXT&ADDRESS            text in the link colour, opening an http/www address
//   image=SPRITE[&ADDRESS]       a single image (a missing sprite ends the script)
//   backgroundImage=SPRITE       an image at the page origin; the cursor stays
//   imageRow=A,B,C               a row of images (one missing: none, the cursor moves l)
//   reset                        every setting back to its start (not font, cursor, total)
//
// A line advances the cursor by scale × h + 2 × lineSpacing × scale, h its preferred
// height. Fonts, sprites and text assets are found by name in the asset bank; a missing
// font gives the default font.
//
// What the format leaves open is settled here: a value that does not read (a number,
// a colour, a slot outside 0-15, the load of a slot not saved in this run) makes its
// line ignored and logged; numbers beyond ±1e6, font sizes outside 1-512 and scales
// beyond ±100 are refused the same way. Text that is not valid UTF-8 is repaired (bad
// bytes show as U+FFFD). A page holds at most kMaxElements elements and a text line at
// most kMaxLineBytes bytes (the rest is cut, logged), so that no script can take the
// game's memory; at most kMaxReports problems are logged per script.

#include "framework/tindral/framework/AssetBank.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarnel::Tindral::UI {

class Link;

class PageEngine {
public:
    PageEngine() = delete;

    // Every setting a "saveSettings" line keeps; the defaults are a new preset's.
    class Preset {
    public:
        engine::Color imageColor{1, 1, 1, 1};
        engine::Color textColor{1, 1, 1, 1};
        engine::Color linkColor{1, 0, 0, 1};
        bool textCropping = true;
        int32_t textBorders = 0;
        std::string fontName;
        int32_t fontSize = 32;
        float scale = 1;
        bool verticalSpacing = true;
        int32_t imageRowSpacing = 8;
        float lineSpacing = 1;
        float rotation = 0;
        std::string textAlignment;
        std::string imageAlignment;

        friend bool operator==(const Preset&, const Preset&) = default;
    };

    static constexpr int kPresetSlots = 16;
    static constexpr size_t kMaxElements = 5000;
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr int kMaxReports = 20;
    static constexpr int32_t kMaxFontSize = 512;
    static constexpr float kMaxScale = 100;

    // The settings at the start of a run and after "reset" (both alignments "middle").
    static Preset InitialSettings();

    // Runs `script`, making its elements under `transform` for a page of `size` (width,
    // height); returns the height used. `dataBreak`'s first character separates the
    // fields of a value; `lineBreak` marks a line break inside text; `allCaps` sets all
    // text in upper case.
    static float ExecuteScript(engine::Transform* transform, engine::Vector2 size, const std::string& script,
                               const Framework::AssetBank& assets, bool allCaps, const std::string& dataBreak,
                               const std::string& lineBreak);

    // True only for exactly "true".
    static bool _GetBool(const std::string& data);
    // "r,g,b" (alpha of `color` kept) or "r,g,b,a"; `color` for anything else.
    static engine::Color _GetColor(const std::string& data, engine::Color color);
    // Word-wraps each line at single spaces to lines narrower than `width` (measured at
    // `fontSize`); a word too wide for a line of its own is not broken.
    static std::vector<std::string> _FitText(const std::vector<std::string>& lines, const engine::Font* font,
                                             int fontSize, float width);
    // The preferred width of `text` in `font` (the default font when none) at `fontSize`,
    // as a text element outside any canvas measures it.
    static float _GetTextWidth(const std::string& text, const engine::Font* font, int fontSize);

    // A text element under `transform`: overflowing both ways, centred, sized to its
    // preferred size, scaled, rotated and coloured; it takes no pointer input.
    static engine::Text* _AddText(engine::Transform* transform, const engine::Asset<engine::Font>& font,
                                  int size, float scale, float rotation, engine::Color color,
                                  const std::string& text);
    // An image element under `transform` at the sprite's native size; no pointer input.
    static engine::Image* _AddImage(engine::Transform* transform, const engine::Asset<engine::Sprite>& sprite,
                                    float scale, float rotation, engine::Color color);
    // A row of images centred on `x`, hanging below `y`, `space` pixels apart; none when
    // one sprite is missing. Returns the tallest sprite's height, or 0.
    static float _AddImages(engine::Transform* transform, const Framework::AssetBank& assets,
                            const std::vector<std::string>& sprites, float x, float y, float space,
                            float scale, float rotation, engine::Color color);
    // Colours `text` as a link; for an address that starts with "http" or "www" it also
    // gets a Link to that address and takes pointer input.
    static void _CreateLink(engine::Text* text, const std::string& link, engine::Color color);

    // Gives the element of `graphic` a Link to `address` and lets it take pointer input.
    static Link* AttachLink(engine::Graphic* graphic, const std::string& address);

    // The preferred size of an element made above: an empty line is as tall as a line.
    static engine::Vector2 PreferredSize(engine::Text* text);
    // Places an element's centre by alignment on a page `pageWidth` wide, `border` in from
    // either side for left and right; other alignments leave it where it is.
    static void Place(engine::RectTransform* element, const std::string& alignment, float x, float y,
                      float pageWidth, float width, float border);

    // The font and sprite of a bank as assets elements can hold; empty when missing.
    static engine::Asset<engine::Font> FontAsset(const Framework::AssetBank& assets, const std::string& name);
    static engine::Asset<engine::Sprite> SpriteAsset(const Framework::AssetBank& assets,
                                                     const std::string& name);

    // What a designer should hear about a script before it runs: unknown keys, keys with
    // spaces, lines with several "=", values that do not read. One line per problem.
    static std::vector<std::string> CheckScript(std::string_view script, const std::string& dataBreak);
};

}  // namespace Quarnel::Tindral::UI

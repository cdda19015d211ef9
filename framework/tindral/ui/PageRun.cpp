/*
 * Turns a page script into child elements of the page, one line at a time, and adds up the height
 * used. Run hands each line to Line, which finds the key, and Apply passes the value on to change
 * settings or make elements. Settings, cursor and preset slots are shared by these steps, so a
 * setting counts only for the lines after it. A value that does not read is reported and the run
 * goes on; a missing single or background sprite, or a full page, returns Flow::Stop. An object
 * serves one Run, since its total and slots are not cleared.
 */
#include "framework/tindral/ui/PageRun.h"

#include "framework/tindral/ui/PageStrings.h"
#include "framework/tindral/ui/PageValues.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace Quarnel::Tindral::UI {

using namespace engine;

namespace {
constexpr size_t kShownLineBytes = 80;

// "Canvas/Credits/Content": where the page is, for the log.
std::string PathOf(const Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
    return path;
}

bool KnownAlignment(std::string_view a) {
    return a == "left" || a == "middle" || a == "right";
}
}  // namespace

// `assets` is kept by reference and must outlive the run, while the break strings are copied.
// Children already under the page are counted here so that Made can leave them out of the element
// limit.
PageRun::PageRun(Transform* page, Vector2 size, const Framework::AssetBank& assets, bool allCaps,
                 const std::string& dataBreak, const std::string& lineBreak)
    : page_(page),
      size_(size),
      assets_(assets),
      allCaps_(allCaps),
      dataBreak_(dataBreak),
      lineBreak_(lineBreak),
      where_(PathOf(page)),
      settings_(PageEngine::InitialSettings()),
      y_(size.y / 2),
      startChildren_(page ? static_cast<size_t>(page->childCount()) : 0) {}

// Report goes on counting past its limit without logging, so 25 problems give 20 messages and then
// "5 more" here.
PageRun::~PageRun() {
    if (reports_ > PageEngine::kMaxReports)
        Log::Warning("Page '{}': {} more problems not shown", where_, reports_ - PageEngine::kMaxReports);
}

float PageRun::Run(std::string_view script) {
    // After a repair, `script` and `line_` are views into this string, so it is declared outside
    // the `if` to live through the loop.
    std::string repaired;
    if (!PageStrings::ValidUtf8(script)) {
        repaired = PageStrings::RepairUtf8(script);
        script = repaired;
        Log::Warning("Page '{}': the script is not valid UTF-8; each bad byte shows as U+FFFD", where_);
    }
    for (std::string_view line : PageStrings::ScriptLines(script)) {
        ++lineNumber_;
        if (Line(line) == Flow::Stop) break;
    }
    return total_;
}

PageRun::Flow PageRun::Line(std::string_view line) {
    line_ = line;
    if (line == "reset") {
        // The font name is taken out before the settings are overwritten and put back afterwards.
        // Cursor, total and preset slots are separate members, so they are untouched.
        const std::string font = std::move(settings_.fontName);
        settings_ = PageEngine::InitialSettings();
        settings_.fontName = font;
        return Flow::Go;
    }
    // A text holding "=" loses its whole line: "text=a=b" has two and makes nothing. Past this
    // check the find below cannot fail.
    if (PageStrings::Count(line, '=') != 1) return Flow::Go;
    const size_t eq = line.find('=');
    const auto key = PageKeys::Find(line.substr(0, eq));
    if (!key) return Flow::Go;
    return Apply(*key, line.substr(eq + 1));
}

PageRun::Flow PageRun::Apply(PageKey key, std::string_view value) {
    // The fields are views into `value`, not copies. An empty `dataBreak_` has no first character
    // to split at, so the whole value becomes field 0. `fields[0]` is read unchecked below, so
    // there must be at least one field even for an empty value.
    const Fields fields = dataBreak_.empty() ? Fields{value} : PageStrings::Split(value, dataBreak_[0]);
    switch (key) {
        case PageKey::Text:
        case PageKey::TextAsset:
        case PageKey::Link:
            return AddText(key, fields);
        case PageKey::Image:
            return AddImage(fields);
        case PageKey::BackgroundImage:
            // Takes the whole value, so a `dataBreak` character stays part of the sprite's name.
            return AddBackground(value);
        case PageKey::ImageRow:
            return AddImageRow(fields[0]);
        case PageKey::SaveSettings:
        case PageKey::LoadSettings:
            Slot(key, fields[0]);
            return Flow::Go;
        default:
            Setting(key, fields[0]);
            return Flow::Go;
    }
}

void PageRun::Setting(PageKey key, std::string_view value) {
    PageEngine::Preset& s = settings_;
    switch (key) {
        case PageKey::VerticalSpacing:
            s.verticalSpacing = PageValues::Bool(value);
            return;
        case PageKey::TextCropping:
            s.textCropping = PageValues::Bool(value);
            return;
        case PageKey::X:
            // The scale is applied as it stands at this line: "scale=2" then "x=10" puts the
            // cursor at 20, and a later scale does not move it.
            if (const auto v = Number(value)) x_ = s.scale * *v;
            return;
        case PageKey::Y:
            // Leaves the total alone, unlike "y+=", which goes through Advance.
            if (const auto v = Number(value)) y_ = s.scale * *v;
            return;
        case PageKey::YPlus:
            if (const auto v = Number(value)) Advance(s.scale * *v);
            return;
        case PageKey::TextColor:
        case PageKey::LinkColor:
        case PageKey::ImageColor: {
            Color& colour = key == PageKey::TextColor   ? s.textColor
                            : key == PageKey::LinkColor ? s.linkColor
                                                        : s.imageColor;
            if (const auto c = PageValues::Colour(value, colour))
                colour = *c;
            else
                Report("not a colour (r,g,b or r,g,b,a); the colour stays");
            return;
        }
        case PageKey::TextAlignment:
        case PageKey::ImageAlignment:
            (key == PageKey::TextAlignment ? s.textAlignment : s.imageAlignment) = std::string(value);
            // The value is already stored, so an unknown alignment replaces the old one, where a
            // bad number or colour would leave it.
            if (!KnownAlignment(value))
                Report("not left, middle or right: the elements that follow stay at the page's centre");
            return;
        case PageKey::Font:
            s.fontName = std::string(value);
            return;
        case PageKey::FontSize:
            if (const auto v = Whole(value)) {
                if (*v >= 1 && *v <= PageEngine::kMaxFontSize)
                    s.fontSize = *v;
                else
                    Report(
                        fmt::format("font sizes go from 1 to {}; the size stays", PageEngine::kMaxFontSize));
            }
            return;
        case PageKey::ImageRowSpacing:
            if (const auto v = Whole(value)) s.imageRowSpacing = *v;
            return;
        case PageKey::TextBorders:
            if (const auto v = Whole(value)) s.textBorders = *v;
            return;
        case PageKey::LineSpacing:
            if (const auto v = Number(value)) s.lineSpacing = *v;
            return;
        case PageKey::Rotation:
            if (const auto v = Number(value)) s.rotation = *v;
            return;
        case PageKey::Scale:
            if (const auto v = Number(value)) {
                if (std::fabs(*v) <= PageEngine::kMaxScale)
                    s.scale = *v;
                else
                    Report(fmt::format("scales go up to {}; the scale stays", PageEngine::kMaxScale));
            }
            return;
        default:
            return;
    }
}

// The copy includes the font name, which "reset" leaves alone, but not the cursor or the total.
// The range check must come before the index into `presets_`, since the cast would turn a negative
// slot into a huge index.
void PageRun::Slot(PageKey key, std::string_view value) {
    const auto slot = Whole(value);
    if (!slot) return;
    if (*slot < 0 || *slot >= PageEngine::kPresetSlots)
        return Report(
            fmt::format("preset slots go from 0 to {}; the line is ignored", PageEngine::kPresetSlots - 1));
    std::optional<PageEngine::Preset>& preset = presets_[static_cast<size_t>(*slot)];
    if (key == PageKey::SaveSettings) {
        preset = settings_;
        return;
    }
    if (!preset) return Report("no settings were saved in that slot before; the settings stay");
    settings_ = *preset;
}

// ---- elements ------------------------------------------------------------------------

std::vector<std::string> PageRun::TextLines(PageKey key, const Fields& fields) {
    std::string text;
    if (key == PageKey::TextAsset) {
        const TextAsset* asset = assets_.GetTextAsset(std::string(fields[0]));
        if (asset)
            text = PageStrings::ValidUtf8(asset->text) ? asset->text : PageStrings::RepairUtf8(asset->text);
    } else {
        text = std::string(fields[0]);
    }
    // Breaks are applied before upper-casing, which would turn a written "\n" into "\N" and hide
    // it from the search.
    PageStrings::ReplaceAll(text, lineBreak_, "\n");
    PageStrings::ReplaceAll(text, "\\n", "\n");
    if (allCaps_) text = PageStrings::ToUpper(text);

    std::vector<std::string> lines;
    for (std::string_view line : PageStrings::Split(text, '\n')) {
        const std::string_view kept = PageStrings::CutUtf8(line, PageEngine::kMaxLineBytes);
        if (kept.size() < line.size())
            Report(fmt::format("a text line is cut at {} bytes", PageEngine::kMaxLineBytes));
        lines.emplace_back(kept);
    }
    return lines;
}

PageRun::Flow PageRun::AddText(PageKey key, const Fields& fields) {
    const Asset<Font>& font = CurrentFont();
    std::vector<std::string> lines = TextLines(key, fields);
    const PageEngine::Preset& s = settings_;
    if (s.textCropping)
        lines =
            PageEngine::_FitText(lines, font.get(), s.fontSize, size_.x - static_cast<float>(s.textBorders));
    // A link needs exactly two fields; with one or three the text stays plain, in the text colour.
    const bool link = key == PageKey::Link && fields.size() == 2;
    // `textBorders` covers both sides together, so each gets half in whole pixels: 5 gives 2.
    const float border = static_cast<float>(s.textBorders / 2);
    for (const std::string& line : lines) {
        if (!Room(1)) return Flow::Stop;
        Text* text = PageEngine::_AddText(page_, font, s.fontSize, s.scale, s.rotation, s.textColor, line);
        if (link) PageEngine::_CreateLink(text, std::string(fields[1]), s.linkColor);
        const Vector2 preferred = text->rectTransform()->sizeDelta;  // the preferred size
        // Half the line's step is taken before placing and half after, so the element's centre
        // lies in the middle of its space. With height 40, scale 1 and line spacing 1, each step
        // is 21, or 42 in all. Without vertical spacing, placing uses the cursor as it stands.
        const float step = s.scale * preferred.y / 2 + LineGap();
        if (s.verticalSpacing) Advance(step);
        PageEngine::Place(text->rectTransform(), s.textAlignment, x_, y_, size_.x, preferred.x, border);
        if (s.verticalSpacing) Advance(step);
    }
    return Flow::Go;
}

PageRun::Flow PageRun::AddImage(const Fields& fields) {
    const Asset<Sprite> sprite = PageEngine::SpriteAsset(assets_, std::string(fields[0]));
    if (!sprite) {
        ReportStop(fmt::format("there is no sprite '{}'", fields[0]));
        return Flow::Stop;
    }
    if (!Room(1)) return Flow::Stop;
    const PageEngine::Preset& s = settings_;
    Image* image = PageEngine::_AddImage(page_, sprite, s.scale, s.rotation, s.imageColor);
    const float step = s.scale * sprite->rect.height / 2 + LineGap();
    if (s.verticalSpacing) Advance(step);
    PageEngine::Place(image->rectTransform(), s.imageAlignment, x_, y_, size_.x, sprite->rect.width, 0);
    if (s.verticalSpacing) Advance(step);
    if (fields.size() == 2) PageEngine::AttachLink(image, std::string(fields[1]));
    return Flow::Go;
}

PageRun::Flow PageRun::AddBackground(std::string_view name) {
    const Asset<Sprite> sprite = PageEngine::SpriteAsset(assets_, std::string(name));
    if (!sprite) {
        ReportStop(fmt::format("there is no sprite '{}'", name));
        return Flow::Stop;
    }
    if (!Room(1)) return Flow::Stop;
    const PageEngine::Preset& s = settings_;
    PageEngine::_AddImage(page_, sprite, s.scale, s.rotation, s.imageColor);
    return Flow::Go;
}

PageRun::Flow PageRun::AddImageRow(std::string_view names) {
    std::vector<std::string> sprites;
    for (std::string_view n : PageStrings::Split(names, ',')) sprites.emplace_back(n);
    if (!Room(sprites.size())) return Flow::Stop;
    const PageEngine::Preset& s = settings_;
    const float tallest =
        PageEngine::_AddImages(page_, assets_, sprites, x_, y_, static_cast<float>(s.imageRowSpacing),
                               s.scale, s.rotation, s.imageColor);
    // The row hangs below the cursor, so one step after it is enough, whatever `verticalSpacing`
    // says. With a tallest sprite of 50, scale 2 and line spacing 1 the step is 102; when a sprite
    // is missing, only the gap of 2 is left.
    Advance(s.scale * tallest + LineGap());
    return Flow::Go;
}

// ---- helpers -------------------------------------------------------------------------

size_t PageRun::Made() const {
    // The counts are unsigned, so fewer children than at the start would wrap to a huge number;
    // nothing may remove the page's children during a run.
    return static_cast<size_t>(page_->childCount()) - startChildren_;
}

// y points up, so moving down subtracts. A negative step moves the cursor up and takes height off
// the total.
void PageRun::Advance(float step) {
    y_ -= step;
    total_ += step;
}

bool PageRun::Room(size_t count) {
    if (Made() + count <= PageEngine::kMaxElements) return true;
    ReportStop(fmt::format("a page holds at most {} elements", PageEngine::kMaxElements));
    return false;
}

// Looks the font up again only when its name has changed, so successive text lines share one
// lookup, even for a font that was not found. The reference is to a member, which a call after a
// font change overwrites.
const Asset<Font>& PageRun::CurrentFont() {
    if (fontLooked_ && fontName_ == settings_.fontName) return font_;
    fontLooked_ = true;
    fontName_ = settings_.fontName;
    // No name is the default font, not a missing one.
    font_ = fontName_.empty() ? Asset<Font>{} : PageEngine::FontAsset(assets_, fontName_);
    return font_;
}

std::optional<float> PageRun::Number(std::string_view value) {
    const auto v = PageValues::Float(value);
    if (!v)
        Report(fmt::format("not a number (with '.' for the decimal point, up to ±{:g}); the line is ignored",
                           PageValues::kMaxMagnitude));
    return v;
}

std::optional<int32_t> PageRun::Whole(std::string_view value) {
    const auto v = PageValues::Int(value);
    if (!v)
        Report(
            fmt::format("not a whole number (up to ±{:g}); the line is ignored", PageValues::kMaxMagnitude));
    return v;
}

void PageRun::Report(std::string_view problem) {
    if (++reports_ > PageEngine::kMaxReports) return;
    const std::string_view shown = PageStrings::CutUtf8(line_, kShownLineBytes);
    Log::Warning("Page '{}' line {} '{}{}': {}", where_, lineNumber_, shown,
                 shown.size() < line_.size() ? "..." : "", problem);
}

// Neither counted nor held back by the report limit, so the reason a page ended early is logged
// even after 20 problems.
void PageRun::ReportStop(std::string_view reason) {
    const std::string_view shown = PageStrings::CutUtf8(line_, kShownLineBytes);
    Log::Warning("Page '{}' stops at line {} '{}{}': {}", where_, lineNumber_, shown,
                 shown.size() < line_.size() ? "..." : "", reason);
}

}  // namespace Quarnel::Tindral::UI

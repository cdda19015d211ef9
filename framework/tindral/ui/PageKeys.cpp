/*
 * Keeps the one table that ties a script key's spelling to its PageKey and to the kind of value it
 * takes. Find searches it by name, while KindOf and NameOf search it by key through EntryOf. The
 * table is constant, so lookups share no changing state and can come in any order.
 */
#include "framework/tindral/ui/PageKeys.h"

#include <array>

namespace Quarnel::Tindral::UI {

namespace {
struct Entry {
    std::string_view name;
    PageKey key;
    PageValueKind kind;
};

// The size must match the rows: a spare row would be value-initialised with an empty name, and a
// line "=5" would then find it as VerticalSpacing. Rows are found by comparison, not by index.
constexpr std::array<Entry, 25> kKeys{{
    {"verticalSpacing", PageKey::VerticalSpacing, PageValueKind::Bool},
    {"x", PageKey::X, PageValueKind::Float},
    {"y", PageKey::Y, PageValueKind::Float},
    {"y+", PageKey::YPlus, PageValueKind::Float},
    {"textColor", PageKey::TextColor, PageValueKind::Colour},
    {"linkColor", PageKey::LinkColor, PageValueKind::Colour},
    {"imageColor", PageKey::ImageColor, PageValueKind::Colour},
    {"textAlignment", PageKey::TextAlignment, PageValueKind::Alignment},
    {"imageAlignment", PageKey::ImageAlignment, PageValueKind::Alignment},
    {"font", PageKey::Font, PageValueKind::Name},
    {"fontSize", PageKey::FontSize, PageValueKind::Int},
    {"imageRowSpacing", PageKey::ImageRowSpacing, PageValueKind::Int},
    {"lineSpacing", PageKey::LineSpacing, PageValueKind::Float},
    {"rotation", PageKey::Rotation, PageValueKind::Float},
    {"scale", PageKey::Scale, PageValueKind::Float},
    {"textBorders", PageKey::TextBorders, PageValueKind::Int},
    {"textCropping", PageKey::TextCropping, PageValueKind::Bool},
    {"saveSettings", PageKey::SaveSettings, PageValueKind::Slot},
    {"loadSettings", PageKey::LoadSettings, PageValueKind::Slot},
    {"text", PageKey::Text, PageValueKind::Content},
    {"textAsset", PageKey::TextAsset, PageValueKind::Name},
    {"link", PageKey::Link, PageValueKind::Content},
    {"image", PageKey::Image, PageValueKind::Name},
    {"backgroundImage", PageKey::BackgroundImage, PageValueKind::Name},
    {"imageRow", PageKey::ImageRow, PageValueKind::Name},
}};

const Entry& EntryOf(PageKey key) {
    for (const Entry& e : kKeys)
        if (e.key == key) return e;
    // Reached only for a PageKey without a row, which then passes for verticalSpacing, so a new
    // enumerator needs its row here.
    return kKeys.front();
}
}  // namespace

std::optional<PageKey> PageKeys::Find(std::string_view name) {
    for (const Entry& e : kKeys)
        if (e.name == name) return e.key;
    return std::nullopt;
}

PageValueKind PageKeys::KindOf(PageKey key) {
    return EntryOf(key).kind;
}

std::string_view PageKeys::NameOf(PageKey key) {
    return EntryOf(key).name;
}

}  // namespace Quarnel::Tindral::UI

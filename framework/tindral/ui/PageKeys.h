#pragma once
// The keys of a page script and the kind of value each takes. Keys are case-sensitive
// and compared exactly, so "x " (a space before "=") is no key.

#include <optional>
#include <string_view>

namespace Quarnel::Tindral::UI {

enum class PageKey {
    VerticalSpacing,
    X,
    Y,
    YPlus,
    TextColor,
    LinkColor,
    ImageColor,
    TextAlignment,
    ImageAlignment,
    Font,
    FontSize,
    ImageRowSpacing,
    LineSpacing,
    Rotation,
    Scale,
    TextBorders,
    TextCropping,
    SaveSettings,
    LoadSettings,
    Text,
    TextAsset,
    Link,
    Image,
    BackgroundImage,
    ImageRow,
};

enum class PageValueKind { Bool, Float, Int, Colour, Alignment, Name, Slot, Content };

struct PageKeys {
    // The key written as `name`; none for an unknown key.
    static std::optional<PageKey> Find(std::string_view name);
    static PageValueKind KindOf(PageKey key);
    static std::string_view NameOf(PageKey key);
};

}  // namespace Quarnel::Tindral::UI

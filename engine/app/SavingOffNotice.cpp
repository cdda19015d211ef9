/*
 * Draws a dark strip with one centred message across the top of the frame, sized from the frame's
 * height, and keeps the text layout between frames.
 */
#include "engine/app/SavingOffNotice.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color32 kStripColor{20, 20, 24, 210};
constexpr Color32 kTextColor{255, 214, 90, 255};

}  // namespace

SavingOffNotice::SavingOffNotice(const std::string& reason) : text_("Progress not saved: " + reason) {}

void SavingOffNotice::DrawOverlay(DrawList& list) {
    const Asset<Font>& font = Font::Default();
    if (!font) return;
    const float width = static_cast<float>(list.targetWidth());
    const float height = static_cast<float>(list.targetHeight());
    // A frame 960 pixels high gives 15-pixel text; below 832 the size stays at 12.
    const int pixelSize = std::max(12, list.targetHeight() / 64);
    const float padding = static_cast<float>(pixelSize) * 0.5f;
    // Laid out again only when the frame's size changes (a resized window).
    if (list.targetWidth() != laidOutWidth_ || list.targetHeight() != laidOutHeight_) {
        // At 540 by 960 the padding is 7.5, so lines wrap at 510; the floor of 1 keeps the width
        // positive in a tiny frame.
        font->Layout(text_, pixelSize, FontStyle::Normal, std::max(1.f, width - 4 * padding), layout_);
        laidOutWidth_ = list.targetWidth();
        laidOutHeight_ = list.targetHeight();
    }
    const float stripHeight = layout_.height() + 2 * padding;
    // y grows upward here: the strip ends at `height`, and the text starts one padding below that.
    list.AddRect({}, {0, height - stripHeight, width, stripHeight}, UvRect{}, kStripColor);
    DrawText(list, layout_,
             {.origin = {0, height - padding}, .boxWidth = width, .alignment = TextAlignment::Center},
             kTextColor);
}

}  // namespace engine

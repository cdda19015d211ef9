#pragma once
// A strip along the top of the screen, drawn over everything, telling the player that
// progress is not being saved and why ("another copy of the game is running"). The
// application shows it for the whole run when the saved store could not be opened for
// saving, so a player never plays on believing the progress is kept.

#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace engine {

class SavingOffNotice final : public OverlayDrawer {
public:
    // `reason`: words for the player, as Prefs::savingOffReason() gives them.
    explicit SavingOffNotice(const std::string& reason);

    const std::string& text() const { return text_; }
    void DrawOverlay(DrawList& list) override;

private:
    std::string text_;
    TextLayout layout_;
    // The frame size `layout_` was made for; 0: none yet.
    int laidOutWidth_ = 0;
    int laidOutHeight_ = 0;
};

}  // namespace engine

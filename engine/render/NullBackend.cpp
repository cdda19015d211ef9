/*
 * Answers the back end's calls without drawing: a size that is not positive falls back to the
 * screen's frame, submitting counts commands, and saving fails with a message.
 */
#include "engine/render/NullBackend.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"

namespace engine {

int NullBackend::width() const {
    return width_ > 0 ? width_ : Screen::frameWidth();
}
int NullBackend::height() const {
    return height_ > 0 ? height_ : Screen::frameHeight();
}

int NullBackend::Submit(const DrawList& list) {
    return static_cast<int>(list.commands().size());
}

bool NullBackend::SaveFrame(const std::string&, std::string& error) {
    error = "the null back end keeps no pixels";
    return false;
}

}  // namespace engine

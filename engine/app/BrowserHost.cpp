#ifdef __EMSCRIPTEN__
#include "engine/app/BrowserHost.h"

#include "engine/app/Session.h"
#include "engine/core/Screen.h"
#include "engine/input/AppEvent.h"
#include "engine/scene/SceneDump.h"
#include "engine/storage/BrowserStorage.h"
#include "engine/storage/Prefs.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

namespace engine {
namespace {

// Made once and never destroyed: the browser goes on calling frames after main returns,
// for as long as the page lives.
Session* session = nullptr;

// Tells the page that the run is over, with its exit code, so that it can say so.
void ReportEnd(int code) {
    EM_ASM(
        {
            if (Module["starlanceEnded"]) Module["starlanceEnded"]($0);
        },
        code);
}

void RunFrame() {
    if (session->Frame()) return;
    emscripten_cancel_main_loop();
    ReportEnd(session->End());
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) {
        // No frame runs while hidden, and a phone may end a hidden page without a word:
        // pause and save now rather than at the next frame.
        DeliverAppEvent(session->world(), AppEvent::FocusLost);
        Prefs::Save();
        // The other files of the save folder (the analytics log) go along, from the tab
        // that owns the save only.
        if (Prefs::IsOpen()) BrowserStorage::Flush();
        return EM_FALSE;
    }
    session->RestartFrameClock();
    DeliverAppEvent(session->world(), AppEvent::FocusGained);
    return EM_FALSE;
}

}  // namespace

// The scene tree as --dump-json writes it, with the frame's size and where the screen
// lies in it: for the browser test, and for a look inside the running game from the
// page's console (Module.starlanceDump()). The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* starlance_dump_json() {
    static std::string text;
    if (!session) return "{}";
    Json out = DumpWorld();
    const PixelBox& area = Screen::area();
    out["screen"] = {{"frame", {Screen::frameWidth(), Screen::frameHeight()}},
                     {"area", {area.x, area.y, area.width, area.height}}};
    text = out.dump();
    return text.c_str();
}

int RunInBrowser(const Options& options) {
    session = new Session(options);
    if (const std::optional<int> early = session->Begin()) {
        ReportEnd(*early);
        return *early;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    emscripten_set_main_loop(RunFrame, 0, EM_FALSE);
    return 0;
}

}  // namespace engine
#endif

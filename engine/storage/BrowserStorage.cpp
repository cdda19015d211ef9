#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserStorage.h"

#include <emscripten.h>

namespace engine::BrowserStorage {
namespace {

// The page's storage state is Module.starlanceStorage (app/web/pre.js); a page without it
// keeps nothing. Writes the reason (cut to fit) into `out`, empty when there is none.
EM_JS(void, PageStorageRefusal, (char* out, int size), {
    const storage = Module["starlanceStorage"];
    const text = storage ? storage.refusal : "the page has no saved-data support";
    stringToUTF8(text || "", out, size);
});

EM_JS(int, PageHeldByAnotherTab, (), {
    const storage = Module["starlanceStorage"];
    return storage && storage.heldElsewhere ? 1 : 0;
});

EM_JS(void, PageFlush, (), {
    const storage = Module["starlanceStorage"];
    if (storage) storage.flush();
});

}  // namespace

std::string Refusal() {
    char text[256] = {};
    PageStorageRefusal(text, sizeof text);
    return text;
}

bool HeldByAnotherTab() {
    return PageHeldByAnotherTab() != 0;
}

void Flush() {
    PageFlush();
}

}  // namespace engine::BrowserStorage
#endif

#pragma once
// PagePanel: a screen that shows a page (credits, help) over another screen, opened and
// closed by buttons. Open() activates the panel's object and hides the screens listed in
// `hideWhileOpen` (the pause menu that opened it); Close() deactivates the panel and
// shows them again. The panel keeps its page, so a rolling page rolls on where it was.

#include "engine/core/GameObject.h"

#include <vector>

namespace Quarnel::Tindral::UI {

class PagePanel : public engine::Behaviour {
    SL_COMPONENT(PagePanel, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> hideWhileOpen;

    void Open();
    void Close();
};

}  // namespace Quarnel::Tindral::UI

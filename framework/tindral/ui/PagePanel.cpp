/*
 * Swaps a panel with the objects it covers: Open() hides them before it shows the panel, and
 * Close() works in reverse.
 */
#include "framework/tindral/ui/PagePanel.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::PagePanel) {
    using C = Quarnel::Tindral::UI::PagePanel;
    t.Field("hideWhileOpen", &C::hideWhileOpen);
    t.Method("Open", &C::Open).Method("Close", &C::Close);
}

namespace Quarnel::Tindral::UI {

namespace {
void SetEach(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& o : objects)
        if (GameObject* go = o.get()) go->SetActive(active);
}
}  // namespace

void PagePanel::Open() {
    SetEach(hideWhileOpen, false);
    gameObject()->SetActive(true);
}

// Activates the listed objects even if they were inactive before Open(), as no earlier state is
// kept.
void PagePanel::Close() {
    gameObject()->SetActive(false);
    SetEach(hideWhileOpen, true);
}

}  // namespace Quarnel::Tindral::UI

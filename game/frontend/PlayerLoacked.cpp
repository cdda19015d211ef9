/*
 * The cover goes when the key ending in `id` exists; its stored value is not read.
 */
#include "frontend/PlayerLoacked.h"

#include "engine/storage/Prefs.h"

SL_REFLECT(PlayerLoacked) {
    t.Field("id", &PlayerLoacked::id);
}

void PlayerLoacked::Start() {
    if (!engine::Prefs::HasKey("PlayerUnloacked" + id)) return;
    if (engine::Transform* cover = transform()->GetChild(0)) cover->gameObject()->SetActive(false);
}

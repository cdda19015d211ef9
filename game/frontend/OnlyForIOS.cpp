/*
 * Switches its own object off as soon as it starts.
 */
#include "frontend/OnlyForIOS.h"

SL_REFLECT(OnlyForIOS) {}

void OnlyForIOS::Start() {
    gameObject()->SetActive(false);
}

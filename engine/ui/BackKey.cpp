#include "engine/ui/BackKey.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

std::vector<BackKey*>& Enabled() {
    static std::vector<BackKey*> keys;
    return keys;
}

void Forget(BackKey* k) {
    std::erase(Enabled(), k);
}

}  // namespace

SL_REFLECT(BackKey) {
    t.Field("onBack", &BackKey::onBack);
}

BackKey* BackKey::Current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

// Also here, not only in OnDisable: a back key must never be left behind as a dangling pointer.
BackKey::~BackKey() {
    Forget(this);
}

void BackKey::OnEnable() {
    Enabled().push_back(this);
}

void BackKey::OnDisable() {
    Forget(this);
}

// Behaviours update in the order they were enabled, and one enabled during the update
// pass first updates in the next frame: so a press is answered once, also when the
// answer opens another panel with its own back key or closes this one.
void BackKey::Update() {
    if (Current() != this || !Input::GetKeyDown(KeyCode::Escape)) return;
    for (const MethodBinding& b : onBack) b.Invoke();
}

}  // namespace engine

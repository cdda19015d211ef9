#include "frontend/PersistentCanvas.h"

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"

using namespace engine;

PersistentCanvas* PersistentCanvas::instance = nullptr;

SL_REFLECT(PersistentCanvas) {
    t.Instance(&PersistentCanvas::instance);
    t.Field("musicSlider", &PersistentCanvas::musicSlider)
        .Field("volumeSlider", &PersistentCanvas::volumeSlider);
    t.Method("OpenSettings", &PersistentCanvas::OpenSettings)
        .Method("CloseSettings", &PersistentCanvas::CloseSettings)
        .Method("LoadSavedValues", &PersistentCanvas::LoadSavedValues);
}

void PersistentCanvas::Awake() {
    // The newest canvas takes over: its controls are bound to the sound player and the HUD
    // of the scene that brought it, which replace those of the scene before.
    if (instance && instance != this) instance->Destroy();
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void PersistentCanvas::Start() {
    LoadSavedValues();
}

void PersistentCanvas::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PersistentCanvas::OpenSettings() {
    if (Transform* panel = transform()->GetChild(0)) panel->gameObject()->SetActive(true);
    LoadSavedValues();
}

void PersistentCanvas::CloseSettings() {
    if (Transform* panel = transform()->GetChild(0)) panel->gameObject()->SetActive(false);
}

// Each assignment notifies the slider's listeners as a user change would, so the sound
// player follows the saved volumes too.
void PersistentCanvas::LoadSavedValues() {
    if (musicSlider && Prefs::HasKey("Music")) musicSlider->SetValue(Prefs::GetFloat("Music"));
    if (volumeSlider && Prefs::HasKey("Volume"))
        volumeSlider->SetValue(Prefs::GetFloat("Volume"));
}

void PersistentCanvas::Destroy() {
    engine::Destroy(gameObject());
}

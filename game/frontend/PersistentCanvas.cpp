#include "frontend/PersistentCanvas.h"

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"

using namespace engine;

PersistentCanvas* PersistentCanvas::instance = nullptr;

SL_REFLECT(PersistentCanvas) {
    t.Field("musicSlider", &PersistentCanvas::musicSlider).Field("effectsSlider", &PersistentCanvas::effectsSlider);
    t.Method("OpenSettings", &PersistentCanvas::OpenSettings)
        .Method("CloseSettings", &PersistentCanvas::CloseSettings)
        .Method("LoadSavedValues", &PersistentCanvas::LoadSavedValues);
}

void PersistentCanvas::Awake() {
    if (instance && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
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

void PersistentCanvas::LoadSavedValues() {
    if (musicSlider && Prefs::HasKey("Music")) musicSlider->SetValueWithoutNotify(Prefs::GetFloat("Music"));
    if (effectsSlider && Prefs::HasKey("Volume")) effectsSlider->SetValueWithoutNotify(Prefs::GetFloat("Volume"));
}

void PersistentCanvas::Destroy() { engine::Destroy(gameObject()); }

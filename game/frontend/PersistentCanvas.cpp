#include "frontend/PersistentCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frontend/MainMenue.h"
#include "session/UiManager.h"
#include "ship/PlayerController.h"

using namespace engine;

PersistentCanvas* PersistentCanvas::instance = nullptr;

SL_REFLECT(PersistentCanvas) {
    t.Instance(&PersistentCanvas::instance);
    t.Field("tGroup", &PersistentCanvas::tGroup)
        .Field("volumeSlider", &PersistentCanvas::volumeSlider)
        .Field("musicSlider", &PersistentCanvas::musicSlider)
        .Field("dragActiveDot", &PersistentCanvas::dragActiveDot)
        .Field("tapActiveDot", &PersistentCanvas::tapActiveDot);
    t.Method("LoadSavedValues", &PersistentCanvas::LoadSavedValues)
        .Method("ToggleSelected", &PersistentCanvas::ToggleSelected)
        .Method("BackBtn", &PersistentCanvas::BackBtn)
        .Method("OpenSettings", &PersistentCanvas::OpenSettings)
        .Method("CloseSettings", &PersistentCanvas::CloseSettings);
}

namespace {
const std::string kDrag = "Drag";

bool InScene(const char* name) {
    const Scene* s = SceneManager::GetActiveScene();
    return s && s->name() == name;
}
}  // namespace

void PersistentCanvas::Awake() {
    // The newest canvas takes over: its controls are bound to the sound player and the
    // screens of the scene that brought it. Keeping the older one as well would pile up
    // one more hidden canvas with every scene change.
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

// Each slider assignment notifies the slider's listeners as a user change would, so the
// sound player follows the saved volumes too. The toggle is switched without notifying:
// the saved value is already what it would store.
void PersistentCanvas::LoadSavedValues() {
    if (Prefs::HasKey("ControlType") && tGroup && tGroup->gameObject()->activeInHierarchy()) {
        const std::string saved = Prefs::GetString("ControlType");
        Transform* match = tGroup->transform()->Find(saved);
        Toggle* toggle = match ? match->gameObject()->GetComponent<Toggle>() : nullptr;
        if (toggle) {
            toggle->SetIsOnWithoutNotify(true);
            if (Transform* mark = match->GetChild(0)) mark->gameObject()->SetActive(true);
            ShowControlType(saved);
        } else {
            Log::Warning("Saved ControlType \"{}\" names no toggle of the settings", saved);
        }
    }
    if (volumeSlider && Prefs::HasKey("Volume")) volumeSlider->SetValue(Prefs::GetFloat("Volume"));
    if (musicSlider && Prefs::HasKey("Music")) musicSlider->SetValue(Prefs::GetFloat("Music"));
}

void PersistentCanvas::ToggleSelected() {
    Toggle* on = tGroup ? tGroup->GetFirstActiveToggle() : nullptr;
    if (!on) return;
    const std::string& name = on->gameObject()->name();
    Prefs::SetString("ControlType", name);
    Prefs::Save();
    Log::Info("{} called", name);
    if (InScene("Play") && PlayerController::instance) PlayerController::instance->ChangeControls();
    ShowControlType(name);
}

// The indicators follow the control type in use rather than swapping blindly: a switch
// between two grouped toggles notifies both of them.
void PersistentCanvas::ShowControlType(const std::string& name) {
    const bool drag = name == kDrag;
    if (dragActiveDot) dragActiveDot->SetActive(drag);
    if (tapActiveDot) tapActiveDot->SetActive(!drag);
}

void PersistentCanvas::BackBtn() {
    if (InScene("MainMenu")) {
        if (MainMenue::instance) MainMenue::instance->BackToMainMenue();
        return;
    }
    if (UiManager::Instance) {
        UiManager::Instance->BackToPauseMenue();
        return;
    }
    CloseSettings();
}

void PersistentCanvas::Destroy() {
    engine::Destroy(gameObject());
}

void PersistentCanvas::Validate(DataChecker& check) const {
    if (!tGroup) check.Warning("PersistentCanvas has no control-type toggle group (\"tGroup\")");
    if (!volumeSlider || !musicSlider) check.Warning("PersistentCanvas lacks a volume slider");
}

// The settings canvas: the sliders show the saved volumes, and the sound player follows
// them, also one that replaced the player they were bound to; a canvas brought by a
// later scene takes over.

#include "MenuSession.h"
#include "game/session/PlaySession.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Toggle.h"
#include "frontend/PersistentCanvas.h"
#include "ship/PlayerController.h"

#include <gtest/gtest.h>

using namespace engine;
using test::PlaySession;

// Both volumes are written straight to Prefs, so no slider handler has run for them. The checks
// then follow each value from the saved key to its slider and on to the audio sources.
TEST(PersistentCanvasTest, OpeningTheSettingsShowsTheSavedVolumesAndTheSoundsFollow) {
    PlaySession s;
    s.Begin();
    PersistentCanvas& canvas = *PersistentCanvas::instance;
    AudioManager& am = *AudioManager::instance;
    ASSERT_TRUE(canvas.musicSlider && canvas.volumeSlider);

    // Saved behind the sliders' back (by an earlier run, say).
    Prefs::SetFloat("Music", 0.2f);
    // The two numbers differ on purpose: a slider or source wired to the other key would read 0.2
    // where 0.7 is expected.
    Prefs::SetFloat("Volume", 0.7f);
    GameManager::instance->PauseGame();
    PlaySession::ui().ShowSettings();

    // Looked up by index, so this relies on the object the settings open staying the canvas's
    // first child.
    EXPECT_TRUE(canvas.transform()->GetChild(0)->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(canvas.musicSlider->value, 0.2f);
    EXPECT_FLOAT_EQ(canvas.volumeSlider->value, 0.7f);
    // Two background tracks have to follow the music value, while the button sound follows the
    // general volume.
    EXPECT_FLOAT_EQ(am.Find("playBack")->source->volume, 0.2f);
    EXPECT_FLOAT_EQ(am.Find("mainBack")->source->volume, 0.2f);
    EXPECT_FLOAT_EQ(am.Find("button")->source->volume, 0.7f);
}

TEST(PersistentCanvasTest, WithNothingSavedTheSlidersKeepTheirLaidOutValues) {
    PlaySession s;
    s.Begin();
    PersistentCanvas& canvas = *PersistentCanvas::instance;
    // Read from the sliders rather than written as numbers, so the layout's defaults can change
    // without touching this test.
    const float music = canvas.musicSlider->value, volume = canvas.volumeSlider->value;
    canvas.LoadSavedValues();
    EXPECT_FLOAT_EQ(canvas.musicSlider->value, music);
    EXPECT_FLOAT_EQ(canvas.volumeSlider->value, volume);
    // Loading must not write the defaults back. Once saved, they would count as the player's
    // choice and hide any later change to the layout.
    EXPECT_FALSE(Prefs::HasKey("Music"));
    EXPECT_FALSE(Prefs::HasKey("Volume"));
}

// The newcomer is a bare component with no sliders or children assigned, so the takeover has to
// work without them.
TEST(PersistentCanvasTest, ALaterCanvasReplacesTheEarlierOne) {
    PlaySession s;
    s.Begin();
    ASSERT_EQ(test::CountNamed("SettingsCanvas"), 1);
    // The different name is what lets CountNamed tell the two apart: a count of 0 for the old name
    // below means that the old canvas is gone.
    GameObject* again = GameObject::Create("SecondCanvas");
    auto* second = again->AddComponent<PersistentCanvas>();
    s.gw().Step();
    EXPECT_EQ(PersistentCanvas::instance, second);
    EXPECT_EQ(test::CountNamed("SettingsCanvas"), 0) << "the earlier canvas stays";
    // The winner has to sit in the persistent scene, otherwise the next scene change would take it
    // away.
    EXPECT_EQ(second->gameObject()->scene(), s.gw().world().persistentScene());
}

TEST(PersistentCanvasTest, TheSlidersReachTheSoundPlayerThatReplacedTheOneTheyWereBoundTo) {
    PlaySession s;
    s.Begin();
    // A sound player brought by a later scene takes over; the canvas stays.
    AudioManager* first = AudioManager::instance;
    // The copy carries its own AudioManager, which claims the instance and leaves the sliders
    // bound to a player that is no longer current.
    Instantiate(first->gameObject());
    s.gw().Step();
    ASSERT_NE(AudioManager::instance, nullptr);
    // Without this the test could pass on the old player, whose binding was never broken.
    ASSERT_NE(AudioManager::instance, first);

    // Must exist before the sliders move, since it is there to catch the message logged when a
    // handler's target has been destroyed.
    LogCapture log;
    PersistentCanvas::instance->volumeSlider->SetValue(0.3f);
    PersistentCanvas::instance->musicSlider->SetValue(0.4f);
    EXPECT_FALSE(log.Contains("its target is gone"));
    EXPECT_FLOAT_EQ(AudioManager::instance->Find("powerPick")->source->volume, 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::instance->Find("playBack")->source->volume, 0.4f);
    // The fallback of -1 is no volume, so a key that was never written cannot pass for a saved
    // one.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume", -1), 0.3f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music", -1), 0.4f);
}

// ---- the control type, and the canvas the menu shares with the pause menu

namespace {

// Paths start below the canvas itself, unlike those of MenuSession::At, which begin with the
// root's name. Hidden objects are found too, and a path that matches nothing gives null.
engine::GameObject* SettingsObject(const std::string& path) {
    engine::Transform* t = PersistentCanvas::instance->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Takes the name of a toggle under Controls, "Tap" or "Drag", and reads the toggle's own state;
// the labels that show the type in use are separate objects and are checked apart.
bool Marked(const char* toggle) {
    return SettingsObject(std::string("SettingsPanel/Frame/Controls/") + toggle)
        ->GetComponent<engine::Toggle>()
        ->isOn;
}

}  // namespace

TEST(PersistentCanvasTest, TappingTapSavesItShowsItInUseAndTheShipSwitchesAtOnce) {
    PlaySession s;
    s.Begin();
    GameManager::instance->PauseGame();
    PlaySession::ui().ShowSettings();
    // Guards the starting point: if the ship already used taps, the switch below would prove
    // nothing.
    ASSERT_EQ(PlayerController::instance->controlType, ControlType::TouchDrag);
    test::Tap(s.gw(), SettingsObject("SettingsPanel/Frame/Controls/Tap"));
    EXPECT_EQ(Prefs::GetString("ControlType"), "Tap");
    EXPECT_EQ(PlayerController::instance->controlType, ControlType::TouchTap);
    EXPECT_TRUE(Marked("Tap"));
    EXPECT_FALSE(Marked("Drag"));
    EXPECT_TRUE(SettingsObject("SettingsPanel/Frame/TapActive")->activeSelf());
    EXPECT_FALSE(SettingsObject("SettingsPanel/Frame/DragActive")->activeSelf());
    // Switching back shows that both directions work and that each choice clears the other's
    // label.
    test::Tap(s.gw(), SettingsObject("SettingsPanel/Frame/Controls/Drag"));
    EXPECT_EQ(Prefs::GetString("ControlType"), "Drag");
    EXPECT_EQ(PlayerController::instance->controlType, ControlType::TouchDrag);
    EXPECT_TRUE(SettingsObject("SettingsPanel/Frame/DragActive")->activeSelf());
    EXPECT_FALSE(SettingsObject("SettingsPanel/Frame/TapActive")->activeSelf());

    // Back has two effects here: the panel closes and the pause that led to it ends, so the time
    // scale returns to 1.
    test::Tap(s.gw(), SettingsObject("SettingsPanel/Frame/Back"));
    EXPECT_FALSE(SettingsObject("SettingsPanel")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1) << "back from the settings resumes play";
}

TEST(PersistentCanvasTest, TheSavedControlTypeIsShownWhenTheMenuOpensTheSettings) {
    // The key is saved before the scene loads, so what the panel shows can only come from Prefs,
    // not from a tap.
    test::MenuSession s([] { Prefs::SetString("ControlType", "Tap"); });
    test::MenuSession::Press("Canvas/BottomBar/Settings");
    EXPECT_TRUE(SettingsObject("SettingsPanel")->activeInHierarchy());
    EXPECT_TRUE(Marked("Tap"));
    EXPECT_FALSE(Marked("Drag"));
    EXPECT_TRUE(SettingsObject("SettingsPanel/Frame/TapActive")->activeSelf());
    EXPECT_FALSE(SettingsObject("SettingsPanel/Frame/DragActive")->activeSelf());
    // Marking the saved toggle must not end in a save of the other type, so the key is read again
    // after opening.
    EXPECT_EQ(Prefs::GetString("ControlType"), "Tap");
    test::MenuSession::Press("SettingsCanvas/SettingsPanel/Frame/Back");
    EXPECT_FALSE(SettingsObject("SettingsPanel")->activeInHierarchy());
    // The same button resumes play in the gameplay scene; here it has to bring back the main
    // panel.
    EXPECT_TRUE(test::MenuSession::Shown("Canvas/MainPanel")) << "back in the menu goes home";
}

TEST(PersistentCanvasTest, OneCanvasIsLeftHoweverOftenTheScenesChange) {
    test::MenuSession s;
    test::MenuSession::Press("Canvas/MainPanel/Play");
    // The scene change takes several frames; the assertion after it makes sure the counts are
    // taken in the new scene.
    s.gw().Run(1.5f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Play");
    EXPECT_EQ(test::CountNamed("SettingsCanvas"), 1);
    // The way back matters as much: the menu scene is loaded a second time while the surviving
    // canvas is still there, which is where a duplicate would appear.
    GameManager::instance->LoadScene(1);
    s.gw().Run(1.5f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenu");
    EXPECT_EQ(test::CountNamed("SettingsCanvas"), 1);
    EXPECT_EQ(test::CountNamed("PersistentData"), 1);
}

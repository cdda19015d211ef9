"""The settings canvas shared by the main menu and the gameplay scene (PersistentCanvas)."""

from ui import *

P = "SettingsCanvas/SettingsPanel/Frame"


def control_toggle(name, caption, hint, x, on):
    path = f"{P}/Controls/{name}"
    return obj(name, at(x, 0, 380, 190), [
        image("sprites/ui/button_dark.svg", raycast=True),
        {"type": "Toggle", "isOn": on, "graphic": f"#{path}/Mark/Check:Image",
         "group": f"#{P}/Controls:ToggleGroup",
         "onValueChanged": [bind("#SettingsCanvas", "PersistentCanvas", "ToggleSelected")]}], [
        # The first child is the "selected" mark: a box, checked while the toggle is on.
        obj("Mark", rect((0, 0.5), pos=(62, 12), size=(72, 72)), [], [
            obj("Box", full(), [image("sprites/ui/toggle_off.svg")]),
            obj("Check", full(), [image("sprites/ui/toggle_on.svg")])]),
        label("Caption", rect((0, 0.5), pivot=(0, 0.5), pos=(118, 24), size=(250, 70)), caption, 54, bold=True,
              align="MiddleLeft"),
        label("Hint", rect((0, 0.5), pivot=(0, 0.5), pos=(118, -34), size=(250, 50)), hint, 34, color=SOFT,
              align="MiddleLeft"),
    ], tag="Button")


def in_use(name, x, active):
    return obj(name, top(-530, 380, 60, x=x), [], [
        obj("Dot", rect((0, 0.5), pos=(110, 0), size=(28, 28)), [image("sprites/ui/dot.svg", color="#3EE8FF")]),
        label("Text", rect((0, 0.5), pivot=(0, 0.5), pos=(136, 0), size=(220, 60)), "in use", 38, color=WHITE,
              align="MiddleLeft")], active=active)


def settings_canvas():
    frame = panel_frame("Frame", at(0, 40, 960, 1380), [
        label("Title", top(-125, 800, 130), "Settings", 90, bold=True),
        label("ControlsLabel", top(-230, 820, 80), "Ship control", 56, align="MiddleLeft"),
        obj("Controls", top(-390, 820, 200), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            control_toggle("Drag", "Drag", "follow finger", -205, True),
            control_toggle("Tap", "Tap", "fly to touch", 205, False),
        ]),
        in_use("DragActive", -205, True),
        in_use("TapActive", 205, False),
        label("MusicLabel", top(-640, 820, 80), "Music", 56, align="MiddleLeft"),
        slider("Music", top(-750, 720, 144), f"{P}/Music", 1,
               [bind("#Audio", "AudioManager", "changeBackVolume")]),
        label("EffectsLabel", top(-880, 820, 80), "Sound effects", 56, align="MiddleLeft"),
        slider("Effects", top(-990, 720, 144), f"{P}/Effects", 1,
               [bind("#Audio", "AudioManager", "changeVolume")]),
        button("Back", top(-1200, 600, 160), "Back", [bind("#SettingsCanvas", "PersistentCanvas", "BackBtn")]),
    ])
    return canvas("SettingsCanvas", 10, [
        {"type": "PersistentCanvas", "tGroup": f"#{P}/Controls:ToggleGroup",
         "volumeSlider": f"#{P}/Effects:Slider", "musicSlider": f"#{P}/Music:Slider",
         "dragActiveDot": f"#{P}/DragActive", "tapActiveDot": f"#{P}/TapActive"}], [
        obj("SettingsPanel", full(), [image(color="#000000C0", raycast=True), back_key(press(f"#{P}/Back"))],
            [frame], active=False)])

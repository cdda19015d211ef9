#!/usr/bin/env python3
"""Writes the front end's scene files: data/scenes/start.json (the privacy gate),
data/scenes/main_menu.json (menu, level map, hangar, daily reward, settings, story
dialogue), the level map's path picture, and the front-end parts of data/scenes/play.json
(the settings canvas, the loading screen, the tutorial). Layout is in canvas units of the
1080x1920 reference screen; every touch target is at least 144 units (48 dp) across.

    tools/ui/front_end_scenes.py [data folder]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import *  # noqa: E402,F401
from settings import settings_canvas  # noqa: E402

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data")
PRIVACY_URL = "https://www.example.com/starlance/privacy"
STORE_URL = "https://www.example.com/starlance/store"
MORE_GAMES_URL = "https://www.example.com/starlance/more-games"
SHIPS = 9


def campaign_length():
    """The number of levels the gameplay scene's GameManager lists: one map button each."""
    with open(os.path.join(DATA, "scenes/play.json")) as f:
        scene = json.loads("".join(l for l in f if not l.lstrip().startswith("//")))
    todo = [scene]
    while todo:
        j = todo.pop()
        if isinstance(j, dict) and j.get("type") == "GameManager" and "levels" in j:
            return len(j["levels"])
        if isinstance(j, dict):
            todo += j.values()
        elif isinstance(j, list):
            todo += j
    sys.exit("front_end_scenes: no GameManager with levels in scenes/play.json")


LEVELS = campaign_length()
MM = "#MenuManager"


def menu(method, arg=None):
    return bind(MM, "MainMenue", method, arg)


# ---------------------------------------------------------------------- start scene

def start_scene():
    pp = "Canvas/PrivacyPanel/Frame"
    privacy = dim_overlay("PrivacyPanel", [panel_frame("Frame", at(0, -110, 960, 1440), [
        obj("Icon", top(-130, 150, 150), [image("sprites/ui/icon_privacy.svg")]),
        label("Title", top(-270, 860, 110), "Your privacy", 84, bold=True),
        label("Body", top(-560, 820, 420),
              "Starlance keeps your progress on this device. To show the rewarded videos that give "
              "you coins and revives, advertising partners may use a device identifier. Please "
              "read our privacy policy and accept it to play.", 44, wrap=True, align="UpperCenter",
              spacing=1.15),
        button("Policy", top(-900, 700, 150), "Read the privacy policy",
               [bind("#StartGame", "StartGameScene", "OpenUrl", PRIVACY_URL)], sprite="sprites/ui/button_dark.svg",
               size=46),
        button("Accept", top(-1100, 700, 170), "Accept and play",
               [bind("#StartGame", "StartGameScene", "AcceptPirvacy")], sprite="sprites/ui/button_gold.svg",
               color="#1A1206", size=56),
        button("Reject", top(-1290, 700, 150), "No thanks, quit",
               [bind("#StartGame", "StartGameScene", "RejectPrivacy")], sprite="sprites/ui/button_dark.svg", size=46),
    ])], comps=[back_key(press(f"#{pp}/Reject"))])
    objects = camera_and_background(load_play()) + services() + [
        {"name": "StartGame", "components": [{"type": "StartGameScene", "privacyPanel": "#Canvas/PrivacyPanel"}]},
        canvas("Canvas", 0, [], [
            label("Title", top(-110, 1000, 150), "STARLANCE", 120, bold=True),
            label("Sub", top(-210, 1000, 70), "a space shoot-'em-up", 46, color=SOFT),
            privacy,
        ]),
        loader_canvas(),
        event_system(),
    ]
    write_scene(f"{DATA}/scenes/start.json",
                "Scene 0: the start scene with the one-time privacy gate.\n"
                "Made by tools/ui/front_end_scenes.py: change that script and run it again.", objects)


# ---------------------------------------------------------------------- main menu parts

def counter_chip(name, x, width, icon, text_name, plus=None):
    kids = [obj("Icon", rect((0, 0.5), pos=(58, 0), size=(88, 88)), [image(icon)]),
            label(text_name, rect((0, 0.5), pivot=(0, 0.5), pos=(108, 0), size=(width - 160, 90)), "0", 42,
                  bold=True, align="MiddleLeft")]
    if plus:
        kids.append(plus)
    return obj(name, rect((0.5, 0.5), pos=(x, 0), size=(width, 110)), [image("sprites/ui/chip.svg")], kids)


def upper_panel():
    plus = icon_button("CoinsPlus", rect((1, 0.5), pos=(-8, 0), size=(150, 150)), "sprites/ui/plus.svg",
                       [menu("EnableEarnCoinPanel")], icon_size=84)
    booster_plus = icon_button("BoosterPlus", rect((1, 0.5), pos=(-8, 0), size=(150, 150)), "sprites/ui/plus.svg",
                               [menu("OpenEnergyBoosterPanel")], icon_size=84)
    # The plus buttons overhang their chips' right ends: the counts keep clear of them.
    return obj("UpperPanel", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 170)), [image(color="#05070D99")], [
        counter_chip("Coins", -380, 300, "sprites/ui/coin.svg", "Count", plus),
        counter_chip("Diamonds", -20, 230, "sprites/ui/diamond.svg", "Count"),
        counter_chip("Boosters", 320, 300, "sprites/ui/booster.svg", "Count", booster_plus),
    ])


def tab(name, x, icon, caption, method, highlight_name):
    return obj(name, rect((0.5, 0.5), pos=(x, 0), size=(270, 220)), [
        image(color="#00000001", raycast=True), {"type": "Button", "onClick": [menu(method)]}], [
        obj(highlight_name, at(0, 0, 250, 200), [image("sprites/ui/tab_highlight.svg")], active=False),
        obj("Icon", at(0, 26, 96, 96), [image(icon)]),
        label("Label", at(0, -64, 260, 60), caption, 40, bold=True),
    ], tag="Button")


def bottom_bar():
    return obj("BottomBar", rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 220)), [image(color="#0D1626E6")], [
        obj("Rim", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 4)), [image(color="#3EE8FF80")]),
        tab("Hangar", -405, "sprites/ui/icon_hangar.svg", "Hangar", "OpenPlayerSelectionPanel", "Highlight"),
        tab("Settings", -135, "sprites/ui/icon_settings.svg", "Settings", "OpenSettings", "Highlight"),
        tab("Privacy", 135, "sprites/ui/icon_privacy.svg", "Privacy", "OpenPrivacyPanel", "Highlight"),
        tab("Quit", 405, "sprites/ui/icon_quit.svg", "Quit", "QuitPanel", "Highlight"),
    ])


def back_button(on_click):
    return icon_button("Back", rect((0, 1), pos=(100, -100), size=(150, 150)), "sprites/ui/back.svg", on_click,
                       icon_size=110)


def panel_title(caption):
    return label("Title", top(-100, 760, 130), caption, 84, bold=True)


def main_panel():
    return obj("MainPanel", full(), [back_key(menu("QuitPanel"))], [
        label("Title", top(-270, 1000, 160), "STARLANCE", 120, bold=True),
        obj("ShipGlow", top(-560, 420, 420), [image("sprites/ui/ring.svg")]),
        obj("Ship", top(-560, 300, 300), [
            image("sprites/ships/ship0.svg", preserveAspect=True),
            {"type": "MainMenuFighterJet", "Image": "#Canvas/MainPanel/Ship:Image",
             "jets": [f"sprites/ships/ship{i}.svg" for i in range(SHIPS)]}]),
        button("Play", top(-880, 720, 200), "PLAY", [menu("LoadResumeGame")], sprite="sprites/ui/button_gold.svg",
               color="#1A1206", size=80),
        button("Levels", top(-1090, 620, 160), "Level Map", [menu("SelectLevel")], size=56),
        button("Daily", rect((0.5, 1), pos=(-250, -1280), size=(460, 160)), "Daily Reward",
               [menu("OpenDailyReward")], size=48),
        button("Boosters", rect((0.5, 1), pos=(250, -1280), size=(460, 160)), "Boosters",
               [menu("OpenEnergyBoosterPanel")], size=48),
        button("MoreGames", top(-1460, 460, 150), "More Games", [menu("MoreGames")],
               sprite="sprites/ui/button_dark.svg", size=44),
    ])


NODE_Y0, NODE_STEP, NODE_X = 110, 380, 220
CONTENT_H = NODE_Y0 * 2 + (LEVELS - 1) * NODE_STEP + 300


def level_node(i):
    n = i + 1
    path = f"Canvas/LevelPanel/Map/Content/Level{n}"
    x = -NODE_X if i % 2 == 0 else NODE_X
    locked = i > 0
    return obj(f"Level{n}", rect((0.5, 1), pivot=(0.5, 1), pos=(x, -NODE_Y0 - i * NODE_STEP), size=(300, 300)), [
        image("sprites/ui/level_node.svg", raycast=True),
        {"type": "Button", "onClick": [bind("#PersistentData", "PersistentData", "CustomSelectedLevel", n)]}], [
        label("Number", at(0, 8, 200, 160), str(n), 110, bold=True),
        # Child 1: the open look; child 2: the lock cover, which takes the touch itself.
        obj("Open", at(0, 0, 300, 300), [image("sprites/ui/level_open.svg")]),
        obj("Lock", at(0, 0, 300, 300), [image("sprites/ui/level_node.svg", color="#5A6478FF", raycast=True),
                                          {"type": "Button", "onClick": []}], [
            obj("Padlock", at(0, 22, 120, 120), [image("sprites/ui/lock.svg")]),
            label("Text", at(0, -70, 260, 60), "Locked", 40, bold=True)], active=locked),
        label("Caption", rect((0.5, 0), pivot=(0.5, 1), pos=(0, -6), size=(300, 60)), f"Level {n}", 44,
              bold=True, color=SOFT),
    ], tag="Button")


def level_panel():
    return obj("LevelPanel", full(), [back_key(menu("BackToMainMenue"))], [
        panel_title("Level Map"),
        back_button([menu("BackToMainMenue")]),
        obj("Map", rect((0.5, 0), (0.5, 1), (0.5, 0.5), (0, 30), (1000, -460)), [
            {"type": "RectMask"},
            {"type": "ScrollRect", "content": "#Canvas/LevelPanel/Map/Content:RectTransform", "horizontal": False,
             "vertical": True, "movementType": "Elastic", "inertia": True},
            image(color="#00000001", raycast=True),
            {"type": "ScrollViewPos", "contentRectTransform": "#Canvas/LevelPanel/Map/Content:RectTransform",
             "scrollRect": "#Canvas/LevelPanel/Map:ScrollRect", "scrollDuration": 1}], [
            obj("Content", rect((0.5, 1), pivot=(0.5, 1), pos=(0, 0), size=(1000, CONTENT_H)),
                [image("sprites/ui/map_path.svg")], [level_node(i) for i in range(LEVELS)]),
        ]),
    ], active=False)


def map_path_svg():
    centres = [(500 + (-NODE_X if i % 2 == 0 else NODE_X), NODE_Y0 + i * NODE_STEP + 150) for i in range(LEVELS)]
    d = f"M{centres[0][0]},{centres[0][1]}"
    for (x0, y0), (x1, y1) in zip(centres, centres[1:]):
        d += f" C{x0},{(y0 + y1) / 2} {x1},{(y0 + y1) / 2} {x1},{y1}"
    stars = "".join(f'<circle cx="{(i * 397) % 1000}" cy="{(i * 613) % CONTENT_H}" r="{2 + i % 3}" '
                    f'fill="#bff8ff" fill-opacity="0.5"/>' for i in range(1, 40))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="{CONTENT_H}" '
           f'viewBox="0 0 1000 {CONTENT_H}">\n'
           '  <!-- Level map background: a dotted flight path joining the level nodes, and a few stars.\n'
           '       Made by tools/ui/front_end_scenes.py to match the nodes of the level map. -->\n'
           f'  {stars}\n'
           f'  <path d="{d}" fill="none" stroke="#0b0f1a" stroke-width="26" stroke-linecap="round"/>\n'
           f'  <path d="{d}" fill="none" stroke="#3ee8ff" stroke-opacity="0.7" stroke-width="12" '
           'stroke-linecap="round" stroke-dasharray="2 34"/>\n</svg>\n')
    with open(f"{DATA}/sprites/ui/map_path.svg", "w") as f:
        f.write(svg)


HP = "Canvas/HangarPanel"
SPACING = 250  # between the carousel's ships


def ship_entry(i):
    path = f"{HP}/Carousel/Content/Ship{i}"
    return obj(f"Ship{i}", rect((0, 0.5), pos=(540 + SPACING * i, 0), size=(100, 100)), [
        image("sprites/ui/panel.svg", raycast=True),
        {"type": "Button", "onClick": [bind(f"#{HP}", "PlayerSelection", "ViewJet", i),
                                       bind(f"#{HP}/Carousel/Content", "swipe", "WhichBtnClicked", f"#{path}")]},
        {"type": "PlayerLoacked", "id": str(i)}], [
        obj("locked", full(), [image("sprites/ui/panel.svg", color="#00000090")], [
            obj("Lock", rect((1, 1), pos=(-18, -18), size=(40, 40)), [image("sprites/ui/lock.svg")])]),
        obj("Picture", at(0, 4, 72, 72), [image(f"sprites/ships/ship{i}.svg", preserveAspect=True)]),
        obj("unloacked", rect((0.5, 0), pos=(0, 10), size=(60, 6)), [image(color="#3EE8FFC0")], active=False),
        obj("dot", rect((1, 1), pos=(-18, -18), size=(36, 36)), [image("sprites/ui/check.svg")], active=False),
    ], tag="Button")


def stat_row(name, caption, y):
    return obj(name + "Row", top(y, 940, 80), [], [
        label("Caption", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(300, 70)), caption, 46, align="MiddleLeft"),
        obj("Bar", rect((1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(600, 44)), [image("sprites/ui/bar_back.svg")], [
            obj(name, full(), [image("sprites/ui/bar_fill.svg", imageType="Filled", fillMethod="Horizontal",
                                     fillOrigin=0, fillAmount=0.5)])]),
    ])


def hangar_panel():
    carousel = obj("Carousel", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, -200), (0, 360)), [
        {"type": "RectMask"},
        {"type": "ScrollRect", "content": f"#{HP}/Carousel/Content:RectTransform", "horizontal": True,
         "vertical": False, "movementType": "Clamped", "inertia": False,
         "horizontalScrollbar": f"#{HP}/Scrollbar:Scrollbar"},
        image(color="#00000001", raycast=True)], [
        obj("Content", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(1080 + SPACING * (SHIPS - 1), 360)),
            [{"type": "swipe", "scrollbar": f"#{HP}/Scrollbar", "imageContent": f"#{HP}/Dots"}],
            [ship_entry(i) for i in range(SHIPS)])])
    dots = obj("Dots", rect((0.5, 0.5), pos=(0, -430), size=(60 * SHIPS, 60)), [],
               [obj(f"Dot{i}", rect((0, 0.5), pos=(30 + 60 * i, 0), size=(10, 10)),
                    [image("sprites/ui/dot.svg", color="#BFF8FF")]) for i in range(SHIPS)])
    scrollbar = obj("Scrollbar", rect((0.5, 0.5), pos=(0, -475), size=(600, 10)), [
        {"type": "Scrollbar", "handleRect": f"#{HP}/Scrollbar/Area/Handle:RectTransform", "value": 0,
         "size": 0.12, "interactable": False}], [
        obj("Area", full(), [], [obj("Handle", full())])])
    not_enough = dim_overlay("NotEnoughCoins", [panel_frame("Frame", at(0, 0, 880, 620), [
        label("Title", top(-100, 800, 110), "Not enough coins", 72, bold=True),
        label("Body", top(-260, 760, 180), "Win levels to earn coins, or watch a video for 100 coins.", 46,
              wrap=True, color=SOFT),
        button("Ok", top(-480, 420, 160), "OK", [bind(f"#{HP}", "PlayerSelection", "DeactiveNotEnoughCoins")]),
    ])], comps=[back_key(press(f"#{HP}/NotEnoughCoins/Frame/Ok"))])
    return obj("HangarPanel", full(), [
        back_key(menu("BackToMainMenue")),
        {"type": "PlayerSelection",
         "fighterJets": [f"@templates/ships/ship{i}" for i in range(SHIPS)],
         "contentList": [f"#{HP}/Carousel/Content/Ship{i}" for i in range(SHIPS)],
         "JetImage": f"#{HP}/JetImage:Image",
         "speed": f"#{HP}/SpeedRow/Bar/Speed:Image", "power": f"#{HP}/PowerRow/Bar/Power:Image",
         "fireRate": f"#{HP}/FireRateRow/Bar/FireRate:Image",
         "minSpeed": 3.5, "maxSpeed": 7.5, "minPower": 2, "maxPower": 6, "minFireRate": 0, "maxFireRate": 6.5,
         "price": f"#{HP}/Actions/Price/Amount:Text", "PriceContainer": f"#{HP}/Actions/Price",
         "BuyBtn": f"#{HP}/Actions/Buy", "SelectBtn": f"#{HP}/Actions/Select",
         "SelectedTxt": f"#{HP}/Actions/Selected", "NotEnoughCoinsPanel": f"#{HP}/NotEnoughCoins",
         "jetName": f"#{HP}/JetName:Text", "coinBalance": f"#{HP}/Balance/Count:Text",
         "carousel": f"#{HP}/Carousel/Content:swipe"}], [
        panel_title("Hangar"),
        back_button([menu("BackToMainMenue")]),
        obj("Balance", rect((1, 1), pos=(-190, -100), size=(300, 110)), [image("sprites/ui/chip.svg")], [
            obj("Icon", rect((0, 0.5), pos=(60, 0), size=(84, 84)), [image("sprites/ui/coin.svg")]),
            label("Count", rect((0, 0.5), pivot=(0, 0.5), pos=(112, 0), size=(180, 90)), "0", 50, bold=True,
                  align="MiddleLeft")]),
        obj("Glow", top(-420, 440, 440), [image("sprites/ui/ring.svg")]),
        obj("JetImage", top(-420, 320, 320), [image("sprites/ships/ship0.svg", preserveAspect=True)]),
        label("JetName", top(-660, 900, 90), "Dart", 66, bold=True),
        stat_row("Speed", "Speed", -770),
        stat_row("Power", "Power", -860),
        stat_row("FireRate", "Fire rate", -950),
        carousel, dots, scrollbar,
        obj("Actions", rect((0.5, 0.5), pos=(0, -600), size=(1000, 170)), [], [
            obj("Price", rect((0.5, 0.5), pos=(-250, 0), size=(400, 120)), [image("sprites/ui/chip.svg")], [
                obj("Icon", rect((0, 0.5), pos=(64, 0), size=(90, 90)), [image("sprites/ui/coin.svg")]),
                label("Amount", rect((0, 0.5), pivot=(0, 0.5), pos=(124, 0), size=(260, 90)), "0", 56, bold=True,
                      align="MiddleLeft", color=GOLD)], active=False),
            button("Buy", rect((0.5, 0.5), pos=(230, 0), size=(440, 160)), "Buy",
                   [bind(f"#{HP}", "PlayerSelection", "BuyItem")], sprite="sprites/ui/button_gold.svg",
                   color="#1A1206", size=58, active=False),
            button("Select", rect((0.5, 0.5), pos=(230, 0), size=(440, 160)), "Select",
                   [bind(f"#{HP}", "PlayerSelection", "SelectPlayer")], size=58, active=False),
            obj("Selected", rect((0.5, 0.5), pos=(230, 0), size=(440, 160)), [image("sprites/ui/button_dark.svg")], [
                obj("Check", rect((0, 0.5), pos=(80, 0), size=(70, 70)), [image("sprites/ui/check.svg")]),
                label("Label", rect((0, 0.5), pivot=(0, 0.5), pos=(130, 0), size=(300, 90)), "Selected", 54,
                      bold=True, align="MiddleLeft")], active=False),
        ]),
        not_enough,
    ], active=False)


DAILY = [("100", "coin"), ("250", "coin"), ("30", "diamond"), ("150 + 10", "coin+diamond"),
         ("100 + 20", "coin+diamond"), ("1", "booster"), ("150", "diamond")]
DP = "Canvas/DailyRewardPanel"


def reward_icons(kind):
    names = kind.split("+")
    if len(names) == 1:
        return [obj("Icon", at(0, 70, 100, 100), [image(f"sprites/ui/{names[0]}.svg")])]
    return [obj("Icon", at(-44, 70, 84, 84), [image(f"sprites/ui/{names[0]}.svg")]),
            obj("Icon2", at(44, 70, 84, 84), [image(f"sprites/ui/{names[1]}.svg")])]


def reward_card(i, x, y):
    amount, kind = DAILY[i]
    n = i + 1
    return obj(f"Day{n}", rect((0.5, 0.5), pos=(x, y), size=(240, 400)), [image("sprites/ui/panel.svg")], [
        label("Day", top(-48, 230, 60), f"Day {n}", 42, bold=True),
    ] + reward_icons(kind) + [
        label("Amount", at(0, -10, 230, 60), amount, 38, bold=True, color=GOLD),
        button("Claim", bottom(84, 216, 144), "Claim",
               [bind("#MenuManager", "DailyRewardSystem", "ClaimReward", n)], sprite="sprites/ui/button_gold.svg",
               color="#1A1206", size=44, active=False),
        # A day of this run already claimed: a tick and the word, not the colour alone.
        obj("Done", bottom(84, 230, 100), [], [
            obj("Check", rect((0, 0.5), pos=(30, 0), size=(56, 56)), [image("sprites/ui/check.svg")]),
            label("Text", rect((0, 0.5), pivot=(0, 0.5), pos=(62, 0), size=(164, 80)), "Claimed", 34,
                  bold=True, color=SOFT, align="MiddleLeft")], active=False),
    ])


def daily_panel():
    cards = [reward_card(i, -390 + 260 * i, 230) for i in range(4)] + \
            [reward_card(4 + i, -260 + 260 * i, -200) for i in range(3)]
    # Opened over the home screen, with the top bar still up: everything sits below it.
    return obj("DailyRewardPanel", full(), [image(color="#05070DF2", raycast=True),
                                            back_key(menu("BackToMainMenue"))], [
        label("Title", top(-270, 900, 120), "Daily Reward", 84, bold=True),
        label("Sub", top(-380, 960, 80), "Come back every day: the rewards grow.", 46, color=SOFT),
    ] + cards + [
        obj("Claimed", rect((0.5, 0.5), pos=(0, -500), size=(940, 130)), [image("sprites/ui/chip.svg")], [
            obj("Check", rect((0, 0.5), pos=(80, 0), size=(84, 84)), [image("sprites/ui/check.svg")]),
            label("Text", rect((0, 0.5), pivot=(0, 0.5), pos=(140, 0), size=(760, 100)),
                  "Claimed! Come back tomorrow.", 40, bold=True, align="MiddleLeft")], active=False),
        button("Close", rect((0.5, 0.5), pos=(0, -650), size=(460, 150)), "Close", [menu("BackToMainMenue")],
               sprite="sprites/ui/button_dark.svg"),
    ], active=False)


def booster_panel():
    ep = "Canvas/EnergyBoosterPanel"
    not_enough = dim_overlay("NotEnoughDiamonds", [panel_frame("Frame", at(0, 0, 880, 620), [
        label("Title", top(-100, 800, 110), "Not enough diamonds", 62, bold=True),
        label("Body", top(-260, 760, 180), "An energy booster costs 3 diamonds. Daily rewards give diamonds.", 46,
              wrap=True, color=SOFT),
        button("Ok", top(-480, 420, 160), "OK", [menu("OpenEnergyBoosterPanel")]),
    ])], comps=[back_key(press(f"#{ep}/NotEnoughDiamonds/Frame/Ok"))])
    return obj("EnergyBoosterPanel", full(), [back_key(menu("BackToMainMenue"))], [
        panel_title("Boosters"),
        back_button([menu("BackToMainMenue")]),
        panel_frame("Frame", at(0, 40, 920, 1220), [
            obj("Icon", top(-220, 260, 260), [image("sprites/ui/booster.svg")]),
            label("Owned", top(-420, 800, 80), "Energy boosters owned", 48, color=SOFT),
            label("Count", top(-520, 400, 120), "0", 100, bold=True, color=GOLD),
            label("Body", top(-680, 800, 160),
                  "A booster fires your guns at full power. Tap it at the start of a level.", 44, wrap=True),
            obj("Cost", top(-850, 440, 110), [image("sprites/ui/chip.svg")], [
                label("Text", rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(240, 90)), "Costs 3", 48, bold=True,
                      align="MiddleLeft"),
                obj("Icon", rect((1, 0.5), pos=(-90, 0), size=(84, 84)), [image("sprites/ui/diamond.svg")])]),
            button("Exchange", top(-1030, 620, 170), "Exchange", [menu("PurchaseEnergyBooster")],
                   sprite="sprites/ui/button_gold.svg", color="#1A1206", size=58),
        ]),
        not_enough,
    ], active=False)


def exit_panel():
    return obj("ExitPanel", full(), [back_key(menu("BackToMainMenue"))], [
        panel_frame("Frame", at(0, 40, 900, 700), [
            obj("Icon", top(-120, 130, 130), [image("sprites/ui/icon_quit.svg")]),
            label("Title", top(-260, 800, 110), "Quit Starlance?", 76, bold=True),
            button("Yes", rect((0.5, 0), pos=(-200, 170), size=(360, 160)), "Quit", [menu("QuitGame")],
                   sprite="sprites/ui/button_dark.svg"),
            button("No", rect((0.5, 0), pos=(200, 170), size=(360, 160)), "Stay", [menu("BackToMainMenue")]),
        ])], active=False)


def policy_panel():
    return obj("PolicyPanel", full(), [back_key(menu("BackToMainMenue"))], [
        panel_title("Privacy"),
        back_button([menu("BackToMainMenue")]),
        panel_frame("Frame", at(0, 40, 940, 1200), [
            obj("Icon", top(-140, 150, 150), [image("sprites/ui/icon_privacy.svg")]),
            label("Body", top(-520, 820, 560),
                  "Your progress (levels, coins, ships and settings) stays on this device. Rewarded "
                  "videos come from advertising partners, who may use a device identifier to show "
                  "them. You accepted our privacy policy when you first started the game; the full "
                  "text is on our web site.", 44, wrap=True, align="UpperCenter", spacing=1.15),
            button("Read", top(-1040, 700, 160), "Read the privacy policy", [menu("OpenLink", PRIVACY_URL)],
                   size=46),
        ])], active=False)


def earn_coin_panel():
    return dim_overlay("EarnCoinPanel", [panel_frame("Frame", at(0, 0, 900, 940), [
        obj("Icon", top(-150, 170, 170), [image("sprites/ui/coin.svg")]),
        label("Title", top(-310, 800, 110), "Free coins", 76, bold=True),
        label("Body", top(-450, 780, 140), "Watch a short video to earn 100 coins.", 48, wrap=True, color=SOFT),
        button("Watch", top(-620, 620, 170), "Watch video", [bind("#Canvas/EarnCoinPanel", "CoinReward",
                                                                  "WatchAdToEarnCoin")],
               sprite="sprites/ui/button_gold.svg", color="#1A1206", size=56),
        button("NoThanks", top(-800, 460, 144), "No thanks", [menu("DisableEarnCoinPanel")],
               sprite="sprites/ui/button_dark.svg", size=44),
    ])], comps=[{"type": "CoinReward"}, back_key(press("#Canvas/EarnCoinPanel/Frame/NoThanks"))])


def speech_box(name, portrait, speaker, text_name, y, left, active):
    px = -380 if left else 380
    tx = 120 if left else -120
    return obj(name, rect((0.5, 0.5), pos=(0, y), size=(1020, 560)), [], [
        obj("Portrait", at(px, 175, 240, 240), [image(portrait)]),
        label("Speaker", at(tx, 215, 700, 80), speaker, 50, bold=True, color=GOLD,
              align="MiddleLeft" if left else "MiddleRight"),
        panel_frame("Box", at(0, -130, 1000, 300), [
            label(text_name, at(0, 0, 920, 260), "", 42, wrap=True, spacing=1.1)]),
    ], active=active)


def dialogue_canvas():
    dp = "DialogueCanvas/Container"
    return canvas("DialogueCanvas", 20, [
        {"type": "DialogueCutscene", "Container": f"#{dp}", "PlayerBox": f"#{dp}/PlayerBox",
         "AlienBox": f"#{dp}/AlienBox", "PlayerText": f"#{dp}/PlayerBox/Box/PlayerText:Text",
         "AlienText": f"#{dp}/AlienBox/Box/AlienText:Text", "MainmenueManager": "#MenuManager",
         "otherCanvas": "#Canvas"}], [
        obj("Container", full(), [image(color="#05070DD0", raycast=True), back_key(press(f"#{dp}/Skip"))], [
            label("Title", top(-120, 1000, 100), "Incoming transmission", 64, bold=True, color=SOFT),
            speech_box("AlienBox", "sprites/ui/portrait_alien.svg", "Commander Xorax", "AlienText", 330, False,
                       False),
            speech_box("PlayerBox", "sprites/ui/portrait_pilot.svg", "You", "PlayerText", -330, True, False),
            button("Skip", rect((1, 0), pos=(-200, 120), size=(320, 150)), "Skip",
                   [bind("#DialogueCanvas", "DialogueCutscene", "MakeWatchedScene")],
                   sprite="sprites/ui/button_dark.svg", size=50),
        ], active=False)])


def rating_canvas():
    rp = "RatingCanvas/Dialog"
    return canvas("RatingCanvas", 15, [
        {"type": "RatingPrompt", "dialog": f"#{rp}", "storeUrl": STORE_URL, "minLaunches": 3,
         "minDaysSinceInstall": 2}], [
        dim_overlay("Dialog", [panel_frame("Frame", at(0, 0, 900, 1100), [
            label("Title", top(-120, 800, 110), "Enjoying Starlance?", 66, bold=True),
            obj("Stars", top(-260, 600, 110), [],
                [obj(f"Star{i}", rect((0, 0.5), pos=(60 + 120 * i, 0), size=(100, 100)),
                     [image("sprites/ui/star.svg")]) for i in range(5)]),
            label("Body", top(-410, 780, 140), "A rating in the store helps other pilots find the game.", 46,
                  wrap=True, color=SOFT),
            button("Rate", top(-610, 620, 170), "Rate it", [bind("#RatingCanvas", "RatingPrompt", "Rate")],
                   sprite="sprites/ui/button_gold.svg", color="#1A1206", size=56),
            button("Later", top(-800, 620, 150), "Later", [bind("#RatingCanvas", "RatingPrompt", "Later")], size=48),
            button("Never", top(-960, 620, 144), "No, thanks", [bind("#RatingCanvas", "RatingPrompt", "Never")],
                   sprite="sprites/ui/button_dark.svg", size=44),
        ])], comps=[back_key(press(f"#{rp}/Frame/Later"))])])


def services():
    """The ad facade and the remote configuration, as the gameplay scene has them. They
    survive scene loads from the first scene that brings them; a later copy goes."""
    return [o for o in load_play()["objects"] if o["name"] == "Services"]


def main_menu_scene():
    play = load_play()
    audio = [o for o in play["objects"] if o["name"] in ("Audio", "ClickAudio")]
    objects = camera_and_background(play) + services() + audio + [
        {"name": "PersistentData", "components": [{"type": "PersistentData"}]},
        {"name": "MenuManager", "components": [
            {"type": "MainMenue",
             "mainPanel": "#Canvas/MainPanel", "levelPanel": "#Canvas/LevelPanel",
             "settingPanel": "#SettingsCanvas/SettingsPanel", "playerSelectionPanel": f"#{HP}",
             "exitPanel": "#Canvas/ExitPanel", "policyPanel": "#Canvas/PolicyPanel",
             "dailyRewardPanel": f"#{DP}", "energyBoosterPanel": "#Canvas/EnergyBoosterPanel",
             "notEnoughDiamonds": "#Canvas/EnergyBoosterPanel/NotEnoughDiamonds",
             "earnCoinPanel": "#Canvas/EarnCoinPanel", "upperPanel": "#Canvas/UpperPanel",
             "bottomBar": "#Canvas/BottomBar",
             "quitGameImg": "#Canvas/BottomBar/Quit/Highlight",
             "jetSelectionImg": "#Canvas/BottomBar/Hangar/Highlight",
             "settingImg": "#Canvas/BottomBar/Settings/Highlight",
             "privacyImg": "#Canvas/BottomBar/Privacy/Highlight",
             "coinsPlusImg": "#Canvas/UpperPanel/Coins/CoinsPlus",
             "fighterJetImage": "#Canvas/MainPanel/Ship:Image",
             "selectLevel": [f"#Canvas/LevelPanel/Map/Content/Level{i + 1}" for i in range(LEVELS)],
             "coinText": "#Canvas/UpperPanel/Coins/Count:Text",
             "diamondTxt": "#Canvas/UpperPanel/Diamonds/Count:Text",
             "energyBoosterTxt": "#Canvas/UpperPanel/Boosters/Count:Text",
             "energyBoosterPanelTxt": "#Canvas/EnergyBoosterPanel/Frame/Count:Text",
             "moreGamesUrl": MORE_GAMES_URL},
            {"type": "DailyRewardSystem", "rewardPanel": f"#{DP}",
             "rewardButtons": [f"#{DP}/Day{i + 1}/Claim" for i in range(7)],
             "claimedMarks": [f"#{DP}/Day{i + 1}/Done" for i in range(7)],
             "claimedTxtPic": f"#{DP}/Claimed"}]},
        canvas("Canvas", 0, [], [
            main_panel(), level_panel(), hangar_panel(), exit_panel(), policy_panel(), daily_panel(),
            booster_panel(), upper_panel(), bottom_bar(), earn_coin_panel()]),
        settings_canvas(),
        rating_canvas(),
        dialogue_canvas(),
        loader_canvas(),
        event_system(),
    ]
    # The earn-coin offer starts closed.
    for o in objects:
        if o["name"] == "Canvas":
            for c in o["children"]:
                if c["name"] == "EarnCoinPanel":
                    c["active"] = False
    write_scene(f"{DATA}/scenes/main_menu.json",
                "Scene 1, \"MainMenu\": the main menu, level map, hangar, daily reward, settings and the story dialogue.\n"
                "Made by tools/ui/front_end_scenes.py: change that script and run it again.", objects)


# ---------------------------------------------------------------------- gameplay scene

def strip_comments(s):
    out, i, n, in_str = [], 0, len(s), False
    while i < n:
        c = s[i]
        if in_str:
            out.append(c)
            if c == "\\":
                out.append(s[i + 1])
                i += 2
                continue
            if c == '"':
                in_str = False
            i += 1
            continue
        if c == '"':
            in_str = True
        elif s.startswith("//", i):
            while i < n and s[i] != "\n":
                i += 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def load_play():
    with open(f"{DATA}/scenes/play.json") as f:
        return json.loads(strip_comments(f.read()))


TUTORIAL_TEXTS = [
    ("HiText", "Welcome, pilot! Time for a quick drill.", None),
    ("DragText", "Drag anywhere on the screen to fly your ship.", None),
    ("ShootText", "Your guns fire by themselves. Shoot down the drones!", None),
    ("PowerText", "Well done! Catch falling power-ups to upgrade your guns.", None),
    ("FinishText", "Drill complete. Here comes the real fight!", None),
]


def drill_target(enemy, name, x, y):
    """An enemy of the game's templates that holds still and holds its fire: a target to
    practise on (the template without its gun)."""
    with open(f"{DATA}/templates/enemies/{enemy}.json") as f:
        t = json.loads(strip_comments(f.read()))
    t["name"] = name
    t["position"] = [x, y]
    t["components"] = [c for c in t["components"] if c["type"] != "EnemyFire"]
    for c in t["components"]:
        if c["type"] == "Enemy":
            c["autoDownMove"] = False
    t.pop("children", None)  # the gun
    return t


def tutorial_wave(name, enemy, spots):
    return {"name": name, "active": False,
            "components": [{"type": "WaveController", "xPos": 0, "yPos": 0, "zRot": 0}],
            "children": [drill_target(enemy, f"{name}Target{i}", x, y) for i, (x, y) in enumerate(spots)]}


def tutorial():
    texts = [obj(name, rect((0.5, 0.5), pos=(0, 420), size=(960, 260)), [image("sprites/ui/panel.svg")], [
        label("Text", at(0, 0, 880, 220), s, 56, bold=True, wrap=True)], active=False)
        for name, s, _ in TUTORIAL_TEXTS]
    finger = obj("DragFinger", at(0, -350, 150, 200), [
        image("sprites/ui/finger.svg", preserveAspect=True),
        {"type": "TweenAnimation", "animationType": "LocalMove", "endValue": [260, 0, 0], "isRelative": True,
         "duration": 1.0, "loops": -1, "loopType": "Yoyo", "ease": "InOutSine"}], active=False)
    return {"name": "Tutorial", "components": [
        {"type": "CutScene", "hiText": "#Tutorial/Texts/HiText", "dragText": "#Tutorial/Texts/DragText",
         "dragFinger": "#Tutorial/Texts/DragFinger", "shootText": "#Tutorial/Texts/ShootText",
         "powerText": "#Tutorial/Texts/PowerText", "finishTxt": "#Tutorial/Texts/FinishText",
         "enemyWave1": "#Tutorial/Wave1", "enemyWave2": "#Tutorial/Wave2"}], "children": [
        # Under the HUD's canvas, so the pause menu and the end panels cover the drill's texts.
        canvas("Texts", -1, [], texts + [finger]),
        tutorial_wave("Wave1", "drone", [(-1.2, 4.2), (0, 5.2), (1.2, 4.2)]),
        tutorial_wave("Wave2", "fighter", [(-1.4, 5), (-0.5, 4), (0.5, 4), (1.4, 5)]),
    ]}


def patch_play():
    path = f"{DATA}/scenes/play.json"
    d = load_play()
    objs = [o for o in d["objects"] if o["name"] not in ("PersistentData", "Tutorial")]
    for i, o in enumerate(objs):
        if o["name"] == "SettingsCanvas":
            objs[i] = settings_canvas()
        if o["name"] == "Player":
            o["components"][0]["tutorialMode"] = "#Tutorial"
        if o["name"] == "HUD":
            for c in o["components"]:
                if c["type"] == "SceneLoader":
                    c["LoaderUI"] = "#HUD/LoaderUI"
                    c["progressSlider"] = "#HUD/LoaderUI/Progress:Slider"
            o["children"] = [c for c in o["children"] if c.get("name") != "LoaderUI"] + [loader_ui("HUD/LoaderUI")]
            # After a level, won or lost, the way out leads to the level map.
            for c in o["children"]:
                if c.get("name") not in ("LevelCompletePanel", "GameOverPanel"):
                    continue
                for b in c["children"][0]["children"]:
                    if b["name"] != "Home":
                        continue
                    b["components"][2]["onClick"] = [
                        bind("#GameManager", "GameManager", "setSpecificPanel", "level"),
                        bind("#GameManager", "GameManager", "LoadScene", 1)]
                    b["children"][0]["components"][1]["text"] = "Level Map"
    # After the GameManager: the tutorial holds the level back when it is created.
    gm = next(i for i, o in enumerate(objs) if o["name"] == "GameManager")
    objs.insert(gm + 1, tutorial())
    if {"objects": objs} == load_play():
        return  # nothing of the front end's changed: keep the hand-written layout and notes
    text = json.dumps({"objects": objs}, indent=2, ensure_ascii=False) + "\n"
    notes = {
        '      "name": "ClickAudio",': [
            "      // Not on the sound player's object: a newer sound player replaces the older one,",
            "      // while the first click player stays and a newer one destroys its own object."],
        '      "name": "Tutorial",': [
            "      // The first-play tutorial: made by tools/ui/front_end_scenes.py, like the settings",
            "      // canvas and the loading screen (HUD/LoaderUI)."],
    }
    lines = []
    for line in text.split("\n"):
        if line in notes:
            lines += notes[line]
        lines.append(line)
    text = "\n".join(lines)
    # The revive panel's back key keeps its note.
    revive = text.index('"name": "RevivePanel"')
    key = text.index('"type": "BackKey"', revive)
    line_start = text.rindex("\n", 0, key) + 1
    indent = text[line_start:key]
    text = (text[:line_start] + indent + "// Takes the back key: a stray press neither pauses nor gives up the revive.\n"
            + text[line_start:])
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    map_path_svg()
    start_scene()
    main_menu_scene()
    patch_play()

"""Small builders for UI objects of scene files (canvas units of the 1080x1920 reference
screen; anchors, pivots and sizes as in engine/ui/RectTransform.h)."""

WHITE = "#E8F4FF"
SOFT = "#A0C0E0"
GOLD = "#FFC83A"
GREEN = "#6DF0A5"
DIM = "#000000B8"


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    amax = amax or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect((0, 0), (1, 1), size=(0, 0))


def at(x, y, w, h):
    """Centred at (x, y) from the parent's centre."""
    return rect(pos=(x, y), size=(w, h))


def top(y, w, h, x=0):
    """Hung from the parent's top edge: (x, y) from the top centre to the object's centre."""
    return rect((0.5, 1), pos=(x, y), size=(w, h))


def bottom(y, w, h, x=0):
    return rect((0.5, 0), pos=(x, y), size=(w, h))


def obj(name, r, comps=(), children=(), active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o["components"] = [r] + list(comps)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(s, size, color=WHITE, align="MiddleCenter", bold=False, wrap=False, spacing=None):
    c = {"type": "Text", "text": s, "fontSize": size, "alignment": align, "color": color,
         "fontStyle": "Bold" if bold else "Normal",
         "horizontalOverflow": "Wrap" if wrap else "Overflow", "verticalOverflow": "Overflow",
         "raycastTarget": False}
    if spacing:
        c["lineSpacing"] = spacing
    return c


def label(name, r, s, size, **kw):
    return obj(name, r, [text(s, size, **kw)])


def bind(target, component, method, arg=None):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def button(name, r, caption, on_click, sprite="sprites/ui/button.svg", size=54, color=WHITE, children=(),
           active=True, extra=()):
    kids = list(children)
    if caption is not None:
        kids.append(label("Label", full(), caption, size, color=color, bold=True))
    return obj(name, r, [image(sprite, raycast=True), {"type": "Button", "onClick": list(on_click)}] + list(extra),
               kids, active=active, tag="Button")


def icon_button(name, r, icon, on_click, icon_size=110, active=True, children=()):
    """A square touch target (transparent) with its icon drawn smaller in the middle."""
    return obj(name, r, [image(color="#00000001", raycast=True), {"type": "Button", "onClick": list(on_click)}],
               [obj("Icon", at(0, 0, icon_size, icon_size), [image(icon)])] + list(children),
               active=active, tag="Button")


def back_key(*bindings):
    return {"type": "BackKey", "onBack": list(bindings)}


def press(path):
    return bind(path, "Button", "Press")


def canvas(name, order, comps=(), children=(), active=True):
    return obj(name, full(), [{"type": "Canvas", "sortingOrder": order,
                               "scaler": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}}]
               + list(comps), children, active=active)


def panel_frame(name, r, children=(), comps=()):
    return obj(name, r, [image("sprites/ui/panel.svg", raycast=True)] + list(comps), children)


def dim_overlay(name, children, comps=(), active=False):
    """A full-screen dimmed layer that takes every touch, with its content on top."""
    return obj(name, full(), [image(color=DIM, raycast=True)] + list(comps), children, active=active)


def slider(name, r, path, value, on_change):
    """A slider with a touch area 144 units tall around a thin track."""
    return obj(name, r, [image(color="#00000001", raycast=True),
                         {"type": "Slider", "minValue": 0, "maxValue": 1.0, "value": value, "interactable": True,
                          "onValueChanged": list(on_change),
                          "fillRect": f"#{path}/Track/Fill:RectTransform",
                          "handleRect": f"#{path}/Handle:RectTransform"}],
               [obj("Track", rect((0, 0.5), (1, 0.5), size=(0, 40)), [], [
                   obj("Background", full(), [image("sprites/ui/bar_back.svg")]),
                   obj("Fill", full(), [image("sprites/ui/bar_fill.svg")])]),
                obj("Handle", rect((0, 0.5), (0, 0.5), size=(96, 96)), [image("sprites/ui/slider_handle.svg")])])


def camera_and_background(play=None):
    """The gameplay scene's camera and scrolling background when it is given, so that the
    menus look and draw as play does; otherwise a plain copy."""
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#05070D"}]}
    if play:
        return [camera, next(o for o in play["objects"] if o["name"] == "Background")]

    def layer(name, speed, sprite, order):
        return {"name": name, "components": [{"type": "BackgroundScroller", "speed": speed, "tileHeight": 16}],
                "children": [
                    {"name": "A", "position": [0, 0], "components": [
                        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]},
                    {"name": "B", "position": [0, 16], "components": [
                        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}]}
    return [
        camera,
        {"name": "Background", "children": [
            layer("Nebula", 0.25, "sprites/background/nebula.svg", -30),
            layer("FarStars", 0.6, "sprites/background/starfield_far.svg", -20),
            layer("NearStars", 1.6, "sprites/background/starfield_near.svg", -10)]},
    ]


def loader_canvas():
    """The loading screen and its SceneLoader, on a canvas above everything else."""
    return canvas("LoaderCanvas", 30, [{"type": "SceneLoader", "LoaderUI": "#LoaderCanvas/LoaderUI",
                                        "progressSlider": "#LoaderCanvas/LoaderUI/Progress:Slider"}], [
        loader_ui("LoaderCanvas/LoaderUI")])


def loader_ui(path):
    return obj("LoaderUI", full(), [image(color="#05070DF2", raycast=True),
                                    {"type": "BackKey"}], [
        label("Title", at(0, 120, 900, 130), "Loading...", 80, bold=True),
        obj("Progress", at(0, -20, 760, 56), [
            {"type": "Slider", "minValue": 0, "maxValue": 1.0, "value": 0, "interactable": False,
             "fillRect": f"#{path}/Progress/Fill:RectTransform"}], [
            obj("Background", full(), [image("sprites/ui/bar_back.svg")]),
            obj("Fill", full(), [image("sprites/ui/bar_fill.svg")])]),
        label("Tip", at(0, -160, 900, 100), "Drag anywhere to fly. Your guns fire by themselves.", 44,
              color=SOFT, wrap=True)], active=False)


def event_system():
    return {"name": "EventSystem", "components": [{"type": "EventSystem"}]}


def dumps(value):
    """JSON with two-space indents, short lists of numbers kept on one line."""
    import json
    import re
    text = json.dumps(value, indent=2, ensure_ascii=False)
    number_list = re.compile(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+)*)\s*\]")
    return number_list.sub(lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)


def write_scene(path, comment, objects):
    with open(path, "w") as f:
        f.write("// " + comment.replace("\n", "\n// ") + "\n")
        f.write(dumps({"objects": objects}))
        f.write("\n")

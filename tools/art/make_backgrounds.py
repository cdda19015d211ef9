#!/usr/bin/env python3
"""Writes the scrolling background layers under data/sprites/background/.

The layers are 900 x 1600 pixels (9 x 16 world units) and tile vertically: every star or
cloud that crosses the top or bottom edge is drawn a second time one height away, so the
part cut off at one edge reappears at the other. Star positions come from a fixed seed,
so running the script again gives the same files.

The nebula is the opaque base layer: its clouds lie on the camera's background colour, so
it is drawn without blending and nothing needs to be behind it. The star layers are
transparent but for their stars; each gets a sidecar "<layer>.svg.meta.json" listing the
rectangles that hold them ("regions"), so the game draws only those.

    python3 tools/art/make_backgrounds.py [data/sprites/background]
"""
import json
import math
import os
import random
import sys

WIDTH, HEIGHT = 900, 1600

# Star tints: mostly white, some cool blue, a few warm.
TINTS = ["#ffffff"] * 6 + ["#cfe6ff", "#a9d4ff", "#bff8ff"] * 2 + ["#ffe6c0", "#ffd6a0"]


def wrapped(y, reach):
    """The y positions at which something of the given reach must be drawn to tile."""
    ys = [y]
    if y - reach < 0:
        ys.append(y + HEIGHT)
    if y + reach > HEIGHT:
        ys.append(y - HEIGHT)
    return ys


# The play scene's camera background colour, under the nebula's clouds.
SPACE = "#05070D"


class Regions:
    """The rectangles around everything drawn on a star layer, merged where they touch."""

    def __init__(self):
        self.boxes = []

    def add(self, x, y, reach):
        # One pixel of margin for anti-aliasing; whole pixels, inside the image.
        x0, y0 = max(0, math.floor(x - reach - 1)), max(0, math.floor(y - reach - 1))
        x1, y1 = min(WIDTH, math.ceil(x + reach + 1)), min(HEIGHT, math.ceil(y + reach + 1))
        if x1 > x0 and y1 > y0:
            self.boxes.append([x0, y0, x1, y1])

    def merged(self):
        boxes = [b[:] for b in self.boxes]
        changed = True
        while changed:
            changed = False
            out = []
            for b in boxes:
                for o in out:
                    if b[0] <= o[2] and o[0] <= b[2] and b[1] <= o[3] and o[1] <= b[3]:
                        o[:] = [min(o[0], b[0]), min(o[1], b[1]), max(o[2], b[2]), max(o[3], b[3])]
                        changed = True
                        break
                else:
                    out.append(b)
            boxes = out
        boxes.sort(key=lambda b: (b[1], b[0]))
        return [[b[0], b[1], b[2] - b[0], b[3] - b[1]] for b in boxes]


def header(comment, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n  <!-- {comment} -->\n' + defs)


def far_layer(rng, regions):
    out = [header("Far star layer: many faint small stars; tiles vertically. Transparent.")]
    for _ in range(320):
        x, y = rng.uniform(2, WIDTH - 2), rng.uniform(0, HEIGHT)
        r = rng.choice([0.7, 0.8, 0.9, 1.0, 1.1, 1.3])
        alpha = rng.uniform(0.3, 0.85)
        tint = rng.choice(TINTS)
        for yy in wrapped(y, r):
            out.append(f'  <circle cx="{x:.1f}" cy="{yy:.1f}" r="{r}" fill="{tint}" fill-opacity="{alpha:.2f}"/>')
            regions.add(x, yy, r)
    out.append("</svg>\n")
    return "\n".join(out)


NEAR_DEFS = """  <defs>
    <radialGradient id="halo">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>
      <stop offset="0.35" stop-color="#bfe4ff" stop-opacity="0.28"/>
      <stop offset="1" stop-color="#bfe4ff" stop-opacity="0"/>
    </radialGradient>
  </defs>
"""


def glint(x, y, size, alpha):
    """A thin four-pointed cross through a bright star."""
    s, w = size, size * 0.12
    return (f'  <path d="M{x:.1f},{y - s:.1f} L{x + w:.1f},{y - w:.1f} L{x + s:.1f},{y:.1f} '
            f'L{x + w:.1f},{y + w:.1f} L{x:.1f},{y + s:.1f} L{x - w:.1f},{y + w:.1f} '
            f'L{x - s:.1f},{y:.1f} L{x - w:.1f},{y - w:.1f} Z" fill="#ffffff" fill-opacity="{alpha:.2f}"/>')


def near_layer(rng, regions):
    out = [header("Near star layer: fewer, larger and brighter stars, some with halos and glints; "
                  "tiles vertically. Transparent.", NEAR_DEFS)]
    for i in range(80):
        x, y = rng.uniform(8, WIDTH - 8), rng.uniform(0, HEIGHT)
        r = rng.uniform(1.2, 2.4)
        alpha = rng.uniform(0.55, 1.0)
        tint = rng.choice(TINTS)
        bright = i < 16
        reach = 14 if bright else r
        for yy in wrapped(y, reach):
            if bright:
                out.append(f'  <circle cx="{x:.1f}" cy="{yy:.1f}" r="{r * 5:.1f}" fill="url(#halo)"/>')
            out.append(f'  <circle cx="{x:.1f}" cy="{yy:.1f}" r="{r:.1f}" fill="{tint}" fill-opacity="{alpha:.2f}"/>')
            if i < 6:
                out.append(glint(x, yy, 11, 0.6))
            regions.add(x, yy, max(r * 5 if bright else r, 11 if i < 6 else 0))
    out.append("</svg>\n")
    return "\n".join(out)


NEBULA_COLOURS = ["#5a2a8a", "#2a4e9a", "#1f6f8a", "#7a2a6a", "#3a2a8a"]


def nebula_layer(rng):
    stops = []
    for i, c in enumerate(NEBULA_COLOURS):
        stops.append(f'''    <radialGradient id="cloud{i}">
      <stop offset="0" stop-color="{c}" stop-opacity="0.42"/>
      <stop offset="0.5" stop-color="{c}" stop-opacity="0.18"/>
      <stop offset="1" stop-color="{c}" stop-opacity="0"/>
    </radialGradient>''')
    defs = "  <defs>\n" + "\n".join(stops) + "\n  </defs>\n"
    out = [header("Nebula layer: soft coloured clouds on the colour of space; tiles vertically. Opaque: "
                  "the base layer. Each cloud is a unit circle stretched by its transform.", defs)]
    out.append(f'  <rect width="{WIDTH}" height="{HEIGHT}" fill="{SPACE}"/>')
    # Large clouds along a loose band that wanders down the screen, plus small wisps.
    clouds = []
    for k in range(6):
        y = (k + rng.uniform(0.1, 0.9)) * HEIGHT / 6
        x = WIDTH * (0.5 + 0.35 * math.sin(k * 1.7 + 0.4))
        clouds.append((x, y, rng.uniform(260, 420), rng.uniform(150, 260), rng.uniform(-40, 40), k % 5))
    for k in range(8):
        clouds.append((rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(90, 170),
                       rng.uniform(50, 100), rng.uniform(-60, 60), rng.randrange(5)))
    for x, y, rx, ry, angle, colour in clouds:
        for yy in wrapped(y, max(rx, ry)):
            out.append(f'  <circle r="1" fill="url(#cloud{colour})" '
                       f'transform="translate({x:.1f},{yy:.1f}) rotate({angle:.1f}) scale({rx:.1f},{ry:.1f})"/>')
    out.append("</svg>\n")
    return "\n".join(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/sprites/background"
    os.makedirs(folder, exist_ok=True)
    far, near = Regions(), Regions()
    layers = {"starfield_far.svg": far_layer(random.Random(7), far),
              "starfield_near.svg": near_layer(random.Random(11), near),
              "nebula.svg": nebula_layer(random.Random(23))}
    for name, text in layers.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    for name, regions in (("starfield_far.svg", far), ("starfield_near.svg", near)):
        boxes = regions.merged()
        with open(os.path.join(folder, name + ".meta.json"), "w") as f:
            f.write('{\n  "regions": [\n' + ",\n".join("    " + json.dumps(b) for b in boxes) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()

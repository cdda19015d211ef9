#!/usr/bin/env python3
"""Writes data/input/first_session.json: a new player's first session, through the real
buttons of a 540x960 screen. It accepts the privacy policy, skips the story dialogue,
claims the first daily reward, opens the level map and starts level 1 (the tutorial
first, then the level itself), sweeping the ship from side to side as
data/input/sweep.json does, and taps Next on the level-complete panel, between sweeps,
until level 2 is on.

    tools/ui/first_session_script.py [data folder]
"""

import json
import os
import sys

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data")

FRONT = [
    (0.5, [270, 235], "Accept and play"),
    (4.0, [440, 60], "Skip the dialogue"),
    (9.0, [75, 537], "Claim day 1"),
    (10.0, [270, 415], "Level Map"),
    (11.5, [160, 730], "Level 1"),
]
PLAY_FROM = 13.0  # the gameplay scene is on by then
NEXT = [270, 438]
NEXT_FROM, NEXT_UNTIL = 125.0, 200.0


def main():
    with open(f"{DATA}/input/sweep.json") as f:
        sweep = json.load(f)["events"]
    events = [{"at": at, "tap": pos} for at, pos, _ in FRONT]
    drags = []
    for e in sweep:
        at = round(e["at"] + PLAY_FROM, 3)
        if at > NEXT_UNTIL:
            break
        events.append({"at": at, "drag": e["drag"]})
        drags.append((at, at + e["drag"]["seconds"] + 0.1))
    t = NEXT_FROM
    while t < NEXT_UNTIL:
        if all(not (start - 0.1 <= t <= end + 0.1) for start, end in drags):
            events.append({"at": round(t, 3), "tap": NEXT})
            t += 3.0
        else:
            t += 0.1
    events.sort(key=lambda e: e["at"])
    with open(f"{DATA}/input/first_session.json", "w") as f:
        json.dump({"screen": [540, 960], "events": events}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

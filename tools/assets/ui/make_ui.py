#!/usr/bin/env python3
"""Draws the interface's pictures into content/textures/ui/. Needs rsvg-convert and the Comfortaa font."""

import json
import subprocess
from pathlib import Path

from abilities import all_ability_icons
from frames import all_frames
from icons import all_icons

OUTPUT = Path(__file__).resolve().parents[3] / "content/textures/ui"
ONLY_ON_ABILITY_CARDS = {"icons/barrel", "icons/hourglass", "icons/shield", "icons/turret"}


def main():
    pictures = all_frames() | all_icons() | all_ability_icons()
    for name in ONLY_ON_ABILITY_CARDS:
        del pictures[name]
    for name, picture in pictures.items():
        file = OUTPUT / f"{name}.png"
        file.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "--output", file], input=picture.document().encode(), check=True)
    borders = [f'  "{name}": {json.dumps(picture.border)}' for name, picture in pictures.items() if picture.border]
    (OUTPUT / "borders.json").write_text("{\n" + ",\n".join(borders) + "\n}\n")


if __name__ == "__main__":
    main()

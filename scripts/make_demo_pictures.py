#!/usr/bin/env python3
"""Draws the pictures that belong to the demo host itself (demo/ico/...): the chat
view's system-message icons. Needs Debian's python3-pil; the output is committed."""
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parent.parent / "demo" / "ico"


def system_notice_icons():
    colours = {1: (52, 130, 220), 2: (230, 120, 40), 3: (220, 60, 60), 4: (60, 170, 90)}
    for n, colour in colours.items():
        im = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
        d = ImageDraw.Draw(im)
        d.ellipse((0, 0, 15, 15), fill=colour + (255,))
        d.rectangle((7, 3, 8, 9), fill=(255, 255, 255, 255))
        d.rectangle((7, 11, 8, 12), fill=(255, 255, 255, 255))
        im.save(ROOT / f"system_notice{n}.png")


def main_icon():
    """The client's own icon, shown by confirmations."""
    im = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((2, 2, 45, 45), radius=10, fill=(3, 140, 122, 255))
    d.ellipse((12, 10, 36, 34), fill=(255, 255, 255, 255))
    d.polygon([(18, 30), (30, 30), (24, 42)], fill=(255, 255, 255, 255))
    im.save(ROOT / "main_icon.png")


if __name__ == "__main__":
    ROOT.mkdir(parents=True, exist_ok=True)
    system_notice_icons()
    main_icon()

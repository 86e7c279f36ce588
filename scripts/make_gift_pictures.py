#!/usr/bin/env python3
"""Draws the pictures the gift grid ships inside the library:

    src/resources/gift/default-gift.gif   the picture of a gift whose own picture is
                                          missing (":/common/common/default-gift.gif")

A wrapped present, 32 x 32, whose ribbon bow glints over four frames. The output is
committed, so building never needs this script; run it again after changing it:

    /usr/bin/python3 scripts/make_gift_pictures.py

Needs Python 3 and PIL (Debian: python3-pil). The result is deterministic.
"""

import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "resources", "gift", "default-gift.gif")

SIZE = 32
BOX = (96, 120, 200, 255)        # box body: a quiet blue, distinct from any gift tile
BOX_DARK = (64, 84, 150, 255)
RIBBON = (250, 210, 80, 255)
RIBBON_DARK = (200, 150, 40, 255)
GLINT = (255, 255, 255, 255)


def present(frame):
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    # Lid and body.
    draw.rectangle((4, 12, 27, 16), fill=BOX, outline=BOX_DARK)
    draw.rectangle((6, 16, 25, 29), fill=BOX, outline=BOX_DARK)
    # Ribbon: one band down the middle, one across the lid.
    draw.rectangle((14, 12, 17, 29), fill=RIBBON)
    draw.rectangle((4, 13, 27, 14), fill=RIBBON)
    # Bow: two loops above the lid.
    draw.ellipse((7, 4, 15, 12), outline=RIBBON_DARK, fill=RIBBON, width=1)
    draw.ellipse((16, 4, 24, 12), outline=RIBBON_DARK, fill=RIBBON, width=1)
    draw.rectangle((14, 9, 17, 12), fill=RIBBON_DARK)
    # A glint that travels across the bow, one step per frame.
    x = 9 + frame * 4
    draw.line((x, 6, x + 1, 6), fill=GLINT)
    draw.point((x, 7), fill=GLINT)
    return img


def save_gif(frames, path, duration=200):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames[0].save(path, "GIF", save_all=True, append_images=frames[1:], duration=duration,
                   loop=0, disposal=2, optimize=False)


def main():
    save_gif([present(i) for i in range(4)], OUT)
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the week-star demo's pictures into the sample install directory
(data/sample/install/weekstar/): the game float picture and the star of the local
week-star page. Needs Debian's python3-pil and fonts-wqy-microhei; the output is
committed."""
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent / "data" / "sample" / "install" / "weekstar"
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def star_points(cx, cy, outer, inner, count=5):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / count
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def game_float():
    im = Image.new("RGBA", (120, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((0, 0, 119, 47), radius=14, fill=(120, 60, 200, 235), outline=(255, 214, 90, 255), width=2)
    # a game pad: body, cross and two buttons
    d.rounded_rectangle((8, 14, 44, 34), radius=9, fill=(255, 255, 255, 255))
    d.rectangle((15, 22, 23, 25), fill=(120, 60, 200, 255))
    d.rectangle((18, 19, 20, 28), fill=(120, 60, 200, 255))
    d.ellipse((31, 19, 35, 23), fill=(230, 70, 90, 255))
    d.ellipse((36, 24, 40, 28), fill=(60, 170, 90, 255))
    d.text((50, 11), "游戏", font=ImageFont.truetype(FONT, 22), fill=(255, 255, 255, 255))
    im.save(ROOT / "game_float.png")


def page_star():
    im = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.polygon(star_points(32, 34, 30, 12), fill=(255, 196, 40, 255), outline=(200, 120, 0, 255))
    im.save(ROOT / "star.png")


if __name__ == "__main__":
    ROOT.mkdir(parents=True, exist_ok=True)
    game_float()
    page_star()

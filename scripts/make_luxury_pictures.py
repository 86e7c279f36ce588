#!/usr/bin/env python3
"""Draws the pictures of the sample luxury gifts and points the sample data at them:

    data/sample/luxury/<id>.png   the list picture, 128 x 46: a banner in the gift's
                                  colours with the gift drawn on it
    data/sample/luxury/<id>.gif   the card animation, 120 x 60, eight frames: the gift
                                  moves (vehicles drive or fly, the palm sways, the
                                  throne's gem glows) under travelling sparkles

    data/sample/install/res/skins/default/image/luxury/close.png, close_hover.png
                                  the demo skin's 10 x 10 close button of the window

and rewrites the "image" and "animation" of every entry of "luxuryGifts" in
data/sample/sample.json to these files (nothing else in the file changes).

The output is committed, so building never needs this script. Run it after
scripts/make_sample_data.py, which writes sample.json afresh:

    /usr/bin/python3 scripts/make_luxury_pictures.py [sample-dir]

Needs Python 3 and PIL (Debian: python3-pil). The result is deterministic.
"""

import colorsys
import json
import math
import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAMPLE = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "data", "sample")
FOLDER = "luxury"

BANNER = (128, 46)
CARD = (120, 60)
FRAMES = 8
GOLD = (236, 196, 82, 255)
GOLD_DARK = (170, 128, 36, 255)
WHITE = (255, 255, 255, 255)

# gift id -> (what is drawn, hue of the banner)
GIFTS = {
    3001: ("carriage", 300),
    3002: ("plane", 205),
    3003: ("island", 175),
    3004: ("palace", 40),
    3005: ("throne", 275),
    2990: ("car", 15),
    3999: ("rocket", 235),
    6001: ("castle", 330),
}


# ---- colours -----------------------------------------------------------------------

def hsv(hue, sat, val, alpha=255):
    r, g, b = colorsys.hsv_to_rgb((hue % 360) / 360.0, sat, val)
    return (int(r * 255), int(g * 255), int(b * 255), alpha)


def darker(colour, amount=0.35):
    return tuple(int(c * (1 - amount)) for c in colour[:3]) + (255,)


def background(size, hue):
    """A vertical gradient from a light to a deep tone of the hue, framed in gold."""
    w, h = size
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    top, bottom = hsv(hue, 0.25, 1.0), hsv(hue, 0.75, 0.65)
    for y in range(h):
        t = y / max(1, h - 1)
        draw.line([(0, y), (w, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    draw.rounded_rectangle((0, 0, w - 1, h - 1), radius=6, outline=GOLD, width=2)
    return img


def rounded_mask(size, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), radius=radius, fill=255)
    return mask


def sparkle(draw, x, y, r, colour=WHITE):
    draw.line([(x - r, y), (x + r, y)], fill=colour)
    draw.line([(x, y - r), (x, y + r)], fill=colour)
    if r > 2:
        draw.point([(x - 1, y - 1), (x + 1, y + 1), (x - 1, y + 1), (x + 1, y - 1)], fill=colour)


# ---- the gifts, drawn into a box (x, y, w, h) ----------------------------------------

def wheel(draw, cx, cy, r, turn):
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(40, 40, 48, 255), outline=GOLD, width=1)
    for k in range(3):
        a = turn + k * math.pi / 3
        draw.line([(cx - r * 0.8 * math.cos(a), cy - r * 0.8 * math.sin(a)),
                   (cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a))], fill=GOLD)


def draw_carriage(draw, x, y, w, h, t):
    body = (x + w * 0.25, y + h * 0.18, x + w * 0.85, y + h * 0.7)
    draw.rounded_rectangle(body, radius=int(h * 0.18), fill=(150, 40, 120, 255), outline=GOLD, width=2)
    draw.rectangle((x + w * 0.38, y + h * 0.3, x + w * 0.5, y + h * 0.5), fill=(255, 236, 180, 255))
    draw.rectangle((x + w * 0.6, y + h * 0.3, x + w * 0.72, y + h * 0.5), fill=(255, 236, 180, 255))
    draw.polygon([(x + w * 0.5, y + h * 0.02), (x + w * 0.58, y + h * 0.18), (x + w * 0.42, y + h * 0.18)], fill=GOLD)
    draw.line([(x + w * 0.05, y + h * 0.62), (x + w * 0.25, y + h * 0.55)], fill=GOLD_DARK, width=2)
    r = h * 0.16
    wheel(draw, x + w * 0.35, y + h * 0.78, r, t * math.pi / 2)
    wheel(draw, x + w * 0.75, y + h * 0.78, r, t * math.pi / 2)


def draw_car(draw, x, y, w, h, t):
    draw.polygon([(x + w * 0.05, y + h * 0.7), (x + w * 0.1, y + h * 0.45), (x + w * 0.35, y + h * 0.4),
                  (x + w * 0.5, y + h * 0.18), (x + w * 0.75, y + h * 0.2), (x + w * 0.92, y + h * 0.45),
                  (x + w * 0.95, y + h * 0.7)], fill=(230, 180, 40, 255), outline=GOLD_DARK)
    draw.polygon([(x + w * 0.52, y + h * 0.24), (x + w * 0.72, y + h * 0.26), (x + w * 0.82, y + h * 0.42),
                  (x + w * 0.42, y + h * 0.42)], fill=(120, 190, 240, 255))
    r = h * 0.17
    wheel(draw, x + w * 0.27, y + h * 0.72, r, t * math.pi / 2)
    wheel(draw, x + w * 0.77, y + h * 0.72, r, t * math.pi / 2)


def draw_plane(draw, x, y, w, h, t):
    cy = y + h * 0.5
    draw.ellipse((x + w * 0.08, cy - h * 0.14, x + w * 0.95, cy + h * 0.14), fill=WHITE, outline=(90, 110, 140, 255))
    draw.polygon([(x + w * 0.45, cy), (x + w * 0.3, y + h * 0.95), (x + w * 0.42, y + h * 0.95),
                  (x + w * 0.62, cy)], fill=(200, 210, 225, 255), outline=(90, 110, 140, 255))
    draw.polygon([(x + w * 0.45, cy), (x + w * 0.32, y + h * 0.08), (x + w * 0.42, y + h * 0.08),
                  (x + w * 0.6, cy)], fill=(225, 230, 240, 255), outline=(90, 110, 140, 255))
    draw.polygon([(x + w * 0.1, cy), (x + w * 0.04, y + h * 0.12), (x + w * 0.16, cy - h * 0.1)], fill=GOLD)
    for k in range(5):
        draw.ellipse((x + w * (0.52 + k * 0.07), cy - h * 0.06, x + w * (0.56 + k * 0.07), cy - h * 0.0),
                     fill=(80, 140, 210, 255))
    if t % 2 == 0:
        draw.point([(x + w * 0.96, cy)], fill=(255, 80, 80, 255))


def draw_island(draw, x, y, w, h, t):
    sea = y + h * 0.72
    draw.rectangle((x, sea, x + w, y + h), fill=(40, 140, 200, 255))
    for k in range(4):
        wx = x + ((k * w / 4 + t * w / 16) % w)
        draw.arc((wx, sea + h * 0.05, wx + w * 0.12, sea + h * 0.17), 180, 360, fill=WHITE)
    draw.ellipse((x + w * 0.2, sea - h * 0.14, x + w * 0.8, sea + h * 0.12), fill=(240, 215, 140, 255))
    sway = math.sin(t * math.pi / 4) * w * 0.04
    top = (x + w * 0.5 + sway, y + h * 0.18)
    draw.line([(x + w * 0.48, sea - h * 0.08), top], fill=(130, 80, 40, 255), width=3)
    for a in (-150, -110, -70, -30):
        rad = math.radians(a)
        end = (top[0] + math.cos(rad) * w * 0.2 + sway * 0.5, top[1] - math.sin(rad) * h * 0.22)
        draw.line([top, end], fill=(40, 160, 70, 255), width=3)
    draw.ellipse((x + w * 0.8, y + h * 0.05, x + w * 0.92, y + h * 0.05 + w * 0.12), fill=(255, 230, 120, 255))


def draw_palace(draw, x, y, w, h, t):
    base = y + h * 0.9
    draw.rectangle((x + w * 0.12, y + h * 0.45, x + w * 0.88, base), fill=(250, 240, 220, 255), outline=GOLD_DARK)
    for k in range(5):
        cx = x + w * (0.2 + k * 0.15)
        draw.rectangle((cx - w * 0.025, y + h * 0.55, cx + w * 0.025, base), fill=(230, 210, 170, 255))
    draw.ellipse((x + w * 0.35, y + h * 0.12, x + w * 0.65, y + h * 0.6), fill=GOLD, outline=GOLD_DARK)
    draw.rectangle((x + w * 0.33, y + h * 0.42, x + w * 0.67, y + h * 0.5), fill=(250, 240, 220, 255))
    for cx in (x + w * 0.18, x + w * 0.82):
        draw.ellipse((cx - w * 0.07, y + h * 0.28, cx + w * 0.07, y + h * 0.52), fill=GOLD, outline=GOLD_DARK)
    flag = y + h * 0.02
    draw.line([(x + w * 0.5, y + h * 0.14), (x + w * 0.5, flag)], fill=GOLD_DARK)
    wave = 2 if t % 2 else 0
    draw.polygon([(x + w * 0.5, flag), (x + w * 0.62, flag + wave + 2), (x + w * 0.5, flag + 5)], fill=(220, 40, 40, 255))


def draw_throne(draw, x, y, w, h, t):
    draw.rounded_rectangle((x + w * 0.3, y + h * 0.05, x + w * 0.7, y + h * 0.7), radius=int(w * 0.1),
                           fill=(120, 30, 140, 255), outline=GOLD, width=2)
    draw.rectangle((x + w * 0.2, y + h * 0.55, x + w * 0.8, y + h * 0.72), fill=GOLD, outline=GOLD_DARK)
    draw.rectangle((x + w * 0.25, y + h * 0.72, x + w * 0.32, y + h * 0.98), fill=GOLD_DARK)
    draw.rectangle((x + w * 0.68, y + h * 0.72, x + w * 0.75, y + h * 0.98), fill=GOLD_DARK)
    glow = 0.5 + 0.5 * math.sin(t * math.pi / 4)
    gem = (int(120 + 135 * glow), int(200 + 55 * glow), 255, 255)
    cx, cy, r = x + w * 0.5, y + h * 0.28, w * (0.07 + 0.02 * glow)
    draw.polygon([(cx, cy - r * 1.3), (cx + r, cy), (cx, cy + r * 1.3), (cx - r, cy)], fill=gem, outline=WHITE)


def draw_rocket(draw, x, y, w, h, t):
    cy = y + h * 0.5
    draw.polygon([(x + w * 0.2, cy - h * 0.2), (x + w * 0.75, cy - h * 0.2), (x + w * 0.97, cy),
                  (x + w * 0.75, cy + h * 0.2), (x + w * 0.2, cy + h * 0.2)], fill=(210, 215, 230, 255),
                 outline=(80, 80, 120, 255))
    draw.ellipse((x + w * 0.6, cy - h * 0.09, x + w * 0.7, cy + h * 0.09), fill=(90, 170, 240, 255), outline=WHITE)
    draw.polygon([(x + w * 0.22, cy - h * 0.2), (x + w * 0.1, y + h * 0.02), (x + w * 0.38, cy - h * 0.2)],
                 fill=(200, 50, 60, 255))
    draw.polygon([(x + w * 0.22, cy + h * 0.2), (x + w * 0.1, y + h * 0.98), (x + w * 0.38, cy + h * 0.2)],
                 fill=(200, 50, 60, 255))
    flame = w * (0.12 + 0.06 * (t % 3) / 2)
    draw.polygon([(x + w * 0.2, cy - h * 0.12), (x + w * 0.2 - flame, cy), (x + w * 0.2, cy + h * 0.12)],
                 fill=(255, 170, 40, 255))


def draw_castle(draw, x, y, w, h, t):
    base = y + h * 0.95
    pink, dark = (250, 200, 230, 255), (200, 120, 170, 255)
    draw.rectangle((x + w * 0.2, y + h * 0.45, x + w * 0.8, base), fill=pink, outline=dark)
    for cx, top in ((x + w * 0.2, y + h * 0.3), (x + w * 0.5, y + h * 0.15), (x + w * 0.8, y + h * 0.3)):
        draw.rectangle((cx - w * 0.08, top + h * 0.15, cx + w * 0.08, base), fill=pink, outline=dark)
        draw.polygon([(cx - w * 0.1, top + h * 0.16), (cx, top - h * 0.12), (cx + w * 0.1, top + h * 0.16)],
                     fill=(150, 90, 200, 255))
    draw.rounded_rectangle((x + w * 0.44, y + h * 0.7, x + w * 0.56, base), radius=3, fill=dark)
    lit = (255, 240, 150, 255) if t % 4 < 2 else (255, 255, 220, 255)
    for cx in (x + w * 0.2, x + w * 0.8):
        draw.rectangle((cx - 2, y + h * 0.6, cx + 2, y + h * 0.68), fill=lit)


DRAWERS = {
    "carriage": draw_carriage, "car": draw_car, "plane": draw_plane, "island": draw_island,
    "palace": draw_palace, "throne": draw_throne, "rocket": draw_rocket, "castle": draw_castle,
}
MOVING = {"carriage", "car", "plane", "rocket"}


# ---- pictures ------------------------------------------------------------------------

def banner(kind, hue):
    w, h = BANNER
    img = background(BANNER, hue)
    draw = ImageDraw.Draw(img)
    DRAWERS[kind](draw, 30, 4, 68, h - 8, 0)
    for sx, sy in ((12, 12), (112, 32), (18, 34), (108, 10)):
        sparkle(draw, sx, sy, 3, GOLD)
    img.putalpha(rounded_mask(BANNER, 6))
    return img


def card_frame(kind, hue, t):
    w, h = CARD
    img = background(CARD, hue)
    draw = ImageDraw.Draw(img)
    shift = (t - FRAMES / 2) * 3 if kind in MOVING else 0
    bob = round(math.sin(t * 2 * math.pi / FRAMES) * 2)
    DRAWERS[kind](draw, 24 + shift, 6 + bob, 72, h - 12, t)
    for k in range(4):
        phase = (t + k * 2) % FRAMES
        sx = 10 + ((k * 31 + t * 7) % (w - 20))
        sy = 8 + (k * 13) % (h - 16)
        sparkle(draw, sx, sy, 1 + phase % 3, WHITE if k % 2 else GOLD)
    img.putalpha(rounded_mask(CARD, 6))
    return img


def close_button(colour):
    """A 10 x 10 cross, drawn at four times the size and scaled down for soft edges."""
    big = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.line([(6, 6), (33, 33)], fill=colour, width=6)
    draw.line([(6, 33), (33, 6)], fill=colour, width=6)
    return big.resize((10, 10), Image.LANCZOS)


def save_png(img, path):
    img.save(path, "PNG", optimize=True)


def save_gif(frames, path):
    frames[0].save(path, "GIF", save_all=True, append_images=frames[1:], duration=120, loop=0,
                   disposal=2, optimize=False)


def update_sample(json_path, pictures):
    with open(json_path, encoding="utf-8") as f:
        data = json.load(f)
    for gift in data.get("luxuryGifts", []):
        if gift["id"] in pictures:
            gift["image"], gift["animation"] = pictures[gift["id"]]
    with open(json_path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    out = os.path.join(SAMPLE, FOLDER)
    os.makedirs(out, exist_ok=True)
    pictures = {}
    for gift_id, (kind, hue) in GIFTS.items():
        save_png(banner(kind, hue), os.path.join(out, f"{gift_id}.png"))
        save_gif([card_frame(kind, hue, t) for t in range(FRAMES)], os.path.join(out, f"{gift_id}.gif"))
        pictures[gift_id] = (f"{FOLDER}/{gift_id}.png", f"{FOLDER}/{gift_id}.gif")
    update_sample(os.path.join(SAMPLE, "sample.json"), pictures)
    skin = os.path.join(SAMPLE, "install", "res", "skins", "default", "image", "luxury")
    os.makedirs(skin, exist_ok=True)
    save_png(close_button((110, 110, 110, 255)), os.path.join(skin, "close.png"))
    save_png(close_button((220, 60, 60, 255)), os.path.join(skin, "close_hover.png"))
    print("wrote", len(pictures), "luxury gifts to", os.path.relpath(out, ROOT))


if __name__ == "__main__":
    main()

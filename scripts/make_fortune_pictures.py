#!/usr/bin/env python3
"""Draws the pictures of the fortune and task strip, its task dialog, the reward
popups and the card animation:

- in the library's resources, src/resources/fucard/: the strip's background
  (luckygift-bg.png), its explanation, rank and details buttons (explain-bt.png,
  rank-bt.png, details-bt.png, the last one served without its extension), the two
  reward popups' backgrounds (fulcard-bg.png, task-bg.png) and their OK button
  (ok_bt.png);
- under the sample install directory's default skin, which the library loads
  relative to the working directory: the period chests closed and open
  (image/lucky/taskchest_close.png, taskchest_open.png), the five animated cards
  (image/animation/flucard-1.png .. flucard-5.png) and the light that sweeps across
  a card (image/animation/shadow.png).

Sizes follow where the pictures go: the strip is 276 x 58; its buttons 20 x 20 and
12 x 12; the popups 305 x 393 with their texts between y = 190 and 294 and the OK
button (102 x 32) at y = 330; a chest is drawn 16 px right and 14 px below its
84 x 90 cell's corner, above the period label at y = 54, so it is at most 40 high;
the card window is 135 x 195 and a card fills it keeping its aspect ratio, so the
cards have that ratio; the light starts at (-80, -80) and moves 20 px right and down
per step, so it is a band across the diagonal of an 80 x 80 square. The cards'
rounded corners are transparent: the light only lands on the card itself.

All drawings are simple shapes made here. The output is committed; run the script
again after changing it, and after scripts/make_sample_data.py (which draws older
stand-ins of the skin pictures):

    /usr/bin/python3 scripts/make_fortune_pictures.py

Needs Python 3 and PIL (Debian: python3-pil). The result is deterministic for a
given set of installed fonts; without a CJK font the popup button reads "OK".
"""

import math
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIN = os.path.join(ROOT, "data", "sample", "install", "res", "skins", "default", "image")
RESOURCES = os.path.join(ROOT, "src", "resources", "fucard")

LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

STRIP_SIZE = (276, 58)
POPUP_SIZE = (305, 393)
OK_SIZE = (102, 32)
CHEST_SIZE = (52, 40)
CARD_SIZE = (108, 156)  # 135 x 195 scaled by 0.8
LIGHT_SIZE = (80, 80)

GOLD = (255, 204, 64)
GOLD_DARK = (196, 124, 16)
RED = (214, 44, 40)
RED_DARK = (150, 20, 24)
WOOD = (176, 84, 34)
WOOD_DARK = (118, 48, 18)
BLUE = (70, 166, 236)
CARD_HUES = ((230, 60, 60), (240, 150, 30), (220, 190, 20), (60, 170, 90), (70, 130, 230))


def font(path, size):
    try:
        return ImageFont.truetype(path, size)
    except OSError:
        return None


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", optimize=True)


def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        draw.line([(0, y), (w - 1, y)], fill=blend(top, bottom, y / max(1, h - 1)))
    return img


def rounded(img, radius):
    """The picture with transparent rounded corners."""
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, img.size[0] - 1, img.size[1] - 1), radius=radius, fill=255)
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(img, (0, 0), mask)
    return out


def centred_text(draw, box, text, f, fill):
    left, top, right, bottom = draw.textbbox((0, 0), text, font=f)
    x0, y0, x1, y1 = box
    draw.text((x0 + (x1 - x0 - (right - left)) / 2 - left, y0 + (y1 - y0 - (bottom - top)) / 2 - top),
              text, font=f, fill=fill)


def coin(draw, cx, cy, r):
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=GOLD + (255,), outline=GOLD_DARK + (255,))
    if r >= 5:
        draw.ellipse((cx - r // 2, cy - r // 2, cx + r // 2, cy + r // 2), outline=GOLD_DARK + (255,))


def star(draw, cx, cy, r, fill):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    draw.polygon(points, fill=fill)


# ---- the strip ----------------------------------------------------------------------

def strip_background():
    """Light blue with a lighter band behind the marquee and the bars."""
    w, h = STRIP_SIZE
    img = vertical_gradient(STRIP_SIZE, (236, 246, 255), (214, 236, 252))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle((4, 3, 204, h - 4), radius=6, fill=(246, 251, 255, 255), outline=(200, 226, 248, 255))
    draw.rounded_rectangle((207, 3, w - 3, h - 4), radius=6, fill=(243, 249, 255, 255), outline=(200, 226, 248, 255))
    return img


def explain_button():
    img = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.ellipse((1, 1, 18, 18), fill=BLUE + (255,), outline=(40, 120, 190, 255))
    f = font(LATIN_FONT, 13)
    if f:
        centred_text(draw, (1, 1, 19, 19), "?", f, (255, 255, 255, 255))
    return img


def rank_button():
    """Three bars of a podium."""
    img = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle((0, 0, 19, 19), radius=4, fill=(255, 170, 40, 255), outline=(220, 120, 10, 255))
    for x, top in ((4, 9), (8, 4), (12, 12)):
        draw.rectangle((x, top, x + 3, 15), fill=(255, 255, 255, 255))
    return img


def details_button():
    """A chevron pointing down: the panel drops down below the strip."""
    img = Image.new("RGBA", (12, 12), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.ellipse((0, 0, 11, 11), fill=BLUE + (255,))
    draw.line([(3, 4), (6, 7), (9, 4)], fill=(255, 255, 255, 255), width=2)
    return img


# ---- the reward popups --------------------------------------------------------------

def popup_base():
    """Red card with a gold frame; the texts (gold) sit between y = 190 and 294."""
    w, h = POPUP_SIZE
    body = vertical_gradient(POPUP_SIZE, (236, 78, 56), (176, 26, 30))
    img = rounded(body, 18)
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle((6, 6, w - 7, h - 7), radius=14, outline=GOLD + (255,), width=3)
    draw.rounded_rectangle((12, 12, w - 13, h - 13), radius=10, outline=GOLD_DARK + (255,), width=1)
    # Rays behind the picture at the top.
    cx, cy = w // 2, 100
    for i in range(16):
        a0 = i * math.pi / 8
        a1 = a0 + math.pi / 20
        draw.polygon([(cx, cy), (cx + 140 * math.cos(a0), cy + 140 * math.sin(a0)),
                      (cx + 140 * math.cos(a1), cy + 140 * math.sin(a1))], fill=(246, 110, 70, 255))
    # Ribbon behind the texts.
    draw.rounded_rectangle((22, 184, w - 23, 300), radius=12, fill=RED_DARK + (255,))
    for x, y, r in ((36, 34, 7), (268, 40, 6), (30, 156, 5), (276, 150, 7), (60, 350, 6), (246, 352, 6)):
        star(draw, x, y, r, GOLD + (255,))
    return img


def fortune_popup():
    img = popup_base()
    draw = ImageDraw.Draw(img)
    # Three fanned cards.
    for i, dx in enumerate((-46, 0, 46)):
        card_img = card(i + 1).resize((60, 86), Image.LANCZOS).rotate(-dx / 4, expand=True, resample=Image.BICUBIC)
        img.alpha_composite(card_img, (152 - card_img.size[0] // 2 + dx, 96 - card_img.size[1] // 2))
    for cx, cy in ((90, 160), (120, 168), (186, 168), (216, 160)):
        coin(draw, cx, cy, 8)
    return img


def task_popup():
    img = popup_base()
    draw = ImageDraw.Draw(img)
    # A large open chest with coins.
    chest = chest_picture(True).resize((156, 120), Image.LANCZOS)
    img.alpha_composite(chest, (152 - 78, 44))
    for cx, cy in ((104, 170), (130, 174), (176, 174), (202, 170)):
        coin(draw, cx, cy, 8)
    return img


def ok_button():
    w, h = OK_SIZE
    img = rounded(vertical_gradient(OK_SIZE, (255, 226, 110), (240, 160, 20)), 15)
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), radius=15, outline=GOLD_DARK + (255,), width=2)
    cjk = font(CJK_FONT, 17)
    if cjk:
        centred_text(draw, (0, 0, w, h), "确定", cjk, RED_DARK + (255,))
    else:
        centred_text(draw, (0, 0, w, h), "OK", font(LATIN_FONT, 16) or ImageFont.load_default(), RED_DARK + (255,))
    return img


# ---- the skin -------------------------------------------------------------------------

def chest_picture(opened):
    """52 x 40: a domed chest, closed, or open with its coins showing."""
    w, h = CHEST_SIZE
    img = Image.new("RGBA", CHEST_SIZE, (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    if opened:
        # Glow, the lid leaning back, coins over the rim.
        for i in range(6, 0, -1):
            draw.ellipse((26 - 4 * i, 12 - 2 * i, 26 + 4 * i, 18 + i), fill=(255, 240, 150, 40 + 25 * (6 - i)))
        draw.polygon([(6, 1), (46, 1), (49, 12), (3, 12)], fill=WOOD + (255,), outline=WOOD_DARK + (255,))
        draw.line([(5, 6), (47, 6)], fill=GOLD + (255,), width=2)
        for cx, cy in ((16, 17), (25, 15), (34, 17), (21, 20), (30, 20)):
            coin(draw, cx, cy, 4)
        top = 19
    else:
        draw.chord((2, 2, 49, 30), 180, 360, fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=2)
        draw.rectangle((2, 15, 49, 19), fill=WOOD + (255,))
        draw.line([(2, 16), (49, 16)], fill=GOLD_DARK + (255,), width=2)
        top = 17
    draw.rounded_rectangle((2, top, 49, h - 1), radius=3, fill=WOOD + (255,), outline=WOOD_DARK + (255,), width=2)
    for x in (9, 39):
        draw.rectangle((x, top + 1, x + 3, h - 2), fill=GOLD + (255,))
    draw.rounded_rectangle((21, top + 1, 30, top + 10), radius=2, fill=GOLD + (255,), outline=GOLD_DARK + (255,))
    draw.ellipse((24, top + 4, 27, top + 7), fill=WOOD_DARK + (255,))
    return img


def card(n):
    """One of the five fortune cards, big enough for the card window."""
    w, h = CARD_SIZE
    colour = CARD_HUES[n - 1]
    light = blend(colour, (255, 255, 255), 0.35)[:3]
    img = rounded(vertical_gradient(CARD_SIZE, light, colour[:3]), 12)
    draw = ImageDraw.Draw(img)
    edge = tuple(int(c * 0.65) for c in colour)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), radius=12, outline=edge + (255,), width=3)
    draw.rounded_rectangle((8, 8, w - 9, h - 9), radius=8, outline=GOLD + (255,), width=2)
    # A gold diamond seal with the card's number, stars in the corners.
    cx, cy = w // 2, h // 2
    draw.polygon([(cx, cy - 36), (cx + 36, cy), (cx, cy + 36), (cx - 36, cy)], fill=(255, 236, 160, 255),
                 outline=GOLD_DARK + (255,))
    f = font(LATIN_FONT, 34)
    if f:
        centred_text(draw, (cx - 30, cy - 30, cx + 30, cy + 30), str(n), f, edge + (255,))
    for x, y in ((20, 22), (w - 21, 22), (20, h - 23), (w - 21, h - 23)):
        star(draw, x, y, 6, GOLD + (255,))
    return img


def light():
    """A soft white band across the square's anti-diagonal (perpendicular to its path)."""
    w, h = LIGHT_SIZE
    img = Image.new("RGBA", LIGHT_SIZE, (0, 0, 0, 0))
    pixels = img.load()
    for y in range(h):
        for x in range(w):
            # Distance from the line x + y = w, in pixels.
            d = abs(x + y - (w - 1)) / math.sqrt(2)
            alpha = max(0.0, 1.0 - d / 12.0)
            pixels[x, y] = (255, 255, 240, int(round(190 * alpha * alpha)))
    return img


def main():
    save_png(strip_background(), os.path.join(RESOURCES, "luckygift-bg.png"))
    save_png(explain_button(), os.path.join(RESOURCES, "explain-bt.png"))
    save_png(rank_button(), os.path.join(RESOURCES, "rank-bt.png"))
    save_png(details_button(), os.path.join(RESOURCES, "details-bt.png"))
    save_png(fortune_popup(), os.path.join(RESOURCES, "fulcard-bg.png"))
    save_png(task_popup(), os.path.join(RESOURCES, "task-bg.png"))
    save_png(ok_button(), os.path.join(RESOURCES, "ok_bt.png"))
    save_png(chest_picture(False), os.path.join(SKIN, "lucky", "taskchest_close.png"))
    save_png(chest_picture(True), os.path.join(SKIN, "lucky", "taskchest_open.png"))
    for n in range(1, 6):
        save_png(card(n), os.path.join(SKIN, "animation", f"flucard-{n}.png"))
    save_png(light(), os.path.join(SKIN, "animation", "shadow.png"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the lucky-treasure panel, its ranking and the fortune-card
dialog:

- the treasure skin (box at rest and hovered, bar background and the three bar
  fills, the ranking frame and the share badge) under the sample install
  directory's default skin, image/luckytreasure/;
- the ten fortune cards (held and not held) under image/lucky/ of the same skin,
  which the library loads relative to the working directory;
- the close button of the explanation card (normal and pressed) in the library's
  resources, src/resources/lucky/.

Sizes follow what the painters need: the bars are 115 px wide at the panel's default
size and a full bar paints one more pixel, so the fills are wider than that; the
ranking frame is the ranking's initial size; a card sits 10 px right and 14 px
below its 49 x 70 cell's corner and must stay inside the cell.

All drawings are simple shapes made here. The output is committed; run the script
again after changing it, and after scripts/make_sample_data.py (which draws older
stand-ins of some of these files):

    /usr/bin/python3 scripts/make_lucky_pictures.py

Needs Python 3 and PIL (Debian: python3-pil). The result is deterministic.
"""

import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIN = os.path.join(ROOT, "data", "sample", "install", "res", "skins", "default", "image")
TREASURE = os.path.join(SKIN, "luckytreasure")
CARDS = os.path.join(SKIN, "lucky")
RESOURCES = os.path.join(ROOT, "src", "resources", "lucky")

FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

BAR_WIDTH = 120  # >= 116: a full bar at the default size paints 116 px
BAR_HEIGHT = 9
FRAME_SIZE = (262, 365)
CARD_SIZE = (32, 48)


def font(size):
    try:
        return ImageFont.truetype(FONT_FILE, size)
    except OSError:
        return ImageFont.load_default()


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", optimize=True)


def blend(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        draw.line([(0, y), (w - 1, y)], fill=blend(top, bottom, y / max(1, h - 1)))
    return img


def centred_text(draw, box, text, size, fill):
    f = font(size)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=f)
    x0, y0, x1, y1 = box
    draw.text((x0 + (x1 - x0 - (right - left)) / 2 - left, y0 + (y1 - y0 - (bottom - top)) / 2 - top),
              text, font=f, fill=fill)


# ---- the treasure box ---------------------------------------------------------------

GOLD = (255, 196, 40)
GOLD_DARK = (196, 120, 10)
WOOD = (176, 74, 30)
WOOD_DARK = (120, 44, 16)


def chest_body(draw, left, top, right, bottom):
    draw.rounded_rectangle((left, top, right, bottom), radius=5, fill=WOOD + (255,), outline=WOOD_DARK + (255,),
                           width=2)
    # Gold bands and the lock.
    for x in (left + 12, right - 18):
        draw.rectangle((x, top + 1, x + 6, bottom - 1), fill=GOLD + (255,))
    cx = (left + right) // 2
    draw.rounded_rectangle((cx - 8, top + 2, cx + 8, top + 18), radius=3, fill=GOLD + (255,),
                           outline=GOLD_DARK + (255,))
    draw.ellipse((cx - 3, top + 6, cx + 3, top + 12), fill=WOOD_DARK + (255,))


def box_at_rest():
    """The closed box: 110 x 56, drawn at (11, 24) so that it ends on the top bar."""
    img = Image.new("RGBA", (110, 56), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    # Domed lid.
    draw.chord((4, 0, 105, 36), 180, 360, fill=(200, 90, 36, 255), outline=WOOD_DARK + (255,), width=2)
    draw.rectangle((4, 17, 105, 22), fill=(200, 90, 36, 255))
    draw.line([(4, 18), (105, 18)], fill=GOLD_DARK + (255,), width=2)
    chest_body(draw, 4, 20, 105, 55)
    return img


def box_hovered():
    """The opened box with its glow: 110 x 80, drawn at (11, 0)."""
    img = Image.new("RGBA", (110, 80), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    # Glow rising from the open box.
    for i in range(10, 0, -1):
        alpha = int(24 + 18 * (10 - i))
        draw.ellipse((55 - 5 * i, 30 - 3 * i, 55 + 5 * i, 40 + 2 * i), fill=(255, 240, 150, min(alpha, 200)))
    # Open lid leaning back.
    draw.polygon([(10, 6), (100, 6), (104, 26), (6, 26)], fill=(200, 90, 36, 255), outline=WOOD_DARK + (255,))
    draw.line([(8, 16), (102, 16)], fill=GOLD + (255,), width=3)
    # Coins spilling over the rim.
    for cx, cy in ((30, 34), (46, 30), (62, 32), (78, 35), (54, 38)):
        draw.ellipse((cx - 8, cy - 6, cx + 8, cy + 6), fill=GOLD + (255,), outline=GOLD_DARK + (255,))
    chest_body(draw, 4, 42, 105, 79)
    return img


# ---- bars ---------------------------------------------------------------------------

def bar(top, bottom):
    img = vertical_gradient((BAR_WIDTH, BAR_HEIGHT), top, bottom)
    # A light line along the top reads as a rounded tube.
    ImageDraw.Draw(img).line([(0, 1), (BAR_WIDTH - 1, 1)], fill=blend(top, (255, 255, 255), 0.5))
    return img


# ---- the ranking frame --------------------------------------------------------------

def frame():
    """262 x 365. The painter keeps the top 315 rows, stretches rows 120..334 and
    keeps the last 50 rows, so the list area between 120 and 334 is plain."""
    w, h = FRAME_SIZE
    img = Image.new("RGBA", FRAME_SIZE, (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    # Card body.
    # The body's colour changes only above the list, so the stretched rows match
    # the rows above and below them.
    body = vertical_gradient((w, h), (255, 130, 80), (235, 70, 50))
    body.paste(Image.new("RGBA", (w, h - 100), (235, 70, 50, 255)), (0, 100))
    mask = Image.new("L", FRAME_SIZE, 0)
    ImageDraw.Draw(mask).rounded_rectangle((2, 2, w - 3, h - 3), radius=14, fill=255)
    img.paste(body, (0, 0), mask)
    # Title: a row of gold coins and a crown.
    for i, cx in enumerate(range(40, w - 30, 30)):
        r = 7 if i % 2 else 5
        draw.ellipse((cx - r, 22 - r, cx + r, 22 + r), fill=GOLD + (255,), outline=GOLD_DARK + (255,))
    draw.polygon([(w // 2 - 20, 48), (w // 2 - 22, 28), (w // 2 - 10, 38), (w // 2, 24), (w // 2 + 10, 38),
                  (w // 2 + 22, 28), (w // 2 + 20, 48)], fill=GOLD + (255,), outline=GOLD_DARK + (255,))
    # Ribbon behind the status line (white text at 41, 66, 180 x 20).
    draw.rounded_rectangle((30, 62, w - 30, 90), radius=10, fill=(150, 30, 30, 255))
    # Plain list area; its stretched rows (120..334) stay one colour.
    draw.rounded_rectangle((12, 100, w - 13, h - 26), radius=10, fill=(255, 248, 235, 255))
    # Footer: a few coins.
    for cx in range(49, w - 30, 41):
        draw.ellipse((cx - 5, h - 19, cx + 5, h - 9), fill=GOLD + (255,), outline=GOLD_DARK + (255,))
    return img


def share_badge():
    """Behind the share text (white, box 182..216); drawn at x = 174."""
    img = Image.new("RGBA", (46, 20), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 45, 19), radius=9, fill=(240, 90, 60, 255),
                                          outline=(200, 50, 30, 255))
    return img


# ---- fortune cards ------------------------------------------------------------------

CARD_HUES = ((230, 60, 60), (240, 150, 30), (220, 190, 20), (60, 170, 90), (70, 130, 230))


def card(n, held):
    w, h = CARD_SIZE
    colour = CARD_HUES[n - 1] if held else (170, 170, 170)
    edge = tuple(int(c * 0.7) for c in colour)
    img = Image.new("RGBA", CARD_SIZE, (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle((0, 0, w - 1, h - 1), radius=5, fill=colour + (255,), outline=edge + (255,), width=2)
    # A diamond seal with the card's number.
    cx, cy = w // 2, h // 2
    seal = (255, 236, 160, 255) if held else (220, 220, 220, 255)
    draw.polygon([(cx, cy - 12), (cx + 12, cy), (cx, cy + 12), (cx - 12, cy)], fill=seal)
    centred_text(draw, (cx - 12, cy - 12, cx + 12, cy + 12), str(n), 13, edge + (255,))
    return img


# ---- close button -------------------------------------------------------------------

def close_button(pressed):
    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    if pressed:
        draw.ellipse((0, 0, 15, 15), fill=(230, 70, 60, 255))
    colour = (255, 255, 255, 255) if pressed else (150, 150, 150, 255)
    draw.line([(4, 4), (11, 11)], fill=colour, width=2)
    draw.line([(4, 11), (11, 4)], fill=colour, width=2)
    return img


def main():
    save_png(box_at_rest(), os.path.join(TREASURE, "lucky_box_1.png"))
    save_png(box_hovered(), os.path.join(TREASURE, "lucky_box_2.png"))
    save_png(bar((214, 206, 196), (186, 176, 166)), os.path.join(TREASURE, "lucky_progress_bg.png"))
    for n, (top, bottom) in enumerate((((255, 110, 90), (220, 50, 40)), ((255, 200, 60), (235, 140, 20)),
                                       ((120, 200, 255), (40, 120, 220))), start=1):
        save_png(bar(top, bottom), os.path.join(TREASURE, f"lucky_progress{n}.png"))
    save_png(frame(), os.path.join(TREASURE, "lucky_box_frame.png"))
    save_png(share_badge(), os.path.join(TREASURE, "rank_prg_bg.png"))
    for n in range(1, 6):
        save_png(card(n, False), os.path.join(CARDS, f"fucard_{n}_0.png"))
        save_png(card(n, True), os.path.join(CARDS, f"fucard_{n}_1.png"))
    save_png(close_button(False), os.path.join(RESOURCES, "closeBtnN.png"))
    save_png(close_button(True), os.path.join(RESOURCES, "closeBtnH.png"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the library pictures of the emoticon prompts and the font popup:
  src/resources/emotion/ico/warning.png          the prompt's warning sign (:/ico/warning.png)
  src/resources/widgets/textedit/*.png           bold, italic, underline, font colour buttons
  src/resources/widgets/speaker/*-mask.png       hover and checked backgrounds of those buttons
Needs Debian's python3-pil (run with /usr/bin/python3); the output is committed."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent / "src" / "resources"
FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")
INK = (51, 51, 51, 255)


def font(name, size):
    try:
        return ImageFont.truetype(str(FONT_DIR / name), size)
    except OSError:
        return ImageFont.load_default()


def centred_glyph(draw, box, text, face, fill, dy=0):
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    x0, y0, x1, y1 = box
    x = x0 + (x1 - x0 - (right - left)) / 2 - left
    y = y0 + (y1 - y0 - (bottom - top)) / 2 - top + dy
    draw.text((x, y), text, font=face, fill=fill)


def save(img, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    img.save(path, "PNG", optimize=True)


def warning_sign():
    # Drawn at four times the size and scaled down for smooth edges.
    big = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.polygon([(32, 4), (61, 58), (3, 58)], fill=(245, 166, 35, 255), outline=(196, 120, 10, 255))
    draw.rounded_rectangle((28, 20, 36, 44), radius=4, fill=(255, 255, 255, 255))
    draw.ellipse((27, 47, 37, 55), fill=(255, 255, 255, 255))
    save(big.resize((16, 16), Image.LANCZOS), ROOT / "emotion" / "ico" / "warning.png")


def text_edit_icons():
    folder = ROOT / "widgets" / "textedit"
    glyphs = {
        "bold": ("DejaVuSans-Bold.ttf", "B"),
        "italic": ("DejaVuSerif-Italic.ttf", "I"),
        "underline": ("DejaVuSans.ttf", "U"),
    }
    for name, (face, letter) in glyphs.items():
        img = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
        draw = ImageDraw.Draw(img)
        centred_glyph(draw, (0, 0, 20, 18 if name == "underline" else 20), letter, font(face, 14), INK)
        if name == "underline":
            draw.line((5, 17, 14, 17), fill=INK, width=1)
        save(img, folder / f"{name}.png")

    img = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    centred_glyph(draw, (0, 0, 20, 15), "A", font("DejaVuSans-Bold.ttf", 12), INK)
    # The colour strip under the letter: the three primaries of a palette.
    for i, colour in enumerate([(230, 40, 40, 255), (40, 170, 60, 255), (40, 90, 220, 255)]):
        draw.rectangle((3 + i * 5, 15, 7 + i * 5, 18), fill=colour)
    save(img, folder / "fontColor.png")


def button_masks():
    folder = ROOT / "widgets" / "speaker"
    for name, fill, outline in (("hover-mask", (0, 120, 215, 40), (0, 120, 215, 110)),
                                ("select-mask", (0, 120, 215, 90), (0, 90, 180, 200))):
        img = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
        ImageDraw.Draw(img).rounded_rectangle((0, 0, 19, 19), radius=3, fill=fill, outline=outline)
        save(img, folder / f"{name}.png")


if __name__ == "__main__":
    warning_sign()
    text_edit_icons()
    button_masks()

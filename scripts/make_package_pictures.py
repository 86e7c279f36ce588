#!/usr/bin/env python3
"""Draws the backpack's coupon pictures that ship inside the library:

    src/resources/package/coupon_funcprop.png          function-prop coupon, grid icon
    src/resources/package/coupon_funcprop_preview.gif  its hover card animation
    src/resources/package/coupon_car.png               car coupon, grid icon
    src/resources/package/coupon_car_preview.gif       its hover card animation
    src/resources/package/package_gift.png             gift coupon, grid icon
    src/resources/package/package_gift_preview.gif     its hover card animation

(":/common/common/<name>" in the library's resources.) Each is a ticket with a
notched edge in the kind's own colour carrying a symbol: a lightning bolt for the
function props, a small car, a wrapped present. The icons are 34 x 34 (the cell's
picture square); the previews are 60 x 60 (the card's picture box) with six frames
in which a light band sweeps across the ticket. The output is committed, so
building never needs this script; run it again after changing it:

    /usr/bin/python3 scripts/make_package_pictures.py

Needs Python 3 and PIL (Debian: python3-pil). The result is deterministic.
"""

import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "resources", "package")

WHITE = (255, 255, 255, 255)

KINDS = {
    "coupon_funcprop": {"body": (123, 151, 255, 255), "dark": (70, 96, 210, 255), "symbol": "bolt"},
    "coupon_car": {"body": (60, 190, 160, 255), "dark": (30, 130, 110, 255), "symbol": "car"},
    "package_gift": {"body": (250, 120, 140, 255), "dark": (200, 70, 95, 255), "symbol": "present"},
}


def ticket(draw, size, body, dark):
    """A ticket filling most of a square of `size`, with round notches at the sides."""
    m = size // 12
    top, bottom = size // 5, size - size // 5
    draw.rounded_rectangle((m, top, size - 1 - m, bottom), radius=max(2, size // 12), fill=body, outline=dark)
    r = max(2, size // 10)
    mid = (top + bottom) // 2
    for cx in (m, size - 1 - m):
        draw.ellipse((cx - r, mid - r, cx + r, mid + r), fill=(0, 0, 0, 0))
    # The tear line of the stub.
    stub = size - 1 - m - size // 4
    for y in range(top + 3, bottom - 2, 3):
        draw.point((stub, y), fill=WHITE)
    return (m + r + 1, top + 2, stub - 2, bottom - 2)


def bolt(draw, box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    pts = [(x0 + w * 0.55, y0), (x0 + w * 0.25, y0 + h * 0.55), (x0 + w * 0.48, y0 + h * 0.55),
           (x0 + w * 0.38, y1), (x0 + w * 0.75, y0 + h * 0.42), (x0 + w * 0.52, y0 + h * 0.42)]
    draw.polygon([(round(x), round(y)) for x, y in pts], fill=WHITE)


def car(draw, box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    # Body, cabin with a window, two small wheels.
    draw.rounded_rectangle((x0 + w * 0.05, y0 + h * 0.42, x1 - w * 0.05, y0 + h * 0.72), radius=max(1, h * 0.08),
                           fill=WHITE)
    draw.polygon([(x0 + w * 0.22, y0 + h * 0.43), (x0 + w * 0.34, y0 + h * 0.16), (x0 + w * 0.64, y0 + h * 0.16),
                  (x0 + w * 0.78, y0 + h * 0.43)], fill=WHITE)
    draw.rectangle((x0 + w * 0.38, y0 + h * 0.23, x0 + w * 0.6, y0 + h * 0.38), fill=(200, 235, 250, 255))
    r = max(1.5, h * 0.09)
    for cx in (x0 + w * 0.25, x0 + w * 0.75):
        draw.ellipse((cx - r, y0 + h * 0.74 - r, cx + r, y0 + h * 0.74 + r), fill=(60, 60, 60, 255))


def present(draw, box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    draw.rectangle((x0 + w * 0.2, y0 + h * 0.35, x1 - w * 0.2, y1 - h * 0.05), fill=WHITE)
    draw.rectangle((x0 + w * 0.14, y0 + h * 0.22, x1 - w * 0.14, y0 + h * 0.35), fill=WHITE)
    band = max(1, w * 0.07)
    cx = (x0 + x1) / 2
    draw.rectangle((cx - band, y0 + h * 0.22, cx + band, y1 - h * 0.05), fill=(250, 210, 80, 255))
    draw.ellipse((cx - w * 0.2, y0, cx, y0 + h * 0.22), outline=(250, 210, 80, 255), width=max(1, int(band)))
    draw.ellipse((cx, y0, cx + w * 0.2, y0 + h * 0.22), outline=(250, 210, 80, 255), width=max(1, int(band)))


SYMBOLS = {"bolt": bolt, "car": car, "present": present}


def picture(kind, size, sweep=None):
    look = KINDS[kind]
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    area = ticket(draw, size, look["body"], look["dark"])
    SYMBOLS[look["symbol"]](draw, area)
    if sweep is not None:
        # A light band across the ticket, clipped to its opaque pixels.
        band = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        bd = ImageDraw.Draw(band)
        x = sweep
        bd.polygon([(x, 0), (x + size // 8, 0), (x + size // 8 - size // 3, size), (x - size // 3, size)],
                   fill=(255, 255, 255, 110))
        alpha = img.getchannel("A")
        band.putalpha(Image.composite(band.getchannel("A"), Image.new("L", (size, size), 0), alpha))
        img = Image.alpha_composite(img, band)
    return img


def to_gif_frame(img):
    """A palette frame whose index 0 is transparent (GIF has one-bit transparency)."""
    alpha = img.getchannel("A")
    rgb = Image.new("RGB", img.size, (255, 255, 255))
    rgb.paste(img, mask=alpha)
    pal = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    # Shift every index up by one and make index 0 the transparent one.
    shifted = pal.point(lambda i: i + 1)
    palette = pal.getpalette()[: 255 * 3]
    shifted.putpalette([0, 0, 0] + palette)
    mask = alpha.point(lambda a: 255 if a < 128 else 0)
    shifted.paste(0, mask=mask)
    shifted.info["transparency"] = 0
    return shifted


def save_gif(frames, path, duration=120):
    frames = [to_gif_frame(f) for f in frames]
    frames[0].save(path, "GIF", save_all=True, append_images=frames[1:], duration=duration, loop=0,
                   disposal=2, transparency=0, optimize=False)


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in KINDS:
        icon = os.path.join(OUT, kind + ".png")
        picture(kind, 34).save(icon, "PNG", optimize=False)
        preview = os.path.join(OUT, kind + "_preview.gif")
        save_gif([picture(kind, 60, sweep=8 + i * 13) for i in range(6)], preview)
        print("wrote", os.path.relpath(icon, ROOT), "and", os.path.relpath(preview, ROOT))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the sample data set of the simulated host: data/sample/sample.json and
every picture it names, plus the pictures the library looks for under the client's
install directory (data/sample/install/...).

All pictures are simple drawings made here (shapes, gradients, a letter or a number).
The output is committed, so building never needs this script; run it again after
changing it:

    python3 scripts/make_sample_data.py [output-dir]

Needs Python 3 and PIL (Debian: python3-pil). The result is deterministic.
"""

import colorsys
import json
import os
import shutil
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "data", "sample")

FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


# ---- drawing helpers ---------------------------------------------------------------

def font(size):
    try:
        return ImageFont.truetype(FONT_FILE, size)
    except OSError:
        return ImageFont.load_default()


def hue_colour(hue, sat=0.65, val=0.95):
    r, g, b = colorsys.hsv_to_rgb((hue % 360) / 360.0, sat, val)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def lighter(colour, amount=0.45):
    return tuple(int(c + (255 - c) * amount) for c in colour[:3]) + (255,)


def darker(colour, amount=0.35):
    return tuple(int(c * (1 - amount)) for c in colour[:3]) + (255,)


def gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        colour = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        draw.line([(0, y), (w, y)], fill=colour)
    return img


def centred_text(draw, box, text, size, fill=(255, 255, 255, 255)):
    if not text:
        return
    f = font(size)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=f)
    x0, y0, x1, y1 = box
    x = x0 + (x1 - x0 - (right - left)) / 2 - left
    y = y0 + (y1 - y0 - (bottom - top)) / 2 - top
    draw.text((x, y), text, font=f, fill=fill)


def shape(draw, kind, box, fill, outline):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if kind == "circle":
        draw.ellipse(box, fill=fill, outline=outline, width=2)
    elif kind == "diamond":
        draw.polygon([(cx, y0), (x1, cy), (cx, y1), (x0, cy)], fill=fill, outline=outline)
    elif kind == "star":
        import math
        points = []
        for i in range(10):
            r = (x1 - x0) / 2 if i % 2 == 0 else (x1 - x0) / 4.5
            a = math.pi / 2 + i * math.pi / 5
            points.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        draw.polygon(points, fill=fill, outline=outline)
    elif kind == "heart":
        w = x1 - x0
        draw.ellipse((x0, y0 + w * 0.05, cx + w * 0.04, y0 + w * 0.55), fill=fill)
        draw.ellipse((cx - w * 0.04, y0 + w * 0.05, x1, y0 + w * 0.55), fill=fill)
        draw.polygon([(x0 + w * 0.03, y0 + w * 0.38), (x1 - w * 0.03, y0 + w * 0.38), (cx, y1)], fill=fill)
    else:  # rounded square
        draw.rounded_rectangle(box, radius=max(2, (x1 - x0) // 5), fill=fill, outline=outline, width=2)


def tile(size, hue, text, kind="square", scale=1.0, background=None):
    w, h = size
    img = Image.new("RGBA", size, background or (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    colour = hue_colour(hue)
    margin_x = (w - w * 0.86 * scale) / 2
    margin_y = (h - h * 0.86 * scale) / 2
    box = (margin_x, margin_y, w - margin_x - 1, h - margin_y - 1)
    shape(draw, kind, box, colour, darker(colour))
    centred_text(draw, box, text, max(7, int(min(w, h) * 0.38 * scale)))
    return img


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", optimize=True)


def save_gif(frames, path, duration=150):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    paletted = [f.convert("RGBA") for f in frames]
    paletted[0].save(path, "GIF", save_all=len(paletted) > 1, append_images=paletted[1:],
                     duration=duration, loop=0, disposal=2, optimize=True)


def pulse_frames(size, hue, text, kind, count=4):
    scales = [0.8, 0.9, 1.0, 0.9][:count]
    return [tile(size, hue + i * 8, text, kind, scale) for i, scale in enumerate(scales)]


def face(size, hue, frame):
    """A round face; frames alternate the mouth and blink."""
    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    colour = hue_colour(hue, 0.55, 1.0)
    draw.ellipse((1, 1, w - 2, h - 2), fill=colour, outline=darker(colour), width=max(1, w // 24))
    eye = max(1, w // 10)
    ey = h * 0.38
    for ex in (w * 0.33, w * 0.67):
        if frame == 2:
            draw.line((ex - eye, ey, ex + eye, ey), fill=(40, 40, 40, 255), width=max(1, w // 24))
        else:
            draw.ellipse((ex - eye / 2, ey - eye / 2, ex + eye / 2, ey + eye / 2), fill=(40, 40, 40, 255))
    mouth = (w * 0.3, h * 0.5, w * 0.7, h * (0.78 if frame == 1 else 0.7))
    draw.arc(mouth, 10, 170, fill=(120, 30, 30, 255), width=max(1, w // 16))
    return img


# ---- catalogue ------------------------------------------------------------------------

COMMON_CATEGORIES = [(1, "热门"), (2, "浪漫"), (3, "趣味"), (5, "守护"), (10, "隐藏")]
FLASH_CATEGORIES = [(1, "动感"), (4, "全屏"), (6, "豪华")]

# id, name, unit, price, category, extra fields
COMMON_GIFTS = [
    (1001, "玫瑰", "朵", 1, 1, dict(recommended=True, tip="送一朵玫瑰#浪漫满分")),
    (1002, "掌声", "次", 2, 1, dict(tip="为主播鼓掌")),
    (1003, "棒棒糖", "根", 10, 1, dict(recommended=True, luckyMark=True)),
    (1004, "啤酒", "杯", 20, 1, dict()),
    (1005, "蛋糕", "个", 100, 1, dict(recommended=True, description="生日快乐，甜蜜加倍")),
    (1006, "麦克风", "支", 200, 1, dict(tip="好声音")),
    (1007, "钻戒", "枚", 520, 1, dict(luckyLabel=True, tip="#真心之选")),
    (1008, "跑车", "辆", 10000, 1, dict(recommended=True, tip="速度与激情#全屏动画")),
    (1009, "游艇", "艘", 99999, 1, dict()),
    (1010, "城堡", "座", 500000, 1, dict(recommended=True, tip="至尊礼物#全站广播",
                                        description="送出即点亮全场，附带全站广播")),
    (1011, "爱心", "颗", 5, 2, dict(tip="一颗真心")),
    (1012, "巧克力", "盒", 50, 2, dict(luckyMark=True, luckyLabel=True)),
    (1013, "香水", "瓶", 300, 2, dict()),
    (1014, "情书", "封", 8, 2, dict(tip="写给你#只给你看")),
    (1015, "风铃", "串", 66, 2, dict()),
    (1016, "气球", "只", 3, 2, dict(recommended=True)),
    (1017, "花束", "束", 188, 2, dict(description="九十九朵，长长久久")),
    (1018, "星星", "颗", 1314, 2, dict(tip="一生一世")),
    (1019, "月亮", "个", 52000, 2, dict()),
    (1020, "烟花", "朵", 666666, 2, dict(tip="满天烟花#全站广播")),
    (1021, "拖鞋", "只", 1, 3, dict()),
    (1022, "板砖", "块", 2, 3, dict(tip="拍一下")),
    (1023, "西红柿", "个", 1, 3, dict()),
    (1024, "鸡蛋", "个", 1, 3, dict(luckyMark=True)),
    (1025, "臭豆腐", "块", 9, 3, dict()),
    (1026, "肥皂", "块", 6, 3, dict()),
    (1027, "闹钟", "个", 30, 3, dict(tip="该起床了")),
    (1028, "喇叭", "个", 100, 3, dict()),
    (1029, "守护之星", "颗", 1000, 5, dict(tip="守护你#专属标识")),
    (1030, "盾牌", "面", 5000, 5, dict()),
    (1031, "宝剑", "把", 8888, 5, dict()),
    (1032, "皇冠", "顶", 30000, 5, dict(luckyLabel=True)),
    (1033, "神灯", "盏", 88888, 5, dict()),
    (1034, "飞船", "艘", 200000, 5, dict(description="带你遨游星海")),
    (1035, "星河", "条", 1000000, 5, dict(tip="璀璨星河#全站广播")),
    (1036, "测试礼物甲", "个", 1, 10, dict()),
    (1037, "测试礼物乙", "个", 2, 10, dict()),
    (1038, "测试礼物丙", "个", 3, 10, dict()),
    (1039, "测试礼物丁", "个", 4, 10, dict()),
    (1040, "测试礼物戊", "个", 5, 10, dict()),
]

LUCKY_GIFTS = [
    (4001, "幸运草", "棵", 1, 1, dict(luckyMark=True, tip="小小幸运")),
    (4002, "幸运星", "颗", 10, 1, dict(luckyMark=True, luckyLabel=True)),
    (4003, "幸运币", "枚", 50, 1, dict(luckyLabel=True)),
    (4004, "招财猫", "只", 100, 1, dict(luckyMark=True, tip="招财进宝#最高五百倍")),
    (4005, "四叶草", "棵", 5, 1, dict()),
    (4006, "彩虹", "道", 20, 1, dict(luckyMark=True)),
    (4007, "锦鲤", "条", 66, 1, dict(luckyLabel=True, description="转发这条锦鲤")),
    (4008, "金元宝", "个", 500, 1, dict(luckyMark=True, luckyLabel=True)),
]

# 3001..3998 carry the words offered when sending; the others are outside that range.
LUXURY_GIFTS = [
    (3001, "豪华马车", "辆", 100000, 2, dict(extraText="愿你一路风光")),
    (3002, "私人飞机", "架", 300000, 2, dict(extraText="带你飞")),
    (3003, "海岛", "座", 520000, 2, dict(extraText="一起去看海")),
    (3004, "皇家宫殿", "座", 1000000, 2, dict(extraText="王者归来")),
    (3005, "钻石王座", "座", 2000000, 2, dict()),
    (2990, "金色跑车", "辆", 80000, 2, dict(extraText="这句话不会用到")),
    (3999, "星际战舰", "艘", 5000000, 2, dict(extraText="超出范围的话")),
    (6001, "梦幻城堡", "座", 1314000, 2, dict()),
]

FLASH_GIFTS = [
    (5001, 1, "心动", "次", 500, "怦然心动"),
    (5002, 1, "彩虹桥", "座", 1000, "走过彩虹#全屏动画"),
    (5003, 1, "流星雨", "场", 2000, ""),
    (5004, 4, "全屏烟花", "场", 5000, "所有人可见"),
    (5005, 4, "全屏雪花", "场", 3000, "#冬日限定"),
    (5006, 6, "火箭", "枚", 50000, "一飞冲天"),
    (5007, 6, "神龙", "条", 100000, ""),
    (5008, 6, "凤凰", "只", 200000, "浴火重生#全站广播"),
]

# Gifts the library asks for by id; their pictures have .png and .gif siblings.
SPECIAL_GIFTS = [
    (20000, "周星动画", "周星榜背景动画"),
    (20001, "周星背景", "周星榜背景图"),
    (20002, "幸运标记", "幸运礼物的动态角标"),
    (20003, "幸运标签", "幸运礼物的标签"),
]

ANIMATED_GIFTS = [  # gift id, kind (1 flash, 2 SVGA)
    (1005, 1), (1017, 1), (1008, 2), (1010, 2), (3001, 2),
]

STAMPS = [
    (1, "可爱", 100, 60), (2, "霸气", 200, 1440), (3, "萌萌哒", 300, 1440),
    (4, "土豪", 1000, 10080), (5, "女神", 500, 4320), (6, "男神", 500, 4320),
]

FUNCTION_PROPS = [(7001, "隐身卡"), (7002, "改名卡"), (7003, "飞屏卡")]

COUPONS = [
    (7001, 1, "隐身卡券", "价值:500豆", "可兑换一张隐身卡"),
    (7002, 1, "改名卡券", "价值:200豆", "可兑换一张改名卡"),
    (8001, 2, "座驾体验券", "价值:3000豆", "体验座驾七天"),
    (9001, 3, "玫瑰礼物券", "价值:99豆", "可兑换玫瑰九十九朵"),
    (9002, 3, "蛋糕礼物券", "价值:100豆", "可兑换蛋糕一个"),
]

USERS = [
    dict(uin=10001, nick="我", vip=2, niuniu=7, vest=1, ptpList=True, stamp=1),
    dict(uin=10002, nick="小红", vip=3, niuniu=6, vest=2, manage=3, ptpList=True, stamp=3),
    dict(uin=10003, nick="国王陛下", vip=8, niuniu=255, vest=0),
    dict(uin=10004, nick="公爵大人", vip=9, niuniu=0, vest=1, manage=2),
    dict(uin=10005, nick="侯爵夫人", vip=10, niuniu=7, vest=0, manage=2, stamp=6),
    dict(uin=10006, nick="伯爵", vip=11, niuniu=0, vest=2),
    dict(uin=10007, nick="子爵", vip=12, niuniu=6, vest=0),
    dict(uin=10008, nick="男爵", vip=13, niuniu=0, vest=0),
    dict(uin=10009, nick="靓号用户", vip=1, niuniu=0, vest=0),
    dict(uin=10010, nick="隐身的人", vip=0, niuniu=0, vest=0, cloaked=True),
    dict(uin=10011, nick="路人甲", vip=0, niuniu=0, vest=0),
    dict(uin=10012, nick="私聊好友", vip=2, niuniu=0, vest=0, roomList=False, ptpList=True),
]

PLUGINS = [(200, "周星榜", "weekstar"), (201, "游戏中心", "games"), (202, "抽奖", "lottery")]
PLUGINS_WITH_ICON = (200, 201)

FUCARDS = [(20, 2), (21, 0), (22, 1), (23, 0), (24, 3)]
CARD_NAMES = ["福卡一", "福卡二", "福卡三", "福卡四", "福卡五"]

EMOTION_COUNTS = [(0, 100, 24, 1), (1, 36, 48, 201), (2, 36, 48, 301)]  # category, count, size, first id


# ---- writers ------------------------------------------------------------------------

def rel(*parts):
    return "/".join(parts)


def gift_pictures(folder, gift_id, hue, kind):
    text = str(gift_id % 100)
    save_png(tile((40, 40), hue, text, kind), os.path.join(OUT, folder, f"{gift_id}.png"))
    save_gif(pulse_frames((60, 60), hue, text, kind), os.path.join(OUT, folder, f"{gift_id}.gif"))
    return rel(folder, f"{gift_id}.png"), rel(folder, f"{gift_id}.gif")


GIFT_SHAPES = {1: "heart", 2: "circle", 3: "square", 5: "diamond", 10: "square"}


def gift_record(entry, folder):
    gift_id, name, unit, price, category, extra = entry
    image, animation = gift_pictures(folder, gift_id, gift_id * 37, GIFT_SHAPES.get(category, "star"))
    record = dict(id=gift_id, name=name, unit=unit, price=price, category=category,
                  image=image, animation=animation)
    record.update(extra)
    return record


def special_pictures():
    folder = "gifts/special"
    base = os.path.join(OUT, folder)
    # 20000: the week-star background animation.
    frames = [gradient((50, 150), hue_colour(260 + i * 12, 0.5, 0.9), hue_colour(320 + i * 12, 0.4, 1.0))
              for i in range(4)]
    save_png(frames[0], os.path.join(base, "20000.png"))
    save_gif(frames, os.path.join(base, "20000.gif"))
    # 20001: the week-star background picture.
    still = gradient((50, 150), (255, 236, 179), (255, 179, 102))
    centred_text(ImageDraw.Draw(still), (0, 0, 50, 150), "W", 28, (200, 90, 20, 255))
    save_png(still, os.path.join(base, "20001.png"))
    save_gif([still], os.path.join(base, "20001.gif"))
    # 20002: the animated lucky mark drawn over lucky cells.
    marks = [tile((16, 16), 45, "", "star", scale) for scale in (0.7, 0.85, 1.0, 0.85)]
    save_png(marks[2], os.path.join(base, "20002.png"))
    save_gif(marks, os.path.join(base, "20002.gif"), duration=120)
    # 20003: the lucky label.
    label = Image.new("RGBA", (24, 12), (0, 0, 0, 0))
    draw = ImageDraw.Draw(label)
    draw.rounded_rectangle((0, 0, 23, 11), radius=3, fill=(230, 40, 60, 255))
    centred_text(draw, (0, 0, 24, 12), "L", 9)
    save_png(label, os.path.join(base, "20003.png"))
    save_gif([label], os.path.join(base, "20003.gif"))
    return [dict(id=gift_id, name=name, unit="个", price=0, category=0,
                 image=rel(folder, f"{gift_id}.png"), description=description)
            for gift_id, name, description in SPECIAL_GIFTS]


def flash_records():
    records = []
    for flash_id, category, name, unit, price, tip in FLASH_GIFTS:
        image, animation = gift_pictures("flash", flash_id, flash_id * 53, "star")
        records.append(dict(id=flash_id, category=category, name=name, unit=unit, price=price,
                            tip=tip, image=image, animation=animation))
    return records


def placeholder(path, what):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"sample {what} placeholder: the simulated player only records its path\n")


def animated_records(names):
    records = []
    for gift_id, kind in ANIMATED_GIFTS:
        record = dict(id=gift_id, kind=kind, name=names[gift_id])
        if kind == 1:
            record["flash"] = rel("anim", f"{gift_id}.swf")
            placeholder(os.path.join(OUT, "anim", f"{gift_id}.swf"), "flash")
        else:
            record["svga"] = rel("anim", f"{gift_id}.svga")
            placeholder(os.path.join(OUT, "anim", f"{gift_id}.svga"), "SVGA")
        records.append(record)
    return records


def stamp_records():
    records = []
    for stamp_id, name, price, duration in STAMPS:
        img = Image.new("RGBA", (40, 20), (0, 0, 0, 0))
        draw = ImageDraw.Draw(img)
        colour = hue_colour(stamp_id * 55, 0.7, 0.85)
        draw.rounded_rectangle((0, 0, 39, 19), radius=4, fill=lighter(colour, 0.6), outline=colour, width=2)
        centred_text(draw, (0, 0, 40, 20), f"S{stamp_id}", 11, darker(colour))
        save_png(img, os.path.join(OUT, "stamps", f"{stamp_id}.png"))
        webp = os.path.join(OUT, "install", "res", "common", "prop", "stamp", f"{stamp_id}.webp")
        os.makedirs(os.path.dirname(webp), exist_ok=True)
        img.save(webp, "WEBP", lossless=True)
        records.append(dict(id=stamp_id, name=name, price=price, duration=duration,
                            picture=rel("stamps", f"{stamp_id}.png")))
    return records


def emotion_records():
    categories = []
    for category, count, size, first_id in EMOTION_COUNTS:
        entries = []
        for i in range(count):
            emotion_id = first_id + i
            hue = (i * 29 + category * 120) % 360
            folder = rel("emotion", str(category))
            frames = [face((size, size), hue, frame) for frame in range(3)]
            save_png(frames[0], os.path.join(OUT, folder, f"{emotion_id}.png"))
            save_gif(frames, os.path.join(OUT, folder, f"{emotion_id}.gif"), duration=200)
            entries.append(dict(id=emotion_id, tip=f"表情{emotion_id}",
                                still=rel(folder, f"{emotion_id}.png"), gif=rel(folder, f"{emotion_id}.gif")))
        categories.append(entries)
    return categories


def install_pictures():
    common = os.path.join(OUT, "install", "res", "common")
    save_png(tile((16, 16), 48, "P", "circle"), os.path.join(common, "face_vip", "pretty_number.png"))
    save_png(tile((16, 16), 210, "", "diamond"), os.path.join(common, "face_vip", "face_blue_diamond_vip.png"))
    save_png(tile((16, 16), 285, "", "diamond"), os.path.join(common, "face_vip", "face_purple_diamond_vip.png"))
    for rank in range(1, 7):
        frames = [tile((18, 18), 40 + rank * 50 + shift, str(rank), "square") for shift in (0, 15, 30)]
        save_gif(frames, os.path.join(common, "face_noble", f"face_noble_{rank}.gif"), duration=300)
    save_png(tile((16, 16), 25, "N", "circle"), os.path.join(common, "nnlevel.png"))
    for kind, letter in enumerate("FSMA"):
        save_png(tile((16, 16), 190 + kind * 40, letter, "square"),
                 os.path.join(common, "manager", f"manager_{kind}.png"))
    for vest in (1, 2, 3):
        for piece, size in ((1, (12, 22)), (2, (40, 22)), (3, (12, 22))):
            frames = []
            for shift in range(3):
                top = hue_colour(vest * 100 + shift * 30, 0.6, 1.0)
                frames.append(gradient(size, top, lighter(top, 0.6)))
            save_gif(frames, os.path.join(common, "vest", "colorful", str(vest), f"{piece}.gif"), duration=200)
    number_point = Image.new("RGBA", (14, 14), (0, 0, 0, 0))
    ImageDraw.Draw(number_point).ellipse((0, 0, 13, 13), fill=(240, 60, 60, 255))
    save_png(number_point, os.path.join(common, "numberpoint.png"))
    save_png(Image.new("RGBA", (4, 4), (240, 40, 40, 255)), os.path.join(common, "redpoint.png"))
    save_png(gradient((110, 148), (250, 250, 255), (225, 235, 250)), os.path.join(common, "package_preview_bg.png"))
    for plugin_id in PLUGINS_WITH_ICON:
        save_png(tile((40, 40), plugin_id * 7, str(plugin_id), "square"),
                 os.path.join(OUT, "install", "plugins", f"{plugin_id}.png"))


def skin_pictures():
    """Pictures the library loads from the default skin; add more here as needed."""
    image = os.path.join(OUT, "install", "res", "skins", "default", "image")
    for n in range(1, 6):
        save_png(tile((45, 60), 0, str(n), "square").convert("LA").convert("RGBA"),
                 os.path.join(image, "lucky", f"fucard_{n}_0.png"))
        save_png(tile((45, 60), n * 60, str(n), "square"), os.path.join(image, "lucky", f"fucard_{n}_1.png"))
        card = gradient((120, 160), hue_colour(n * 60, 0.5, 1.0), hue_colour(n * 60 + 30, 0.8, 0.8))
        centred_text(ImageDraw.Draw(card), (0, 0, 120, 160), str(n), 64)
        save_png(card, os.path.join(image, "animation", f"flucard-{n}.png"))
    light = Image.new("RGBA", (30, 160), (0, 0, 0, 0))
    draw = ImageDraw.Draw(light)
    for x in range(30):
        draw.line([(x, 0), (x, 159)], fill=(255, 255, 255, int(150 * (1 - abs(x - 15) / 15))))
    save_png(light, os.path.join(image, "animation", "shadow.png"))
    select = Image.new("RGBA", (46, 46), (0, 0, 0, 0))
    ImageDraw.Draw(select).rounded_rectangle((0, 0, 45, 45), radius=6, outline=(255, 150, 40, 255), width=2)
    save_png(select, os.path.join(image, "lucky", "select.png"))
    for state, hue in (("close", 30), ("open", 50)):
        save_png(tile((52, 40), hue, "" if state == "close" else "*", "square"),
                 os.path.join(image, "lucky", f"taskchest_{state}.png"))
    label = Image.new("RGBA", (24, 12), (0, 0, 0, 0))
    draw = ImageDraw.Draw(label)
    draw.rounded_rectangle((0, 0, 23, 11), radius=3, fill=(255, 140, 0, 255))
    centred_text(draw, (0, 0, 24, 12), "L", 9)
    save_png(label, os.path.join(image, "luckeygift", "spe_lucky_label.png"))
    treasure = os.path.join(image, "luckytreasure")
    save_png(tile((90, 80), 40, "", "square"), os.path.join(treasure, "lucky_box_1.png"))
    save_png(tile((90, 80), 50, "!", "square"), os.path.join(treasure, "lucky_box_2.png"))
    save_png(gradient((100, 8), (230, 230, 230), (200, 200, 200)), os.path.join(treasure, "lucky_progress_bg.png"))
    for n, hue in ((1, 0), (2, 120), (3, 210)):
        top = hue_colour(hue)
        save_png(gradient((100, 8), top, darker(top)), os.path.join(treasure, f"lucky_progress{n}.png"))
    save_png(gradient((262, 365), (255, 245, 220), (255, 214, 153)), os.path.join(treasure, "lucky_box_frame.png"))
    save_png(gradient((60, 16), (255, 200, 80), (240, 150, 30)), os.path.join(treasure, "rank_prg_bg.png"))


def sample_json(common, lucky, luxury, special, flash, animated, stamps, emotions):
    config = [
        dict(section="Prop", key="HELP_URL", value="https://example.com/help/gifts"),
        dict(section="Eph", key="VIP", value="https://example.com/vip"),
        dict(section="Eph", key="ANCHOR", value="https://example.com/anchor/apply?uin=%1&ticket=%2"),
    ]
    return {
        "loginUin": 10001,
        "roomType": 1,
        "selectedUin": 10002,
        "users": USERS,
        "room": dict(id=88001, name="欢乐大厅", firstHolder=10003, secondHolder=10004),
        "ptpRoom": dict(id=99001, name="私密小屋", firstHolder=10001, secondHolder=10002),
        "account": dict(uin=10001, nick="我", restricted=False),
        "community": dict(accountId=10001, ticket="sample-ticket-10001"),
        "beans": 1234567,
        "imBeans": 66666,
        "sendLocked": False,
        "config": config,
        "plugins": [dict(id=i, name=n, entry=e) for i, n, e in PLUGINS],
        "managerBadges": [f"res\\common\\manager\\manager_{kind}.png" for kind in range(4)],
        "commonCategories": [dict(id=i, name=n) for i, n in COMMON_CATEGORIES],
        "flashCategories": [dict(id=i, name=n) for i, n in FLASH_CATEGORIES],
        "commonGifts": common,
        "luckyGifts": lucky,
        "luxuryGifts": luxury,
        "unlistedGifts": special,
        "flashGifts": flash,
        "animatedGifts": animated,
        "stamps": stamps,
        "functionProps": [dict(id=i, name=n) for i, n in FUNCTION_PROPS],
        "coupons": [dict(id=i, kind=k, name=n, description=d, note=t) for i, k, n, d, t in COUPONS],
        "emotions": emotions,
        "fortune": dict(value=35, cards=[dict(type=t, count=c, name=CARD_NAMES[t - 20], desc="集齐五张可得奖励")
                                         for t, c in FUCARDS]),
        "tasks": dict(daysNeeded=5, daysDone=3, periodStates=[2, 2, 0, 1]),
    }


def main():
    for sub in ("gifts", "flash", "anim", "stamps", "emotion", "install"):
        shutil.rmtree(os.path.join(OUT, sub), ignore_errors=True)
    common = [gift_record(g, "gifts") for g in COMMON_GIFTS]
    lucky = [gift_record(g, "gifts") for g in LUCKY_GIFTS]
    luxury = [gift_record(g, "gifts") for g in LUXURY_GIFTS]
    special = special_pictures()
    flash = flash_records()
    names = {g[0]: g[1] for g in COMMON_GIFTS + LUXURY_GIFTS}
    animated = animated_records(names)
    stamps = stamp_records()
    emotions = emotion_records()
    install_pictures()
    skin_pictures()
    data = sample_json(common, lucky, luxury, special, flash, animated, stamps, emotions)
    with open(os.path.join(OUT, "sample.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the hand-made seeds of the chat-line and host-text fuzz targets. (The files
named found-* beside them are inputs a long fuzzing run kept for their new coverage.)

The byte layouts are the ones the targets read (fuzz/FuzzInput.h reads front to back;
a chunk is a length byte and that many bytes):

fuzz_chathtml: codec (0 GBK, 1 GB18030, 2 UTF-8), room type, then per user: flags
  (1 uin 0, 2 has a record, 4 management record, 8 in the private list, 16 not in
  the room list, 32 cloaked, 64 has a stamp), colour, [vip, niuniu, vest], [manage],
  [stamp], record nickname chunk (code-page bytes); then the flash id (4 bytes, big
  endian), the two given nicknames as UTF-16LE chunks, and the gift name (UTF-8, the rest).
fuzz_hosttext: codec (0 GBK, 1 GB18030, 2 UTF-8, 3 Big5), argument chunk, the bytes (rest).
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(b):
    b = b[:255]
    return bytes([len(b)]) + b


def user(flags, colour, vip=0, niuniu=0, vest=0, manage=0, stamp=0, record=b""):
    out = bytes([flags, colour])
    if flags & 2:
        out += bytes([vip, niuniu, vest])
        if flags & 4:
            out += bytes([manage])
    if flags & 64:
        out += bytes([stamp])
    return out + chunk(record)


def chat(codec, room, u1, u2, nick1, nick2, gift, flash=7):
    return (bytes([codec, room]) + u1 + u2 + struct.pack(">I", flash)
            + chunk(nick1.encode("utf-16-le", "surrogatepass"))
            + chunk(nick2.encode("utf-16-le", "surrogatepass")) + gift.encode("utf-8", "surrogatepass"))


HOSTILE = [
    "plain", "", "\"quoted\" 'single'", "back\\slash", "</a><script>alert(1)</script>",
    "<img src=x onerror=alert(1)>", "line\nbreak\r\u2028\u2029", "%1 %2 %3 %4", "&amp;&lt;",
    "\ud83d\ude00 emoji", "\ud800 lone", "\x00nul\x01ctl", "');alert(1);//", "中文昵称",
]

CHAT_SEEDS = {
    "plain_names": chat(0, 1, user(2, 2, 2, 10, 3, record="记录".encode("gbk")),
                        user(2, 1, 8, 0, 0, record=b"bob"), "alice", "bob", "gift"),
    "records_only": chat(0, 1, user(2 | 4 | 64, 2, 3, 200, 5, 2, 4, "金牌".encode("gbk")),
                         user(2 | 32, 3, 12, 1, 0, record="<b>".encode("gbk")), "", "", "花"),
    "cloaked_blue": chat(1, 4, user(2 | 32, 4, 1, 1, 1, record=b"x"), user(2 | 32, 5, record=b"y"),
                         "\"", "'", "</a>"),
    "uin_zero": chat(2, 2, user(1 | 2, 0, record=b"z"), user(1, 6), "n\\", "\u2028", "%1"),
    "private_room": chat(0, 2, user(2 | 8 | 16, 2, record=b"p"), user(2 | 8, 2, vest=9, record=b"q"),
                         "a", "b", "c"),
}
for i, name in enumerate(HOSTILE):
    CHAT_SEEDS["hostile_%02d" % i] = chat(i % 3, 1, user(2 | 64, 2, 2, 3, 4, stamp=3, record=name.encode("utf-8", "surrogatepass")),
                                          user(2 | 4, 1, 13, 9, 1, manage=1, record=b"r"), name, name[::-1], name)

HOST_SEEDS = {
    "gbk_name": bytes([0]) + chunk("中文".encode("gbk")) + "昵称ABC".encode("gbk"),
    "gbk_truncated_lead": bytes([0]) + chunk(b"\x81") + b"ab\xd6",
    "gbk_embedded_nul": bytes([0]) + chunk(b"a\x00b") + "前\x00后".encode("gbk"),
    "gb18030_four_byte": bytes([1]) + chunk("\U0001F600".encode("gb18030")) + "\U0001F600€".encode("gb18030"),
    "utf8_invalid": bytes([2]) + chunk(b"\xed\xa0\x80") + b"\xc3\x28\xf0\x9f\x98",
    "big5_name": bytes([3]) + chunk("名字".encode("big5")) + "測試".encode("big5"),
    "placeholders": bytes([0]) + chunk(b"%1%2") + b"%3 %1",
    "empty": b"",
}

for folder, seeds in (("chathtml", CHAT_SEEDS), ("hosttext", HOST_SEEDS)):
    os.makedirs(os.path.join(HERE, "corpus", folder), exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(HERE, "corpus", folder, name), "wb") as f:
            f.write(data)

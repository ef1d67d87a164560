#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrek
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the 40-card Italian-suited deck and the card back as SVG files.

Run from anywhere:  python3 assets/cards/gen_cards.py
It writes card01.svg .. card40.svg and back.svg next to this script.
Card n (1..40): suit = (n-1) // 10 (coins, swords, cups, clubs),
value = (n-1) % 10 + 1 (1..7 pips, 8 Fante, 9 Cavallo, 10 Re).

Everything is plain SVG Tiny (paths, circles, rects, groups with transforms),
so Qt's QSvgRenderer draws it without warnings. Index glyphs are stroked
paths, not text, so the cards never depend on installed fonts.
"""

import math
import os

W, H = 57, 103
CX, CY = W / 2, H / 2

COINS, SWORDS, CUPS, CLUBS = range(4)

# Per suit: index ink, main colour, second colour, pale panel tint.
PALETTE = {
    COINS:  dict(ink="#9a4f00", main="#e9a81c", second="#c0561a", pale="#fbf0cf"),
    SWORDS: dict(ink="#163a8c", main="#2f63c0", second="#9cc0ec", pale="#e8effa"),
    CUPS:   dict(ink="#b0111c", main="#c8222c", second="#f0c040", pale="#fbe6e2"),
    CLUBS:  dict(ink="#17692a", main="#2f8a3a", second="#8a5a26", pale="#e6f3df"),
}

CARD_FACE = "#fffaf0"
CARD_EDGE = "#2b2b2b"
SKIN = "#f2cba6"
SKIN_EDGE = "#7a4a2a"
DARK = "#2a1a10"


def f(v):
    """Short number formatting for SVG attributes."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def g(content, transform=None, **attrs):
    a = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{a}>{content}</g>"


def place(content, x, y, scale=1.0, rotate=0.0):
    t = f"translate({f(x)} {f(y)})"
    if rotate:
        t += f" rotate({f(rotate)})"
    if scale != 1.0:
        t += f" scale({f(scale)})"
    return g(content, t)


def circle(cx, cy, r, fill="none", stroke=None, sw=None):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, rot=0):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"'
            f' fill="{fill}"{s}{t}/>')


def rect(x, y, w, h, fill="none", stroke=None, sw=None, rx=0):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    r = f' rx="{f(rx)}"' if rx else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r}'
            f' fill="{fill}"{s}/>')


def path(d, fill="none", stroke=None, sw=None, cap="round", join="round"):
    s = ""
    if stroke:
        s = (f' stroke="{stroke}" stroke-width="{f(sw)}"'
             f' stroke-linecap="{cap}" stroke-linejoin="{join}"')
    return f'<path d="{d}" fill="{fill}"{s}/>'


def line(x1, y1, x2, y2, stroke, sw):
    return path(f"M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}", stroke=stroke, sw=sw)


# ---------------------------------------------------------------------------
# Index glyphs: centre lines inside a 5.6 x 10 box, drawn with a thick round
# stroke. One unit of the box is about 1.2 px on the card.

GLYPH_W, GLYPH_H = 5.6, 10.0
GLYPHS = {
    "0": "M2.8 0C4.8 0 5.6 2.2 5.6 5C5.6 7.8 4.8 10 2.8 10"
         "C0.8 10 0 7.8 0 5C0 2.2 0.8 0 2.8 0Z",
    "1": "M0.9 2.1L3.3 0L3.3 10M0.9 10L5.5 10",
    "2": "M0.3 2.4C0.6 0.8 1.6 0 2.9 0C4.5 0 5.4 1.1 5.4 2.6"
         "C5.4 4.6 3.4 6 0.2 10L5.6 10",
    "3": "M0.3 1.1C1 0.3 1.9 0 2.8 0C4.3 0 5.3 1 5.3 2.4"
         "C5.3 3.9 4.1 4.8 2.3 4.8C4.3 4.8 5.5 5.9 5.5 7.4"
         "C5.5 9 4.3 10 2.7 10C1.6 10 0.7 9.6 0.1 8.8",
    "4": "M4.2 10L4.2 0L0 7L5.8 7",
    "5": "M5.2 0L1 0L0.6 4.4C1.3 3.9 2.1 3.7 2.9 3.7C4.5 3.7 5.5 4.9 5.5 6.8"
         "C5.5 8.8 4.3 10 2.6 10C1.5 10 0.6 9.5 0.1 8.8",
    "6": "M4.9 0.8C4.3 0.3 3.6 0 2.9 0C1.1 0 0.2 2.2 0.2 5.4"
         "C0.2 8.4 1.2 10 2.9 10C4.5 10 5.5 8.7 5.5 7C5.5 5.2 4.4 4.1 2.9 4.1"
         "C1.6 4.1 0.6 5 0.2 6.2",
    "7": "M0 0L5.6 0C3.6 2.8 2.2 6 1.8 10",
    "8": "M2.8 4.7C1.3 4.7 0.4 3.7 0.4 2.4C0.4 1 1.4 0 2.8 0"
         "C4.2 0 5.2 1 5.2 2.4C5.2 3.7 4.3 4.7 2.8 4.7"
         "C1.1 4.7 0 5.8 0 7.3C0 8.9 1.2 10 2.8 10"
         "C4.4 10 5.6 8.9 5.6 7.3C5.6 5.8 4.5 4.7 2.8 4.7Z",
    # 9 is the 6 turned half a turn.
    "9": "M0.7 9.2C1.3 9.7 2 10 2.7 10C4.5 10 5.4 7.8 5.4 4.6"
         "C5.4 1.6 4.4 0 2.7 0C1.1 0 0.1 1.3 0.1 3C0.1 4.8 1.2 5.9 2.7 5.9"
         "C4 5.9 5 5 5.4 3.8",
    "F": "M5.4 0L0.6 0L0.6 10M0.6 4.8L4.4 4.8",
    "C": "M5.4 1.4C4.8 0.5 3.9 0 2.9 0C1.1 0 0 2.2 0 5C0 7.8 1.1 10 2.9 10"
         "C3.9 10 4.8 9.5 5.4 8.6",
    "R": "M0.6 10L0.6 0L3 0C4.5 0 5.4 1 5.4 2.5C5.4 4 4.5 5 3 5L0.6 5M3 5L5.5 10",
}


def text_glyphs(s, x, y, scale, ink, sw=2.1, gap=1.6):
    """Stroked glyph string with its top-left centre-line corner at (x, y)."""
    parts = []
    for i, ch in enumerate(s):
        gx = x + i * (GLYPH_W + gap) * scale
        parts.append(place(path(GLYPHS[ch], stroke=ink, sw=sw), gx, y, scale))
    return "".join(parts)


def text_width(s, scale, gap=1.6):
    return (len(s) * GLYPH_W + (len(s) - 1) * gap) * scale


# ---------------------------------------------------------------------------
# Suit symbols, drawn around (0, 0) inside a 20 x 20 box. `detail` adds the
# finer work used on pips and aces; the small index symbols leave it out so
# they stay crisp at 8 px.

def star(points, r_out, r_in, fill):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.pi * k / points
        pts.append(f"{f(r * math.sin(a))} {f(-r * math.cos(a))}")
    return path("M" + "L".join(pts) + "Z", fill=fill)


def coin(detail=True):
    """A gold disc: rim, inner ring and an eight-pointed rosette."""
    c = PALETTE[COINS]
    out = [circle(0, 0, 9.4, fill=c["main"], stroke="#6e3c00", sw=1.0)]
    if detail:
        for k in range(16):
            out.append(place(circle(0, -8, 0.55, fill="#fff1b8"), 0, 0, 1, k * 22.5))
        out.append(circle(0, 0, 6.6, fill="#f7d45a", stroke="#a0560a", sw=1.1))
        out.append(star(8, 5.2, 2.2, c["second"]))
        out.append(circle(0, 0, 1.6, fill="#7a3300"))
    else:
        out.append(circle(0, 0, 6.2, fill="#f7d45a", stroke="#a0560a", sw=1.6))
        out.append(circle(0, 0, 2.8, fill=c["second"]))
    return "".join(out)


def sword(detail=True):
    edge = "#12306e"
    hw = 2.3 if detail else 2.9      # wider blade where the symbol is small
    blade = f"M0 -10.4L{f(hw)} -7L{f(hw)} 3.8L{f(-hw)} 3.8L{f(-hw)} -7Z"
    out = [path(blade, fill="#7fa8e0", stroke=edge, sw=0.8)]
    if detail:
        out.append(line(0, -7.8, 0, 2.8, "#e4eefb", 0.8))
    out.append(rect(-6.6, 3.6, 13.2, 2.4, fill="#1f4fa8", stroke=edge, sw=0.6, rx=1.1))
    out.append(rect(-1.3, 6, 2.6, 3.2, fill="#3a2a6a", stroke=edge, sw=0.5))
    out.append(circle(0, 9.6, 1.7, fill="#1f4fa8", stroke=edge, sw=0.5))
    if detail:
        out.append(circle(-6.2, 4.8, 0.8, fill="#f0c040"))
        out.append(circle(6.2, 4.8, 0.8, fill="#f0c040"))
    return "".join(out)


def cup(detail=True):
    edge = "#5e0a0a"
    gold = "#efbe3a"
    out = [
        path("M-5.6 9.6Q0 4.6 5.6 9.6Z", fill="#c8222c", stroke=edge, sw=0.7),
        rect(-1.1, 1, 2.2, 6.4, fill=gold, stroke=edge, sw=0.5),
        ellipse(0, 3.8, 2.2, 1.3, fill=gold, stroke=edge, sw=0.5),
        path("M-7.4 -7.6L7.4 -7.6C7.4 -1.6 4.4 1.6 0 1.6C-4.4 1.6 -7.4 -1.6 -7.4 -7.6Z",
             fill="#c8222c", stroke=edge, sw=0.8),
        ellipse(0, -7.6, 7.4, 1.7, fill=gold, stroke=edge, sw=0.7),
    ]
    if detail:
        out.append(path("M-7 -3.6L7 -3.6", stroke=gold, sw=1.2))
        out.append(ellipse(0, -7.6, 5.6, 0.9, fill="#7a0e14"))
        out.append(circle(0, -1.2, 1.1, fill=gold))
    return "".join(out)


def club(detail=True):
    """A knotted baton: thick rounded head, knobbly bark, a brown grip.
    Drawn leaning, as a club is held."""
    edge = "#124a1c"
    bark, knot, grip = "#3d9a46", "#8a5a26", "#7a4a1e"
    body = ("M-1.3 10L-3.3 -7C-3.5 -9.8 -1.8 -10.6 0 -10.6"
            "C1.8 -10.6 3.5 -9.8 3.3 -7L1.3 10Q0 10.7 -1.3 10Z")
    out = [path(body, fill=bark, stroke=edge, sw=0.8)]
    out.append(path("M-1.65 6.8L1.65 6.8L1.3 10Q0 10.7 -1.3 10Z", fill=grip, stroke=edge, sw=0.5))
    knots = [(-3.3, -5.0, -70), (3.0, -1.6, 70), (-2.6, 2.4, -70)]
    if detail:
        knots.append((2.9, -7.8, 60))
    for x, y, r in knots:
        out.append(ellipse(x, y, 1.3, 1.9, fill=knot, stroke=edge, sw=0.5, rot=r))
    if detail:
        out.append(path("M-0.9 -8.6Q-1.1 -1 -0.4 5.8", stroke="#86cc86", sw=0.7))
        for x, y, _ in knots:
            out.append(circle(x, y, 0.45, fill="#4a2a0e"))
    return g("".join(out), "rotate(28)")


SYMBOLS = {COINS: coin, SWORDS: sword, CUPS: cup, CLUBS: club}


def symbol(suit, detail=True):
    return SYMBOLS[suit](detail)


# ---------------------------------------------------------------------------
# Card frame and corner indices.

def card_outline(fill=CARD_FACE):
    # Stroke centre 0.5 inside the 1 px transparent margin: the outermost
    # pixel row and column stay empty at any scale.
    return rect(1.55, 1.55, W - 3.1, H - 3.1, fill=fill, stroke=CARD_EDGE, sw=0.9, rx=4)


FIGURE_LETTER = {8: "F", 9: "C", 10: "R"}


def corner_index(suit, value):
    ink = PALETTE[suit]["ink"]
    x0, y0 = 4.2, 4.6          # glyph box origin
    scale = 1.2                # 10-unit glyph -> 12 px tall
    out = []
    if value <= 7:
        out.append(text_glyphs(str(value), x0, y0, scale, ink))
        sym_y = 25.2
    else:
        out.append(text_glyphs(FIGURE_LETTER[value], x0, y0, scale, ink))
        small = str(value)
        s = 0.62
        sx = x0 + (GLYPH_W * scale - text_width(small, s, gap=1.2)) / 2
        out.append(text_glyphs(small, sx, 19.8, s, ink, sw=1.9, gap=1.2))
        sym_y = 33
    out.append(place(symbol(suit, detail=False), x0 + GLYPH_W * scale / 2, sym_y, 0.5))
    top = "".join(out)
    return top + g(top, f"rotate(180 {f(CX)} {f(CY)})")


# ---------------------------------------------------------------------------
# Pip cards. Pip centres, relative to the card; columns leave room for the
# corner indices on both sides.

COL_L, COL_C, COL_R = 20.5, CX, 36.5
ROW = {"top": 25.0, "low": 78.0, "q1": 30.0, "q3": 73.0}

PIP_LAYOUT = {
    2: [(COL_C, 27.0), (COL_C, 76.0)],
    3: [(COL_C, 23.0), (COL_C, CY), (COL_C, 80.0)],
    4: [(COL_L, ROW["q1"]), (COL_R, ROW["q1"]), (COL_L, ROW["q3"]), (COL_R, ROW["q3"])],
    5: [(COL_L, ROW["q1"] - 4), (COL_R, ROW["q1"] - 4), (COL_C, CY),
        (COL_L, ROW["q3"] + 4), (COL_R, ROW["q3"] + 4)],
    6: [(COL_L, ROW["top"]), (COL_R, ROW["top"]), (COL_L, CY), (COL_R, CY),
        (COL_L, ROW["low"]), (COL_R, ROW["low"])],
    7: [(COL_L, 21.0), (COL_R, 21.0), (COL_C, 36.3), (COL_L, CY), (COL_R, CY),
        (COL_L, 82.0), (COL_R, 82.0)],
}
PIP_SCALE = {COINS: 0.72, SWORDS: 0.86, CUPS: 0.74, CLUBS: 0.76}


def pips(suit, value):
    return "".join(place(symbol(suit), x, y, PIP_SCALE[suit]) for x, y in PIP_LAYOUT[value])


def laurel(cx, cy, r, colour, side):
    """A laurel branch climbing one side (side -1 left, +1 right) of a circle."""
    out = []
    for k in range(7):
        a = math.radians(80 - k * 20)          # from below the centre upwards
        x = cx + side * r * math.cos(a)
        y = cy + r * math.sin(a)
        tangent = math.degrees(a) + 90
        out.append(ellipse(x, y, 1.3, 3.0, fill=colour, rot=side * (90 - tangent) + side * 35))
    out.append(path(f"M{f(cx + side * 2)} {f(cy + r)}"
                    f"Q{f(cx + side * r * 1.25)} {f(cy + r * 0.4)} {f(cx + side * r * 0.8)} {f(cy - r * 0.6)}",
                    stroke=colour, sw=0.8))
    return "".join(out)


def ace(suit):
    c = PALETTE[suit]
    out = [circle(CX, CY, 18.5, fill=c["pale"], stroke=c["ink"], sw=0.8),
           circle(CX, CY, 16.6, stroke=c["main"], sw=0.6)]
    for k in range(24):
        out.append(place(circle(0, -18.5, 0.7, fill=c["ink"]), CX, CY, 1, k * 15))
    out.append(laurel(CX, CY + 2, 20.5, "#4d7a2a", -1))
    out.append(laurel(CX, CY + 2, 20.5, "#4d7a2a", 1))
    # A ribbon below; a crown above, run through by the sword on the ace of swords.
    out.append(path(f"M{f(CX - 9)} {f(CY + 24)}L{f(CX + 9)} {f(CY + 24)}"
                    f"L{f(CX + 7)} {f(CY + 26.5)}L{f(CX + 9)} {f(CY + 29)}"
                    f"L{f(CX - 9)} {f(CY + 29)}L{f(CX - 7)} {f(CY + 26.5)}Z",
                    fill=c["main"], stroke=c["ink"], sw=0.6))
    if suit == SWORDS:
        out.append(place(symbol(suit), CX, CY, 1.9))
        out.append(place(crown_shape(), CX, CY - 13, 0.8))
    else:
        out.append(place(crown_shape(), CX, CY - 23.5, 0.8))
        out.append(place(symbol(suit), CX, CY, 1.3))
    return "".join(out)


def crown_shape():
    """Three-pointed crown around (0, 0), about 12 wide and 8 tall."""
    return (path("M-6 4L-6 -2L-3.2 1L0 -4.5L3.2 1L6 -2L6 4Z",
                 fill="#f0c040", stroke="#7a4a00", sw=0.7)
            + rect(-6, 2.6, 12, 1.8, fill="#d99a20", stroke="#7a4a00", sw=0.5)
            + circle(0, -4.8, 0.9, fill="#f0c040", stroke="#7a4a00", sw=0.4)
            + circle(-6, -2.3, 0.8, fill="#f0c040", stroke="#7a4a00", sw=0.4)
            + circle(6, -2.3, 0.8, fill="#f0c040", stroke="#7a4a00", sw=0.4)
            + circle(0, 1.2, 0.9, fill="#c8222c"))


# ---------------------------------------------------------------------------
# Figure cards. Each figure stands in a framed panel between the indices.

PANEL = (14.0, 4.5, 29.0, 94.0)   # x, y, w, h


def panel(suit):
    x, y, w, h = PANEL
    c = PALETTE[suit]
    return (rect(x, y, w, h, fill=c["pale"], stroke=c["ink"], sw=0.7, rx=1.5)
            + rect(x + 1.3, y + 1.3, w - 2.6, h - 2.6, stroke=c["main"], sw=0.4, rx=1))


# How each suit symbol is held: scale, and the point in symbol units that
# sits in the hand (grip), so symbol and hand line up for every suit.
HOLD = {
    COINS:  (0.6, (0, 9.0)),
    SWORDS: (0.95, (0, 7.6)),
    CUPS:   (0.6, (0, 9.6)),
    CLUBS:  (0.95, (0, 8.0)),
}


def held(suit, hx, hy, rot=0.0):
    scale, (gx, gy) = HOLD[suit]
    a = math.radians(rot)
    ox = (gx * math.cos(a) - gy * math.sin(a)) * scale
    oy = (gx * math.sin(a) + gy * math.cos(a)) * scale
    return place(symbol(suit), hx - ox, hy - oy, scale, rot)


def hand(x, y):
    return circle(x, y, 1.5, fill=SKIN, stroke=SKIN_EDGE, sw=0.4)


def face(cx, cy, r, beard=None):
    out = [circle(cx, cy, r, fill=SKIN, stroke=SKIN_EDGE, sw=0.5)]
    if beard:
        out.append(path(f"M{f(cx - r * 0.95)} {f(cy + 0.2)}"
                        f"Q{f(cx - r * 0.9)} {f(cy + r * 2.1)} {f(cx)} {f(cy + r * 2.3)}"
                        f"Q{f(cx + r * 0.9)} {f(cy + r * 2.1)} {f(cx + r * 0.95)} {f(cy + 0.2)}"
                        f"Q{f(cx)} {f(cy + r * 1.1)} {f(cx - r * 0.95)} {f(cy + 0.2)}Z",
                        fill=beard, stroke="#6a6a6a", sw=0.4))
    ey = cy - r * 0.1
    out.append(circle(cx - r * 0.38, ey, 0.5, fill=DARK))
    out.append(circle(cx + r * 0.38, ey, 0.5, fill=DARK))
    if not beard:
        out.append(path(f"M{f(cx - 1)} {f(cy + r * 0.5)}Q{f(cx)} {f(cy + r * 0.7)} {f(cx + 1)} {f(cy + r * 0.5)}",
                        stroke="#9a3a2a", sw=0.5))
    return "".join(out)


def fante(suit):
    """A young page standing, feathered cap, parti-coloured tunic, suit held high."""
    c = PALETTE[suit]
    x = CX
    out = [panel(suit)]
    out.append(ellipse(x, 92, 10, 1.8, fill="#d8ccb0"))
    # Legs in hose of two colours, and shoes.
    out.append(rect(x - 4, 56, 3.2, 33, fill=c["second"], stroke=DARK, sw=0.4))
    out.append(rect(x + 0.8, 56, 3.2, 33, fill=c["main"], stroke=DARK, sw=0.4))
    out.append(ellipse(x - 3, 90, 3.2, 1.6, fill="#4a2a14"))
    out.append(ellipse(x + 3, 90, 3.2, 1.6, fill="#4a2a14"))
    # Hanging arm (behind the tunic edge).
    out.append(line(x - 6.5, 27, x - 8.8, 46, c["second"], 3.2))
    out.append(hand(x - 8.9, 47.5))
    # Tunic: left half main colour, right half second colour.
    out.append(path(f"M{f(x - 6.5)} 25L{f(x)} 25L{f(x)} 57L{f(x - 8.5)} 57Z",
                    fill=c["main"], stroke=DARK, sw=0.5))
    out.append(path(f"M{f(x)} 25L{f(x + 6.5)} 25L{f(x + 8.5)} 57L{f(x)} 57Z",
                    fill=c["second"], stroke=DARK, sw=0.5))
    out.append(rect(x - 7.6, 42, 15.2, 2.2, fill="#5a3414"))
    out.append(rect(x - 1.1, 41.8, 2.2, 2.6, fill="#f0c040", stroke=DARK, sw=0.3))
    out.append(path(f"M{f(x - 3)} 25L{f(x)} 29L{f(x + 3)} 25Z", fill="#ffffff", stroke=DARK, sw=0.4))
    # Raised arm holding the suit symbol.
    out.append(line(x + 6.2, 27, x + 9.5, 36, c["main"], 3.2))
    out.append(held(suit, x + 9.5, 36.5))
    out.append(hand(x + 9.5, 36.5))
    # Head with hair and a feathered cap.
    out.append(rect(x - 1.1, 20, 2.2, 5, fill=SKIN, stroke=SKIN_EDGE, sw=0.3))
    out.append(path(f"M{f(x - 4.6)} 18L{f(x - 4.8)} 22Q{f(x - 3.6)} 23 {f(x - 3)} 20Z", fill="#8a5a26"))
    out.append(path(f"M{f(x + 4.6)} 18L{f(x + 4.8)} 22Q{f(x + 3.6)} 23 {f(x + 3)} 20Z", fill="#8a5a26"))
    out.append(face(x, 17, 4.5))
    out.append(path(f"M{f(x - 1)} 12Q{f(x - 7)} 5 {f(x - 10)} 9Q{f(x - 6)} 9 {f(x - 2.5)} 12.5Z",
                    fill="#ffffff", stroke=DARK, sw=0.4))
    out.append(ellipse(x + 0.6, 13, 6.4, 2.6, fill=c["main"], stroke=DARK, sw=0.5, rot=-8))
    return "".join(out)


def cavallo(suit):
    """A rider on a brown horse, the suit symbol raised in one hand."""
    c = PALETTE[suit]
    horse, edge, mane = "#94612f", "#3b2410", "#3b2410"
    out = [panel(suit)]
    out.append(ellipse(CX, 92.5, 12, 1.6, fill="#d8ccb0"))
    # Tail, far legs, body, near legs.
    out.append(path("M18.6 62Q14.5 66 16.5 80", stroke=mane, sw=2.4))
    out.append(line(21, 70, 19.5, 91, "#6e4520", 2.3))
    out.append(line(33, 70, 35.5, 91, "#6e4520", 2.3))
    out.append(ellipse(27.5, 66.5, 10.5, 7, fill=horse, stroke=edge, sw=0.6))
    out.append(line(23.5, 71, 23, 91, horse, 2.5))
    out.append(path("M35 70L37.5 79L41 84", stroke=horse, sw=2.5))  # raised foreleg
    for hx, hy in ((19.5, 91.5), (23, 91.5), (35.5, 91.5)):
        out.append(ellipse(hx, hy, 1.6, 0.9, fill=DARK))
    out.append(ellipse(41.2, 84.5, 1.2, 1.6, fill=DARK, rot=-40))
    # Neck and head.
    out.append(path("M31 62L35 47L39.5 48.5L38.5 66Z", fill=horse, stroke=edge, sw=0.6))
    out.append(path("M34.2 47.8L37 44.5L41.8 51.5Q42.6 54.4 40.6 55L37.3 53Z",
                    fill=horse, stroke=edge, sw=0.6))
    out.append(path("M35.6 46.4L35.8 42.5L37.6 45.4Z", fill=horse, stroke=edge, sw=0.4))
    out.append(path("M34.3 48L31 61", stroke=mane, sw=1.6))
    out.append(circle(38.3, 48.8, 0.55, fill=DARK))
    # Saddle cloth in the suit colours, with a fringe.
    out.append(path("M22.5 59.5L32.5 59.5L33.5 71.5L21.5 71.5Z", fill=c["main"], stroke=DARK, sw=0.5))
    out.append(path("M21.5 71.5L33.5 71.5", stroke=c["second"], sw=1.2, cap="butt"))
    # Rider: torso, near leg, reins arm, raised arm with the symbol, head and cap.
    out.append(path("M23.5 42L30.5 42L31.5 61L22.5 61Z", fill=c["main"], stroke=DARK, sw=0.5))
    out.append(path("M26.5 42L27 61", stroke=c["second"], sw=1.6, cap="butt"))
    out.append(path("M27 58L28.5 68L27.8 76", stroke=c["second"], sw=3.2))
    out.append(ellipse(28.5, 77.5, 2.6, 1.4, fill="#4a2a14"))
    out.append(path("M30 44L33.5 52L36 52.5", stroke=c["main"], sw=2.6))
    out.append(hand(36.2, 52.6))
    out.append(path("M36.2 52.6L38.8 52", stroke=DARK, sw=0.5))
    out.append(line(24, 44, 21.5, 35, c["main"], 2.6))
    out.append(held(suit, 21.5, 34.5, rot=-12))
    out.append(hand(21.5, 34.5))
    out.append(rect(26, 37, 2.2, 5, fill=SKIN, stroke=SKIN_EDGE, sw=0.3))
    out.append(face(27.1, 34, 4))
    out.append(path("M22.8 31.5Q27 25 31.6 31.2Z", fill=c["main"], stroke=DARK, sw=0.5))
    out.append(path("M29.5 29Q34 23 37 26Q33 26.5 30.8 30Z", fill=c["second"], stroke=DARK, sw=0.4))
    return "".join(out)


def re(suit):
    """A bearded king, crowned, seated on a throne, sceptre and suit symbol."""
    c = PALETTE[suit]
    x = CX
    wood, wood_edge, gold = "#7a4b22", "#3b2410", "#f0c040"
    out = [panel(suit)]
    # Throne: back, finials, seat and footstool.
    out.append(rect(x - 10, 16, 20, 48, fill=wood, stroke=wood_edge, sw=0.6, rx=1))
    out.append(rect(x - 8.2, 18, 16.4, 44, stroke=gold, sw=0.6))
    out.append(circle(x - 10, 15, 1.8, fill=gold, stroke=wood_edge, sw=0.4))
    out.append(circle(x + 10, 15, 1.8, fill=gold, stroke=wood_edge, sw=0.4))
    out.append(rect(x - 12.5, 60, 25, 4.5, fill=wood, stroke=wood_edge, sw=0.6, rx=1))
    out.append(rect(x - 12, 64, 2.4, 24, fill=wood, stroke=wood_edge, sw=0.5))
    out.append(rect(x + 9.6, 64, 2.4, 24, fill=wood, stroke=wood_edge, sw=0.5))
    out.append(rect(x - 9, 87, 18, 4, fill=c["second"], stroke=DARK, sw=0.5, rx=0.8))
    # Robe with an ermine band down the front.
    out.append(path(f"M{f(x - 6.5)} 30L{f(x + 6.5)} 30L{f(x + 9.5)} 86L{f(x - 9.5)} 86Z",
                    fill=c["main"], stroke=DARK, sw=0.6))
    out.append(path(f"M{f(x - 1.8)} 31L{f(x + 1.8)} 31L{f(x + 2.8)} 86L{f(x - 2.8)} 86Z",
                    fill="#ffffff", stroke=DARK, sw=0.4))
    for k in range(6):
        out.append(rect(x - 0.4, 35 + k * 8.5, 0.8, 1.6, fill=DARK))
    out.append(path(f"M{f(x - 9.5)} 86L{f(x + 9.5)} 86", stroke="#ffffff", sw=1.8, cap="butt"))
    out.append(ellipse(x - 3.5, 87.3, 2.6, 1.3, fill="#4a2a14"))
    out.append(ellipse(x + 3.5, 87.3, 2.6, 1.3, fill="#4a2a14"))
    # Cape collar.
    out.append(path(f"M{f(x - 8)} 30Q{f(x)} 36 {f(x + 8)} 30L{f(x + 6.5)} 27.5L{f(x - 6.5)} 27.5Z",
                    fill=c["second"], stroke=DARK, sw=0.5))
    # Left arm holds a sceptre; right arm raises the suit symbol.
    out.append(line(x - 6, 32, x - 8, 50, c["main"], 3.2))
    out.append(line(x - 8.5, 38, x - 7.5, 60, "#c9961e", 1.1))
    out.append(circle(x - 8.6, 37, 1.4, fill=gold, stroke="#7a4a00", sw=0.4))
    out.append(hand(x - 8, 50.5))
    out.append(line(x + 6, 32, x + 9.5, 40, c["main"], 3.2))
    out.append(held(suit, x + 9.6, 40.5))
    out.append(hand(x + 9.6, 40.5))
    # Head, beard and crown.
    out.append(face(x, 22.5, 4.5, beard="#e8e4da"))
    out.append(place(crown_shape(), x, 15.5, 0.82))
    return "".join(out)


FIGURES = {8: fante, 9: cavallo, 10: re}


# ---------------------------------------------------------------------------

# The licence lines every file of the project carries, as scripts/spdx.sh writes them into
# an SVG file: XML comments right after the declaration.
LICENCE_LINES = ("<!-- SPDX-FileCopyrightText: 2026 Tavrek -->\n"
                 "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n")


def svg_document(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            + LICENCE_LINES +
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
            f' width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n{body}\n</svg>\n')


def card_svg(n):
    suit, value = (n - 1) // 10, (n - 1) % 10 + 1
    parts = [card_outline()]
    if value == 1:
        parts.append(ace(suit))
    elif value <= 7:
        parts.append(pips(suit, value))
    else:
        parts.append(FIGURES[value](suit))
    parts.append(corner_index(suit, value))
    return svg_document("\n".join(parts))


def lattice(x0, y0, x1, y1, step):
    """Diagonal lines both ways, clipped by hand to the rectangle."""
    segs = []
    w, h = x1 - x0, y1 - y0
    k = -h
    while k <= w:
        # Line x - x0 = (y - y0) + k, clipped to the box.
        ya, yb = max(0, -k), min(h, w - k)
        if yb > ya:
            segs.append((x0 + ya + k, y0 + ya, x0 + yb + k, y0 + yb))
            # Its mirror image: x - x0 = w - ((y - y0) + k).
            segs.append((x1 - (ya + k), y0 + ya, x1 - (yb + k), y0 + yb))
        k += step
    return segs


def back_svg():
    ink, field, line_c, gold = "#5e0d1a", "#8c1a2c", "#b5485c", "#e0b84e"
    parts = [card_outline(fill=ink)]
    x0, y0, x1, y1 = 5.0, 5.0, W - 5.0, H - 5.0
    parts.append(rect(x0, y0, x1 - x0, y1 - y0, fill=field, stroke=gold, sw=1.0, rx=2))
    segs = lattice(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2, 6.5)
    parts.append(path("".join(f"M{f(a)} {f(b)}L{f(c)} {f(d)}" for a, b, c, d in segs),
                      stroke=line_c, sw=0.7, cap="butt"))
    # Central medallion: a gold diamond framing a small pyramid.
    m = (f"M{f(CX)} {f(CY - 15)}L{f(CX + 11)} {f(CY)}L{f(CX)} {f(CY + 15)}L{f(CX - 11)} {f(CY)}Z")
    parts.append(path(m, fill=ink, stroke=gold, sw=1.2))
    parts.append(circle(CX, CY, 6.6, fill=field, stroke=gold, sw=0.8))
    parts.append(path(f"M{f(CX - 4.5)} {f(CY + 3)}L{f(CX)} {f(CY - 4)}L{f(CX + 4.5)} {f(CY + 3)}Z",
                      fill=gold))
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(circle(CX + sx * 18, CY + sy * 36, 2.2, fill=ink, stroke=gold, sw=0.8))
    return svg_document("\n".join(parts))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for n in range(1, 41):
        with open(os.path.join(here, f"card{n:02d}.svg"), "w", encoding="utf-8") as fh:
            fh.write(card_svg(n))
    with open(os.path.join(here, "back.svg"), "w", encoding="utf-8") as fh:
        fh.write(back_svg())


if __name__ == "__main__":
    main()

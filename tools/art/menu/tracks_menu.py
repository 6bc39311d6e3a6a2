"""Art of the tracks menu, mode selection and the academy menu: track cards with their locked
cover, trophy slots, the lap-record flag, the master-helmet medallion, the two mode buttons, the
academy track buttons (normal, selected, locked), the level cards (front and back) with their
locked cover and stars tray.

Sizes are pixels of the 1920x1080 UI canvas; light from the top-left, the shared dark outline, no
text (names and figures are UI labels laid over the free areas noted below).

    python3 tools/art/menu/tracks_menu.py          (from the repository root; also run by
                                                    generate_menu_art.py)
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import (OUTLINE, Manifest, Svg, circle_points, darken, lighten, poly_d,  # noqa: E402
                    rounded_rect_d, smooth_d)
import ui_kit  # noqa: E402
from ui_kit import GOLD, GREY, NAVY, ORANGE, PURPLE, BLUE, GREEN, button, gloss, star_d  # noqa: E402

# One colour per endless track, used on the card's name ribbon.
TRACK_COLOURS = {"Map1": "#3cb54a", "Map2": "#7a4fe0", "Map3": "#1f9be8", "Map4": "#ff8a1f"}


def inline_svg(s, path, transform, prefix):
    """Draws another of the game's SVG files inside this one (its gradients renamed so they cannot
    clash with this drawing's own)."""
    with open(path) as fh:
        text = fh.read()
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), text)
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", text, flags=re.S))
    body = re.sub(r"<defs>.*?</defs>", "", text, flags=re.S)
    body = re.sub(r"<svg[^>]*>", "", body)
    body = body.replace("</svg>", "")
    if defs:
        s.defs.append(defs)
    s.group(transform)
    s.raw(body)
    s.end()


def card_body(s, w, h, top, bottom, r=36, ow=6):
    s.path(rounded_rect_d(ow / 2 + 2, ow / 2 + 10, w - ow - 4, h - ow - 14, r), fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(ow / 2 + 2, ow / 2 + 2, w - ow - 4, h - ow - 14, r),
           fill=s.linear(0, 0, w * 0.4, h, [(0, top), (1, bottom)]), stroke=OUTLINE, sw=ow)


def stripes(s, x, y, w, h, colour_a, colour_b, step=36):
    """Diagonal warning stripes filling a band (drawn as parallelograms, cut at the band's ends)."""
    s.path(poly_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)]), fill=colour_a)
    k = 0
    xx = x - h
    while xx < x + w:
        if k % 2 == 0:
            quad = []
            for px, py in ((xx, y + h), (xx + step, y + h), (xx + step + h, y), (xx + h, y)):
                quad.append((min(max(px, x), x + w), py))
            s.path(poly_d(quad), fill=colour_b)
        xx += step
        k += 1
    s.path(poly_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)]), stroke=OUTLINE, sw=4)


def bottom_band_d(points_top, x0, x1, bottom, r):
    """A shape whose top follows points_top (left to right, from x0 to x1) and whose bottom is the
    picture window's bottom edge with its rounded corners, so nothing pokes out of the window."""
    d = poly_d(points_top, closed=False)
    d += " L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        x1, bottom - r, r, r, x1 - r, bottom, x0 + r, bottom, r, r, x0, bottom - r)
    return d


def ribbon(s, x, y, w, h, colour):
    """A banner with folded tails; the face (x..x+w) stays flat for a label."""
    t = h * 0.5
    for side in (-1, 1):
        ex = x if side < 0 else x + w
        tail = [(ex, y + 14), (ex + side * (t + 10), y + 14), (ex + side * 22, y + h / 2 + 7), (ex + side * (t + 10), y + h + 14),
                (ex, y + h + 14)]
        s.path(poly_d(tail), fill=darken(colour, 0.35), stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(x, y, w, h, 12), fill=s.linear(0, y, 0, y + h, [(0, lighten(colour, 0.28)), (0.55, colour),
                                                                            (1, darken(colour, 0.15))]),
           stroke=OUTLINE, sw=5)
    gloss(s, x + 14, y + 7, w - 28, h * 0.28, 8, 0.35)


def inset(s, x, y, w, h, r=24, fill="#e9ddc4", edge="#c7b28b"):
    s.path(rounded_rect_d(x, y, w, h, r), fill=fill, stroke=edge, sw=4)
    s.path(rounded_rect_d(x + 6, y + 6, w - 12, 16, 8), fill="#000000", opacity=0.07)


# ------------------------------------------------------------------ tracks menu

def track_cards(out):
    """Track card 560x800. Free areas for the scene: thumbnail window 480x270 at (40, 36); name
    ribbon face at (50, 322)-(510, 392); record pill (60, 414)-(500, 474), flag at its left;
    challenge inset (32, 494)-(528, 768)."""
    W, H = 560, 800
    for code, colour in TRACK_COLOURS.items():
        s = Svg(W, H)
        card_body(s, W, H, "#ffffff", "#efe4cf")
        s.path(rounded_rect_d(16, 16, W - 32, H - 44, 26), stroke="#ffffff", sw=4, opacity=0.9)
        # thumbnail window with a gold frame
        s.path(rounded_rect_d(30, 26, 500, 290, 16), fill=s.linear(30, 26, 530, 316, [(0, GOLD[0]), (0.5, GOLD[1]),
                                                                                      (1, GOLD[2])]),
               stroke=OUTLINE, sw=5)
        s.path(poly_d([(40, 36), (520, 36), (520, 306), (40, 306)]), fill=NAVY)
        ribbon(s, 50, 322, 460, 70, colour)
        inset(s, 60, 414, 440, 60, 30, fill="#f6eedd")
        inset(s, 32, 494, 496, 274)
        out("menu_track_card_" + code, s)
    # the locked cover over a whole card: the picture dimmed behind hazard tape and a plate for the
    # padlock, the name ribbon left clear (316..400) so the track is still named, and a dark plate
    # below it for the texts (title y 414..484, how-to 488..536, the trophies needed 556..646)
    s = Svg(W, H)
    s.path(poly_d([(30, 26), (530, 26), (530, 316), (30, 316)]), fill="#0e1428", opacity=0.62)
    stripes(s, 30, 26, 500, 34, "#ffd21f", "#1e2235")
    s.circle(W / 2, 178, 96, fill="#000000", opacity=0.25)
    s.circle(W / 2, 172, 96, fill=s.radial(W / 2 - 40, 130, 150, [(0, "#4a5d96"), (1, "#243157")]), stroke=OUTLINE, sw=6)
    s.circle(W / 2, 172, 82, stroke="#7f97d8", sw=3, opacity=0.8)
    s.path(rounded_rect_d(18, 402, W - 36, H - 430, 28), fill=s.linear(0, 402, 0, H, [(0, "#26345e"), (1, "#141b33")]),
           stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(30, 412, W - 60, 20, 10), fill="#ffffff", opacity=0.12)
    stripes(s, 40, H - 92, 480, 30, "#ffd21f", "#1e2235")
    out("menu_track_locked", s)


def trophy_slot(out):
    """An empty trophy: the gold trophy's outline in dark grey, for challenges still open."""
    s = Svg(128, 128)
    g = "#8d95a6"
    for side in (-1, 1):
        d = smooth_d([(64 + side * 30, 26), (64 + side * 54, 30), (64 + side * 48, 56), (64 + side * 26, 64)], closed=False)
        s.path(d, stroke=OUTLINE, sw=15, opacity=0.55)
        s.path(d, stroke=g, sw=6)
    s.path(rounded_rect_d(34, 104, 60, 18, 5), fill="#6b7386", stroke=OUTLINE, sw=5, opacity=0.9)
    s.path(poly_d([(54, 78), (74, 78), (78, 104), (50, 104)]), fill="#7b8396", stroke=OUTLINE, sw=5, opacity=0.9)
    s.path(smooth_d([(28, 14), (100, 14), (96, 50), (64, 82), (32, 50)], tension=0.3), fill="#a9b0bf", stroke=OUTLINE,
           sw=5, opacity=0.9)
    s.path(star_d(64, 42, 15, 0.48), fill="#8d95a6")
    out("menu_trophy_slot", s)


def laps_flag(out):
    """A chequered flag on a pole, waving to the right."""
    s = Svg(96, 96)
    s.line([(20, 90), (20, 10)], OUTLINE, 10)
    s.line([(20, 90), (20, 10)], "#c9ced8", 4)
    s.circle(20, 10, 6, fill=GOLD[1], stroke=OUTLINE, sw=3)
    cols, rows = 4, 3
    x0, y0, w, h = 24, 14, 64, 44

    def pt(u, v):
        return (x0 + u * w, y0 + v * h + 6 * math.sin(u * math.pi * 1.6))
    for i in range(cols):
        for j in range(rows):
            quad = [pt(i / cols, j / rows), pt((i + 1) / cols, j / rows), pt((i + 1) / cols, (j + 1) / rows),
                    pt(i / cols, (j + 1) / rows)]
            s.path(poly_d(quad), fill="#ffffff" if (i + j) % 2 == 0 else OUTLINE)
    edge = [pt(u / 8.0, 0) for u in range(9)] + [pt(1 - u / 8.0, 1) for u in range(9)]
    s.path(poly_d(edge), stroke=OUTLINE, sw=4)
    out("menu_icon_laps", s)


def master_medallion(out):
    """The reward helmet stands on a gold laurel medallion (300x300); the helmet image goes in the
    middle, about 220x234."""
    s = Svg(300, 300)
    c = 150
    s.circle(c, c + 6, 132, fill="#000000", opacity=0.2)
    burst = []
    for i in range(32):
        r = 138 if i % 2 == 0 else 122
        a = math.radians(i * 11.25)
        burst.append((c + r * math.cos(a), c + r * math.sin(a)))
    s.path(poly_d(burst), fill=s.linear(20, 20, 280, 280, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), stroke=OUTLINE, sw=5)
    s.circle(c, c, 108, fill=s.radial(c - 30, c - 40, 150, [(0, "#5a6fb0"), (1, "#1f2a4d")]), stroke=OUTLINE, sw=6)
    # laurel leaves around the inner disc
    for side in (-1, 1):
        for k in range(7):
            a = math.radians(110 + k * 20) if side < 0 else math.radians(70 - k * 20)
            x, y = c + 92 * math.cos(a), c + 92 * math.sin(a)
            rot = math.degrees(a) + (90 if side < 0 else -90)
            s.group("translate(%.1f %.1f) rotate(%.1f)" % (x, y, rot))
            s.path(smooth_d([(0, -14), (7, 0), (0, 14), (-7, 0)], tension=0.5), fill="#3fbf4a", stroke=OUTLINE, sw=2.5)
            s.end()
    s.path(smooth_d(circle_points(c, c, 98, n=12, a0=math.pi * 1.1, a1=math.pi * 1.55), closed=False),
           stroke="#ffffff", sw=6, opacity=0.3)
    out("menu_master_medallion", s)


# ------------------------------------------------------------------ mode selection

def vehicle(s, root, x, y, scale, prefix, skin="car_skin_1", helmet="h1"):
    """The car (body, wheels and helmet at their anchors) with its bottom-left at (x, y)."""
    bw, bh = 540, 232
    top = y - bh * scale
    inline_svg(s, root + "/helmets/%s.svg" % helmet,
               "translate(%.1f %.1f) scale(%.3f)" % (x + (0.4852 * bw - 0.4333 * 120) * scale,
                                                    top + ((1 - 0.6034) * bh - (1 - 0.0735) * 136) * scale, scale),
               prefix + "h")
    inline_svg(s, root + "/vehicles/%s.svg" % skin, "translate(%.1f %.1f) scale(%.3f)" % (x, top, scale), prefix + "b")
    for k, ax in enumerate((0.2185, 0.7852)):
        cx, cy = x + ax * bw * scale, top + (1 - 0.25) * bh * scale
        inline_svg(s, root + "/vehicles/%s_wheel.svg" % skin,
                   "translate(%.1f %.1f) scale(%.3f)" % (cx - 58 * scale, cy - 58 * scale, scale), prefix + "w%d" % k)


def mode_buttons(out, root):
    """Mode buttons 760x780. The picture fills the window (36, 30)-(724, 470); below it the face is
    flat: the mode's name label at y 490..580, the caption at 590..640 and the count pill
    (230, 652)-(530, 722) with a trophy at its left."""
    W, H = 760, 780

    def frame(colour):
        s = Svg(W, H)
        s.path(rounded_rect_d(5, 20, W - 10, H - 26, 44), fill=darken(colour, 0.4), stroke=OUTLINE, sw=6)
        s.path(rounded_rect_d(5, 5, W - 10, H - 30, 44), fill=s.linear(0, 0, 0, H, [(0, lighten(colour, 0.3)), (0.5, colour),
                                                                                (1, darken(colour, 0.15))]),
               stroke=OUTLINE, sw=6)
        gloss(s, 26, 486, W - 52, 40, 20, 0.25)
        s.path(rounded_rect_d(230, 652, 300, 70, 35), fill="#000000", opacity=0.28)
        s.path(rounded_rect_d(230, 652, 300, 70, 35), stroke=OUTLINE, sw=4)
        return s

    def window(s, sky_top, sky_bottom):
        s.path(rounded_rect_d(30, 24, 700, 452, 30), fill=OUTLINE)
        s.path(rounded_rect_d(36, 30, 688, 440, 26), fill=s.linear(0, 30, 0, 470, [(0, sky_top), (1, sky_bottom)]))

    def close_window(s):
        s.path(rounded_rect_d(36, 30, 688, 440, 26), stroke=OUTLINE, sw=6)
        gloss(s, 52, 40, 656, 26, 13, 0.22)

    # academy: a sunny practice track, cones in a slalom, the teacher's car with its pointer
    s = frame(BLUE)
    window(s, "#6fd0ff", "#dff6ff")
    s.circle(620, 110, 46, fill="#fff3a0", stroke="#ffd23a", sw=8)
    hills = [(x, 268 - 34 * math.sin((x - 36) / 688.0 * math.pi * 3.2) - 10 * math.sin(x / 57.0)) for x in range(36, 725, 8)]
    s.path(poly_d(hills + [(724, 330), (36, 330)]), fill="#7fd36a")
    s.path(poly_d(hills, False), stroke=OUTLINE, sw=5)
    s.path(bottom_band_d([(36, 320), (724, 320)], 36, 724, 470, 26), fill="#5b6170")
    s.path(poly_d([(36, 320), (724, 320)], False), stroke=OUTLINE, sw=5)
    s.path(poly_d([(36, 328), (724, 328)], False), stroke="#e0e4ea", sw=5)
    for x in range(50, 670, 90):
        s.path(rounded_rect_d(x, 398, 50, 10, 5), fill="#ffffff")
    for x, y in ((110, 372), (250, 440), (560, 372), (690, 440)):
        s.path(poly_d([(x - 20, y), (x + 20, y), (x + 6, y - 48), (x - 6, y - 48)]), fill=ORANGE, stroke=OUTLINE, sw=4)
        s.path(poly_d([(x - 13, y - 20), (x + 13, y - 20), (x + 10, y - 30), (x - 10, y - 30)]), fill="#ffffff")
        s.path(rounded_rect_d(x - 28, y - 4, 56, 10, 4), fill=ORANGE, stroke=OUTLINE, sw=4)
    vehicle(s, root, 240, 452, 0.52, "ac")
    inline_svg(s, root + "/fx/master_pointer_m1.svg", "translate(344 158) scale(0.9)", "mp")
    inline_svg(s, root + "/ui/badge_academy.svg", "translate(60 50) scale(1.05)", "ba")
    close_window(s)
    out("menu_mode_academy", s)

    # endless: a road running to the horizon at sunset, the car at full speed
    s = frame(ORANGE)
    window(s, "#5a4fc8", "#ffb36a")
    s.circle(380, 250, 80, fill="#ffe08a", opacity=0.9)
    import random
    rnd = random.Random(11)
    x = 36
    while x < 724:
        w = rnd.randint(40, 70)
        h = rnd.randint(40, 120)
        s.path(poly_d([(x, 262 - h), (min(x + w, 724), 262 - h), (min(x + w, 724), 262), (x, 262)]),
               fill=rnd.choice(["#3a3f7a", "#45498a"]), stroke=OUTLINE, sw=3)
        x += w + rnd.randint(0, 8)
    s.path(bottom_band_d([(36, 262), (724, 262)], 36, 724, 470, 26), fill="#5fae4e")
    s.path(poly_d([(36, 262), (724, 262)], False), stroke=OUTLINE, sw=4)
    s.path(bottom_band_d([(36, 420), (360, 262), (400, 262), (724, 420)], 36, 724, 470, 26), fill="#4f5462", stroke=OUTLINE,
           sw=5)
    for k in range(5):
        t0, t1 = (k / 5.0) ** 1.6, ((k + 0.5) / 5.0) ** 1.6
        y0, y1 = 262 + t0 * 208, 262 + t1 * 208
        s.path(poly_d([(380 - 3 - t0 * 10, y0), (380 + 3 + t0 * 10, y0), (380 + 3 + t1 * 10, y1), (380 - 3 - t1 * 10, y1)]),
               fill="#ffd23a")
    for y, x0, ln in ((330, 60, 150), (372, 40, 190), (414, 70, 130)):
        s.path(rounded_rect_d(x0, y, ln, 10, 5), fill="#ffffff", opacity=0.75)
    vehicle(s, root, 250, 460, 0.5, "en", skin="car_skin_3", helmet="h9")
    # an infinity loop badge in the top-left corner
    s.circle(120, 110, 64, fill=s.radial(100, 90, 90, [(0, "#ffd36a"), (1, "#e2401a")]), stroke=OUTLINE, sw=6)
    inf = smooth_d([(120, 110), (142, 86), (166, 96), (166, 124), (142, 134), (120, 110), (98, 86), (74, 96), (74, 124),
                    (98, 134)], tension=0.45)
    s.path(inf, stroke=OUTLINE, sw=20)
    s.path(inf, stroke="#ffffff", sw=9)
    close_window(s)
    out("menu_mode_endless", s)


# ------------------------------------------------------------------ academy

def academy_track_buttons(out):
    """Track buttons 436x150: [0] normal, [1] selected, [2] locked. The left disc (centre 78, 68,
    radius 46) carries a flag (a padlock when locked); the label sits right of it, x 136..410."""
    for suffix, colour in (("", BLUE), ("_selected", ORANGE), ("_locked", GREY)):
        s = button(436, 150, colour, r=40)
        s.circle(78, 66, 46, fill=darken(colour, 0.3), stroke=OUTLINE, sw=5)
        s.circle(78, 62, 42, fill=s.radial(64, 48, 60, [(0, lighten(colour, 0.45)), (1, darken(colour, 0.1))]),
                 stroke=OUTLINE, sw=4)
        if suffix == "_locked":
            inline_svg(s, ROOT + "/ui/padlock.svg", "translate(46 30) scale(0.5)", "pl")
        else:
            inline_svg(s, ROOT + "/menu_tracks/icon_laps.svg", "translate(44 28) scale(0.7)", "fl")
        if suffix == "_selected":
            s.path(rounded_rect_d(4, 4, 428, 138, 40), stroke="#fff3a0", sw=4, opacity=0.9)
        out("menu_academy_track" + suffix, s)


def level_cards(out):
    """Level cards 540x660 (the locked cover's text plate: (24, 334)-(516, 624)). Front: track picture window (30, 30)-(510, 300); pilot socket centre
    (120, 300) radius 92; level badge socket centre (470, 76); stars tray (232, 318)-(512, 408);
    the two buttons go in the bottom band y 520..630. Back: header band (30, 30)-(510, 120) for
    the title, three challenge rows at y 150, 270, 390 (height 100, star at the left), button band
    y 520..630."""
    W, H = 540, 660
    s = Svg(W, H)
    card_body(s, W, H, "#ffffff", "#efe4cf", r=34)
    s.path(rounded_rect_d(16, 16, W - 32, H - 44, 26), stroke="#ffffff", sw=4, opacity=0.9)
    s.path(rounded_rect_d(24, 24, 492, 282, 16), fill=OUTLINE)
    s.path(poly_d([(30, 30), (510, 30), (510, 300), (30, 300)]), fill=NAVY)
    s.circle(120, 304, 96, fill="#000000", opacity=0.2)
    s.circle(120, 300, 96, fill=s.linear(30, 200, 210, 400, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), stroke=OUTLINE, sw=6)
    inset(s, 28, 424, 484, 80, 24, fill="#f1e7d3")
    out("menu_level_card", s)

    s = Svg(W, H)
    card_body(s, W, H, "#34467a", "#1b2544", r=34)
    s.path(rounded_rect_d(16, 16, W - 32, H - 44, 26), stroke="#5f7bc4", sw=3, opacity=0.8)
    s.path(rounded_rect_d(30, 30, 480, 90, 26), fill=darken(BLUE, 0.4), stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(30, 26, 480, 86, 26), fill=s.linear(0, 26, 0, 112, [(0, lighten(BLUE, 0.3)), (0.5, BLUE),
                                                                          (1, darken(BLUE, 0.12))]),
           stroke=OUTLINE, sw=5)
    gloss(s, 46, 34, 448, 22, 11, 0.32)
    for y in (150, 270, 390):
        s.path(rounded_rect_d(30, y, 480, 100, 24), fill="#000000", opacity=0.25)
        s.path(rounded_rect_d(30, y, 480, 100, 24), stroke="#5f7bc4", sw=3)
    out("menu_level_card_back", s)

    # locked cover: the card greyed out, hazard bands, a plate for the padlock and the hint below
    s = Svg(W, H)
    s.path(rounded_rect_d(5, 5, W - 10, H - 18, 34), fill=s.linear(0, 0, 0, H, [(0, "#4a5266"), (1, "#2a3042")]),
           opacity=0.88)
    stripes(s, 26, 26, 488, 30, "#ffd21f", "#1e2235")
    s.path(rounded_rect_d(24, 334, W - 48, 290, 26), fill=s.linear(0, 334, 0, 624, [(0, "#3a4258"), (1, "#262c3d")]),
           stroke=OUTLINE, sw=4)
    s.circle(W / 2, 220, 100, fill="#000000", opacity=0.25)
    s.circle(W / 2, 214, 100, fill=s.radial(W / 2 - 40, 170, 160, [(0, "#6b7590"), (1, "#3a4258")]), stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(5, 5, W - 10, H - 18, 34), stroke=OUTLINE, sw=6)
    out("menu_level_locked", s)

    # stars tray: three sockets, centres at x 47, 140, 233 of 280, y 45
    s = Svg(280, 90)
    s.path(rounded_rect_d(3, 6, 274, 80, 40), fill="#000000", opacity=0.2)
    s.path(rounded_rect_d(3, 3, 274, 80, 40), fill=s.linear(0, 0, 0, 86, [(0, "#34467a"), (1, "#1b2544")]), stroke=OUTLINE,
           sw=5)
    for cx in (47, 140, 233):
        s.circle(cx, 44, 32, fill="#121830", opacity=0.55)
    out("menu_stars_tray", s)


ROOT = "assets/art"


def build(root):
    global ROOT
    ROOT = root
    folder = root + "/menu_tracks"
    manifest = Manifest(folder)
    sizes = []

    def out(address, svg, slice=None):
        file = address[5:] + ".svg" if address.startswith("menu_") else address + ".svg"
        svg.save(folder + "/" + file)
        manifest.add(address, file, slice=slice)
        sizes.append((address, svg.w, svg.h, slice))

    laps_flag(out)
    track_cards(out)
    trophy_slot(out)
    master_medallion(out)
    mode_buttons(out, root)
    academy_track_buttons(out)
    level_cards(out)
    manifest.save()
    return sizes


if __name__ == "__main__":
    for a, w, h, sl in build(sys.argv[1] if len(sys.argv) > 1 else "assets/art"):
        print(a, w, h, sl or "")

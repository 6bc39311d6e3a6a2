"""The menu and race UI kit: panels, buttons, icons, lights, gauges, controls, the lucky wheel,
tutorial bubbles and hands, track thumbnails, badges and the two logos.

Sizes are pixels of the 1920x1080 UI canvas. Light comes from the top-left; every shape has the
shared dark outline; 9-slice art keeps its corners, bevel and gloss inside the slice borders.
"""

import math

from svgkit import (OUTLINE, Manifest, Svg, circle_points, darken, f, lighten, mix, poly_d,
                    rounded_rect_d, smooth_d, star_points)
from pilots_menu import karvetto_k_d

GOLD = ("#fff1a6", "#ffc933", "#e58a0f")
GREEN = "#3cc84a"
BLUE = "#2f8cf0"
RED = "#ef3b3b"
ORANGE = "#ff9a1f"
PURPLE = "#8b4fe0"
GREY = "#a4acb9"
CREAM = "#fff8ea"
NAVY = "#24304f"


class Kit:
    def __init__(self, root):
        self.root = root + "/ui"
        self.manifest = Manifest(self.root)
        self.sizes = []

    def out(self, address, svg, slice=None, file=None, labels=None, name=None, also=()):
        file = file or (address[3:] if address.startswith("ui_") else address) + ".svg"
        svg.save(self.root + "/" + file)
        self.manifest.add(address, file, name=name, slice=slice, labels=labels)
        self.sizes.append((address, svg.w, svg.h, slice))
        for other in also:
            self.manifest.add(other, file)
            self.sizes.append((other, svg.w, svg.h, None))


# ------------------------------------------------------------------ shared pieces

def gloss(s, x, y, w, h, r, opacity=0.35):
    s.path(rounded_rect_d(x, y, w, h, r), fill="#ffffff", opacity=opacity)


def face_grad(s, colour, y0, y1):
    return s.linear(0, y0, 0, y1, [(0, lighten(colour, 0.32)), (0.5, colour), (1, darken(colour, 0.12))])


def button(w, h, colour, pressed=False, r=30, ow=6):
    """A chunky casual-game button: dark lip below, a gradient face, a gloss strip."""
    s = Svg(w, h)
    lip = 12 if not pressed else 4
    top = ow / 2 + 2 + (lip - 4 if pressed else 0) * 0 + (8 if pressed else 0)
    face_h = h - ow - 4 - lip - (8 if pressed else 0)
    x = ow / 2 + 2
    fw = w - ow - 4
    s.path(rounded_rect_d(x, top + 6, fw, face_h + lip - 4, r), fill="#000000", opacity=0.0)
    s.path(rounded_rect_d(x, top, fw, face_h + lip, r), fill=darken(colour, 0.38), stroke=OUTLINE, sw=ow)
    s.path(rounded_rect_d(x, top, fw, face_h, r), fill=face_grad(s, darken(colour, 0.08) if pressed else colour,
                                                                   top, top + face_h))
    s.path(rounded_rect_d(x, top, fw, face_h, r), stroke=OUTLINE, sw=ow * 0.5, opacity=0.5)
    if not pressed:
        gloss(s, x + 14, top + 8, fw - 28, face_h * 0.32, min(r - 8, face_h * 0.16), 0.38)
    else:
        gloss(s, x + 14, top + 8, fw - 28, face_h * 0.26, min(r - 8, face_h * 0.13), 0.18)
    return s


def round_button(size, colour, pressed=False, ow=6):
    s = Svg(size, size)
    c = size / 2
    r = c - ow / 2 - 3
    lip = 8 if not pressed else 3
    cy = c - lip / 2 + (3 if pressed else 0)
    s.circle(c, cy + lip, r - lip / 2, fill=darken(colour, 0.38), stroke=OUTLINE, sw=ow)
    s.circle(c, cy, r - lip / 2, fill=face_grad(s, darken(colour, 0.08) if pressed else colour, cy - r, cy + r),
             stroke=OUTLINE, sw=ow)
    s.path(smooth_d(circle_points(c, cy, r - lip / 2 - 8, n=24, a0=math.pi * 1.08, a1=math.pi * 1.92), closed=False) +
           " " + "", stroke="#ffffff", sw=7, opacity=0.45 if not pressed else 0.2)
    return s, c, cy, r - lip / 2


def icon_disc(size, colour, ow=5):
    """A round icon badge (no press look): used behind small pictograms."""
    s = Svg(size, size)
    c = size / 2
    r = c - ow / 2 - 2
    s.circle(c, c, r, fill=s.radial(c - r * 0.35, c - r * 0.4, r * 1.5, [(0, lighten(colour, 0.35)), (0.6, colour),
                                                                          (1, darken(colour, 0.2))]),
             stroke=OUTLINE, sw=ow)
    s.path(smooth_d(circle_points(c, c, r - 7, n=20, a0=math.pi * 1.1, a1=math.pi * 1.6), closed=False),
           stroke="#ffffff", sw=5, opacity=0.5)
    return s, c, r


def star_d(cx, cy, r, inner=0.5, rot=-90):
    return smooth_d(star_points(cx, cy, r, r * inner, rot=rot), tension=0.08)


def coin(s, cx, cy, r, ow=5):
    s.circle(cx, cy + r * 0.1, r, fill="#c9760c", stroke=OUTLINE, sw=ow)
    s.circle(cx, cy, r, fill=s.radial(cx - r * 0.4, cy - r * 0.4, r * 1.6, [(0, "#fff5b8"), (0.45, "#ffcf3a"), (1, "#e0900f")]),
             stroke=OUTLINE, sw=ow)
    s.circle(cx, cy, r * 0.72, stroke="#d58a10", sw=max(2, r * 0.08))
    s.path(star_d(cx, cy, r * 0.42, 0.48), fill="#fff0a0", stroke="#c97a0c", sw=max(1.5, r * 0.05))
    s.path(smooth_d(circle_points(cx, cy, r * 0.86, n=12, a0=math.pi * 1.1, a1=math.pi * 1.5), closed=False),
           stroke="#ffffff", sw=max(2, r * 0.1), opacity=0.7)


def bolt_d(cx, cy, k):
    return poly_d([(cx + 6 * k, cy - 30 * k), (cx - 18 * k, cy + 4 * k), (cx - 2 * k, cy + 4 * k), (cx - 8 * k, cy + 30 * k),
                   (cx + 18 * k, cy - 6 * k), (cx + 2 * k, cy - 6 * k)])


def check_d(cx, cy, k):
    return poly_d([(cx - 30 * k, cy + 2 * k), (cx - 18 * k, cy - 10 * k), (cx - 6 * k, cy + 4 * k), (cx + 22 * k, cy - 26 * k),
                   (cx + 34 * k, cy - 14 * k), (cx - 6 * k, cy + 28 * k)])


def cross_d(cx, cy, k):
    a, b = 24 * k, 9 * k
    pts = [(-a, -a + b), (-a + b, -a), (0, -b), (a - b, -a), (a, -a + b), (b, 0), (a, a - b), (a - b, a), (0, b), (-a + b, a),
           (-a, a - b), (-b, 0)]
    return poly_d([(cx + x, cy + y) for x, y in pts])


def arrow_left_d(cx, cy, k):
    return poly_d([(cx - 28 * k, cy), (cx - 2 * k, cy - 26 * k), (cx - 2 * k, cy - 11 * k), (cx + 28 * k, cy - 11 * k),
                   (cx + 28 * k, cy + 11 * k), (cx - 2 * k, cy + 11 * k), (cx - 2 * k, cy + 26 * k)])


def arrow_right_d(cx, cy, k):
    return poly_d([(cx + 28 * k, cy), (cx + 2 * k, cy - 26 * k), (cx + 2 * k, cy - 11 * k), (cx - 28 * k, cy - 11 * k),
                   (cx - 28 * k, cy + 11 * k), (cx + 2 * k, cy + 11 * k), (cx + 2 * k, cy + 26 * k)])


def shield_d(cx, cy, k):
    return smooth_d([(cx, cy - 32 * k), (cx + 26 * k, cy - 22 * k), (cx + 24 * k, cy + 6 * k), (cx, cy + 32 * k),
                     (cx - 24 * k, cy + 6 * k), (cx - 26 * k, cy - 22 * k)], tension=0.25)


def pictogram(s, d, cx, cy, fill="#ffffff", sw=5, shadow=True):
    if shadow:
        s.raw('<g transform="translate(0 4)">')
        s.path(d, fill="#000000", opacity=0.22)
        s.raw("</g>")
    s.path(d, fill=fill, stroke=OUTLINE, sw=sw)


# ------------------------------------------------------------------ groups

def panels(kit):
    # light panel: cream body, white bevel, dark outline
    s = Svg(480, 360)
    s.path(rounded_rect_d(5, 11, 470, 344, 40), fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(5, 5, 470, 340, 40), fill=s.linear(0, 0, 0, 360, [(0, "#ffffff"), (1, "#efe4cf")]),
           stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(15, 15, 450, 320, 30), stroke="#ffffff", sw=4, opacity=0.9)
    s.path(rounded_rect_d(15, 15, 450, 320, 30), fill="none", stroke="#d9c8a8", sw=2)
    kit.out("ui_panel", s, slice=[48, 48, 48, 48])
    # dark panel for the race and pop-up overlays
    s = Svg(480, 360)
    s.path(rounded_rect_d(5, 5, 470, 350, 40), fill=s.linear(0, 0, 0, 360, [(0, "#34467a"), (1, "#1b2544")]),
           stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(15, 15, 450, 330, 30), stroke="#5f7bc4", sw=3, opacity=0.8)
    kit.out("ui_panel_dark", s, slice=[48, 48, 48, 48])
    # header strip for panel titles (the title is a text label on top)
    s = Svg(480, 110)
    s.path(rounded_rect_d(5, 14, 470, 90, 34), fill=darken(BLUE, 0.4), stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(5, 5, 470, 86, 34), fill=face_grad(s, BLUE, 5, 91), stroke=OUTLINE, sw=6)
    gloss(s, 24, 14, 432, 24, 12, 0.35)
    kit.out("ui_panel_header", s, slice=[44, 44, 44, 44])
    # inset: list rows and sub-areas inside a panel
    s = Svg(240, 160)
    s.path(rounded_rect_d(3, 3, 234, 154, 24), fill="#e6d9bf", stroke="#c7b28b", sw=4)
    s.path(rounded_rect_d(8, 9, 224, 20, 10), fill="#000000", opacity=0.08)
    kit.out("ui_panel_inset", s, slice=[28, 28, 28, 28])
    # tutorial speech bubble: the tail sits in the bottom-left corner so stretching never bends it
    s = Svg(520, 280)
    body = rounded_rect_d(5, 5, 510, 215, 44)
    tail = smooth_d([(44, 200), (92, 205), (30, 272), (40, 210)], tension=0.2)
    s.path(tail, fill="#ffffff", stroke=OUTLINE, sw=6)
    s.path(body, fill=s.linear(0, 0, 0, 220, [(0, "#ffffff"), (1, "#eef4ff")]), stroke=OUTLINE, sw=6)
    s.path(smooth_d([(42, 205), (88, 208), (36, 262), (40, 212)], tension=0.2), fill="#eef4ff")
    s.path(rounded_rect_d(22, 18, 476, 26, 13), fill="#ffffff", opacity=0.9)
    kit.out("ui_dialog_bubble", s, slice=[100, 56, 56, 100])


def buttons(kit):
    for kind, colour in (("primary", GREEN), ("secondary", BLUE), ("disabled", GREY), ("accent", ORANGE)):
        kit.out("ui_button_%s" % kind, button(320, 128, colour), slice=[44, 44, 44, 52])
        kit.out("ui_button_%s_pressed" % kind, button(320, 128, colour, pressed=True), slice=[44, 44, 44, 52])
    for pressed in (False, True):
        s, c, cy, r = round_button(128, BLUE, pressed)
        kit.out("ui_button_round" + ("_pressed" if pressed else ""), s)
    # close, back, next and pause are complete round buttons with their pictogram
    for name, colour, draw in (("close", RED, lambda s, c, cy: pictogram(s, cross_d(c, cy, 1.05), c, cy)),
                               ("back", BLUE, lambda s, c, cy: pictogram(s, arrow_left_d(c, cy, 1.05), c, cy)),
                               ("next", BLUE, lambda s, c, cy: pictogram(s, arrow_right_d(c, cy, 1.05), c, cy)),
                               ("pause", ORANGE, lambda s, c, cy: [pictogram(s, rounded_rect_d(c - 22, cy - 26, 15, 52, 5), c, cy),
                                                                   pictogram(s, rounded_rect_d(c + 7, cy - 26, 15, 52, 5), c, cy)]),
                               ("play", GREEN, lambda s, c, cy: pictogram(s, smooth_d([(c - 16, cy - 28), (c + 28, cy),
                                                                                       (c - 16, cy + 28)], tension=0.08), c, cy))):
        for pressed in (False, True):
            s, c, cy, r = round_button(112, colour, pressed)
            draw(s, c, cy)
            kit.out("ui_button_%s%s" % (name, "_pressed" if pressed else ""), s)


def currency_and_rewards(kit):
    s = Svg(96, 96)
    coin(s, 48, 46, 40)
    kit.out("ui_coin", s)
    # coins pile for the lucky wheel's prize: two stacks seen from the side and loose coins in front
    s = Svg(200, 200)
    s.ellipse(100, 182, 86, 12, fill="#000000", opacity=0.2)

    def stack(x, base, count):
        for j in range(count):
            y = base - j * 15
            s.path("M%s,%s A34,11 0 0 0 %s,%s V%s A34,11 0 0 1 %s,%s Z" % (f(x - 34), f(y - 8), f(x + 34), f(y - 8),
                                                                           f(y - 20), f(x - 34), f(y - 20)),
                   fill=s.linear(x - 34, 0, x + 34, 0, [(0, "#ffd84a"), (0.35, "#fff0a0"), (1, "#d98a0e")]),
                   stroke=OUTLINE, sw=4)
        top = base - (count - 1) * 15 - 20
        s.ellipse(x, top, 34, 11, fill=s.linear(x - 34, top - 11, x + 34, top + 11, [(0, "#fff5b8"), (1, "#ffc12e")]),
                  stroke=OUTLINE, sw=4)
        s.ellipse(x, top, 20, 6, stroke="#d58a10", sw=3)

    stack(64, 170, 6)
    stack(132, 176, 4)
    coin(s, 150, 150, 26, ow=4)
    coin(s, 52, 160, 22, ow=4)
    kit.out("lucky_wheel_loot_coins", s, file="loot_coins.svg")
    # experience: a purple badge with a lightning bolt
    def exp_badge(size):
        s = Svg(size, size)
        c = size / 2
        k = size / 96.0
        hexa = [(c + 42 * k * math.cos(math.radians(a)), c + 42 * k * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
        s.path(smooth_d(hexa, tension=0.12), fill=darken(PURPLE, 0.4), stroke=OUTLINE, sw=5 * k)
        hexa2 = [(x, y - 3 * k) for x, y in hexa]
        s.path(smooth_d(hexa2, tension=0.12), fill=s.radial(c - 14 * k, c - 18 * k, 60 * k, [(0, "#c9a3ff"), (0.6, PURPLE),
                                                                                           (1, "#5a2aa8")]),
               stroke=OUTLINE, sw=5 * k)
        pictogram(s, bolt_d(c, c - 3 * k, 0.9 * k), c, c, fill="#ffe14d", sw=4 * k)
        return s
    kit.out("ui_exp", exp_badge(96))
    kit.out("lucky_wheel_loot_exp", exp_badge(200), file="loot_exp.svg")
    # trophy
    s = Svg(128, 128)
    g = s.linear(20, 10, 110, 110, [(0, GOLD[0]), (0.45, GOLD[1]), (1, GOLD[2])])
    for side in (-1, 1):
        s.path(smooth_d([(64 + side * 30, 26), (64 + side * 54, 30), (64 + side * 48, 56), (64 + side * 26, 64)], closed=False),
               stroke=OUTLINE, sw=15)
        s.path(smooth_d([(64 + side * 30, 26), (64 + side * 54, 30), (64 + side * 48, 56), (64 + side * 26, 64)], closed=False),
               stroke="#f0a81e", sw=6)
    s.path(rounded_rect_d(34, 104, 60, 18, 5), fill="#8a4b1f", stroke=OUTLINE, sw=5)
    s.path(poly_d([(54, 78), (74, 78), (78, 104), (50, 104)]), fill="#e99a18", stroke=OUTLINE, sw=5)
    s.path(smooth_d([(28, 14), (100, 14), (96, 50), (64, 82), (32, 50)], tension=0.3), fill=g, stroke=OUTLINE, sw=5)
    s.path(star_d(64, 42, 15, 0.48), fill="#fff6c4", stroke="#d1860f", sw=2.5)
    s.path(smooth_d([(38, 22), (40, 44), (50, 58)], closed=False), stroke="#ffffff", sw=5, opacity=0.7)
    kit.out("ui_trophy", s)
    # stars
    for filled in (True, False):
        s = Svg(96, 96)
        d = star_d(48, 51, 42, 0.5)
        s.raw('<g transform="translate(0 3)">')
        s.path(d, fill="#000000", opacity=0.2)
        s.raw("</g>")
        if filled:
            s.path(d, fill=s.linear(10, 10, 86, 90, [(0, GOLD[0]), (0.45, GOLD[1]), (1, GOLD[2])]), stroke=OUTLINE, sw=5)
            s.path(smooth_d([(30, 42), (40, 34), (46, 20)], closed=False), stroke="#ffffff", sw=5, opacity=0.75)
        else:
            s.path(d, fill="#5b6478", stroke=OUTLINE, sw=5)
            s.path(star_d(48, 53, 26, 0.5), fill="#434b5d")
        kit.out("ui_star" if filled else "ui_star_empty", s)
    # padlock
    s = Svg(128, 128)
    s.path(smooth_d([(36, 60), (36, 28), (64, 12), (92, 28), (92, 60)], closed=False, tension=0.55), stroke=OUTLINE, sw=22)
    s.path(smooth_d([(36, 60), (36, 28), (64, 12), (92, 28), (92, 60)], closed=False, tension=0.55),
           stroke=s.linear(30, 0, 100, 60, [(0, "#eef2f8"), (1, "#8d97a8")]), sw=11)
    s.path(rounded_rect_d(20, 54, 88, 66, 16), fill=s.linear(20, 54, 108, 120, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
           stroke=OUTLINE, sw=6)
    s.path(smooth_d([(64, 72), (74, 80), (69, 88), (71, 104), (57, 104), (59, 88), (54, 80)], tension=0.3), fill=OUTLINE)
    gloss(s, 28, 60, 72, 14, 7, 0.4)
    kit.out("ui_padlock", s)
    # tick
    s = Svg(96, 96)
    pictogram(s, check_d(48, 50, 1.2), 48, 50, fill=s.linear(10, 10, 90, 90, [(0, "#8ef07a"), (1, "#20a83a")]), sw=5)
    kit.out("ui_tick", s)
    # gift box
    s = Svg(128, 128)
    s.path(rounded_rect_d(20, 56, 88, 62, 8), fill=s.linear(20, 56, 108, 118, [(0, "#ff7a8a"), (1, "#d8203a")]),
           stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(12, 38, 104, 26, 8), fill=s.linear(12, 38, 116, 64, [(0, "#ff9aa6"), (1, "#e8334a")]),
           stroke=OUTLINE, sw=5)
    s.path(poly_d([(56, 38), (72, 38), (72, 118), (56, 118)]), fill="#ffd23a", stroke=OUTLINE, sw=4)
    for side in (-1, 1):
        s.path(smooth_d([(64, 36), (64 + side * 34, 10), (64 + side * 42, 30), (64 + side * 10, 40)], tension=0.45),
               fill="#ffd23a", stroke=OUTLINE, sw=4.5)
    s.circle(64, 36, 8, fill="#ffb000", stroke=OUTLINE, sw=4)
    kit.out("ui_icon_gift", s)
    # coins bag
    s = Svg(128, 128)
    s.path(smooth_d([(50, 30), (78, 30), (100, 64), (108, 100), (88, 120), (40, 120), (20, 100), (28, 64)], tension=0.45),
           fill=s.linear(20, 30, 108, 120, [(0, "#e7b27a"), (1, "#9a5b2c")]), stroke=OUTLINE, sw=5)
    s.path(smooth_d([(46, 30), (52, 12), (64, 22), (76, 12), (82, 30)], tension=0.4), fill="#c98a50", stroke=OUTLINE, sw=5)
    s.path(poly_d([(44, 32), (84, 32)], False), stroke="#6b3a18", sw=8)
    coin(s, 64, 82, 22, ow=4)
    kit.out("ui_icon_coins_bag", s)


def icons(kit):
    def disc_icon(address, colour, draw, size=112):
        s, c, r = icon_disc(size, colour)
        draw(s, c, size / 112.0)
        kit.out(address, s)

    def share(s, c, k):
        pts = [(c + 20 * k, c - 24 * k), (c - 22 * k, c), (c + 20 * k, c + 24 * k)]
        s.path(poly_d(pts, False), stroke=OUTLINE, sw=14 * k)
        s.path(poly_d(pts, False), stroke="#ffffff", sw=6 * k)
        for x, y in pts:
            s.circle(x, y, 12 * k, fill="#ffffff", stroke=OUTLINE, sw=4.5 * k)

    def video(s, c, k):
        s.path(rounded_rect_d(c - 34 * k, c - 24 * k, 56 * k, 48 * k, 10 * k), fill="#ffffff", stroke=OUTLINE, sw=4.5 * k)
        s.path(poly_d([(c + 20 * k, c - 6 * k), (c + 38 * k, c - 20 * k), (c + 38 * k, c + 20 * k), (c + 20 * k, c + 6 * k)]),
               fill="#ffffff", stroke=OUTLINE, sw=4.5 * k)
        s.path(poly_d([(c - 14 * k, c - 12 * k), (c + 6 * k, c), (c - 14 * k, c + 12 * k)]), fill=RED)

    def shop(s, c, k):
        s.path(smooth_d([(c - 18 * k, c - 14 * k), (c - 16 * k, c - 30 * k), (c, c - 36 * k), (c + 16 * k, c - 30 * k),
                         (c + 18 * k, c - 14 * k)], closed=False), stroke=OUTLINE, sw=11 * k)
        s.path(smooth_d([(c - 18 * k, c - 14 * k), (c - 16 * k, c - 30 * k), (c, c - 36 * k), (c + 16 * k, c - 30 * k),
                         (c + 18 * k, c - 14 * k)], closed=False), stroke="#ffffff", sw=4 * k)
        s.path(smooth_d([(c - 32 * k, c - 18 * k), (c + 32 * k, c - 18 * k), (c + 28 * k, c + 32 * k), (c - 28 * k, c + 32 * k)],
                        tension=0.1), fill="#ffffff", stroke=OUTLINE, sw=5 * k)
        s.path(star_d(c, c + 8 * k, 14 * k, 0.48), fill=ORANGE)

    def gear(s, c, k):
        pts = []
        for i in range(8):
            a = i * 45.0
            for r, da in ((27, -17), (38, -9), (38, 9), (27, 17)):
                t = math.radians(a + da)
                pts.append((c + r * k * math.cos(t), c + r * k * math.sin(t)))
        s.raw('<g transform="translate(0 3)">')
        s.path(poly_d(pts), fill="#000000", opacity=0.22)
        s.raw("</g>")
        s.path(poly_d(pts), fill="#ffffff", stroke=OUTLINE, sw=5 * k)
        s.circle(c, c, 13 * k, fill="#6b7488", stroke=OUTLINE, sw=4.5 * k)

    def note(s, c, k):
        s.path(poly_d([(c - 10 * k, c + 20 * k), (c - 10 * k, c - 26 * k), (c + 26 * k, c - 34 * k), (c + 26 * k, c + 12 * k)],
                      False), stroke=OUTLINE, sw=13 * k, cap="butt")
        s.path(poly_d([(c - 10 * k, c + 20 * k), (c - 10 * k, c - 26 * k), (c + 26 * k, c - 34 * k), (c + 26 * k, c + 12 * k)],
                      False), stroke="#ffffff", sw=5 * k, cap="butt")
        s.ellipse(c - 20 * k, c + 22 * k, 14 * k, 11 * k, fill="#ffffff", stroke=OUTLINE, sw=4.5 * k)
        s.ellipse(c + 16 * k, c + 14 * k, 14 * k, 11 * k, fill="#ffffff", stroke=OUTLINE, sw=4.5 * k)

    def speaker(s, c, k):
        s.path(poly_d([(c - 34 * k, c - 12 * k), (c - 20 * k, c - 12 * k), (c, c - 30 * k), (c, c + 30 * k), (c - 20 * k, c + 12 * k),
                       (c - 34 * k, c + 12 * k)]), fill="#ffffff", stroke=OUTLINE, sw=5 * k)
        for r in (16, 30):
            d = smooth_d(circle_points(c + 4 * k, c, r * k, n=8, a0=-0.8, a1=0.8), closed=False)
            s.path(d, stroke=OUTLINE, sw=11 * k)
            s.path(d, stroke="#ffffff", sw=4 * k)

    def vibration(s, c, k):
        s.path(rounded_rect_d(c - 16 * k, c - 30 * k, 32 * k, 60 * k, 7 * k), fill="#ffffff", stroke=OUTLINE, sw=5 * k)
        s.path(rounded_rect_d(c - 9 * k, c - 22 * k, 18 * k, 38 * k, 3 * k), fill="#6fc3ff")
        for side in (-1, 1):
            for j, dx in enumerate((26, 38)):
                x = c + side * dx * k
                d = poly_d([(x, c - (16 - 4 * j) * k), (x + side * 5 * k, c - 5 * k), (x - side * 3 * k, c + 5 * k),
                            (x + side * 2 * k, c + (16 - 4 * j) * k)], False)
                s.path(d, stroke=OUTLINE, sw=9 * k)
                s.path(d, stroke="#ffffff", sw=3.5 * k)

    def slash(s, c, k):
        d = poly_d([(c - 34 * k, c - 34 * k), (c + 34 * k, c + 34 * k)], False)
        s.path(d, stroke=OUTLINE, sw=16 * k)
        s.path(d, stroke=RED, sw=8 * k)

    disc_icon("ui_icon_share", BLUE, share)
    disc_icon("ui_icon_video", PURPLE, video)
    disc_icon("ui_icon_shop", ORANGE, shop)
    disc_icon("ui_icon_settings", "#5f6f8c", gear)
    disc_icon("ui_icon_music", "#22b5a0", note)
    disc_icon("ui_icon_music_off", "#7c8799", lambda s, c, k: (note(s, c, k), slash(s, c, k)))
    disc_icon("ui_icon_sound", "#22b5a0", speaker)
    disc_icon("ui_icon_sound_off", "#7c8799", lambda s, c, k: (speaker(s, c, k), slash(s, c, k)))
    disc_icon("ui_icon_vibration", "#22b5a0", vibration)
    disc_icon("ui_icon_vibration_off", "#7c8799", lambda s, c, k: (vibration(s, c, k), slash(s, c, k)))


def race_hud(kit):
    # start lights: a dark housing and a lens that is lit red, lit green, or off
    for name, lens in (("red", ("#ffd0c8", "#ff3b2f", "#a3060e")), ("green", ("#d9ffd0", "#3ff05a", "#0b8a26")),
                       ("off", ("#6a6f80", "#3a3e4c", "#22252f"))):
        s = Svg(128, 128)
        c = 64
        if name != "off":
            s.circle(c, c, 62, fill=s.radial(c, c, 62, [(0, lens[1], 0.55), (0.6, lens[1], 0.25), (1, lens[1], 0.0)]))
        s.circle(c, c, 48, fill="#1b1e28", stroke=OUTLINE, sw=5)
        s.circle(c, c, 40, fill=s.radial(c - 12, c - 14, 52, [(0, lens[0]), (0.45, lens[1]), (1, lens[2])]),
                 stroke="#0d0f16", sw=3)
        s.ellipse(c - 12, c - 16, 15, 9, fill="#ffffff", opacity=0.65 if name != "off" else 0.25)
        s.circle(c + 14, c + 16, 4, fill="#ffffff", opacity=0.35 if name != "off" else 0.12)
        kit.out("ui_light_" + name, s)
    # panel that carries the five lights (slot centres at x = 88 + 146*i, y = 90)
    s = Svg(760, 180)
    s.path(rounded_rect_d(6, 14, 748, 160, 46), fill="#000000", opacity=0.25)
    s.path(rounded_rect_d(6, 6, 748, 160, 46), fill=s.linear(0, 6, 0, 166, [(0, "#4a5066"), (1, "#23273a")]),
           stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(18, 16, 724, 34, 17), fill="#ffffff", opacity=0.12)
    for i in range(5):
        x = 88 + 146 * i
        s.circle(x, 88, 56, fill="#141720", stroke="#5d6580", sw=4)
    for x in (14, 746):
        s.circle(x, 86, 0.1, fill="none")
    kit.out("ui_lights_panel", s)
    # fuel gauge: frame (9-slice), fill bar (9-slice, stretch its width with the tank), fuel can
    s = Svg(480, 76)
    s.path(rounded_rect_d(4, 4, 472, 68, 34), fill="#1d2232", stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(16, 16, 448, 44, 22), fill="#0e111a", stroke="#3d4560", sw=3)
    s.path(rounded_rect_d(14, 8, 452, 8, 4), fill="#ffffff", opacity=0.18)
    kit.out("ui_fuel_gauge_frame", s, slice=[38, 36, 38, 36])
    # the liquid in three states: full enough (green), low (amber, below a quarter), nearly dry (red)
    for suffix, (light, mid, dark) in (("", ("#b6ff7a", "#4fd23c", "#1f9a2e")),
                                       ("_low", ("#ffe27a", "#ffb21f", "#d9780a")),
                                       ("_critical", ("#ff9a8a", "#f0342a", "#a8101a"))):
        s = Svg(440, 40)
        s.path(rounded_rect_d(2, 2, 436, 36, 18), fill=s.linear(0, 2, 0, 38, [(0, light), (0.5, mid), (1, dark)]))
        s.path(rounded_rect_d(12, 6, 416, 9, 4.5), fill="#ffffff", opacity=0.55)
        kit.out("ui_fuel_gauge_fill" + suffix, s, slice=[20, 18, 20, 18])
    s = Svg(96, 96)
    can = smooth_d([(24, 20), (60, 20), (78, 38), (78, 86), (18, 86), (18, 26)], tension=0.12)
    s.path(can, fill=s.linear(18, 20, 78, 86, [(0, "#ff7a6a"), (1, "#c8141e")]), stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(30, 8, 22, 14, 4), fill="#ffd23a", stroke=OUTLINE, sw=4)
    s.path(poly_d([(62, 24), (86, 10)], False), stroke=OUTLINE, sw=10)
    s.path(poly_d([(62, 24), (86, 10)], False), stroke="#ffd23a", sw=4)
    s.path(smooth_d([(48, 38), (60, 58), (62, 68), (48, 78), (34, 68), (36, 58)], tension=0.4), fill="#ffffff",
           stroke=OUTLINE, sw=3.5)
    s.path(smooth_d([(24, 32), (24, 60)], closed=False), stroke="#ffffff", sw=5, opacity=0.5)
    kit.out("ui_fuel_can", s)
    # shield and turbo badges
    s, c, r = icon_disc(160, "#2f9bff")
    pictogram(s, shield_d(c, c, 1.55), c, c, fill=s.linear(40, 30, 120, 130, [(0, "#ffffff"), (1, "#bfe3ff")]), sw=5)
    s.path(shield_d(c, c + 2, 0.95), fill="#2f9bff", opacity=0.55)
    s.path(check_d(c, c + 2, 0.62), fill="#ffffff")
    kit.out("ui_badge_shield", s)
    s, c, r = icon_disc(160, ORANGE)
    for dx in (-20, 16):
        chevron = [(c + dx - 22, c - 38), (c + dx + 2, c - 38), (c + dx + 36, c), (c + dx + 2, c + 38), (c + dx - 22, c + 38),
                   (c + dx + 12, c)]
        pictogram(s, poly_d(chevron), c, c, fill=s.linear(c, c - 38, c, c + 38, [(0, "#fffbe0"), (1, "#ffd23a")]), sw=5)
    for y, w in ((c - 18, 26), (c + 18, 26)):
        s.path(rounded_rect_d(c - 64, y - 4, w, 8, 4), fill="#ffffff", opacity=0.8)
    kit.out("ui_badge_turbo", s)


def controls(kit):
    """Thumb buttons for the control schemes: lane up, lane down, brake pedal, each with a press look."""
    def thumb(pressed, draw):
        s = Svg(220, 220)
        c = 110
        k = 0.94 if pressed else 1.0
        off = 6 if pressed else 0
        s.circle(c, c + 8, 100 * k, fill="#000000", opacity=0.25)
        s.circle(c, c + off, 100 * k, fill=s.radial(c - 30, c - 40 + off, 150, [(0, "#ffffff", 0.95), (1, "#d8e2f2", 0.9)])
                 if not pressed else s.radial(c - 30, c - 40 + off, 150, [(0, "#d9e6fb"), (1, "#9fb4d6")]),
                 stroke=OUTLINE, sw=7)
        s.circle(c, c + off, 86 * k, stroke="#9fb1cf" if not pressed else "#7d92b8", sw=4)
        draw(s, c, c + off, k)
        if not pressed:
            s.path(smooth_d(circle_points(c, c, 84, n=16, a0=math.pi * 1.12, a1=math.pi * 1.55), closed=False),
                   stroke="#ffffff", sw=8, opacity=0.9)
        return s

    def arrow(direction):
        def draw(s, cx, cy, k):
            sgn = -1 if direction == "up" else 1
            pts = [(cx, cy + sgn * 58 * k), (cx + 52 * k, cy + sgn * 2 * k), (cx + 22 * k, cy + sgn * 2 * k),
                   (cx + 22 * k, cy - sgn * 50 * k), (cx - 22 * k, cy - sgn * 50 * k), (cx - 22 * k, cy + sgn * 2 * k),
                   (cx - 52 * k, cy + sgn * 2 * k)]
            d = smooth_d(pts, tension=0.06)
            s.path(d, fill=s.linear(cx - 50, cy - 60, cx + 50, cy + 60, [(0, "#5fb4ff"), (1, "#1f6fdc")]), stroke=OUTLINE, sw=6)
        return draw

    def pedal(s, cx, cy, k):
        pts = [(cx - 44 * k, cy - 62 * k), (cx + 44 * k, cy - 62 * k), (cx + 54 * k, cy + 58 * k), (cx - 54 * k, cy + 58 * k)]
        s.path(smooth_d(pts, tension=0.12), fill=s.linear(cx - 50, cy - 60, cx + 50, cy + 60, [(0, "#ff7a6a"), (1, "#c1121c")]),
               stroke=OUTLINE, sw=6)
        for i in range(5):
            y = cy - 40 * k + i * 21 * k
            w = (36 + i * 2.6) * k
            s.path(rounded_rect_d(cx - w, y - 4 * k, 2 * w, 9 * k, 4 * k), fill="#7a0a12", opacity=0.85)
            s.path(rounded_rect_d(cx - w, y - 4 * k, 2 * w, 4 * k, 2 * k), fill="#ff9a8a", opacity=0.6)

    for pressed in (False, True):
        suffix = "_pressed" if pressed else ""
        kit.out("ui_arrow_up" + suffix, thumb(pressed, arrow("up")))
        kit.out("ui_arrow_down" + suffix, thumb(pressed, arrow("down")))
        kit.out("ui_brake_pedal" + suffix, thumb(pressed, pedal))


def lucky_wheel(kit, segments=12):
    """The prize wheel: segment 0 is centred at the top, the others follow clockwise, 360/n degrees
    each; coin sectors gold, experience sectors purple, matching the prize list's order."""
    size = 720
    s = Svg(size, size)
    c = size / 2
    R = 330
    s.circle(c, c + 8, R + 22, fill="#000000", opacity=0.25)
    s.circle(c, c, R + 22, fill=s.linear(0, 0, size, size, [(0, "#ff6a6a"), (1, "#a3121e")]), stroke=OUTLINE, sw=7)
    step = 2 * math.pi / segments
    for i in range(segments):
        a0 = -math.pi / 2 - step / 2 + i * step
        is_coin = i % 2 == 0
        base = ("#ffe27a", "#ffc02e") if is_coin else ("#b98bff", "#7b3fd6")
        col = base[0] if (i // 2) % 2 == 0 else base[1]
        if not is_coin:
            col = base[0] if (i // 2) % 2 == 0 else base[1]
        pts = [(c, c)] + circle_points(c, c, R, n=16, a0=a0, a1=a0 + step)
        s.path(poly_d(pts), fill=col, stroke=OUTLINE, sw=4)
        # inner light band for a soft shine
        pts2 = circle_points(c, c, R - 10, n=16, a0=a0 + 0.03, a1=a0 + step - 0.03) + \
            list(reversed(circle_points(c, c, R - 34, n=16, a0=a0 + 0.03, a1=a0 + step - 0.03)))
        s.path(poly_d(pts2), fill="#ffffff", opacity=0.22)
        am = a0 + step / 2
        ix, iy = c + (R - 72) * math.cos(am), c + (R - 72) * math.sin(am)
        if is_coin:
            coin(s, ix, iy, 26, ow=4)
        else:
            s.circle(ix, iy, 26, fill="#ffffff", stroke=OUTLINE, sw=4)
            s.path(bolt_d(ix, iy, 0.7), fill="#ffd23a", stroke=OUTLINE, sw=3)
    s.circle(c, c, R, stroke=OUTLINE, sw=6)
    # pegs at the segment borders, which the pointer ticks against
    for i in range(segments):
        a = -math.pi / 2 - step / 2 + i * step
        x, y = c + (R + 11) * math.cos(a), c + (R + 11) * math.sin(a)
        s.circle(x, y, 9, fill="#fff3c4", stroke=OUTLINE, sw=3.5)
    kit.out("ui_wheel", s)
    # pointer (tip at the bottom centre, pointing down at the wheel)
    s = Svg(120, 160)
    d = smooth_d([(60, 150), (16, 60), (20, 26), (60, 8), (100, 26), (104, 60)], tension=0.35)
    s.path(d, fill=s.linear(10, 0, 110, 150, [(0, "#ffffff"), (1, "#d7dde8")]), stroke=OUTLINE, sw=6)
    s.circle(60, 48, 20, fill=RED, stroke=OUTLINE, sw=5)
    s.circle(54, 42, 6, fill="#ffffff", opacity=0.7)
    kit.out("ui_wheel_pointer", s)
    s = Svg(180, 180)
    s.circle(90, 96, 80, fill="#000000", opacity=0.2)
    s.circle(90, 90, 80, fill=s.radial(60, 55, 120, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), stroke=OUTLINE, sw=6)
    s.circle(90, 90, 60, fill=s.radial(70, 70, 80, [(0, "#ff8a7a"), (1, "#c1121c")]), stroke=OUTLINE, sw=5)
    s.path(star_d(90, 94, 38, 0.48), fill="#fff3c4", stroke=OUTLINE, sw=4)
    kit.out("ui_wheel_hub", s)


def hands(kit):
    def hand(s, glove="#ffffff"):
        """A cartoon hand pointing left, index finger out; drawn around (100, 100)."""
        s.path(smooth_d([(150, 70), (176, 72), (188, 100), (176, 130), (150, 134)], tension=0.3),
               fill="#2f8cf0", stroke=OUTLINE, sw=5)
        s.path(smooth_d([(70, 78), (22, 76), (14, 90), (24, 102), (76, 102), (84, 112), (82, 126), (92, 138), (120, 142),
                         (152, 132), (160, 100), (150, 70), (118, 62), (92, 64)], tension=0.4),
               fill=s.linear(20, 60, 160, 140, [(0, "#ffffff"), (1, "#e0e6f0")]), stroke=OUTLINE, sw=5)
        for y in (104, 118):
            s.path(smooth_d([(86, y + 2), (110, y), (126, y + 2)], closed=False), stroke=OUTLINE, sw=3.5)
        s.path(smooth_d([(96, 68), (112, 84), (104, 100)], closed=False), stroke=OUTLINE, sw=3.5)
        s.path(smooth_d([(30, 82), (60, 82)], closed=False), stroke="#ffffff", sw=4, opacity=0.8)
    s = Svg(200, 200)
    s.raw('<g transform="translate(0 6)">')
    hand(s)
    s.raw("</g>")
    kit.out("ui_hand_pointer", s)
    # touch-to-start: a hand tapping upward, ripples around the fingertip
    s = Svg(220, 260)
    for r, o in ((40, 0.95), (66, 0.55), (92, 0.3)):
        s.ellipse(110, 60, r, r * 0.5, stroke="#ffffff", sw=7, opacity=o)
    s.raw('<g transform="translate(200 56) rotate(90)">')
    hand(s)
    s.raw("</g>")
    kit.out("ui_hand_touch", s)


def badges_and_logos(kit):
    # academy badge: a shield with a mortarboard over a chequered band
    s = Svg(160, 160)
    d = smooth_d([(80, 12), (138, 30), (134, 92), (80, 150), (26, 92), (22, 30)], tension=0.25)
    s.path(d, fill=s.linear(20, 10, 140, 150, [(0, "#6fc0ff"), (1, "#1f5fd1")]), stroke=OUTLINE, sw=6)
    for i in range(6):
        x = 36 + i * 15
        s.path(poly_d([(x, 92), (x + 15, 92), (x + 15, 104), (x, 104)]), fill="#ffffff" if i % 2 == 0 else OUTLINE)
        s.path(poly_d([(x, 104), (x + 15, 104), (x + 15, 116), (x, 116)]), fill=OUTLINE if i % 2 == 0 else "#ffffff")
    s.path(poly_d([(80, 36), (126, 56), (80, 76), (34, 56)]), fill="#20242f", stroke=OUTLINE, sw=4)
    s.path(smooth_d([(58, 66), (58, 82), (80, 88), (102, 82), (102, 66)], closed=False), fill="#20242f", stroke=OUTLINE, sw=4)
    s.path(poly_d([(80, 56), (118, 64), (118, 84)], False), stroke="#ffd23a", sw=4)
    s.circle(118, 86, 5, fill="#ffd23a", stroke=OUTLINE, sw=2.5)
    kit.out("ui_badge_academy", s)
    # level badge: a gold star-burst disc with room for the level number label
    s = Svg(128, 128)
    burst = []
    for i in range(24):
        r = 60 if i % 2 == 0 else 52
        a = math.radians(i * 15)
        burst.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.path(poly_d(burst), fill=s.linear(0, 0, 128, 128, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), stroke=OUTLINE, sw=5)
    s.circle(64, 64, 40, fill=s.radial(52, 50, 60, [(0, "#6fc0ff"), (1, "#1f5fd1")]), stroke=OUTLINE, sw=5)
    s.path(smooth_d(circle_points(64, 64, 33, n=12, a0=math.pi * 1.1, a1=math.pi * 1.6), closed=False),
           stroke="#ffffff", sw=5, opacity=0.6)
    kit.out("ui_badge_level", s)
    # stat pips (vehicle grades shown as lit pips out of eight)
    for on in (True, False):
        s = Svg(40, 40)
        s.path(rounded_rect_d(4, 4, 32, 32, 8), fill=s.linear(4, 4, 36, 36, [(0, "#9df27a"), (1, "#2fae3a")]) if on else "#4a5266",
               stroke=OUTLINE, sw=4)
        if on:
            s.path(rounded_rect_d(9, 8, 22, 7, 3.5), fill="#ffffff", opacity=0.55)
        kit.out("ui_pip_on" if on else "ui_pip_off", s)
    # Karvetto Racing Team: a shield with a chequered crown, the team K and gold wings
    s = Svg(400, 400)
    for side in (-1, 1):
        for j in range(3):
            y = 150 + j * 42
            pts = [(200 + side * 110, y), (200 + side * (196 - j * 22), y - 34 + j * 6), (200 + side * (182 - j * 22), y + 14),
                   (200 + side * 110, y + 34)]
            s.path(smooth_d(pts, tension=0.3), fill=s.linear(0, y - 34, 0, y + 34, [(0, GOLD[0]), (1, GOLD[2])]),
                   stroke=OUTLINE, sw=6)
    shield = smooth_d([(200, 40), (318, 70), (312, 230), (200, 360), (88, 230), (82, 70)], tension=0.22)
    s.path(shield, fill=s.linear(90, 40, 310, 360, [(0, "#ff5a52"), (0.6, "#d8262e"), (1, "#8e0e16")]), stroke=OUTLINE, sw=8)
    inner = smooth_d([(200, 62), (296, 86), (292, 222), (200, 334), (108, 222), (104, 86)], tension=0.22)
    s.path(inner, stroke="#ffcc33", sw=6)
    # chequered band
    for i in range(10):
        for j in range(2):
            x = 112 + i * 17.6
            y = 96 + j * 17
            if (i + j) % 2 == 0:
                s.path(poly_d([(x, y), (x + 17.6, y), (x + 17.6, y + 17), (x, y + 17)]), fill="#ffffff")
            else:
                s.path(poly_d([(x, y), (x + 17.6, y), (x + 17.6, y + 17), (x, y + 17)]), fill="#1e2235")
    s.path(poly_d([(112, 96), (288, 96), (288, 130), (112, 130)]), stroke=OUTLINE, sw=4)
    s.raw('<g transform="translate(0 6)">')
    s.path(karvetto_k_d(204, 228, 78), fill="#000000", opacity=0.3)
    s.raw("</g>")
    s.path(karvetto_k_d(204, 228, 78), fill=s.linear(130, 150, 280, 310, [(0, "#ffffff"), (1, "#dfe4ee")]), stroke=OUTLINE, sw=6)
    s.path(smooth_d([(112, 84), (150, 70), (196, 62)], closed=False), stroke="#ffffff", sw=6, opacity=0.6)
    kit.out("ui_logo_karvetto", s)
    # Brivex Drivers emblem: a speeding wheel on a swept banner (the name is a text label over the banner)
    s = Svg(640, 320)
    banner = smooth_d([(120, 110), (600, 84), (628, 150), (596, 230), (110, 252), (150, 180)], tension=0.18)
    s.path(banner, fill=s.linear(100, 80, 620, 250, [(0, "#ffb13b"), (0.5, "#ff7a1a"), (1, "#e2401a")]), stroke=OUTLINE, sw=8)
    s.path(smooth_d([(150, 124), (590, 100), (604, 122)], closed=False), stroke="#ffe0a0", sw=6, opacity=0.8)
    s.path(smooth_d([(230, 262), (590, 244), (560, 280), (220, 292)], tension=0.2), fill="#2f8cf0", stroke=OUTLINE, sw=6)
    for k, y in enumerate((130, 170, 210)):
        s.path(rounded_rect_d(20 + k * 14, y - 7, 110 - k * 20, 14, 7), fill="#ffffff", stroke=OUTLINE, sw=4)
    s.circle(170, 170, 118, fill="#1e2235", stroke=OUTLINE, sw=8)
    s.circle(170, 170, 112, fill=s.radial(140, 140, 150, [(0, "#4b5472"), (1, "#1b1f2d")]))
    for i in range(16):
        a = math.radians(i * 22.5)
        x0, y0 = 170 + 100 * math.cos(a), 170 + 100 * math.sin(a)
        x1, y1 = 170 + 112 * math.cos(a + 0.12), 170 + 112 * math.sin(a + 0.12)
        s.line([(x0, y0), (x1, y1)], "#0d0f16", 7)
    s.circle(170, 170, 72, fill=s.linear(100, 100, 240, 240, [(0, "#e9eef6"), (1, "#8d97a8")]), stroke=OUTLINE, sw=6)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s.path(poly_d([(170 + 22 * math.cos(a - 0.35), 170 + 22 * math.sin(a - 0.35)),
                       (170 + 64 * math.cos(a - 0.18), 170 + 64 * math.sin(a - 0.18)),
                       (170 + 64 * math.cos(a + 0.18), 170 + 64 * math.sin(a + 0.18)),
                       (170 + 22 * math.cos(a + 0.35), 170 + 22 * math.sin(a + 0.35))]), fill="#2f8cf0", stroke=OUTLINE, sw=4)
    s.circle(170, 170, 22, fill="#ffcc33", stroke=OUTLINE, sw=5)
    s.path(bolt_d(170, 170, 0.55), fill="#ffffff")
    s.path(smooth_d(circle_points(170, 170, 92, n=12, a0=math.pi * 1.1, a1=math.pi * 1.55), closed=False),
           stroke="#ffffff", sw=6, opacity=0.35)
    kit.out("ui_logo_brivex", s)


def tracks(kit):
    """Track thumbnails (480x270): hills, metropolis, seaside, airport."""
    W, H = 480, 270

    def frame(s):
        s.path(poly_d([(3, 3), (W - 3, 3), (W - 3, H - 3), (3, H - 3)]), stroke=OUTLINE, sw=6)

    def road(s, y, colour="#4a4f5e", line="#ffffff"):
        s.path(poly_d([(0, y), (W, y), (W, H), (0, H)]), fill=colour)
        s.path(poly_d([(0, y), (W, y)], False), stroke=OUTLINE, sw=4)
        s.path(poly_d([(0, y + 6), (W, y + 6)], False), stroke="#e0e4ea", sw=5)
        for x in range(10, W, 70):
            s.path(rounded_rect_d(x, y + 30, 40, 8, 4), fill=line)
        finish(s, y + 8)

    def finish(s, y):
        """The finish line: a bold chequered strip across the road."""
        sq = (H - y) / 5.0
        for j in range(5):
            for i in range(3):
                fill = "#ffffff" if (i + j) % 2 == 0 else "#1e2235"
                x0 = 352 + i * sq
                s.path(poly_d([(x0, y + j * sq), (x0 + sq, y + j * sq), (x0 + sq, y + (j + 1) * sq), (x0, y + (j + 1) * sq)]),
                       fill=fill)

    def sky(s, top, bottom):
        s.path(poly_d([(0, 0), (W, 0), (W, H), (0, H)]), fill=s.linear(0, 0, 0, H, [(0, top), (1, bottom)]))

    def cloud(s, x, y, k=1.0):
        d = smooth_d([(x - 40 * k, y + 12 * k), (x - 30 * k, y - 8 * k), (x - 8 * k, y - 18 * k), (x + 16 * k, y - 12 * k),
                      (x + 40 * k, y + 2 * k), (x + 36 * k, y + 14 * k)], tension=0.5)
        s.path(d, fill="#ffffff", stroke="#c9dcf2", sw=3)

    # Map1: hills
    s = Svg(W, H)
    sky(s, "#5fc4ff", "#d6f3ff")
    s.circle(400, 60, 30, fill="#fff3a0", stroke="#ffd23a", sw=6)
    cloud(s, 110, 58)
    cloud(s, 290, 40, 0.8)
    s.path(smooth_d([(0, 170), (80, 110), (170, 150), (270, 96), (380, 140), (480, 108), (480, 210), (0, 210)], tension=0.5),
           fill="#7fd36a", stroke=OUTLINE, sw=4)
    s.path(smooth_d([(0, 196), (110, 150), (230, 186), (340, 150), (480, 180), (480, 215), (0, 215)], tension=0.5),
           fill="#4fb54a", stroke=OUTLINE, sw=4)
    for x, y, k in ((70, 160, 1.0), (200, 170, 0.8), (330, 158, 1.1), (430, 170, 0.9)):
        s.path(rounded_rect_d(x - 4 * k, y - 6 * k, 8 * k, 26 * k, 3), fill="#8a5530", stroke=OUTLINE, sw=3)
        s.circle(x, y - 18 * k, 20 * k, fill="#2f9a3e", stroke=OUTLINE, sw=3.5)
        s.circle(x - 6 * k, y - 24 * k, 7 * k, fill="#5fd06a")
    road(s, 205)
    frame(s)
    kit.out("ui_map_Map1", s, file="map_Map1.svg", also=("menu_academy_Map1",))
    # Map2: metropolis at dusk
    s = Svg(W, H)
    sky(s, "#3b3f9a", "#ff9a6a")
    s.circle(120, 120, 40, fill="#ffd08a", opacity=0.8)
    import random
    rnd = random.Random(7)
    x = 0
    while x < W:
        w = rnd.randint(46, 74)
        h = rnd.randint(70, 170)
        col = rnd.choice(["#2a3358", "#323d6a", "#3a4778"])
        s.path(poly_d([(x, 205 - h), (x + w, 205 - h), (x + w, 205), (x, 205)]), fill=col, stroke=OUTLINE, sw=3.5)
        for wy in range(int(205 - h + 12), 195, 18):
            for wx in range(int(x + 8), int(x + w - 10), 14):
                if rnd.random() < 0.6:
                    s.path(poly_d([(wx, wy), (wx + 7, wy), (wx + 7, wy + 9), (wx, wy + 9)]), fill="#ffe08a")
        x += w + rnd.randint(0, 6)
    road(s, 205, "#3b3f4e", "#ffd23a")
    frame(s)
    kit.out("ui_map_Map2", s, file="map_Map2.svg", also=("menu_academy_Map2",))
    # Map3: seaside
    s = Svg(W, H)
    sky(s, "#48c0ff", "#bff0ff")
    s.circle(360, 96, 36, fill="#fff3a0", stroke="#ffc933", sw=6)
    cloud(s, 90, 50, 0.9)
    s.path(poly_d([(0, 120), (W, 120), (W, 190), (0, 190)]), fill=s.linear(0, 120, 0, 190, [(0, "#1f9be8"), (1, "#0f6fc0")]))
    s.path(poly_d([(0, 120), (W, 120)], False), stroke=OUTLINE, sw=3)
    for i in range(7):
        xx = 20 + i * 70
        s.path(smooth_d([(xx, 150 + (i % 2) * 16), (xx + 14, 144 + (i % 2) * 16), (xx + 28, 150 + (i % 2) * 16)],
                        closed=False), stroke="#bfe8ff", sw=4)
    s.path(smooth_d([(0, 186), (160, 176), (320, 184), (480, 174), (480, 210), (0, 210)], tension=0.5),
           fill="#ffe2a0", stroke=OUTLINE, sw=4)
    s.path(smooth_d([(420, 200), (410, 150), (396, 104)], closed=False), stroke=OUTLINE, sw=14)
    s.path(smooth_d([(420, 200), (410, 150), (396, 104)], closed=False), stroke="#a06a3a", sw=8)
    for a in (-150, -110, -60, -20, 20):
        r = math.radians(a)
        s.path(smooth_d([(396, 104), (396 + 30 * math.cos(r) + 4, 104 + 30 * math.sin(r) - 8),
                         (396 + 56 * math.cos(r), 104 + 56 * math.sin(r) + 10)], closed=False), stroke=OUTLINE, sw=14)
        s.path(smooth_d([(396, 104), (396 + 30 * math.cos(r) + 4, 104 + 30 * math.sin(r) - 8),
                         (396 + 56 * math.cos(r), 104 + 56 * math.sin(r) + 10)], closed=False), stroke="#3fbf4a", sw=8)
    road(s, 208)
    frame(s)
    kit.out("ui_map_Map3", s, file="map_Map3.svg", also=("menu_academy_Map3",))
    # Map4: airport
    s = Svg(W, H)
    sky(s, "#7fcfff", "#e6f7ff")
    cloud(s, 300, 46, 1.1)
    cloud(s, 80, 80, 0.7)
    s.path(poly_d([(0, 176), (W, 176), (W, 210), (0, 210)]), fill="#9fd46a", stroke=OUTLINE, sw=3)
    s.path(poly_d([(60, 176), (78, 176), (82, 70), (56, 70)]), fill="#dfe4ee", stroke=OUTLINE, sw=4)
    s.path(poly_d([(44, 50), (94, 50), (88, 74), (50, 74)]), fill="#6fc3ff", stroke=OUTLINE, sw=4)
    s.path(poly_d([(40, 44), (98, 44), (98, 52), (40, 52)]), fill="#e24a3a", stroke=OUTLINE, sw=3)
    # plane taking off
    s.raw('<g transform="translate(300 110) rotate(-14)">')
    s.path(smooth_d([(-90, 0), (-60, -12), (70, -12), (96, -2), (70, 10), (-80, 10)], tension=0.3),
           fill="#ffffff", stroke=OUTLINE, sw=4)
    s.path(poly_d([(-10, 0), (40, 0), (-30, 46), (-48, 46)]), fill="#e1e6ee", stroke=OUTLINE, sw=4)
    s.path(poly_d([(-70, -10), (-50, -10), (-78, -44), (-92, -44)]), fill="#2f8cf0", stroke=OUTLINE, sw=4)
    for i in range(6):
        s.circle(-30 + i * 16, -3, 3.5, fill="#2f8cf0")
    s.raw("</g>")
    s.path(poly_d([(0, 206), (W, 206), (W, H), (0, H)]), fill="#5a5f6e")
    s.path(poly_d([(0, 206), (W, 206)], False), stroke=OUTLINE, sw=4)
    for x in range(10, W, 60):
        s.path(poly_d([(x, 232), (x + 34, 232), (x + 34, 242), (x, 242)]), fill="#ffffff")
    for x in range(20, W, 40):
        s.circle(x, 212, 3.5, fill="#ffd23a")
    finish(s, 218)
    frame(s)
    kit.out("ui_map_Map4", s, file="map_Map4.svg", also=("menu_academy_Map4",))


def build(root):
    kit = Kit(root)
    panels(kit)
    buttons(kit)
    currency_and_rewards(kit)
    icons(kit)
    race_hud(kit)
    controls(kit)
    lucky_wheel(kit)
    hands(kit)
    badges_and_logos(kit)
    tracks(kit)
    kit.manifest.save()
    return kit.sizes


if __name__ == "__main__":
    import sys
    for a, w, h, sl in build(sys.argv[1] if len(sys.argv) > 1 else "assets/art"):
        print(a, w, h, sl or "")

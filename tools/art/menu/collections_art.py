"""Art of the collection screens: the vehicle and pilot cards with their stage and in-use ribbon,
the "obtained elsewhere" badge, the stats button, the stats panel's grade icons and pip track,
the helmet slots with the open padlock and the unlock burst, and the page buttons.

Written to assets/art/collections with its own manifest. Sizes are pixels of the 1920x1080 UI
canvas; the style, palette and outline are those of the UI kit (ui_kit.py).
"""

import math

from svgkit import OUTLINE, Manifest, Svg, circle_points, darken, lighten, poly_d, rounded_rect_d, smooth_d
from ui_kit import BLUE, GOLD, GREEN, ORANGE, PURPLE, RED, gloss, icon_disc, pictogram, round_button, star_d


class Out:
    def __init__(self, root):
        self.root = root + "/collections"
        self.manifest = Manifest(self.root)

    def __call__(self, address, svg, slice=None):
        file = address[3:] + ".svg" if address.startswith("ui_") else address + ".svg"
        svg.save(self.root + "/" + file)
        self.manifest.add(address, file, slice=slice)


def card(out):
    """The card a vehicle or pilot button sits on (9-slice): a light body with a blue sky band
    behind the model; the in-use card has a green frame."""
    for address, frame, glow in (("ui_collection_card", "#c9b48e", None), ("ui_collection_card_selected", GREEN, "#9ff08a")):
        s = Svg(420, 600)
        s.path(rounded_rect_d(6, 14, 408, 580, 44), fill="#000000", opacity=0.22)
        if glow:
            s.path(rounded_rect_d(2, 2, 416, 588, 48), fill=glow, opacity=0.6)
        s.path(rounded_rect_d(6, 6, 408, 580, 44), fill=s.linear(0, 0, 0, 600, [(0, "#d8ecff"), (0.45, "#ffffff"), (1, "#efe4cf")]),
               stroke=OUTLINE, sw=6)
        s.path(rounded_rect_d(16, 16, 388, 560, 34), stroke=frame, sw=6 if glow else 3, opacity=1 if glow else 0.8)
        s.path(rounded_rect_d(22, 22, 376, 30, 15), fill="#ffffff", opacity=0.85)
        out(address, s, slice=[60, 60, 60, 60])
    # the stage the model stands on: a lit floor disc with a rim, no straight edges to stretch
    s = Svg(360, 120)
    s.ellipse(180, 70, 170, 44, fill="#000000", opacity=0.18)
    s.ellipse(180, 62, 168, 42, fill=s.linear(0, 20, 0, 104, [(0, "#9fb6dc"), (1, "#4f6594")]), stroke=OUTLINE, sw=5)
    s.ellipse(180, 54, 150, 30, fill=s.radial(150, 44, 170, [(0, "#ffffff"), (0.55, "#dde8fa"), (1, "#a9bde0")]),
              stroke=OUTLINE, sw=3)
    rim = [(180 + 134 * math.cos(a), 54 + 22 * math.sin(a)) for a in (math.pi * (1.1 + 0.04 * i) for i in range(8))]
    s.path(smooth_d(rim, closed=False), stroke="#ffffff", sw=5, opacity=0.7)
    out("ui_collection_stage", s)


def ribbon(out):
    """The in-use mark: a green ribbon with folded tails and a tick at its left (the label sits
    on the band)."""
    s = Svg(360, 110)
    for side in (-1, 1):
        x = 180 + side * 150
        tail = [(x, 30), (x + side * 28, 30), (x + side * 14, 58), (x + side * 28, 86), (x, 86)]
        s.path(poly_d(tail), fill=darken(GREEN, 0.3), stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(26, 14, 308, 72, 18), fill=s.linear(0, 14, 0, 86, [(0, lighten(GREEN, 0.3)), (0.55, GREEN),
                                                                           (1, darken(GREEN, 0.15))]),
           stroke=OUTLINE, sw=6)
    gloss(s, 40, 20, 280, 18, 9, 0.35)
    s.circle(64, 50, 24, fill="#ffffff", stroke=OUTLINE, sw=4)
    s.path(poly_d([(52, 51), (61, 60), (77, 41)], closed=False), stroke=darken(GREEN, 0.2), sw=7)
    out("ui_inuse_ribbon", s, slice=[100, 40, 60, 40])


def hint_badge(out):
    """'Obtained elsewhere': a purple disc with a key, beside the hint text."""
    s, c, r = icon_disc(96, PURPLE)
    k = 0.9
    s.circle(c - 14 * k, c - 12 * k, 16 * k, fill="#ffd23a", stroke=OUTLINE, sw=4)
    s.circle(c - 14 * k, c - 12 * k, 6 * k, fill=PURPLE, stroke=OUTLINE, sw=3)
    shaft = poly_d([(c - 4 * k, c - 2 * k), (c + 24 * k, c + 26 * k)], closed=False)
    s.path(shaft, stroke=OUTLINE, sw=13 * k)
    s.path(shaft, stroke="#ffd23a", sw=6 * k)
    for t in (0.55, 0.8):
        x, y = c - 4 * k + 28 * k * t, c - 2 * k + 28 * k * t
        tooth = poly_d([(x, y), (x + 9 * k, y - 9 * k)], closed=False)
        s.path(tooth, stroke=OUTLINE, sw=10 * k)
        s.path(tooth, stroke="#ffd23a", sw=4 * k)
    out("ui_hint_badge", s)


def bars(s, c, cy, k):
    for i, h in enumerate((22, 36, 52)):
        x = c - 30 * k + i * 22 * k
        pictogram(s, rounded_rect_d(x, cy + 24 * k - h * k, 16 * k, h * k, 4 * k), c, cy, sw=4.5)


def stats_button(out):
    for pressed in (False, True):
        s, c, cy, r = round_button(112, BLUE, pressed)
        bars(s, c, cy, 1.0)
        out("ui_button_stats" + ("_pressed" if pressed else ""), s)


def page_buttons(out):
    for name, sign in (("prev", -1), ("next", 1)):
        for pressed in (False, True):
            s, c, cy, r = round_button(128, ORANGE, pressed)
            chevron = [(c - sign * 12, cy - 30), (c + sign * 22, cy), (c - sign * 12, cy + 30), (c - sign * 24, cy + 18),
                       (c - sign * 2, cy), (c - sign * 24, cy - 18)]
            pictogram(s, poly_d(chevron), c, cy)
            out("ui_button_page_%s%s" % (name, "_pressed" if pressed else ""), s)


def stat_icons(out):
    """One badge per grade: top speed, stability, pick-up, tank, refuelling, crash resistance."""
    def speedo(s, c, k):
        arc = smooth_d(circle_points(c, c + 8, 30, n=12, a0=math.pi * 1.0, a1=math.pi * 2.0), closed=False)
        s.path(arc, stroke=OUTLINE, sw=14)
        s.path(arc, stroke="#ffffff", sw=7)
        needle = poly_d([(c, c + 8), (c + 22, c - 12)], closed=False)
        s.path(needle, stroke=OUTLINE, sw=9)
        s.path(needle, stroke=RED, sw=4)
        s.circle(c, c + 8, 7, fill="#ffffff", stroke=OUTLINE, sw=3.5)

    def wheel(s, c, k):
        s.circle(c, c, 28, stroke=OUTLINE, sw=15)
        s.circle(c, c, 28, stroke="#ffffff", sw=7)
        for a in (90, 210, 330):
            t = math.radians(a)
            spoke = poly_d([(c, c), (c + 26 * math.cos(t), c + 26 * math.sin(t))], closed=False)
            s.path(spoke, stroke=OUTLINE, sw=11)
            s.path(spoke, stroke="#ffffff", sw=4)
        s.circle(c, c, 8, fill="#ffffff", stroke=OUTLINE, sw=3.5)

    def pickup(s, c, k):
        for dy in (10, -10):
            chevron = [(c - 26, c + dy + 12), (c, c + dy - 14), (c + 26, c + dy + 12), (c + 16, c + dy + 20), (c, c + dy + 4),
                       (c - 16, c + dy + 20)]
            pictogram(s, poly_d(chevron), c, c, fill="#ffe14d", sw=4)

    def can(s, c, k, plus=False):
        body = smooth_d([(c - 18, c - 22), (c + 12, c - 22), (c + 22, c - 12), (c + 22, c + 28), (c - 22, c + 28),
                         (c - 22, c - 18)], tension=0.1)
        pictogram(s, body, c, c, fill="#ffffff", sw=4.5)
        s.path(rounded_rect_d(c - 12, c - 32, 14, 10, 3), fill="#ffd23a", stroke=OUTLINE, sw=3.5)
        if plus:
            s.path(poly_d([(c - 3, c - 8), (c + 3, c - 8), (c + 3, c + 1), (c + 12, c + 1), (c + 12, c + 7), (c + 3, c + 7),
                           (c + 3, c + 16), (c - 3, c + 16), (c - 3, c + 7), (c - 12, c + 7), (c - 12, c + 1), (c - 3, c + 1)]),
                   fill=GREEN, stroke=OUTLINE, sw=2.5)
        else:
            s.path(rounded_rect_d(c - 14, c - 4, 28, 26, 4), fill="#3cc84a", stroke=OUTLINE, sw=2.5)

    def shield(s, c, k):
        d = smooth_d([(c, c - 30), (c + 26, c - 20), (c + 22, c + 8), (c, c + 30), (c - 22, c + 8), (c - 26, c - 20)],
                     tension=0.25)
        pictogram(s, d, c, c, fill="#ffffff", sw=4.5)
        s.path(smooth_d([(c, c - 20), (c + 16, c - 14), (c + 13, c + 4), (c, c + 19), (c, c - 20)], tension=0.2),
               fill="#6fb8ff", opacity=0.9)

    colours = ("#ef3b3b", "#2f8cf0", "#ff9a1f", "#22b5a0", "#3cc84a", "#5f6f8c")
    draws = (speedo, wheel, pickup, can, lambda s, c, k: can(s, c, k, True), shield)
    for i, (colour, draw) in enumerate(zip(colours, draws)):
        s, c, r = icon_disc(96, colour)
        draw(s, c, 1.0)
        out("ui_stat_icon_%d" % (i + 1), s)


def pip_track(out):
    """The dark groove the eight pips of a grade sit in (9-slice)."""
    s = Svg(420, 64)
    s.path(rounded_rect_d(3, 3, 414, 58, 29), fill=s.linear(0, 3, 0, 61, [(0, "#1b2235"), (1, "#2c3550")]),
           stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(14, 8, 392, 8, 4), fill="#000000", opacity=0.25)
    out("ui_pip_track", s, slice=[32, 30, 32, 30])


def helmet_slots(out):
    """A helmet slot (9-slice): a dark rounded tile; the in-use frame goes over it."""
    s = Svg(280, 320)
    s.path(rounded_rect_d(5, 12, 270, 304, 36), fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(5, 5, 270, 304, 36), fill=s.linear(0, 5, 0, 309, [(0, "#4d66a6"), (1, "#24315a")]),
           stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(15, 15, 250, 284, 28), stroke="#7f9be0", sw=3, opacity=0.8)
    s.path(rounded_rect_d(22, 20, 236, 22, 11), fill="#ffffff", opacity=0.18)
    out("ui_helmet_slot", s, slice=[48, 48, 48, 48])
    s = Svg(280, 320)
    s.path(rounded_rect_d(4, 4, 272, 312, 38), stroke="#9ff08a", sw=10, opacity=0.8)
    s.path(rounded_rect_d(6, 6, 268, 308, 36), stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(14, 14, 252, 292, 30), stroke=GREEN, sw=8)
    out("ui_helmet_slot_selected", s, slice=[48, 48, 48, 48])


def unlock(out):
    """The padlock opening: the shackle lifted and swung aside, and the burst behind it."""
    s = Svg(128, 128)
    shackle = smooth_d([(36, 40), (36, 10), (62, -4), (88, 10), (88, 30)], closed=False, tension=0.55)
    s.raw('<g transform="translate(0 8) rotate(-18 36 56)">')
    s.path(shackle, stroke=OUTLINE, sw=22)
    s.path(shackle, stroke=s.linear(30, 0, 100, 60, [(0, "#eef2f8"), (1, "#8d97a8")]), sw=11)
    s.raw("</g>")
    s.path(rounded_rect_d(20, 54, 88, 66, 16), fill=s.linear(20, 54, 108, 120, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
           stroke=OUTLINE, sw=6)
    s.path(smooth_d([(64, 72), (74, 80), (69, 88), (71, 104), (57, 104), (59, 88), (54, 80)], tension=0.3), fill=OUTLINE)
    gloss(s, 28, 60, 72, 14, 7, 0.4)
    out("ui_padlock_open", s)
    s = Svg(256, 256)
    c = 128
    s.circle(c, c, 120, fill=s.radial(c, c, 120, [(0, "#fff6c0", 0.9), (0.5, "#ffd23a", 0.45), (1, "#ffd23a", 0.0)]))
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = 56, 118 if i % 2 == 0 else 96
        ray = poly_d([(c + r0 * math.cos(a - 0.09), c + r0 * math.sin(a - 0.09)), (c + r1 * math.cos(a), c + r1 * math.sin(a)),
                      (c + r0 * math.cos(a + 0.09), c + r0 * math.sin(a + 0.09))])
        s.path(ray, fill="#fff3a0", stroke="#e58a0f", sw=2.5)
    for i, (x, y) in enumerate(((60, 54), (196, 70), (206, 186), (52, 196))):
        s.path(star_d(x, y, 16 if i % 2 == 0 else 12, 0.45), fill="#ffffff", stroke=OUTLINE, sw=3)
    out("ui_unlock_burst", s)


def build(root):
    out = Out(root)
    card(out)
    ribbon(out)
    hint_badge(out)
    stats_button(out)
    page_buttons(out)
    stat_icons(out)
    pip_track(out)
    helmet_slots(out)
    unlock(out)
    out.manifest.save()


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "assets/art")

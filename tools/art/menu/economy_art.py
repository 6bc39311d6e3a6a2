"""The economy screens' art: the lucky wheel's face, prize pictures, pegs and result rays, the
free-coins button, the shop's offer cards, coin bags, badges, the mystery pilot and the flash
offer's pop-up burst.

Same rules as the UI kit: 1920x1080 canvas pixels, light from the top-left, one outline colour,
no text (values and titles are UI labels), only what nanosvg draws.
"""

import math

from svgkit import (OUTLINE, Manifest, Svg, circle_points, darken, f, lighten, poly_d, rounded_rect_d,
                    smooth_d)
from ui_kit import GOLD, GREEN, GREY, ORANGE, PURPLE, RED, bolt_d, button, coin, gloss, pictogram, star_d

PINK = "#ff5fa2"
TEAL = "#22c3b8"
SKY = "#3aa0ff"


class EconomyKit:
    def __init__(self, root):
        self.root = root + "/economy"
        self.manifest = Manifest(self.root)
        self.sizes = []

    def out(self, address, svg, slice=None):
        file = address + ".svg"
        svg.save(self.root + "/" + file)
        self.manifest.add(address, file, slice=slice)
        self.sizes.append((address, svg.w, svg.h, slice))


# ------------------------------------------------------------------ lucky wheel

WHEEL_SEGMENTS = 12


def wedge(c, r, a0, a1, n=18):
    return [(c, c)] + circle_points(c, c, r, n=n, a0=a0, a1=a1)


def wheel_face(kit):
    """Segment i covers the clockwise angles [30 i, 30 i + 30) from the top (the pointer reads the
    segment at the angle the wheel has turned). Even segments gold (the coin prizes of the seeded
    list), odd ones purple (experience); the pictures and values are separate UI objects."""
    size = 720
    s = Svg(size, size)
    c = size / 2
    R = 330
    step = 2 * math.pi / WHEEL_SEGMENTS
    s.circle(c, c + 10, R + 24, fill="#000000", opacity=0.25)
    s.circle(c, c, R + 24, fill=s.linear(0, 0, size, size, [(0, "#ff7070"), (0.5, "#e02c36"), (1, "#98101b")]),
             stroke=OUTLINE, sw=7)
    s.circle(c, c, R + 12, stroke="#ffffff", sw=3, opacity=0.35)
    for i in range(WHEEL_SEGMENTS):
        a0 = -math.pi / 2 + i * step
        is_coin = i % 2 == 0
        light, dark = ("#fff0a0", "#ffbf2a") if is_coin else ("#c7a1ff", "#7a3ed8")
        col = s.radial(c, c, R, [(0, lighten(light, 0.3)), (0.55, light), (1, dark)])
        s.path(poly_d(wedge(c, R, a0, a0 + step)), fill=col, stroke=OUTLINE, sw=4)
        band = circle_points(c, c, R - 10, n=16, a0=a0 + 0.03, a1=a0 + step - 0.03) + \
            list(reversed(circle_points(c, c, R - 30, n=16, a0=a0 + 0.03, a1=a0 + step - 0.03)))
        s.path(poly_d(band), fill="#ffffff", opacity=0.25)
        # a soft plate in the middle of the segment for the value label
        am = a0 + step / 2
        px, py = c + (R * 0.5) * math.cos(am), c + (R * 0.5) * math.sin(am)
        s.circle(px, py, 34, fill="#ffffff", opacity=0.22)
    s.circle(c, c, R, stroke=OUTLINE, sw=6)
    s.circle(c, c, 96, fill=darken("#e02c36", 0.2), stroke=OUTLINE, sw=5)
    kit.out("lucky_wheel_face", s)


def prize_coins(kit, tier):
    """Coin prizes grow with the value: a coin, a pair, a stack, a bag bursting with coins."""
    s = Svg(160, 160)
    s.ellipse(80, 144, 54, 9, fill="#000000", opacity=0.2)
    if tier == 1:
        coin(s, 80, 84, 46, ow=5)
    elif tier == 2:
        coin(s, 58, 92, 36, ow=5)
        coin(s, 102, 76, 38, ow=5)
    elif tier == 3:
        for j in range(5):
            y = 128 - j * 16
            s.path("M38,%s A42,13 0 0 0 122,%s V%s A42,13 0 0 1 38,%s Z" % (f(y - 10), f(y - 10), f(y - 24), f(y - 24)),
                   fill=s.linear(38, 0, 122, 0, [(0, "#ffd84a"), (0.35, "#fff0a0"), (1, "#d98a0e")]), stroke=OUTLINE, sw=4)
        s.ellipse(80, 40, 42, 13, fill=s.linear(38, 27, 122, 53, [(0, "#fff5b8"), (1, "#ffc12e")]), stroke=OUTLINE, sw=4)
        s.ellipse(80, 40, 24, 7, stroke="#d58a10", sw=3)
        coin(s, 124, 116, 24, ow=4)
    else:
        s.path(smooth_d([(58, 40), (102, 40), (134, 86), (140, 128), (116, 148), (44, 148), (20, 128), (26, 86)], tension=0.45),
               fill=s.linear(20, 40, 140, 148, [(0, "#e7b27a"), (1, "#9a5b2c")]), stroke=OUTLINE, sw=5)
        s.path(smooth_d([(54, 42), (62, 18), (80, 30), (98, 18), (106, 42)], tension=0.4), fill="#c98a50", stroke=OUTLINE, sw=5)
        s.path(poly_d([(52, 44), (108, 44)], False), stroke="#6b3a18", sw=8)
        coin(s, 80, 104, 30, ow=4)
        coin(s, 30, 130, 18, ow=3.5)
        coin(s, 132, 134, 18, ow=3.5)
        for x, y, r in ((40, 30, 7), (124, 34, 6), (136, 60, 5)):
            s.path(star_d(x, y, r * 1.6, 0.4), fill="#ffffff", opacity=0.9)
    kit.out("wheel_prize_coins_%d" % tier, s)


def prize_exp(kit, tier):
    """Experience prizes: a bolt badge, a double bolt, and a star-crowned badge for the top prize."""
    s = Svg(160, 160)
    c = 80
    s.ellipse(80, 146, 50, 8, fill="#000000", opacity=0.2)
    hexa = [(c + 56 * math.cos(math.radians(a)), 78 + 56 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    s.path(smooth_d([(x, y + 5) for x, y in hexa], tension=0.12), fill=darken(PURPLE, 0.4), stroke=OUTLINE, sw=5)
    s.path(smooth_d(hexa, tension=0.12), fill=s.radial(c - 18, 56, 80, [(0, "#d6b8ff"), (0.6, PURPLE), (1, "#5a2aa8")]),
           stroke=OUTLINE, sw=5)
    if tier == 1:
        pictogram(s, bolt_d(c, 78, 1.25), c, 78, fill="#ffe14d", sw=4)
    else:
        pictogram(s, bolt_d(c - 16, 80, 1.0), c, 80, fill="#ffe14d", sw=4)
        pictogram(s, bolt_d(c + 16, 76, 1.0), c, 76, fill="#ffe14d", sw=4)
    if tier == 3:
        s.path(star_d(124, 28, 22, 0.45), fill=s.linear(100, 6, 146, 50, [(0, GOLD[0]), (1, GOLD[2])]), stroke=OUTLINE, sw=4)
        s.path(star_d(36, 34, 14, 0.45), fill=s.linear(20, 20, 52, 50, [(0, GOLD[0]), (1, GOLD[2])]), stroke=OUTLINE, sw=3.5)
    s.path(smooth_d([(44, 58), (56, 40), (74, 32)], closed=False), stroke="#ffffff", sw=5, opacity=0.5)
    kit.out("wheel_prize_exp_%d" % tier, s)


RAYS_SIZE = 900
WHEEL_BACKDROP = "#1a2a55"  # the wheel panel's backdrop


def rays(s, opacity=1.0):
    """Sixteen golden rays and a bright heart. Each ray fades to nothing well inside its tip, in
    its own colour (a fade towards another colour greys on the way), so no ray shows where it ends."""
    c = RAYS_SIZE / 2
    for i in range(16):
        a0 = i * 2 * math.pi / 16
        s.path(poly_d([(c, c)] + circle_points(c, c, c - 4, n=4, a0=a0, a1=a0 + math.pi / 16)),
               fill=s.radial(c, c, c, [(0, "#fff6c0", 0.9 * opacity), (0.35, "#ffe27a", 0.55 * opacity),
                                       (0.65, "#ffd24a", 0.18 * opacity), (0.88, "#ffd24a", 0)]))
    s.circle(c, c, 200, fill=s.radial(c, c, 200, [(0, "#ffffff", 0.85 * opacity), (1, "#fff2a0", 0)]))


def wheel_bits(kit):
    # a peg on the rim: the pointer knocks against these
    s = Svg(40, 40)
    s.circle(20, 22, 14, fill="#000000", opacity=0.25)
    s.circle(20, 20, 14, fill=s.radial(15, 14, 20, [(0, "#ffffff"), (0.6, "#fff3c4"), (1, "#e0b850")]), stroke=OUTLINE, sw=4)
    kit.out("lucky_wheel_peg", s)
    # rays behind the prize on the result page
    s = Svg(RAYS_SIZE, RAYS_SIZE)
    rays(s)
    kit.out("lucky_wheel_rays", s)
    # the wheel page's faint glow, laid once on the panel's backdrop colour: a solid picture is
    # copied, not blended, every frame the wheel turns in front of it
    s = Svg(RAYS_SIZE, RAYS_SIZE)
    s.raw('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (RAYS_SIZE, RAYS_SIZE, WHEEL_BACKDROP))
    rays(s, opacity=0.35)
    kit.out("lucky_wheel_glow", s)
    # the stand the wheel sits on
    s = Svg(520, 200)
    s.path(smooth_d([(150, 10), (370, 10), (470, 170), (50, 170)], tension=0.05), fill=s.linear(0, 10, 0, 170, [
        (0, "#ff6a6a"), (1, "#a3121e")]), stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(20, 160, 480, 34, 16), fill=s.linear(0, 160, 0, 194, [(0, GOLD[1]), (1, GOLD[2])]),
           stroke=OUTLINE, sw=6)
    gloss(s, 170, 22, 180, 22, 10, 0.35)
    kit.out("lucky_wheel_stand", s)


# ------------------------------------------------------------------ free coins

def free_coins_button(kit):
    """A wide green video button: a sponsor-video badge on the left, a pile of coins on the right;
    the caption (the watch text or the countdown) is a label over the middle."""
    for look, colour in (("", GREEN), ("_pressed", GREEN), ("_disabled", GREY)):
        s = button(420, 150, colour, pressed=look == "_pressed", r=40)
        dy = 8 if look == "_pressed" else 0
        # video badge
        cx, cy = 74, 62 + dy
        s.circle(cx, cy, 48, fill=s.radial(cx - 16, cy - 18, 70, [(0, "#c9a3ff"), (0.6, PURPLE), (1, "#4d2196")]),
                 stroke=OUTLINE, sw=5)
        s.path(rounded_rect_d(cx - 30, cy - 20, 42, 40, 9), fill="#ffffff", stroke=OUTLINE, sw=4)
        s.path(poly_d([(cx + 12, cy - 5), (cx + 30, cy - 17), (cx + 30, cy + 17), (cx + 12, cy + 5)]), fill="#ffffff",
               stroke=OUTLINE, sw=4)
        s.path(poly_d([(cx - 16, cy - 10), (cx + 2, cy), (cx - 16, cy + 10)]), fill=RED)
        # coins
        coin(s, 372, 50 + dy, 24, ow=4)
        coin(s, 352, 78 + dy, 22, ow=4)
        if look == "_disabled":
            s.path(rounded_rect_d(6, 6, 408, 124, 40), fill="#39414f", opacity=0.25)
        kit.out("free_coins_button" + look, s, slice=[130, 44, 96, 52])


# ------------------------------------------------------------------ shop

CARD_W, CARD_H = 400, 560

CARD_COLOURS = {
    "bundle": (PINK, "#ffd1e6"),
    "ads": (SKY, "#d2ecff"),
    "vehicle": (ORANGE, "#ffe3c0"),
    "coins": ("#f0a81e", "#fff0c0"),
    "flash": (RED, "#ffd6d0"),
}


def offer_card(kit, kind):
    """An offer card: a coloured frame with a bright picture window at the top (the contents are UI
    images laid over it), a ribbon for the title and a lower strip for the description."""
    colour, pale = CARD_COLOURS[kind]
    s = Svg(CARD_W, CARD_H)
    s.path(rounded_rect_d(6, 14, CARD_W - 12, CARD_H - 20, 36), fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(6, 6, CARD_W - 12, CARD_H - 16, 36), fill=s.linear(0, 0, 0, CARD_H, [
        (0, lighten(colour, 0.25)), (0.5, colour), (1, darken(colour, 0.25))]), stroke=OUTLINE, sw=6)
    # picture window
    s.path(rounded_rect_d(24, 24, CARD_W - 48, 300, 24), fill=s.radial(CARD_W / 2, 150, 230, [
        (0, "#ffffff"), (0.6, pale), (1, darken(pale, 0.12))]), stroke=OUTLINE, sw=5)
    for i in range(10):
        a = i * math.pi / 5
        s.path(poly_d([(CARD_W / 2, 174), (CARD_W / 2 + 260 * math.cos(a), 174 + 260 * math.sin(a) * 0.6),
                       (CARD_W / 2 + 260 * math.cos(a + 0.18), 174 + 260 * math.sin(a + 0.18) * 0.6)]),
               fill="#ffffff", opacity=0.0)
    gloss(s, 40, 34, CARD_W - 80, 40, 16, 0.45)
    # description strip
    s.path(rounded_rect_d(24, 400, CARD_W - 48, 130, 22), fill="#ffffff", opacity=0.9, stroke=OUTLINE, sw=4)
    # title ribbon with folded ends
    for side in (-1, 1):
        x = CARD_W / 2 + side * 178
        s.path(poly_d([(x, 328), (x + side * 26, 342), (x, 356), (x + side * 6, 342)]), fill=darken(colour, 0.45),
               stroke=OUTLINE, sw=4)
    s.path(rounded_rect_d(12, 318, CARD_W - 24, 72, 18), fill=s.linear(0, 318, 0, 390, [
        (0, lighten(colour, 0.15)), (1, darken(colour, 0.3))]), stroke=OUTLINE, sw=5)
    gloss(s, 26, 324, CARD_W - 52, 18, 9, 0.3)
    if kind == "flash":
        # a dark strip across the top of the window for the countdown, with its clock
        s.path(rounded_rect_d(40, 34, CARD_W - 80, 56, 28), fill="#2a1a2e", opacity=0.85, stroke=OUTLINE, sw=4)
        s.circle(72, 62, 20, fill="#ffffff", stroke=OUTLINE, sw=3.5)
        s.path(poly_d([(72, 49), (72, 62), (82, 68)], False), stroke=RED, sw=4)
        # lightning corners: a flash offer never looks like a fixed one
        for x, flip in ((44, 1), (CARD_W - 44, -1)):
            s.raw('<g transform="translate(%s 300) scale(%s 1)">' % (f(x), f(flip)))
            pictogram(s, bolt_d(0, 0, 0.9), 0, 0, fill="#ffe14d", sw=4)
            s.raw("</g>")
    kit.out("shop_card_" + kind, s)


def coin_bags(kit):
    """The three coin offers: a pouch, a sack and a treasure chest, larger each time."""
    # pouch
    s = Svg(240, 240)
    s.ellipse(120, 222, 80, 12, fill="#000000", opacity=0.2)
    s.path(smooth_d([(96, 96), (144, 96), (176, 150), (180, 196), (156, 216), (84, 216), (60, 196), (64, 150)], tension=0.45),
           fill=s.linear(60, 96, 180, 216, [(0, "#e7b27a"), (1, "#9a5b2c")]), stroke=OUTLINE, sw=5)
    s.path(smooth_d([(92, 98), (98, 74), (120, 86), (142, 74), (148, 98)], tension=0.4), fill="#c98a50", stroke=OUTLINE, sw=5)
    s.path(poly_d([(90, 100), (150, 100)], False), stroke="#6b3a18", sw=8)
    coin(s, 120, 164, 30, ow=4)
    kit.out("shop_coins_bag_1", s)
    # sack overflowing
    s = Svg(240, 240)
    s.ellipse(120, 224, 104, 13, fill="#000000", opacity=0.2)
    s.path(smooth_d([(82, 62), (158, 62), (206, 130), (214, 190), (180, 220), (60, 220), (26, 190), (34, 130)], tension=0.45),
           fill=s.linear(26, 62, 214, 220, [(0, "#e7b27a"), (1, "#8e5024")]), stroke=OUTLINE, sw=6)
    s.path(poly_d([(78, 68), (162, 68)], False), stroke="#6b3a18", sw=10)
    for x, y, r in ((92, 52, 24), (130, 40, 26), (160, 58, 22), (112, 62, 20)):
        coin(s, x, y, r, ow=4)
    coin(s, 120, 150, 40, ow=5)
    coin(s, 40, 204, 22, ow=4)
    coin(s, 204, 206, 20, ow=4)
    kit.out("shop_coins_bag_2", s)
    # treasure chest
    s = Svg(240, 240)
    s.ellipse(120, 226, 112, 12, fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(14, 112, 212, 108, 16), fill=s.linear(14, 112, 226, 220, [(0, "#c07a3a"), (1, "#6e3a16")]),
           stroke=OUTLINE, sw=6)
    for x, y, r in ((56, 96, 26), (96, 80, 30), (140, 78, 30), (182, 96, 26), (118, 104, 24), (76, 106, 22), (164, 108, 22)):
        coin(s, x, y, r, ow=4)
    s.path(smooth_d([(14, 84), (30, 32), (120, 16), (210, 32), (226, 84)], closed=False, tension=0.4) + " L214,56 L26,56 Z",
           fill="none")
    s.path(poly_d([(8, 58), (26, 20), (214, 20), (232, 58), (214, 66), (26, 66)]),
           fill=s.linear(0, 20, 0, 66, [(0, "#d58c46"), (1, "#7d4119")]), stroke=OUTLINE, sw=6)
    for x in (44, 196):
        s.path(rounded_rect_d(x - 12, 112, 24, 108, 4), fill=s.linear(0, 112, 0, 220, [(0, GOLD[0]), (1, GOLD[2])]),
               stroke=OUTLINE, sw=4)
        s.path(rounded_rect_d(x - 12, 22, 24, 42, 4), fill=s.linear(0, 22, 0, 64, [(0, GOLD[0]), (1, GOLD[2])]),
               stroke=OUTLINE, sw=4)
    s.path(rounded_rect_d(100, 126, 40, 44, 8), fill=s.linear(100, 126, 140, 170, [(0, GOLD[0]), (1, GOLD[2])]),
           stroke=OUTLINE, sw=4)
    s.circle(120, 144, 7, fill=OUTLINE)
    for x, y in ((30, 14), (214, 10), (226, 110)):
        s.path(star_d(x, y, 12, 0.4), fill="#ffffff", opacity=0.95)
    kit.out("shop_coins_bag_3", s)


def shop_icons(kit):
    # no-ads: a video badge with a red bar across
    s = Svg(240, 240)
    c = 120
    s.ellipse(120, 222, 80, 12, fill="#000000", opacity=0.2)
    s.circle(c, c - 6, 96, fill=s.radial(c - 30, c - 40, 140, [(0, "#9fd4ff"), (0.6, SKY), (1, "#1b5fb8")]),
             stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(c - 60, c - 46, 84, 80, 16), fill="#ffffff", stroke=OUTLINE, sw=5)
    s.path(poly_d([(c + 24, c - 16), (c + 62, c - 40), (c + 62, c + 28), (c + 24, c + 4)]), fill="#ffffff",
           stroke=OUTLINE, sw=5)
    s.path(poly_d([(c - 34, c - 26), (c + 2, c - 6), (c - 34, c + 14)]), fill="#7a8aa8")
    s.path(poly_d([(c - 70, c + 50), (c + 70, c - 62)], False), stroke=OUTLINE, sw=30)
    s.path(poly_d([(c - 70, c + 50), (c + 70, c - 62)], False), stroke=RED, sw=18)
    kit.out("shop_no_ads", s)
    # the red badge on the home shop button (an exclamation mark, drawn, not written)
    s = Svg(72, 72)
    s.circle(36, 39, 30, fill="#000000", opacity=0.25)
    s.circle(36, 36, 30, fill=s.radial(26, 24, 44, [(0, "#ff8a8a"), (0.6, RED), (1, "#a3121e")]), stroke=OUTLINE, sw=4)
    s.path(rounded_rect_d(31, 16, 10, 26, 5), fill="#ffffff", stroke=OUTLINE, sw=2)
    s.circle(36, 51, 6, fill="#ffffff", stroke=OUTLINE, sw=2)
    kit.out("shop_badge", s)
    # mystery pilot: a shadowed racer with a question mark made of shapes
    s = Svg(240, 240)
    s.ellipse(120, 226, 70, 10, fill="#000000", opacity=0.2)
    s.path(smooth_d([(52, 226), (60, 168), (90, 146), (150, 146), (180, 168), (188, 226)], tension=0.3),
           fill=s.linear(0, 146, 0, 226, [(0, "#4a5578"), (1, "#262d44")]), stroke=OUTLINE, sw=5)
    s.circle(120, 96, 58, fill=s.radial(100, 70, 90, [(0, "#5f6c94"), (1, "#262d44")]), stroke=OUTLINE, sw=5)
    s.path(rounded_rect_d(74, 84, 92, 30, 14), fill="#8fd8ff", stroke=OUTLINE, sw=4)
    q = smooth_d([(104, 60), (112, 46), (130, 44), (142, 56), (138, 70), (124, 78), (120, 92)], closed=False)
    s.path(q, stroke=OUTLINE, sw=16)
    s.path(q, stroke="#ffe14d", sw=8)
    s.circle(120, 110, 7, fill="#ffe14d", stroke=OUTLINE, sw=3)
    for x, y in ((40, 60), (200, 50), (210, 130)):
        s.path(star_d(x, y, 14, 0.42), fill="#ffe14d", stroke=OUTLINE, sw=3)
    kit.out("shop_mystery_pilot", s)
    # a plus sign to join the pictures of a bundle
    s = Svg(64, 64)
    pictogram(s, poly_d([(26, 8), (38, 8), (38, 26), (56, 26), (56, 38), (38, 38), (38, 56), (26, 56), (26, 38), (8, 38),
                         (8, 26), (26, 26)]), 32, 32, fill="#ffffff", sw=4)
    kit.out("shop_plus", s)
    # clock for the flash countdown
    s = Svg(72, 72)
    s.circle(36, 38, 28, fill="#000000", opacity=0.2)
    s.circle(36, 36, 28, fill="#ffffff", stroke=OUTLINE, sw=4)
    s.path(poly_d([(36, 18), (36, 36), (50, 44)], False), stroke=RED, sw=5)
    s.circle(36, 36, 4, fill=OUTLINE)
    kit.out("shop_clock", s)


def flash_popup(kit):
    """The burst behind a newly rolled flash offer: a red-gold starburst with lightning bolts."""
    size = 900
    s = Svg(size, size)
    c = size / 2
    pts = []
    for i in range(32):
        r = c - 10 if i % 2 == 0 else c - 90
        a = math.radians(i * 360 / 32 - 90)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    s.path(poly_d(pts), fill=s.radial(c, c, c, [(0, "#fff3b0"), (0.5, "#ffb02e"), (1, "#e0402a")]), stroke=OUTLINE, sw=6)
    s.circle(c, c, 300, fill=s.radial(c, c, 300, [(0, "#ffffff", 0.9), (1, "#ffe08a", 0)]))
    for i in range(6):
        a = math.radians(i * 60 + 30)
        x, y = c + 350 * math.cos(a), c + 350 * math.sin(a)
        pictogram(s, bolt_d(x, y, 1.3), x, y, fill="#ffe14d", sw=4)
    kit.out("flash_popup_burst", s)


def build(root):
    kit = EconomyKit(root)
    wheel_face(kit)
    for tier in (1, 2, 3, 4):
        prize_coins(kit, tier)
    for tier in (1, 2, 3):
        prize_exp(kit, tier)
    wheel_bits(kit)
    free_coins_button(kit)
    for kind in CARD_COLOURS:
        offer_card(kit, kind)
    coin_bags(kit)
    shop_icons(kit)
    flash_popup(kit)
    kit.manifest.save()
    return kit.sizes


if __name__ == "__main__":
    import sys
    for a, w, h, sl in build(sys.argv[1] if len(sys.argv) > 1 else "assets/art"):
        print(a, w, h, sl or "")

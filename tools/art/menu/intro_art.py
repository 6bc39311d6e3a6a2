"""The intro scene's art: the backdrop, the Karvetto Racing Team logo in parts (so the scene can
animate it: rays, wings, shield, K, sparkles), and the registration pieces (language cards and
flags, the terms checkbox and scroll, pilot cards and their selection frame, vehicle cards).

Sizes are pixels of the 1920x1080 UI canvas; the style is the UI kit's (outline #1e2235, light
from the top-left, gloss strips, drop shadows, no text).
"""

import math

from svgkit import OUTLINE, Manifest, Svg, circle_points, darken, lighten, poly_d, rounded_rect_d, smooth_d, star_points
from pilots_menu import karvetto_k_d

GOLD = ("#fff1a6", "#ffc933", "#e58a0f")
NAVY = ("#34467a", "#1b2544", "#0f1630")
RED = ("#ff5a52", "#d8262e", "#8e0e16")


class Out:
    def __init__(self, root):
        self.root = root + "/intro"
        self.manifest = Manifest(self.root)

    def add(self, address, svg, slice=None):
        file = address[len("intro_"):] + ".svg"
        svg.save(self.root + "/" + file)
        self.manifest.add(address, file, slice=slice)


def gloss(s, x, y, w, h, r, opacity=0.35):
    s.path(rounded_rect_d(x, y, w, h, r), fill="#ffffff", opacity=opacity)


# ------------------------------------------------------------------ backdrop

def background(out):
    w, h = 2600, 1460
    s = Svg(w, h)
    s.path(poly_d([(0, 0), (w, 0), (w, h), (0, h)]),
           fill=s.radial(w / 2, h * 0.42, w * 0.62, [(0, "#3d5494"), (0.45, NAVY[1]), (1, NAVY[2])]))
    # a soft spotlight behind the logo
    s.circle(w / 2, h * 0.45, 430, fill=s.radial(w / 2, h * 0.45, 430, [(0, "#8fb8ff", 0.35), (1, "#8fb8ff", 0.0)]))
    # speed streaks sweeping to the right
    streaks = [(140, 260, 520, 10), (300, 420, 760, 7), (60, 610, 430, 12), (1900, 300, 560, 9), (2050, 520, 420, 7),
               (1760, 700, 600, 11), (220, 900, 640, 8), (1980, 930, 480, 10), (520, 170, 300, 6), (1700, 150, 380, 6)]
    for x, y, length, t in streaks:
        s.path(rounded_rect_d(x, y, length, t, t / 2), fill="#9fc4ff", opacity=0.16)
        s.path(rounded_rect_d(x + length * 0.55, y, length * 0.45, t, t / 2), fill="#ffffff", opacity=0.12)
    # a road sweeping across the foot of the screen, with its kerb and lane dashes
    road_top = h - 330
    road = smooth_d([(0, road_top + 60), (w * 0.3, road_top), (w * 0.7, road_top - 10), (w, road_top + 50),
                     (w, h), (0, h)], tension=0.3)
    s.path(road, fill=s.linear(0, road_top, 0, h, [(0, "#4a5066"), (1, "#262a38")]), stroke=OUTLINE, sw=6)
    edge = [(0, road_top + 60), (w * 0.3, road_top), (w * 0.7, road_top - 10), (w, road_top + 50)]

    def edge_y(x):
        # the road's top edge between its points (the kerb follows it)
        for (x0, y0), (x1, y1) in zip(edge, edge[1:]):
            if x <= x1:
                t = (x - x0) / (x1 - x0)
                return y0 + (y1 - y0) * (3 * t * t - 2 * t * t * t)
        return edge[-1][1]
    for i in range(26):
        x0, x1 = i * 100, (i + 1) * 100
        y0, y1 = edge_y(x0) + 14, edge_y(x1) + 14
        s.path(poly_d([(x0, y0), (x1, y1), (x1, y1 + 22), (x0, y0 + 22)]),
               fill="#ffffff" if i % 2 == 0 else "#ef3b3b", opacity=0.9)
    for i in range(13):
        x = 60 + i * 200
        s.path(rounded_rect_d(x, h - 150, 110, 16, 8), fill="#ffffff", opacity=0.55)
    # chequered flags waving from both corners
    for side in (-1, 1):
        cx = w / 2 + side * (w / 2 - 210)
        s.line([(cx, h - 330), (cx - side * 30, h - 860)], OUTLINE, 14)
        s.line([(cx, h - 330), (cx - side * 30, h - 860)], "#c7ccd8", 8)
        fx0 = cx - side * 30
        for r in range(4):
            for c in range(6):
                x0 = fx0 + side * c * 42
                y0 = h - 860 + r * 42 + 10 * math.sin(c * 0.9)
                x1 = x0 + side * 42
                y1 = y0 + 42
                colour = "#ffffff" if (r + c) % 2 == 0 else "#1e2235"
                s.path(poly_d([(x0, y0), (x1, y0 + 6 * math.sin((c + 1) * 0.9) - 6 * math.sin(c * 0.9)),
                               (x1, y1 + 6 * math.sin((c + 1) * 0.9) - 6 * math.sin(c * 0.9)), (x0, y1)]),
                       fill=colour, opacity=0.85)
        x_end = fx0 + side * 6 * 42
        s.path(poly_d([(fx0, h - 860), (x_end, h - 860 + 10 * math.sin(6 * 0.9) - 0),
                       (x_end, h - 860 + 168 + 10 * math.sin(6 * 0.9)), (fx0, h - 860 + 168)]),
               stroke=OUTLINE, sw=6)
    out.add("intro_background", s)


# ------------------------------------------------------------------ logo parts

def logo(out):
    # rays behind the shield, turned slowly by the scene
    s = Svg(760, 760)
    c = 380
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        s.path(poly_d([(c, c), (c + 370 * math.cos(a0), c + 370 * math.sin(a0)), (c + 370 * math.cos(a1), c + 370 * math.sin(a1))]),
               fill=s.radial(c, c, 370, [(0, "#ffe38a", 0.75), (1, "#ffc933", 0.0)]))
    s.circle(c, c, 230, fill=s.radial(c, c, 230, [(0, "#fff6c8", 0.55), (1, "#ffc933", 0.0)]))
    out.add("intro_logo_rays", s)

    # wings: three gold feathers each, drawn for the right side and mirrored for the left
    for side, name in ((1, "right"), (-1, "left")):
        s = Svg(240, 220)
        for j in range(3):
            y = 46 + j * 46
            base_x = 30 if side == 1 else 210
            pts = [(base_x, y), (base_x + side * (200 - j * 26), y - 36 + j * 6), (base_x + side * (184 - j * 26), y + 14),
                   (base_x, y + 36)]
            s.path(smooth_d(pts, tension=0.3), fill=s.linear(0, y - 36, 0, y + 36, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
                   stroke=OUTLINE, sw=6)
            s.path(smooth_d([(base_x + side * 20, y - 4), (base_x + side * (150 - j * 26), y - 24 + j * 5)], closed=False),
                   stroke="#ffffff", sw=4, opacity=0.5)
        out.add("intro_logo_wing_" + name, s)

    # the shield with its chequered crown band and gold inner line (the K is its own part)
    s = Svg(300, 360)
    ox, oy = -50, -20
    def P(points):
        return [(x + ox, y + oy) for x, y in points]
    s.raw('<g transform="translate(0 8)">')
    s.path(smooth_d(P([(200, 40), (318, 70), (312, 230), (200, 360), (88, 230), (82, 70)]), tension=0.22), fill="#000000", opacity=0.25)
    s.raw("</g>")
    s.path(smooth_d(P([(200, 40), (318, 70), (312, 230), (200, 360), (88, 230), (82, 70)]), tension=0.22),
           fill=s.linear(40, 20, 260, 340, [(0, RED[0]), (0.6, RED[1]), (1, RED[2])]), stroke=OUTLINE, sw=8)
    s.path(smooth_d(P([(200, 62), (296, 86), (292, 222), (200, 334), (108, 222), (104, 86)]), tension=0.22), stroke="#ffcc33", sw=6)
    for i in range(10):
        for j in range(2):
            x = 112 + i * 17.6 + ox
            y = 96 + j * 17 + oy
            s.path(poly_d([(x, y), (x + 17.6, y), (x + 17.6, y + 17), (x, y + 17)]),
                   fill="#ffffff" if (i + j) % 2 == 0 else OUTLINE)
    s.path(poly_d(P([(112, 96), (288, 96), (288, 130), (112, 130)])), stroke=OUTLINE, sw=4)
    s.path(smooth_d(P([(112, 84), (150, 70), (196, 62)]), closed=False), stroke="#ffffff", sw=6, opacity=0.6)
    out.add("intro_logo_shield", s)

    # the team's K, dropped onto the shield by the animation
    s = Svg(200, 200)
    s.raw('<g transform="translate(0 6)">')
    s.path(karvetto_k_d(100, 100, 78), fill="#000000", opacity=0.3)
    s.raw("</g>")
    s.path(karvetto_k_d(100, 100, 78), fill=s.linear(20, 20, 180, 180, [(0, "#ffffff"), (1, "#dfe4ee")]), stroke=OUTLINE, sw=6)
    out.add("intro_logo_k", s)

    # a four-pointed sparkle that twinkles around the logo
    s = Svg(90, 90)
    pts = star_points(45, 45, 42, 10, n=4, rot=-90)
    s.path(poly_d(pts), fill=s.radial(45, 45, 42, [(0, "#ffffff"), (1, "#ffe38a")]), stroke=OUTLINE, sw=4)
    out.add("intro_sparkle", s)


# ------------------------------------------------------------------ registration

def card(s, x, y, w, h, r, top, bottom, ow=6):
    s.path(rounded_rect_d(x, y + 8, w, h, r), fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(x, y, w, h, r), fill=s.linear(x, y, x + w * 0.4, y + h, [(0, top), (1, bottom)]), stroke=OUTLINE, sw=ow)
    gloss(s, x + r * 0.6, y + 12, w - r * 1.2, h * 0.16, h * 0.08, 0.3)


def language_cards(out):
    for address, top, bottom in (("intro_language_card", "#ffffff", "#e6dcc6"), ("intro_language_card_on", "#fff4c2", "#ffc933")):
        s = Svg(440, 300)
        card(s, 8, 8, 424, 276, 40, top, bottom)
        out.add(address, s, slice=[48, 48, 48, 56])

    def flag(stripes_fn, address):
        s = Svg(260, 180)
        wave = lambda x: 8 * math.sin(x / 260 * math.pi * 2)
        # pole
        s.line([(14, 10), (14, 176)], OUTLINE, 12)
        s.line([(14, 10), (14, 176)], "#c7ccd8", 6)
        stripes_fn(s, wave)
        outline = [(20, 14 + wave(0))]
        for i in range(1, 11):
            x = 20 + i * 23
            outline.append((x, 14 + wave(x)))
        for i in range(10, -1, -1):
            x = 20 + i * 23
            outline.append((x, 164 + wave(x)))
        s.path(poly_d(outline), stroke=OUTLINE, sw=6)
        s.path(smooth_d([(30, 24 + wave(30)), (120, 22 + wave(120)), (200, 24 + wave(200))], closed=False),
               stroke="#ffffff", sw=6, opacity=0.45)
        out.add(address, s)

    def band(s, wave, x0, x1, y0, y1, colour):
        pts = []
        for i in range(11):
            x = x0 + (x1 - x0) * i / 10
            pts.append((x, y0 + wave(x)))
        for i in range(10, -1, -1):
            x = x0 + (x1 - x0) * i / 10
            pts.append((x, y1 + wave(x)))
        s.path(poly_d(pts), fill=colour)

    def italy(s, wave):
        band(s, wave, 20, 100, 14, 164, "#2fae4a")
        band(s, wave, 100, 180, 14, 164, "#ffffff")
        band(s, wave, 180, 250, 14, 164, "#e8343a")

    def britain(s, wave):
        band(s, wave, 20, 250, 14, 164, "#1f3f94")
        cx, cy = 135, 89
        def bar(p0, p1, width, colour):
            s.path(poly_d([(p0[0], p0[1] + wave(p0[0])), (p1[0], p1[1] + wave(p1[0]))], closed=False), stroke=colour, sw=width, cap="butt")
        def diagonal(a, b, half, colour):
            # a band from corner to corner, cut at the flag's edges
            (x0, y0), (x1, y1) = a, b
            dy = half * 1.4 if y1 > y0 else -half * 1.4
            pts = [(x0, y0), (x0 + half * 1.4, y0), (x1, y1 - dy), (x1, y1), (x1 - half * 1.4, y1), (x0, y0 + dy)]
            s.path(poly_d([(x, y + wave(x)) for x, y in pts]), fill=colour)
        for a, b in (((20, 14), (250, 164)), ((20, 164), (250, 14))):
            diagonal(a, b, 15, "#ffffff")
            diagonal(a, b, 5, "#e8343a")
        bar((20, cy), (250, cy), 46, "#ffffff")
        bar((cx, 14), (cx, 164), 46, "#ffffff")
        bar((20, cy), (250, cy), 26, "#e8343a")
        bar((cx, 14), (cx, 164), 26, "#e8343a")

    flag(italy, "intro_flag_it")
    flag(britain, "intro_flag_en")


def terms_pieces(out):
    # the accept box (the UI kit's tick goes on it)
    s = Svg(110, 110)
    s.path(rounded_rect_d(8, 14, 94, 90, 20), fill="#000000", opacity=0.2)
    s.path(rounded_rect_d(8, 8, 94, 90, 20), fill=s.linear(8, 8, 102, 98, [(0, "#ffffff"), (1, "#dfe4ee")]), stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(20, 20, 70, 66, 12), fill="#c9d0dc", opacity=0.5)
    out.add("intro_checkbox", s)
    # a rolled scroll with a seal: the terms' emblem
    s = Svg(220, 220)
    s.path(rounded_rect_d(40, 40, 140, 160, 14), fill="#000000", opacity=0.2)
    s.path(rounded_rect_d(40, 30, 140, 160, 14), fill=s.linear(40, 30, 180, 190, [(0, "#fffaf0"), (1, "#e8dcc0")]), stroke=OUTLINE, sw=6)
    for i in range(5):
        y = 62 + i * 22
        s.path(rounded_rect_d(62, y, 96 - (i % 2) * 26, 9, 4.5), fill="#b9ad92")
    s.path(rounded_rect_d(28, 18, 164, 30, 15), fill=s.linear(0, 18, 0, 48, [(0, "#fff6dc"), (1, "#d9c89e")]), stroke=OUTLINE, sw=6)
    s.path(rounded_rect_d(28, 176, 164, 30, 15), fill=s.linear(0, 176, 0, 206, [(0, "#fff6dc"), (1, "#d9c89e")]), stroke=OUTLINE, sw=6)
    s.circle(160, 160, 30, fill=s.radial(150, 150, 34, [(0, RED[0]), (1, RED[2])]), stroke=OUTLINE, sw=5)
    s.path(karvetto_k_d(161, 160, 17), fill="#ffffff")
    out.add("intro_terms_scroll", s)


def pilot_cards(out):
    s = Svg(240, 300)
    card(s, 6, 6, 228, 280, 30, "#ffffff", "#e9dfca")
    # the pilot's name plate along the foot
    s.path(rounded_rect_d(18, 214, 204, 58, 20), fill=s.linear(0, 214, 0, 272, [(0, NAVY[0]), (1, NAVY[1])]), stroke=OUTLINE, sw=4)
    out.add("intro_pilot_card", s, slice=[40, 40, 40, 90])
    # a gold frame with corner studs, shown around the chosen pilot
    s = Svg(272, 332)
    s.path(rounded_rect_d(8, 8, 256, 316, 40), fill="none", stroke=OUTLINE, sw=20)
    s.path(rounded_rect_d(8, 8, 256, 316, 40), fill="none", stroke=s.linear(0, 0, 272, 332, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), sw=11)
    for x, y in ((26, 26), (246, 26), (26, 306), (246, 306)):
        pts = star_points(x, y, 20, 8, n=4)
        s.path(poly_d(pts), fill="#ffffff", stroke=OUTLINE, sw=3)
    out.add("intro_pilot_selected", s, slice=[60, 60, 60, 60])


def vehicle_cards(out):
    for address, top, bottom in (("intro_vehicle_card", "#5c7cc4", "#2a3b6e"), ("intro_vehicle_card_on", "#ffe27a", "#ff9a1f")):
        s = Svg(660, 480)
        card(s, 8, 8, 644, 456, 48, top, bottom)
        # name plate
        s.path(rounded_rect_d(130, 392, 400, 56, 24), fill=s.linear(0, 392, 0, 448, [(0, NAVY[0]), (1, NAVY[2])]), stroke=OUTLINE, sw=4)
        out.add(address, s)
    # the turntable a vehicle stands on, placed at each model's wheel line
    s = Svg(540, 130)
    s.ellipse(270, 74, 250, 46, fill="#25335c", stroke=OUTLINE, sw=6)
    s.ellipse(270, 60, 250, 46, fill=s.linear(20, 14, 520, 106, [(0, "#c9d6f2"), (1, "#6f83b8")]), stroke=OUTLINE, sw=6)
    s.ellipse(270, 60, 170, 26, fill="none", stroke="#ffffff", sw=4, opacity=0.4)
    out.add("intro_vehicle_turntable", s)


def build(root):
    out = Out(root)
    background(out)
    logo(out)
    language_cards(out)
    terms_pieces(out)
    pilot_cards(out)
    vehicle_cards(out)
    out.manifest.save()

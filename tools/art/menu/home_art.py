"""The home menu's own art: the paddock backdrop the camera shows behind the home panel, the
turntable podium the pilot and the vehicle stand on, the helmet's display stand and the icons
of the home's section buttons.

The backdrop is a world sprite (100 px = 1 unit) of 2400x1536 px, the frame the menu camera
never leaves on any screen shape; the ground line sits at the middle so the podium stands on the
tarmac on every shape. The other sprites are UI-sized (1920x1080 canvas px).
"""

import math

from svgkit import (OUTLINE, Manifest, Svg, circle_points, darken, lighten, mix, poly_d, rounded_rect_d,
                    smooth_d, star_points)

SKY = ("#4fb6ff", "#bfe9ff")
HILL = ("#7fd36a", "#4fae4f")
TARMAC = "#5b6170"
KERB_RED = "#e8262e"
GOLD = ("#fff1a6", "#ffc933", "#e58a0f")


def backdrop():
    W, H = 2400, 1536
    s = Svg(W, H)
    ground = 800  # the tarmac begins here (just below the middle)
    s.path(poly_d([(0, 0), (W, 0), (W, ground), (0, ground)]),
           fill=s.linear(0, 0, 0, ground, [(0, SKY[0]), (1, SKY[1])]))
    # the sun's glow, top left (where the light comes from)
    s.circle(420, 180, 260, fill=s.radial(420, 180, 260, [(0, "#ffffff", 0.85), (0.4, "#fff6c8", 0.45), (1, "#fff6c8", 0.0)]))
    s.circle(420, 180, 90, fill="#fffbe0", stroke=OUTLINE, sw=5)
    # clouds
    for cx, cy, k in ((980, 170, 1.0), (1700, 120, 0.8), (2150, 260, 0.7), (260, 420, 0.6)):
        blobs = [(cx - 90 * k, cy + 10 * k, 60 * k), (cx, cy - 20 * k, 80 * k), (cx + 100 * k, cy + 5 * k, 62 * k)]
        base = rounded_rect_d(cx - 150 * k, cy + 10 * k, 312 * k, 56 * k, 28 * k)
        for bx, by, r in blobs:
            s.circle(bx, by, r + 5, fill=OUTLINE)
        s.path(base, fill="#ffffff", stroke=OUTLINE, sw=10)
        for bx, by, r in blobs:
            s.circle(bx, by, r, fill="#ffffff")
        s.path(base, fill="#ffffff")
        s.path(rounded_rect_d(cx - 120 * k, cy + 44 * k, 250 * k, 14 * k, 7 * k), fill="#dff3ff")
    # far hills
    hills = [(0, 640), (260, 560), (560, 610), (900, 520), (1240, 600), (1560, 540), (1900, 590), (2200, 530), (2400, 600)]
    s.path(smooth_d(hills + [(2400, ground), (0, ground)], closed=True, tension=0.35),
           fill=s.linear(0, 520, 0, ground, [(0, HILL[0]), (1, HILL[1])]), stroke=OUTLINE, sw=5)
    # the grandstand: a long roofed stand with a crowd of dots and team flags
    top, base = 560, 740
    s.path(poly_d([(140, base), (2260, base), (2260, top + 40), (140, top + 40)]),
           fill=s.linear(0, top, 0, base, [(0, "#e9eef7"), (1, "#aab4c6")]), stroke=OUTLINE, sw=6)
    for row in range(4):
        y = top + 70 + row * 40
        s.path(poly_d([(150, y), (2250, y)], False), stroke="#8792a8", sw=4)
        for i in range(70):
            x = 170 + i * 30 + (row % 2) * 15
            colour = ("#ef3b3b", "#2f8cf0", "#ffc933", "#3cc84a", "#8b4fe0", "#ff9a1f")[(i * 7 + row * 3) % 6]
            s.circle(x, y - 14, 9, fill=colour, stroke=OUTLINE, sw=2.5)
    roof = [(100, top + 44), (2300, top + 44), (2260, top - 10), (140, top - 10)]
    s.path(poly_d(roof), fill=s.linear(0, top - 10, 0, top + 44, [(0, "#ff6a5f"), (1, "#c81f2a")]), stroke=OUTLINE, sw=6)
    for i in range(12):
        x = 180 + i * 186
        s.path(poly_d([(x, top - 10), (x, top - 110)], False), stroke=OUTLINE, sw=6)
        colour = ("#ffc933", "#2f8cf0", "#3cc84a", "#ef3b3b")[i % 4]
        s.path(poly_d([(x + 3, top - 108), (x + 70, top - 88), (x + 3, top - 66)]), fill=colour, stroke=OUTLINE, sw=4)
    # the pit wall with a chequered band, then the kerb and the tarmac
    s.path(poly_d([(0, ground - 60), (W, ground - 60), (W, ground), (0, ground)]), fill="#f4f6fb", stroke=OUTLINE, sw=5)
    cell = 30
    for i in range(W // cell):
        for j in range(2):
            if (i + j) % 2 == 0:
                x, y = i * cell, ground - 55 + j * 25
                s.path(poly_d([(x, y), (x + cell, y), (x + cell, y + 25), (x, y + 25)]), fill=OUTLINE)
    s.path(poly_d([(0, ground), (W, ground), (W, H), (0, H)]),
           fill=s.linear(0, ground, 0, H, [(0, lighten(TARMAC, 0.12)), (1, darken(TARMAC, 0.25))]))
    for i in range(0, W, 120):
        colour = KERB_RED if (i // 120) % 2 == 0 else "#ffffff"
        s.path(poly_d([(i, ground), (i + 120, ground), (i + 110, ground + 36), (i - 10, ground + 36)]), fill=colour)
    s.path(poly_d([(0, ground + 36), (W, ground + 36)], False), stroke=OUTLINE, sw=5)
    s.path(poly_d([(0, ground), (W, ground)], False), stroke=OUTLINE, sw=6)
    # painted grid boxes on the tarmac, in perspective, and the shine of a fresh surface
    for i in range(-2, 9):
        x0 = 300 * i + 60
        s.path(poly_d([(x0, ground + 120), (x0 + 180, ground + 120)], False), stroke="#ffffff", sw=8, opacity=0.55)
        s.path(poly_d([(x0 - 40, ground + 420), (x0 + 220, ground + 420)], False), stroke="#ffffff", sw=12, opacity=0.4)
    s.path(poly_d([(0, H - 200), (W, H - 200)], False), stroke="#ffd23a", sw=14, opacity=0.7)
    s.ellipse(W / 2, ground + 330, 1100, 150, fill="#ffffff", opacity=0.06)
    return s


def podium():
    """A round turntable seen from a little above, wide enough for a car and its pilot."""
    W, H = 1200, 260
    s = Svg(W, H)
    cx, cy, rx, ry = W / 2, 100, 560, 86
    s.ellipse(cx, cy + 70, rx + 20, ry, fill="#000000", opacity=0.22)
    # the side band
    side = [(cx - rx, cy)] + [(cx + rx * math.cos(a), cy + 60 + ry * math.sin(a))
                             for a in [math.pi - i * math.pi / 40 for i in range(41)]] + [(cx + rx, cy)]
    s.path(poly_d(side), fill=s.linear(cx - rx, 0, cx + rx, 0, [(0, "#3a4157"), (0.4, "#596386"), (1, "#262b3b")]),
           stroke=OUTLINE, sw=6)
    for i in range(1, 16):
        a = math.pi - i * math.pi / 16
        x = cx + rx * math.cos(a)
        s.circle(x, cy + 30 + ry * 0.9 * math.sin(a), 7, fill="#ffd23a", stroke=OUTLINE, sw=2.5)
    # the top: gold rim, then a dark floor with a light ring
    s.ellipse(cx, cy, rx, ry, fill=s.linear(cx - rx, cy - ry, cx + rx, cy + ry, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]),
              stroke=OUTLINE, sw=6)
    s.ellipse(cx, cy, rx - 30, ry - 16, fill=s.radial(cx - 150, cy - 40, rx, [(0, "#6f7b9c"), (0.6, "#454e6b"), (1, "#2d3349")]),
              stroke=OUTLINE, sw=4)
    s.ellipse(cx, cy, rx - 120, ry - 36, stroke="#ffffff", sw=4, opacity=0.35)
    s.path(smooth_d([(cx - rx + 60, cy - 30), (cx - 200, cy - ry + 24), (cx + 120, cy - ry + 20)], closed=False),
           stroke="#ffffff", sw=6, opacity=0.4)
    return s


def helmet_stand():
    """A short display column the home's helmet sits on."""
    W, H = 300, 150
    s = Svg(W, H)
    s.ellipse(W / 2, 126, 130, 18, fill="#000000", opacity=0.22)
    s.path(rounded_rect_d(60, 30, 180, 96, 14), fill=s.linear(60, 0, 240, 0, [(0, "#f2f5fb"), (0.5, "#c9d1e0"), (1, "#8e98ad")]),
           stroke=OUTLINE, sw=5)
    s.ellipse(W / 2, 30, 112, 22, fill=s.linear(40, 8, 260, 52, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), stroke=OUTLINE, sw=5)
    s.ellipse(W / 2, 28, 86, 13, fill="#fff6c8", opacity=0.6)
    s.path(rounded_rect_d(74, 60, 18, 56, 8), fill="#ffffff", opacity=0.5)
    return s


def disc(s, colour):
    s.circle(60, 60, 54, fill=s.linear(10, 10, 110, 110, [(0, lighten(colour, 0.35)), (0.55, colour), (1, darken(colour, 0.25))]),
             stroke=OUTLINE, sw=5)
    s.path(smooth_d(circle_points(60, 60, 44, n=10, a0=math.pi * 1.1, a1=math.pi * 1.55), closed=False),
           stroke="#ffffff", sw=5, opacity=0.55)


def icon_pilots():
    s = Svg(120, 120)
    disc(s, "#ff9a1f")
    # a driver: shoulders and a round head with a cap
    s.path(smooth_d([(26, 100), (34, 76), (60, 68), (86, 76), (94, 100)], closed=False) + " Z",
           fill="#2f8cf0", stroke=OUTLINE, sw=4.5)
    s.path(poly_d([(52, 70), (60, 84), (68, 70)]), fill="#ffffff", stroke=OUTLINE, sw=3)
    s.circle(60, 50, 20, fill="#ffd7b0", stroke=OUTLINE, sw=4.5)
    s.path(smooth_d([(38, 46), (44, 28), (60, 24), (76, 28), (82, 46)], closed=False) + " Z", fill="#ef3b3b", stroke=OUTLINE, sw=4)
    s.path(poly_d([(74, 44), (92, 46), (90, 52), (74, 50)]), fill="#ef3b3b", stroke=OUTLINE, sw=3.5)
    s.circle(54, 52, 2.6, fill=OUTLINE)
    s.circle(66, 52, 2.6, fill=OUTLINE)
    s.path(smooth_d([(54, 60), (60, 63), (66, 60)], closed=False), stroke=OUTLINE, sw=2.5)
    return s


def icon_vehicles():
    s = Svg(120, 120)
    disc(s, "#3cc84a")
    body = [(18, 78), (22, 62), (42, 58), (54, 44), (80, 44), (92, 58), (104, 62), (104, 78)]
    s.path(poly_d(body), fill="#ef3b3b", stroke=OUTLINE, sw=4.5)
    s.path(poly_d([(58, 49), (78, 49), (86, 58), (50, 58)]), fill="#bfe9ff", stroke=OUTLINE, sw=3)
    s.path(poly_d([(22, 66), (100, 66)], False), stroke="#ffffff", sw=4, opacity=0.8)
    for x in (38, 86):
        s.circle(x, 80, 12, fill="#2a2f3f", stroke=OUTLINE, sw=4)
        s.circle(x, 80, 5, fill="#c9d1e0")
    return s


def icon_helmet():
    s = Svg(120, 120)
    disc(s, "#8b4fe0")
    shell = [(28, 78), (26, 54), (40, 32), (64, 26), (88, 36), (96, 60), (94, 80), (60, 86)]
    s.path(smooth_d(shell, tension=0.4), fill=s.linear(26, 26, 96, 86, [(0, "#ffffff"), (1, "#c9d1e0")]), stroke=OUTLINE, sw=4.5)
    s.path(smooth_d([(58, 48), (90, 46), (96, 60), (90, 70), (60, 68)], tension=0.3), fill="#2a2f3f", stroke=OUTLINE, sw=3.5)
    s.path(poly_d([(30, 62), (56, 60)], False), stroke="#2f8cf0", sw=7)
    s.path(smooth_d([(40, 40), (56, 32), (70, 32)], closed=False), stroke="#ffffff", sw=4, opacity=0.8)
    return s


def icon_play():
    s = Svg(120, 120)
    disc(s, "#ffc933")
    s.path(poly_d([(46, 34), (88, 60), (46, 86)]), fill="#ffffff", stroke=OUTLINE, sw=5)
    # a chequered flag tail
    for i in range(3):
        for j in range(2):
            if (i + j) % 2 == 0:
                x, y = 20 + i * 7, 48 + j * 12
                s.path(poly_d([(x, y), (x + 7, y), (x + 7, y + 12), (x, y + 12)]), fill=OUTLINE)
    return s


def build(root):
    folder = root + "/menu_home"
    m = Manifest(folder)
    for address, svg, file in (("menu_home_backdrop", backdrop(), "backdrop.svg"),
                               ("menu_home_podium", podium(), "podium.svg"),
                               ("menu_home_helmet_stand", helmet_stand(), "helmet_stand.svg"),
                               ("menu_home_icon_pilots", icon_pilots(), "icon_pilots.svg"),
                               ("menu_home_icon_vehicles", icon_vehicles(), "icon_vehicles.svg"),
                               ("menu_home_icon_helmet", icon_helmet(), "icon_helmet.svg"),
                               ("menu_home_icon_play", icon_play(), "icon_play.svg")):
        svg.save(folder + "/" + file)
        m.add(address, file)
    m.save()

"""Items lying in the lanes, their pickup effects and the academy markers."""
import math
from svgkit import Svg, Manifest, OUTLINE, HAZARD_OUTLINE, poly, rounded_star, star_points, shade, fmt

LBL = ["gameplay_items"]
BONUS_HALO = "#ffffff"


def shadow(s, cx, cy, rx, ry=7):
    s.ellipse(cx, cy, rx, ry, fill="#000000", op=0.22)


def halo(s, cx, cy, r):
    # Bonuses carry a soft white halo: read as "good" by shape, not by colour.
    s.circle(cx, cy, r, fill=s.rad(cx, cy, r, [(0, "#ffffff", 0.55), (0.75, "#ffffff", 0.35), (1, "#ffffff", 0)]))


def coin():
    s = Svg(100, 100)
    shadow(s, 50, 92, 28, 6)
    halo(s, 50, 46, 50)
    s.circle(50, 46, 38, fill=s.rad(38, 32, 52, [(0, "#fff6b0"), (0.45, "#ffd02a"), (1, "#e48a00")]), stroke=OUTLINE, sw=5)
    s.circle(50, 46, 28, fill=s.rad(44, 38, 34, [(0, "#ffe98a"), (1, "#f2a60c")]), stroke="#c46f00", sw=3.5)
    s.path(rounded_star(50, 47, 17, 7.5), fill="#fff3b8", stroke="#c46f00", sw=3)
    s.path("M 22,36 A 30,30 0 0 1 44,14", stroke="#ffffff", sw=5, op=0.75)
    s.circle(70, 24, 3, fill="#ffffff", op=0.9)
    return s


def fuel():
    s = Svg(100, 100)
    shadow(s, 50, 93, 30, 6)
    halo(s, 50, 52, 50)
    # handle
    s.path("M 30,26 L 30,14 Q 30,8 36,8 L 58,8 Q 64,8 64,14 L 64,26", stroke=OUTLINE, sw=13)
    s.path("M 30,26 L 30,14 Q 30,8 36,8 L 58,8 Q 64,8 64,14 L 64,26", stroke="#2faa4a", sw=6)
    # spout cap
    s.path("M 70,22 L 80,12 L 88,20 L 78,30 Z", fill="#ffd23f", stroke=OUTLINE, sw=4)
    body = "M 28,20 L 70,20 Q 80,20 80,30 L 80,80 Q 80,90 70,90 L 28,90 Q 18,90 18,80 L 18,30 Q 18,20 28,20 Z"
    s.path(body, fill=s.lin(18, 20, 80, 90, [(0, "#6ef08a"), (0.5, "#32c856"), (1, "#1d8f3c")]), stroke=OUTLINE, sw=5)
    s.path("M 26,30 L 72,80 M 72,30 L 26,80", stroke="#1d8f3c", sw=4, op=0.55)
    # drop emblem on a white disc
    s.circle(49, 55, 19, fill="#ffffff", stroke="#1d8f3c", sw=3)
    s.path("M 49,41 Q 60,54 60,60 A 11,11 0 0 1 38,60 Q 38,54 49,41 Z", fill="#22b24c")
    s.path("M 44,58 A 6,6 0 0 0 48,65", stroke="#ffffff", sw=2.5)
    s.path("M 25,30 L 25,74", stroke="#ffffff", sw=4, op=0.6)
    return s


def oil():
    s = Svg(120, 90)
    shadow(s, 60, 60, 52, 14)
    rng = [1.0, 0.78, 1.06, 0.7, 0.98, 0.8, 1.1, 0.74, 0.95, 0.82, 1.04, 0.72]
    pts = []
    for i, k in enumerate(rng):
        a = math.radians(i * 30)
        pts.append((60 + 50 * k * math.cos(a), 52 + 26 * k * math.sin(a)))
    d = poly(pts)
    s.path(d, fill=s.rad(48, 44, 60, [(0, "#3a3350"), (0.6, "#14121c"), (1, "#050508")]), stroke=HAZARD_OUTLINE, sw=6)
    # oily rainbow sheen
    s.path("M 36,44 Q 52,34 74,40", stroke="#8a5cff", sw=5, op=0.7)
    s.path("M 40,50 Q 58,42 80,48", stroke="#28d4ff", sw=3.5, op=0.6)
    s.path("M 46,56 Q 60,51 76,55", stroke="#ffd23f", sw=2.5, op=0.45)
    s.ellipse(44, 40, 7, 3, fill="#ffffff", op=0.75)
    for (x, y, r) in [(8, 30, 5), (110, 68, 6), (104, 24, 4), (14, 74, 4)]:
        s.circle(x, y, r, fill="#0a0a10", stroke=HAZARD_OUTLINE, sw=2)
    return s


def hazard_stripes(s, x, y, w, h, c1="#ffd21f", c2="#151515", step=18):
    s.rect(x, y, w, h, fill=c1)
    for k in range(-int(h / step) - 1, int(w / step) + 2):
        x0 = x + k * step
        seg = [(x0, y + h), (x0 + step / 2, y + h), (x0 + step / 2 + h, y), (x0 + h, y)]
        clipped = [(min(max(px, x), x + w), py) for px, py in seg]
        s.path(poly(clipped), fill=c2)


def block(broken=False):
    s = Svg(110, 100)
    shadow(s, 55, 93, 46, 6)
    if not broken:
        for lx in (24, 86):
            s.path(poly([(lx - 6, 48), (lx + 6, 48), (lx + 12, 92), (lx - 12, 92)]), fill="#dfe3ea", stroke=HAZARD_OUTLINE, sw=5)
        s.rect(8, 28, 94, 30, rx=4, fill="#ffffff", stroke=HAZARD_OUTLINE, sw=6)
        for k in range(6):
            x0 = 8 + k * 19
            s.path(poly([(max(x0, 11), 31), (min(x0 + 10, 99), 31), (min(x0 - 2, 99), 55), (max(x0 - 12, 11), 55)]), fill="#e8262e")
        s.rect(8, 28, 94, 30, rx=4, stroke=HAZARD_OUTLINE, sw=6)
        s.path("M 14,34 L 94,34", stroke="#ffffff", sw=3, op=0.6)
        # warning lamp
        s.rect(48, 14, 14, 14, fill="#3a3a3a", stroke=HAZARD_OUTLINE, sw=3)
        s.circle(55, 12, 9, fill=s.rad(53, 9, 10, [(0, "#fff3a0"), (1, "#ff9a00")]), stroke=HAZARD_OUTLINE, sw=4)
    else:
        # snapped board, splayed legs, splinters
        s.path(poly([(14, 60), (26, 60), (38, 92), (24, 92)]), fill="#dfe3ea", stroke=HAZARD_OUTLINE, sw=5)
        s.path(poly([(80, 70), (92, 64), (100, 92), (86, 92)]), fill="#dfe3ea", stroke=HAZARD_OUTLINE, sw=5)
        s.path(poly([(6, 54), (50, 38), (56, 52), (50, 58), (58, 66), (14, 84)]), fill="#ffffff", stroke=HAZARD_OUTLINE, sw=5)
        s.path(poly([(18, 52), (28, 48), (34, 76), (24, 80)]), fill="#e8262e")
        s.path(poly([(36, 45), (46, 41), (50, 68), (40, 72)]), fill="#e8262e")
        s.path(poly([(62, 60), (66, 52), (60, 44), (104, 62), (98, 86), (60, 74)]), fill="#ffffff", stroke=HAZARD_OUTLINE, sw=5)
        s.path(poly([(72, 52), (82, 56), (80, 80), (70, 76)]), fill="#e8262e")
        s.path(poly([(90, 60), (100, 64), (97, 84), (88, 81)]), fill="#e8262e")
        s.circle(90, 30, 8, fill="#8a8a8a", stroke=HAZARD_OUTLINE, sw=3.5)
        for (x1, y1, x2, y2) in [(56, 30, 62, 20), (66, 36, 76, 30), (44, 28, 42, 18)]:
            s.line(x1, y1, x2, y2, "#ffd21f", 4)
    return s


def death():
    s = Svg(130, 80)
    shadow(s, 65, 72, 60, 6)
    n = 7
    for i in range(n):
        x = 12 + i * 16.6
        s.path(poly([(x - 8, 50), (x + 1, 12), (x + 10, 50)]),
               fill=s.lin(x - 8, 12, x + 10, 50, [(0, "#ffffff"), (0.5, "#b9c1cc"), (1, "#5f6875")]), stroke=HAZARD_OUTLINE, sw=4)
        s.line(x - 1, 46, x + 0.5, 20, "#ffffff", 2, op=0.8)
    s.rect(4, 48, 122, 22, rx=3, fill="#151515", stroke=HAZARD_OUTLINE, sw=5)
    hazard_stripes(s, 8, 52, 114, 14, step=16)
    s.rect(4, 48, 122, 22, rx=3, stroke=HAZARD_OUTLINE, sw=5)
    return s


def shield():
    # A heater shield, not a token: the only bonus with this outline (the coin is the round one).
    s = Svg(100, 100)
    shadow(s, 50, 94, 26, 6)
    halo(s, 50, 48, 50)
    outer = "M 50,8 Q 66,16 86,16 Q 88,58 50,90 Q 12,58 14,16 Q 34,16 50,8 Z"
    s.path(outer, fill=s.lin(14, 8, 86, 90, [(0, "#e6fbff"), (0.45, "#6fd8ff"), (1, "#1f8fe0")]), stroke=OUTLINE, sw=5)
    inner = "M 50,20 Q 62,26 76,26 Q 76,56 50,78 Q 24,56 24,26 Q 38,26 50,20 Z"
    s.path(inner, fill=s.lin(24, 20, 76, 78, [(0, "#ffffff"), (1, "#cfe6ff")]), stroke="#1460b8", sw=3.5)
    # the shield's own emblem: a bold cross splitting it in four
    s.path("M 50,22 L 50,76 M 26,42 L 74,42", stroke="#2d86f0", sw=7, cap="butt")
    s.path("M 22,20 Q 30,18 40,14", stroke="#ffffff", sw=5, op=0.85)
    return s


def star_item():
    s = Svg(100, 100)
    shadow(s, 50, 93, 26, 6)
    halo(s, 50, 50, 50)
    s.path(rounded_star(50, 52, 44, 20), fill=s.rad(42, 40, 50, [(0, "#fff7c2"), (0.5, "#ffd02a"), (1, "#f08c00")]), stroke=OUTLINE, sw=5)
    s.path(rounded_star(50, 53, 24, 11), fill="#ffe982", op=0.9)
    s.path("M 33,42 L 44,24", stroke="#ffffff", sw=4.5, op=0.8)
    s.circle(80, 18, 4, fill="#ffffff")
    s.path("M 80,8 L 80,28 M 70,18 L 90,18", stroke="#ffffff", sw=2.5)
    return s


TURBO_COLS = ["#27d3ff", "#3ee06a", "#ffd21f", "#ff8a1f", "#ff3d9a"]


def turbo(level):
    w, h = 300, 90
    s = Svg(w, h)
    col = TURBO_COLS[level - 1]
    # glowing pad painted on the road
    pad = "M 18,14 L 282,14 Q 292,14 292,24 L 292,66 Q 292,76 282,76 L 18,76 Q 8,76 8,66 L 8,24 Q 8,14 18,14 Z"
    s.path(pad, fill=s.lin(0, 0, w, 0, [(0, "#10243a", 0.75), (1, shade(col, -0.55), 0.9)]), stroke=OUTLINE, sw=5)
    s.path("M 18,20 L 282,20", stroke=col, sw=3, op=0.6)
    s.path("M 18,70 L 282,70", stroke=col, sw=3, op=0.6)
    total = level * 40 + (level - 1) * 10
    x0 = w / 2 - total / 2 + 8
    for i in range(level):
        x = x0 + i * 50
        chev = poly([(x, 22), (x + 20, 22), (x + 44, 45), (x + 20, 68), (x, 68), (x + 24, 45)])
        s.path(chev, fill=s.lin(x, 22, x + 44, 68, [(0, shade(col, 0.55)), (1, col)]), stroke=OUTLINE, sw=4)
        s.path(poly([(x + 6, 27), (x + 18, 27), (x + 34, 43)], close=False), stroke="#ffffff", sw=2.5, op=0.8)
    return s


def teacher_direction():
    s = Svg(100, 100)
    # a lane-change arrow painted on the asphalt, pointing up (flip vertically for "DOWN")
    arrow = poly([(50, 8), (88, 48), (66, 48), (66, 90), (34, 90), (34, 48), (12, 48)])
    s.path(arrow, fill="#ffffff", stroke="#ffffff", sw=14, op=0.45)
    s.path(arrow, fill=s.lin(0, 8, 0, 90, [(0, "#fff27a"), (1, "#ffb81f")]), stroke=OUTLINE, sw=5)
    s.path(poly([(50, 22), (70, 43), (56, 43), (56, 80), (44, 80), (44, 43), (30, 43)]), fill="#ffffff", op=0.35)
    return s


def fx_burst(main, light, emblem):
    s = Svg(200, 200)
    c = 100
    s.circle(c, c, 96, fill=s.rad(c, c, 96, [(0, light, 0.8), (0.5, main, 0.35), (1, main, 0)]))
    for i in range(12):
        a = math.radians(i * 30 + 8)
        r0, r1 = 30, (90 if i % 2 == 0 else 66)
        w = 0.13
        pts = [(c + r0 * math.cos(a - w), c + r0 * math.sin(a - w)), (c + r1 * math.cos(a), c + r1 * math.sin(a)),
               (c + r0 * math.cos(a + w), c + r0 * math.sin(a + w))]
        s.path(poly(pts), fill=light, stroke=main, sw=2.5)
    s.circle(c, c, 52, stroke="#ffffff", sw=6, op=0.85)
    s.circle(c, c, 52, stroke=main, sw=2.5)
    emblem(s, c)
    return s


def fx_coin(s, c):
    for (x, y, r) in [(c, c, 26), (c - 58, c - 50, 12), (c + 60, c - 44, 10), (c + 52, c + 58, 12), (c - 54, c + 52, 9)]:
        s.path(rounded_star(x, y, r, r * 0.45), fill="#fff6b0", stroke="#e08a00", sw=3)


def fx_fuel(s, c):
    s.path(f"M {c},{c - 30} Q {c + 20},{c - 4} {c + 20},{c + 8} A 20,20 0 0 1 {c - 20},{c + 8} Q {c - 20},{c - 4} {c},{c - 30} Z",
           fill="#ffffff", stroke="#1d8f3c", sw=4)
    for (x, y, r) in [(c - 60, c - 48, 11), (c + 58, c - 52, 9), (c + 56, c + 54, 11), (c - 56, c + 50, 9)]:
        s.path(f"M {x - r},{y} L {x + r},{y} M {x},{y - r} L {x},{y + r}", stroke="#ffffff", sw=7)
        s.path(f"M {x - r},{y} L {x + r},{y} M {x},{y - r} L {x},{y + r}", stroke="#32c856", sw=3.5)


def shield_bubble():
    w, h = 320, 190
    s = Svg(w, h)
    cx, cy = 160, 95
    def inner():
        s.circle(0, 0, 100, fill=s.rad(0, 0, 100, [(0, "#bff3ff", 0.05), (0.7, "#6fd8ff", 0.22), (0.93, "#2aa8ff", 0.55), (1, "#e8fbff", 0.9)]))
        s.circle(0, 0, 98, stroke="#ffffff", sw=3, op=0.9)
    s.group(f"translate({cx},{cy}) scale(1.52,0.88)", inner)
    # hexagon sparkle cells and a top-left highlight
    for (x, y) in [(92, 60), (230, 50), (250, 128), (70, 128)]:
        hexp = poly([(x + 10 * math.cos(math.radians(a)), y + 10 * math.sin(math.radians(a))) for a in range(0, 360, 60)])
        s.path(hexp, stroke="#ffffff", sw=2.5, op=0.55)
    s.path("M 40,78 Q 70,26 140,16", stroke="#ffffff", sw=9, op=0.7)
    s.path("M 36,100 Q 36,92 38,86", stroke="#ffffff", sw=7, op=0.6)
    return s


FLAME_OUT = ["#ff8a1f", "#ff6a1f", "#ff3d3d", "#3d8bff", "#a44dff"]
FLAME_MID = ["#ffd21f", "#ffc21f", "#ffb01f", "#7fe0ff", "#ff7ae0"]


def turbo_flame(level):
    # Long enough to read as a boost behind a 2.5-unit car even at level 1.
    length = 100 + 40 * (level - 1)
    height = 44 + 10 * (level - 1)
    w, h = length + 10, height + 10
    s = Svg(w, h)
    cy = h / 2
    def flame(l, hh, fill, stroke=None, sw=None, wob=0):
        x1 = w - 4
        x0 = x1 - l
        d = (f"M {x1},{cy - hh / 2} Q {x1 - l * 0.45},{cy - hh * 0.55 - wob} {x0 + l * 0.2},{cy - hh * 0.22} "
             f"L {x0},{cy - hh * 0.12} Q {x0 + l * 0.1},{cy} {x0},{cy + hh * 0.12} L {x0 + l * 0.2},{cy + hh * 0.22} "
             f"Q {x1 - l * 0.45},{cy + hh * 0.55 + wob} {x1},{cy + hh / 2} Z")
        s.path(d, fill=fill, stroke=stroke, sw=sw)
    c = level - 1
    flame(length, height, s.lin(w - length, 0, w, 0, [(0, FLAME_OUT[c], 0.0), (0.35, FLAME_OUT[c], 0.85), (1, FLAME_OUT[c])]),
          stroke=shade(FLAME_OUT[c], -0.35), sw=3)
    flame(length * 0.72, height * 0.66, s.lin(w - length, 0, w, 0, [(0, FLAME_MID[c], 0), (0.5, FLAME_MID[c]), (1, "#ffffff")]))
    flame(length * 0.42, height * 0.32, "#ffffff")
    if level >= 3:
        for i in range(level - 2):
            y = cy + (-1) ** i * height * (0.25 + 0.08 * i)
            x = w - length * (0.55 + 0.12 * i)
            s.line(x, y, x - 18 - 6 * level, y, FLAME_MID[c], 3, op=0.8)
    return s


def brake_light():
    # A lit tail lamp: a red glow round a bright core, drawn over the vehicle's own lamp.
    s = Svg(140, 140)
    s.circle(70, 70, 68, fill=s.rad(70, 70, 68, [(0, "#ff5a4a", 0.85), (0.35, "#ff2a2a", 0.5), (1, "#ff2a2a", 0)]))
    s.circle(70, 70, 18, fill=s.rad(64, 64, 22, [(0, "#fff2e0"), (0.5, "#ff7a5a"), (1, "#e8262e")]), stroke=OUTLINE, sw=3.5)
    s.circle(64, 63, 5, fill="#ffffff", op=0.9)
    return s


def sparks():
    # Sparks thrown back from a rim scraping the road (a flat tyre): hot streaks and dots.
    s = Svg(120, 70)
    for (x0, y0, x1, y1, w) in [(112, 62, 58, 30, 5), (110, 64, 40, 48, 4), (114, 60, 76, 12, 4), (108, 66, 22, 60, 3)]:
        s.line(x0, y0, x1, y1, "#ff8a1f", w + 3, op=0.8)
        s.line(x0, y0, x1, y1, "#fff2a0", w)
    for (x, y, r) in [(50, 22, 4), (30, 40, 3.5), (64, 8, 3), (14, 54, 3)]:
        s.circle(x, y, r, fill="#fff6b0", stroke="#ff8a1f", sw=2)
    return s


def aura():
    s = Svg(340, 110)
    def inner():
        s.circle(0, 0, 100, fill=s.rad(0, 0, 100, [(0, "#fff7b0", 0.9), (0.45, "#ffd23f", 0.55), (0.8, "#3fd8ff", 0.25), (1, "#3fd8ff", 0)]))
    s.group("translate(170,55) scale(1.68,0.52)", inner)
    s.group("translate(170,55) scale(1.2,0.3)", lambda: s.circle(0, 0, 100, stroke="#ffffff", sw=4, op=0.45))
    return s


def master_pointer(scale):
    w, h = int(100 * scale), int(130 * scale)
    s = Svg(w, h)
    def inner():
        s.path("M 50,128 L 30,88 L 70,88 Z", fill="#ff8a1f", stroke=OUTLINE, sw=5)
        s.circle(50, 52, 42, fill=s.rad(38, 38, 56, [(0, "#ffe982"), (0.6, "#ffb21f"), (1, "#f07a00")]), stroke=OUTLINE, sw=5)
        s.circle(50, 52, 32, fill="#ffffff", stroke="#d06a00", sw=3)
        # mortarboard: the teacher
        s.path(poly([(20, 46), (50, 32), (80, 46), (50, 60)]), fill="#2b3350", stroke=OUTLINE, sw=3)
        s.path("M 34,54 L 34,66 Q 50,76 66,66 L 66,54 L 50,62 Z", fill="#3a4468", stroke=OUTLINE, sw=3)
        s.path("M 74,49 L 74,66", stroke="#ffd23f", sw=3.5)
        s.circle(74, 68, 4, fill="#ffd23f", stroke=OUTLINE, sw=2)
        s.path("M 20,34 A 34,34 0 0 1 40,16", stroke="#ffffff", sw=5, op=0.8)
    s.group(f"scale({scale})", inner)
    return s


def build(art):
    m = Manifest(f"{art}/items")
    def put(address, svg, file, pivot=None, labels=LBL):
        svg.save(f"{art}/items/{file}")
        m.add(address, file, labels=labels, pivot=pivot)
    put("items_coin", coin(), "coin.svg")
    put("items_fuel", fuel(), "fuel.svg")
    put("items_oil", oil(), "oil.svg")
    put("items_block", block(False), "block.svg")
    put("items_block_broken", block(True), "block_broken.svg")
    put("items_shield", shield(), "shield.svg")
    put("items_death", death(), "death.svg")
    put("items_star", star_item(), "star.svg")
    put("items_teacher_direction", teacher_direction(), "teacher_direction.svg")
    for i in range(1, 6):
        put(f"items_turbo_{i}", turbo(i), f"turbo_{i}.svg")
    m.save()

    f = Manifest(f"{art}/fx")
    def fx(address, svg, file, pivot=None, labels=None):
        svg.save(f"{art}/fx/{file}")
        f.add(address, file, pivot=pivot, labels=labels)
    fx("fx_coin_collected", fx_burst("#ffb21f", "#fff3a0", fx_coin), "coin_collected.svg")
    fx("fx_fuel_collected", fx_burst("#32c856", "#d8ffe0", fx_fuel), "fuel_collected.svg")
    fx("fx_shield_bubble", shield_bubble(), "shield_bubble.svg")
    for i in range(1, 6):
        fx(f"fx_turbo_{i}", turbo_flame(i), f"turbo_flame_{i}.svg", pivot=(1.0, 0.5))
    fx("vehicle_aura", aura(), "vehicle_aura.svg")
    fx("fx_brake_light", brake_light(), "brake_light.svg")
    fx("fx_flat_tyre_sparks", sparks(), "flat_tyre_sparks.svg", pivot=(1.0, 0.0))
    fx("master_pointer_m1", master_pointer(1.0), "master_pointer_m1.svg", pivot=(0.5, 0.0))
    fx("master_pointer_m2", master_pointer(0.85), "master_pointer_m2.svg", pivot=(0.5, 0.0))
    return f

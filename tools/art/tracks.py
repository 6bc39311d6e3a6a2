"""Track tiles: far backgrounds, borders, road edges and the road of the four maps, plus the finish
lines. Every tile is 2400 px (24 units) wide; anything crossing an edge is drawn twice (x and
x +/- 2400) and the variants share their edge content, so tiles join in any order."""
import math
from svgkit import Svg, Manifest, OUTLINE, poly, shade, Rng, fmt, rounded_star

W = 2400
TAU = math.pi * 2


def wrapped(fn, x, margin=300):
    fn(x)
    if x < margin:
        fn(x + W)
    if x > W - margin:
        fn(x - W)


def ridge(s, base, terms, fill, stroke=None, sw=None, bottom=None, variant=None, step=16):
    """A periodic skyline: base + sum(a*sin(k*2pi*x/W + p)); `variant` adds terms faded out at the edges."""
    pts = []
    for i in range(0, W + step, step):
        x = min(i, W)
        y = base + sum(a * math.sin(k * TAU * x / W + p) for a, k, p in terms)
        if variant:
            y += math.sin(math.pi * x / W) ** 2 * sum(a * math.sin(k * TAU * x / W + p) for a, k, p in variant)
        pts.append((x, y))
    b = bottom if bottom is not None else s.h + 10
    d = poly([(-10, pts[0][1])] + pts + [(W + 10, pts[-1][1]), (W + 10, b), (-10, b)])
    s.path(d, fill=fill, stroke=stroke, sw=sw)
    return pts


def cloud(s, x, y, k=1.0):
    def one(cx):
        parts = [(0, 0, 40), (38, -14, 34), (74, 2, 30), (-34, 8, 26)]
        for dx, dy, r in parts:
            s.circle(cx + dx * k, y + dy * k, r * k + 3, fill="#ffffff", stroke="#b9d9ef", sw=4)
        for dx, dy, r in parts:
            s.circle(cx + dx * k, y + dy * k, r * k, fill="#ffffff")
        s.ellipse(cx + 20 * k, y + 22 * k, 80 * k, 12 * k, fill="#dceefa")
    wrapped(one, x)


def sky(s, top, bottom, h=None):
    s.rect(-10, 0, W + 20, h or s.h, fill=s.lin(0, 0, 0, h or s.h, [(0, top), (1, bottom)]))


def tree(s, x, ground, r, col="#3fae4a"):
    def one(cx):
        s.rect(cx - r * 0.14, ground - r * 1.3, r * 0.28, r * 1.3, fill="#8a5a32", stroke=OUTLINE, sw=3)
        s.circle(cx, ground - r * 1.6, r, fill=s.rad(cx - r * 0.4, ground - r * 2.0, r * 1.6, [(0, shade(col, 0.35)), (1, shade(col, -0.2))]),
                 stroke=OUTLINE, sw=3.5)
        s.circle(cx - r * 0.35, ground - r * 1.9, r * 0.28, fill="#ffffff", op=0.25)
    wrapped(one, x)


# ---------------------------------------------------------------- far backgrounds (2400 x 500)
BG_H = 500


def bg_hills(variant):
    s = Svg(W, BG_H)
    rng = Rng(11 + variant * 7)
    sky(s, "#5cc4ff", "#d9f5ff")
    s.circle(560, 120, 70, fill=s.rad(560, 120, 140, [(0, "#fff7c0", 0.9), (1, "#fff7c0", 0)]))
    s.circle(560, 120, 46, fill="#fff3a0", stroke="#ffd23f", sw=5)
    for i in range(5):
        cloud(s, 200 + i * 480 + (variant * 150), 90 + (i % 3) * 45, 0.8 + 0.15 * (i % 2))
    ridge(s, 330, [(30, 2, 0.3), (18, 5, 1.1)], "#9cc7e8", variant=[(25, 3, 0.7 * variant)])
    ridge(s, 380, [(26, 3, 1.0), (14, 7, 0.2)], s.lin(0, 300, 0, 500, [(0, "#7fd36a"), (1, "#4ea84a")]), stroke=OUTLINE, sw=4,
          variant=[(20, 4, 1.3 + variant)])
    pts = ridge(s, 430, [(18, 4, 2.0), (10, 9, 0.5)], s.lin(0, 380, 0, 500, [(0, "#5ec454"), (1, "#3a9440")]), stroke=OUTLINE, sw=4)
    # trees on the near ridge; positions share one seed at the edges
    for i in range(14):
        x = 80 + i * 170 + rng.uni(-40, 40)
        y = pts[int(x / 16)][1] + 6
        tree(s, x, y, 18 + rng.uni(0, 10), ["#3fae4a", "#2f9a52", "#66c23a"][i % 3])
    if variant == 1:
        # red barn on the hill
        bx, by = 1300, pts[int(1300 / 16)][1] - 4
        s.path(poly([(bx - 50, by), (bx - 50, by - 50), (bx, by - 82), (bx + 50, by - 50), (bx + 50, by)]), fill="#d8443a", stroke=OUTLINE, sw=4)
        s.rect(bx - 16, by - 34, 32, 34, fill="#ffffff", stroke=OUTLINE, sw=3)
        s.path(f"M {bx - 16},{by - 34} L {bx + 16},{by} M {bx + 16},{by - 34} L {bx - 16},{by}", stroke="#d8443a", sw=3)
    else:
        # windmill
        wx, wy = 1250, pts[int(1250 / 16)][1] - 2
        s.path(poly([(wx - 18, wy), (wx - 10, wy - 90), (wx + 10, wy - 90), (wx + 18, wy)]), fill="#f3efe6", stroke=OUTLINE, sw=4)
        for a in (20, 110, 200, 290):
            r = math.radians(a)
            s.path(poly([(wx, wy - 90), (wx + 70 * math.cos(r) - 9 * math.sin(r), wy - 90 + 70 * math.sin(r) + 9 * math.cos(r)),
                         (wx + 70 * math.cos(r), wy - 90 + 70 * math.sin(r))]), fill="#ffffff", stroke=OUTLINE, sw=3)
        s.circle(wx, wy - 90, 7, fill="#d8443a", stroke=OUTLINE, sw=3)
    return s


def building(s, x, ground, w, h, col, win="#ffe9a0", roof=None):
    def one(bx):
        s.rect(bx, ground - h, w, h + 20, fill=s.lin(bx, 0, bx + w, 0, [(0, shade(col, 0.15)), (1, shade(col, -0.15))]), stroke=OUTLINE, sw=4)
        cols = max(1, int((w - 16) / 22))
        rows = max(1, int((h - 24) / 30))
        for r in range(rows):
            for c in range(cols):
                lit = (r * 7 + c * 3 + int(bx)) % 5 != 0
                s.rect(bx + 10 + c * 22, ground - h + 14 + r * 30, 12, 16, fill=win if lit else shade(col, -0.35), rx=2)
        if roof == "antenna":
            s.line(bx + w / 2, ground - h, bx + w / 2, ground - h - 40, OUTLINE, 4)
            s.circle(bx + w / 2, ground - h - 42, 5, fill="#ff4d4d", stroke=OUTLINE, sw=2)
        elif roof == "tank":
            s.rect(bx + 14, ground - h - 26, 30, 26, fill="#8a6a4a", stroke=OUTLINE, sw=3)
    wrapped(one, x, margin=260)


def bg_city(variant):
    s = Svg(W, BG_H)
    rng = Rng(31 + variant)
    sky(s, "#6fb6ff", "#ffe0c2")
    for i in range(4):
        cloud(s, 300 + i * 600 + variant * 200, 80 + (i % 2) * 50, 0.7)
    edge = Rng(5)
    # far skyline silhouettes
    for i in range(24):
        h = 160 + edge.uni(0, 160)
        s.rect(i * 100 + 4, 480 - h, 92, h + 20, fill="#a9c4e6")
    palette = ["#4f6fa8", "#6a5aa0", "#3f8f9a", "#c2705a", "#5a7fbf", "#8a6aa8"]
    # the building across the seam is the same in both variants
    building(s, -70, 490, 140, 250, "#3f8f9a", roof="antenna")
    x = 84
    i = 0
    while True:
        w = 90 + rng.uni(0, 70)
        if x + w > W - 84:
            w = W - 84 - x
            if w < 60:
                break
        h = 120 + rng.uni(0, 190)
        building(s, x, 490, w, h, palette[i % len(palette)], roof=["antenna", "tank", None][i % 3])
        x += w + 14
        i += 1
    return s


def boat(s, x, y, k=1.0):
    s.path(f"M {x - 40 * k},{y} L {x + 40 * k},{y} L {x + 28 * k},{y + 14 * k} L {x - 28 * k},{y + 14 * k} Z", fill="#ffffff", stroke=OUTLINE, sw=3)
    s.line(x, y, x, y - 70 * k, OUTLINE, 3)
    s.path(f"M {x + 3},{y - 66 * k} L {x + 40 * k},{y - 8} L {x + 3},{y - 8} Z", fill="#ff6a5a", stroke=OUTLINE, sw=3)
    s.path(f"M {x - 3},{y - 56 * k} L {x - 30 * k},{y - 8} L {x - 3},{y - 8} Z", fill="#ffffff", stroke=OUTLINE, sw=3)


def bg_sea(variant):
    s = Svg(W, BG_H)
    sky(s, "#3fb6ff", "#c9f1ff", 330)
    s.circle(2000, 120, 48, fill="#fff3a0", stroke="#ffd23f", sw=5)
    for i in range(5):
        cloud(s, 150 + i * 480 + variant * 220, 80 + (i % 3) * 40, 0.75)
    ridge(s, 300, [(20, 2, 0.4), (12, 5, 2.0)], "#8fb7d8", bottom=340, variant=[(30, 3, 1.0 + variant)])
    s.rect(-10, 320, W + 20, 200, fill=s.lin(0, 320, 0, 500, [(0, "#2fa8e0"), (1, "#1a7fc8")]))
    s.line(-10, 321, W + 10, 321, "#ffffff", 3, op=0.7)
    r = Rng(70)
    for i in range(40):
        x = r.uni(0, W)
        y = r.uni(340, 480)
        l = r.uni(30, 80)
        wrapped(lambda cx: s.path(f"M {cx},{y} q {l / 4},-6 {l / 2},0 t {l / 2},0", stroke="#ffffff", sw=3, op=0.6), x)
    if variant == 1:
        # lighthouse on a rock
        lx = 1200
        s.path("M 1120,360 Q 1150,320 1200,318 Q 1260,320 1290,360 Z", fill="#8a8f9a", stroke=OUTLINE, sw=4)
        s.path(poly([(lx - 26, 330), (lx - 16, 170), (lx + 16, 170), (lx + 26, 330)]), fill="#ffffff", stroke=OUTLINE, sw=4)
        for yy in (200, 260):
            s.path(poly([(lx - 21, yy + 30), (lx - 19, yy), (lx + 19, yy), (lx + 21, yy + 30)]), fill="#e8403a")
        s.path(poly([(lx - 26, 330), (lx - 16, 170), (lx + 16, 170), (lx + 26, 330)]), stroke=OUTLINE, sw=4)
        s.rect(lx - 20, 146, 40, 26, fill="#ffe982", stroke=OUTLINE, sw=4)
        s.path(f"M {lx - 24},146 L {lx},124 L {lx + 24},146 Z", fill="#e8403a", stroke=OUTLINE, sw=4)
        boat(s, 700, 380, 0.9)
    else:
        boat(s, 900, 370, 1.0)
        boat(s, 1600, 395, 0.7)
    for (x, y) in [(500, 180), (540, 200), (1700, 160)]:
        s.path(f"M {x - 14},{y} q 7,-8 14,0 q 7,-8 14,0", stroke=OUTLINE, sw=3)
    return s


def plane(s, x, y, k=1.0, col="#ffffff"):
    def P(px, py):
        return (x + px * k, y + py * k)
    s.path(poly([P(-90, 0), P(70, -6), P(96, 2), P(70, 12), P(-84, 12)]), fill=col, stroke=OUTLINE, sw=3)
    s.path(poly([P(-84, 2), P(-100, -34), P(-80, -34), P(-56, 2)]), fill="#2d86f0", stroke=OUTLINE, sw=3)
    s.path(poly([P(-10, 4), P(-40, 34), P(-20, 34), P(26, 6)]), fill=shade(col, -0.12), stroke=OUTLINE, sw=3)
    for i in range(7):
        s.circle(*P(-50 + i * 15, 3), 2.5 * k, fill="#2b3350")


def bg_airport(variant):
    s = Svg(W, BG_H)
    sky(s, "#56b0ff", "#e2f3ff")
    for i in range(4):
        cloud(s, 200 + i * 600 + variant * 250, 90 + (i % 2) * 60, 0.8)
    plane(s, 900 + variant * 600, 150 - variant * 40, 1.1)
    # distant city
    e = Rng(9)
    for i in range(30):
        h = 40 + e.uni(0, 90)
        s.rect(i * 80 + 4, 400 - h, 72, h + 10, fill="#b8cde6")
    s.rect(-10, 398, W + 20, 120, fill=s.lin(0, 398, 0, 500, [(0, "#7fbf5a"), (1, "#5a9a48")]))
    if variant == 0:
        # control tower and terminal
        tx = 1500
        s.path(poly([(tx - 20, 430), (tx - 14, 220), (tx + 14, 220), (tx + 20, 430)]), fill="#e9edf3", stroke=OUTLINE, sw=4)
        s.path(poly([(tx - 56, 220), (tx - 44, 180), (tx + 44, 180), (tx + 56, 220)]), fill="#3fa8e0", stroke=OUTLINE, sw=4)
        s.rect(tx - 40, 166, 80, 14, fill="#e9edf3", stroke=OUTLINE, sw=4)
        s.line(tx, 166, tx, 140, OUTLINE, 4)
        s.circle(tx, 138, 6, fill="#ff4d4d", stroke=OUTLINE, sw=2)
        s.rect(500, 330, 800, 110, fill=s.lin(0, 330, 0, 440, [(0, "#dfe7f0"), (1, "#b9c6d6")]), stroke=OUTLINE, sw=4)
        s.path("M 490,334 Q 900,280 1310,334 Z", fill="#f3f6fa", stroke=OUTLINE, sw=4)
        for i in range(16):
            s.rect(520 + i * 48, 352, 36, 56, fill=s.lin(0, 352, 0, 408, [(0, "#8fd6ff"), (1, "#3f8fd0")]), rx=3)
    else:
        for hx in (600, 1100):
            s.path(f"M {hx},440 L {hx},360 Q {hx + 190},270 {hx + 380},360 L {hx + 380},440 Z", fill="#c9d2dc", stroke=OUTLINE, sw=4)
            for i in range(1, 8):
                s.line(hx + i * 47.5, 440, hx + i * 47.5, 330 if 2 < i < 6 else 350, "#a9b4c0", 3)
            s.rect(hx + 110, 380, 160, 60, fill="#59636f", stroke=OUTLINE, sw=3)
        plane(s, 1800, 420, 0.9)
    s.rect(-10, 440, W + 20, 70, fill="#8c96a3")
    s.line(-10, 440, W + 10, 440, OUTLINE, 4)
    return s


# ---------------------------------------------------------------- strips
def grass_strip(h, top_col, bot_col, seed, flowers=True, tufts=True):
    s = Svg(W, h)
    s.rect(-10, 0, W + 20, h, fill=s.lin(0, 0, 0, h, [(0, top_col), (1, bot_col)]))
    r = Rng(seed)
    for _ in range(int(h * 0.9)):
        x, y = r.uni(0, W), r.uni(6, h - 6)
        k = 0.6 + y / h
        if tufts:
            wrapped(lambda cx: s.path(f"M {cx - 6 * k},{y} l {3 * k},{-12 * k} l {3 * k},{12 * k} l {3 * k},{-10 * k} l {3 * k},{10 * k}",
                                      stroke=shade(bot_col, -0.2), sw=2.5), x, 30)
    if flowers:
        for _ in range(int(h / 4)):
            x, y = r.uni(0, W), r.uni(14, h - 10)
            col = ["#ffffff", "#ffd23f", "#ff6ab0", "#b98cff"][int(r.uni(0, 4))]
            wrapped(lambda cx: (s.circle(cx, y, 5, fill=col, stroke=OUTLINE, sw=1.5), s.circle(cx, y, 2, fill="#ff9a1f")), x, 20)
    return s


def bush(s, x, y, r):
    def one(cx):
        for dx, dy, k in [(-0.8, 0.2, 0.7), (0.8, 0.2, 0.7), (0, -0.2, 1.0)]:
            s.circle(cx + dx * r, y + dy * r, r * k + 3, fill=OUTLINE)
        for dx, dy, k in [(-0.8, 0.2, 0.7), (0.8, 0.2, 0.7), (0, -0.2, 1.0)]:
            s.circle(cx + dx * r, y + dy * r, r * k, fill=s.rad(cx - r * 0.5, y - r, r * 2, [(0, "#7ee05a"), (1, "#2f8f3c")]))
    wrapped(one, x, 80)


def paving(h, base, joint, seed, tile=100):
    s = Svg(W, h)
    s.rect(-10, 0, W + 20, h, fill=s.lin(0, 0, 0, h, [(0, shade(base, 0.08)), (1, shade(base, -0.1))]))
    for y in range(0, h, tile // 2):
        off = (y // (tile // 2)) % 2 * tile / 2
        s.line(0, y, W, y, joint, 3)
        for x in range(0, W + tile, tile):
            s.line(x + off, y, x + off, y + tile / 2, joint, 3)
    return s


def sand_strip(h, seed):
    s = Svg(W, h)
    s.rect(-10, 0, W + 20, h, fill=s.lin(0, 0, 0, h, [(0, "#ffe6a8"), (1, "#f2c977")]))
    r = Rng(seed)
    for _ in range(h * 2):
        x, y = r.uni(0, W), r.uni(0, h)
        wrapped(lambda cx: s.circle(cx, y, 2, fill="#d9a85a", op=0.6), x, 10)
    return s


def shell(s, x, y, k=1.0):
    def one(cx):
        s.path(f"M {cx - 14 * k},{y} Q {cx},{y - 22 * k} {cx + 14 * k},{y} Z", fill="#ffb3a8", stroke=OUTLINE, sw=2.5)
        for d in (-7, 0, 7):
            s.line(cx, y - 2, cx + d * k, y - 14 * k, "#e27a6a", 2)
    wrapped(one, x, 30)


def starfish(s, x, y, k=1.0):
    wrapped(lambda cx: s.path(rounded_star(cx, y, 16 * k, 7 * k, rot=-90, round_k=0.3), fill="#ff8a4a", stroke=OUTLINE, sw=2.5), x, 30)


def border_top(mapn):
    h = 110
    if mapn == 1:
        s = grass_strip(h, "#6fd05a", "#4eb04a", 101)
        for i in range(12):
            bush(s, 100 + i * 200, 50, 22 + (i % 3) * 4)
    elif mapn == 2:
        s = paving(h, "#c9ccd6", "#a6aab6", 102, tile=80)
        for i in range(6):
            x = 200 + i * 400
            def planter(cx):
                s.rect(cx - 40, 50, 80, 40, fill="#8a6a50", stroke=OUTLINE, sw=3, rx=4)
                bush(s, cx, 42, 20)
            wrapped(planter, x, 60)
            def hydrant(cx):
                s.rect(cx - 9, 56, 18, 34, fill="#e8403a", stroke=OUTLINE, sw=3, rx=5)
                s.rect(cx - 14, 64, 28, 8, fill="#e8403a", stroke=OUTLINE, sw=2)
            wrapped(hydrant, x + 200, 30)
    elif mapn == 3:
        s = sand_strip(h, 103)
        r = Rng(3)
        for i in range(10):
            shell(s, 120 + i * 240 + r.uni(-40, 40), 80, 0.9)
            starfish(s, 240 + i * 240, 50, 0.8)
    else:
        s = Svg(W, h)
        s.rect(-10, 0, W + 20, h, fill=s.lin(0, 0, 0, h, [(0, "#7fbf5a"), (0.45, "#6aaa4e"), (0.46, "#8c96a3"), (1, "#7a8391")]))
        s.line(-10, 51, W + 10, 51, OUTLINE, 3)
        for i in range(24):
            x = 50 + i * 100
            s.rect(x - 30, 74, 60, 6, fill="#ffd23f")
            s.circle(x, 44, 6, fill="#3f8fff", stroke=OUTLINE, sw=2)
    return s


def border_bot(mapn):
    h = 340
    if mapn == 1:
        s = grass_strip(h, "#58c04e", "#3a9a44", 201)
        r = Rng(4)
        for i in range(8):
            bush(s, 150 + i * 300 + r.uni(-60, 60), 120 + (i % 2) * 120, 34)
        for i in range(6):
            x = 300 + i * 400
            wrapped(lambda cx: (s.ellipse(cx, 250, 30, 18, fill="#a9b0ba", stroke=OUTLINE, sw=3),
                                s.ellipse(cx - 8, 244, 12, 5, fill="#ffffff", op=0.5)), x, 40)
    elif mapn == 2:
        s = paving(h, "#c3c7d1", "#9fa4b1", 202)
        s.rect(-10, 200, W + 20, 140, fill=s.lin(0, 200, 0, 340, [(0, "#5ec454"), (1, "#3a9440")]))
        s.line(-10, 200, W + 10, 200, OUTLINE, 4)
        for i in range(6):
            x = 200 + i * 400
            wrapped(lambda cx: (s.ellipse(cx, 110, 44, 18, fill="#6a707c", stroke=OUTLINE, sw=3),
                                s.path(f"M {cx - 30},110 L {cx + 30},110 M {cx - 20},100 L {cx + 20},100 M {cx - 20},120 L {cx + 20},120", stroke="#4a4f59", sw=3)), x, 60)
            tree(s, x + 200, 300, 40)
    elif mapn == 3:
        s = sand_strip(h, 203)
        r = Rng(8)
        for i in range(6):
            x = 200 + i * 400
            def towel(cx, c=["#ff5a7a", "#3fb6ff", "#ffd23f"][i % 3]):
                s.path(poly([(cx - 80, 150), (cx + 60, 140), (cx + 80, 220), (cx - 60, 230)]), fill=c, stroke=OUTLINE, sw=3)
                s.path(poly([(cx - 40, 145), (cx - 20, 143), (cx - 2, 226), (cx - 22, 228)]), fill="#ffffff", op=0.8)
            wrapped(towel, x, 100)
            shell(s, x + 200 + r.uni(-50, 50), 80)
            starfish(s, x + 120, 290, 1.1)
    else:
        s = Svg(W, h)
        s.rect(-10, 0, W + 20, h, fill=s.lin(0, 0, 0, h, [(0, "#8c96a3"), (1, "#737c8a")]))
        for i in range(12):
            s.rect(40 + i * 200, 130, 120, 22, fill="#ffffff", op=0.9)
        s.rect(-10, 240, W + 20, 100, fill=s.lin(0, 240, 0, 340, [(0, "#7fbf5a"), (1, "#5a9a48")]))
        s.line(-10, 240, W + 10, 240, OUTLINE, 4)
        for i in range(24):
            x = 50 + i * 100
            s.rect(x - 6, 222, 12, 18, fill="#59636f", stroke=OUTLINE, sw=2)
            s.circle(x, 220, 7, fill=s.rad(x, 220, 9, [(0, "#ffffff"), (1, "#ffd23f")]), stroke=OUTLINE, sw=2)
    return s


# ---------------------------------------------------------------- road edges
def road_border_top(mapn, v):
    h = 70
    s = Svg(W, h)
    if mapn in (1, 3):
        rail = "#c9d2dc" if mapn == 1 else "#ffffff"
        for i in range(12):
            x = 100 + i * 200
            s.rect(x - 7, 14, 14, 56, fill=s.lin(x - 7, 0, x + 7, 0, [(0, "#ffffff"), (1, "#8c96a3")]) if mapn == 1 else "#c98a4a",
                   stroke=OUTLINE, sw=3)
        for y in (18, 40):
            s.rect(-10, y, W + 20, 14, fill=s.lin(0, y, 0, y + 14, [(0, "#ffffff"), (1, rail)]) if mapn == 1 else "#f3efe6", stroke=OUTLINE, sw=3.5)
        if v == 2:
            for i in range(12):
                x = 100 + i * 200
                s.rect(x - 8, 22, 16, 26, fill="#e8403a" if mapn == 1 else "#3fb6ff", stroke=OUTLINE, sw=2.5, rx=3)
                s.rect(x - 4, 26, 8, 6, fill="#ffffff", op=0.8)
    elif mapn == 2:
        s.rect(-10, 30, W + 20, 40, fill=s.lin(0, 30, 0, 70, [(0, "#e6e8ee"), (1, "#a6aab6")]), stroke=OUTLINE, sw=3.5)
        for i in range(24):
            s.line(i * 100, 32, i * 100, 68, "#8c909c", 3)
        for i in range(12):
            x = 100 + i * 200
            s.rect(x - 8, 4, 16, 36, fill="#3a4050" if v == 1 else "#ffd23f", stroke=OUTLINE, sw=3, rx=6)
            s.rect(x - 8, 12, 16, 6, fill="#ffd23f" if v == 1 else OUTLINE)
    else:
        s.rect(-10, 22, W + 20, 40, fill="#ffd23f", stroke=OUTLINE, sw=3.5)
        for i in range(48):
            x0 = i * 50
            s.path(poly([(x0, 24), (x0 + 22, 24), (x0 + 2, 60), (x0 - 20, 60)]), fill="#1d2130")
        s.rect(-10, 22, W + 20, 40, stroke=OUTLINE, sw=3.5)
        if v == 2:
            for i in range(12):
                x = 100 + i * 200
                s.rect(x - 5, 6, 10, 16, fill="#59636f", stroke=OUTLINE, sw=2)
                s.circle(x, 6, 6, fill="#3f8fff", stroke=OUTLINE, sw=2)
    return s


def road_border_bot(mapn, v):
    h = 50
    s = Svg(W, h)
    c2 = {1: "#e8403a", 2: "#ffd23f", 3: "#2d86f0", 4: "#1d2130"}[mapn]
    c1 = "#ffffff" if mapn != 4 else "#ffd23f"
    s.rect(-10, 4, W + 20, 42, fill=c1, stroke=OUTLINE, sw=4)
    for i in range(12):
        s.path(poly([(i * 200 + 100, 6), (i * 200 + 200, 6), (i * 200 + 190, 44), (i * 200 + 90, 44)]), fill=c2)
    s.rect(-10, 4, W + 20, 12, fill="#ffffff", op=0.35)
    s.rect(-10, 4, W + 20, 42, stroke=OUTLINE, sw=4)
    if v == 2:
        for i in range(4):
            x = 300 + i * 600
            s.rect(x - 40, 12, 80, 26, fill="#4a4f59", stroke=OUTLINE, sw=3, rx=3)
            for k in range(5):
                s.line(x - 30 + k * 15, 16, x - 30 + k * 15, 34, "#2b2f38", 4)
    return s


# ---------------------------------------------------------------- road (5 lanes of 1.24 units)
ROAD_H = 620
LANE_H = 124


def road(mapn):
    s = Svg(W, ROAD_H)
    base = {1: "#5b6170", 2: "#4f5462", 3: "#676470", 4: "#5e6573"}[mapn]
    s.rect(-10, 0, W + 20, ROAD_H, fill=s.lin(0, 0, 0, ROAD_H, [(0, shade(base, 0.12)), (1, shade(base, -0.12))]))
    r = Rng(500 + mapn)
    for _ in range(900):
        x, y = r.uni(0, W), r.uni(14, ROAD_H - 14)
        c = "#ffffff" if r.next() < 0.5 else "#000000"
        wrapped(lambda cx: s.circle(cx, y, r.uni(1.5, 3.5), fill=c, op=0.07), x, 10)
    # repaired patches and a few cracks keep the asphalt from looking like a flat fill
    for i in range(7):
        x, y = r.uni(0, W), r.uni(40, ROAD_H - 90)
        pw, ph = r.uni(120, 260), r.uni(30, 60)
        wrapped(lambda cx: s.rect(cx, y, pw, ph, rx=10, fill=shade(base, -0.18), op=0.55), x, 300)
    for i in range(6):
        x, y = r.uni(100, W - 200), r.uni(30, ROAD_H - 30)
        s.path(f"M {x:.0f},{y:.0f} l 18,6 l 10,-8 l 22,10 l 8,-4", stroke=shade(base, -0.35), sw=2.5, op=0.7)
    for lane in range(5):
        yc = lane * LANE_H + LANE_H / 2
        for dy in (-28, 28):
            s.rect(-10, yc + 22 + dy * 0.3, W + 20, 10, fill="#000000", op=0.06)
    edge = "#ffd23f" if mapn == 4 else "#ffffff"
    s.rect(-10, 6, W + 20, 10, fill=edge)
    s.rect(-10, ROAD_H - 16, W + 20, 10, fill=edge)
    for k in range(1, 5):
        y = k * LANE_H
        for i in range(12):
            s.rect(i * 200 + 40, y - 5, 120, 10, fill="#ffffff", rx=4, op=0.92)
    s.rect(-10, 0, W + 20, 4, fill=OUTLINE)
    s.rect(-10, ROAD_H - 4, W + 20, 4, fill=OUTLINE)
    return s


# ---------------------------------------------------------------- finish lines
FIN_H = 640


def finish_line(academy):
    w = 140 if not academy else 220
    s = Svg(w, FIN_H)
    sq = 28
    x0 = (w - sq * 3) / 2
    dark, light = ("#1d2130", "#ffffff") if not academy else ("#2346a8", "#ffffff")
    # painted white bands either side, then the chequers
    s.rect(x0 - 16, 0, sq * 3 + 32, FIN_H, fill="#ffffff", op=0.85)
    s.rect(x0 - 4, 0, sq * 3 + 8, FIN_H, fill=OUTLINE)
    for row in range(FIN_H // sq + 1):
        for c in range(3):
            s.rect(x0 + c * sq, row * sq, sq, sq, fill=dark if (row + c) % 2 == 0 else light)
    if academy:
        s.rect(x0 - 4, 0, 4, FIN_H, fill="#ffcc33")
        s.rect(x0 + sq * 3, 0, 4, FIN_H, fill="#ffcc33")
        cols = ["#ff4d4d", "#ffd23f", "#3fb6ff", "#3ee06a"]
        # bunting strings on both sides of the line
        for side, xs in ((0, x0 - 20), (1, x0 + sq * 3 + 20)):
            s.line(xs, 0, xs, FIN_H, "#59636f", 3)
            for i in range(13):
                y = 10 + i * 48 + side * 24
                tip = xs - 30 if side == 0 else xs + 30
                s.path(poly([(xs, y), (tip, y + 13), (xs, y + 26)]), fill=cols[(i + side * 2) % 4], stroke=OUTLINE, sw=3)
        for y in (56, FIN_H - 56):
            s.circle(w / 2, y, 30, fill="#ffffff", stroke=OUTLINE, sw=4)
            s.path(rounded_star(w / 2, y + 2, 24, 11), fill="#ffd23f", stroke=OUTLINE, sw=3.5)
    return s


BG = {1: bg_hills, 2: bg_city, 3: bg_sea, 4: bg_airport}


def build(art, maps=(1, 2, 3, 4)):
    for n in maps:
        folder = f"{art}/tracks/map{n}"
        m = Manifest(folder)
        addr = f"map_Map{n}"
        def put(name, svg, file):
            svg.save(f"{folder}/{file}")
            m.add(addr, file, name=name, labels=["maps_sprites"])
        put("BG1", BG[n](0), "bg1.svg")
        put("BG2", BG[n](1), "bg2.svg")
        put("bg_border_top", border_top(n), "border_top.svg")
        put("bg_border_bot", border_bot(n), "border_bot.svg")
        for v in (1, 2):
            put(f"bg_road_border_top_{v}", road_border_top(n, v), f"road_border_top_{v}.svg")
            put(f"bg_road_border_bot_{v}", road_border_bot(n, v), f"road_border_bot_{v}.svg")
        put("road", road(n), "road.svg")
        m.save()
    e = Manifest(f"{art}/tracks/elements")
    finish_line(False).save(f"{art}/tracks/elements/finish_line.svg")
    finish_line(True).save(f"{art}/tracks/elements/academy_finish_line.svg")
    e.add("map_finish_line", "finish_line.svg", labels=["maps_elements"])
    e.add("academy_map_finish_line", "academy_finish_line.svg", labels=["maps_elements"])
    e.save()

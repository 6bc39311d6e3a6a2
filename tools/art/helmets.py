"""The 22 helmets: a side view facing right for the race (sits on the pilot's neck) and a larger,
slightly turned drawing for the menus. Plus the animated flames of the fire-soul helmet."""
import math
from svgkit import Svg, Manifest, OUTLINE, poly, shade, rounded_star, star_points

HW, HH = 120, 136
OFF = 20                   # headroom for crests, horns and toppers
NECK = (52, 106)           # pivot of the in-race helmet
TOP = (60, 12)

SHELL = ("M 20,88 Q 8,52 30,26 Q 52,6 82,14 Q 106,24 110,52 L 112,72 Q 110,92 94,98 "
         "L 62,101 Q 40,105 27,100 Q 20,96 20,88 Z")
VISOR = "M 64,42 Q 92,36 108,48 L 111,66 Q 92,74 66,70 Q 58,56 64,42 Z"


def shell_fill(s, base):
    return s.rad(40, 30, 86, [(0, shade(base, 0.5)), (0.45, base), (1, shade(base, -0.45))])


def visor(s, col="#1d2a44", glow=None):
    top = glow or shade(col, 0.45)
    s.path(VISOR, fill=s.lin(64, 40, 108, 72, [(0, top), (1, col)]), stroke=OUTLINE, sw=4)
    s.path("M 72,48 Q 88,44 100,50", stroke="#ffffff", sw=4, op=0.7)


def stripe_over(s, col, w=9, off=0):
    # follows the crown and bends down with it, so offset stripes stay on the shell
    s.path(f"M {24 + off},{84} Q {18 + off},{44} {46 + off * 0.9},{22 + off * 0.15} "
           f"Q {62 + off * 0.8},{12 + off * 0.3} {78 + off * 0.6},{16 + off * 0.6}", stroke=col, sw=w, cap="butt")


# ---- decorations (drawn over the shell fill, under the outline); "above" parts stick out of the shell
def d_stripes(*cols):
    def d(s):
        for i, c in enumerate(cols):
            stripe_over(s, c, 8, i * 12)
    return d


def leopard(s):
    for (x, y, r) in [(34, 40, 6), (50, 30, 5), (30, 62, 7), (46, 56, 5), (40, 78, 6), (58, 82, 5), (56, 24, 4)]:
        s.circle(x, y, r, fill="#7a4a22", stroke="#3a2414", sw=2)
        s.circle(x - 1, y - 1, r * 0.45, fill="#c9a878")
    s.path("M 70,80 L 78,86 L 74,92 L 84,96", stroke="#7a5a3a", sw=2.5)


def bone_top(s):
    s.path("M 30,14 L 78,4", stroke=OUTLINE, sw=13)
    s.path("M 30,14 L 78,4", stroke="#f6eedb", sw=7)
    for (x, y) in [(28, 10), (30, 20), (78, 0), (82, 9)]:
        s.circle(x, y, 6, fill="#f6eedb", stroke=OUTLINE, sw=3)


def circuits(s):
    for d in ["M 24,70 L 38,70 L 46,60 L 58,60", "M 28,44 L 40,44 L 48,34 L 66,34", "M 36,88 L 52,88 L 60,80 L 78,80",
              "M 46,20 L 54,28 L 70,28"]:
        s.path(d, stroke="#27f0ff", sw=3)
        end = d.split("L")[-1].split(",")
        s.circle(float(end[0]), float(end[1]), 3.5, fill="#c8ffff", stroke="#0a8aa8", sw=1.5)
    s.path("M 20,56 L 30,56", stroke="#27f0ff", sw=3)


def bolt(s):
    s.path(poly([(52, 14), (30, 58), (48, 56), (36, 96), (70, 46), (52, 48), (66, 14)]), fill="#ffd21f", stroke=OUTLINE, sw=3.5)
    s.path(poly([(54, 20), (40, 50), (48, 48)], close=False), stroke="#ffffff", sw=2.5, op=0.7)


def fusion(s):
    s.path("M 82,14 Q 106,24 110,52 L 112,72 Q 110,92 94,98 L 62,101 Q 40,70 70,52 Q 96,36 82,14 Z", fill="#2d86f0", op=0.95)
    s.path("M 82,14 Q 96,36 70,52 Q 40,70 62,101", stroke="#ffffff", sw=4, op=0.85)
    s.ellipse(46, 56, 16, 7, stroke="#fff27a", sw=2.5)
    s.group("rotate(60 46 56)", lambda: s.ellipse(46, 56, 16, 7, stroke="#fff27a", sw=2.5))
    s.group("rotate(-60 46 56)", lambda: s.ellipse(46, 56, 16, 7, stroke="#fff27a", sw=2.5))
    s.circle(46, 56, 4, fill="#ffffff")


def bat_ears(s):
    s.path("M 30,30 L 26,0 L 48,18 Z", fill="#2b2236", stroke=OUTLINE, sw=4)
    s.path("M 54,16 L 62,-2 L 74,16 Z", fill="#2b2236", stroke=OUTLINE, sw=4)
    s.path("M 32,24 L 30,8 L 42,18 Z", fill="#ff5a8a", op=0.7)


def bat_emblem(s):
    # A folded bat wing on the side of the shell: three finger bones from the wrist by the visor,
    # the membrane scalloped between their tips.
    wrist, tips = (62, 56), [(30, 24), (20, 52), (28, 82)]
    s.path("M 62,56 Q 46,32 30,24 Q 36,44 20,52 Q 35,62 28,82 Q 48,80 62,56 Z",
           fill=s.lin(20, 24, 62, 82, [(0, "#b48cff"), (1, "#6a3fc8")]), stroke=OUTLINE, sw=2.5)
    for (x, y) in tips:
        s.line(wrist[0], wrist[1], x, y, "#3a2266", 2.5)
    s.path(poly([(30, 24), (24, 18), (33, 21)]), fill="#f6eedb", stroke=OUTLINE, sw=1.5)
    s.circle(wrist[0], wrist[1], 3.5, fill="#3a2266")


def wing(s):
    for i in range(4):
        y = 46 + i * 9
        s.path(f"M 54,{y} Q 34,{y - 14 - i * 2} {10 - i * 4},{y - 24 + i * 6} Q 30,{y - 2} 54,{y + 8} Z", fill="#ffe27a" if i % 2 else "#ffcc33",
               stroke=OUTLINE, sw=2.5)


def zombie(s):
    s.path("M 24,40 Q 34,28 46,26 L 44,40 Q 34,46 24,40 Z", fill="#ff8fb0", stroke=OUTLINE, sw=2.5)
    s.path("M 28,36 Q 34,32 40,34 M 30,40 Q 36,36 42,38", stroke="#d4145a", sw=2)
    for (x1, y1, x2, y2) in [(30, 60, 60, 78), (60, 24, 70, 40)]:
        s.line(x1, y1, x2, y2, "#3a2a22", 3)
        n = 4
        for k in range(1, n):
            x = x1 + (x2 - x1) * k / n
            y = y1 + (y2 - y1) * k / n
            s.line(x - 4, y + 4, x + 4, y - 4, "#3a2a22", 2.5)
    s.rect(36, 82, 16, 10, fill="#8a7a5a", stroke=OUTLINE, sw=2)


def scales(s):
    for row in range(5):
        for i in range(4):
            x = 28 + i * 12 + (row % 2) * 6
            y = 30 + row * 13
            s.path(f"M {x - 6},{y} Q {x},{y + 9} {x + 6},{y}", stroke="#1f6a36", sw=2.5)
    s.ellipse(44, 56, 12, 9, fill="#ffd21f", stroke=OUTLINE, sw=3)
    s.ellipse(44, 56, 2.5, 8, fill=OUTLINE)


def fangs(s):
    s.path(poly([(78, 70), (82, 82), (86, 70)]), fill="#ffffff", stroke=OUTLINE, sw=2.5)
    s.path(poly([(94, 69), (98, 80), (102, 68)]), fill="#ffffff", stroke=OUTLINE, sw=2.5)


def tobrik(s):
    s.path("M 22,70 Q 60,62 110,62 L 111,74 Q 60,74 24,84 Z", fill="#1fbfb0")
    for i in range(8):
        x = 26 + i * 10
        s.rect(x, 69 - i * 0.8, 5, 5, fill="#ffffff")
    s.circle(44, 44, 14, fill="#ffffff", stroke=OUTLINE, sw=3)
    s.path(rounded_star(44, 45, 10, 4.5), fill="#ff8a1f")


def explosion(s):
    s.path(poly(star_points(44, 58, 28, 14, 8, -80)), fill="#ffd21f", stroke=OUTLINE, sw=3)
    s.path(poly(star_points(44, 58, 16, 8, 8, -60)), fill="#ff3d3d")
    s.circle(44, 58, 5, fill="#ffffff")


def fuse(s):
    s.circle(58, 10, 8, fill="#2b3040", stroke=OUTLINE, sw=3)
    s.path("M 62,4 Q 70,-6 78,-2", stroke="#c9a878", sw=4)
    s.path(poly(star_points(80, -2, 8, 3, 5, 0)), fill="#ffd21f", stroke="#ff6a1f", sw=1.5)


def demon_horns(s):
    s.path("M 28,32 Q 8,18 14,-2 Q 22,14 42,22 Z", fill="#1d2130", stroke=OUTLINE, sw=3.5)
    s.path("M 60,14 Q 60,-4 78,-6 Q 70,6 74,16 Z", fill="#1d2130", stroke=OUTLINE, sw=3.5)
    s.path("M 18,6 Q 22,16 34,22", stroke="#59636f", sw=2.5)


def demon_flames(s):
    s.path("M 22,86 Q 30,66 40,74 Q 42,54 56,62 Q 62,46 70,62 L 66,100 L 28,100 Z", fill="#ff6a1f", op=0.9)
    s.path("M 30,96 Q 36,80 44,86 Q 48,72 56,80 L 56,100 Z", fill="#ffd21f")


def tiger(s):
    for d in ["M 26,30 Q 40,36 36,46", "M 22,50 Q 38,52 34,62", "M 24,72 Q 40,72 40,84", "M 48,18 Q 52,30 44,38",
              "M 66,14 Q 64,26 58,30"]:
        s.path(d, stroke="#1d2130", sw=6)
    for (x, y) in [(48, 50), (56, 86), (34, 92)]:
        s.path(rounded_star(x, y, 5, 2), fill="#ffffff")


def tiger_ears(s):
    s.path("M 30,30 Q 26,10 40,12 Q 44,18 44,24 Z", fill="#ff9a1f", stroke=OUTLINE, sw=3.5)
    s.path("M 33,26 Q 32,16 38,17 L 40,23 Z", fill="#ffe0c2")


def toothed_ring(cx, cy, points, outer, inner):
    """The outline of a gear: pairs of points alternate between the tooth tips and the gaps."""
    pts = []
    for i in range(points):
        a = math.radians(i * 360 / points)
        r = outer if (i // 2) % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def gear_crest(s):
    s.path(toothed_ring(46, 26, 24, 24, 18), fill="#8c96a3", stroke=OUTLINE, sw=3.5)


def cog(s):
    cx, cy = 44, 60
    s.path(toothed_ring(cx, cy, 32, 17, 13), fill="#ffd21f", stroke=OUTLINE, sw=2.5)
    s.circle(cx, cy, 6, fill="#8a6a30", stroke=OUTLINE, sw=2)
    for (x, y) in [(26, 34), (74, 88), (30, 88)]:
        s.circle(x, y, 3, fill="#59636f", stroke=OUTLINE, sw=1.5)


def jorvi(s):
    s.path("M 70,16 Q 40,30 40,56 Q 40,80 64,86 Q 48,88 36,78 Q 22,62 30,40 Q 42,20 70,16 Z", fill="#b6ff3a", stroke=OUTLINE, sw=2.5)
    for (x, y) in [(60, 54), (66, 42), (70, 30)]:
        s.circle(x, y, 4, fill="#ffd21f", stroke=OUTLINE, sw=1.5)


def laurel(s):
    for i in range(6):
        a = math.radians(200 + i * 22)
        x, y = 46 + 24 * math.cos(a), 62 + 24 * math.sin(a)
        s.group(f"rotate({200 + i * 22 + 90} {x:.1f} {y:.1f})",
                lambda x=x, y=y: s.ellipse(x, y, 4.5, 9, fill="#3fae4a", stroke=OUTLINE, sw=2))
    s.path(rounded_star(50, 60, 12, 5.5), fill="#ffffff", stroke=OUTLINE, sw=2.5)


def crown_star(s):
    s.path(rounded_star(54, 4, 11, 5), fill="#ffffff", stroke=OUTLINE, sw=3)


def fire_pattern(s):
    s.path("M 22,92 Q 20,70 30,62 Q 32,74 38,72 Q 34,52 48,40 Q 48,56 56,58 Q 56,38 70,28 Q 66,46 76,56 Q 82,46 80,34 "
           "Q 96,52 86,72 L 64,100 L 28,100 Z", fill="#ff6a1f")
    s.path("M 30,96 Q 30,82 38,78 Q 40,86 46,84 Q 44,70 54,62 Q 56,74 62,76 Q 66,64 74,58 Q 80,76 66,94 Z", fill="#ffd21f")
    s.path("M 40,96 Q 42,88 48,88 Q 50,80 56,78 Q 58,88 54,96 Z", fill="#fff6b0")


def swirl(s):
    cx, cy = 44, 56
    s.circle(cx, cy, 24, fill="#ffffff", stroke=OUTLINE, sw=3)
    d = f"M {cx},{cy}"
    for i in range(1, 40):
        a = i * 0.42
        r = i * 0.58
        d += f" L {cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}"
    s.path(d, stroke="#ff4fa0", sw=5)
    stripe_over(s, "#ff9ad0", 6, 0)


def lolli_top(s):
    s.path("M 58,12 L 66,-4", stroke="#ffffff", sw=5)
    s.path("M 58,12 L 66,-4", stroke=OUTLINE, sw=1.5)
    s.circle(70, -6, 10, fill="#5ad0ff", stroke=OUTLINE, sw=3)
    s.path("M 64,-8 Q 70,-14 76,-6 Q 70,0 66,-4", stroke="#ffffff", sw=2.5)


def roses(s):
    for (x, y, r) in [(38, 50, 12), (56, 80, 10), (30, 78, 8), (58, 28, 8)]:
        for a in (20, 140, 260):
            ra = math.radians(a)
            s.ellipse(x + r * 0.9 * math.cos(ra), y + r * 0.9 * math.sin(ra), r * 0.55, r * 0.3, fill="#3fae4a", stroke=OUTLINE, sw=1.5)
        s.circle(x, y, r, fill="#e8263e", stroke=OUTLINE, sw=2.5)
        s.path(f"M {x - r * 0.5},{y} Q {x},{y - r * 0.7} {x + r * 0.5},{y} Q {x},{y + r * 0.5} {x - r * 0.2},{y - r * 0.1}",
               stroke="#a8102a", sw=2)


HELMETS = {
    1: dict(base="#f4f6fa", decor=[d_stripes("#2f7bff")]),
    2: dict(base="#2b2f3a", decor=[d_stripes("#c9d2dc")], visor="#0d0f14"),
    3: dict(base="#2f7bff", decor=[d_stripes("#ffffff", "#ffffff")]),
    4: dict(base="#e8262e", decor=[d_stripes("#ffffff", "#ffd21f")]),
    5: dict(base="#c9a878", decor=[leopard], above=[bone_top], visor="#5a3a22"),
    6: dict(base="#6f7886", decor=[circuits], visor="#06323c", glow="#27f0ff"),
    7: dict(base="#2a3a8a", decor=[bolt], visor="#101840", glow="#ffe97a"),
    8: dict(base="#ff8a1f", decor=[fusion], visor="#2b1a40", glow="#ff9aff"),
    9: dict(base="#2b2236", decor=[bat_emblem], behind=[bat_ears], visor="#400a14", glow="#ff3d5a"),
    10: dict(base="#f4f6fa", decor=[d_stripes("#ffcc33")], above=[wing], visor="#1d2a44"),
    11: dict(base="#7fbf5a", decor=[zombie], visor="#2a3a0a", glow="#d8ff3a"),
    12: dict(base="#3a9a44", decor=[scales], above=[fangs], visor="#0a2a10", glow="#a8ff5a"),
    13: dict(base="#ff8a1f", decor=[tobrik], visor="#0d2a3a", glow="#27f0ff"),
    14: dict(base="#ff6a1f", decor=[explosion], above=[fuse], visor="#3a0a0a", glow="#ffd21f"),
    15: dict(base="#8a1a1a", decor=[demon_flames], behind=[demon_horns], above=[fangs], visor="#200505", glow="#ff3d1f"),
    16: dict(base="#ff9a1f", decor=[tiger], behind=[tiger_ears], visor="#2a0a4a", glow="#b07aff"),
    17: dict(base="#b08a4a", decor=[cog], behind=[gear_crest], visor="#2b2f3a"),
    18: dict(base="#6a3aff", decor=[jorvi], visor="#1d1040", glow="#b6ff3a"),
    19: dict(base="#ffcc33", decor=[laurel], above=[crown_star], visor="#3a2a0a", glow="#fff6b0"),
    20: dict(base="#2b1a1a", decor=[fire_pattern], visor="#3a0a00", glow="#ff9a1f"),
    21: dict(base="#ffe0f0", decor=[swirl], above=[lolli_top], visor="#5a1a4a", glow="#ff9ad0"),
    22: dict(base="#fff0f5", decor=[roses], visor="#3a0a1a", glow="#ff8fb0"),
}


def draw_helmet(s, spec):
    for b in spec.get("behind", []):
        b(s)
    s.path(SHELL, fill=shell_fill(s, spec["base"]))
    for d in spec.get("decor", []):
        d(s)
    # neck roll and chin vents
    s.path("M 24,94 Q 50,104 94,97", stroke="#1d2130", sw=7)
    for i in range(3):
        s.line(96 + i * 4, 80, 98 + i * 4, 90, "#1d2130", 2.5)
    s.path("M 28,40 Q 36,22 56,16", stroke="#ffffff", sw=5, op=0.55)
    s.path(SHELL, stroke=OUTLINE, sw=5)
    visor(s, spec.get("visor", "#1d2a44"), spec.get("glow"))
    for a in spec.get("above", []):
        a(s)


def helmet(n):
    s = Svg(HW, HH)
    s.group(f"translate(0,{OFF})", lambda: draw_helmet(s, HELMETS[n]))
    return s


def helmet_menu(n):
    s = Svg(320, 340)
    s.ellipse(160, 318, 100, 14, fill="#000000", op=0.25)
    s.group("translate(22,60) scale(2.3) rotate(-8 60 60)", lambda: draw_helmet(s, HELMETS[n]))
    return s


# ---- fire soul: three flame frames that the effect template cycles, sized for each helmet context
def flame_frame(k, scale):
    w, h = int(90 * scale), int(100 * scale)
    s = Svg(w, h)
    wob = [0, 6, -6][k]
    def inner():
        tips = [(22 + wob * 0.5, 30 - k * 4), (45 - wob, 6 + k * 3), (68 + wob * 0.5, 26 + k * 2)]
        d = "M 8,96 Q 4,64 " + f"{tips[0][0]},{tips[0][1]} Q 32,52 38,50 Q 36,28 {tips[1][0]},{tips[1][1]} " \
            f"Q 58,34 56,50 Q 62,44 {tips[2][0]},{tips[2][1]} Q 88,60 82,96 Z"
        s.path(d, fill=s.lin(0, 100, 0, 0, [(0, "#ff3d1f"), (0.6, "#ff8a1f"), (1, "#ffd21f", 0.9)]), stroke="#8a1a00", sw=3)
        s.group("translate(14,26) scale(0.7,0.72)", lambda: s.path(d, fill=s.lin(0, 100, 0, 0, [(0, "#ffd21f"), (1, "#fff6b0")])))
        s.group("translate(28,52) scale(0.38,0.46)", lambda: s.path(d, fill="#ffffff", op=0.85))
    s.group(f"scale({scale})", inner)
    return s


def build(art):
    m = Manifest(f"{art}/helmets")
    pivot = (NECK[0] / HW, (HH - NECK[1] - OFF) / HH)
    top = (TOP[0] / HW, (HH - TOP[1] - OFF) / HH)
    for n in HELMETS:
        helmet(n).save(f"{art}/helmets/h{n}.svg")
        m.add(f"h{n}", f"h{n}.svg", labels=["gameplay_pilots"], pivot=pivot, anchors={"top": top})
    for n in HELMETS:
        helmet_menu(n).save(f"{art}/helmets/h{n}_menu.svg")
        m.add(f"h{n}_menu", f"h{n}_menu.svg", labels=["menu_helmets"])
    m.save()


def build_fx(art, fx):
    for prefix, scale in (("G", 0.55), ("H", 1.3), ("CHP", 1.3)):
        for k in range(3):
            file = f"helmet_fx_h20_{prefix.lower()}_{k + 1}.svg"
            flame_frame(k, scale).save(f"{art}/fx/{file}")
            fx.add(f"{prefix}_HelmetEffect_h20", file, name=f"flame_{k + 1}", pivot=(0.5, 0.0))

"""Side views of the car (m1) and the kart (m2), facing right, recoloured and decorated per skin.
Bodies are drawn without wheels; the wheel is its own sprite so the templates can spin it."""
import math
from svgkit import Svg, Manifest, OUTLINE, poly, shade, rounded_star, fmt

LBL = ["gameplay_vehicles"]

# ---------------------------------------------------------------- car geometry (540 x 232)
CW, CH = 540, 232
C_WR = 54
C_REAR, C_FRONT, C_WY = 118, 424, 174
C_HELMET = (262, 92)      # neck base in the open cockpit
C_PILOT = (250, 120)      # hip of a driver body, if one is shown
C_EXHAUST = (6, 181)
C_BRAKE_LIGHT = (19, 115)  # the tail lamp on the rear panel


def car_outline():
    a = 62
    dx = math.sqrt(a * a - (192 - C_WY) ** 2)
    return (f"M 34,192 L {fmt(C_REAR - dx)},192 A {a} {a} 0 1 1 {fmt(C_REAR + dx)},192 "
            f"L {fmt(C_FRONT - dx)},192 A {a} {a} 0 1 1 {fmt(C_FRONT + dx)},192 "
            "L 506,192 Q 530,190 532,168 L 530,142 Q 527,124 510,118 L 470,104 Q 430,92 380,90 L 300,90 "
            "L 222,90 Q 212,82 198,80 L 60,78 Q 30,78 20,90 Q 12,100 12,124 L 14,172 Q 16,192 34,192 Z")


def car_body(skin):
    s = Svg(CW, CH)
    base = skin["base"]
    body = car_outline()
    # ground shadow and exhaust under everything
    s.ellipse(272, 224, 262, 8, fill="#000000", op=0.22)
    s.rect(2, 174, 36, 14, rx=6, fill=s.lin(0, 174, 0, 188, [(0, "#dfe3ea"), (1, "#6f7784")]), stroke=OUTLINE, sw=4)
    if skin.get("back"):
        skin["back"](s)
    # rear wing or fin
    if skin.get("wing", True):
        for x in (40, 84):
            s.path(poly([(x, 82), (x + 6, 52), (x + 14, 52), (x + 12, 82)]), fill="#2b3040", stroke=OUTLINE, sw=4)
        s.path("M 6,44 L 112,40 Q 120,40 118,48 L 114,56 L 8,58 Q 2,58 2,52 Z",
               fill=s.lin(0, 40, 0, 58, [(0, shade(skin.get("wingc", base), 0.3)), (1, shade(skin.get("wingc", base), -0.25))]), stroke=OUTLINE, sw=4.5)
    # roll hoop and seat behind the helmet
    s.path("M 202,92 L 204,50 Q 206,38 220,38 L 226,38 Q 238,38 238,50 L 240,92 Z", fill="#2b3040", stroke=OUTLINE, sw=4.5)
    s.path("M 212,86 L 214,52 Q 215,46 221,46", stroke="#5a6378", sw=4)
    # the body itself
    s.path(body, fill=s.lin(0, 78, 0, 192, [(0, shade(base, 0.38)), (0.45, base), (1, shade(base, -0.38))]))
    # lower skirt band
    for a, b in band_segments(166, 26, 14, 531):
        s.rect(a, 166, b - a, 26, fill=shade(base, -0.5), op=0.55)
    for d in skin.get("decals", []):
        d(s)
    # panel lines, intake and door
    s.path("M 200,96 L 204,176 Q 206,184 216,184 L 350,184", stroke=shade(base, -0.45), sw=3)
    s.path("M 350,96 Q 356,140 352,184", stroke=shade(base, -0.45), sw=3)
    s.rect(300, 114, 30, 8, rx=4, fill=shade(base, -0.55))
    for i in range(3):
        s.path(f"M {182 + i * 7},112 L {176 + i * 7},146", stroke=OUTLINE, sw=4)
    # shoulder highlight and cockpit rim
    s.path("M 30,88 Q 120,82 196,86", stroke="#ffffff", sw=6, op=0.45)
    s.path("M 384,96 Q 440,100 500,122", stroke="#ffffff", sw=6, op=0.45)
    s.path("M 222,90 L 300,90", stroke=OUTLINE, sw=7)
    s.path(body, stroke=OUTLINE, sw=5)
    # windshield, leaning back over the cockpit
    s.path("M 300,92 L 346,92 L 310,46 Q 306,40 298,42 L 292,44 Z",
           fill=s.lin(290, 42, 346, 92, [(0, "#e8fbff"), (0.5, "#8fd8ff"), (1, "#3f9ae0")]), stroke=OUTLINE, sw=4.5, op=0.95)
    s.path("M 302,52 L 322,82", stroke="#ffffff", sw=4, op=0.8)
    # mirror, lights
    s.path("M 352,88 L 356,74 L 372,74 Q 378,74 376,82 L 372,88 Z", fill=shade(base, -0.2), stroke=OUTLINE, sw=3.5)
    s.path("M 500,124 L 524,134 Q 530,140 526,146 L 504,140 Q 494,132 500,124 Z",
           fill=s.lin(494, 124, 530, 146, [(0, "#ffffff"), (1, "#ffe46a")]), stroke=OUTLINE, sw=3.5)
    s.path("M 12,104 L 24,102 L 26,126 L 13,128 Z", fill="#ff3d3d", stroke=OUTLINE, sw=3.5)
    s.path("M 516,170 L 532,170", stroke=OUTLINE, sw=4)
    if skin.get("front"):
        skin["front"](s)
    return s


# ---------------------------------------------------------------- kart geometry (460 x 200)
KW, KH = 460, 200
K_WR = 44
K_REAR, K_FRONT, K_WY = 96, 372, 152
K_PILOT = (196, 146)      # hip on the seat
K_EXHAUST = (8, 116)
K_BRAKE_LIGHT = (18, 140)  # the tail lamp on the rear bumper


def kart_body(skin):
    s = Svg(KW, KH)
    base = skin["base"]
    acc = skin.get("acc", "#2b3040")
    s.ellipse(232, 193, 226, 7, fill="#000000", op=0.22)
    if skin.get("back"):
        skin["back"](s)
    # exhaust and engine behind the seat
    s.path("M 8,110 L 70,112 L 70,122 L 8,122 Z", fill=s.lin(0, 110, 0, 122, [(0, "#e6e9ef"), (1, "#7a8391")]), stroke=OUTLINE, sw=4)
    s.rect(52, 100, 74, 52, rx=10, fill=s.lin(0, 100, 0, 152, [(0, "#b9c1cc"), (1, "#59636f")]), stroke=OUTLINE, sw=4.5)
    for i in range(4):
        s.line(62 + i * 16, 108, 62 + i * 16, 142, "#4a525e", 4)
    # chassis tube and bumpers
    s.path("M 26,176 L 440,176", stroke=OUTLINE, sw=14)
    s.path("M 26,176 L 440,176", stroke="#59636f", sw=7)
    s.path("M 30,176 Q 14,176 14,160 L 14,142 Q 14,132 26,132", stroke=OUTLINE, sw=12)
    s.path("M 30,176 Q 14,176 14,160 L 14,142 Q 14,132 26,132", stroke=acc, sw=6)
    # seat
    s.path("M 148,152 L 138,84 Q 136,70 150,70 L 160,70 Q 172,70 174,84 L 184,140 L 214,140 Q 222,140 222,150 L 222,156 Z",
           fill=s.lin(136, 70, 222, 156, [(0, shade(acc, 0.35)), (1, shade(acc, -0.2))]), stroke=OUTLINE, sw=4.5)
    # side pod
    pod = "M 136,180 L 146,140 Q 150,128 164,128 L 296,128 Q 312,128 316,142 L 326,180 Z"
    s.path(pod, fill=s.lin(0, 140, 0, 178, [(0, shade(base, 0.35)), (1, shade(base, -0.3))]))
    # nose cone
    nose = "M 300,178 L 314,142 Q 320,128 336,128 L 392,132 Q 430,138 446,160 Q 452,170 446,178 Z"
    s.path(nose, fill=s.lin(0, 128, 0, 178, [(0, shade(base, 0.4)), (1, shade(base, -0.3))]))
    for d in skin.get("decals", []):
        d(s)
    s.path(pod, stroke=OUTLINE, sw=4.5)
    s.path(nose, stroke=OUTLINE, sw=4.5)
    s.path("M 162,136 L 298,136", stroke="#ffffff", sw=4, op=0.45)
    s.path("M 140,170 L 322,170", stroke=shade(base, -0.45), sw=3)
    s.path("M 336,136 Q 400,136 432,154", stroke="#ffffff", sw=4, op=0.5)
    # steering column and wheel
    s.path("M 336,134 L 300,98", stroke=OUTLINE, sw=9)
    s.path("M 336,134 L 300,98", stroke="#8c96a3", sw=4)
    s.ellipse(298, 96, 8, 24, fill="#2b3040", stroke=OUTLINE, sw=4)
    # front bumper
    s.path("M 430,178 Q 456,178 456,160 L 456,150", stroke=OUTLINE, sw=12)
    s.path("M 430,178 Q 456,178 456,160 L 456,150", stroke=acc, sw=6)
    # tail lamp on the rear bumper
    s.rect(K_BRAKE_LIGHT[0] - 8, K_BRAKE_LIGHT[1] - 8, 16, 16, rx=4, fill="#c8262e", stroke=OUTLINE, sw=3.5)
    if skin.get("front"):
        skin["front"](s)
    return s


# ---------------------------------------------------------------- wheels
def wheel(r, rim, tyre="#24272f", spokes=5, accent="#ffd23f"):
    size = int(2 * r + 8)
    c = size / 2
    s = Svg(size, size)
    s.circle(c, c, r, fill=s.rad(c - r * 0.3, c - r * 0.3, r * 1.4, [(0, shade(tyre, 0.25)), (1, shade(tyre, -0.3))]), stroke=OUTLINE, sw=4)
    for i in range(18):
        a = math.radians(i * 20)
        s.line(c + (r - 3) * math.cos(a), c + (r - 3) * math.sin(a), c + (r - 10) * math.cos(a), c + (r - 10) * math.sin(a), "#0d0f14", 4)
    rr = r * 0.64
    s.circle(c, c, rr, fill=s.rad(c - rr * 0.4, c - rr * 0.4, rr * 1.5, [(0, shade(rim, 0.55)), (1, shade(rim, -0.25))]), stroke=OUTLINE, sw=3.5)
    for i in range(spokes):
        a = math.radians(i * 360 / spokes - 90)
        w = 0.32
        pts = [(c + rr * 0.28 * math.cos(a - 0.9), c + rr * 0.28 * math.sin(a - 0.9)),
               (c + rr * 0.88 * math.cos(a - w), c + rr * 0.88 * math.sin(a - w)),
               (c + rr * 0.88 * math.cos(a + w), c + rr * 0.88 * math.sin(a + w)),
               (c + rr * 0.28 * math.cos(a + 0.9), c + rr * 0.28 * math.sin(a + 0.9))]
        nxt = math.radians((i + 0.5) * 360 / spokes - 90)
        # holes between the spokes make the rotation visible
        s.circle(c + rr * 0.6 * math.cos(nxt), c + rr * 0.6 * math.sin(nxt), rr * 0.2, fill=shade(tyre, -0.2), stroke=OUTLINE, sw=2.5)
    s.circle(c, c, rr * 0.3, fill=shade(rim, -0.35), stroke=OUTLINE, sw=3)
    s.circle(c, c, rr * 0.12, fill="#ffffff", op=0.8)
    # one bright notch on the tyre wall so a spinning wheel reads as spinning
    s.path(f"M {c - 5},{c - r + 12} L {c + 5},{c - r + 12} L {c + 4},{c - rr - 2} L {c - 4},{c - rr - 2} Z", fill=accent, stroke=OUTLINE, sw=2)
    s.path(f"M {c - r * 0.7},{c - r * 0.25} A {r * 0.75},{r * 0.75} 0 0 1 {c - r * 0.25},{c - r * 0.7}", stroke="#ffffff", sw=3, op=0.35)
    return s


# ---------------------------------------------------------------- decal helpers
def band_segments(y, h, x0=14, x1=530, arch=62):
    """x ranges of a horizontal band of the car that stay clear of the two wheel arches."""
    yc = min(max(C_WY, y), y + h)
    if abs(yc - C_WY) >= arch:
        return [(x0, x1)]
    dx = math.sqrt(arch * arch - (yc - C_WY) ** 2) + 2
    return [(x0, C_REAR - dx), (C_REAR + dx, C_FRONT - dx), (C_FRONT + dx, x1)]


def stripe(y, h, col, x0=24, x1=520, op=None):
    if y < 118:
        # the nose slopes down: keep high stripes on the panel
        x1 = min(x1, 440 + (y - 96) * 2.5)
        x0 = max(x0, 26)
    def d(s):
        for a, b in band_segments(y, h, x0, x1):
            if b > a:
                s.rect(a, y, b - a, h, fill=col, op=op)
    return d


def star_decal(x, y, r, col, stroke=OUTLINE):
    return lambda s: s.path(rounded_star(x, y, r, r * 0.45), fill=col, stroke=stroke, sw=3)


def heart(s, x, y, k, col, stroke=OUTLINE):
    s.path(f"M {x},{y + 10 * k} C {x - 18 * k},{y - 2 * k} {x - 12 * k},{y - 16 * k} {x},{y - 7 * k} "
           f"C {x + 12 * k},{y - 16 * k} {x + 18 * k},{y - 2 * k} {x},{y + 10 * k} Z", fill=col, stroke=stroke, sw=2.5)


def shamrock(s, x, y, k, col):
    for a in (-90, 30, 150):
        r = math.radians(a)
        cx, cy = x + 11 * k * math.cos(r), y + 11 * k * math.sin(r)
        s.circle(cx, cy, 10 * k, fill=col, stroke=OUTLINE, sw=2.5)
    s.circle(x, y, 6 * k, fill=col)
    s.path(f"M {x},{y + 6 * k} Q {x + 4 * k},{y + 20 * k} {x + 12 * k},{y + 26 * k}", stroke=OUTLINE, sw=5)
    s.path(f"M {x},{y + 6 * k} Q {x + 4 * k},{y + 20 * k} {x + 12 * k},{y + 26 * k}", stroke=col, sw=2.5)


def flames(s, x0, y_base, length, height, c_out="#ffb01f", c_in="#fff07a", n=4):
    """Hot-rod flames licking backwards (to the left) from x0."""
    step = length / n
    d = f"M {x0},{y_base}"
    for i in range(n):
        xt = x0 - (i + 1) * step
        d += f" Q {xt + step * 0.2},{y_base - height * (0.9 - 0.12 * i)} {xt},{y_base - height * (0.55 - 0.08 * i)}"
        d += f" Q {xt + step * 0.55},{y_base - height * 0.25} {xt + step * 0.3},{y_base}"
    d += " Z"
    s.path(d, fill=c_out, stroke=OUTLINE, sw=3)
    s.group(f"translate({x0 * 0.18},{y_base * 0.2}) scale(0.82,0.8)", lambda: s.path(d, fill=c_in))


def horns(s):
    for (bx, by, tx, ty, col) in [(432, 94, 476, 14, "#d9ccb0"), (452, 98, 514, 8, "#f6eedb")]:
        d = (f"M {bx - 16},{by} Q {bx - 12},{by - 40} {tx - 18},{ty + 22} Q {tx - 6},{ty + 6} {tx},{ty} "
             f"Q {tx + 2},{ty + 20} {tx - 8},{ty + 34} Q {bx + 12},{by - 34} {bx + 16},{by} Z")
        s.path(d, fill=s.lin(bx, by, tx, ty, [(0, col), (0.75, col), (0.76, "#5a3a22"), (1, "#3a2414")]), stroke=OUTLINE, sw=4)
        s.path(f"M {bx - 8},{by - 14} Q {bx - 2},{by - 40} {tx - 22},{ty + 30}", stroke="#ffffff", sw=3, op=0.6)
    s.path("M 416,96 Q 440,82 468,98 Z", fill="#5a3a22", stroke=OUTLINE, sw=4)


def lure(s):
    s.path("M 326,60 Q 380,-4 470,30", stroke=OUTLINE, sw=8)
    s.path("M 326,60 Q 380,-4 470,30", stroke="#3a5a7a", sw=4)
    s.circle(472, 36, 22, fill=s.rad(472, 36, 22, [(0, "#fffbd0", 0.9), (1, "#a8ff5a", 0)]))
    s.circle(472, 36, 11, fill=s.rad(468, 32, 12, [(0, "#ffffff"), (1, "#c8ff3a")]), stroke=OUTLINE, sw=3.5)


def fin(s):
    s.path("M 20,82 Q 40,20 96,6 Q 80,40 100,80 Z", fill=s.lin(20, 6, 100, 82, [(0, "#b07aff"), (1, "#5a2a9a")]), stroke=OUTLINE, sw=4.5)
    s.path("M 40,74 Q 54,36 82,18", stroke="#ffffff", sw=3, op=0.5)


def portholes(s):
    for x in (230, 278, 326):
        s.circle(x, 136, 15, fill="#c9d2dc", stroke=OUTLINE, sw=3.5)
        s.circle(x, 136, 10, fill=s.rad(x - 3, 132, 12, [(0, "#e8fffb"), (1, "#1fbfb0")]))
    for (x, y, r) in [(100, 100, 6), (116, 92, 4), (410, 108, 5), (160, 96, 3)]:
        s.circle(x, y, r, stroke="#bff3ff", sw=2.5, op=0.9)


def lipstick(s):
    s.path("M 246,176 L 246,140 L 276,140 L 276,176 Z", fill="#ffd23f", stroke=OUTLINE, sw=3)
    s.path("M 250,140 L 250,116 L 272,106 L 272,140 Z", fill="#d4145a", stroke=OUTLINE, sw=3)
    s.path("M 254,136 L 254,118", stroke="#ffffff", sw=3, op=0.6)
    heart(s, 310, 150, 1.1, "#ffffff", "#d4145a")
    heart(s, 222, 118, 0.7, "#ffffff", "#d4145a")
    for (x, y) in [(60, 120), (90, 140), (420, 128), (40, 150), (450, 150)]:
        s.circle(x, y, 5, fill="#ffffff", op=0.8)


def lashes(s):
    for i in range(4):
        x = 504 + i * 6
        s.path(f"M {x},{124 + i * 3} L {x - 4 + i * 2},{114 + i * 3}", stroke=OUTLINE, sw=3)


def pepper_cap(s):
    # green calyx wrapping the tail and a curly stem on the rear deck
    s.path("M 60,78 Q 80,56 96,58 Q 100,40 118,34 Q 112,50 112,62 Q 124,70 120,82 Z", fill="#2fa84a", stroke=OUTLINE, sw=4)


def pepper_tail(s):
    s.path("M 12,110 Q 30,96 52,104 Q 40,86 70,80 Q 60,100 84,96 Q 64,116 92,124 Q 60,130 58,150 Q 44,132 14,140 Z",
           fill="#3fbf55", stroke=OUTLINE, sw=3.5)
    s.path("M 22,118 Q 42,110 62,116", stroke="#a8f08a", sw=3)


def cow_spots(s):
    for (x, y, rx, ry) in [(250, 150, 26, 16), (320, 112, 14, 9), (110, 96, 18, 8), (34, 140, 12, 14), (440, 100, 14, 6)]:
        s.ellipse(x, y, rx, ry, fill="#f6eedb", op=0.9)


def car_2022(s):
    stripe(98, 8, "#18c6c0")(s)
    stripe(160, 6, "#1d2130")(s)
    s.path("M 206,118 L 344,112 L 346,150 L 210,170 Z", fill="#1d2130", op=0.9)
    s.path("M 230,150 L 268,128 L 318,124 L 282,146 Z", fill="#18c6c0")
    s.path("M 390,100 L 470,112 L 462,118 L 386,108 Z", fill="#1d2130")


def dragon_front(s):
    # snout and jaw on the nose, horn and eye, a puff of breath
    s.path("M 330,130 Q 360,110 400,118 L 446,132 Q 458,140 452,150 L 420,150 Z", fill="#3fae5a", stroke=OUTLINE, sw=4)
    s.path("M 370,118 Q 360,92 336,84 Q 362,86 384,116 Z", fill="#ffe9a8", stroke=OUTLINE, sw=3.5)
    s.ellipse(392, 128, 9, 6, fill="#fff27a", stroke=OUTLINE, sw=2.5)
    s.ellipse(394, 128, 3, 5, fill=OUTLINE)
    for i in range(4):
        x = 420 + i * 8
        s.path(poly([(x, 150), (x + 4, 160), (x + 8, 150)]), fill="#ffffff", stroke=OUTLINE, sw=2)
    s.circle(446, 138, 3, fill=OUTLINE)


def dragon_scales(s):
    for row in range(2):
        for i in range(8):
            x = 160 + i * 18 + row * 9
            y = 152 + row * 12
            s.path(f"M {x - 9},{y} Q {x},{y + 12} {x + 9},{y}", stroke="#1f6a36", sw=3)


def dragon_back(s):
    # bat-wing spoiler over the engine and spikes along the seat
    s.path("M 60,100 L 20,40 Q 40,56 52,50 Q 58,66 72,60 Q 76,76 92,74 L 104,100 Z", fill=s.lin(20, 40, 104, 100, [(0, "#8a2a2a"), (1, "#4a1a2a")]),
           stroke=OUTLINE, sw=4)
    for i in range(4):
        y = 76 + i * 18
        s.path(poly([(140 - i * 2, y), (122 - i * 2, y + 6), (142 - i * 2, y + 14)]), fill="#ffb01f", stroke=OUTLINE, sw=2.5)


def dragon_fire(s):
    s.path("M 452,152 Q 470,140 458,128 Q 476,132 472,118 Q 486,134 474,152 Z", fill="#ff8a1f", stroke=OUTLINE, sw=3)
    s.path("M 458,148 Q 468,140 464,132 Q 474,140 468,150 Z", fill="#fff07a")


def kart_checks(s):
    for i in range(13):
        for r in range(2):
            if (i + r) % 2 == 0:
                s.rect(168 + i * 10, 154 + r * 10, 10, 10, fill="#1d2130")


def kart_fire(s):
    flames(s, 300, 176, 150, 34, "#ffd21f", "#fff6b0", 4)
    flames(s, 446, 176, 110, 40, "#ffd21f", "#fff6b0", 3)


def kart_pinky(s):
    s.rect(150, 158, 166, 8, fill="#9a4dff")
    heart(s, 232, 158, 1.1, "#ffffff", "#9a4dff")
    for (x, y) in [(182, 156), (286, 156), (380, 150)]:
        s.path(rounded_star(x, y, 9, 4), fill="#ffe0f4", stroke="#9a4dff", sw=2)


def kart_stripes(col):
    def d(s):
        s.path("M 150,156 L 318,156 L 322,166 L 146,166 Z", fill=col)
        s.path("M 312,150 L 440,154 L 446,162 L 308,160 Z", fill=col)
        s.circle(380, 148, 11, fill="#ffffff", stroke=OUTLINE, sw=2.5)
    return d


CAR_SKINS = {
    1: dict(base="#2f7bff", rim="#dfe6ef", decals=[stripe(96, 8, "#ffffff"), stripe(110, 4, "#ffffff"), stripe(160, 6, "#ff8a1f")], wingc="#1d2130"),
    2: dict(base="#d81e3a", rim="#ffcc33", wingc="#1d2130",
            decals=[stripe(100, 4, "#ffcc33"), stripe(160, 4, "#ffcc33"), star_decal(276, 138, 30, "#ffcc33"),
                    star_decal(100, 100, 9, "#ffcc33", stroke=None), star_decal(440, 110, 9, "#ffcc33", stroke=None)]),
    3: dict(base="#1faa4f", rim="#ffcc33", wingc="#ffcc33",
            decals=[stripe(100, 5, "#ffcc33"), stripe(110, 3, "#ffffff"), lambda s: shamrock(s, 270, 134, 1.4, "#a8f08a"),
                    lambda s: shamrock(s, 448, 120, 0.6, "#ffffff"), lambda s: shamrock(s, 110, 96, 0.55, "#ffffff")]),
    4: dict(base="#9a4f1f", rim="#e9dcc0", wingc="#3a2414", decals=[cow_spots, stripe(98, 6, "#f6eedb")], front=horns),
    5: dict(base="#0e4a7a", rim="#1fbfb0", wing=False, back=fin, decals=[stripe(160, 6, "#1fbfb0"), portholes], front=lure),
    6: dict(base="#ff8fc8", rim="#ffffff", wingc="#d4145a", decals=[stripe(100, 5, "#ffffff", op=0.8), lipstick], front=lashes),
    7: dict(base="#e8261e", rim="#1d2130", wing=False, back=pepper_cap,
            decals=[lambda s: flames(s, 352, 178, 160, 64), pepper_tail]),
    8: dict(base="#f4f6fa", rim="#1d2130", wingc="#18c6c0", decals=[car_2022]),
}

KART_SKINS = {
    1: dict(base="#ffcc1f", acc="#1d2130", rim="#1d2130", decals=[kart_checks]),
    2: dict(base="#2fa0ff", acc="#ff8a1f", rim="#ffffff", decals=[kart_stripes("#ffffff")]),
    3: dict(base="#ff6fc0", acc="#9a4dff", rim="#c9a8ff", decals=[kart_pinky]),
    4: dict(base="#2f8a4a", acc="#5a1a2a", rim="#ffcc33", decals=[dragon_scales], back=dragon_back,
            front=lambda s: (dragon_front(s), dragon_fire(s))),
    5: dict(base="#ff3d1f", acc="#1d2130", rim="#1d2130", decals=[kart_fire]),
}


def frac(pt, w, h):
    return (pt[0] / w, (h - pt[1]) / h)


def build(art):
    m = Manifest(f"{art}/vehicles")
    for n, skin in CAR_SKINS.items():
        code = f"player_brivex_car_skin_{n}"
        car_body(skin).save(f"{art}/vehicles/car_skin_{n}.svg")
        wheel(C_WR, skin["rim"], accent=skin.get("wheel_accent", "#ffd23f")).save(f"{art}/vehicles/car_skin_{n}_wheel.svg")
        m.add(code + "_body", f"car_skin_{n}.svg", labels=LBL, anchors={
            "wheel_rear": frac((C_REAR, C_WY), CW, CH), "wheel_front": frac((C_FRONT, C_WY), CW, CH),
            "pilot": frac(C_PILOT, CW, CH), "helmet": frac(C_HELMET, CW, CH), "exhaust": frac(C_EXHAUST, CW, CH),
            "brake_light": frac(C_BRAKE_LIGHT, CW, CH)})
        m.add(code + "_wheel", f"car_skin_{n}_wheel.svg", labels=LBL)
    for n, skin in KART_SKINS.items():
        code = f"player_go_kart_skin_{n}"
        kart_body(skin).save(f"{art}/vehicles/kart_skin_{n}.svg")
        wheel(K_WR, skin["rim"], spokes=6).save(f"{art}/vehicles/kart_skin_{n}_wheel.svg")
        m.add(code + "_body", f"kart_skin_{n}.svg", labels=LBL, anchors={
            "wheel_rear": frac((K_REAR, K_WY), KW, KH), "wheel_front": frac((K_FRONT, K_WY), KW, KH),
            "pilot": frac(K_PILOT, KW, KH), "exhaust": frac(K_EXHAUST, KW, KH),
            "brake_light": frac(K_BRAKE_LIGHT, KW, KH)})
        m.add(code + "_wheel", f"kart_skin_{n}_wheel.svg", labels=LBL)
    m.save()

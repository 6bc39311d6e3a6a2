"""The 14 pilots as menu characters (standing, full body) and their round portraits.

One drawing routine, per-pilot parameters: body type (t1 athletic, t2 stocky, t3 slim), skin,
hair style and colour, face, facial hair, extras and the colours of the racing suit.
"""

import math

from svgkit import (OUTLINE, SHADE_OPACITY, Manifest, Svg, Spans, circle_spans, convex_spans, darken,
                    f, lighten, mix, poly_d, smooth_d)

W, H = 500, 800
CX = 250.0
OW = 5.0  # outline width of the characters

SKIN = {
    "porcelain": "#f7d9c4", "light": "#f0c4a0", "warm": "#e6ae85", "tan": "#d39868",
    "olive": "#c2895a", "medium": "#a86c44", "brown": "#8c5534", "dark": "#6e3f25", "deep": "#533020",
}

BODY = {
    # shoulder, chest, waist, hip half-widths; torso top/bottom; leg and arm widths; head radii
    "t1": dict(sh=110, ch=104, wa=86, hp=92, top=272, bot=492, leg=62, gap=12, arm=44,
               rw=78, rh=92, hy=168, neck=24),
    "t2": dict(sh=124, ch=128, wa=136, hp=112, top=280, bot=500, leg=72, gap=10, arm=50,
               rw=86, rh=90, hy=176, neck=32),
    "t3": dict(sh=90, ch=86, wa=66, hp=90, top=272, bot=488, leg=54, gap=12, arm=36,
               rw=72, rh=88, hy=170, neck=19),
}

HAIR = {
    "chestnut": "#8a4b26", "grey": "#b9bcc4", "ginger": "#e0712b", "black": "#24212a",
    "darkbrown": "#4a2f22", "blue": "#2f7bf0", "blonde": "#f2c957", "silver": "#dfe4ee",
    "platinum": "#f7e7b4", "redbeard": "#c4521f", "espresso": "#3a2418",
}

# name, body type, skin, hair style, hair colour, eyes, brows, mouth, facial hair, extras,
# suit colours (main, second, accent), suit pattern, arm pose (left, right), badge
PILOTS = [
    dict(name="Orvalen", body="t1", skin="light", hair="side_part", hair_c="chestnut", eye="#3d7fd6",
         brow="soft", mouth="smile", facial=None, extras=[], suit=("#1f5fd1", "#ffffff", "#ffc21a"),
         pattern="chevron", pose=("relaxed", "hip"), badge="star"),
    dict(name="Tobrik", body="t2", skin="warm", hair="bald_sides", hair_c="grey", eye="#5b3a1e",
         brow="bushy", mouth="grin", facial="moustache", extras=["blush", "wrinkles"],
         suit=("#d8262e", "#22252f", "#ffcc33"), pattern="yoke", pose=("hip", "wave"), badge="karvetto"),
    dict(name="Feskaro", body="t1", skin="porcelain", hair="spiky", hair_c="ginger", eye="#3f9a4a",
         brow="up", mouth="grin", facial=None, extras=["freckles"], suit=("#7ed321", "#1d2330", "#ffffff"),
         pattern="side", pose=("relaxed", "thumb"), badge="bolt"),
    dict(name="Brunzel", body="t1", skin="dark", hair="buzz", hair_c="black", eye="#4a2a14", eye_h=0.85, nose="broad",
         brow="flat", mouth="smirk", facial="beard", extras=[], suit=("#ff7a1a", "#1b2a55", "#ffffff"),
         pattern="sash", pose=("hip", "hip"), badge="ring"),
    dict(name="Mirtoven", body="t1", skin="olive", hair="curly", hair_c="darkbrown", eye="#6b4424",
         brow="soft", mouth="smile", facial=None, extras=["glasses"], suit=("#7b3fd6", "#ffffff", "#2ee6c8"),
         pattern="center", pose=("relaxed", "relaxed"), badge="diamond"),
    dict(name="Quastrel", body="t1", skin="porcelain", hair="mohawk", hair_c="blue", eye="#6a6f7c", eye_h=0.85,
         brow="angry", mouth="smirk", facial=None, extras=["earring"], suit=("#23262f", "#20d0ff", "#ff3d7f"),
         pattern="chevron", pose=("relaxed", "hip"), badge="bolt"),
    dict(name="Velbrino", body="t1", skin="tan", hair="slick", hair_c="blonde", eye="#2e6fa8", nose="long",
         brow="up", mouth="smile", facial="goatee", extras=["shades_up"], suit=("#ffffff", "#e0202a", "#1f9e4a"),
         pattern="side", pose=("hip", "relaxed"), badge="star"),
    dict(name="Zentaro", body="t1", skin="warm", hair="topknot", hair_c="black", eye="#3a2514", eye_h=0.75,
         brow="angry", mouth="flat", facial=None, extras=["headband"], suit=("#e3122f", "#ffffff", "#1d1f29"),
         pattern="sash", pose=("relaxed", "relaxed"), badge="ring"),
    dict(name="Horvask", body="t1", skin="light", hair="quiff", hair_c="redbeard", eye="#4f86b0", nose="broad",
         brow="bushy", mouth="grin", facial="bigbeard", extras=[], suit=("#1e7a46", "#f2c230", "#1c2a22"),
         pattern="yoke", pose=("hip", "hip"), badge="diamond"),
    dict(name="Plivanto", body="t1", skin="deep", hair="afro", hair_c="black", eye="#3a2010",
         brow="up", mouth="open", facial=None, extras=[], suit=("#ffd21f", "#1e9bf0", "#ffffff"),
         pattern="center", pose=("wave", "relaxed"), badge="star"),
    dict(name="Drestal", body="t1", skin="medium", hair="swept", hair_c="silver", eye="#7a4a28", eye_h=0.8, nose="long",
         brow="angry", mouth="smirk", facial="stubble", extras=["scar"], suit=("#3a4150", "#2e8cff", "#e8edf5"),
         pattern="split", pose=("relaxed", "relaxed"), badge="bolt"),
    dict(name="Sallowen", body="t3", skin="porcelain", hair="long", hair_c="platinum", eye="#2f9bd8",
         brow="thin", mouth="smile", facial=None, extras=["lashes", "blush"], suit=("#ff5fa8", "#ffffff", "#8e44ec"),
         pattern="chevron", pose=("hip", "relaxed"), badge="heart"),
    dict(name="Ysmira", body="t3", skin="brown", hair="ponytail", hair_c="black", eye="#5a3212",
         brow="thin", mouth="smile", facial=None, extras=["lashes", "earring"], suit=("#b3123a", "#1e1a24", "#ff8fb1"),
         pattern="sash", pose=("relaxed", "hip"), badge="rose"),
    dict(name="Kelmoro", body="t1", skin="medium", hair="twists", hair_c="espresso", eye="#3d2412", nose="broad",
         brow="flat", mouth="grin", facial="goatee", extras=[], suit=("#13a3a0", "#ff8a1f", "#1c2630"),
         pattern="split", pose=("thumb", "relaxed"), badge="ring"),
]


# ------------------------------------------------------------------ body geometry

def _interp(keys, y):
    if y <= keys[0][0]:
        return keys[0][1]
    for (y0, v0), (y1, v1) in zip(keys, keys[1:]):
        if y0 <= y <= y1:
            t = (y - y0) / (y1 - y0)
            t = 0.5 - 0.5 * math.cos(math.pi * t)
            return v0 + (v1 - v0) * t
    return keys[-1][1]


def torso_spans(b):
    top, bot = b["top"], b["bot"]
    keys = [(top, b["sh"] * 0.55), (top + 9, b["sh"] * 0.86), (top + 26, b["sh"]),
            (top + 85, b["ch"]), (top + 150, b["wa"]), (bot - 14, b["hp"]), (bot, b["hp"] * 0.9)]
    if b is BODY["t2"]:
        # a round belly: narrower chest, widest above the belt, tucked-in hips
        keys = [(top, b["sh"] * 0.55), (top + 9, b["sh"] * 0.86), (top + 26, b["sh"]), (top + 70, b["ch"] - 6),
                (top + 150, b["wa"] + 4), (bot - 14, b["hp"] - 8), (bot, b["hp"] * 0.82)]
    return Spans(lambda y: (CX - _interp(keys, y), CX + _interp(keys, y)), top, bot)


def part(sp, a, b2, y0=None, y1=None):
    """The fraction [a, b2] of every row of a span shape (side panels, shading bands)."""
    def fn(y):
        s = sp.at(y)
        if s is None:
            return None
        w = s[1] - s[0]
        return (s[0] + a * w, s[0] + b2 * w)
    return Spans(fn, sp.y0 if y0 is None else y0, sp.y1 if y1 is None else y1)


# ------------------------------------------------------------------ drawing

class PilotArt:
    def __init__(self, svg, p, clip=None):
        self.s, self.p, self.clip = svg, p, clip
        self.b = BODY[p["body"]]
        self.skin = SKIN[p["skin"]]
        self.hair_c = HAIR[p["hair_c"]]
        self.main, self.second, self.accent = p["suit"]
        self.torso = torso_spans(self.b)
        if clip is not None:
            self.torso = self.torso & clip

    def region(self, sp):
        return sp & self.clip if self.clip is not None else sp

    # -- whole figure
    def draw(self, full=True, arms=True):
        """full: standing figure (else a bust for the portrait); arms: False leaves them off so
        separate arm poses can be laid over the body (the tutorial manager)."""
        b = self.b
        if full:
            self.s.ellipse(CX, 772, b["hp"] + 60, 18, fill="#000000", opacity=0.18)
        self.hair_back()
        self.neck()
        if full:
            self.legs_outline()
        self.torso_outline()
        if full:
            self.legs_fill()
        self.torso_fill()
        if full:
            self.boots()
            self.belt()
        self.collar()
        if full:
            self.badge()
        if full and arms:
            self.arms()
        self.head()

    # -- suit
    def torso_outline(self):
        self.s.path(self.torso.d(), fill=OUTLINE, stroke=OUTLINE, sw=2 * OW)

    def torso_fill(self):
        b, s = self.b, self.s
        t = self.torso
        grad = s.lit(self.main, CX - b["sh"], b["top"], CX + b["sh"], b["bot"], 0.18)
        s.path(t.d(), fill=grad)
        top, bot = b["top"], b["bot"]
        pat = self.p["pattern"]
        sec = self.second
        if pat == "side":
            for a, c in ((0.0, 0.2), (0.8, 1.0)):
                s.path(part(t, a, c).d(), fill=sec)
            s.path(part(t, 0.2, 0.24).d(), fill=self.accent)
            s.path(part(t, 0.76, 0.8).d(), fill=self.accent)
        elif pat == "center":
            s.path((t & Spans(lambda y: (CX - 26, CX + 26), top, bot)).d(), fill=sec)
            for dx in (-34, 30):
                s.path((t & Spans(lambda y, dx=dx: (CX + dx, CX + dx + 4 + 0 * y), top, bot)).d(),
                       fill=self.accent)
        elif pat == "yoke":
            s.path((t & Spans(lambda y: (0, W), top, top + 70)).d(), fill=sec)
            s.path((t & Spans(lambda y: (0, W), top + 70, top + 80)).d(), fill=self.accent)
        elif pat == "sash":
            k = 0.55
            band = convex_spans([(CX - 160, top - 40), (CX - 110, top - 40),
                                 (CX + 190, top + 230), (CX + 140, top + 230)])
            s.path((t & band).d(), fill=sec)
            band2 = convex_spans([(CX - 100, top - 40), (CX - 88, top - 40),
                                  (CX + 212, top + 230), (CX + 200, top + 230)])
            s.path((t & band2).d(), fill=self.accent)
            del k
        elif pat == "chevron":
            for side in (-1, 1):
                quad = [(CX + side * 140, top + 10), (CX + side * 140, top + 48), (CX, top + 140),
                        (CX, top + 102)]
                s.path((t & convex_spans(quad)).d(), fill=sec)
                quad2 = [(CX + side * 140, top + 56), (CX + side * 140, top + 66), (CX, top + 158),
                         (CX, top + 148)]
                s.path((t & convex_spans(quad2)).d(), fill=self.accent)
        elif pat == "split":
            s.path(part(t, 0.5, 1.0).d(), fill=sec)
            s.path(part(t, 0.47, 0.53).d(), fill=self.accent)
        # zip and cel shadow on the side away from the light
        if self.clip is None:
            s.line([(CX, top + 30), (CX, top + 140)], darken(self.main, 0.35), 3, opacity=0.6)
        s.path(part(t, 0.8, 1.0).d(), fill="#000000", opacity=SHADE_OPACITY)
        s.path(part(t, 0.07, 0.17, top + 18, top + 120).d(), fill="#ffffff", opacity=0.22)

    def belt(self):
        b = self.b
        y0 = b["top"] + 150
        band = self.torso & Spans(lambda y: (0, W), y0, y0 + 18)
        self.s.path(band.d(), fill=darken(self.second if self.second != "#ffffff" else self.main, 0.45),
                    stroke=OUTLINE, sw=3)
        self.s.path(smooth_d([(CX - 17, y0 - 4), (CX + 17, y0 - 4), (CX + 17, y0 + 22), (CX - 17, y0 + 22)]),
                    fill="#e9eef5", stroke=OUTLINE, sw=3)
        self.s.path(poly_d([(CX - 17, y0 - 4), (CX + 17, y0 - 4), (CX + 17, y0 + 22), (CX - 17, y0 + 22)]),
                    fill=lighten("#c7ced9", 0.3), stroke=OUTLINE, sw=3)
        self.s.path(poly_d([(CX - 9, y0 + 3), (CX + 9, y0 + 3), (CX + 9, y0 + 15), (CX - 9, y0 + 15)]),
                    fill="#8d97a8")

    def collar(self):
        b, s = self.b, self.s
        n = b["neck"]
        top = b["top"]
        pts = [(CX - n - 18, top + 6), (CX - n - 6, top - 14), (CX + n + 6, top - 14), (CX + n + 18, top + 6),
               (CX + n * 0.3, top + 26), (CX - n * 0.3, top + 26)]
        s.path(smooth_d(pts, tension=0.35), fill=self.accent, stroke=OUTLINE, sw=4)
        s.path(smooth_d([(CX - n - 4, top - 8), (CX + n + 4, top - 8), (CX + n * 0.3, top + 14),
                         (CX - n * 0.3, top + 14)], tension=0.4), fill=darken(self.skin, 0.25))

    def badge(self):
        b, s, kind = self.b, self.s, self.p["badge"]
        x, y = CX - b["ch"] * 0.5, b["top"] + 62
        if self.p["pattern"] == "split":
            x = CX - b["ch"] * 0.52
        r = 17
        s.circle(x, y, r + 2, fill="#ffffff", stroke=OUTLINE, sw=3.5)
        c = self.accent if self.accent not in ("#ffffff", "#e8edf5") else self.second
        if kind == "karvetto":
            s.circle(x, y, r - 2, fill="#d8262e")
            s.path(karvetto_k_d(x, y, r * 0.8), fill="#ffffff")
        elif kind == "star":
            from svgkit import star_points
            s.path(poly_d(star_points(x, y, r - 2, (r - 2) * 0.45)), fill=c)
        elif kind == "bolt":
            s.path(poly_d([(x + 3, y - 13), (x - 8, y + 2), (x - 1, y + 2), (x - 4, y + 13), (x + 8, y - 3),
                           (x + 1, y - 3)]), fill=c)
        elif kind == "ring":
            s.circle(x, y, r - 5, fill="none", stroke=c, sw=5)
        elif kind == "diamond":
            s.path(poly_d([(x, y - 12), (x + 10, y), (x, y + 12), (x - 10, y)]), fill=c)
        elif kind == "heart":
            s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x), f(y + 11), f(x - 16), f(y), f(x - 8), f(y - 14), f(x), f(y - 5),
                f(x + 8), f(y - 14), f(x + 16), f(y), f(x), f(y + 11)), fill=c)
        elif kind == "rose":
            s.circle(x, y, 10, fill="#e02050")
            s.path(smooth_d([(x - 5, y - 2), (x, y - 6), (x + 5, y - 1), (x + 1, y + 4)], closed=False),
                   stroke="#8a0a2a", sw=2.5)
            s.path(smooth_d([(x - 6, y + 3), (x - 2, y + 7), (x + 5, y + 5)], closed=False),
                   stroke="#8a0a2a", sw=2)
        # a sponsor patch on the other side: shapes only
        px, py = CX + b["ch"] * 0.45, b["top"] + 58
        s.path(smooth_d([(px - 20, py - 9), (px + 20, py - 9), (px + 20, py + 9), (px - 20, py + 9)],
                        tension=0.2), fill=darken(self.main, 0.45) if self.main != "#ffffff" else "#1d2330",
               stroke=OUTLINE, sw=2.5)
        s.path(poly_d([(px - 13, py + 4), (px - 5, py - 4), (px + 3, py + 4), (px + 13, py - 4)], False),
               stroke=self.accent if self.accent != self.main else "#ffffff", sw=3.5)

    # -- legs and boots
    def _leg_lines(self):
        b = self.b
        off = b["gap"] / 2 + b["leg"] / 2
        y0, y1 = b["bot"] - 40, 716
        lines = []
        for side in (-1, 1):
            x = CX + side * off
            lines.append([(x, y0), (x + side * 2, (y0 + y1) / 2), (x + side * 6, y1)])
        return lines

    def legs_outline(self):
        for ln in self._leg_lines():
            self.s.path(poly_d(ln, False), stroke=OUTLINE, sw=self.b["leg"] + 2 * OW, cap="butt")

    def legs_fill(self):
        b, s = self.b, self.s
        lw = b["leg"]
        for i, ln in enumerate(self._leg_lines()):
            side = -1 if i == 0 else 1
            s.path(poly_d(ln, False), stroke=self.main, sw=lw, cap="butt")
            # knee pad and outer stripe
            kx, ky = ln[1][0], ln[1][1] + 30
            s.path(smooth_d([(kx - lw * 0.36, ky - 16), (kx + lw * 0.36, ky - 16), (kx + lw * 0.36, ky + 16),
                             (kx - lw * 0.36, ky + 16)], tension=0.25), fill=self.second, stroke=OUTLINE, sw=3)
            stripe = [(x + side * lw * 0.36, y) for x, y in ln]
            s.path(poly_d(stripe, False), stroke=self.accent, sw=7, cap="butt")
            shade = [(x + lw * 0.34, y) for x, y in ln]
            s.path(poly_d(shade, False), stroke="#000000", sw=lw * 0.3, cap="butt", opacity=SHADE_OPACITY)

    def boots(self):
        b, s = self.b, self.s
        lw = b["leg"]
        boot = darken(self.second, 0.1) if self.second not in ("#ffffff",) else "#2a2f3d"
        if self.main == "#ffffff" or self.second == "#ffffff":
            boot = "#262b38"
        for ln in self._leg_lines():
            x = ln[-1][0]
            side = -1 if x < CX else 1
            top, sole = 700, 764
            pts = [(x - lw / 2 - 3, top), (x + lw / 2 + 3, top), (x + lw / 2 + 6 + side * 4, sole - 26),
                   (x + lw / 2 + 10 + side * 8, sole), (x - lw / 2 - 10 + side * 8, sole),
                   (x - lw / 2 - 6 + side * 4, sole - 26)]
            s.path(smooth_d(pts, tension=0.3), fill=s.lit(boot, x - lw, top, x + lw, sole, 0.25),
                   stroke=OUTLINE, sw=OW)
            s.path(poly_d([(x - lw / 2 - 9 + side * 8, sole - 9), (x + lw / 2 + 9 + side * 8, sole - 9)], False),
                   stroke=lighten(boot, 0.5), sw=5)
            s.path(poly_d([(x - lw / 2, top + 20), (x + lw / 2, top + 20)], False), stroke=self.accent, sw=6)

    # -- arms
    def _arm_points(self, pose, side):
        b = self.b
        sx = CX + side * (b["sh"] - b["arm"] * 0.45)
        sy = b["top"] + 30
        if pose == "relaxed":
            return [(sx, sy), (sx + side * 14, sy + 100), (sx + side * 20, sy + 196)]
        if pose == "hip":
            hx = CX + side * (b["wa"] + 8)
            return [(sx, sy), (sx + side * 56, sy + 96), (hx, sy + 142)]
        if pose == "wave":
            return [(sx, sy), (sx + side * 62, sy - 34), (sx + side * 74, sy - 132)]
        if pose == "thumb":
            return [(sx, sy), (sx + side * 36, sy + 100), (sx + side * 56, sy + 34)]
        if pose == "point":
            return [(sx, sy), (sx + side * 50, sy + 6), (sx + side * 86, sy - 46)]
        return [(sx, sy), (sx, sy + 200)]

    def arms(self):
        b, s = self.b, self.s
        glove = "#20242f" if self.main != "#23262f" else "#ffffff"
        if self.p["name"] in ("Sallowen",):
            glove = "#ffffff"
        for side, pose in ((-1, self.p["pose"][0]), (1, self.p["pose"][1])):
            pts = self._arm_points(pose, side)
            sleeve = self.main
            s.limb(pts, sleeve, b["arm"], ow=OW, smooth=False)
            d = poly_d(pts, False)
            # outer stripe and shading along the sleeve
            s.path(poly_d(offset_line(pts, b["arm"] * 0.3, (side, 0.3)), False), stroke=self.accent, sw=6)
            s.path(poly_d(offset_line(pts, b["arm"] * 0.28, (1.0, 0.6)), False), stroke="#000000",
                   sw=b["arm"] * 0.3, opacity=SHADE_OPACITY)
            # shoulder cap in the second colour
            s.ellipse(pts[0][0], pts[0][1] - 2, b["arm"] * 0.54, b["arm"] * 0.42, fill=self.second, stroke=OUTLINE,
                      sw=3.5)
            del d
            self.hand(pts, pose, side, glove)

    def hand(self, pts, pose, side, glove):
        s, b = self.s, self.b
        wx, wy = pts[-1]
        px, py = pts[-2]
        ang = math.atan2(wy - py, wx - px)
        r = b["arm"] * 0.55
        cx, cy = wx + math.cos(ang) * r * 0.7, wy + math.sin(ang) * r * 0.7
        fill = s.lit(glove, cx - r, cy - r, cx + r, cy + r, 0.35)
        # cuff
        s.limb([(wx - math.cos(ang) * 6, wy - math.sin(ang) * 6), (wx + math.cos(ang) * 4, wy + math.sin(ang) * 4)],
               self.accent, b["arm"] + 6, ow=3.5, smooth=False, cap="butt")
        if pose == "wave":
            # open palm with spread fingers
            for k in range(4):
                a = ang + (k - 1.5) * 0.36
                s.limb([(cx, cy), (cx + math.cos(a) * r * 1.75, cy + math.sin(a) * r * 1.75)], glove, r * 0.42,
                       ow=3.5)
            ta = ang + side * 1.35
            s.limb([(cx, cy), (cx + math.cos(ta) * r * 1.35, cy + math.sin(ta) * r * 1.35)], glove, r * 0.42, ow=3.5)
            s.circle(cx, cy, r * 0.8, fill=fill, stroke=OUTLINE, sw=3.5)
        elif pose == "point":
            tip = (cx + math.cos(ang) * r * 1.65, cy + math.sin(ang) * r * 1.65)
            s.limb([(cx, cy), tip], glove, r * 0.56, ow=3.5)
            s.ellipse(cx, cy, r * 0.9, r * 0.9, fill=fill, stroke=OUTLINE, sw=3.5)
        elif pose == "thumb":
            s.limb([(cx - side * r * 0.3, cy - r * 0.2), (cx - side * r * 0.36, cy - r * 1.55)], glove, r * 0.56, ow=3.5)
            s.ellipse(cx, cy + 4, r * 0.98, r * 0.88, fill=fill, stroke=OUTLINE, sw=3.5)
            for k in range(3):
                yy = cy - r * 0.1 + k * r * 0.45
                s.line([(cx + side * r * 0.2, yy), (cx + side * r * 0.85, yy)], OUTLINE, 2.5)
        else:
            s.ellipse(cx, cy, r * 0.92, r * 0.98, fill=fill, stroke=OUTLINE, sw=3.5)
            s.path(poly_d([(cx - side * r * 0.2, cy - r * 0.5), (cx - side * r * 0.35, cy + r * 0.3)], False),
                   stroke=OUTLINE, sw=2.5)

    # -- head
    def neck(self):
        b, s = self.b, self.s
        n = b["neck"]
        y0 = b["hy"] + b["rh"] * 0.6
        s.path(poly_d([(CX - n, y0), (CX + n, y0), (CX + n + 2, b["top"] + 6), (CX - n - 2, b["top"] + 6)]),
               fill=self.skin, stroke=OUTLINE, sw=OW)
        s.path(poly_d([(CX - n, y0 + 10), (CX + n, y0 + 10), (CX + n, y0 + 40), (CX - n, y0 + 30)]),
               fill=darken(self.skin, 0.3), opacity=0.55)

    def head_points(self):
        b = self.b
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        jaw = 0.7 if self.p["body"] == "t3" else 0.78
        if self.p["body"] == "t2":
            jaw = 0.88
        right = [(CX, hy - rh), (CX + rw * 0.72, hy - rh * 0.78), (CX + rw, hy - rh * 0.12),
                 (CX + rw * 0.96, hy + rh * 0.3), (CX + rw * jaw, hy + rh * 0.68), (CX + rw * 0.36, hy + rh * 0.97)]
        left = [(2 * CX - x, y) for x, y in reversed(right[1:])]
        return right + [(CX, hy + rh)] + left

    def head(self):
        b, s = self.b, self.s
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        # ears
        for side in (-1, 1):
            ex = CX + side * (rw - 4)
            s.ellipse(ex, hy + 6, 15, 22, fill=self.skin, stroke=OUTLINE, sw=OW)
            s.ellipse(ex + side * 2, hy + 7, 7, 12, fill=darken(self.skin, 0.22))
        if "earring" in self.p["extras"]:
            s.circle(CX - rw + 2, hy + 34, 6, fill="none", stroke="#ffd23a", sw=3.5)
        skin = s.lit(self.skin, CX - rw, hy - rh, CX + rw, hy + rh, 0.12)
        s.path(smooth_d(self.head_points()), fill=skin, stroke=OUTLINE, sw=OW)
        # shadow on the jaw's far side
        s.path(smooth_d([(CX + rw * 0.97, hy + rh * 0.0), (CX + rw * 0.94, hy + rh * 0.32),
                         (CX + rw * 0.72, hy + rh * 0.7), (CX + rw * 0.36, hy + rh * 0.92),
                         (CX + rw * 0.6, hy + rh * 0.5), (CX + rw * 0.8, hy + rh * 0.1)]),
               fill=darken(self.skin, 0.35), opacity=0.35)
        self.face()
        self.hair_front()

    def face(self):
        b, s, p = self.b, self.s, self.p
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        ex = rw * 0.4
        ey = hy + rh * 0.08
        big = 1.12 if p["body"] == "t3" else 1.0
        line_c = darken(self.skin, 0.62)
        if "blush" in p["extras"]:
            for side in (-1, 1):
                s.ellipse(CX + side * ex * 1.25, ey + 32, 15, 9, fill="#ff6f7d", opacity=0.35)
        if "freckles" in p["extras"]:
            for side in (-1, 1):
                for dx, dy in ((-8, 0), (0, 6), (8, -1), (4, -7), (-5, 9)):
                    s.circle(CX + side * (ex + 6) + dx, ey + 30 + dy, 2.2, fill="#c0683a", opacity=0.8)
        facial = p["facial"]
        if facial == "stubble":
            s.path(smooth_d([(CX - rw * 0.9, hy + rh * 0.25), (CX - rw * 0.55, hy + rh * 0.45),
                             (CX + rw * 0.55, hy + rh * 0.45), (CX + rw * 0.9, hy + rh * 0.25),
                             (CX + rw * 0.76, hy + rh * 0.68), (CX + rw * 0.34, hy + rh * 0.96),
                             (CX, hy + rh * 0.99), (CX - rw * 0.34, hy + rh * 0.96), (CX - rw * 0.76, hy + rh * 0.68)]),
                   fill="#2a1d18", opacity=0.2)
        # eyes
        for side in (-1, 1):
            x = CX + side * ex
            eh = p.get("eye_h", 1.0)
            s.ellipse(x, ey, 13 * big, 16 * big * eh, fill="#ffffff", stroke=OUTLINE, sw=3.5)
            ix = x - side * 2 + 1.5
            iy = ey + 2 * eh
            s.circle(ix, iy, 9 * big * min(1.0, eh + 0.1), fill=p["eye"])
            s.circle(ix, iy, 4.6 * big, fill="#161821")
            s.circle(ix - 3.5, iy - 4, 3 * big, fill="#ffffff")
            if eh < 1.0:
                # heavier lids: a calm or determined look
                s.path(smooth_d([(x - 14 * big, ey - 2), (x, ey - 17 * big * eh), (x + 14 * big, ey - 2),
                                 (x, ey - 9 * eh)], tension=0.5), fill=darken(self.skin, 0.12), stroke=OUTLINE, sw=3.5)
            s.path(smooth_d([(x - 14 * big, ey - 3), (x, ey - 17 * big * eh), (x + 14 * big, ey - 3)], closed=False),
                   stroke=OUTLINE, sw=4.5)
            if "lashes" in p["extras"]:
                ox = x + side * 13 * big
                s.line([(ox, ey - 6), (ox + side * 8, ey - 12)], OUTLINE, 3.5)
                s.line([(ox - side * 3, ey - 12), (ox + side * 3, ey - 19)], OUTLINE, 3)
        self.brows(ex, ey)
        # nose
        nose = p.get("nose", "small")
        if nose == "long":
            s.path(smooth_d([(CX - 1, ey + 8), (CX + 9, ey + 37), (CX - 5, ey + 41)], closed=False), stroke=line_c, sw=3.5)
        elif nose == "broad":
            s.path(smooth_d([(CX - 1, ey + 14), (CX + 6, ey + 32), (CX, ey + 38)], closed=False), stroke=line_c, sw=3.5)
            for side in (-1, 1):
                s.path(smooth_d([(CX + side * 8, ey + 28), (CX + side * 13, ey + 34), (CX + side * 7, ey + 39)],
                                closed=False), stroke=line_c, sw=3.5)
        else:
            s.path(smooth_d([(CX - 1, ey + 14), (CX + 7, ey + 34), (CX - 5, ey + 38)], closed=False), stroke=line_c, sw=3.5)
        if "wrinkles" in p["extras"]:
            for k in (0, 1):
                y = ey - 52 - k * 9
                s.path(smooth_d([(CX - 24 + k * 4, y + 2), (CX, y - 2), (CX + 24 - k * 4, y + 2)], closed=False),
                       stroke=darken(self.skin, 0.3), sw=3)
        if p["body"] == "t2":
            s.ellipse(CX + 1, ey + 32, 11, 9, fill=darken(self.skin, 0.15), stroke=line_c, sw=3)
        if facial in ("beard", "bigbeard"):
            self.beard(facial == "bigbeard")
        if facial == "goatee":
            gy = hy + rh * 0.78
            s.path(smooth_d([(CX - 18, gy - 4), (CX + 18, gy - 4), (CX + 12, gy + 20), (CX, gy + 26), (CX - 12, gy + 20)]),
                   fill=darken(self.hair_c, 0.15), stroke=OUTLINE, sw=3)
        self.mouth(ey)
        if facial in ("beard", "bigbeard"):
            my = ey + 56
            s.path(smooth_d([(CX - 32, my - 6), (CX, my - 18), (CX + 32, my - 6), (CX + 20, my - 4), (CX, my - 8),
                             (CX - 20, my - 4)], tension=0.35), fill=darken(self.hair_c, 0.1), stroke=OUTLINE, sw=3)
        if facial == "moustache":
            my = ey + 44
            hc = self.hair_c
            s.path(smooth_d([(CX, my - 4), (CX + 22, my - 8), (CX + 44, my + 2), (CX + 50, my - 8), (CX + 46, my + 10),
                             (CX + 24, my + 10), (CX, my + 4), (CX - 24, my + 10), (CX - 46, my + 10), (CX - 50, my - 8),
                             (CX - 44, my + 2), (CX - 22, my - 8)], tension=0.4),
                   fill=s.lit(hc, CX - 50, my - 10, CX + 50, my + 10, 0.2), stroke=OUTLINE, sw=3.5)
        if "glasses" in p["extras"]:
            for side in (-1, 1):
                s.circle(CX + side * ex, ey + 1, 20, fill="#bfe6ff", opacity=0.25)
                s.circle(CX + side * ex, ey + 1, 20, stroke="#2b2233", sw=5)
            s.path(smooth_d([(CX - ex + 19, ey - 2), (CX, ey - 8), (CX + ex - 19, ey - 2)], closed=False),
                   stroke="#2b2233", sw=4.5)
        if "scar" in p["extras"]:
            x = CX + ex + 4
            s.line([(x - 6, ey - 34), (x + 8, ey - 6)], "#b8574a", 3.5)
            for k in (0.3, 0.65):
                mx, my = x - 6 + 14 * k, ey - 34 + 28 * k
                s.line([(mx - 5, my + 3), (mx + 5, my - 3)], "#b8574a", 2.5)

    def brows(self, ex, ey):
        s, style = self.s, self.p["brow"]
        c = darken(self.hair_c, 0.35) if self.p["hair_c"] not in ("grey", "silver", "platinum") else "#8d8f99"
        if self.p["hair_c"] == "platinum":
            c = "#c9a35a"
        for side in (-1, 1):
            x = CX + side * ex
            y = ey - 28
            inner, outer = (x - side * 16, y), (x + side * 16, y)
            mid = (x, y - 5)
            sw = 7
            if style == "angry":
                inner, outer, mid = (x - side * 16, y + 5), (x + side * 16, y - 6), (x, y - 2)
            elif style == "up":
                inner, outer, mid = (x - side * 15, y - 4), (x + side * 16, y), (x, y - 9)
            elif style == "bushy":
                sw = 11
            elif style == "thin":
                sw = 4.5
                mid = (x, y - 7)
            elif style == "flat":
                mid = (x, y - 2)
                sw = 8
            s.path(smooth_d([inner, mid, outer], closed=False), stroke=c, sw=sw)

    def mouth(self, ey):
        s, style = self.s, self.p["mouth"]
        my = ey + 56
        lip = darken(self.skin, 0.62)
        if self.p["facial"] == "moustache":
            my += 4
        if style == "smile":
            s.path(smooth_d([(CX - 20, my - 4), (CX, my + 8), (CX + 20, my - 4)], closed=False), stroke=lip, sw=4.5)
        elif style == "grin":
            s.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(CX - 24), f(my - 6), f(CX), f(my - 2),
                                                           f(CX + 24), f(my - 6), f(CX), f(my + 26), f(CX - 24), f(my - 6)),
                   fill="#6b1f2a", stroke=OUTLINE, sw=3.5)
            s.path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
                f(CX - 20), f(my - 4), f(CX), f(my - 1), f(CX + 20), f(my - 4), f(CX + 17), f(my + 3), f(CX), f(my + 6),
                f(CX - 17), f(my + 3)), fill="#ffffff")
            s.ellipse(CX, my + 15, 9, 4, fill="#e0566a")
        elif style == "smirk":
            s.path(smooth_d([(CX - 18, my + 2), (CX + 2, my + 4), (CX + 20, my - 6)], closed=False), stroke=lip, sw=4.5)
        elif style == "open":
            s.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(CX - 22), f(my - 4), f(CX), f(my),
                                                           f(CX + 22), f(my - 4), f(CX), f(my + 30), f(CX - 22), f(my - 4)),
                   fill="#6b1f2a", stroke=OUTLINE, sw=3.5)
            s.ellipse(CX, my + 16, 11, 6, fill="#e0566a")
            s.path("M%s,%s Q%s,%s %s,%s Z" % (f(CX - 18), f(my - 2), f(CX), f(my + 4), f(CX + 18), f(my - 2)), fill="#ffffff")
        else:  # flat, determined
            s.path(smooth_d([(CX - 16, my), (CX, my + 2), (CX + 16, my)], closed=False), stroke=lip, sw=4.5)

    def beard(self, big):
        b, s = self.b, self.s
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        low = rh * (1.28 if big else 1.06)
        pts = [(CX - rw * 0.98, hy + rh * 0.05), (CX - rw * 0.9, hy + rh * 0.5), (CX - rw * 0.55, hy + low * 0.9),
               (CX, hy + low), (CX + rw * 0.55, hy + low * 0.9), (CX + rw * 0.9, hy + rh * 0.5),
               (CX + rw * 0.98, hy + rh * 0.05), (CX + rw * 0.78, hy + rh * 0.3), (CX + rw * 0.42, hy + rh * 0.5),
               (CX, hy + rh * 0.46), (CX - rw * 0.42, hy + rh * 0.5), (CX - rw * 0.78, hy + rh * 0.3)]
        c = self.hair_c
        s.path(smooth_d(pts, tension=0.45), fill=s.lit(c, CX - rw, hy, CX + rw, hy + low, 0.2), stroke=OUTLINE, sw=OW)
        # a clear mouth opening so the mouth reads through the beard
        my = hy + rh * 0.08 + 56
        s.ellipse(CX, my + 2, 21, 10, fill=mix(self.skin, "#c0506a", 0.45), stroke=OUTLINE, sw=3)
        if big:
            for k in (-1, 0, 1):
                s.path(smooth_d([(CX + k * 26, hy + rh * 0.7), (CX + k * 30, hy + rh * 0.95), (CX + k * 22, hy + low * 0.92)],
                                closed=False), stroke=darken(c, 0.3), sw=3)

    # -- hair
    def _cap(self, outer, hairline, a0=188, a1=352, n=28):
        """Hair cap: an outer contour over the skull (radius offset by angle) closed by a hairline."""
        b = self.b
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        out = []
        for i in range(n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            o = outer(math.degrees(a))
            out.append((CX + (rw + o) * math.cos(a), hy - 8 + (rh + o) * math.sin(a)))
        return out + hairline

    def _paint_hair(self, points, tension=0.5, shine=True):
        s, c = self.s, self.hair_c
        b = self.b
        fill = s.lit(c, CX - b["rw"], b["hy"] - b["rh"] - 40, CX + b["rw"], b["hy"], 0.25)
        s.path(smooth_d(points, tension=tension), fill=fill, stroke=OUTLINE, sw=OW)
        if shine:
            rw, rh, hy = b["rw"], b["rh"], b["hy"]
            s.path(smooth_d([(CX - rw * 0.62, hy - rh * 0.62), (CX - rw * 0.3, hy - rh * 0.92),
                             (CX - rw * 0.05, hy - rh * 0.98)], closed=False), stroke=lighten(c, 0.45), sw=6,
                   opacity=0.7)

    def _hairline(self, drop=0.42, dip=0.0, side_low=0.0):
        b = self.b
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        return [(CX + rw * 0.98, hy - rh * 0.05 + side_low), (CX + rw * 0.8, hy - rh * (drop + 0.12)),
                (CX + rw * 0.35, hy - rh * drop + dip * 0.5), (CX, hy - rh * drop + dip),
                (CX - rw * 0.35, hy - rh * drop + dip * 0.5), (CX - rw * 0.8, hy - rh * (drop + 0.12)),
                (CX - rw * 0.98, hy - rh * 0.05 + side_low)]

    def hair_back(self):
        style, b, s = self.p["hair"], self.b, self.s
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        c = self.hair_c
        if style == "long":
            pts = [(CX - rw * 0.6, hy - rh * 0.95), (CX + rw * 0.6, hy - rh * 0.95), (CX + rw * 1.18, hy - rh * 0.3),
                   (CX + rw * 1.25, hy + rh * 0.6), (CX + rw * 1.35, hy + rh * 1.45), (CX + rw * 0.9, hy + rh * 1.62),
                   (CX - rw * 0.9, hy + rh * 1.62), (CX - rw * 1.35, hy + rh * 1.45), (CX - rw * 1.25, hy + rh * 0.6),
                   (CX - rw * 1.18, hy - rh * 0.3)]
            sp = self.region(convex_spans(_dense(pts)))
            s.path(sp.d(), fill=s.lit(c, CX - rw, hy - rh, CX + rw, hy + rh * 1.6, 0.2), stroke=OUTLINE, sw=OW)
            inner = [(CX + (x - CX) * 0.78, y + 14) for x, y in pts[2:] + pts[:2]]
            s.path(self.region(convex_spans(_dense(inner))).d(), fill=darken(c, 0.3), opacity=0.55)
        elif style == "ponytail":
            pts = [(CX + rw * 0.2, hy - rh * 1.15), (CX + rw * 0.9, hy - rh * 1.2), (CX + rw * 1.45, hy - rh * 0.7),
                   (CX + rw * 1.6, hy + rh * 0.2), (CX + rw * 1.55, hy + rh * 1.1), (CX + rw * 1.3, hy + rh * 1.75),
                   (CX + rw * 1.1, hy + rh * 1.2), (CX + rw * 0.95, hy + rh * 0.3), (CX + rw * 0.6, hy - rh * 0.5)]
            sp = self.region(convex_spans(_dense(pts)))
            s.path(sp.d(), fill=s.lit(c, CX, hy - rh, CX + rw * 1.6, hy + rh * 1.7, 0.3), stroke=OUTLINE, sw=OW)
            for k in (0.3, 0.55):
                s.path(smooth_d([(CX + rw * (1.0 + k * 0.5), hy - rh * 0.6), (CX + rw * (1.15 + k * 0.4), hy + rh * 0.4),
                                 (CX + rw * (1.1 + k * 0.3), hy + rh * 1.3)], closed=False),
                       stroke=lighten(c, 0.25), sw=3, opacity=0.8)
            s.ellipse(CX + rw * 0.72, hy - rh * 1.02, 16, 12, fill=self.accent, stroke=OUTLINE, sw=3.5)
        elif style == "topknot":
            s.circle(CX, hy - rh - 26, 28, fill=s.lit(c, CX - 28, hy - rh - 54, CX + 28, hy - rh, 0.3),
                     stroke=OUTLINE, sw=OW)
        elif style == "afro":
            pts = []
            for i in range(40):
                a = 2 * math.pi * i / 40
                r = 1.0 + 0.05 * math.cos(9 * a) ** 2
                pts.append((CX + (rw + 34) * r * math.cos(a), hy - 22 + (rh + 20) * r * math.sin(a)))
            s.path(smooth_d(pts), fill=s.lit(c, CX - rw - 40, hy - rh - 40, CX + rw + 40, hy + 40, 0.35),
                   stroke=OUTLINE, sw=OW)

    def hair_front(self):
        style, b, s = self.p["hair"], self.b, self.s
        rw, rh, hy = b["rw"], b["rh"], b["hy"]
        hl = self._hairline
        if style == "side_part":
            cap = self._cap(lambda a: 14 + 6 * math.sin(math.radians(a - 188) * 1.2),
                            [(CX + rw * 0.98, hy - rh * 0.02), (CX + rw * 0.86, hy - rh * 0.5), (CX + rw * 0.4, hy - rh * 0.42),
                             (CX - rw * 0.1, hy - rh * 0.52), (CX - rw * 0.45, hy - rh * 0.72), (CX - rw * 0.7, hy - rh * 0.5),
                             (CX - rw * 0.98, hy - rh * 0.02)])
            self._paint_hair(cap)
            s.path(smooth_d([(CX - rw * 0.45, hy - rh * 0.72), (CX - rw * 0.2, hy - rh * 1.02), (CX + rw * 0.3, hy - rh * 1.08)],
                            closed=False), stroke=darken(self.hair_c, 0.35), sw=3.5)
        elif style == "spiky":
            def spikes(a):
                k = (a - 188) / (352 - 188)
                return 14 + 30 * max(0.0, math.sin(k * math.pi * 6.5)) ** 1.5
            cap = self._cap(spikes, [(CX + rw * 0.98, hy - rh * 0.05), (CX + rw * 0.75, hy - rh * 0.5),
                                     (CX + rw * 0.5, hy - rh * 0.32), (CX + rw * 0.2, hy - rh * 0.55),
                                     (CX - rw * 0.1, hy - rh * 0.3), (CX - rw * 0.42, hy - rh * 0.52),
                                     (CX - rw * 0.7, hy - rh * 0.36), (CX - rw * 0.98, hy - rh * 0.05)], n=60)
            self._paint_hair(cap, tension=0.25)
        elif style == "buzz":
            cap = self._cap(lambda a: 4, hl(0.52, side_low=-6))
            self._paint_hair(cap, shine=False)
            s.path(smooth_d(self._cap(lambda a: -4, hl(0.44, side_low=-10))), fill="#ffffff", opacity=0.0)
        elif style == "curly":
            def curls(a):
                return 18 + 9 * abs(math.sin(math.radians(a) * 7))
            line = [(CX + rw * 0.98, hy - rh * 0.05)]
            for i in range(9):
                t = i / 8.0
                x = CX + rw * (0.85 - 1.7 * t)
                y = hy - rh * (0.42 if i % 2 == 0 else 0.28)
                line.append((x, y))
            line.append((CX - rw * 0.98, hy - rh * 0.05))
            self._paint_hair(self._cap(curls, line, n=56), tension=0.5)
            for dx, dy in ((-40, -70), (-5, -88), (32, -72), (55, -40), (-58, -38)):
                s.path(smooth_d([(CX + dx - 8, hy + dy), (CX + dx, hy + dy - 9), (CX + dx + 8, hy + dy)], closed=False),
                       stroke=darken(self.hair_c, 0.4), sw=3)
        elif style == "mohawk":
            cap = self._cap(lambda a: 2, hl(0.5, side_low=-10))
            s.path(smooth_d(cap), fill=darken(self.hair_c, 0.55), opacity=0.45)
            fin = []
            for i in range(7):
                t = i / 6.0
                a = math.radians(200 + 140 * t)
                r = rh + (46 if i % 2 == 0 else 26)
                fin.append((CX + 30 * math.cos(a) * 0.9, hy - 8 + r * math.sin(a)))
            fin = [(CX - 24, hy - rh * 0.45)] + [(CX + (x - CX) * 0.6 - 20 + 40 * i / 6, y) for i, (x, y) in enumerate(fin)] + \
                  [(CX + 24, hy - rh * 0.45)]
            spikes = [(CX - 26, hy - rh * 0.42), (CX - 30, hy - rh - 24), (CX - 16, hy - rh - 10), (CX - 12, hy - rh - 52),
                      (CX + 2, hy - rh - 20), (CX + 8, hy - rh - 62), (CX + 16, hy - rh - 18), (CX + 30, hy - rh - 44),
                      (CX + 28, hy - rh - 6), (CX + 26, hy - rh * 0.42)]
            self._paint_hair(spikes, tension=0.15, shine=False)
            del fin
        elif style == "slick":
            cap = self._cap(lambda a: 16 - 6 * abs(math.cos(math.radians(a))),
                            [(CX + rw * 0.98, hy - rh * 0.1), (CX + rw * 0.7, hy - rh * 0.62), (CX + rw * 0.25, hy - rh * 0.66),
                             (CX, hy - rh * 0.5), (CX - rw * 0.25, hy - rh * 0.66), (CX - rw * 0.7, hy - rh * 0.62),
                             (CX - rw * 0.98, hy - rh * 0.1)])
            self._paint_hair(cap)
            for k in (-0.4, 0.0, 0.4):
                s.path(smooth_d([(CX + rw * k, hy - rh * 0.64), (CX + rw * k * 1.2, hy - rh * 0.95),
                                 (CX + rw * k * 0.8, hy - rh * 1.12)], closed=False), stroke=darken(self.hair_c, 0.3), sw=3)
        elif style == "topknot":
            cap = self._cap(lambda a: 8, hl(0.5))
            self._paint_hair(cap)
            s.path(smooth_d([(CX - 18, hy - rh - 6), (CX, hy - rh - 12), (CX + 18, hy - rh - 6)], closed=False),
                   stroke=self.accent, sw=9)
        elif style == "undercut":
            shaved = self._cap(lambda a: 3, hl(0.46, side_low=-8))
            s.path(smooth_d(shaved), fill=darken(self.hair_c, 0.5), opacity=0.4)
            top = self._cap(lambda a: 22 * math.sin(math.radians(a - 180)), [
                (CX + rw * 0.8, hy - rh * 0.55), (CX + rw * 0.3, hy - rh * 0.62), (CX - rw * 0.2, hy - rh * 0.55),
                (CX - rw * 0.6, hy - rh * 0.5), (CX - rw * 0.85, hy - rh * 0.5)], a0=196, a1=344)
            self._paint_hair(top)
        elif style == "quiff":
            shaved = self._cap(lambda a: 3, hl(0.46, side_low=-8))
            s.path(smooth_d(shaved), fill=darken(self.hair_c, 0.35), opacity=0.35)
            def wave(a):
                return 6 + 34 * math.exp(-((a - 250) / 34.0) ** 2) + 10 * math.exp(-((a - 300) / 30.0) ** 2)
            top = self._cap(wave, [(CX + rw * 0.86, hy - rh * 0.42), (CX + rw * 0.4, hy - rh * 0.58),
                                   (CX - rw * 0.05, hy - rh * 0.5), (CX - rw * 0.45, hy - rh * 0.66),
                                   (CX - rw * 0.86, hy - rh * 0.42)], a0=200, a1=340, n=40)
            self._paint_hair(top, shine=False)
            for k in range(4):
                t = k / 3.0
                x0 = CX - rw * 0.55 + rw * 1.1 * t
                s.path(smooth_d([(x0, hy - rh * 0.62), (x0 - 14 + 6 * t, hy - rh * 0.95 - 14 * (1 - t)),
                                 (x0 + 6, hy - rh * 1.15 - 16 * (1 - t))], closed=False),
                       stroke=lighten(self.hair_c, 0.3), sw=3.5)
        elif style == "afro":
            line = []
            for i in range(11):
                t = i / 10.0
                line.append((CX + rw * (0.98 - 1.96 * t), hy - rh * (0.1 + 0.32 * math.sin(math.pi * t)) +
                             (6 if i % 2 else 0)))
            pts = self._cap(lambda a: 10, line, a0=182, a1=358)
            self._paint_hair(pts, shine=False)
            for dx, dy in ((-50, -95), (0, -118), (48, -96), (76, -50), (-80, -48), (-28, -70), (26, -74)):
                s.circle(CX + dx, hy + dy, 6, fill=lighten(self.hair_c, 0.18), opacity=0.9)
        elif style == "swept":
            cap = self._cap(lambda a: 18 + 12 * max(0.0, math.sin(math.radians(a - 190) * 1.1)),
                            [(CX + rw * 0.98, hy - rh * 0.05), (CX + rw * 0.78, hy - rh * 0.38), (CX + rw * 0.35, hy - rh * 0.28),
                             (CX - rw * 0.05, hy - rh * 0.42), (CX - rw * 0.5, hy - rh * 0.62), (CX - rw * 0.85, hy - rh * 0.45),
                             (CX - rw * 0.98, hy - rh * 0.05)])
            self._paint_hair(cap)
            s.path(smooth_d([(CX + rw * 0.9, hy - rh * 0.6), (CX + rw * 0.2, hy - rh * 1.05), (CX - rw * 0.6, hy - rh * 0.9)],
                            closed=False), stroke="#9aa3b5", sw=3.5)
        elif style == "bald_sides":
            for side in (-1, 1):
                pts = [(CX + side * rw * 0.98, hy + rh * 0.02), (CX + side * rw * 1.08, hy - rh * 0.3),
                       (CX + side * rw * 0.92, hy - rh * 0.62), (CX + side * rw * 0.72, hy - rh * 0.6),
                       (CX + side * rw * 0.84, hy - rh * 0.3), (CX + side * rw * 0.86, hy - rh * 0.04)]
                self._paint_hair(pts, shine=False)
            s.path(smooth_d([(CX - rw * 0.5, hy - rh * 0.72), (CX - rw * 0.25, hy - rh * 0.92), (CX, hy - rh * 0.96)],
                            closed=False), stroke="#ffffff", sw=8, opacity=0.45)
        elif style == "long":
            cap = self._cap(lambda a: 14, [(CX + rw * 1.02, hy + rh * 0.7), (CX + rw * 0.86, hy + rh * 0.2),
                                           (CX + rw * 0.72, hy - rh * 0.35), (CX + rw * 0.2, hy - rh * 0.42),
                                           (CX - rw * 0.3, hy - rh * 0.3), (CX - rw * 0.75, hy - rh * 0.15),
                                           (CX - rw * 0.88, hy + rh * 0.25), (CX - rw * 1.04, hy + rh * 0.72),
                                           (CX - rw * 1.12, hy + rh * 0.1)], a0=185, a1=355)
            self._paint_hair(cap, tension=0.45)
            s.path(smooth_d([(CX + rw * 0.72, hy - rh * 0.35), (CX + rw * 0.3, hy - rh * 0.8), (CX - rw * 0.4, hy - rh * 0.9)],
                            closed=False), stroke=darken(self.hair_c, 0.25), sw=3)
        elif style == "ponytail":
            cap = self._cap(lambda a: 9, [(CX + rw * 0.98, hy - rh * 0.02), (CX + rw * 0.75, hy - rh * 0.45),
                                          (CX + rw * 0.3, hy - rh * 0.5), (CX - rw * 0.2, hy - rh * 0.38),
                                          (CX - rw * 0.6, hy - rh * 0.12), (CX - rw * 0.92, hy + rh * 0.3),
                                          (CX - rw * 1.0, hy - rh * 0.1)])
            self._paint_hair(cap)
        elif style == "twists":
            def twists(a):
                k = (a - 188) / (352 - 188)
                return 12 + 16 * abs(math.sin(k * math.pi * 8))
            line = [(CX + rw * 0.98, hy - rh * 0.05), (CX + rw * 0.7, hy - rh * 0.46), (CX + rw * 0.3, hy - rh * 0.5),
                    (CX - rw * 0.3, hy - rh * 0.5), (CX - rw * 0.7, hy - rh * 0.46), (CX - rw * 0.98, hy - rh * 0.05)]
            self._paint_hair(self._cap(twists, line, n=64), tension=0.55, shine=False)
            for i in range(7):
                a = math.radians(205 + i * 22)
                x0, y0 = CX + (rw - 6) * math.cos(a) * 0.9, hy - 8 + (rh - 20) * math.sin(a)
                x1, y1 = CX + (rw + 16) * math.cos(a), hy - 8 + (rh + 16) * math.sin(a)
                s.line([(x0, y0), (x1, y1)], lighten(self.hair_c, 0.25), 3.5)
        if "headband" in self.p["extras"]:
            y = hy - rh * 0.5
            s.path(smooth_d([(CX - rw * 0.98, y + 12), (CX, y - 4), (CX + rw * 0.98, y + 12), (CX + rw * 0.96, y + 30),
                             (CX, y + 15), (CX - rw * 0.96, y + 30)], tension=0.35), fill="#ffffff", stroke=OUTLINE, sw=4)
            s.circle(CX, y + 10, 8, fill=self.main, stroke=OUTLINE, sw=2.5)
            s.path(smooth_d([(CX + rw * 0.95, y + 16), (CX + rw * 1.35, y + 40), (CX + rw * 1.25, y + 70)], closed=False),
                   stroke=OUTLINE, sw=14)
            s.path(smooth_d([(CX + rw * 0.95, y + 16), (CX + rw * 1.35, y + 40), (CX + rw * 1.25, y + 70)], closed=False),
                   stroke="#ffffff", sw=7)
        if "shades_up" in self.p["extras"]:
            y = hy - rh * 0.7
            for side in (-1, 1):
                s.path(smooth_d([(CX + side * 8, y - 8), (CX + side * 44, y - 12), (CX + side * 48, y + 8),
                                 (CX + side * 14, y + 10)], tension=0.3), fill="#27364a", stroke=OUTLINE, sw=3.5)
                s.line([(CX + side * 22, y - 6), (CX + side * 32, y)], "#8fd3ff", 3)
            s.line([(CX - 10, y - 2), (CX + 10, y - 2)], OUTLINE, 4)


def offset_line(points, dist, prefer):
    """The polyline moved sideways by dist, each vertex along its averaged normal, the normal
    turned toward the preferred direction (outer side for stripes, lower right for shadows)."""
    out = []
    n = len(points)
    for i, (x, y) in enumerate(points):
        nx = ny = 0.0
        for j in (i - 1, i):
            if 0 <= j < n - 1:
                dx, dy = points[j + 1][0] - points[j][0], points[j + 1][1] - points[j][1]
                ln = math.hypot(dx, dy) or 1.0
                cx, cy = dy / ln, -dx / ln
                if cx * prefer[0] + cy * prefer[1] < 0:
                    cx, cy = -cx, -cy
                nx, ny = nx + cx, ny + cy
        ln = math.hypot(nx, ny) or 1.0
        out.append((x + dist * nx / ln, y + dist * ny / ln))
    return out


def _dense(points, per=8):
    """Catmull-Rom densified outline, so span shapes keep the round look of smooth paths."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = points[(i - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    return out


def karvetto_k_d(x, y, r):
    """The team's K: an upright bar with two swept arms, one closed outline so it strokes cleanly."""
    u = r / 10.0
    k = [(-7, -9), (-2.5, -9), (-2.5, -1.8), (5, -9), (10, -9), (2.2, -0.2), (10, 9), (4.8, 9), (-0.8, 2.4),
         (-2.5, 4.2), (-2.5, 9), (-7, 9)]
    return poly_d([(x + px * u, y + py * u) for px, py in k])


# ------------------------------------------------------------------ files

PORTRAIT = 256
P_SCALE = 0.72
P_ANCHOR = (250.0, 200.0)   # character point that lands on the portrait centre


def portrait(p):
    s = Svg(PORTRAIT, PORTRAIT)
    c = PORTRAIT / 2
    r_in = 112
    main, second, accent = p["suit"]
    bg = second if second not in ("#ffffff", "#1d2330", "#22252f", "#1e1a24", "#1b2a55", "#1c2630") else accent
    if bg in ("#ffffff", "#e8edf5"):
        bg = main
    s.circle(c, c + 4, r_in + 10, fill="#000000", opacity=0.2)
    s.circle(c, c, r_in, fill=s.radial(c - 30, c - 40, r_in * 1.3, [(0, lighten(bg, 0.55)), (0.7, lighten(bg, 0.1)),
                                                                    (1, darken(bg, 0.2))]))
    # soft rays behind the head
    for i in range(8):
        a = math.radians(i * 45 + 10)
        s.path(poly_d([(c, c), (c + r_in * math.cos(a - 0.16), c + r_in * math.sin(a - 0.16)),
                       (c + r_in * math.cos(a + 0.16), c + r_in * math.sin(a + 0.16))]), fill="#ffffff", opacity=0.12)
    tx, ty = c - P_ANCHOR[0] * P_SCALE, c - P_ANCHOR[1] * P_SCALE + 10
    clip = circle_spans((c - tx) / P_SCALE, (c - ty) / P_SCALE, (r_in - 1) / P_SCALE)
    s.group("translate(%s %s) scale(%s)" % (f(tx), f(ty), f(P_SCALE)))
    PilotArt(s, p, clip=clip).draw(full=False)
    s.end()
    # frame ring: outline, gold band, inner outline
    s.circle(c, c, r_in + 5, stroke=OUTLINE, sw=14)
    s.circle(c, c, r_in + 5, stroke=s.linear(20, 20, 236, 236, [(0, "#fff3b0"), (0.5, "#ffc93c"), (1, "#e08a12")]),
             sw=8)
    s.path(smooth_d([(c - 92, c - 70), (c - 50, c - 106), (c, c - 117)], closed=False), stroke="#ffffff", sw=3,
           opacity=0.8)
    return s


def full_body(p):
    s = Svg(W, H)
    PilotArt(s, p).draw(full=True)
    return s


def build(root):
    menu = Manifest(root + "/pilots_menu")
    ui = []
    for i, p in enumerate(PILOTS, start=1):
        code = "pilot_model_%d" % i
        full_body(p).save("%s/pilots_menu/%s_menu.svg" % (root, code))
        portrait(p).save("%s/pilots_menu/icon_%s.svg" % (root, code))
        menu.add(code + "_menu", code + "_menu.svg", labels=["menu_pilots"])
        menu.add("icon_" + code, "icon_%s.svg" % code, labels=["menu_pilot_icons"])
        # the academy level buttons show the level's pilot as a portrait
        menu.add("menu_academy_" + code, "icon_%s.svg" % code)
        ui.append(code)
    tutorial_manager(root, menu)
    menu.save()
    return ui


# The tutorial's guide is Tobrik, the team manager: a body without arms and three arm poses laid
# over it (0 hands on hips, 1 waving hello, 2 pointing up to the side), all on the same canvas.
TUTORIAL_POSES = (("hip", "hip"), ("relaxed", "wave"), ("hip", "point"))


def tutorial_manager(root, menu):
    tobrik = PILOTS[1]
    body = Svg(W, H)
    PilotArt(body, tobrik).draw(full=True, arms=False)
    body.save("%s/pilots_menu/tutorial_tobrik_body.svg" % root)
    menu.add("tutorial_tobrik", "tutorial_tobrik_body.svg", name="tobrik_body")
    for i, pose in enumerate(TUTORIAL_POSES):
        s = Svg(W, H)
        PilotArt(s, dict(tobrik, pose=pose)).arms()
        s.save("%s/pilots_menu/tutorial_tobrik_arms_%d.svg" % (root, i))
        menu.add("tutorial_tobrik", "tutorial_tobrik_arms_%d.svg" % i, name="tobrik_arms_%d" % i)


if __name__ == "__main__":
    import sys
    build(sys.argv[1] if len(sys.argv) > 1 else "assets/art")

"""Tiny SVG writer for the race art: plain attributes only, user-space gradients (the in-game
rasteriser ignores CSS, filters, masks, clip paths and bounding-box gradients)."""
import math
import os

OUTLINE = "#1d2130"      # the one dark outline colour of every sprite
HAZARD_OUTLINE = "#121212"
WHITE = "#ffffff"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def _id(self, p):
        self._n += 1
        return f"{p}{self._n}"

    def lin(self, x1, y1, x2, y2, stops):
        gid = self._id("l")
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        st = "".join(self._stop(s) for s in stops)
        f = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{f}>{st}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        return f'<stop offset="{fmt(float(off))}" stop-color="{col}" stop-opacity="{fmt(float(op))}"/>'

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill="none", stroke=None, sw=None, op=None, join="round", cap="round", fop=None):
        self.body.append(f'<path d="{d}" ' + attrs(fill=fill, stroke=stroke, stroke_width=sw,
                         stroke_linejoin=join if stroke else None, stroke_linecap=cap if stroke else None,
                         opacity=op, fill_opacity=fop) + "/>")

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, op=None):
        self.body.append("<circle " + attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=op) + "/>")

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, op=None):
        self.body.append("<ellipse " + attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, opacity=op) + "/>")

    def rect(self, x, y, w, h, fill="none", rx=None, stroke=None, sw=None, op=None):
        self.body.append("<rect " + attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, stroke=stroke,
                                          stroke_width=sw, stroke_linejoin="round" if stroke else None, opacity=op) + "/>")

    def line(self, x1, y1, x2, y2, stroke, sw, op=None, cap="round"):
        self.body.append("<line " + attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                                          stroke_linecap=cap, opacity=op) + "/>")

    def group(self, transform, fn):
        self.body.append(f'<g transform="{transform}">')
        fn()
        self.body.append("</g>")

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs)}</defs>\n'
                + "\n".join(self.body) + "\n</svg>\n")

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text())


def poly(points, close=True):
    d = "M " + " L ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return d + (" Z" if close else "")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90, round_k=0.18):
    """Star with softened tips: quadratic corners through each point."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    d = ""
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_k, p1[1] + (p0[1] - p1[1]) * round_k)
        b = (p1[0] + (p2[0] - p1[0]) * round_k, p1[1] + (p2[1] - p1[1]) * round_k)
        d += ("M" if i == 0 else " L") + f" {fmt(a[0])},{fmt(a[1])} Q {fmt(p1[0])},{fmt(p1[1])} {fmt(b[0])},{fmt(b[1])}"
    return d + " Z"


def shade(hex_col, k):
    """k<0 darkens toward black, k>0 lightens toward white."""
    h = hex_col.lstrip("#")
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if k >= 0:
        r, g, b = (round(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (round(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


class Rng:
    """Deterministic LCG so regenerating the art gives the same files."""
    def __init__(self, seed):
        self.s = seed & 0xffffffff

    def next(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xffffffff
        return self.s / 4294967296.0

    def uni(self, a, b):
        return a + (b - a) * self.next()


class Manifest:
    def __init__(self, folder):
        self.folder = folder
        self.sprites = []

    def add(self, address, file, name=None, labels=None, pivot=None, anchors=None):
        e = {"address": address}
        if name and name != address:
            e["name"] = name
        e["file"] = file
        if labels:
            e["labels"] = labels
        if pivot:
            e["pivot"] = [round(pivot[0], 4), round(pivot[1], 4)]
        if anchors:
            e["anchors"] = {k: [round(v[0], 4), round(v[1], 4)] for k, v in anchors.items()}
        self.sprites.append(e)

    def save(self):
        import json
        os.makedirs(self.folder, exist_ok=True)
        lines = ",\n".join("  " + json.dumps(s) for s in self.sprites)
        with open(os.path.join(self.folder, "manifest.json"), "w") as f:
            f.write('{ "sprites": [\n' + lines + "\n]}\n")

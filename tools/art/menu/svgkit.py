"""Small SVG toolkit for the menu and UI art of Brivex Drivers.

Everything here stays inside what the game's rasteriser (nanosvg in SDL2_image) draws: paths,
circles, ellipses, rects, fills, strokes, opacity and user-space linear/radial gradients. No
clip paths, masks or filters, so shapes that must stay inside another shape are cut with the
span helpers below instead.
"""

import json
import math
import os

OUTLINE = "#1e2235"      # one outline colour for every drawing keeps the style consistent
SHADE_OPACITY = 0.16     # cel shadow on the side away from the light (light from top-left)
SHINE_OPACITY = 0.30


# ---------------------------------------------------------------- colours

def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#10121c", t)


# ---------------------------------------------------------------- numbers and paths

def f(v):
    """Short, stable number formatting so regenerated files diff cleanly."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_d(points, closed=True):
    if not points:
        return ""
    d = "M" + pts(points[:1]) + " L" + pts(points[1:])
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """Catmull-Rom through the points, written as cubic Beziers: round, hand-drawn looking
    contours from a handful of control points."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    out = ["M%s,%s" % (f(points[0][0]), f(points[0][1]))]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        k = tension / 3.0 * 2.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
        out.append("C%s %s %s" % (pts([c1]), pts([c2]), pts([p2])))
    if closed:
        out.append("Z")
    return " ".join(out)


def mirror_x(points, cx):
    return [(2 * cx - x, y) for x, y in points]


def circle_points(cx, cy, r, n=48, a0=0.0, a1=2 * math.pi):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
            "A%s,%s 0 0 1 %s,%s Z") % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
        f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
        f(x + r), f(y))


# ---------------------------------------------------------------- span shapes (clipping)
#
# A span shape answers, for a row y, the [left, right] interval it covers (or None). Shapes
# with one interval per row (torsos, circles, convex polygons, bands) can be intersected row
# by row, which stands in for the clip paths the rasteriser lacks.

class Spans:
    def __init__(self, fn, y0, y1):
        self.fn, self.y0, self.y1 = fn, y0, y1

    def at(self, y):
        if y < self.y0 or y > self.y1:
            return None
        return self.fn(y)

    def __and__(self, other):
        def both(y):
            a, b = self.at(y), other.at(y)
            if a is None or b is None:
                return None
            lo, hi = max(a[0], b[0]), min(a[1], b[1])
            return (lo, hi) if hi > lo else None
        return Spans(both, max(self.y0, other.y0), min(self.y1, other.y1))

    def outline(self, step=3.0):
        lefts, rights = [], []
        y = self.y0
        ys = []
        while y < self.y1:
            ys.append(y)
            y += step
        ys.append(self.y1)
        for y in ys:
            s = self.at(y)
            if s is None:
                if lefts:
                    break
                continue
            lefts.append((s[0], y))
            rights.append((s[1], y))
        if len(lefts) < 2:
            return []
        return lefts + list(reversed(rights))

    def d(self, step=3.0):
        return poly_d(self.outline(step))


def circle_spans(cx, cy, r):
    def fn(y):
        dy = y - cy
        if abs(dy) > r:
            return None
        dx = math.sqrt(max(0.0, r * r - dy * dy))
        return (cx - dx, cx + dx)
    return Spans(fn, cy - r, cy + r)


def convex_spans(points):
    """Span shape of a convex polygon."""
    ys = [p[1] for p in points]

    def fn(y):
        xs = []
        n = len(points)
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if y1 == y2:
                if abs(y - y1) < 1e-6:
                    xs += [x1, x2]
                continue
            if min(y1, y2) <= y <= max(y1, y2):
                xs.append(x1 + (x2 - x1) * (y - y1) / (y2 - y1))
        return (min(xs), max(xs)) if len(xs) >= 2 else None
    return Spans(fn, min(ys), max(ys))


def band_spans(x0, x1, y0, y1):
    return Spans(lambda y: (x0, x1), y0, y1)


# ---------------------------------------------------------------- documents

class Svg:
    """One drawing: collects gradient definitions and elements, writes a nanosvg-safe file."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def linear(self, x1, y1, x2, y2, stops):
        gid = self._id("g")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, (' stop-opacity="%s"' % f(a)) if a < 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
                         'fx="%s" fy="%s">%s</radialGradient>' % (
                             gid, f(cx), f(cy), f(r), f(cx if fx is None else fx),
                             f(cy if fy is None else fy), s))
        return "url(#%s)" % gid

    def lit(self, colour, x0, y0, x1, y1, amount=0.22):
        """Soft shading from the top-left light: lighter at (x0,y0), darker at (x1,y1)."""
        return self.linear(x0, y0, x1, y1, [(0, lighten(colour, amount)), (0.55, colour),
                                            (1, darken(colour, amount * 0.9))])

    def raw(self, s):
        self.body.append(s)

    def path(self, d, fill="none", stroke=None, sw=0, opacity=1.0, cap="round", join="round",
             fill_opacity=None):
        if not d:
            return
        a = ['d="%s"' % d, 'fill="%s"' % fill]
        if stroke and sw > 0:
            a += ['stroke="%s"' % stroke, 'stroke-width="%s"' % f(sw),
                  'stroke-linecap="%s"' % cap, 'stroke-linejoin="%s"' % join]
        if opacity < 1:
            a.append('opacity="%s"' % f(opacity))
        if fill_opacity is not None:
            a.append('fill-opacity="%s"' % f(fill_opacity))
        self.body.append("<path %s/>" % " ".join(a))

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=0, opacity=1.0):
        a = ['cx="%s" cy="%s" r="%s"' % (f(cx), f(cy), f(r)), 'fill="%s"' % fill]
        if stroke and sw > 0:
            a += ['stroke="%s"' % stroke, 'stroke-width="%s"' % f(sw)]
        if opacity < 1:
            a.append('opacity="%s"' % f(opacity))
        self.body.append("<circle %s/>" % " ".join(a))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=0, opacity=1.0):
        a = ['cx="%s" cy="%s" rx="%s" ry="%s"' % (f(cx), f(cy), f(rx), f(ry)), 'fill="%s"' % fill]
        if stroke and sw > 0:
            a += ['stroke="%s"' % stroke, 'stroke-width="%s"' % f(sw)]
        if opacity < 1:
            a.append('opacity="%s"' % f(opacity))
        self.body.append("<ellipse %s/>" % " ".join(a))

    def line(self, points, stroke, sw, opacity=1.0, cap="round"):
        self.path(poly_d(points, closed=False), stroke=stroke, sw=sw, opacity=opacity, cap=cap)

    def limb(self, points, colour, width, outline=OUTLINE, ow=5.0, smooth=True, cap="round"):
        """A limb or tube: an outline stroke under a colour stroke along the same line."""
        d = smooth_d(points, closed=False) if (smooth and len(points) > 2) else poly_d(points, False)
        self.path(d, stroke=outline, sw=width + 2 * ow, cap=cap)
        self.path(d, stroke=colour, sw=width, cap=cap)
        return d

    def group(self, transform):
        self.body.append('<g transform="%s">' % transform)

    def end(self):
        self.body.append("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1.0
        else:
            yield s


# ---------------------------------------------------------------- manifests

class Manifest:
    def __init__(self, folder):
        self.folder = folder
        self.entries = []

    def add(self, address, file, name=None, labels=None, slice=None, pivot=None):
        e = {"address": address}
        if name:
            e["name"] = name
        e["file"] = file
        if labels:
            e["labels"] = labels
        if slice:
            e["slice"] = slice
        if pivot:
            e["pivot"] = pivot
        self.entries.append(e)

    def save(self):
        path = os.path.join(self.folder, "manifest.json")
        os.makedirs(self.folder, exist_ok=True)
        lines = ",\n".join("  " + json.dumps(e) for e in self.entries)
        with open(path, "w") as fh:
            fh.write('{ "sprites": [\n' + lines + "\n]}\n")

"""Seated drivers seen from the side (torso and arms), three body types per vehicle model.
The helmet is a separate sprite that sits on the "helmet" anchor (top of the neck)."""
from svgkit import Svg, Manifest, OUTLINE, shade

LBL = ["gameplay_pilots"]
PW, PH = 200, 170
HIP = (62, 150)   # pivot: the hip on the seat

BODY_TYPES = {
    # suit, stripe, glove, chest width factor, waist factor
    "t1": dict(suit="#e8403a", stripe="#ffffff", glove="#2b3040", chest=1.0, waist=1.0),
    "t2": dict(suit="#d63a34", stripe="#1d2130", glove="#1d2130", chest=1.28, waist=1.22),  # Tobrik's red and black
    "t3": dict(suit="#9a4dff", stripe="#ff8fd0", glove="#ff6fc0", chest=0.92, waist=0.8),
}

# where the hands reach (steering wheel) relative to the hip, per model
REACH = {"m2": dict(shoulder=(-22, -84), elbow=(40, -52), hand=(100, -54), lean=-14, legs=True),
         "m1": dict(shoulder=(-12, -86), elbow=(34, -56), hand=(66, -66), lean=-6, legs=False)}


def limb(s, a, b, c, col, w):
    d = f"M {a[0]},{a[1]} L {b[0]},{b[1]} L {c[0]},{c[1]}"
    s.path(d, stroke=OUTLINE, sw=w + 8)
    s.path(d, stroke=col, sw=w)
    s.path(f"M {a[0]},{a[1] - w * 0.25} L {b[0]},{b[1] - w * 0.25}", stroke="#ffffff", sw=w * 0.25, op=0.3)


def pilot(model, t):
    bt, r = BODY_TYPES[t], REACH[model]
    s = Svg(PW, PH)
    hx, hy = HIP
    P = lambda dx, dy: (hx + dx, hy + dy)
    suit = bt["suit"]
    cw, ww = bt["chest"], bt["waist"]
    if r["legs"]:
        # thigh forward, shin down into the kart's footwell, shoe
        limb(s, P(0, -6), P(72, -22), P(104, 2), shade(suit, -0.15), 24 * ww)
        s.path(f"M {hx + 96},{hy - 2} L {hx + 124},{hy - 6} Q {hx + 132},{hy + 4} {hx + 122},{hy + 10} L {hx + 96},{hy + 10} Z",
               fill="#2b3040", stroke=OUTLINE, sw=4)
    sx, sy = P(*r["shoulder"])
    lean = r["lean"]
    torso = (f"M {hx - 24 * ww},{hy + 6} "
             f"Q {hx - 34 * cw + lean},{hy - 40} {sx - 20 * cw},{sy + 6} "
             f"Q {sx - 16 * cw},{sy - 14} {sx + 4},{sy - 14} "
             f"Q {sx + 30 * cw},{sy - 10} {sx + 36 * cw},{sy + 18} "
             f"Q {hx + 30 * ww},{hy - 40} {hx + 26 * ww},{hy + 6} Z")
    s.path(torso, fill=s.lin(hx - 40, sy, hx + 40, hy, [(0, shade(suit, 0.35)), (0.55, suit), (1, shade(suit, -0.3))]), stroke=OUTLINE, sw=4.5)
    # side stripe down the suit, zip, belt and badge
    s.path(f"M {sx - 12 * cw},{sy + 4} Q {hx - 22 * cw + lean},{hy - 40} {hx - 14 * ww},{hy + 4}", stroke=bt["stripe"], sw=7)
    s.path(f"M {sx + 22 * cw},{sy + 6} Q {hx + 22 * ww},{hy - 40} {hx + 16 * ww},{hy + 2}", stroke=shade(suit, -0.35), sw=3)
    s.path(f"M {hx - 24 * ww},{hy - 8} L {hx + 26 * ww},{hy - 8}", stroke=OUTLINE, sw=8)
    s.path(f"M {hx - 22 * ww},{hy - 8} L {hx + 24 * ww},{hy - 8}", stroke="#59636f", sw=4)
    s.circle(sx + 14 * cw, sy + 26, 7, fill="#ffffff", stroke=OUTLINE, sw=2.5)
    s.circle(sx + 14 * cw, sy + 26, 3, fill=bt["stripe"])
    # collar (the helmet covers the neck)
    s.path(f"M {sx - 10},{sy - 10} Q {sx + 4},{sy - 20} {sx + 20},{sy - 10} L {sx + 18},{sy - 2} Q {sx + 4},{sy - 8} {sx - 8},{sy - 2} Z",
           fill="#2b3040", stroke=OUTLINE, sw=3)
    # near arm to the steering wheel, glove
    limb(s, (sx + 6, sy + 10), P(*r["elbow"]), P(*r["hand"]), shade(suit, 0.08), 18 * (0.9 + 0.1 * cw))
    s.path(f"M {sx + 6},{sy + 10} L {hx + r['elbow'][0]},{hy + r['elbow'][1]}", stroke=bt["stripe"], sw=4, op=0.9)
    gx, gy = P(*r["hand"])
    s.circle(gx, gy, 12, fill=bt["glove"], stroke=OUTLINE, sw=4)
    s.path(f"M {gx - 6},{gy - 5} L {gx + 4},{gy - 8}", stroke="#ffffff", sw=2.5, op=0.5)
    helmet = (sx + 4, sy - 12)
    return s, helmet


def build(art):
    m = Manifest(f"{art}/pilots")
    for model in ("m1", "m2"):
        for t in ("t1", "t2", "t3"):
            s, helmet = pilot(model, t)
            name = f"{model}_pilot_body_{t}"
            s.save(f"{art}/pilots/{name}.svg")
            m.add(name, f"{name}.svg", labels=LBL, pivot=(HIP[0] / PW, (PH - HIP[1]) / PH),
                  anchors={"helmet": (helmet[0] / PW, (PH - helmet[1]) / PH)})
    m.save()

#!/usr/bin/env python3
"""Builds assembled previews (body + wheels + pilot + helmet at their anchors) into a scratch art
folder so the contact sheet can show whole vehicles:  preview.py SCRATCH_DIR"""
import json
import os
import re
import sys

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))


def load(rel):
    t = open(os.path.join(ART, rel)).read()
    w = float(re.search(r'<svg[^>]*\swidth="([0-9.]+)', t).group(1))
    h = float(re.search(r'<svg[^>]*\sheight="([0-9.]+)', t).group(1))
    defs = re.search(r"<defs>(.*?)</defs>", t, re.S).group(1)
    body = t[t.index("</defs>") + 7:t.rindex("</svg>")]
    return w, h, defs, body


def place(rel, x, y, pivot, tag, scale=1.0):
    w, h, defs, body = load(rel)
    defs = re.sub(r'id="([^"]+)"', lambda m: f'id="{tag}{m.group(1)}"', defs)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{tag}{m.group(1)})", body)
    ox = x - pivot[0] * w * scale
    oy = y - (1 - pivot[1]) * h * scale
    return defs, f'<g transform="translate({ox:.1f},{oy:.1f}) scale({scale})">{body}</g>'


def sprites():
    out = {}
    for root, _, files in os.walk(ART):
        if "manifest.json" in files:
            folder = os.path.relpath(root, ART)
            for e in json.load(open(os.path.join(root, "manifest.json")))["sprites"]:
                out[(e["address"], e.get("name", e["address"]))] = dict(e, file=os.path.join(folder, e["file"]))
    return out


def main(scratch):
    sp = sprites()
    os.makedirs(os.path.join(scratch, "art", "preview"), exist_ok=True)
    entries = []
    combos = [(f"player_brivex_car_skin_{n}", "m1", f"h{(n * 3) % 22 + 1}", n % 3 + 1) for n in range(1, 9)]
    combos += [(f"player_go_kart_skin_{n}", "m2", f"h{(n * 5) % 22 + 1}", n % 3 + 1) for n in range(1, 6)]
    for code, model, helmet, t in combos:
        body = sp[(code + "_body", code + "_body")]
        w, h, _, _ = load(body["file"])
        W, H = int(w + 40), int(h + 160)
        bx, by = 20, 140
        parts = [place(body["file"], bx + w / 2, by + h / 2, (0.5, 0.5), "b")]
        an = body["anchors"]
        def at(name):
            return bx + an[name][0] * w, by + (1 - an[name][1]) * h
        for i, wname in enumerate(("wheel_rear", "wheel_front")):
            parts.append(place(sp[(code + "_wheel", code + "_wheel")]["file"], *at(wname), (0.5, 0.5), f"w{i}"))
        hel = sp.get((helmet, helmet))
        if model == "m2":
            pb = sp.get((f"m2_pilot_body_t{t}", f"m2_pilot_body_t{t}"))
            if pb:
                px, py = at("pilot")
                parts.append(place(pb["file"], px, py, pb.get("pivot", [0.5, 0.5]), "p"))
                pw, ph, _, _ = load(pb["file"])
                piv = pb.get("pivot", [0.5, 0.5])
                ha = pb["anchors"]["helmet"]
                hx = px + (ha[0] - piv[0]) * pw
                hy = py - (ha[1] - piv[1]) * ph
                if hel:
                    parts.append(place(hel["file"], hx, hy, hel.get("pivot", [0.5, 0.5]), "h"))
        elif hel:
            parts.append(place(hel["file"], *at("helmet"), hel.get("pivot", [0.5, 0.5]), "h"))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}"><defs>'
               + "".join(p[0] for p in parts) + "</defs>" + "".join(p[1] for p in parts) + "</svg>")
        open(os.path.join(scratch, "art", "preview", code + ".svg"), "w").write(svg)
        entries.append({"address": code, "file": code + ".svg"})
    json.dump({"sprites": entries}, open(os.path.join(scratch, "art", "preview", "manifest.json"), "w"))


if __name__ == "__main__":
    main(sys.argv[1])

#!/usr/bin/env python3
"""Lays one race frame out with the documented track layout (16:9 camera, size 6.7) into
SCRATCH/art/mockup so the contact sheet can show tiles, lanes, vehicles and items together.
Run preview.py SCRATCH first:  scene_mockup.py SCRATCH [MAP]"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from preview import place, load, sprites, ART  # noqa: E402

SIZE = 6.7
HALF_W = SIZE * 16 / 9
LANE_Y = [-3.56, -2.32, -1.08, 0.16, 1.4]
PLAYER_Y = [-3.17, -1.93, -0.69, 0.55, 1.79]
PLAYER_S = [1.0, 0.98, 0.96, 0.94, 0.92]


def main(scratch, mapn):
    sp = sprites()
    W, H = int(HALF_W * 100), int(SIZE * 100)
    parts = []
    n = [0]

    def put(file, X, Y, pivot=(0.5, 0.5), scale=1.0, root=ART):
        n[0] += 1
        x, y = (X + HALF_W) * 100, (SIZE - Y) * 100
        if root != ART:
            file = os.path.join(root, file)
        parts.append(place(file, x, y, pivot, f"s{n[0]}_", scale))

    tiles = [("BG1", 5.9), ("bg_border_top", 3.1), ("bg_road_border_top_1", 2.32), ("road", -1.08),
             ("bg_road_border_bot_1", -4.38), ("bg_border_bot", -6.3)]
    for name, y in tiles:
        for x in (-12, 12):
            put(sp[(f"map_Map{mapn}", name)]["file"], x, y)
    put(sp[("map_finish_line", "map_finish_line")]["file"], 6, -1.18)
    items = [("items_coin", 0), ("items_coin", 1), ("items_fuel", 2), ("items_oil", 3), ("items_block", 4),
             ("items_shield", 0), ("items_death", 1), ("items_turbo_3", 3), ("items_star", 4), ("items_coin", 2)]
    for i, (code, lane) in enumerate(items):
        put(sp[(code, code)]["file"], -2 + (i % 5) * 2.6 + (i // 5) * 1.3, LANE_Y[lane])
    prev = os.path.join(scratch, "art", "preview")
    for lane, code in [(0, "player_brivex_car_skin_1"), (2, "player_go_kart_skin_4"), (4, "player_brivex_car_skin_5"),
                       (1, "player_go_kart_skin_3")]:
        body = sp[(code + "_body", code + "_body")]
        w, h, _, _ = load(body["file"])
        PW, PH = w + 40, h + 160
        pivot = ((20 + w / 2) / PW, (PH - (140 + h / 2)) / PH)
        car = "car" in code
        k = (0.47 if car else 0.44) * PLAYER_S[lane]
        X = -7.5 + lane * 0.1 + (lane % 2) * 8
        Y = PLAYER_Y[lane] + (0.127 * PLAYER_S[lane] if car else 0)
        put(code + ".svg", X, Y, pivot, k, root=prev)
    out = os.path.join(scratch, "art", "mockup")
    os.makedirs(out, exist_ok=True)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
           f'<g transform="scale(0.5)"><defs>' + "".join(p[0] for p in parts) + "</defs>" + "".join(p[1] for p in parts) + "</g></svg>")
    open(os.path.join(out, f"map{mapn}.svg"), "w").write(svg)
    mf = os.path.join(out, "manifest.json")
    entries = json.load(open(mf))["sprites"] if os.path.exists(mf) else []
    entries = [e for e in entries if e["file"] != f"map{mapn}.svg"] + [{"address": f"mockup_{mapn}", "file": f"map{mapn}.svg"}]
    json.dump({"sprites": entries}, open(mf, "w"))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1)

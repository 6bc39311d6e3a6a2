#!/usr/bin/env python3
"""Lays sprites out on a 1920x1080 UI canvas as one SVG, to judge sizes and fit together
(render it with tools/svg_preview). Sprites are placed at their own size (or a uniform scale);
9-slice stretching is not simulated.

    python3 tools/art/mockup.py race out.svg
    python3 tools/art/mockup.py home out.svg
"""

import re
import sys

ART = "assets/art/"


def inner(path, tag):
    text = open(ART + path).read()
    text = re.sub(r'id="([gr]\d+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), text)
    text = re.sub(r'url\(#([gr]\d+)\)', lambda m: "url(#%s%s)" % (tag, m.group(1)), text)
    return text[text.index(">") + 1:text.rindex("</svg>")]


def compose(items, w=1920, h=1080, background="#5aa7e0"):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
             '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, background)]
    for i, (path, x, y, scale) in enumerate(items):
        parts.append('<g transform="translate(%s %s) scale(%s)">' % (x, y, scale))
        parts.append(inner(path, "m%d_" % i))
        parts.append("</g>")
    parts.append("</svg>")
    return "\n".join(parts)


SCENES = {
    "race": [
        ("ui/map_Map1.svg", 0, 0, 4.0),
        ("ui/lights_panel.svg", 580, 140, 1),
        ("ui/light_green.svg", 604, 164, 1), ("ui/light_green.svg", 750, 164, 1), ("ui/light_red.svg", 896, 164, 1),
        ("ui/light_off.svg", 1042, 164, 1), ("ui/light_off.svg", 1188, 164, 1),
        ("ui/fuel_can.svg", 40, 30, 1), ("ui/fuel_gauge_frame.svg", 140, 40, 1), ("ui/fuel_gauge_fill.svg", 160, 58, 1),
        ("ui/coin.svg", 700, 30, 0.8), ("ui/button_pause.svg", 1780, 30, 1),
        ("ui/badge_shield.svg", 40, 140, 0.7), ("ui/badge_turbo.svg", 160, 140, 0.7),
        ("ui/arrow_up.svg", 60, 600, 1), ("ui/arrow_down.svg", 60, 830, 1), ("ui/brake_pedal.svg", 1640, 830, 1),
    ],
    "home": [
        ("ui/map_Map3.svg", 0, 0, 4.0),
        ("ui/panel.svg", 1300, 160, 1.2),
        ("pilots_menu/pilot_model_2_menu.svg", 300, 200, 1.0),
        ("pilots_menu/icon_pilot_model_12.svg", 40, 20, 0.5), ("ui/badge_level.svg", 180, 20, 1),
        ("ui/coin.svg", 360, 30, 0.8), ("ui/exp.svg", 560, 30, 0.8), ("ui/trophy.svg", 760, 20, 0.8),
        ("ui/button_primary.svg", 1380, 880, 1.2), ("ui/button_secondary.svg", 1000, 880, 1.0),
        ("ui/icon_settings.svg", 1780, 20, 1), ("ui/icon_shop.svg", 1650, 20, 1), ("ui/icon_gift.svg", 1520, 10, 1),
        ("ui/star.svg", 1350, 200, 1), ("ui/star.svg", 1450, 200, 1), ("ui/star_empty.svg", 1550, 200, 1),
        ("ui/padlock.svg", 1360, 320, 1), ("ui/tick.svg", 1500, 330, 1), ("ui/logo_karvetto.svg", 1600, 300, 0.5),
        ("ui/dialog_bubble.svg", 760, 240, 1), ("ui/hand_pointer.svg", 1200, 860, 0.6),
    ],
    "wheel": [
        ("ui/panel_dark.svg", 0, 0, 4.0),
        ("ui/wheel.svg", 600, 250, 1), ("ui/wheel_hub.svg", 870, 520, 1), ("ui/wheel_pointer.svg", 900, 170, 1),
        ("ui/loot_coins.svg", 1450, 300, 1), ("ui/loot_exp.svg", 1450, 560, 1), ("ui/logo_brivex.svg", 20, 20, 0.8),
        ("ui/hand_touch.svg", 200, 700, 1), ("ui/badge_academy.svg", 300, 400, 1),
    ],
}


if __name__ == "__main__":
    scene, out = sys.argv[1], sys.argv[2]
    with open(out, "w") as fh:
        fh.write(compose(SCENES[scene]))

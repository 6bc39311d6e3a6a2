#!/usr/bin/env python3
"""Regenerates the menu pilots, their portraits and the UI kit, with their manifests, and refreshes
the address table of the "Menu and UI art" section in assets/art/README.md.

    python3 tools/art/generate_menu_art.py          (from the repository root)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pilots_menu  # noqa: E402
import ui_kit  # noqa: E402

BEGIN = "<!-- menu-ui-addresses:begin -->"
END = "<!-- menu-ui-addresses:end -->"


def address_table(root):
    rows = ["| Address | File | Size (px) | 9-slice [l, t, r, b] |", "|---|---|---|---|"]
    for i, p in enumerate(pilots_menu.PILOTS, start=1):
        code = "pilot_model_%d" % i
        rows.append("| \"%s_menu\" | pilots_menu/%s_menu.svg | %dx%d | |" % (code, code, pilots_menu.W, pilots_menu.H))
        rows.append("| \"icon_%s\", \"menu_academy_%s\" | pilots_menu/icon_%s.svg | %dx%d | |" % (
            code, code, code, pilots_menu.PORTRAIT, pilots_menu.PORTRAIT))
    import json
    with open(os.path.join(root, "ui", "manifest.json")) as fh:
        files = {e["address"]: e["file"] for e in json.load(fh)["sprites"]}
    for address, w, h, sl in ui_kit.build(root):
        rows.append("| \"%s\" | ui/%s | %dx%d | %s |" % (address, files[address], w, h, sl or ""))
    return "\n".join(rows)


def refresh_readme(root, table):
    path = os.path.join(root, "README.md")
    if not os.path.exists(path):
        return
    with open(path) as fh:
        text = fh.read()
    if BEGIN not in text or END not in text:
        return
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(path, "w") as fh:
        fh.write(head + BEGIN + "\n" + table + "\n" + END + tail)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets/art"
    pilots_menu.build(root)
    ui_kit.build(root)
    refresh_readme(root, address_table(root))


if __name__ == "__main__":
    main()

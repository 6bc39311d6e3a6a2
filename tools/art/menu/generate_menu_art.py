#!/usr/bin/env python3
"""Regenerates the menu pilots, their portraits, the UI kit, the intro's and the collection screens' art, with their
manifests, and refreshes
the address table of the "Menu and UI art" section in assets/art/README.md.

    python3 tools/art/menu/generate_menu_art.py          (from the repository root)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import collections_art  # noqa: E402
import economy_art  # noqa: E402
import pilots_menu  # noqa: E402
import intro_art  # noqa: E402
import ui_kit  # noqa: E402
import tracks_menu  # noqa: E402
import home_art  # noqa: E402

BEGIN = "<!-- menu-ui-addresses:begin -->"
END = "<!-- menu-ui-addresses:end -->"


def address_table(root):
    """One row per manifest entry: address, name (for sprite sets), file, size and slice."""
    import json
    import re
    rows = ["| Address | Name | File | Size (px) | 9-slice [l, t, r, b] |", "|---|---|---|---|---|"]
    for folder in ("pilots_menu", "ui", "menu_tracks", "intro", "menu_home", "economy", "collections"):
        with open(os.path.join(root, folder, "manifest.json")) as fh:
            entries = json.load(fh)["sprites"]
        for e in entries:
            with open(os.path.join(root, folder, e["file"])) as fh:
                head = fh.read(300)
            w = re.search(r'width="(\d+)"', head).group(1)
            h = re.search(r'height="(\d+)"', head).group(1)
            rows.append("| \"%s\" | %s | %s/%s | %sx%s | %s |" % (
                e["address"], e.get("name", ""), folder, e["file"], w, h, e.get("slice", "")))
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
    tracks_menu.build(root)
    intro_art.build(root)
    home_art.build(root)
    economy_art.build(root)
    collections_art.build(root)
    refresh_readme(root, address_table(root))


if __name__ == "__main__":
    main()

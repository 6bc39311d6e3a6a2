#!/usr/bin/env python3
"""Writes every race sprite (SVG) and its manifest under assets/art/. Run from anywhere:
   python3 tools/art/generate.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))

import items  # noqa: E402

STEPS = {"items": items.build}
for mod in ("tracks", "vehicles", "pilots", "helmets"):
    try:
        STEPS[mod] = __import__(mod).build
    except ImportError:
        pass

if __name__ == "__main__":
    fx_manifest = None
    for name, step in STEPS.items():
        r = step(ART)
        if name == "items":
            fx_manifest = r
    if "helmets" in STEPS:
        __import__("helmets").build_fx(ART, fx_manifest)
    fx_manifest.save()
    __import__("readme").write(ART)
    print("art written to", ART)

#!/usr/bin/env python3
"""The page's faces: the DejaVu faces cut down to the characters the game can show and written as
WOFF2 (a tenth of the size of the whole faces as TTF).

    tools/web/subset_fonts.py --out build/web/fonts --texts src --texts assets FACE.ttf...

The characters kept: printable ASCII, Latin-1 (the accents of Italian, English and the player's
names), a few marks of typesetting (dashes, quotes, ellipsis, euro, arrows) and every character
found in the game's texts (the files under --texts, sources and art). Needs fontTools and brotli
(Debian's python3-fonttools and python3-brotli, which .ci/deps installs).
"""
import argparse
import os
import sys

TEXT_FILES = (".cpp", ".h", ".json", ".svg", ".txt", ".md")
ALWAYS = [chr(c) for c in range(0x20, 0x7F)] + [chr(c) for c in range(0xA0, 0x100)] + \
    list("\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E\u2022\u2026\u20AC\u2190\u2191\u2192\u2193\u2122\uFFFD")


def characters(folders):
    found = set(ALWAYS)
    for folder in folders:
        for place, _, names in os.walk(folder):
            for name in names:
                if name.endswith(TEXT_FILES):
                    with open(os.path.join(place, name), encoding="utf-8", errors="ignore") as f:
                        found.update(c for c in f.read() if c.isprintable())
    return "".join(sorted(found))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--texts", action="append", required=True, help="a folder of the game's texts")
    parser.add_argument("faces", nargs="+")
    args = parser.parse_args()
    try:
        from fontTools import subset
        import brotli  # noqa: F401  (WOFF2 needs it)
    except ImportError as e:
        sys.exit("subset_fonts: %s; install python3-fonttools and python3-brotli (.ci/deps does)" % e)
    text = characters(args.texts)
    os.makedirs(args.out, exist_ok=True)
    for face in args.faces:
        options = subset.Options()
        options.flavor = "woff2"
        options.hinting = False  # a canvas draws at many sizes, smoothed: hints only add bytes
        options.desubroutinize = True
        options.drop_tables += ["FFTM"]  # a font editor's time stamps
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6]  # the copyright and licence lines stay
        font = subset.load_font(face, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        target = os.path.join(args.out, os.path.splitext(os.path.basename(face))[0] + ".woff2")
        subset.save_font(font, target, options)


if __name__ == "__main__":
    main()

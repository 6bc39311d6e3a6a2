#!/usr/bin/env python3
"""The page's icons, drawn from the game's own logo: its wheel (blue spokes, the gold hub with the
lightning) on a rounded square of the logo's orange, lit from the top-left as all the game's art.

    tools/web/icons.py [--out src/platform/web/page]

Writes icon.svg (the page's favicon and the manifest's scalable icon) and renders it in headless
Chromium to icon-192.png, icon-512.png and icon-maskable-512.png (the wheel inside the middle 80%,
the orange to the edges, for launchers that cut their own shape), in 256 colours when ImageMagick
is installed. Run it again after the logo changes; the build copies the files as they are.
"""
import argparse
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from chromium import Chromium  # noqa: E402

LOGO = os.path.join(ROOT, "assets", "art", "ui", "logo_brivex.svg")
WHEEL_CENTRE, WHEEL_RADIUS = 170, 122  # in the logo, the tyre's outline included


def wheel_of_logo():
    """The logo's wheel: its gradients and every shape from the tyre's outline on."""
    with open(LOGO) as f:
        svg = f.read()
    defs = re.search(r"<defs>.*?</defs>", svg, re.S).group(0)
    start = svg.index('<circle cx="170" cy="170" r="118"')
    return defs, svg[start:svg.rindex("</svg>")].strip()


def icon_svg(full_bleed):
    defs, wheel = wheel_of_logo()
    size = 512
    # The wheel fills 78% of a plain icon, 64% of a maskable one (its safe zone is a circle of 80%).
    scale = size * (0.32 if full_bleed else 0.39) / WHEEL_RADIUS
    offset = size / 2 - WHEEL_CENTRE * scale
    corner = 0 if full_bleed else 112
    inset = 0 if full_bleed else 8
    plate = size - 2 * inset
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
{defs.replace('<defs>', '<defs><linearGradient id="plate" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="512" y2="512"><stop offset="0" stop-color="#ffb13b"/><stop offset="0.55" stop-color="#ff7a1a"/><stop offset="1" stop-color="#e2401a"/></linearGradient>')}
<rect x="{inset}" y="{inset}" width="{plate}" height="{plate}" rx="{corner}" fill="url(#plate)" stroke="#1e2235" stroke-width="{0 if full_bleed else 12}"/>
<path d="M{inset + corner},{inset + 22} H{size - inset - corner}" stroke="#ffe0a0" stroke-width="10" stroke-linecap="round" opacity="{0 if full_bleed else 0.8}"/>
<g transform="translate({offset:.2f} {offset:.2f}) scale({scale:.4f})">
{wheel}
</g>
</svg>
"""


def render(browser, svg, side, path):
    page = "data:text/html;base64," + base64.b64encode((
        "<html><body style='margin:0;background:transparent'><img style='width:%dpx;height:%dpx;display:block' "
        "src='data:image/svg+xml;base64,%s'></body></html>" % (side, side, base64.b64encode(svg.encode()).decode())
    ).encode()).decode()
    browser.call("Emulation.setDeviceMetricsOverride", {"width": side, "height": side, "deviceScaleFactor": 1,
                                                        "mobile": False})
    browser.call("Emulation.setDefaultBackgroundColorOverride", {"color": {"r": 0, "g": 0, "b": 0, "a": 0}})
    browser.navigate(page)
    browser.wait_for("document.images[0] && document.images[0].complete", 10)
    browser.pump(0.2)
    browser.screenshot(path)
    # A palette of 256 colours keeps the look at a sixth of the size (ImageMagick, where installed).
    if shutil.which("convert"):
        subprocess.run(["convert", path, "-strip", "-define", "png:compression-level=9", "PNG8:" + path], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(ROOT, "src", "platform", "web", "page"))
    args = parser.parse_args()
    plain, maskable = icon_svg(False), icon_svg(True)
    with open(os.path.join(args.out, "icon.svg"), "w") as f:
        f.write(plain)
    profile = tempfile.mkdtemp(prefix="brivex-icons-")
    with Chromium(profile, 512, 512) as browser:
        render(browser, plain, 192, os.path.join(args.out, "icon-192.png"))
        render(browser, plain, 512, os.path.join(args.out, "icon-512.png"))
        render(browser, maskable, 512, os.path.join(args.out, "icon-maskable-512.png"))
    print("icons written to " + args.out)


if __name__ == "__main__":
    main()

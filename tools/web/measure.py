#!/usr/bin/env python3
"""Figures of the web build in headless Chromium on this machine (not a test: it prints them).

    tools/web/measure.py [--build build/web] [--size 1920x1080] [--shots DIR]
    tools/web/measure.py --phone --link 9/85 --cpu 4     a landscape phone (844x390 at 3x, touch) on a
                                                         9 Mbps / 85 ms link, the CPU 4x slower

- download: the bytes of the page, program, data, faces and service worker, gzip-compressed as the
  server sends them;
- first frame: navigation to the intro's first drawn frame, cold and then with a warm cache (over
  the --link, when given);
- race frames: an endless race at the page's own pace (real time, sound on) driven by the autopilot
  for a few seconds (at --cpu times slower, when given): the time between animation frames and the
  game's work in each (steps and drawing).
"""
import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import serve  # noqa: E402
import stamp_worker  # noqa: E402
from chromium import Chromium  # noqa: E402

RACE_SCRIPT = """until-scene Gameplay 20
until-visible PauseButton 30
autopilot on
wait 12
quit
"""


def download_size(build):
    """The bytes of everything a first visit downloads, and gzip-compressed as the server sends them."""
    total, compressed = 0, 0
    for name in stamp_worker.kept_files(build) + ["sw.js"]:
        with open(os.path.join(build, name), "rb") as f:
            data = f.read()
        total += len(data)
        compressed += len(gzip.compress(data, 6))
    return total, compressed


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * p))] if ordered else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--shots", default=None)
    parser.add_argument("--flag", action="append", default=[], help="an extra Chromium flag")
    parser.add_argument("--phone", action="store_true", help="844x390 at 3 device pixels a CSS pixel, touch")
    parser.add_argument("--link", default=None, help="MBPS/MS: the download rate and the round trip")
    parser.add_argument("--cpu", type=float, default=1, help="how many times slower the CPU runs the race")
    args = parser.parse_args()
    if args.phone:
        args.size = "844x390"
    width, height = (int(v) for v in args.size.split("x"))
    total, compressed = download_size(args.build)
    print("download: %.2f MB, %.2f MB gzip-compressed" % (total / 1e6, compressed / 1e6))

    scripts = tempfile.mkdtemp(prefix="brivex-web-measure-")
    with open(os.path.join(scripts, "race.txt"), "w") as f:
        f.write(RACE_SCRIPT)
    site = serve.Site(args.build, [("scripts", scripts), ("fixtures", os.path.join(ROOT, "tests", "fixtures"))])
    server = serve.http.server.ThreadingHTTPServer(("127.0.0.1", 0), serve.handler_for(site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="brivex-web-profile-")
    try:
        with Chromium(profile, width, height, args.flag, scale=3 if args.phone else 1, mobile=args.phone) as browser:
            if args.link:
                rate, trip = (float(v) for v in args.link.split("/"))
                browser.call("Network.enable")
                browser.call("Network.emulateNetworkConditions", {
                    "offline": False, "latency": trip, "downloadThroughput": rate * 1e6 / 8,
                    "uploadThroughput": rate * 1e6 / 8})
            for visit in ("cold", "warm", "warm"):
                browser.navigate(base + "index.html?data=measure")
                first = browser.wait_for("window.Module && Module.brivexFirstFrameMs", 30)
                marks = browser.evaluate("JSON.stringify(Module.brivexMarks)")
                print("first frame (%s cache): %.0f ms after navigation (steps: %s)" % (visit, first, marks))
                browser.pump(1.0)
            if args.cpu > 1:
                browser.call("Emulation.setCPUThrottlingRate", {"rate": args.cpu})
            browser.navigate(base + "index.html?data=measure-race&save=fixtures/saves/registered_player.json"
                             "&script=scripts/race.txt&scene=Gameplay")
            browser.wait_for("window.Module && Module.brivexFirstFrameMs", 30)
            browser.wait_for("typeof BW !== 'undefined' && BW.stats.work.length >= 600 || "
                             "(window.Module && Module.brivexExitStatus !== undefined)", 60)
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                browser.screenshot(os.path.join(args.shots, "web-race-%s.png" % args.size))
            work = browser.evaluate("BW.stats.work.slice(-300)")
            gaps = browser.evaluate("BW.stats.gaps.slice(-300)")
            ratio = browser.evaluate("BW.canvas.width / window.innerWidth")
            print("race at %s, CPU %gx slower: %.1f frames a second at the median (%.2f ms between frames, 95th %.2f ms; "
                  "%.1f a second on average); game work per frame median %.2f ms, 95th %.2f ms; %.2f canvas pixels a "
                  "CSS pixel" % (
                      args.size, args.cpu, 1000.0 / statistics.median(gaps), statistics.median(gaps), percentile(gaps, 0.95),
                      1000.0 * len(gaps) / sum(gaps), statistics.median(work), percentile(work, 0.95), ratio))
    finally:
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(scripts, ignore_errors=True)


if __name__ == "__main__":
    main()

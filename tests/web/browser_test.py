#!/usr/bin/env python3
"""The web build in a real browser: headless Chromium opens the built page (build/web) and checks
that one tap starts the sound and that a save survives the tab closed at once; it opens a link of
the terms in a new tab from a player's page; it plays the first-run registration and an endless
race from the home through the same automation scripts as the desktop build, reloads the page and
reads the saved keys back from the browser's storage (IndexedDB); it races on a phone with the CPU
4x slower and counts the frames; it checks the manifest and the service worker, and reloads with
the site gone. The download's size is checked first. Screenshots go to the output folder.

    tests/web/browser_test.py [--build build/web] [--out DIR]

Exit status 0 when every check passed, 1 otherwise. Each run uses a fresh browser profile (its
own storage, removed afterwards) and, within it, a data folder of its own for each script.
"""
import argparse
import json
import os
import shutil
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))

import measure  # noqa: E402
import serve  # noqa: E402
import stamp_worker  # noqa: E402
from chromium import BrowserError, Chromium  # noqa: E402

# What a finished run left in the page's storage, read straight from IndexedDB (as IDBFS keeps it:
# database "/data", store "FILE_DATA", one record per file with its bytes in "contents").
READ_STORED_FILE = """
new Promise(function (resolve) {
  var open = indexedDB.open('/data');
  open.onerror = function () { resolve(null); };
  open.onsuccess = function () {
    var db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { resolve(null); return; }
    var get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(%s);
    get.onerror = function () { resolve(null); };
    get.onsuccess = function () {
      var record = get.result;
      resolve(record && record.contents ? new TextDecoder().decode(record.contents) : null);
    };
  };
})
"""


# Every sound the page synthesises: one description each, the coin's steps besides.
SOUND_NAMES = [n[:-5] for n in os.listdir(os.path.join(ROOT, "assets", "audio")) if n.endswith(".json")] + [
    "GameplayCoinSFX_%d" % k for k in range(1, 8)]


# One pixel of the page's canvas, [r, g, b].
READ_CANVAS_PIXEL = """
(function () {
  var d = document.getElementById('canvas').getContext('2d').getImageData(%d, %d, 1, 1).data;
  return [d[0], d[1], d[2]];
})()
"""


# Installed in the page before it starts: calls the test's binding "brivexSaved" once a sync has
# written a save whose coins differ from the starting ones.
CALL_BACK_ON_SAVE = """
(function () {
  var hook = setInterval(function () {
    if (typeof BW === 'undefined' || !BW.persist) return;
    clearInterval(hook);
    var persist = BW.persist, told = false;
    BW.persist = function () {
      persist();
      try {
        var coins = JSON.parse(FS.readFile('%s', { encoding: 'utf8' }))['player.currency.coins'];
        if (!told && coins !== '%s') { told = true; brivexSaved(coins); }
      } catch (err) {}
    };
  }, 1);
})();
"""

READ_GAME_FILE = "(function () { try { return FS.readFile(%s, { encoding: 'utf8' }); } catch (e) { return null; } })()"

# The files the service worker keeps, once it runs: how many.
KEPT_FOR_OFFLINE = """
navigator.serviceWorker.ready.then(function (registration) {
  if (!registration.active) return 0;
  return caches.keys().then(function (names) {
    var ours = names.filter(function (name) { return name.indexOf('brivex-') === 0; });
    return ours.length === 1 ? caches.open(ours[0]).then(function (c) { return c.keys(); }) : [];
  }).then(function (kept) { return kept.length; });
})
"""

# A race in real time, driven by the autopilot, on a landscape phone.
RACE_SCRIPT = """until-scene Gameplay 20
until-visible PauseButton 30
autopilot on
wait 60
"""

# The registration's terms screen in a player's page, where a tap on the sentence opens its link.
TERMS_LINK_SCRIPT = """until-visible LanguageItalianButton 20
tap LanguageItalianButton
tap LanguageContinueButton
until-visible TermsAcceptButton 5
wait 0.5
tap TermsLinkText
wait 60
"""

# Installed in the page before it starts: the addresses the page asks to open in a new tab.
RECORD_OPENED = """
window.brivexOpened = [];
window.open = function (url, target, features) {
  window.brivexOpened.push([String(url), String(target), String(features)]);
  return null;
};
"""

# The free coins of the home, with a video that is over at once: a save of 500 more coins.
FREE_COINS_SCRIPT = """until-visible FreeCoinsButton 20
wait 0.5
tap FreeCoinsButton
wait 60
"""


class Run:
    def __init__(self, browser, base, out):
        self.browser, self.base, self.out = browser, base, out
        self.failures = []

    def check(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            self.failures.append(what)
        return ok

    def shot(self, name):
        path = os.path.join(self.out, name + ".png")
        self.browser.screenshot(path)
        print("      screenshot " + path, flush=True)

    def play(self, name, query, shots, timeout):
        """Opens the page with a script and waits for the game to end; its exit status."""
        self.browser.console.clear()
        self.browser.navigate(self.base + "index.html?" + query)
        status = None
        try:
            self.browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0", 30)
            for when, shot in shots:
                self.browser.wait_for(when, timeout)
                self.shot(name + "-" + shot)
            status = self.browser.wait_for("window.Module && Module.brivexExitStatus !== undefined && "
                                           "[Module.brivexExitStatus]", timeout)[0]
            # The files go on to IndexedDB after the last sync; wait for that copy to finish.
            self.browser.wait_for("Module.brivexPersisted > 0", 20)
            self.shot(name + "-end")
        except BrowserError as e:
            print("      " + str(e))
        if status != 0:
            for kind, text in self.browser.console[-30:]:
                print("      console %s: %s" % (kind, text[:400]))
        return status

    def coins_after_close(self, delay_ms):
        """Closes the tab `delay_ms` after the free coins were saved; the coins the next visit reads."""
        browser, data = self.browser, "close%d" % delay_ms
        save = "/data/runs/%s/savedata.json" % data
        browser.open_page()
        browser.call("Runtime.addBinding", {"name": "brivexSaved"})
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": CALL_BACK_ON_SAVE % (save, "1200")})
        browser.events.clear()
        browser.navigate(self.base + "index.html?headless&seed=7&scene=Menu&ads=instant&now=2026-12-23T12:00:00Z"
                         "&data=%s&save=fixtures/saves/registered_player.json&script=own/free_coins.txt" % data)
        saved = browser.wait_event("Runtime.bindingCalled", 60)["payload"]
        time.sleep(delay_ms / 1000.0)
        browser.open_page()
        browser.navigate(self.base + "index.html?data=" + data)
        browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0", 30)
        text = browser.evaluate(READ_GAME_FILE % json.dumps(save))
        try:
            return saved, json.loads(text).get("player.currency.coins")
        except (TypeError, ValueError):
            return saved, None

    def stored_save(self, data):
        key = '"/data/runs/%s/savedata.json"' % data
        text = self.browser.evaluate(READ_STORED_FILE % key, timeout=20)
        if not text:
            return None
        try:
            return json.loads(text)
        except ValueError:
            return None


def final_coins(script):
    """The balance the race script expects the home to show at the end ("1.437" is 1437 coins)."""
    with open(script) as f:
        shown = [line.split()[2] for line in f if line.startswith("expect-text PlayerCoinsText ")]
    return shown[-1].replace(".", "") if shown else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--out", default=None)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.build, "brivex.wasm")):
        print("web: no build in %s (./web builds it)" % args.build)
        return 1
    out = args.out or tempfile.mkdtemp(prefix="brivex-web-shots-")
    os.makedirs(out, exist_ok=True)

    own = tempfile.mkdtemp(prefix="brivex-web-scripts-")
    for name, script in (("free_coins.txt", FREE_COINS_SCRIPT), ("race.txt", RACE_SCRIPT),
                         ("terms_link.txt", TERMS_LINK_SCRIPT)):
        with open(os.path.join(own, name), "w") as f:
            f.write(script)
    total, compressed = measure.download_size(args.build)
    size_ok = compressed <= 1.2e6
    print("%s  the page downloads %.2f MB compressed (%.2f MB whole), at most 1.2 MB" % (
        "ok   " if size_ok else "FAIL ", compressed / 1e6, total / 1e6), flush=True)

    site = serve.Site(args.build, [("scripts", os.path.join(ROOT, "tests", "scripts")),
                                   ("fixtures", os.path.join(ROOT, "tests", "fixtures")), ("own", own)])
    server = serve.http.server.ThreadingHTTPServer(("127.0.0.1", 0), serve.handler_for(site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="brivex-web-profile-")
    failures = []
    try:
        with Chromium(profile, sound_needs_gesture=True) as browser:
            run = Run(browser, base, out)
            # Sound: a page may only make a sound after the player's gesture, which a phone counts
            # when the finger is lifted. One tap on the first screen starts it.
            browser.navigate(base + "index.html?data=sound")
            browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0", 30)
            before = browser.evaluate("BW.audio && BW.audio.state")
            for phase, points in (("touchStart", [{"x": 960, "y": 540}]), ("touchEnd", [])):
                browser.call("Input.dispatchTouchEvent", {"type": phase, "touchPoints": points})
            browser.pump(0.5)
            after = browser.evaluate("BW.audio && BW.audio.state")
            run.check(before != "running" and after == "running",
                      "one tap starts the sound (before the tap %s, after it %s)" % (before, after))
            # The page makes every sound a few milliseconds a frame and hands each to Web Audio
            # as it is done (the clips of the game's own heap let go); all of it goes out through
            # the master limiter.
            try:
                made = browser.wait_for("BW.clips.length - 1 >= %d && BW.clips.length - 1" % len(SOUND_NAMES), 90)
            except BrowserError:
                made = browser.evaluate("BW.clips.length - 1")
            run.check(made >= len(SOUND_NAMES), "the page made its %d sounds (%s)" % (len(SOUND_NAMES), made))
            run.check(browser.evaluate("!!BW.master && BW.master.constructor.name") == "DynamicsCompressorNode",
                      "the sounds go out through the master limiter")

            # A finished save survives the tab closed at once or a moment later.
            for delay in (0, 10, 50, 200):
                saved, coins = run.coins_after_close(delay)
                run.check(coins == saved == "1700",
                          "the free coins saved (%s) are there after the tab was closed %d ms later (%s)" % (
                              saved, delay, coins))

            # A player's page opens a link of the terms in a new tab, without the page's address.
            browser.open_page()
            browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_OPENED})
            browser.navigate(base + "index.html?data=links&script=own/terms_link.txt")
            try:
                opened = browser.wait_for("window.brivexOpened && window.brivexOpened.length && window.brivexOpened", 30)
            except BrowserError:
                opened = browser.evaluate("window.brivexOpened")
            terms = ["https://brivexdrivers.example/terms", "https://brivexdrivers.example/privacy"]
            run.check(bool(opened) and len(opened) == 1 and opened[0][0] in terms and opened[0][1] == "_blank"
                      and "noopener" in opened[0][2], "a link of the terms opens in a new tab (%s)" % opened)
            browser.open_page()

            registration = run.play(
                "registration", "headless&seed=7&data=registration&script=scripts/first_run_registration.txt",
                [("Module.brivexFrames >= 1", "intro")], 120)
            run.check(registration == 0, "the first-run registration script passes in the page (status %s)" % registration)

            race = run.play(
                "race", "headless&seed=7&scene=Menu&now=2026-12-23T12:00:00Z&data=race"
                "&save=fixtures/saves/registered_player.json&script=scripts/endless_from_home.txt",
                [], 600)
            run.check(race == 0, "the endless race from the home passes in the page (status %s)" % race)
            # The page is left showing the home the race came back to, pictures and all: the play
            # button's green plate (lower right at 1920x1080) was the last picture to load.
            r, g, b = browser.evaluate(READ_CANVAS_PIXEL % (1850, 1010))
            run.check(g > r + 40 and g > b + 40, "the home after the race shows the play button's plate (rgb %d,%d,%d)" % (r, g, b))

            # A reload: the page starts again on the same storage, and the player's files are there.
            browser.navigate(base + "index.html?data=registration")
            browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0", 30)
            run.shot("reload")
            save = run.stored_save("registration") or {}
            for key, value in [("player.registration.completed", "Y"), ("player.options.language", "en"),
                               ("player.pilot.model", "pilot_model_2"),
                               ("player.vehicle.model", "player_go_kart_skin_1")]:
                run.check(save.get(key) == value, "after a reload the stored %s is %r (%r)" % (key, value, save.get(key)))
            # The home at rest (a page at its own pace): the canvas keeps its picture, nothing is drawn.
            browser.navigate(base + "index.html?scene=Menu&data=race")
            browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0", 30)
            browser.pump(4)
            before = browser.evaluate("Module.brivexFrames")
            browser.pump(2)
            drawn = browser.evaluate("Module.brivexFrames") - before
            run.check(drawn <= 5, "the home at rest is not drawn again (%d frames drawn in 2 s)" % drawn)
            run.shot("home-at-rest")
            # The page moves to a denser screen of the same size: drawn again at the new ratio.
            before = browser.evaluate("Module.brivexFrames")
            browser.call("Emulation.setDeviceMetricsOverride",
                         {"width": 1920, "height": 1080, "deviceScaleFactor": 2, "mobile": False})
            browser.pump(1)
            width, drawn = browser.evaluate("[BW.canvas.width, Module.brivexFrames]")
            run.check(width == 2560 and drawn > before, "a denser screen of the same size redraws at its ratio "
                      "(canvas %d pixels wide, %d frames drawn)" % (width, drawn - before))
            raced = run.stored_save("race") or {}
            run.check(raced.get("player.games.completed.count") == "1",
                      "after a reload the race's save counts one game (%r)" % raced.get("player.games.completed.count"))
            coins = final_coins(os.path.join(ROOT, "tests", "scripts", "endless_from_home.txt"))
            run.check(raced.get("player.currency.coins") == coins,
                      "after a reload the race's coins are stored: %s (%r)" % (coins, raced.get("player.currency.coins")))
            # A race on a mid-range phone (844x390 at 3x, the CPU 4x slower) holds 60 frames a second.
            browser.open_page(844, 390, 3, True)
            browser.call("Emulation.setCPUThrottlingRate", {"rate": 4})
            browser.navigate(base + "index.html?scene=Gameplay&data=pace&save=fixtures/saves/registered_player.json"
                             "&script=own/race.txt")
            browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0", 60)
            browser.wait_for("BW.stats.gaps.length >= 600", 60)
            gaps = browser.evaluate("BW.stats.gaps.slice(-240)")
            ratio = browser.evaluate("BW.canvas.width / window.innerWidth")
            browser.call("Emulation.setCPUThrottlingRate", {"rate": 1})
            run.shot("phone-race")
            # Most frames on time: the median gap is one display frame (16.7 ms) on a quiet machine; the
            # check leaves room for a busy one (a page drawing at 3x took 28 ms). The mean says how many
            # frames were late.
            median = sorted(gaps)[len(gaps) // 2]
            rate = 1000.0 * len(gaps) / sum(gaps)
            run.check(median <= 22, "a race at 4x CPU slow-down on a phone holds 60 frames a second (median %.1f ms "
                      "between frames, %.1f a second over its last 4 s, %.2f canvas pixels a CSS pixel)" % (
                          median, rate, ratio))

            # Installable, and it plays offline after the first visit.
            manifest = browser.call("Page.getAppManifest")
            run.check(manifest.get("url", "").endswith("/manifest.webmanifest") and not manifest.get("errors"),
                      "the page has its manifest (%s, errors %s)" % (manifest.get("url"), manifest.get("errors")))
            problems = browser.call("Page.getInstallabilityErrors").get("installabilityErrors")
            run.check(problems == [], "the page can be installed (%s)" % problems)
            kept = browser.wait_for(KEPT_FOR_OFFLINE, 30)
            wanted = len(stamp_worker.kept_files(args.build))
            run.check(kept == wanted, "the service worker keeps the game's %d files (%s)" % (wanted, kept))
            server.shutdown()
            server.server_close()
            browser.navigate(base + "index.html?data=offline")
            offline = browser.wait_for("window.Module && Module.brivexFirstFrameMs > 0 && Module.brivexFrames", 30)
            browser.pump(1)
            run.shot("offline-intro")
            run.check(offline >= 1, "with the site gone, a reload reaches the intro (%s frames)" % offline)
            failures = run.failures
    except BrowserError as e:
        print("FAIL  the browser: %s" % e)
        failures.append(str(e))
    finally:
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(own, ignore_errors=True)
    if not size_ok:
        failures.append("download size")
    print("web: %s; screenshots in %s" % ("all checks passed" if not failures else "%d failed" % len(failures), out))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())

"""A headless Chromium driven through the DevTools protocol over a pipe (standard library only).

    with Chromium(profile_dir, width=1920, height=1080) as browser:
        browser.navigate("http://localhost:8080/")
        browser.wait_for("Module.brivexFirstFrameMs > 0", timeout=10)
        browser.screenshot("intro.png")
"""
import base64
import json
import os
import shutil
import subprocess
import time


class BrowserError(RuntimeError):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Chromium:
    def __init__(self, profile_dir, width=1920, height=1080, extra_flags=(), scale=1, mobile=False,
                 sound_needs_gesture=False):
        self.profile_dir = profile_dir
        self.sound_needs_gesture = sound_needs_gesture
        self.width, self.height = width, height
        self.scale, self.mobile = scale, mobile
        self.extra_flags = list(extra_flags)
        self.next_id = 0
        self.session = None
        self.events = []
        self.console = []
        self.buffer = b""

    def __enter__(self):
        chromium = find_chromium()
        if not chromium:
            raise BrowserError("no chromium on this machine")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        # The browser reads commands on its fd 3 and writes replies on its fd 4.
        def wire():
            # Through copies above 4 first, so neither end is overwritten by the other's move.
            read_end, write_end = os.dup(to_browser_r) + 100, os.dup(from_browser_w) + 100
            os.dup2(to_browser_r, read_end)
            os.dup2(from_browser_w, write_end)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)
            os.set_inheritable(3, True)
            os.set_inheritable(4, True)
        flags = ["--headless", "--no-sandbox", "--remote-debugging-pipe", "--user-data-dir=" + self.profile_dir,
                 "--window-size=%d,%d" % (self.width, self.height), "--no-first-run", "--no-default-browser-check",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--mute-audio", "--hide-scrollbars", "--disable-dev-shm-usage"] + self.extra_flags
        if not self.sound_needs_gesture:
            flags.append("--autoplay-policy=no-user-gesture-required")
        # Our own pipe ends are close-on-exec; only the copies made at 3 and 4 reach the browser.
        self.process = subprocess.Popen([chromium] + flags + ["about:blank"], preexec_fn=wire,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, close_fds=False)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.writer = os.fdopen(to_browser_w, "wb", buffering=0)
        self.reader = from_browser_r
        self.open_page()
        return self

    def open_page(self, width=None, height=None, scale=None, mobile=None):
        """A new tab on the same profile (storage and all), of the browser's size unless given, in
        place of the one open (one game at a time, as a player has); the calls that follow go to it."""
        if self.session:
            self.close_page()
        self.target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": self.target, "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page.enable", "Runtime.enable"):
            self.call(domain)
        self.call("Emulation.setDeviceMetricsOverride", {
            "width": width or self.width, "height": height or self.height,
            "deviceScaleFactor": scale or self.scale, "mobile": self.mobile if mobile is None else mobile})
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def close_page(self):
        """Closes the tab as a player would (what the page still had to do is cut short)."""
        self.call("Target.closeTarget", {"targetId": self.target}, session=False)
        self.session = None

    def wait_event(self, method, timeout):
        """The first event named `method` since the events were last cleared (its parameters)."""
        deadline = time.monotonic() + timeout
        while True:
            for message in self.events:
                if message.get("method") == method:
                    return message.get("params", {})
            self.events.clear()
            self._note(self._read_message(deadline))

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", session=False, timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        try:
            self.writer.close()
            os.close(self.reader)
        except OSError:
            pass

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise BrowserError("the browser did not answer in time")
            import select
            ready, _, _ = select.select([self.reader], [], [], max(0.0, min(0.5, deadline - time.monotonic())))
            if not ready:
                if self.process.poll() is not None:
                    raise BrowserError("the browser stopped (status %s)" % self.process.returncode)
                continue
            chunk = os.read(self.reader, 1 << 20)
            if not chunk:
                raise BrowserError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _note(self, message):
        method = message.get("method", "")
        if method == "Runtime.consoleAPICalled":
            params = message["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type", "log"), text))
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append(("exception", details.get("exception", {}).get("description", details.get("text", ""))))
        else:
            self.events.append(message)

    def call(self, method, params=None, session=True, timeout=30):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self.writer.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            self._note(reply)

    def pump(self, seconds):
        """Reads what the browser says for a while (console lines, events)."""
        deadline = time.monotonic() + seconds
        try:
            while True:
                self._note(self._read_message(deadline))
        except BrowserError as e:
            if "in time" not in str(e):
                raise

    def evaluate(self, expression, timeout=30):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True},
                           timeout=timeout)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result.get("result", {}).get("value")

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def wait_for(self, expression, timeout):
        """Waits until the page's expression is true; its last value (or an error) otherwise."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate("(function(){try{return (%s);}catch(e){return null;}})()" % expression)
            except BrowserError:
                value = None
            if value:
                return value
            self.pump(0.1)
        raise BrowserError("waited %.0f s for %s" % (timeout, expression))

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

#!/usr/bin/env python3
"""Writes the page's service worker (sw.js) into a built page folder: the list of the files it
keeps and the build's fingerprint (a hash of those files), so each new build replaces the cache.

    tools/web/stamp_worker.py TEMPLATE BUILD_DIR
"""
import hashlib
import json
import os
import sys

# What the game needs to start and play; the install icons are fetched by the browser itself.
KEPT = ["index.html", "page.js", "brivex.js", "brivex.wasm", "brivex.data", "manifest.webmanifest", "icon.svg",
        "logo.svg"]


def kept_files(build):
    """The files of a built page the service worker keeps (all the page downloads but itself)."""
    return KEPT + sorted("fonts/" + name for name in os.listdir(os.path.join(build, "fonts")))


def main():
    template, build = sys.argv[1], sys.argv[2]
    files = kept_files(build)
    digest = hashlib.sha1()
    for name in files:
        with open(os.path.join(build, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(template) as f:
        worker = f.read()
    digest.update(worker.encode())
    worker = worker.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    target = os.path.join(build, "sw.js")
    old = None
    if os.path.exists(target):
        with open(target) as f:
            old = f.read()
    if old != worker:  # unchanged files keep their time, so a server's cache stays warm
        with open(target, "w") as f:
            f.write(worker)


if __name__ == "__main__":
    main()

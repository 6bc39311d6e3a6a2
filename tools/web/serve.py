#!/usr/bin/env python3
"""Serves the web build (build/web) over HTTP for a quick look or the browser test.

    tools/web/serve.py build/web [--bind 127.0.0.1] [--port 8080] [--mount /scripts=tests/scripts]

Files go out gzip-compressed when the browser takes it (as a real host would send them), with the
right types for the wasm and the data package, and revalidated on each visit (a warm cache then
costs a 304). --mount serves another folder under a path (the test's scripts and saves); nothing
outside the served folders can be reached.
"""
import argparse
import email.utils
import gzip
import hashlib
import http.server
import os
import posixpath
import socket
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".ttf": "font/ttf", ".json": "application/json",
    ".txt": "text/plain; charset=utf-8", ".png": "image/png", ".svg": "image/svg+xml",
}


class Site:
    def __init__(self, root, mounts):
        self.folders = [("/", os.path.realpath(root))]
        for prefix, folder in mounts:
            self.folders.insert(0, ("/" + prefix.strip("/") + "/", os.path.realpath(folder)))
        self.cache = {}

    def resolve(self, url_path):
        path = posixpath.normpath(urllib.parse.unquote(url_path))
        if url_path.endswith("/") or path == "/":
            path = path.rstrip("/") + "/index.html"
        for prefix, folder in self.folders:
            if path.startswith(prefix) or path + "/" == prefix:
                rest = path[len(prefix):] if path.startswith(prefix) else ""
                full = os.path.realpath(os.path.join(folder, rest))
                if full == folder or full.startswith(folder + os.sep):
                    return full if os.path.isfile(full) else None
        return None

    def body(self, full, compress):
        stat = os.stat(full)
        key = (full, stat.st_mtime_ns, compress)
        if key not in self.cache:
            with open(full, "rb") as f:
                data = f.read()
            tag = '"%s%s"' % (hashlib.sha1(data).hexdigest()[:16], "-gz" if compress else "")
            if compress:
                data = gzip.compress(data, 6, mtime=0)
            self.cache[key] = (data, tag, stat.st_mtime)
        return self.cache[key]


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            if os.environ.get("BRIVEX_SERVE_LOG"):
                sys.stderr.write("serve: " + (fmt % args) + "\n")

        def do_HEAD(self):
            self.reply(head=True)

        def do_GET(self):
            self.reply(head=False)

        def reply(self, head):
            full = site.resolve(urllib.parse.urlsplit(self.path).path)
            if not full:
                self.send_error(404)
                return
            compress = "gzip" in self.headers.get("Accept-Encoding", "")
            data, tag, mtime = site.body(full, compress)
            if self.headers.get("If-None-Match") == tag:
                self.send_response(304)
                self.send_header("ETag", tag)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(os.path.splitext(full)[1], "application/octet-stream"))
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Cache-Control", "no-cache")
            self.send_header("ETag", tag)
            self.send_header("Last-Modified", email.utils.formatdate(mtime, usegmt=True))
            if compress:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            if not head:
                self.wfile.write(data)

    return Handler


def lan_address():
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
            return s.getsockname()[0]
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--mount", action="append", default=[], help="PATH=FOLDER")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.root, "index.html")):
        sys.exit("serve: %s has no index.html; build it first with ./web" % args.root)
    mounts = [m.split("=", 1) for m in args.mount]
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler_for(Site(args.root, mounts)))
    port = server.server_address[1]
    print("Brivex Drivers: http://localhost:%d/" % port, flush=True)
    if args.bind == "0.0.0.0":
        address = lan_address()
        if address:
            print("on a phone in the same network: http://%s:%d/" % (address, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

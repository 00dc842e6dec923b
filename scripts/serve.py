#!/usr/bin/env python3
"""Serves the built page (build/web/) on this machine only, for playing and
for the browser tests. The build folder holds CMake's files beside the page,
so only the site's own files are served, those the build lists in
build_stamp.js (the page files, the module and the stamp); anything else, a
folder included, answers 404, and /favicon.ico answers with the game's icon.
The module is served as application/wasm so that the browser can compile it
while it downloads, and nothing is cached, so a rebuild shows on the next
reload. A file goes out compressed when the request accepts it: the build
writes a brotli (FILE.br) and a gzip (FILE.gz) copy beside each file, which
are sent as that file, never asked for by their own names."""

import argparse
import functools
import http.server
import json
import os
import re
import sys
import urllib.parse

STAMP = "build_stamp.js"
SERVED_LIST = re.compile(r"^\s*served: (\[.*?\]),$", re.MULTILINE | re.DOTALL)
# Addresses that are not the name of the file that answers them.
ALIASES = {"": "index.html", "favicon.ico": "icons/icon.svg"}
# The compressed copies the build writes beside a file, the smaller first:
# content coding and file name suffix.
COPIES = (("br", ".br"), ("gzip", ".gz"))
# Other names of a coding that Accept-Encoding may use.
CODING_NAMES = {"x-gzip": "gzip"}


def accepted_codings(header):
    """The content codings an Accept-Encoding header names, with their
    quality from 0 (refused) to 1: "br;q=0, gzip" gives {"br": 0, "gzip": 1}.
    An item whose quality is not a number from 0 to 1 is left out."""
    qualities = {}
    for item in (header or "").split(","):
        coding, *parameters = (part.strip() for part in item.split(";"))
        quality = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = None
        if coding and quality is not None and 0 <= quality <= 1:
            coding = coding.lower()
            qualities[CODING_NAMES.get(coding, coding)] = quality
    return qualities


def is_up_to_date(copy, original):
    """Whether the compressed copy exists and was written after its file: a
    rebuild that has written the file but not yet its copy sends the file."""
    try:
        return os.stat(copy).st_mtime_ns >= os.stat(original).st_mtime_ns
    except OSError:
        return False


def copy_to_send(folder, name, accept_encoding):
    """The coding and the file to send for the site's file `name`: the
    up-to-date copy of the coding the request accepts most (brotli before
    gzip when both are as welcome), else ("identity", name)."""
    qualities = accepted_codings(accept_encoding)
    best, best_quality = ("identity", name), 0
    for coding, suffix in COPIES:
        quality = qualities.get(coding, qualities.get("*", 0))
        if quality > best_quality and is_up_to_date(os.path.join(folder, name + suffix), os.path.join(folder, name)):
            best, best_quality = (coding, name + suffix), quality
    return best


class SiteFiles:
    """The files of the site, as its stamp lists them. The stamp is read
    again for every request, since a rebuild may add files; while it cannot
    be read (a rebuild is writing it) the last list read stands."""

    def __init__(self, folder):
        self.stamp = os.path.join(folder, STAMP)
        self.last = self.read()

    def read(self):
        try:
            with open(self.stamp, encoding="utf-8") as stamp:
                found = SERVED_LIST.search(stamp.read())
            return frozenset(json.loads(found.group(1))) if found else None
        except (OSError, ValueError):
            return None

    def names(self):
        self.last = self.read() or self.last
        return self.last


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".css": "text/css",
        ".html": "text/html",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def __init__(self, *args, site, **kwargs):
        self.site = site
        self.coding = None  # the content coding of the file being sent
        super().__init__(*args, **kwargs)

    def send_head(self):
        self.coding = None
        name = self.site_file()
        if name is None:
            self.send_error(404, "Not a file of the page")
            return None
        # A header sent on several lines is one list.
        accept_encoding = ", ".join(self.headers.get_all("Accept-Encoding", []))
        self.coding, sent = copy_to_send(self.directory, name, accept_encoding)
        # The name is one the build listed (or its copy), never the request's
        # own path, so no request reaches outside the folder.
        self.path = "/" + urllib.parse.quote(sent)
        return super().send_head()

    def guess_type(self, path):
        # A compressed copy has the type of the file it holds.
        stem, suffix = os.path.splitext(path)
        return super().guess_type(stem if suffix in dict(COPIES).values() else path)

    def site_file(self):
        """The file of the site that this request asks for, or None."""
        path = urllib.parse.urlsplit(self.path).path
        try:
            name = urllib.parse.unquote(path, errors="strict").removeprefix("/")
        except UnicodeDecodeError:
            return None
        name = ALIASES.get(name, name)
        return name if name in self.site.names() else None

    def end_headers(self):
        if self.coding is not None:
            if self.coding != "identity":
                self.send_header("Content-Encoding", self.coding)
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        # Only failed requests are worth a line while playing.
        if isinstance(code, int) and code >= 400 or str(code).startswith(("4", "5")):
            super().log_request(code, size)


def main():
    parser = argparse.ArgumentParser(description="Serve the Deep Ore page on 127.0.0.1.")
    parser.add_argument("folder", help="the built page, e.g. build/web")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()

    site = SiteFiles(args.folder)
    if site.last is None:
        sys.exit(f"serve: {site.stamp} is missing or lists no files to serve; "
                 f"build the web preset first (scripts/play does), or give the folder of a web build")
    handler = functools.partial(PageHandler, directory=args.folder, site=site)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as error:
        sys.exit(f"serve: cannot listen on 127.0.0.1:{args.port} ({error.strerror}); "
                 f"set PORT to a free port, e.g. PORT={args.port + 1} scripts/play")
    # Port 0 takes a free port: the address says which.
    print(f"Deep Ore is served at http://localhost:{server.server_address[1]}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()

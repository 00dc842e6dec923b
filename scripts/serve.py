#!/usr/bin/env python3
"""Serves the built page (build/web/) on this machine only, for playing and
for the browser tests. The module is served as application/wasm so that the
browser can compile it while it downloads, and nothing is cached, so a rebuild
shows on the next reload."""

import argparse
import functools
import http.server
import sys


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

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def list_directory(self, path):
        # The build folder holds CMake's files beside the page: only the page
        # is served, never a listing of the folder.
        self.send_error(404, "No such page")
        return None

    def log_request(self, code="-", size="-"):
        # Only failed requests are worth a line while playing.
        if isinstance(code, int) and code >= 400 or str(code).startswith(("4", "5")):
            super().log_request(code, size)


def main():
    parser = argparse.ArgumentParser(description="Serve the Deep Ore page on 127.0.0.1.")
    parser.add_argument("folder", help="the built page, e.g. build/web")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()

    handler = functools.partial(PageHandler, directory=args.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as error:
        sys.exit(f"serve: cannot listen on 127.0.0.1:{args.port} ({error.strerror}); "
                 f"set PORT to a free port, e.g. PORT={args.port + 1} scripts/play")
    print(f"Deep Ore is served at http://localhost:{args.port}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()

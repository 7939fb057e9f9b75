#!/usr/bin/python3
"""Serves a built site on a port of the loopback, as ./dev.sh web does:
Python's http.server, bound before the address is printed, so that a port
already taken (another server, or this one left running) is said in a
sentence rather than a traceback; a connection that a browser drops is
passed over without one.

As a static host does, it sends the copies the build compressed beforehand
(FILE.br, FILE.gz; web/precompress.py) to a browser that takes them, and
tells browsers to check each file with the server before using a stored
copy (no-cache, with a validator): no file's name changes with its
contents, so nothing may be kept unchecked.

Usage: serve_site.py PORT SITE
"""

import functools
import http.server
import os
import sys

# The encodings the build prepares, best first, by suffix.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes (q above 0)."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, parameters = part.strip().partition(";")
        quality = 1.0
        parameter, _, value = parameters.strip().partition("=")
        if parameter.strip() == "q":
            try:
                quality = float(value)
            except ValueError:
                quality = 0.0
        if name and quality > 0:
            accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # the 404
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        encoding, served = None, path
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        status = os.stat(served)
        tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}"'
        if tag in (t.strip() for t in self.headers.get("If-None-Match", "").split(",")):
            self.send_response(http.HTTPStatus.NOT_MODIFIED)
            self.send_validation(tag, status, encoding)
            self.end_headers()
            return None
        try:
            contents = open(served, "rb")
        except OSError:
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(status.st_size))
        self.send_validation(tag, status, encoding)
        self.end_headers()
        return contents

    def send_validation(self, tag, status, encoding):
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", self.date_time_string(status.st_mtime))


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    port, root = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(Handler, directory=root)
    try:
        server = Server(("127.0.0.1", port), handler)
    except OSError as error:
        sys.exit(f"Cannot serve on port {port}: {error.strerror}. Stop what uses it, "
                 f"or give another port: ./dev.sh web PORT")
    print(f"Huewell in the browser: http://127.0.0.1:{port}/ (Ctrl+C stops the server)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

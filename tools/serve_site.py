#!/usr/bin/python3
"""Serves a built site on a port of the loopback, as ./dev.sh web does:
Python's http.server, bound before the address is printed, so that a port
already taken (another server, or this one left running) is said in a
sentence rather than a traceback; a connection that a browser drops is
passed over without one.

Usage: serve_site.py PORT SITE
"""

import functools
import http.server
import sys


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    port, root = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=root)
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

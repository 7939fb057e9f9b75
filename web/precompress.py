#!/usr/bin/python3
"""Writes beside each of the site's text files (and its module) the copies a
server sends compressed, as static hosts expect them: FILE.gz (gzip, best)
and FILE.br (brotli, best), each only where it is smaller than the file.
Copies left by an earlier build whose file is no longer compressed go.

Usage: precompress.py FILE...
"""

import gzip
import os
import sys

import brotli

# What compresses: text, and the module's code. The pictures and the web
# font are compressed already.
COMPRESSED_KINDS = {".html", ".js", ".css", ".wasm", ".webmanifest", ".txt", ".json", ".svg"}


def write_if_smaller(path, data, size):
    if len(data) < size:
        with open(path, "wb") as out:
            out.write(data)
    elif os.path.exists(path):
        os.remove(path)


def main():
    for path in sys.argv[1:]:
        if os.path.splitext(path)[1] not in COMPRESSED_KINDS:
            continue
        with open(path, "rb") as source:
            data = source.read()
        # No name or time in the header: the same site, the same bytes.
        write_if_smaller(path + ".gz", gzip.compress(data, compresslevel=9, mtime=0), len(data))
        write_if_smaller(path + ".br", brotli.compress(data, quality=11), len(data))


if __name__ == "__main__":
    main()

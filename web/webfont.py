#!/usr/bin/python3
"""The page's web font, made at build time from the desktop program's
embedded Liberation Sans: the Latin letters and punctuation (every character
the windows show, and what a user in a Latin script types), compressed as
WOFF2. The embedded font is ten times the size: the page's first paint waits
for the font, and most of the site's transfer was this one file.

A subset is a modified version under the SIL Open Font License, which
reserves the name Liberation; the subset goes by the name Huewell Sans and
keeps the copyright and licence notices.

Usage: webfont.py SOURCE.ttf OUTPUT.woff2"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin, Latin-1, Latin Extended-A, general punctuation (dashes,
# quotes, the bullet), the euro, the trade mark sign and the minus.
UNICODES = "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2212"
FAMILY = "Huewell Sans"

# The name records that carry the family's name; the rest (copyright,
# licence, vendor) stay as they are.
RENAMED = {1: FAMILY, 3: f"{FAMILY} Regular; Latin subset", 4: f"{FAMILY} Regular",
           6: FAMILY.replace(" ", "") + "-Regular", 16: FAMILY, 17: "Regular"}


def main(source, output):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    names.names = [r for r in names.names if r.nameID != 18 and r.nameID not in (21, 22)]
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/python3
"""Huewell Sans, the program's one typeface, made at build time from the
Liberation Sans kept in ui/widgets/fonts/: the characters of the Windows
Latin code page, which the typeface it stands in for covered (every
character the windows show, and what a user in a Latin script types), with
the outlines, hinting, metrics and kerning of those characters unchanged.
Text in other scripts is drawn in a fallback face, on the desktop and in the
browser alike. The desktop program embeds it as TrueType (the whole
Liberation Sans cost a start a further 1.8 million instructions, mostly
fontconfig reading its character map and HarfBuzz checking its layout
tables at each size); the page carries it as WOFF2, a tenth of the whole
font's size, as the page's first paint waits for it.

A subset is a modified version under the SIL Open Font License, which
reserves the name Liberation; the subset goes by the name Huewell Sans and
keeps the copyright and licence notices.

Usage: huewellsans.py SOURCE.ttf OUTPUT.ttf|OUTPUT.woff2"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin, Latin-1, Latin Extended-A, general punctuation (dashes,
# quotes, the bullet), the euro, the trade mark sign and the minus, and the
# rest of the Windows Latin code page: the florin and two spacing accents.
UNICODES = "U+0020-007E,U+00A0-017F,U+0192,U+02C6,U+02DC,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2212"
FAMILY = "Huewell Sans"

# The name records that carry the family's name; the rest (copyright,
# licence, vendor) stay as they are.
RENAMED = {1: FAMILY, 3: f"{FAMILY} Regular; Latin subset", 4: f"{FAMILY} Regular",
           6: FAMILY.replace(" ", "") + "-Regular", 16: FAMILY, 17: "Regular"}


def main(source, output):
    flavor = "woff2" if output.endswith(".woff2") else None
    options = subset.Options()
    options.flavor = flavor
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    # The source's time stamp kept: the same source makes the same bytes, and
    # the site's digest changes only when the font does.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    font.flavor = flavor
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

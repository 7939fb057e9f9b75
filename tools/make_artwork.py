#!/usr/bin/python3
"""Regenerate Huewell's bundled artwork.

Run from the repository root:  tools/make_artwork.py

Needs Pillow and the Liberation fonts' Bold faces, from the Debian packages
python3-pil and fonts-liberation:

    sudo apt-get install python3-pil fonts-liberation

The version on the credit strip comes from CMakeLists.txt, the books'
titles and authors on the covers from design/texts.h.

Every picture is drawn from a small recipe, once at its natural size and
once at twice that size (the "@2x" file), so that it stays sharp on 200 %
displays instead of being blown-up pixels.  Output is byte-for-byte
deterministic; rerunning must not create spurious changes in git.
"""

import math
import os
import re
import sys
from fractions import Fraction

try:
    from PIL import Image, ImageDraw, ImageFilter, ImageFont
except ImportError:
    Image = None

# --------------------------------------------------------------------------
# Configuration
# --------------------------------------------------------------------------

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES_DIR = os.path.join(ROOT, "ui", "images")
ICON_THEME_DIR = os.path.join(ROOT, "packaging", "icons", "hicolor")
WEB_ICONS_DIR = os.path.join(ROOT, "web", "icons")

APP_NAME = "Huewell"
APP_ID = "org.huewell.Huewell"
BANNER_SUBTITLE = "the websafe colour picker"

BOLD_FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
SERIF_BOLD_FONT = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"

HIDPI_SCALE = 2          # the "@2x" variants
SUPERSAMPLE = 4          # shapes are drawn this much larger, then box-filtered
JPEG_QUALITY = 90
GIF_COLOURS = 256

BANNER_SIZE = (358, 74)
CREDIT_SIZE = (358, 28)

# Banner/credit gradient stops: (distance from the bottom-centre point as a
# fraction of half the picture width, colour).  Deep blue in the middle,
# warming through violet and red to orange at the left and right edges.
GRADIENT_STOPS = (
    (0.00, (0x12, 0x1c, 0x8c)),
    (0.30, (0x5a, 0x26, 0xb0)),
    (0.62, (0xc8, 0x20, 0x48)),
    (1.00, (0xff, 0x8c, 0x1a)),
)
SHADOW_COLOUR = (0x14, 0x06, 0x28)

# Window icon: pastel bands as (first row, last row, RRGGBB) on a 32-row
# grid.  The single rows left between bands get the mean of both neighbours.
ICON_DESIGN_SIZE = 32
ICON_BANDS = (
    (0, 3, 0xFFC0C0),
    (5, 8, 0xFFFFC0),
    (10, 12, 0xFFC0FF),
    (14, 17, 0xC0FFC0),
    (19, 21, 0xFFC080),
    (23, 26, 0xFF80FF),
    (28, 31, 0xC0C0FF),
)
ICON_THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)

# Book covers, in the order of the Adverts menu: (file stem, format, size,
# style).  The titles and authors come from design/texts.h.
COVERS = (
    ("cover1", "GIF", (110, 165), "quiet"),
    ("cover2", "JPEG", (110, 165), "plain"),
    ("cover3", "JPEG", (140, 97), "friendly"),
)

# --------------------------------------------------------------------------
# What the program's sources say
# --------------------------------------------------------------------------


def read_source(relative):
    with open(os.path.join(ROOT, relative), encoding="utf-8") as f:
        return f.read()


def short_version():
    """Major and minor of the project's version in CMakeLists.txt."""
    match = re.search(r"project\(\s*huewell\s+VERSION\s+(\d+)\.(\d+)",
                      read_source("CMakeLists.txt"))
    if not match:
        sys.exit("make_artwork.py: no project(huewell VERSION ...) in "
                 "CMakeLists.txt")
    return f"{match.group(1)}.{match.group(2)}"


def books():
    """[(title, (author, ...))] from the kBooks table of design/texts.h,
    in the order of the Adverts menu."""
    source = read_source(os.path.join("design", "texts.h"))
    constants = dict(re.findall(
        r'constexpr std::string_view (\w+) = "([^"]*)";', source))
    table = re.search(r"kBooks = \{\{(.*?)\n\}\};", source, re.DOTALL)
    found = []
    for title, names in re.findall(
            r'\.title = "([^"]*)",\s*\.authors = \{([^}]*)\}',
            table.group(1) if table else ""):
        authors = tuple(
            name[1:-1] if name.startswith('"') else constants[name]
            for name in (n.strip() for n in names.split(",")) if name)
        found.append((title, authors))
    if len(found) != len(COVERS):
        sys.exit("make_artwork.py: cannot read the books' titles and "
                 "authors from the kBooks table in design/texts.h")
    return found


def check_requirements():
    missing = []
    if Image is None:
        missing.append("python3-pil")
    if not (os.path.exists(BOLD_FONT) and os.path.exists(SERIF_BOLD_FONT)):
        missing.append("fonts-liberation")
    if missing:
        sys.exit("make_artwork.py needs Pillow and the Liberation fonts' "
                 "Bold faces; install them with:\n"
                 f"    sudo apt-get install {' '.join(missing)}")

# --------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------

written = []


def rgb(value):
    """0xRRGGBB -> (r, g, b)."""
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def font(path, size):
    # The basic layout engine keeps output independent of the installed
    # libraqm version.
    return ImageFont.truetype(path, size, layout_engine=ImageFont.Layout.BASIC)


def hidpi_name(filename):
    stem, ext = os.path.splitext(filename)
    return f"{stem}@2x{ext}"


def save(img, path, fmt):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if fmt == "GIF":
        # Median cut is deterministic; dithering hides banding in gradients.
        img = img.convert("RGB").quantize(
            GIF_COLOURS, method=Image.Quantize.MEDIANCUT,
            dither=Image.Dither.FLOYDSTEINBERG)
        img.save(path, "GIF", optimize=False)
    elif fmt == "JPEG":
        # A fresh image carries no EXIF/ICC/comment, and the encoder gets
        # no timestamp, so equal pixels give equal bytes.
        clean = Image.new("RGB", img.size)
        clean.paste(img.convert("RGB"))
        clean.save(path, "JPEG", quality=JPEG_QUALITY, optimize=True,
                   subsampling="4:4:4")  # keep tiny lettering clean
    elif fmt == "PNG":
        clean = Image.new("RGB", img.size)
        clean.paste(img.convert("RGB"))
        clean.save(path, "PNG", optimize=True)
    else:
        raise ValueError(fmt)
    written.append(os.path.relpath(path, ROOT))


def save_both(render, filename, fmt):
    """render(scale) -> Image; write the 1x and the @2x picture."""
    save(render(1), os.path.join(IMAGES_DIR, filename), fmt)
    save(render(HIDPI_SCALE), os.path.join(IMAGES_DIR, hidpi_name(filename)),
         fmt)


def lerp_colour(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    """Drawing surface in 1x design units.

    Shapes go onto a supersampled layer so their edges come out
    anti-aliased; text is drawn afterwards at the final resolution, where
    the font hinting keeps small lettering crisp.
    """

    def __init__(self, size, scale, background):
        """background: a colour, or a finished picture at final resolution
        (then only text can be added)."""
        self.size = size
        self.scale = scale
        self.k = scale * SUPERSAMPLE
        if isinstance(background, Image.Image):
            self.shapes, self.draw, self.image = None, None, background
        else:
            self.shapes = Image.new("RGB", (size[0] * self.k, size[1] * self.k),
                                    background)
            self.draw = ImageDraw.Draw(self.shapes)
            self.image = None

    def _pts(self, coords):
        assert self.image is None, "shapes must be drawn before text"
        return [c * self.k for c in coords]

    def rect(self, box, fill):
        x0, y0, x1, y1 = self._pts(box)
        self.draw.rectangle((x0, y0, x1 - 1, y1 - 1), fill=fill)

    def rounded_rect(self, box, radius, fill):
        x0, y0, x1, y1 = self._pts(box)
        self.draw.rounded_rectangle((x0, y0, x1 - 1, y1 - 1),
                                    radius=radius * self.k, fill=fill)

    def ellipse(self, box, fill):
        x0, y0, x1, y1 = self._pts(box)
        self.draw.ellipse((x0, y0, x1 - 1, y1 - 1), fill=fill)

    def polygon(self, points, fill):
        self.draw.polygon(self._pts([v for p in points for v in p]),
                          fill=fill)

    def finish(self):
        """The picture at final resolution (shapes box-filtered down)."""
        if self.image is None:
            self.image = self.shapes.reduce(SUPERSAMPLE)
        return self.image

    def text(self, xy, text, path, size, fill, anchor="ls", shadow=None):
        """Draw text at final resolution, y being the baseline by default;
        shadow = (dx, dy, blur) or None."""
        self.finish()
        s = self.scale
        f = font(path, round(size * s))
        pos = (round(xy[0] * s), round(xy[1] * s))
        if shadow:
            dx, dy, blur = shadow
            shadowed_text(self.image, pos, text, f, fill, anchor,
                          (round(dx * s), round(dy * s)), blur * s)
        else:
            ImageDraw.Draw(self.image).text(pos, text, font=f, fill=fill,
                                            anchor=anchor)


def shadowed_text(img, pos, text, fnt, fill, anchor, offset, blur):
    """White-on-busy-background lettering: soft dark copy, then the text."""
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).text((pos[0] + offset[0], pos[1] + offset[1]),
                              text, font=fnt, fill=255, anchor=anchor)
    if blur > 0:
        # Keep the shadow dense: blur, then strengthen what the blur thinned.
        mask = mask.filter(ImageFilter.GaussianBlur(blur))
        mask = mask.point(lambda v: min(255, v * 3 // 2))
    img.paste(Image.new("RGB", img.size, SHADOW_COLOUR), (0, 0), mask)
    ImageDraw.Draw(img).text(pos, text, font=fnt, fill=fill, anchor=anchor)


def wrap(text, path, size, max_width):
    """Greedy word wrap measured at 1x so both scales break alike."""
    f = font(path, size)
    lines, line = [], ""
    for word in text.split():
        candidate = f"{line} {word}".strip()
        if line and f.getlength(candidate) > max_width:
            lines.append(line)
            line = word
        else:
            line = candidate
    lines.append(line)
    return lines


# --------------------------------------------------------------------------
# Banner and credit strip
# --------------------------------------------------------------------------

def gradient_colour(t):
    t = min(max(t, 0.0), 1.0)
    for (t0, c0), (t1, c1) in zip(GRADIENT_STOPS, GRADIENT_STOPS[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0)
            u = u * u * (3 - 2 * u)     # smoothstep: no visible kinks at stops
            return lerp_colour(c0, c1, u)
    return GRADIENT_STOPS[-1][1]


def radial_gradient(size, scale):
    """Radial gradient centred at the middle of the bottom edge."""
    w, h = size[0] * scale, size[1] * scale
    cx, cy = w / 2, h
    reach = w / 2
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        dy = (y + 0.5) - cy
        for x in range(w):
            dx = (x + 0.5) - cx
            px[x, y] = gradient_colour(math.sqrt(dx * dx + dy * dy) / reach)
    return img


def render_banner(scale):
    c = Canvas(BANNER_SIZE, scale, radial_gradient(BANNER_SIZE, scale))
    mid = BANNER_SIZE[0] / 2
    # Title shadow falls up-left, subtitle shadow down-right.
    c.text((mid, 45), APP_NAME, BOLD_FONT, 44, "white", anchor="ms",
           shadow=(-2, -2, 1.0))
    c.text((mid, 65), BANNER_SUBTITLE, BOLD_FONT, 15, "white", anchor="ms",
           shadow=(1, 1, 0.6))
    return c.finish()


def render_credit(scale):
    text = (f"{APP_NAME} {short_version()}  \u2013  "
            "free software under the MIT licence")
    c = Canvas(CREDIT_SIZE, scale, radial_gradient(CREDIT_SIZE, scale))
    c.text((CREDIT_SIZE[0] / 2, 18.5), text, BOLD_FONT, 11, "white",
           anchor="ms", shadow=(1, 1, 0.5))
    return c.finish()


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon_rows():
    """The 32 design rows as (r, g, b), blends filled in between bands."""
    rows = [None] * ICON_DESIGN_SIZE
    for first, last, colour in ICON_BANDS:
        for y in range(first, last + 1):
            rows[y] = rgb(colour)
    for y, colour in enumerate(rows):
        if colour is None:
            above, below = rows[y - 1], rows[y + 1]
            # Mean, rounded half up.
            rows[y] = tuple((a + b + 1) // 2 for a, b in zip(above, below))
    return rows


def icon_segments():
    """(first row, row count, colour) runs: one per band and blend row."""
    segments = []
    for y, colour in enumerate(icon_rows()):
        if segments and segments[-1][2] == colour:
            first, count, _ = segments[-1]
            segments[-1] = (first, count + 1, colour)
        else:
            segments.append((y, 1, colour))
    return segments


def scaled_icon_rows(n):
    """Rows of an n-pixel icon: row repetition when n is a multiple of the
    design size, otherwise the exact area average of the design rows."""
    design = icon_rows()
    d = ICON_DESIGN_SIZE
    if n % d == 0:
        k = n // d
        return [design[y // k] for y in range(n)]
    rows = []
    for y in range(n):
        top, bottom = Fraction(y * d, n), Fraction((y + 1) * d, n)
        acc = [Fraction(0)] * 3
        for src in range(math.floor(top), math.ceil(bottom)):
            weight = min(bottom, src + 1) - max(top, src)
            for i in range(3):
                acc[i] += weight * design[src][i]
        span = bottom - top
        rows.append(tuple(math.floor(a / span + Fraction(1, 2)) for a in acc))
    return rows


def render_icon(n):
    img = Image.new("RGB", (n, n))
    draw = ImageDraw.Draw(img)
    for y, colour in enumerate(scaled_icon_rows(n)):
        draw.line((0, y, n - 1, y), fill=colour)
    return img


def icon_svg():
    d = ICON_DESIGN_SIZE
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{d}" height="{d}" '
        f'viewBox="0 0 {d} {d}" shape-rendering="crispEdges">',
        f'  <title>{APP_NAME}</title>',
    ]
    for first, count, (r, g, b) in icon_segments():
        lines.append(f'  <rect x="0" y="{first}" width="{d}" height="{count}" '
                     f'fill="#{r:02X}{g:02X}{b:02X}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def write_icons():
    save(render_icon(ICON_DESIGN_SIZE), os.path.join(IMAGES_DIR, "icon.png"),
         "PNG")
    for n in ICON_THEME_SIZES:
        save(render_icon(n),
             os.path.join(ICON_THEME_DIR, f"{n}x{n}", "apps", f"{APP_ID}.png"),
             "PNG")
    # The browser edition's app icons; the bands run edge to edge, so the
    # larger one serves as the maskable icon too.
    for n in (192, 512):
        save(render_icon(n), os.path.join(WEB_ICONS_DIR, f"icon-{n}.png"), "PNG")
    svg_path = os.path.join(ICON_THEME_DIR, "scalable", "apps", f"{APP_ID}.svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(icon_svg())
    written.append(os.path.relpath(svg_path, ROOT))


def check_icon():
    """Refuse to ship an icon whose 32 px pixels drift from the band table."""
    rows = icon_rows()
    img = render_icon(ICON_DESIGN_SIZE)
    for y in range(ICON_DESIGN_SIZE):
        for x in range(ICON_DESIGN_SIZE):
            if img.getpixel((x, y)) != rows[y]:
                sys.exit(f"icon mismatch at {x},{y}")


# --------------------------------------------------------------------------
# Book covers
# --------------------------------------------------------------------------

def author_line(authors):
    if len(authors) == 1:
        return authors[0]
    return ", ".join(authors[:-1]) + " & " + authors[-1]


def text_block(c, lines, x, y, path, size, fill, leading, anchor="ls"):
    """Stack lines downwards from baseline y; return the next baseline."""
    for line in lines:
        c.text((x, y), line, path, size, fill, anchor=anchor)
        y += leading
    return y


def cover_quiet(c, title, authors):
    # Calm paper tone, a pale sun and a near-empty page with a few text
    # strokes: a homepage with nothing shouting.
    w, h = c.size
    ink = (0x2b, 0x3a, 0x42)
    sage = (0x8f, 0xb9, 0xa8)
    c.rect((11, 14, 27, 16), fill=sage)
    c.ellipse((60, 92, 124, 156), fill=(0xf2, 0xc9, 0x8b))
    c.rounded_rect((14, 74, 76, 140), 3, fill=(0xfb, 0xf8, 0xf1))
    c.rect((14, 74, 76, 82), fill=sage)
    for i, length in enumerate((46, 38, 42, 24)):
        c.rect((20, 90 + i * 9, 20 + length, 93 + i * 9),
               fill=(0xc9, 0xd3, 0xcf))
    c.rect((0, h - 4, w, h), fill=sage)
    lines = wrap(title, SERIF_BOLD_FONT, 17, w - 20)
    text_block(c, lines, 11, 36, SERIF_BOLD_FONT, 17, ink, 19)
    c.text((11, 154), author_line(authors), BOLD_FONT, 8, ink)


def cover_plain(c, title, authors):
    # Deep teal block carrying all the lettering; below it a fanned stack
    # of plain sheets.
    w = c.size[0]
    teal = (0x0f, 0x5c, 0x63)
    orange, yellow = (0xe6, 0x8a, 0x3c), (0xf2, 0xc1, 0x4e)
    c.rect((0, 0, w, 88), fill=teal)
    for i, colour in enumerate((orange, yellow, (0xff, 0xff, 0xff))):
        x, y = 24 + i * 12, 98 + i * 6
        c.rect((x + 2, y + 2, x + 40, y + 48), fill=(0xdd, 0xd3, 0xbe))
        c.rect((x, y, x + 38, y + 46), fill=colour)
    for i in range(4):
        c.rect((54, 118 + i * 7, 80 - (i % 2) * 8, 120 + i * 7), fill=teal)
    c.rect((10, 55, 40, 57), fill=yellow)
    lines = wrap(title, BOLD_FONT, 15, w - 18)
    text_block(c, lines, 10, 28, BOLD_FONT, 15, (0xf7, 0xf1, 0xe3), 17)
    names = list(authors)
    if len(names) > 1:
        names[-1] = f"& {names[-1]}"
    text_block(c, names, 10, 70, BOLD_FONT, 8, (0xc8, 0xe2, 0xdf), 10)


def cover_friendly(c, title, authors):
    # Landscape: warm yellow sky, a little house of coloured building
    # blocks standing on a terracotta ground that carries the names.
    w, h = c.size
    sky = COVER_STYLES["friendly"][0]
    ground = 72
    ink = (0x3a, 0x24, 0x12)
    blue, green, red = (0x3f, 0x7c, 0xc4), (0x5b, 0xb0, 0x7a), (0xd9, 0x4f, 0x43)
    c.rect((0, ground, w, h), fill=(0xb8, 0x4a, 0x2a))
    c.ellipse((112, 6, 130, 24), fill=(0xff, 0xf1, 0xb8))
    for col, row, colour in ((0, 0, blue), (1, 0, green),
                             (0, 1, red), (1, 1, blue)):
        x, y = 100 + col * 15, ground - 30 + row * 15
        c.rect((x, y, x + 15, y + 15), fill=colour)
    c.polygon(((95, ground - 29), (115, ground - 47), (135, ground - 29)),
              fill=red)
    c.rect((118, ground - 11, 124, ground), fill=sky)     # open door
    lines = wrap(title, BOLD_FONT, 13, 84)
    text_block(c, lines, 8, 20, BOLD_FONT, 13, ink, 15)
    if len(authors) > 2:
        names = [", ".join(authors[:-2]) + ",",
                 " & ".join(authors[-2:])]
    else:
        names = [author_line(authors)]
    text_block(c, names, 8, ground + 10, BOLD_FONT, 7, (0xff, 0xff, 0xff), 9)


COVER_STYLES = {
    "quiet": ((0xe9, 0xef, 0xe8), cover_quiet),
    "plain": ((0xf7, 0xf1, 0xe3), cover_plain),
    "friendly": ((0xfc, 0xd9, 0x6a), cover_friendly),
}


def cover_renderer(size, title, authors, style):
    background, painter = COVER_STYLES[style]

    def render(scale):
        c = Canvas(size, scale, background)
        painter(c, title, authors)
        return c.finish()
    return render


# --------------------------------------------------------------------------

def main():
    check_requirements()
    check_icon()
    save_both(render_banner, "banner.gif", "GIF")
    save_both(render_credit, "credit.gif", "GIF")
    write_icons()
    extensions = {"GIF": ".gif", "JPEG": ".jpg"}
    for (stem, fmt, size, style), (title, authors) in zip(COVERS, books()):
        save_both(cover_renderer(size, title, authors, style),
                  stem + extensions[fmt], fmt)
    for path in written:
        print(path)


if __name__ == "__main__":
    main()

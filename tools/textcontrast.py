#!/usr/bin/python3
"""WCAG contrast of text in a screenshot.

usage: textcontrast.py SHOT.png X,Y,W,H [X,Y,W,H ...] [--min 4.5] [--inset N] [--within RRGGBB]

Each rectangle should hold the text with a little background round it (a
button's inside, not its frame). The background is the median colour of the
rectangle's outermost ring of pixels; the ink is the median colour of the
pixels farthest from that background (those with at least 95% of the largest
distance), so antialiased edges, which lie between the two, do not count.
With --within, each rectangle is first narrowed to the pixels of that colour
in it and what they surround (a highlight drawn behind text, such as a
selection or the entry of a menu the keyboard is on); a rectangle without
the colour counts as holding no ink.
Prints one line per rectangle; exits 1 if any ratio is below --min, 2 if a
rectangle holds no ink at all.
"""
import argparse
import statistics
import sys

from PIL import Image


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def median_colour(pixels):
    return tuple(int(statistics.median(p[i] for p in pixels)) for i in range(3))


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def measure(image, rect, inset=0, share=0.95, min_distance=24):
    x, y, w, h = rect
    x, y, w, h = x + inset, y + inset, w - 2 * inset, h - 2 * inset
    if w < 3 or h < 3:
        raise ValueError(f"rectangle {rect} is too small")
    crop = image.crop((x, y, x + w, y + h))
    px = crop.load()
    ring = [px[i, 0] for i in range(w)] + [px[i, h - 1] for i in range(w)]
    ring += [px[0, j] for j in range(1, h - 1)] + [px[w - 1, j] for j in range(1, h - 1)]
    background = median_colour(ring)
    inside = [px[i, j] for j in range(h) for i in range(w)]
    far = max(distance(p, background) for p in inside)
    if far < min_distance:
        return background, None, 0, 1.0
    ink_pixels = [p for p in inside if distance(p, background) >= share * far]
    ink = median_colour(ink_pixels)
    return background, ink, len(ink_pixels), contrast(ink, background)


def narrowed(image, rect, colour):
    """The bounding box, X,Y,W,H, of the pixels of COLOUR in RECT, or None."""
    x, y, w, h = rect
    crop = image.crop((x, y, x + w, y + h))
    mask = Image.new("1", (w, h))
    px, mx = crop.load(), mask.load()
    for j in range(h):
        for i in range(w):
            if px[i, j] == colour:
                mx[i, j] = 1
    box = mask.getbbox()
    if not box:
        return None
    left, top, right, bottom = box
    return x + left, y + top, right - left, bottom - top


def parse_colour(text):
    text = text.lstrip("#")
    if len(text) != 6:
        raise argparse.ArgumentTypeError("a colour is RRGGBB")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def load_rgb(path):
    image = Image.open(path)
    # 16-bit greyscale (ImageMagick writes it for grey images) would clip to
    # white in a plain convert("RGB"); scale it down to 8 bits first.
    if image.mode in ("I;16", "I;16B", "I;16L", "I"):
        image = image.point(lambda v: v / 257).convert("L")
    return image.convert("RGB")


def parse_rect(text):
    parts = [int(v) for v in text.split(",")]
    if len(parts) != 4:
        raise argparse.ArgumentTypeError("a rectangle is X,Y,W,H")
    return tuple(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("image")
    parser.add_argument("rects", nargs="+", type=parse_rect)
    parser.add_argument("--min", type=float, default=4.5)
    parser.add_argument("--share", type=float, default=0.95,
                        help="ink is the pixels at least this share of the farthest distance from the background")
    parser.add_argument("--inset", type=int, default=0, help="shrink each rectangle by this many pixels first")
    parser.add_argument("--within", type=parse_colour,
                        help="narrow each rectangle to the pixels of this colour (RRGGBB) in it first")
    args = parser.parse_args()
    image = load_rgb(args.image)
    status = 0
    for rect in args.rects:
        if args.within:
            found = narrowed(image, rect, args.within)
            if not found:
                print(f"{','.join(map(str, rect))} holds no #{'%02x%02x%02x' % args.within} no-ink")
                status = max(status, 2)
                continue
            rect = found
        background, ink, count, ratio = measure(image, rect, args.inset, args.share)
        hexes = lambda c: "#%02x%02x%02x" % c if c else "none"
        verdict = "ok" if ink and ratio >= args.min else ("no-ink" if not ink else "LOW")
        print(f"{','.join(map(str, rect))} background={hexes(background)} ink={hexes(ink)} "
              f"ink_pixels={count} ratio={ratio:.2f} {verdict}")
        if not ink:
            status = max(status, 2)
        elif ratio < args.min and status == 0:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the element-list and line-state icons compiled into the link library.

Every icon is a 20x20 RGBA PNG drawn here from simple shapes (4x4
supersampled, so edges are smooth), so the pictures are ours and can be
redrawn at any time:

    python3 tools/generate_icons.py            # writes into resources/grafika/

The output is deterministic; commit the PNGs together with any change here.
Only the Python standard library is used (zlib for the PNG stream).
"""

import math
import os
import struct
import sys
import zlib

SIZE = 20
SS = 4  # subsamples per pixel in each direction


def rgba(hexcode, alpha=255):
    hexcode = hexcode.lstrip("#")
    return (int(hexcode[0:2], 16), int(hexcode[2:4], 16), int(hexcode[4:6], 16), alpha)


def in_rounded_rect(x, y, x0, y0, x1, y1, radius):
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    if radius <= 0:
        return True
    qx = min(x - x0, x1 - x)
    qy = min(y - y0, y1 - y)
    if qx >= radius or qy >= radius:
        return True
    return (radius - qx) ** 2 + (radius - qy) ** 2 <= radius * radius


class Canvas:
    """A supersampled RGBA canvas; shapes are given in 20-pixel units."""

    def __init__(self):
        n = SIZE * SS
        self.n = n
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * n for _ in range(n)]

    def _paint(self, inside, color, box):
        r, g, b, a = (c / 255.0 for c in color)
        x0, y0, x1, y1 = box
        lo_x = max(0, int(math.floor(x0 * SS)) - 1)
        hi_x = min(self.n, int(math.ceil(x1 * SS)) + 1)
        lo_y = max(0, int(math.floor(y0 * SS)) - 1)
        hi_y = min(self.n, int(math.ceil(y1 * SS)) + 1)
        for j in range(lo_y, hi_y):
            y = (j + 0.5) / SS
            row = self.px[j]
            for i in range(lo_x, hi_x):
                x = (i + 0.5) / SS
                if inside(x, y):
                    pr, pg, pb, pa = row[i]
                    # Premultiplied "over".
                    row[i] = (r * a + pr * (1 - a), g * a + pg * (1 - a),
                              b * a + pb * (1 - a), a + pa * (1 - a))

    def circle(self, cx, cy, rad, color):
        self._paint(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad, color,
                    (cx - rad, cy - rad, cx + rad, cy + rad))

    def ring(self, cx, cy, rad, width, color, a0=None, a1=None):
        """A ring between rad - width and rad; optionally only the angles a0..a1
        (degrees, 0 pointing right, counter-clockwise as seen on screen)."""
        inner = rad - width

        def inside(x, y):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if not (inner * inner <= d2 <= rad * rad):
                return False
            if a0 is None:
                return True
            ang = math.degrees(math.atan2(cy - y, x - cx)) % 360
            return a0 <= ang <= a1 if a0 <= a1 else (ang >= a0 or ang <= a1)

        self._paint(inside, color, (cx - rad, cy - rad, cx + rad, cy + rad))

    def rect(self, x0, y0, x1, y1, color, radius=0.0):
        self._paint(lambda x, y: in_rounded_rect(x, y, x0, y0, x1, y1, radius), color, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, width, color, radius=0.0):
        """Outline of a rounded rectangle."""
        ix0, iy0, ix1, iy1 = x0 + width, y0 + width, x1 - width, y1 - width
        ir = max(0.0, radius - width)
        self._paint(lambda x, y: in_rounded_rect(x, y, x0, y0, x1, y1, radius)
                    and not in_rounded_rect(x, y, ix0, iy0, ix1, iy1, ir), color, (x0, y0, x1, y1))

    def line(self, xa, ya, xb, yb, width, color):
        half = width / 2.0
        dx, dy = xb - xa, yb - ya
        ll = dx * dx + dy * dy

        def inside(x, y):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / ll))
            px, py = xa + t * dx, ya + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= half * half

        self._paint(inside, color, (min(xa, xb) - half, min(ya, yb) - half,
                                    max(xa, xb) + half, max(ya, yb) + half))

    def polyline(self, points, width, color):
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, width, color)

    def polygon(self, points, color):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._paint(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def pixels(self):
        """Averages the subsamples into 8-bit straight-alpha RGBA rows."""
        rows = []
        for py in range(SIZE):
            row = bytearray()
            for px in range(SIZE):
                r = g = b = a = 0.0
                for j in range(py * SS, py * SS + SS):
                    for i in range(px * SS, px * SS + SS):
                        sr, sg, sb, sa = self.px[j][i]
                        r += sr
                        g += sg
                        b += sb
                        a += sa
                k = SS * SS
                r, g, b, a = r / k, g / k, b / k, a / k
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                row += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))
            rows.append(bytes(row))
        return rows


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


# Colours
OUTLINE = rgba("505050")
BODY = rgba("f2f2f2")
SHADE = rgba("b8b8b8")
RED = rgba("d0202a")
DARKRED = rgba("8c1018")
GREEN = rgba("2e9e3a")
YELLOW = rgba("f4c20d")
AMBER = rgba("ff9c1a")
BLUE = rgba("2a6fd0")
WHITE = rgba("ffffff")
BLACK = rgba("202020")
MODULE = rgba("d9dde2")
MODULE_EDGE = rgba("56606b")


def detector_base(c):
    """A ceiling detector seen from below: white disc, rim and sensing chamber."""
    c.circle(10, 10, 9, OUTLINE)
    c.circle(10, 10, 8, BODY)
    c.ring(10, 10, 5.2, 1.0, SHADE)


def icon_nax(c):
    detector_base(c)
    c.circle(10, 10, 2.2, SHADE)
    c.circle(14.6, 5.4, 1.5, RED)


def icon_zaf(c):
    detector_base(c)
    # A flame in the chamber.
    c.polygon([(10, 5.0), (12.6, 9.2), (12.4, 12.6), (10, 14.4), (7.6, 12.6), (7.4, 9.6), (8.8, 10.6)], AMBER)
    c.polygon([(10, 9.0), (11.3, 11.4), (10, 13.2), (8.7, 11.6)], YELLOW)


def icon_wen(c):
    detector_base(c)
    # Air drawn through the chamber.
    for y in (7.6, 10.0, 12.4):
        c.polyline([(6.2, y), (7.8, y - 0.9), (9.4, y), (11.0, y - 0.9), (12.6, y), (14.0, y - 0.9)], 1.0, BLUE)


def icon_loq(c):
    detector_base(c)
    c.circle(10, 10, 2.2, SHADE)
    c.circle(5.4, 5.4, 1.4, RED)
    c.circle(14.6, 5.4, 1.4, RED)


def icon_rav(c):
    c.circle(8, 12, 7, OUTLINE)
    c.circle(8, 12, 6, BODY)
    c.circle(8, 12, 2.0, SHADE)
    # Radio waves from the upper right.
    for rad in (4.0, 6.5):
        c.ring(13.5, 6.5, rad, 1.1, BLUE, 10, 80)
    c.circle(13.5, 6.5, 1.2, BLUE)


def icon_tir(c):
    # A beam detector: transmitter box and its beam.
    c.rect(1.5, 5, 9.5, 15, MODULE_EDGE, 1.5)
    c.rect(2.5, 6, 8.5, 14, BODY, 1.0)
    c.circle(8.5, 10, 2.2, DARKRED)
    c.line(10.5, 10, 18.5, 10, 1.4, RED)
    c.line(16.5, 8, 18.5, 10, 1.2, RED)
    c.line(16.5, 12, 18.5, 10, 1.2, RED)


def call_point_base(c):
    c.rect(1.5, 1.5, 18.5, 18.5, DARKRED, 2.5)
    c.rect(2.5, 2.5, 17.5, 17.5, RED, 2.0)
    c.rect(5, 5, 15, 15, WHITE, 1.0)


def icon_jit(c):
    call_point_base(c)
    c.frame(5, 5, 15, 15, 0.8, SHADE, 1.0)
    # The pressed-in glass mark.
    c.line(7.2, 12.8, 12.8, 7.2, 1.4, BLACK)


def icon_jit7007(c):
    call_point_base(c)
    # A key switch in place of the glass.
    c.circle(10, 10, 3.2, BLACK)
    c.circle(10, 10, 2.2, WHITE)
    c.line(10, 7.8, 10, 12.2, 1.1, BLACK)


def module_base(c):
    c.rect(2, 3, 18, 17, MODULE_EDGE, 2.0)
    c.rect(3, 4, 17, 16, MODULE, 1.4)


def icon_vom_single(c):
    module_base(c)
    c.rect(8, 1.2, 12, 5, GREEN, 0.6)
    c.rect(8, 15, 12, 18.8, GREEN, 0.6)
    c.circle(10, 10, 2.0, GREEN)


def icon_gub(c):
    module_base(c)
    c.circle(10, 10, 4.6, DARKRED)
    c.circle(10, 10, 3.6, RED)
    c.circle(9.0, 9.0, 1.0, rgba("ff8080"))


def icon_vom_multi(c):
    module_base(c)
    for x in (4.2, 7.7, 11.2, 14.7):
        c.rect(x, 1.2, x + 2.3, 5, GREEN, 0.5)
        c.rect(x, 15, x + 2.3, 18.8, GREEN, 0.5)
    c.rect(6, 8.5, 14, 11.5, MODULE_EDGE, 0.8)


def icon_cim(c):
    # A wall sounder with its sound.
    c.circle(8, 10, 7, DARKRED)
    c.circle(8, 10, 6, RED)
    c.circle(8, 10, 2.2, DARKRED)
    for rad in (3.4, 5.8):
        c.ring(14.2, 10, rad, 1.0, BLACK, 300, 60)


def icon_cuv(c):
    # A sounder with a flashing beacon on top.
    c.circle(10, 7.5, 5.5, AMBER)
    c.circle(10, 7.5, 3.2, YELLOW)
    c.rect(2.5, 9.5, 17.5, 18.5, DARKRED, 2.0)
    c.rect(3.5, 10.5, 16.5, 17.5, RED, 1.5)
    c.circle(10, 14, 1.8, DARKRED)


def icon_heb(c):
    # A radio module: box with antenna and waves.
    c.rect(2, 8, 14, 18.5, rgba("1f3f73"), 2.0)
    c.rect(3, 9, 13, 17.5, BLUE, 1.4)
    c.line(11, 9, 11, 2.5, 1.3, rgba("1f3f73"))
    for rad in (2.8, 5.0):
        c.ring(11, 3.5, rad, 0.9, rgba("1f3f73"), 300, 60)
    c.circle(6, 13, 1.2, WHITE)
    c.circle(9.5, 13, 1.2, WHITE)


def icon_warning(c):
    c.polygon([(10, 1.2), (19.2, 18.2), (0.8, 18.2)], rgba("6b5200"))
    c.polygon([(10, 3.2), (17.6, 17.2), (2.4, 17.2)], YELLOW)
    c.line(10, 7.5, 10, 12.6, 1.9, BLACK)
    c.circle(10, 15.0, 1.1, BLACK)


def icon_empty(c):
    grey = rgba("a8a8a8")
    for a, b in ((3, 6), (8.5, 11.5), (14, 17)):
        for fixed in (3, 17):
            c.line(a, fixed, b, fixed, 1.0, grey)
            c.line(fixed, a, fixed, b, 1.0, grey)


def icon_dirt(c):
    # No element chosen: a faint smudge where the type's icon would be.
    for x, y, r in ((8, 9, 3.2), (12, 11, 2.6), (9.5, 13, 1.8), (13, 7.5, 1.4)):
        c.circle(x, y, r, rgba("b8b0a0", 170))


def state_disc(c, fill, edge):
    c.circle(10, 10, 9, edge)
    c.circle(10, 10, 8, fill)


def icon_state_ok(c):
    state_disc(c, GREEN, rgba("1b6b25"))
    c.polyline([(5.6, 10.4), (8.6, 13.4), (14.4, 6.8)], 2.0, WHITE)


def icon_state_alarm(c):
    state_disc(c, RED, DARKRED)
    c.line(10, 5, 10, 11.5, 2.2, WHITE)
    c.circle(10, 14.5, 1.3, WHITE)


def icon_state_fault(c):
    state_disc(c, YELLOW, rgba("8a6d00"))
    # A broken line.
    c.polyline([(4.5, 10), (7.5, 10), (9, 7), (11, 13), (12.5, 10), (15.5, 10)], 1.6, BLACK)


def icon_state_tech(c):
    state_disc(c, AMBER, rgba("9a5400"))
    c.line(6, 6, 14, 6, 2.0, WHITE)
    c.line(10, 6, 10, 15, 2.0, WHITE)


def icon_state_service(c):
    state_disc(c, BLUE, rgba("173f7a"))
    # A spanner.
    c.line(6.5, 13.5, 11.5, 8.5, 2.0, WHITE)
    c.circle(12.6, 7.4, 2.8, WHITE)
    c.circle(13.6, 6.4, 1.2, BLUE)


def icon_state_halotron(c):
    state_disc(c, rgba("8e3fb0"), rgba("55206d"))
    c.line(6.5, 5.5, 6.5, 14.5, 2.0, WHITE)
    c.line(13.5, 5.5, 13.5, 14.5, 2.0, WHITE)
    c.line(6.5, 10, 13.5, 10, 2.0, WHITE)


LIST_ICONS = {
    "pusty_20.png": icon_empty,
    "nax20.png": icon_nax,
    "ZAF20.png": icon_zaf,
    "wen20.png": icon_wen,
    "loq8000.png": icon_loq,
    "rav20.png": icon_rav,
    "tir20.png": icon_tir,
    "jit20.png": icon_jit,
    "jit7007.png": icon_jit7007,
    "VOM-70001_20.png": icon_vom_single,
    "GUB-7001.png": icon_gub,
    "VOM-8000.png": icon_vom_multi,
    "cim20.png": icon_cim,
    "cuv20.png": icon_cuv,
    "HEB.png": icon_heb,
    "warning_20.png": icon_warning,
    "dirt_20.png": icon_dirt,
}

STATE_ICONS = {
    "stan_ok1.png": icon_state_ok,
    "stan_alarm.png": icon_state_alarm,
    "stan_uszk.png": icon_state_fault,
    "stan_tech.png": icon_state_tech,
    "stan_serwis.png": icon_state_service,
    "stan_halo.png": icon_state_halotron,
}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources", "grafika")
    for folder, icons in (("list_icons", LIST_ICONS), ("stanLinii", STATE_ICONS)):
        out = os.path.join(root, folder)
        os.makedirs(out, exist_ok=True)
        for name, draw in icons.items():
            c = Canvas()
            draw(c)
            write_png(os.path.join(out, name), c.pixels())
    return 0


if __name__ == "__main__":
    sys.exit(main())

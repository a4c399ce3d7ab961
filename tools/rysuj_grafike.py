#!/usr/bin/env python3
"""Draws the program's own pictures: the tester in the about box, the window
icon, the two language flags and the small grey close cross.

Plain Python (zlib and struct only), so it runs anywhere without image
libraries. The results are committed under resources/grafika/; run this again
after changing a drawing:

    python3 tools/rysuj_grafike.py
"""

import math
import os
import struct
import zlib

KORZEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CEL = os.path.join(KORZEN, "resources", "grafika")

PODWIERSZE = 4  # vertical supersampling; horizontal coverage is exact


class Plotno:
    def __init__(self, w, h, tlo=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[list(map(float, tlo)) for _ in range(w)] for _ in range(h)]

    # -- filling ---------------------------------------------------------

    def wypelnij(self, kontury, kolor, alfa=1.0):
        """Fills closed contours (even-odd) with a colour or a function (x, y) -> colour."""
        if kontury and isinstance(kontury[0][0], (int, float)):
            kontury = [kontury]
        krawedzie = []
        for k in kontury:
            for i in range(len(k)):
                a, b = k[i], k[(i + 1) % len(k)]
                if a[1] != b[1]:
                    krawedzie.append((a, b))
        if not krawedzie:
            return
        ymin = max(0, int(math.floor(min(min(a[1], b[1]) for a, b in krawedzie))))
        ymax = min(self.h - 1, int(math.ceil(max(max(a[1], b[1]) for a, b in krawedzie))))
        for y in range(ymin, ymax + 1):
            pokrycie = {}
            for s in range(PODWIERSZE):
                yy = y + (s + 0.5) / PODWIERSZE
                xs = []
                for a, b in krawedzie:
                    y0, y1 = a[1], b[1]
                    if (y0 <= yy < y1) or (y1 <= yy < y0):
                        t = (yy - y0) / (y1 - y0)
                        xs.append(a[0] + t * (b[0] - a[0]))
                xs.sort()
                for i in range(0, len(xs) - 1, 2):
                    xa, xb = max(0.0, xs[i]), min(float(self.w), xs[i + 1])
                    if xb <= xa:
                        continue
                    for x in range(int(math.floor(xa)), int(math.ceil(xb))):
                        czesc = min(xb, x + 1) - max(xa, x)
                        if czesc > 0:
                            pokrycie[x] = pokrycie.get(x, 0.0) + czesc / PODWIERSZE
            for x, c in pokrycie.items():
                kol = kolor(x + 0.5, y + 0.5) if callable(kolor) else kolor
                a = (kol[3] / 255.0 if len(kol) > 3 else 1.0) * alfa * min(1.0, c)
                self._nalej(x, y, kol, a)

    def _nalej(self, x, y, kol, a):
        d = self.px[y][x]
        da = d[3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for i in range(3):
            d[i] = (kol[i] * a + d[i] * da * (1 - a)) / oa
        d[3] = oa * 255.0

    # -- output ----------------------------------------------------------

    def bajty_rgba(self):
        out = bytearray()
        for wiersz in self.px:
            for p in wiersz:
                out += bytes(max(0, min(255, int(round(v)))) for v in p)
        return bytes(out)

    def zapisz_png(self, sciezka):
        surowe = bytearray()
        rgba = self.bajty_rgba()
        for y in range(self.h):
            surowe.append(0)
            surowe += rgba[y * self.w * 4:(y + 1) * self.w * 4]

        def kawalek(typ, dane):
            c = struct.pack(">I", len(dane)) + typ + dane
            return c + struct.pack(">I", zlib.crc32(typ + dane) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += kawalek(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += kawalek(b"IDAT", zlib.compress(bytes(surowe), 9))
        png += kawalek(b"IEND", b"")
        with open(sciezka, "wb") as f:
            f.write(png)


# -- shapes --------------------------------------------------------------

def prostokat(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def zaokraglony(x, y, w, h, r, kroki=10):
    r = min(r, w / 2, h / 2)
    pkt = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
                       (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(kroki + 1):
            a = math.radians(a0 + 90 * i / kroki)
            pkt.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pkt


def elipsa(cx, cy, rx, ry, kroki=48):
    return [(cx + rx * math.cos(2 * math.pi * i / kroki),
             cy + ry * math.sin(2 * math.pi * i / kroki)) for i in range(kroki)]


def obroc(pkt, cx, cy, kat):
    c, s = math.cos(kat), math.sin(kat)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pkt]


def bezier(p0, p1, p2, p3, kroki=60):
    out = []
    for i in range(kroki + 1):
        t = i / kroki
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def kresl(plotno, punkty, szer, kolor, alfa=1.0):
    """A stroke along a polyline, filled as one outline so that no seams show, with round ends."""
    lewa, prawa = [], []
    for i, (x, y) in enumerate(punkty):
        a = punkty[max(0, i - 1)]
        b = punkty[min(len(punkty) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d * szer / 2, dx / d * szer / 2
        lewa.append((x + nx, y + ny))
        prawa.append((x - nx, y - ny))
    plotno.wypelnij(lewa + prawa[::-1], kolor, alfa)
    for x, y in (punkty[0], punkty[-1]):
        plotno.wypelnij(elipsa(x, y, szer / 2, szer / 2, 16), kolor, alfa)


def gradient_pion(y0, y1, k0, k1):
    def f(_x, y):
        t = max(0.0, min(1.0, (y - y0) / float(y1 - y0)))
        return tuple(k0[i] + (k1[i] - k0[i]) * t for i in range(len(k0)))
    return f


# -- a 5 x 7 font for the few words on the tester ---------------------------

CZCIONKA = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    " ": ["00000"] * 7,
}


def napis(plotno, x, y, tekst, skala, kolor):
    for znak in tekst:
        for r, wiersz in enumerate(CZCIONKA[znak]):
            for k, bit in enumerate(wiersz):
                if bit == "1":
                    plotno.wypelnij(prostokat(x + k * skala, y + r * skala, skala, skala), kolor)
        x += 6 * skala


def szerokosc_napisu(tekst, skala):
    return len(tekst) * 6 * skala - skala


# -- the pictures ----------------------------------------------------------

def tester():
    # transparent background: the about box's view shows its own colour around it
    p = Plotno(640, 360, (0, 0, 0, 0))

    # cables first, so the tester covers their ends
    # the PC cable, ending in its USB plug
    pc = bezier((300, 300), (320, 390), (150, 300), (70, 318))
    kresl(p, pc, 9, (70, 72, 78))
    kresl(p, pc, 3, (120, 124, 132))
    (x0, y0), (x1, y1) = pc[-2], pc[-1]
    kat = math.atan2(y1 - y0, x1 - x0)
    p.wypelnij(obroc(zaokraglony(x1 - 30, y1 - 9, 34, 18, 5), x1, y1, kat), (60, 62, 68))
    p.wypelnij(obroc(prostokat(x1 - 52, y1 - 6, 24, 12), x1, y1, kat), (196, 199, 204))
    p.wypelnij(obroc(prostokat(x1 - 48, y1 - 3, 14, 2), x1, y1, kat), (90, 92, 98))
    for (sx, kol, jasny, koniec, c1, c2) in (
            (250, (190, 25, 30), (226, 84, 84), (430, 170), (250, -30), (400, 0)),
            (350, (30, 30, 34), (84, 84, 94), (545, 225), (350, -20), (540, 40))):
        krzywa = bezier((sx, 40), c1, c2, koniec)
        kresl(p, krzywa, 10, kol)
        kresl(p, krzywa, 3, jasny)
        (x0, y0), (x1, y1) = krzywa[-2], krzywa[-1]
        kat = math.atan2(y1 - y0, x1 - x0)
        # crocodile clip: insulating sleeve, then the metal jaws
        p.wypelnij(obroc(zaokraglony(x1 - 4, y1 - 10, 48, 20, 8), x1, y1, kat), kol)
        p.wypelnij(obroc(zaokraglony(x1 + 2, y1 - 6, 30, 4, 2), x1, y1, kat), jasny, 0.7)
        p.wypelnij(obroc([(x1 + 42, y1 - 8), (x1 + 78, y1 - 2), (x1 + 78, y1 + 2), (x1 + 42, y1 + 8)],
                         x1, y1, kat), (175, 178, 184))
        p.wypelnij(obroc([(x1 + 44, y1 - 1), (x1 + 78, y1 - 1), (x1 + 78, y1 + 1), (x1 + 44, y1 + 1)],
                         x1, y1, kat), (110, 112, 118))

    # shadow, rubber bumper, housing
    p.wypelnij(elipsa(300, 346, 150, 10), (0, 0, 0), 0.22)
    p.wypelnij(zaokraglony(190, 28, 220, 316, 36),
               gradient_pion(28, 344, (248, 178, 40), (214, 128, 10)))
    p.wypelnij(zaokraglony(202, 40, 196, 292, 26),
               gradient_pion(40, 332, (72, 76, 84), (38, 40, 46)))
    for sx, kol in ((250, (200, 30, 35)), (350, (25, 25, 28))):
        p.wypelnij(elipsa(sx, 34, 15, 8), (60, 60, 64))
        p.wypelnij(elipsa(sx, 33, 11, 6), kol)

    # status LED and name plate
    p.wypelnij(elipsa(226, 56, 7, 7), (40, 200, 80), 0.35)
    p.wypelnij(elipsa(226, 56, 4, 4), (80, 240, 120))
    napis(p, 396 - szerokosc_napisu("KVT-8000", 2) - 12, 50, "KVT-8000", 2, (235, 235, 240))

    # display
    p.wypelnij(zaokraglony(218, 72, 164, 112, 9), (18, 19, 22))
    p.wypelnij(zaokraglony(226, 80, 148, 96, 4),
               gradient_pion(80, 176, (178, 204, 150), (140, 170, 118)))
    lcd = (34, 52, 34)
    napis(p, 234, 88, "LINIA 1", 2, lcd)
    napis(p, 234, 110, "ELEM: 42", 2, lcd)
    napis(p, 234, 132, "STAN: OK", 2, lcd)
    p.wypelnij(prostokat(234, 156, 132, 2), lcd, 0.5)
    p.wypelnij(prostokat(234, 162, 90, 6), lcd, 0.8)

    napis(p, 300 - szerokosc_napisu("KORVO", 3) / 2, 196, "KORVO", 3, (250, 176, 40))

    # keypad: a green, a grey and a red key, then the number keys
    kolory = [(60, 170, 80), (110, 115, 125), (200, 50, 45)]
    for r in range(4):
        for k in range(3):
            x, y = 226 + k * 52, 230 + r * 24
            kol = kolory[k] if r == 0 else (104, 108, 118)
            p.wypelnij(zaokraglony(x, y + 2, 44, 18, 6), (20, 20, 24), 0.6)
            p.wypelnij(zaokraglony(x, y, 44, 18, 6),
                       gradient_pion(y, y + 18, tuple(min(255, c + 40) for c in kol), kol))
    return p


def ikona(rozmiar):
    s = rozmiar / 48.0
    p = Plotno(rozmiar, rozmiar)
    p.wypelnij(zaokraglony(1 * s, 1 * s, 46 * s, 46 * s, 10 * s),
               gradient_pion(0, rozmiar, (226, 48, 40), (150, 16, 16)))
    # a white "K" whose lower arm runs out like a detection line with an element
    bialy = (255, 255, 255)
    p.wypelnij(prostokat(11 * s, 9 * s, 8 * s, 30 * s), bialy)
    p.wypelnij([(18 * s, 22 * s), (31 * s, 9 * s), (41 * s, 9 * s), (24 * s, 26 * s)], bialy)
    p.wypelnij([(21 * s, 24 * s), (27 * s, 19 * s), (41 * s, 39 * s), (31 * s, 39 * s)], bialy)
    p.wypelnij(elipsa(38 * s, 13 * s, 4.2 * s, 4.2 * s, 24), (255, 210, 60))
    return p


def flaga_pl():
    p = Plotno(60, 40)
    p.wypelnij(prostokat(0, 0, 60, 20), (255, 255, 255))
    p.wypelnij(prostokat(0, 20, 60, 20), (220, 20, 60))
    ramka = [prostokat(0, 0, 60, 40), prostokat(1, 1, 58, 38)]
    p.wypelnij(ramka, (150, 150, 150))
    return p


def flaga_uk():
    w, h = 60, 40
    p = Plotno(w, h)
    p.wypelnij(prostokat(0, 0, w, h), (1, 33, 105))
    for (a, b) in (((0, 0), (w, h)), ((0, h), (w, 0))):
        kresl(p, [a, b], 8, (255, 255, 255))
    # red diagonals, offset anticlockwise as on the real flag
    d = math.hypot(w, h)
    ox, oy = -h / d * 1.5, w / d * 1.5
    kresl(p, [(0 - ox, 0 - oy), (w / 2 - ox, h / 2 - oy)], 3, (200, 16, 46))
    kresl(p, [(w / 2 + ox, h / 2 + oy), (w + ox, h + oy)], 3, (200, 16, 46))
    kresl(p, [(0 + ox, h + oy), (w / 2 + ox, h / 2 + oy)], 3, (200, 16, 46))
    kresl(p, [(w / 2 - ox, h / 2 - oy), (w - ox, 0 - oy)], 3, (200, 16, 46))
    p.wypelnij(prostokat(0, h / 2 - 7, w, 14), (255, 255, 255))
    p.wypelnij(prostokat(w / 2 - 7, 0, 14, h), (255, 255, 255))
    p.wypelnij(prostokat(0, h / 2 - 4, w, 8), (200, 16, 46))
    p.wypelnij(prostokat(w / 2 - 4, 0, 8, h), (200, 16, 46))
    # the strokes' round caps spill over the edge: cut the picture to the flag
    for wiersz in p.px:
        for px in wiersz:
            px[3] = 255.0
    return p


def krzyzyk():
    p = Plotno(10, 10)
    kresl(p, [(2, 2), (8, 8)], 1.7, (128, 128, 128))
    kresl(p, [(2, 8), (8, 2)], 1.7, (128, 128, 128))
    return p


def zapisz_ico(sciezka, rozmiary):
    """A Windows icon with 32-bit BMP entries (read by Qt's and Windows' own loaders)."""
    obrazy = []
    for r in rozmiary:
        rgba = ikona(r).bajty_rgba()
        bgra = bytearray()
        for y in reversed(range(r)):
            for x in range(r):
                i = (y * r + x) * 4
                bgra += bytes((rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]))
        wiersz_maski = ((r + 31) // 32) * 4
        maska = bytes(wiersz_maski * r)  # alpha decides; the AND mask stays clear
        naglowek = struct.pack("<IiiHHIIiiII", 40, r, 2 * r, 1, 32, 0, len(bgra) + len(maska), 0, 0, 0, 0)
        obrazy.append((r, naglowek + bytes(bgra) + maska))
    dane = struct.pack("<HHH", 0, 1, len(obrazy))
    przesuniecie = 6 + 16 * len(obrazy)
    katalog = b""
    for r, obraz in obrazy:
        katalog += struct.pack("<BBBBHHII", r % 256, r % 256, 0, 0, 1, 32, len(obraz), przesuniecie)
        przesuniecie += len(obraz)
    with open(sciezka, "wb") as f:
        f.write(dane + katalog + b"".join(o for _, o in obrazy))


def main():
    os.makedirs(os.path.join(CEL, "tematy", "dark"), exist_ok=True)
    tester().zapisz_png(os.path.join(CEL, "korvo_tester_KVT_8000.png"))
    zapisz_ico(os.path.join(CEL, "korvo.ico"), (16, 24, 32, 48, 64))
    flaga_pl().zapisz_png(os.path.join(CEL, "tematy", "dark", "pl_flag.png"))
    flaga_uk().zapisz_png(os.path.join(CEL, "tematy", "dark", "uk_flag.png"))
    krzyzyk().zapisz_png(os.path.join(CEL, "gray-cross_10_1.png"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the schematic pictures of the help pages.

Each picture is described once as SVG, with its texts in Polish and English,
and rendered to PNG with ImageMagick's convert into the picture folder of its
page ("<page base name>_pliki") in pomoc/pl and pomoc/gb. The PNG files are
kept in the repository, so the build needs none of this; run the script again
after changing a picture:  python3 pomoc/rysunki/rysuj.py
"""

import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

POMOC = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NIEBIESKI = "#4756e3"
JASNY = "#dfe4fb"
SZARY = "#ababab"
TLO = "#f0f0f0"
TEKST = "#0d0d0d"
CZERWONY = "#c80000"
NAJSZERSZY = 540
ZIELONY = "#1b8a2e"


class Rysunek:
    def __init__(self, szer, wys):
        self.szer, self.wys = szer, wys
        self.czesci = []

    def prost(self, x, y, w, h, wypelnienie="white", obrys=TEKST, grubosc=1.5, zaokr=0, kreski=False):
        dash = ' stroke-dasharray="6,4"' if kreski else ""
        self.czesci.append(
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{zaokr}" fill="{wypelnienie}" '
            f'stroke="{obrys}" stroke-width="{grubosc}"{dash}/>')

    def tekst(self, x, y, napis, rozmiar=12, kolor=TEKST, gruby=False, srodek=False):
        waga = ' font-weight="bold"' if gruby else ""
        kotwica = ' text-anchor="middle"' if srodek else ""
        self.czesci.append(
            f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{rozmiar}" fill="{kolor}"'
            f'{waga}{kotwica}>{escape(napis)}</text>')

    def linia(self, x1, y1, x2, y2, kolor=TEKST, grubosc=1.5, strzalka=False, kreski=False):
        grot = ' marker-end="url(#grot)"' if strzalka else ""
        dash = ' stroke-dasharray="6,4"' if kreski else ""
        self.czesci.append(
            f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{kolor}" stroke-width="{grubosc}"{grot}{dash}/>')

    def kolo(self, x, y, r, wypelnienie):
        self.czesci.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{wypelnienie}" stroke="{TEKST}"/>')

    def okno(self, x, y, w, h, tytul, rozmiar=10):
        """A tool window: grey title bar with its name and a close cross."""
        self.prost(x, y, w, h, wypelnienie=TLO)
        self.prost(x, y, w, 18, wypelnienie=SZARY, grubosc=1)
        self.tekst(x + 5, y + 13, tytul, rozmiar=rozmiar, kolor="white", gruby=True)
        self.tekst(x + w - 10, y + 13, "×", rozmiar=11, kolor="white", srodek=True)

    def podpis(self, x, y, napis):
        """A blue caption on a white label, readable over the boxes behind it."""
        w = 16 + 7.0 * len(napis)
        self.prost(x - w / 2, y - 14, w, 20, wypelnienie="white", obrys=NIEBIESKI, grubosc=1, zaokr=4)
        self.tekst(x, y, napis, rozmiar=11, kolor=NIEBIESKI, gruby=True, srodek=True)

    def svg(self):
        # The help browser is about 600 pixels wide in the window's first size;
        # wider pictures would need a horizontal scroll bar.
        skala = min(1.0, NAJSZERSZY / self.szer)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(self.szer * skala)}" '
                f'height="{round(self.wys * skala)}" viewBox="0 0 {self.szer} {self.wys}">'
                '<defs><marker id="grot" markerWidth="10" markerHeight="8" refX="9" refY="4" orient="auto">'
                f'<path d="M0,0 L10,4 L0,8 z" fill="{TEKST}"/></marker></defs>'
                f'<rect width="{self.szer}" height="{self.wys}" fill="white"/>'
                + "".join(self.czesci) + "</svg>")


def okno_glowne(t):
    r = Rysunek(600, 330)
    r.prost(1, 1, 598, 328, wypelnienie="white")
    r.prost(1, 1, 598, 22, wypelnienie="#e8e8e8", grubosc=1)
    x = 10
    for menu in t["menu"]:
        r.tekst(x, 16, menu, rozmiar=11)
        x += 14 + 7 * len(menu)
    # Line status panel, always on the left.
    r.prost(8, 30, 150, 290, wypelnienie=TLO)
    for i, czesc in enumerate(t["panel"]):
        y = 30 + i * 70
        r.prost(8, y, 150, 18, wypelnienie=SZARY, grubosc=1)
        r.tekst(13, y + 13, czesc, rozmiar=9, kolor="white", gruby=True)
    r.podpis(83, 300, t["panel_podpis"])
    # Tool row: each window as wide as its title needs.
    x = 166
    for tytul in t["narzedzia"]:
        w = int(22 + 5.0 * len(tytul))
        r.okno(x, 30, w, 140, tytul, rozmiar=7)
        x += w + 4
    r.podpis(378, 105, t["rzad_narzedzi"])
    # Expert row.
    r.prost(166, 176, 424, 56, wypelnienie="white", obrys=SZARY, kreski=True)
    r.tekst(378, 209, t["rzad_ekspert"], rozmiar=11, kolor="#555555", srodek=True)
    # Message row.
    r.okno(166, 238, 424, 82, t["komunikaty"], rozmiar=9)
    x = 172
    for zakladka in t["zakladki"]:
        w = 12 + 6 * len(zakladka)
        r.prost(x, 298, w, 16, wypelnienie="white", grubosc=1)
        r.tekst(x + 6, 310, zakladka, rozmiar=8)
        x += w + 4
    r.podpis(378, 275, t["rzad_komunikatow"])
    return r


def start(t):
    r = Rysunek(600, 250)
    # Connection.
    r.prost(10, 20, 130, 60, wypelnienie=JASNY, obrys=NIEBIESKI, zaokr=6)
    r.tekst(75, 46, t["komputer"], rozmiar=12, gruby=True, srodek=True)
    r.tekst(75, 64, t["program"], rozmiar=10, srodek=True)
    r.linia(140, 50, 230, 50, strzalka=True)
    r.linia(230, 50, 140, 50, strzalka=True)
    r.tekst(185, 42, t["lacze"], rozmiar=9, srodek=True)
    r.tekst(185, 66, "115 200", rozmiar=9, srodek=True)
    r.prost(230, 20, 120, 60, wypelnienie=JASNY, obrys=NIEBIESKI, zaokr=6)
    r.tekst(290, 55, "KVT-8000", rozmiar=13, gruby=True, srodek=True)
    r.linia(350, 40, 580, 40, grubosc=2)
    r.linia(350, 60, 580, 60, grubosc=2)
    r.linia(580, 40, 580, 60, grubosc=2)
    for i in range(4):
        r.kolo(400 + i * 50, 50, 8, "white")
    r.tekst(465, 92, t["linia"], rozmiar=10, srodek=True)
    # Start-up sequence.
    kroki = t["kroki"]
    w = 128
    for i, (nazwa, opis) in enumerate(kroki):
        x = 10 + i * (w + 22)
        ostatni = i == len(kroki) - 1
        r.prost(x, 140, w, 70, wypelnienie=JASNY if not ostatni else "#e3f5e6",
                obrys=NIEBIESKI if not ostatni else ZIELONY, zaokr=6, kreski=(i == 0))
        r.tekst(x + w / 2, 168, nazwa, rozmiar=11, gruby=True, srodek=True)
        for j, wiersz in enumerate(opis):
            r.tekst(x + w / 2, 186 + j * 13, wiersz, rozmiar=9, srodek=True)
        if not ostatni:
            r.linia(x + w + 2, 175, x + w + 20, 175, strzalka=True)
    r.tekst(10, 128, t["kolejnosc"], rozmiar=11, gruby=True, kolor=NIEBIESKI)
    r.tekst(10, 236, t["przypis"], rozmiar=9, kolor="#555555")
    return r


def panel(t):
    r = Rysunek(580, 420)
    r.prost(10, 10, 282, 400, wypelnienie=TLO)

    def sekcja(y, tytul):
        r.prost(10, y, 282, 20, wypelnienie=SZARY, grubosc=1)
        r.tekst(16, y + 14, tytul, rozmiar=10, kolor="white", gruby=True)

    def wiersze(y, pary):
        for i, (a, b, kolor) in enumerate(pary):
            r.tekst(18, y + i * 16, a, rozmiar=10)
            r.tekst(150, y + i * 16, b, rozmiar=10, kolor=kolor)

    sekcja(10, t["tester_tytul"])
    wiersze(46, t["tester"])
    sekcja(100, t["linia_tytul"])
    wiersze(136, t["linia"])
    sekcja(230, t["elementy_tytul"])
    r.tekst(18, 266, t["liczba"], rozmiar=10)
    r.tekst(18, 290, t["alarm"], rozmiar=10)
    r.kolo(140, 286, 6, ZIELONY)
    r.tekst(185, 290, t["kasuj"], rozmiar=10)
    r.prost(228, 277, 20, 18, wypelnienie="white", zaokr=3)
    r.prost(16, 302, 270, 18, wypelnienie="white", grubosc=1)
    kolumny = [("Nr", 20), ("O.", 44), (t["typ"], 66), (t["numer"], 128), ("A", 212), ("U", 226), ("IZ", 238), ("S", 256), ("H", 270)]
    for nazwa, x in kolumny:
        r.tekst(x, 315, nazwa, rozmiar=8, gruby=True)
    for i, (typ, numer, alarm) in enumerate([("DEX-8046", "13 00 1B 02 0c 3f", False),
                                            ("KOJ-8046", "11 00 2A 01 7e 20", True),
                                            ("VOM-8040", "43 01 0Y 00 1a 05", False)]):
        y = 334 + i * 18
        r.tekst(24, y, str(i + 1), rozmiar=9)
        r.tekst(46, y, "-", rozmiar=9)
        r.tekst(66, y, typ, rozmiar=9)
        r.tekst(128, y, numer, rozmiar=8)
        r.kolo(215, y - 3, 4, CZERWONY if alarm else ZIELONY)
        for x in (229, 244, 259, 273):
            r.kolo(x, y - 3, 4, ZIELONY)
    # Call-outs.
    for y, napis in zip((50, 160, 300), t["opisy"]):
        r.linia(298, y, 314, y, kolor=NIEBIESKI, strzalka=False)
        for j, wiersz in enumerate(napis):
            r.tekst(320, y + 4 + j * 15, wiersz, rozmiar=11, kolor=NIEBIESKI, gruby=(j == 0))
    return r


def autokonfiguracja(t):
    r = Rysunek(600, 215)
    stany = t["stany"]
    w = 136
    for i, napis in enumerate(stany):
        x = 4 + i * (w + 16)
        ostatni = i == len(stany) - 1
        r.prost(x, 20, w, 66, wypelnienie="#e3f5e6" if ostatni else JASNY,
                obrys=ZIELONY if ostatni else NIEBIESKI, zaokr=6)
        for j, wiersz in enumerate(napis):
            r.tekst(x + w / 2, 42 + j * 14, wiersz, rozmiar=10, gruby=(j == 0), srodek=True)
        if not ostatni:
            r.linia(x + w + 1, 53, x + w + 14, 53, strzalka=True)
    # The tester can report an error while it starts or while it sends the elements.
    x_bl = 4 + (w + 16) + w / 2 + 8
    r.prost(x_bl, 118, w + 40, 44, wypelnienie="#fbe3e3", obrys=CZERWONY, zaokr=6)
    for j, wiersz in enumerate(t["blad"]):
        r.tekst(x_bl + (w + 40) / 2, 136 + j * 14, wiersz, rozmiar=10, gruby=(j == 0), srodek=True)
    for i in (1, 2):
        xs = 4 + i * (w + 16) + w / 2
        r.linia(xs, 86, xs, 117, strzalka=True)
    r.tekst(4, 186, t["przypis1"], rozmiar=10, kolor="#555555")
    r.tekst(4, 203, t["przypis2"], rozmiar=10, kolor="#555555")
    return r


TEKSTY = {
    "pl": {
        "okno_glowne": {
            "menu": ["Plik", "Ustawienia", "KVT-8000", "Okna", "Pomoc"],
            "panel": ["TESTER KVT-8000", "LINIA DOZOROWA", "ELEMENTY LINIOWE"],
            "panel_podpis": "Panel stanu linii",
            "narzedzia": ["KONFIGURACJA LINII", "KONFIGURACJA ELEM.", "TESTY LINII", "TESTY ELEMENTU"],
            "rzad_narzedzi": "okna zaznaczone w menu Okna",
            "rzad_ekspert": "okna ramek – tylko w trybie eksperta",
            "komunikaty": "KOMUNIKATY TESTERA",
            "zakladki": ["KOMUNIKATY TESTERA", "FUNKCJE POWTARZANIE", "BŁĘDY"],
            "rzad_komunikatow": "komunikaty testera i błędy łącza",
        },
        "start": {
            "komputer": "Komputer", "program": "ten program", "lacze": "port COM / USB",
            "linia": "linia dozorowa z elementami",
            "kolejnosc": "Okna przy uruchomieniu programu:",
            "kroki": [("Wybór języka", ["tylko za", "pierwszym razem"]),
                      ("Info", ["wersje programu", "i testera"]),
                      ("Podaj port", ["wybór portu,", "potem OK"]),
                      ("Praca", ["łącze z testerem", "działa"])],
            "przypis": "Język i port program zapamiętuje w pliku config.xml.",
        },
        "panel": {
            "tester_tytul": "TESTER KVT-8000",
            "tester": [("Firmware version:", "V2.3", TEKST), ("Status:", "Aktywny", TEKST),
                       ("Tryb pracy:", "0x09", TEKST)],
            "linia_tytul": "LINIA DOZOROWA",
            "linia": [("Status:", "Aktywny", TEKST), ("Typ linii:", "Pętlowa", TEKST),
                      ("Napięcie linii:", "27 V", TEKST), ("Stan wyjść linii:", "OK", TEKST),
                      ("Ciągłość linii/pętli:", "Przerwa", CZERWONY), ("…", "", TEKST)],
            "elementy_tytul": "ELEMENTY LINIOWE",
            "liczba": "Liczba elementów: 3",
            "alarm": "Stan alarmowania:",
            "kasuj": "Kasuj:",
            "typ": "Typ", "numer": "Numer fabryczny",
            "opisy": [["Tester", "wersja, łączność, tryb"],
                      ["Stan linii", "parametry i usterki", "(czerwone = problem)"],
                      ["Elementy linii", "stany: A, U, IZ, S, H", "Kasuj – kasowanie alarmów"]],
        },
        "autokonfiguracja": {
            "stany": [["Uruchom", "okno operacji,", "tester nie odpytuje"],
                      ["Trwa", "autokonfiguracja...", "tester potwierdził"],
                      ["Trwa odbiór", "elementów linii,", "numer n"],
                      ["Autokonfiguracja", "pomyślna.", "liczba elementów", "i tabela"]],
            "blad": ["Błąd: …", "opis błędu testera"],
            "przypis1": "Przerwij – kończy czekanie w programie (nic nie wysyła do testera).",
            "przypis2": "Abort w oknie operacji – gdy tester jest zajęty, proponuje reset testera.",
        },
    },
    "gb": {
        "okno_glowne": {
            "menu": ["File", "Settings", "KVT-8000", "Windows", "Help"],
            "panel": ["KVT-8000 TESTER", "DETECTION LINE", "LINE ELEMENTS"],
            "panel_podpis": "Line status panel",
            "narzedzia": ["LINE CONFIGURATION", "ELEMENT CONFIG.", "LINE TESTS", "ELEMENT TESTS"],
            "rzad_narzedzi": "windows ticked in the Windows menu",
            "rzad_ekspert": "frame windows – expert mode only",
            "komunikaty": "TESTER MESSAGES",
            "zakladki": ["TESTER MESSAGES", "REPEATED FUNCTIONS", "ERRORS"],
            "rzad_komunikatow": "tester messages and link errors",
        },
        "start": {
            "komputer": "PC", "program": "this program", "lacze": "COM / USB port",
            "linia": "detection line with its elements",
            "kolejnosc": "Windows shown when the program starts:",
            "kroki": [("Language", ["first start", "only"]),
                      ("About", ["program and", "tester versions"]),
                      ("Serial port", ["choose the port,", "then OK"]),
                      ("Working", ["link to the", "tester running"])],
            "przypis": "The program keeps the language and the port in config.xml.",
        },
        "panel": {
            "tester_tytul": "KVT-8000 TESTER",
            "tester": [("Firmware version:", "V2.3", TEKST), ("Status:", "Active", TEKST),
                       ("Operating mode:", "0x09", TEKST)],
            "linia_tytul": "DETECTION LINE",
            "linia": [("Status:", "Active", TEKST), ("Line type:", "Loop", TEKST),
                      ("Line voltage:", "27 V", TEKST), ("Line outputs:", "OK", TEKST),
                      ("Line/loop continuity:", "Break", CZERWONY), ("…", "", TEKST)],
            "elementy_tytul": "LINE ELEMENTS",
            "liczba": "Number of elements: 3",
            "alarm": "Alarm state:",
            "kasuj": "Clear:",
            "typ": "Type", "numer": "Factory number",
            "opisy": [["Tester", "version, link, mode"],
                      ["Line state", "parameters and faults", "(red = problem)"],
                      ["Line elements", "states: A, U, IZ, S, H", "Clear – resets alarms"]],
        },
        "autokonfiguracja": {
            "stany": [["Start", "busy window,", "tester stops polling"],
                      ["Autoconfiguration", "running...", "tester confirmed"],
                      ["Receiving", "line elements,", "number n"],
                      ["Autoconfiguration", "successful.", "element count", "and table"]],
            "blad": ["Error: …", "the tester's error"],
            "przypis1": "Stop (in this window) – stops waiting in the program, sends nothing to the tester.",
            "przypis2": "Abort in the busy window – offers a tester reset while the tester is busy.",
        },
    },
}

# Picture file -> (page base name per language, drawing function).
RYSUNKI = {
    "okno_glowne.png": ({"pl": "1 Wstęp", "gb": "1 Introduction"}, okno_glowne),
    "start.png": ({"pl": "2 Pierwsze uruchomienie", "gb": "2 First start"}, start),
    "panel.png": ({"pl": "4 Panel stanu linii", "gb": "4 Line status panel"}, panel),
    "autokonfiguracja.png": ({"pl": "6 Konfiguracja elementów", "gb": "6 Element configuration"},
                             autokonfiguracja),
}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for plik, (strony, funkcja) in RYSUNKI.items():
            for jezyk, strona in strony.items():
                klucz = os.path.splitext(plik)[0]
                svg = funkcja(TEKSTY[jezyk][klucz]).svg()
                zrodlo = os.path.join(tmp, f"{jezyk}-{klucz}.svg")
                with open(zrodlo, "w", encoding="utf-8") as f:
                    f.write(svg)
                folder = os.path.join(POMOC, jezyk, strona + "_pliki")
                os.makedirs(folder, exist_ok=True)
                cel = os.path.join(folder, plik)
                # -strip keeps dates out of the PNG, so a redraw of an unchanged
                # picture leaves the file unchanged.
                subprocess.run(["convert", "-density", "96", zrodlo, "-strip", cel], check=True)
                print(cel)
    return 0


if __name__ == "__main__":
    sys.exit(main())

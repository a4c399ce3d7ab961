#include "windows/tekstpliku.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QByteArray znacznikUtf8("\xEF\xBB\xBF");
const QByteArray znacznikUtf16LE("\xFF\xFE");
const QByteArray znacznikUtf16BE("\xFE\xFF");
const QByteArray znacznikUtf32LE("\xFF\xFE\0\0", 4);
const QByteArray znacznikUtf32BE("\0\0\xFE\xFF", 4);

// Where the file has no line end of its own to copy.
const QString koniecDomyslny = QStringLiteral("\n");

// A line diff of two texts that differ in more lines than this is not worth
// its time and memory: their lines are then paired in order.
constexpr int najwiecejZmian = 1000;

// Windows-1250, every byte to one character and back. The bytes the code
// page leaves undefined stand for the C1 control of the same value, so that
// no byte of a file is ever replaced.
const QChar* tablicaCp1250()
{
    static const auto tablica = [] {
        std::array<QChar, 128> t{};
        const QTextCodec* kodek = QTextCodec::codecForName("windows-1250");
        for (int i = 0; i < 128; ++i) {
            const char bajt = static_cast<char>(0x80 + i);
            const QString znak = kodek ? kodek->toUnicode(&bajt, 1) : QString();
            t[i] = znak.size() == 1 && znak.at(0) != QChar::ReplacementCharacter ? znak.at(0)
                                                                                 : QChar(0x80 + i);
        }
        return t;
    }();
    return tablica.data();
}

QString zCp1250(const QByteArray& bajty)
{
    const QChar* tablica = tablicaCp1250();
    QString tekst(bajty.size(), Qt::Uninitialized);
    for (int i = 0; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty.at(i));
        tekst[i] = b < 0x80 ? QChar(b) : tablica[b - 0x80];
    }
    return tekst;
}

bool doCp1250(const QString& tekst, QByteArray* bajty)
{
    const QChar* tablica = tablicaCp1250();
    const int poczatek = bajty->size();
    bajty->resize(poczatek + tekst.size());
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst.at(i);
        if (z.unicode() < 0x80) {
            (*bajty)[poczatek + i] = static_cast<char>(z.unicode());
            continue;
        }
        const QChar* koniec = tablica + 128;
        const QChar* w = std::find(tablica, koniec, z);
        if (w == koniec)
            return false;
        (*bajty)[poczatek + i] = static_cast<char>(0x80 + (w - tablica));
    }
    return true;
}

// UTF-8 text whose characters encode back to exactly these bytes; false for
// anything else (bytes that are no UTF-8, forms Qt would read and write
// differently).
bool zUtf8(const QByteArray& bajty, QString* tekst)
{
    QTextCodec::ConverterState stan(QTextCodec::IgnoreHeader);
    *tekst = QTextCodec::codecForName("UTF-8")->toUnicode(bajty.constData(), bajty.size(), &stan);
    return stan.invalidChars == 0 && stan.remainingChars == 0 && tekst->toUtf8() == bajty;
}

// The code units of UTF-16 in the given byte order. False when the bytes are
// not whole UTF-16: an odd byte at the end, or a surrogate without its pair.
// Such a half character would not survive the editor, so the file would not
// come back byte for byte; *tekst then shows each as U+FFFD.
bool zUtf16(const QByteArray& bajty, bool malyKoniec, QString* tekst)
{
    const auto* b = reinterpret_cast<const uchar*>(bajty.constData());
    const int n = bajty.size() / 2;
    tekst->resize(n);
    for (int i = 0; i < n; ++i) {
        const uchar pierwszy = b[2 * i];
        const uchar drugi = b[2 * i + 1];
        (*tekst)[i] = QChar(malyKoniec ? ushort(pierwszy | drugi << 8) : ushort(drugi | pierwszy << 8));
    }
    bool caly = bajty.size() % 2 == 0;
    for (int i = 0; i < n; ++i) {
        const QChar z = tekst->at(i);
        if (z.isHighSurrogate() && i + 1 < n && tekst->at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (z.isSurrogate()) {
            (*tekst)[i] = QChar::ReplacementCharacter;
            caly = false;
        }
    }
    if (bajty.size() % 2 != 0)
        tekst->append(QChar::ReplacementCharacter);
    return caly;
}

void doUtf16(const QString& tekst, bool malyKoniec, QByteArray* bajty)
{
    const int poczatek = bajty->size();
    bajty->resize(poczatek + 2 * tekst.size());
    char* b = bajty->data() + poczatek;
    for (int i = 0; i < tekst.size(); ++i) {
        const ushort z = tekst.at(i).unicode();
        const char mlodszy = static_cast<char>(z & 0xff);
        const char starszy = static_cast<char>(z >> 8);
        b[2 * i] = malyKoniec ? mlodszy : starszy;
        b[2 * i + 1] = malyKoniec ? starszy : mlodszy;
    }
}

// Characters the editor breaks a paragraph at when it is given them: each
// of them, like a line end, ends a line here.
bool konczyAkapit(QChar z)
{
    return z == QChar::ParagraphSeparator || z == QChar(0xFDD0) || z == QChar(0xFDD1);
}

} // namespace

TekstPliku::TekstPliku()
    : linie_{QString()}
    , konce{QString()}
{
}

TekstPliku TekstPliku::zBajtow(const QByteArray& bajty)
{
    TekstPliku plik;
    // The mark says how the file is written; shown, it would be an invisible
    // first character that the user's first edit could take away. UTF-32's
    // marks begin with UTF-16's, so they are looked for first: a UTF-16 file
    // that begins with a NUL character is the less likely of the two.
    for (const QByteArray* z : {&znacznikUtf32LE, &znacznikUtf32BE, &znacznikUtf16LE, &znacznikUtf16BE, &znacznikUtf8}) {
        if (bajty.startsWith(*z)) {
            plik.znacznik = *z;
            break;
        }
    }
    const QByteArray tresc = bajty.mid(plik.znacznik.size());
    QString tekst;
    if (plik.znacznik == znacznikUtf32LE || plik.znacznik == znacznikUtf32BE) {
        // Shown, never written: the page keeps no UTF-32.
        plik.przeszkoda = Przeszkoda::Utf32;
        QTextCodec::ConverterState stan(QTextCodec::IgnoreHeader);
        const char* nazwa = plik.znacznik == znacznikUtf32LE ? "UTF-32LE" : "UTF-32BE";
        tekst = QTextCodec::codecForName(nazwa)->toUnicode(tresc.constData(), tresc.size(), &stan);
    } else if (plik.znacznik == znacznikUtf16LE || plik.znacznik == znacznikUtf16BE) {
        const bool malyKoniec = plik.znacznik == znacznikUtf16LE;
        plik.kodowanie = malyKoniec ? Kodowanie::Utf16LE : Kodowanie::Utf16BE;
        if (!zUtf16(tresc, malyKoniec, &tekst))
            plik.przeszkoda = Przeszkoda::NiepelnyUtf16;
    } else {
        if (!zUtf8(tresc, &tekst)) {
            plik.kodowanie = Kodowanie::Cp1250;
            tekst = zCp1250(tresc);
        }
        if (tresc.contains('\0'))
            plik.przeszkoda = Przeszkoda::BajtyNul;
    }

    plik.linie_.clear();
    plik.konce.clear();
    int poczatek = 0;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst.at(i);
        int dlugosc = 0;
        if (z == QLatin1Char('\r'))
            dlugosc = i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n') ? 2 : 1;
        else if (z == QLatin1Char('\n') || konczyAkapit(z))
            dlugosc = 1;
        if (dlugosc == 0)
            continue;
        plik.linie_ << tekst.mid(poczatek, i - poczatek);
        plik.konce << tekst.mid(i, dlugosc);
        i += dlugosc - 1;
        poczatek = i + 1;
    }
    plik.linie_ << tekst.mid(poczatek);
    plik.konce << QString();
    return plik;
}

QString TekstPliku::tekst() const
{
    return linie_.join(QLatin1Char('\n'));
}

QString TekstPliku::dlaczegoTylkoDoOdczytu() const
{
    switch (przeszkoda) {
    case Przeszkoda::Utf32:
        return QCoreApplication::translate("TekstPliku", "Tylko do odczytu: plik jest zapisany w UTF-32, "
                                                         "a strona nie umie go zapisać bez zmian.");
    case Przeszkoda::NiepelnyUtf16:
        return QCoreApplication::translate("TekstPliku", "Tylko do odczytu: plik ma znacznik UTF-16, ale jego "
                                                         "bajty nie są całymi znakami UTF-16.");
    case Przeszkoda::BajtyNul:
        return QCoreApplication::translate("TekstPliku", "Tylko do odczytu: plik ma bajty NUL i nie ma znacznika "
                                                         "kodowania; to zapewne UTF-16 bez znacznika, którego strona "
                                                         "nie umie zapisać bez zmian.");
    case Przeszkoda::Brak:
        break;
    }
    return QString();
}

QVector<int> TekstPliku::niezmienione(const QStringList& a, const QStringList& b)
{
    QVector<int> wynik(b.size(), -1);
    // What is the same at both ends needs no search: usually everything but
    // the few lines the user touched.
    int p = 0;
    while (p < a.size() && p < b.size() && a.at(p) == b.at(p)) {
        wynik[p] = p;
        ++p;
    }
    int s = 0;
    while (s < a.size() - p && s < b.size() - p && a.at(a.size() - 1 - s) == b.at(b.size() - 1 - s)) {
        wynik[b.size() - 1 - s] = a.size() - 1 - s;
        ++s;
    }
    const int n = a.size() - p - s;
    const int m = b.size() - p - s;
    if (n == 0 || m == 0)
        return wynik;

    // Between them, Myers' shortest edit script: v[k] is the furthest x
    // reached on diagonal k = x - y after d lines removed or added; the
    // diagonals -d..d of each step are kept to walk back along the path.
    const int granica = std::min(n + m, najwiecejZmian);
    const int srodek = granica + 1;
    std::vector<int> v(2 * static_cast<size_t>(granica) + 3, 0);
    std::vector<std::vector<int>> slady;
    int koniec = -1;
    for (int d = 0; d <= granica && koniec < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = k == -d || (k != d && v[srodek + k - 1] < v[srodek + k + 1]) ? v[srodek + k + 1]
                                                                                : v[srodek + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a.at(p + x) == b.at(p + y)) {
                ++x;
                ++y;
            }
            v[srodek + k] = x;
            if (x >= n && y >= m) {
                koniec = d;
                break;
            }
        }
        slady.emplace_back(v.begin() + srodek - d, v.begin() + srodek + d + 1);
    }
    if (koniec < 0)
        return wynik;

    int x = n;
    int y = m;
    for (int d = koniec; d > 0; --d) {
        // Step d - 1 kept the diagonals -(d - 1)..d - 1 from index 0.
        const std::vector<int>& poprzedni = slady[d - 1];
        auto naPrzekatnej = [&](int k) { return poprzedni[k + d - 1]; };
        const int k = x - y;
        const int kPoprzedni = k == -d || (k != d && naPrzekatnej(k - 1) < naPrzekatnej(k + 1)) ? k + 1 : k - 1;
        const int xPoprzedni = naPrzekatnej(kPoprzedni);
        const int yPoprzedni = xPoprzedni - kPoprzedni;
        while (x > xPoprzedni && y > yPoprzedni) {
            --x;
            --y;
            wynik[p + y] = p + x;
        }
        x = xPoprzedni;
        y = yPoprzedni;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        wynik[p + y] = p + x;
    }
    return wynik;
}

TekstPliku TekstPliku::poEdycji(const QStringList& noweLinie, const QVector<int>& pochodzenie) const
{
    TekstPliku plik;
    plik.znacznik = znacznik;
    plik.kodowanie = kodowanie;
    plik.przeszkoda = przeszkoda;
    plik.linie_ = noweLinie.isEmpty() ? QStringList{QString()} : noweLinie;
    const int n = plik.linie_.size();
    const int stare = linie_.size();
    auto akapit = [&](int j) {
        const int k = j < pochodzenie.size() ? pochodzenie.at(j) : -1;
        return k < stare ? k : -1;
    };

    // Unchanged lines that the editor still knows as the same paragraph: the
    // surest match, even among lines of the same text.
    QVector<int> zrodla(n, -1);
    int ostatni = -1;
    for (int j = 0; j < n; ++j) {
        const int k = akapit(j);
        if (k > ostatni && plik.linie_.at(j) == linie_.at(k)) {
            zrodla[j] = k;
            ostatni = k;
        }
    }
    // Between them, the same text in the same order (what undo brought back,
    // lines the editor made anew).
    for (int j = 0, j0 = 0, i0 = 0; j <= n; ++j) {
        if (j < n && zrodla.at(j) < 0)
            continue;
        const int i1 = j < n ? zrodla.at(j) : stare;
        if (j > j0 && i1 > i0) {
            const QVector<int> w = niezmienione(linie_.mid(i0, i1 - i0), plik.linie_.mid(j0, j - j0));
            for (int q = 0; q < w.size(); ++q) {
                if (w.at(q) >= 0)
                    zrodla[j0 + q] = i0 + w.at(q);
            }
        }
        j0 = j + 1;
        i0 = i1 + 1;
    }

    plik.konce = QStringList();
    plik.konce.reserve(n);
    for (int j = 0; j < n; ++j)
        plik.konce << (zrodla.at(j) >= 0 ? konce.at(zrodla.at(j)) : QString());
    // A changed line ends as the paragraph it was typed in did, when the
    // editor still knows which that was (a line joined to the next one ends
    // as that one did); the others take, one by one, the endings of the old
    // lines they stand in place of.
    QVector<bool> uzyty(stare, false);
    for (int j = 0; j < n; ++j) {
        if (zrodla.at(j) >= 0)
            uzyty[zrodla.at(j)] = true;
    }
    for (int j = 0, i = 0; j < n;) {
        if (zrodla.at(j) >= 0) {
            i = zrodla.at(j) + 1;
            ++j;
            continue;
        }
        int jKoniec = j;
        while (jKoniec < n && zrodla.at(jKoniec) < 0)
            ++jKoniec;
        const int iKoniec = jKoniec < n ? zrodla.at(jKoniec) : stare;
        QVector<bool> przydzielony(jKoniec - j, false);
        for (int q = j; q < jKoniec; ++q) {
            const int k = akapit(q);
            if (k >= i && k < iKoniec && !uzyty.at(k)) {
                plik.konce[q] = konce.at(k);
                uzyty[k] = true;
                przydzielony[q - j] = true;
            }
        }
        int wolny = i;
        for (int q = j; q < jKoniec; ++q) {
            if (przydzielony.at(q - j))
                continue;
            while (wolny < iKoniec && uzyty.at(wolny))
                ++wolny;
            if (wolny == iKoniec)
                break;
            plik.konce[q] = konce.at(wolny);
            uzyty[wolny] = true;
        }
        j = jKoniec;
        i = iKoniec;
    }

    // Every line but the last ends in something; the last, in nothing.
    plik.konce[n - 1].clear();
    for (int j = 0; j + 1 < n; ++j) {
        if (!plik.konce.at(j).isEmpty())
            continue;
        QString koniec = j > 0 ? plik.konce.at(j - 1) : QString();
        for (int k = j + 1; koniec.isEmpty() && k + 1 < n; ++k)
            koniec = plik.konce.at(k);
        plik.konce[j] = koniec.isEmpty() ? koniecDomyslny : koniec;
    }
    return plik;
}

bool TekstPliku::doBajtow(QByteArray* bajty) const
{
    if (!zapisywalny())
        return false;
    *bajty = znacznik;
    for (int j = 0; j < linie_.size(); ++j) {
        const QString kawalek = linie_.at(j) + konce.at(j);
        switch (kodowanie) {
        case Kodowanie::Utf8:
            bajty->append(kawalek.toUtf8());
            break;
        case Kodowanie::Utf16LE:
        case Kodowanie::Utf16BE:
            doUtf16(kawalek, kodowanie == Kodowanie::Utf16LE, bajty);
            break;
        case Kodowanie::Cp1250:
            if (!doCp1250(kawalek, bajty))
                return false;
            break;
        }
    }
    return true;
}

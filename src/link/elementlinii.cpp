#include "elementlinii.h"

#include "konwersje.h"
#include "typyelementow.h"

#include <QStringList>

#include <cstring>

namespace {

constexpr int grupaKoduProdukcji = 2;
// Above this the production code has no letter-and-digit form.
constexpr int najwyzszyKodProdukcji = 179;

bool czyZnakGrupy(ushort u)
{
    return u >= 0x30 && u <= 0x7A;
}

// One group of a factory-number text as the scanner found it.
struct Grupa
{
    int k = 0;
    QChar znaki[2];
    int n = 0;
    bool zakonczonaSpacja = false;
    int poczatek = 0;
};

// Walks the groups of a factory-number text and hands each completed group to
// `wezGrupe`. Returns false when it stopped at a character that belongs to no
// group or at a group of three characters; the groups before stay handed over.
template<class F>
bool przegladajGrupy(const QString& tekst, F&& wezGrupe)
{
    Grupa g;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        const ushort u = c.unicode();
        if (czyZnakGrupy(u)) {
            if (g.n == 2)
                return false;
            if (g.n == 0)
                g.poczatek = i;
            g.znaki[g.n++] = c;
        } else if (u == ' ') {
            if (g.n > 0) {
                g.zakonczonaSpacja = true;
                wezGrupe(g);
                ++g.k;
                g.n = 0;
            }
        } else {
            return false;
        }
    }
    if (g.n > 0) {
        g.zakonczonaSpacja = false;
        wezGrupe(g);
    }
    return true;
}

bool czyGrupaKoduProdukcji(const Grupa& g)
{
    return g.k == grupaKoduProdukcji && g.n == 2 && g.zakonczonaSpacja;
}

// X is c / 5 as a digit or a letter, Y is c mod 5: 'Y' for 0, 'A' to 'D' for 1 to 4.
// -1 when either character, upper-cased, lies outside '0' to 'Z'.
int kodProdukcji(QChar x, QChar y)
{
    const QChar X = x.toUpper();
    const QChar Y = y.toUpper();
    auto wZakresie = [](QChar c) { return c.unicode() >= 0x30 && c.unicode() <= 0x5A; };
    if (!wZakresie(X) || !wZakresie(Y))
        return -1;
    const int vY = wartoscZnaku(Y);
    return 5 * wartoscZnaku(X) + ((vY >= 10 && vY <= 13) ? vY - 9 : 0);
}

QString tekstKoduProdukcji(quint8 c)
{
    if (c > najwyzszyKodProdukcji)
        return QStringLiteral("#");
    const int q = c / 5;
    const int r = c % 5;
    const QChar x = q <= 9 ? QChar('0' + q) : QChar('A' + q - 10);
    const QChar y = r == 0 ? QChar('Y') : QChar('A' + r - 1);
    return QString(x) + y;
}

} // namespace

int parsujNumerFabryczny(const QString& tekst, quint8* wynik)
{
    int grup = 0;
    const bool poprawny = przegladajGrupy(tekst, [&](const Grupa& g) {
        ++grup;
        if (g.k >= ElementLinii::dlugoscNumeru)
            return;
        if (g.n == 1)
            wynik[g.k] = quint8(wartoscHex(g.znaki[0]));
        else if (czyGrupaKoduProdukcji(g))
            wynik[g.k] = quint8(qMax(0, kodProdukcji(g.znaki[0], g.znaki[1])));
        else
            wynik[g.k] = quint8(wartoscHex(g.znaki[0]) * 16 + wartoscHex(g.znaki[1]));
    });
    return poprawny ? grup : 0;
}

QString normalizujNumerFabryczny(QString tekst)
{
    int poczatek = -1;
    QString zamiana;
    przegladajGrupy(tekst, [&](const Grupa& g) {
        if (!czyGrupaKoduProdukcji(g))
            return;
        const int kod = kodProdukcji(g.znaki[0], g.znaki[1]);
        zamiana = kod < 0 ? QStringLiteral("00") : QStringLiteral("%1").arg(kod, 2, 16, QLatin1Char('0'));
        poczatek = g.poczatek;
    });
    // Replaced where the group actually starts: with one-character groups in
    // front, a fixed character count would overwrite the next group and turn
    // the text into the number of another element.
    if (poczatek >= 0)
        tekst.replace(poczatek, 2, zamiana);
    return tekst;
}

QString numerFabrycznyTekst(const ElementLinii* element)
{
    return element ? element->numerFabrycznyTekst() : QString();
}

quint8 ElementLinii::numerFabryczny(int pos) const
{
    if (pos < 0)
        return 0;
    return pos < dlugoscNumeru ? m_bajty[pos] : m_bajty[0];
}

void ElementLinii::ustawNumerFabryczny(int pos, quint8 v)
{
    if (pos >= 0 && pos < dlugoscNumeru)
        m_bajty[pos] = v;
}

int ElementLinii::porownajNumer(const quint8* inny) const
{
    return (inny && std::memcmp(m_bajty, inny, dlugoscNumeru) == 0) ? 1 : 0;
}

QString ElementLinii::numerFabrycznyTekst() const
{
    QString t;
    for (int i = 0; i < dlugoscNumeru; ++i) {
        t += QLatin1Char(' ');
        if (i == grupaKoduProdukcji)
            t += tekstKoduProdukcji(m_bajty[i]);
        else
            t += QStringLiteral("%1").arg(uint(m_bajty[i]), 2, 16, QLatin1Char('0'));
    }
    return t;
}

int ElementLinii::ustawNumerFabrycznyTekst(const QString& tekst)
{
    quint8 numer[dlugoscNumeru] = {};
    const int grup = parsujNumerFabryczny(tekst, numer);
    if (grup == dlugoscNumeru)
        std::memcpy(m_bajty, numer, dlugoscNumeru);
    return grup;
}

int ElementLinii::porownajNumerTekst(const QString& tekst) const
{
    quint8 numer[dlugoscNumeru] = {};
    if (parsujNumerFabryczny(tekst, numer) != dlugoscNumeru)
        return 0;
    return porownajNumer(numer);
}

quint8 ElementLinii::bajtTrybu(int pos) const
{
    if (pos < 0)
        return 0;
    return pos < dlugoscTrybu ? m_bajty[trybOd + pos] : m_bajty[trybOd];
}

void ElementLinii::ustawBajtTrybu(int pos, quint8 v)
{
    if (pos >= 0 && pos < dlugoscTrybu)
        m_bajty[trybOd + pos] = v;
}

quint8 ElementLinii::maskaWyjsc() const
{
    quint8 maska = 0;
    for (int i = 0; i < 8; ++i) {
        if (m_bajty[94 + i] != 0)
            maska |= quint8(1u << i);
    }
    return maska;
}

quint8 ElementLinii::noweDane()
{
    const quint8 v = m_bajty[112];
    m_bajty[112] = 0;
    return v;
}

ElementLinii* LiniaDozorowa::element(int i)
{
    return (i >= 0 && i < pojemnosc) ? &m_element[i] : nullptr;
}

const ElementLinii* LiniaDozorowa::element(int i) const
{
    return (i >= 0 && i < pojemnosc) ? &m_element[i] : nullptr;
}

const ElementLinii* LiniaDozorowa::znajdz(const quint8* numer) const
{
    const int n = qMin<int>(m_liczbaElementow, pojemnosc);
    for (int i = 0; i < n; ++i) {
        if (m_element[i].porownajNumer(numer))
            return &m_element[i];
    }
    return nullptr;
}

quint8 LiniaDozorowa::zmienionyStan()
{
    const quint8 v = m_zmienionyStan;
    m_zmienionyStan = 0;
    return v;
}

OcenaNumeru ocenNumerFabryczny(const QString& tekst, quint8* numer)
{
    const QStringList grupy = tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (grupy.size() != ElementLinii::dlugoscNumeru)
        return OcenaNumeru::NieNumer;
    for (const QString& g : grupy) {
        if (g.size() > 2)
            return OcenaNumeru::NieNumer;
    }
    // The production code stands in its letter-and-digit form, as every list
    // shows it: a hex pair there ("1e") would read as another code.
    auto znakKodu = [](QChar c) {
        const QChar z = c.toUpper();
        return (z >= QLatin1Char('0') && z <= QLatin1Char('9')) || (z >= QLatin1Char('A') && z <= QLatin1Char('Z'));
    };
    auto resztaKodu = [](QChar c) {
        const QChar z = c.toUpper();
        return z == QLatin1Char('Y') || (z >= QLatin1Char('A') && z <= QLatin1Char('D'));
    };
    for (int i = 0; i < grupy.size(); ++i) {
        if (i == grupaKoduProdukcji)
            continue;
        for (const QChar c : grupy.at(i)) {
            if (!czyCyfraHex(c.unicode()))
                return OcenaNumeru::ZnakSpozaHeksu;
        }
    }
    quint8 bajty[ElementLinii::dlugoscNumeru] = {};
    if (parsujNumerFabryczny(tekst, bajty) != ElementLinii::dlugoscNumeru)
        return OcenaNumeru::ZlyKodProdukcji;
    bool zera = true;
    for (quint8 b : bajty)
        zera = zera && b == 0;
    const QString& kod = grupy.at(grupaKoduProdukcji);
    // However its third group is written, nothing but zeros is the empty slot.
    if (!zera && (kod.size() != 2 || !znakKodu(kod.at(0)) || !resztaKodu(kod.at(1))))
        return OcenaNumeru::ZlyKodProdukcji;
    if (numer) {
        for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
            numer[i] = bajty[i];
    }
    if (zera)
        return OcenaNumeru::Zerowy;
    if (!czyZnanyTyp(bajty[0]))
        return OcenaNumeru::NieznanyTyp;
    return OcenaNumeru::Poprawny;
}

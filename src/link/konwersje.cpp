/*
 * Packs bytes into 32-bit values, converts between bytes and hex text, and reduces clock readings
 * to 32 bits. The text that tekstHex writes can be read back by parsujTekstHex, trailing space
 * included. Only the clock keeps anything between calls.
 */
#include "konwersje.h"

#include <sys/time.h>

quint32 zlozU32(unsigned b3, unsigned b2, unsigned b1, unsigned b0)
{
    return (quint32(b3 & 0xFF) << 24) | (quint32(b2 & 0xFF) << 16) | (quint32(b1 & 0xFF) << 8)
        | quint32(b0 & 0xFF);
}

int wartoscHex(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;
}

int wartoscZnaku(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return 0;
}

bool czyCyfraHex(ushort u)
{
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

int parsujTekstHex(const QString& tekst, quint8* wyjscie, int pojemnosc)
{
    if (tekst.isEmpty() || pojemnosc < 0)
        return 0;
    int k = 0;
    int cyfr = 0;
    int wartosc = 0;
    auto zapiszGrupe = [&]() -> bool {
        if (k >= pojemnosc)
            return false;
        // A group holds at most two digits, so the value stays within 255 and the cast loses
        // nothing.
        wyjscie[k++] = quint8(wartosc);
        cyfr = 0;
        wartosc = 0;
        return true;
    };
    for (const QChar c : tekst) {
        const ushort u = c.unicode();
        if (czyCyfraHex(u)) {
            if (cyfr == 2)
                return 0;
            wartosc = wartosc * 16 + wartoscHex(c);
            ++cyfr;
        } else if (u == ' ') {
            // Only the first space after a digit closes a group, so extra spaces add no bytes: "1
            // a2" gives 01 a2.
            if (cyfr > 0 && !zapiszGrupe())
                return 0;
        } else {
            return 0;
        }
    }
    // A last group without a space behind it is still open here.
    if (cyfr > 0 && !zapiszGrupe())
        return 0;
    return k;
}

QString tekstHex(const quint8* bajty, int n)
{
    static const char cyfry[] = "0123456789abcdef";
    QString wynik;
    if (n <= 0)
        return wynik;
    wynik.resize(n * 3);
    QChar* p = wynik.data();
    for (int i = 0; i < n; ++i) {
        *p++ = QLatin1Char(cyfry[bajty[i] >> 4]);
        *p++ = QLatin1Char(cyfry[bajty[i] & 0x0F]);
        *p++ = QLatin1Char(' ');
    }
    return wynik;
}

qint64 czasMikrosekundyZ(qint64 sekundy, qint64 mikrosekundy)
{
    // Unsigned arithmetic makes the wrap well defined: 2147 s and 483648 us give 2147483648, which
    // the signed cast below turns into -2147483648.
    const quint32 zawiniete = quint32(quint64(sekundy) * 1000000u + quint64(mikrosekundy));
    return qint64(qint32(zawiniete));
}

namespace {
// The last reading; the worker thread is the only caller once it runs.
struct timeval ostatniOdczyt;
}

qint64 czasMikrosekundy()
{
    gettimeofday(&ostatniOdczyt, nullptr);
    return czasMikrosekundyZ(ostatniOdczyt.tv_sec, ostatniOdczyt.tv_usec);
}

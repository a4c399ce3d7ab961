#include "update/bezpieczneelementy.h"

#include <QtDebug>

namespace {

// The build's generator (tabelabezpieczna.cmake) enciphers with the same key.
const char *const kluczElementow = "MostWarden";

QByteArray zXorKluczem(const QByteArray &dane)
{
    const QByteArray klucz(kluczElementow);
    QByteArray wynik(dane.size(), '\0');
    for (int i = 0; i < dane.size(); ++i)
        wynik[i] = static_cast<char>(klucz.at(i % klucz.size()) ^ dane.at(i));
    return wynik;
}

// UTF-8 in the strict sense: every character in its shortest form, no
// surrogate halves, nothing above U+10FFFF. The same rule as the build's
// generator (tabelabezpieczna.cmake).
bool poprawneUtf8(const QByteArray &bajty)
{
    int i = 0;
    while (i < bajty.size()) {
        const auto b = static_cast<unsigned char>(bajty.at(i));
        int dalsze = 0;
        unsigned char dolna = 0x80;
        unsigned char gorna = 0xBF;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            dalsze = 1;
        } else if (b == 0xE0) {
            dalsze = 2;
            dolna = 0xA0; // below: the same characters in fewer bytes
        } else if (b == 0xED) {
            dalsze = 2;
            gorna = 0x9F; // above: surrogate halves
        } else if (b >= 0xE1 && b <= 0xEF) {
            dalsze = 2;
        } else if (b == 0xF0) {
            dalsze = 3;
            dolna = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            dalsze = 3;
        } else if (b == 0xF4) {
            dalsze = 3;
            gorna = 0x8F; // above: beyond U+10FFFF
        } else {
            return false;
        }
        if (i + dalsze >= bajty.size())
            return false;
        for (int k = 1; k <= dalsze; ++k) {
            const auto c = static_cast<unsigned char>(bajty.at(i + k));
            if (c < (k == 1 ? dolna : 0x80) || c > (k == 1 ? gorna : 0xBF))
                return false;
        }
        i += dalsze + 1;
    }
    return true;
}

} // namespace

QString bezpiecznyElement(int id)
{
    return bezpiecznyElement(tabelaBezpiecznychElementow, id);
}

QString bezpiecznyElement(const QHash<int, QString> &tabela, int id)
{
    const QString wpis = tabela.value(id, QStringLiteral("=%1").arg(id));
    // fromHex skips whatever is not a hexadecimal digit.
    QByteArray tekst = zXorKluczem(QByteArray::fromHex(wpis.toLatin1()));
    tekst.replace("$d$", ".");
    tekst.replace("$s$", "/");
    tekst.replace("$x$", "");
    const int zero = tekst.indexOf('\0');
    if (zero >= 0)
        tekst.truncate(zero);
    // The build enciphers the bytes of its UTF-8 values, and the SFTP client
    // hands them on as UTF-8: read any other way, "hasło" would reach the
    // server as different bytes. Bytes that are no UTF-8 have no text that
    // gives them back: no value at all, rather than one the server was never
    // given. Only the entry's id is logged, never its bytes.
    if (!poprawneUtf8(tekst)) {
        qCritical("Connection value 0x%x is not UTF-8 text", static_cast<unsigned>(id));
        return QString();
    }
    return QString::fromUtf8(tekst);
}

QString zakodujBezpiecznyElement(const QString &jawny)
{
    return QString::fromLatin1(zXorKluczem(jawny.toUtf8()).toHex());
}

QStringList generujBezpieczneElementy(const QStringList &jawne)
{
    QStringList linie;
    for (const QString &jawny : jawne) {
        linie << QStringLiteral("        ENUM_CLASS_SECURE_ELEMENT (enumName, ") + jawny
                     + QStringLiteral(", \"") + zakodujBezpiecznyElement(jawny)
                     + QStringLiteral("\"), \\");
    }
    return linie;
}

#include "update/bezpieczneelementy.h"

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
    // server as different bytes.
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

#include "stronypomocy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace StronyPomocy {

QString katalogJezyka(const QString &katalogProgramu, const QString &kodJezyka)
{
    return QStringLiteral("%1/pomoc/%2").arg(katalogProgramu, kodJezyka);
}

int numerStrony(const QString &nazwaBazowa)
{
    QString cyfry;
    for (const QChar c : nazwaBazowa) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cyfry.append(c);
    }
    // toInt gives 0 both for no digits and for a value past INT_MAX.
    return cyfry.toInt();
}

QString tytulStrony(const QString &nazwaBazowa)
{
    static const QRegularExpression cyfry(QStringLiteral("[0-9]+"));
    return QString(nazwaBazowa).remove(cyfry);
}

QStringList nazwyBazowe(const QString &katalog)
{
    struct Strona
    {
        int numer;
        QString nazwa;
    };
    QVector<Strona> strony;
    const QStringList wpisy = QDir(katalog).entryList(QStringList(QStringLiteral("*.htm")));
    for (const QString &wpis : wpisy) {
        // Only the exact ".htm" is stripped: "X.HTM" keeps its name, and the
        // "X.HTM.htm" built from it later does not exist.
        const QString nazwa = QString(wpis).remove(QStringLiteral(".htm"));
        strony.append({numerStrony(nazwa), nazwa});
    }
    std::stable_sort(strony.begin(), strony.end(), [](const Strona &a, const Strona &b) {
        if (a.numer != b.numer)
            return a.numer < b.numer;
        return a.nazwa < b.nazwa;
    });
    QStringList wynik;
    for (const Strona &s : strony)
        wynik.append(s.nazwa);
    return wynik;
}

bool wczytajTekst(const QString &sciezka, QString *tekst)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream strumien(&plik);
    *tekst = strumien.readAll();
    return true;
}

namespace {

// Replaces every marker "|<nazwa>{target}{text}" in turn. Each pass searches
// from the start of the page, because a replacement may join text around it;
// every copy of the matched marker goes at once.
template <typename Zamiana>
void zamienZnaczniki(QString &tekst, const QRegularExpression &wzorzec, Zamiana zamiana)
{
    for (;;) {
        const QRegularExpressionMatch m = wzorzec.match(tekst);
        if (!m.hasMatch())
            return;
        const QString znacznik = m.captured(0);
        tekst.replace(znacznik, zamiana(m.captured(1), m.captured(2)));
    }
}

} // namespace

QString przepiszStrone(QString tekst, const QString &nazwaBazowa, const QString &katalogJezyka,
                       QStringList *cele)
{
    tekst.replace(QStringLiteral("Times New Roman"), QStringLiteral("Calibri"));
    tekst.replace(QStringLiteral("Tahoma"), QStringLiteral("Calibri"));

    // Pages name their picture folder relatively, as a browser would save it;
    // the viewer inserts the HTML without a base URL, so it needs the full path.
    const QString folder = nazwaBazowa + QStringLiteral("_pliki");
    tekst.replace(QString(folder).replace(QLatin1Char(' '), QStringLiteral("%20")),
                  katalogJezyka + QLatin1Char('/') + folder);

    static const QRegularExpression ramka(QStringLiteral("border=[0-9]"));
    tekst.replace(ramka, QStringLiteral("border=1"));
    tekst.replace(QStringLiteral("font-size:12.0pt"), QStringLiteral("font-size:10.0pt"));
    tekst.replace(QStringLiteral("font:7.0pt"), QStringLiteral("font:10.0pt"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));

    static const QRegularExpression odnosnik(QStringLiteral("\\|ref{(.*?)}{(.*?)}"));
    zamienZnaczniki(tekst, odnosnik, [](const QString &cel, QString napis) {
        napis.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        napis.replace(QLatin1Char('\r'), QLatin1Char(' '));
        napis.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QStringLiteral("<a href=\"%1\" >%2</a>").arg(cel, napis);
    });

    static const QRegularExpression kotwica(QStringLiteral("\\|cel{(.*?)}{(.*?)}"));
    zamienZnaczniki(tekst, kotwica, [cele](const QString &cel, const QString &napis) {
        cele->append(cel);
        return napis;
    });
    return tekst;
}

} // namespace StronyPomocy

#ifndef NIEPRZETLUMACZONE_H
#define NIEPRZETLUMACZONE_H

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtTest>

// What the translation tests of several folders check: the texts of the
// given contexts of a translation source (translations/lumeno_en.ts unless
// named) that have no English yet (a new text left so shows in Polish in the
// English program), as "context: text"; an empty context list means every
// context. Texts the sources no longer hold ("vanished", "obsolete") are left
// out. `znalezione` gets the contexts the file holds; `blad` a read error.
inline QStringList nieprzetlumaczone(const QStringList& konteksty, QSet<QString>* znalezione, QString* blad,
                                     const QString& sciezka = QString())
{
    QFile ts(sciezka.isEmpty() ? qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/translations/lumeno_en.ts")
                               : sciezka);
    if (!ts.open(QIODevice::ReadOnly)) {
        *blad = ts.errorString();
        return {};
    }
    QStringList brakujace;
    QString kontekst;
    QString zrodlo;
    QXmlStreamReader r(&ts);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("name")) {
            kontekst = r.readElementText();
        } else if (r.name() == QLatin1String("source")) {
            zrodlo = r.readElementText();
        } else if (r.name() == QLatin1String("translation") && (konteksty.isEmpty() || konteksty.contains(kontekst))) {
            const auto rodzaj = r.attributes().value(QStringLiteral("type"));
            if (rodzaj == QLatin1String("vanished") || rodzaj == QLatin1String("obsolete"))
                continue;
            znalezione->insert(kontekst);
            const bool niedokonczone = rodzaj == QLatin1String("unfinished");
            if (niedokonczone || r.readElementText().isEmpty())
                brakujace << kontekst + QStringLiteral(": ") + zrodlo;
        }
    }
    if (r.hasError())
        *blad = r.errorString();
    return brakujace;
}

// The check itself, for a test function: fails on a read error, a context
// missing from the file, or a text without its translation.
inline void sprawdzTlumaczenia(const QStringList& konteksty)
{
    QSet<QString> znalezione;
    QString blad;
    const QStringList brakujace = nieprzetlumaczone(konteksty, &znalezione, &blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QCOMPARE(znalezione.size(), konteksty.size());
    QVERIFY2(brakujace.isEmpty(), qPrintable(brakujace.join(QLatin1Char('\n'))));
}

#endif

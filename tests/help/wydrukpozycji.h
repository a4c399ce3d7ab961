#ifndef WYDRUKPOZYCJI_H
#define WYDRUKPOZYCJI_H

#include <QStringList>
#include <QVector>
#include <QtTest>

#include "help/pozycjapomocy.h"

// Lets QCOMPARE print a history as {section,scroll},... when it differs.
namespace QTest {
template <>
inline char *toString(const QVector<PozycjaPomocy> &pozycje)
{
    QStringList czesci;
    for (const PozycjaPomocy &p : pozycje)
        czesci << QStringLiteral("{%1,%2}").arg(p.sekcja).arg(p.przewiniecie);
    return qstrdup(qPrintable(czesci.join(QLatin1Char(','))));
}
template <>
inline char *toString(const PozycjaPomocy &p)
{
    return toString(QVector<PozycjaPomocy>{p});
}
} // namespace QTest

#endif

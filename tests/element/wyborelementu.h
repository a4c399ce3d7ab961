#pragma once

// The element test window on a running program: the line as an
// autoconfiguration leaves it, and the user's choice of one element by its
// factory number.
#include "link/elementlinii.h"
#include "support/symulatortestera.h"

#include <QTableView>
#include <QTableWidget>
#include <QtTest>

// The tester reports a finished autoconfiguration, so its records reach the
// program's line list.
inline void zglosAutokonfiguracje(symulator::SymulatorTestera& tester)
{
    tester.podajBajty(symulator::SymulatorTestera::ramkaProgramu(symulator::bajty({0x31, 0x23, 0x08})));
}

// Types `numer` into the window's factory-number cell until the window has
// found it on the line with this short number (the records may still be on
// their way, so the typing is repeated). True once it has.
inline bool wybierzElement(QWidget* okno, const QByteArray& numer, const QString& krotki, int ms = 10000)
{
    auto* komorka = okno->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"));
    auto* typ = okno->findChild<QTableView*>(QStringLiteral("tableViewNrKrotTyp"));
    ElementLinii element;
    for (int i = 0; i < ElementLinii::dlugoscNumeru && i < numer.size(); ++i)
        element.ustawNumerFabryczny(i, quint8(numer.at(i)));
    return QTest::qWaitFor(
        [&] {
            komorka->item(0, 0)->setText(QString());
            komorka->item(0, 0)->setText(numerFabrycznyTekst(&element));
            QTest::qWait(250);
            return typ->model()->index(0, 0).data().toString() == krotki;
        },
        ms);
}

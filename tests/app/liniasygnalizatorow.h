#pragma once

// What the tests of a way out against the simulated tester share: the
// KOJ-8046AD their line carries (second on the line), the frames that
// switch it on and off, the warning that names it, and a watch that notes
// the moment a widget is hidden (the line under the windows that says a
// way out runs is hidden at its last step).

#include "support/symulatortestera.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>

constexpr int rodzajAutokonfiguracji = 8;
constexpr int wierszKoj = 1;

const QByteArray autokonfiguracja = QByteArray::fromHex("31230801");
const QByteArray d2Koj = QByteArray::fromHex("3140c0120014000102d2");
const QByteArray czerwonaKoj = QByteArray::fromHex("3140c012001400010282");
const QString kojMozeGrac = QStringLiteral("Sygnalizator 12 00 4Y 00 01 02 nie potwierdził wyłączenia i może nadal sygnalizować.");

// An element of the line with two status bytes, as the sounders report.
inline symulator::ElementSymulowany element(symulator::NumerFabryczny numer)
{
    symulator::ElementSymulowany e;
    e.numer = numer;
    e.bajtyStanu = 2;
    return e;
}

// Calls `przyUkryciu` once, the moment the widget it watches is hidden.
class StrazUkrycia : public QObject
{
public:
    std::function<void()> przyUkryciu;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Hide && przyUkryciu) {
            przyUkryciu();
            przyUkryciu = {};
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

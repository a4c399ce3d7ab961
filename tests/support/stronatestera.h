#ifndef STRONATESTERA_H
#define STRONATESTERA_H

// The simulated tester on its end of a pseudo-terminal pair: what arrives is
// fed to it, what it answers is written back. Keeps the time each request
// arrived and every byte it wrote. Header-only, so the simulator's library
// stays free of the serial port; the tests that use it link Qt's SerialPort
// through the program's libraries.

#include "support/symulatortestera.h"

#include <QElapsedTimer>
#include <QSerialPort>

class StronaTestera : public QObject
{
public:
    bool otworz(const QString& sciezka)
    {
        m_port.setPortName(sciezka);
        if (!m_port.open(QIODevice::ReadWrite))
            return false;
        m_zegar.start();
        connect(&m_port, &QSerialPort::readyRead, this, [this] {
            const int przed = sim.odebrane().size();
            sim.podajBajty(m_port.readAll());
            for (int i = przed; i < sim.odebrane().size(); ++i)
                czasy << m_zegar.elapsed();
        });
        connect(&sim, &symulator::SymulatorTestera::wyjscieGotowe, this, [this] {
            const QByteArray b = sim.wezWyjscie();
            wyslane += b;
            m_port.write(b);
        });
        return true;
    }
    void zamknij() { m_port.close(); }
    // Now, on the clock of `czasy`.
    qint64 teraz() const { return m_zegar.elapsed(); }

    symulator::SymulatorTestera sim;
    // Milliseconds from the opening to the arrival of each received request.
    QVector<qint64> czasy;
    QByteArray wyslane;

private:
    QSerialPort m_port;
    QElapsedTimer m_zegar;
};

#endif

#ifndef STRONATESTERA_H
#define STRONATESTERA_H

// The simulated tester on its end of a pseudo-terminal pair: what arrives is
// fed to it, what it answers is written back. Keeps the time each request
// arrived and every byte it wrote, and looks up what arrived since a given
// request for the tests' checks and failure messages. Header-only, so the simulator's library
// stays free of the serial port; the tests that use it link Qt's SerialPort
// through the program's libraries.

#include "support/symulatortestera.h"

#include <QElapsedTimer>
#include <QStringList>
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
            for (const symulator::RamkaSymulatora& r : symulator::rozetnijRamki(b)) {
                if (!r.dane.isEmpty() && (r.dane.at(0) == '0' || r.dane.at(0) == '1'))
                    ostatniaOdpowiedz = symulator::zbudujRamke(r);
            }
            m_port.write(b);
        });
        return true;
    }
    void zamknij() { m_port.close(); }
    // Now, on the clock of `czasy`.
    qint64 teraz() const { return m_zegar.elapsed(); }

    // Index of the first request with these data from request `od` on; -1 when none.
    int indeks(const QByteArray& dane, int od = 0) const
    {
        const QVector<symulator::RamkaSymulatora>& r = sim.odebrane();
        for (int i = qMax(0, od); i < r.size(); ++i) {
            if (r.at(i).dane == dane)
                return i;
        }
        return -1;
    }
    bool dotarla(const QByteArray& dane, int od = 0) const { return indeks(dane, od) >= 0; }
    // How many requests with these data arrived from request `od` on.
    int ile(const QByteArray& dane, int od = 0) const
    {
        int n = 0;
        for (int i = od; (i = indeks(dane, i)) >= 0; ++i)
            ++n;
        return n;
    }
    // When request i arrived; -1 for one handed to the simulator directly
    // (the autoconfiguration read at the start): the times belong to the
    // requests that came through the port, the last ones.
    qint64 czasZadania(int i) const
    {
        const int j = i - (sim.odebrane().size() - czasy.size());
        return j >= 0 && j < czasy.size() ? czasy.at(j) : -1;
    }
    // The count of requests so far: the `od` of what comes next.
    int liczba() const { return sim.odebrane().size(); }
    // The requests from `od` on with their arrival times, for a failure
    // message: a run of equal requests is one entry with its count and last
    // time, and only the latest entries are kept, since Qt cuts a failure
    // message after 1024 characters.
    QString opis(int od = 0) const
    {
        QStringList ramki;
        const QVector<symulator::RamkaSymulatora>& r = sim.odebrane();
        for (int i = qMax(0, od); i < r.size();) {
            int j = i + 1;
            while (j < r.size() && r.at(j).dane == r.at(i).dane)
                ++j;
            QString wpis = QStringLiteral("%1 ms: %2").arg(czasZadania(i)).arg(QString::fromLatin1(r.at(i).dane.toHex(' ')));
            if (j - i > 1)
                wpis += QStringLiteral(" (x%1 to %2 ms)").arg(j - i).arg(czasZadania(j - 1));
            ramki << wpis;
            i = j;
        }
        QString tekst = ramki.join(QStringLiteral(" | "));
        if (tekst.size() > 800)
            tekst = QStringLiteral("... ") + tekst.right(800);
        return QStringLiteral("now %1 ms, the tester got: %2").arg(teraz()).arg(tekst);
    }

    symulator::SymulatorTestera sim;
    // Milliseconds from the opening to the arrival of each received request.
    QVector<qint64> czasy;
    QByteArray wyslane;
    // The last whole frame written that the program files as a reply or a
    // request of the tester (data group '0' or '1'): its record of the last
    // such frame equals this once it has taken everything the tester said.
    QByteArray ostatniaOdpowiedz;

private:
    QSerialPort m_port;
    QElapsedTimer m_zegar;
};

#endif

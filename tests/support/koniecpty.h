#pragma once

// The far end of the port for the tests that drive the engine by hand: a
// pseudo-terminal master whose bytes the test writes and reads itself.
#include "support/ramkisymulatora.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <QVector>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

class KoniecPty
{
public:
    KoniecPty()
    {
        int slave = -1;
        char nazwa[256] = {};
        if (openpty(&m_master, &slave, nazwa, nullptr, nullptr) != 0)
            return;
        m_nazwa = QString::fromLocal8Bit(nazwa);
        // The port opens the slave by name; this descriptor is not needed.
        ::close(slave);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~KoniecPty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    KoniecPty(const KoniecPty&) = delete;
    KoniecPty& operator=(const KoniecPty&) = delete;

    QString nazwa() const { return m_nazwa; }

    void pisz(const QByteArray& b) { QVERIFY(::write(m_master, b.constData(), size_t(b.size())) == b.size()); }

    // Everything that arrived until `ms` pass without a new byte. The bytes
    // the port writes while the wait runs its events are read once more at
    // the end: on a loaded machine that wait alone can outlast `ms`.
    QByteArray czytaj(int ms = 100)
    {
        QByteArray wynik;
        QElapsedTimer cisza;
        cisza.start();
        char bufor[4096];
        for (;;) {
            const ssize_t n = ::read(m_master, bufor, sizeof bufor);
            if (n > 0) {
                wynik.append(bufor, int(n));
                cisza.restart();
            } else if (cisza.elapsed() >= ms) {
                return wynik;
            } else {
                QTest::qWait(5);
            }
        }
    }

    // What arrived once it holds `ramek` whole frames, and whatever follows
    // them within 100 ms. The first bytes may be long in coming on a loaded
    // machine: the port writes when its event loop gets a turn and the
    // pseudo-terminal hands them over when the kernel's worker does.
    QByteArray czytajRamki(int ramek = 1)
    {
        QByteArray wynik;
        QElapsedTimer zegar;
        zegar.start();
        while (symulator::rozetnijRamki(wynik).size() < ramek && zegar.elapsed() < 5000)
            wynik += czytaj(20);
        return wynik + czytaj();
    }

    // The whole frames that arrived so far, waiting up to 5 s for `ramek`;
    // nothing after them is waited for.
    QVector<symulator::RamkaSymulatora> ramki(int ramek = 1)
    {
        QByteArray bajty;
        (void)QTest::qWaitFor(
            [&] {
                char bufor[4096];
                ssize_t n;
                while ((n = ::read(m_master, bufor, sizeof bufor)) > 0)
                    bajty.append(bufor, int(n));
                return symulator::rozetnijRamki(bajty).size() >= ramek;
            },
            5000);
        return symulator::rozetnijRamki(bajty);
    }

private:
    int m_master = -1;
    QString m_nazwa;
};

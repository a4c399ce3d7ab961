// The whole program against the simulated tester over a real serial link:
// socat makes a pseudo-terminal pair, the program's end is bound over the
// machine's serial port /dev/ttyS0 in a private mount namespace, so the
// program finds it in its own port dialog exactly as a user picks a port;
// the simulated tester answers on the other end.
//
// Needs root (for the mount namespace) and socat; without them the tests
// fail rather than skip.
#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "link/danetestera.h"
#include "link/funkcja.h"
#include "link/logitestow.h"
#include "link/modulcentrali.h"
#include "pomocnicyokna.h"
#include "support/laczetestowe.h"
#include "windows/widgetkonfig.h"

#include <QMessageBox>
#include <QMutex>
#include <QRegularExpression>
#include <QSerialPort>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using namespace symulator;

namespace {
double czasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The simulated tester on a thread of its own, at the master end of a
// pseudo-terminal: every request is timed as it arrives, whatever the GUI
// thread (the program's and the test's) is doing at that moment, and
// answered at once.
class TesterWWatku : public QThread
{
public:
    TesterWWatku()
    {
        char nazwa[256] = {};
        if (openpty(&m_master, &m_slave, nazwa, nullptr, nullptr) != 0)
            return;
        m_nazwa = QString::fromLocal8Bit(nazwa);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_zegar.start();
    }
    ~TesterWWatku() override
    {
        m_dziala = false;
        wait();
        ::close(m_master);
        ::close(m_slave);
    }
    QString nazwa() const { return m_nazwa; }
    // Arrival of each request, in microseconds on the thread's clock.
    QVector<qint64> czasy() const
    {
        QMutexLocker blokada(&m_mutex);
        return m_czasy;
    }
    QString opis() const
    {
        QStringList t;
        const QVector<qint64> c = czasy();
        for (int i = 0; i < c.size(); ++i)
            t << QString::number(double(c.at(i) - c.at(0)) / 1000.0, 'f', 1);
        return QStringLiteral("arrivals (ms): ") + t.join(QLatin1Char(' '));
    }

protected:
    void run() override
    {
        SymulatorTestera sim;
        while (m_dziala) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0)
                continue;
            char bufor[4096];
            const ssize_t n = ::read(m_master, bufor, sizeof bufor);
            if (n <= 0)
                continue;
            const qint64 teraz = m_zegar.nsecsElapsed() / 1000;
            const int przed = sim.odebrane().size();
            sim.podajBajty(QByteArray(bufor, int(n)));
            {
                QMutexLocker blokada(&m_mutex);
                for (int i = przed; i < sim.odebrane().size(); ++i)
                    m_czasy << teraz;
            }
            const QByteArray odpowiedz = sim.wezWyjscie();
            if (!odpowiedz.isEmpty() && ::write(m_master, odpowiedz.constData(), size_t(odpowiedz.size())) < 0)
                qWarning("the tester could not answer");
        }
    }

private:
    int m_master = -1;
    // Kept open, so that the master does not read a hang-up before the
    // program opens its end.
    int m_slave = -1;
    QString m_nazwa;
    QElapsedTimer m_zegar;
    std::atomic<bool> m_dziala{true};
    mutable QMutex m_mutex;
    QVector<qint64> m_czasy;
};
}

class TestLacze : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zapytanieOStatusCo3Sekundy();
    void milczacyTester();
    void znieksztalconyBajt();
    void strumienZepsutychRamek();
    void komunikatTestera();
    void odlaczenieUrzadzenia();
    void portNieDoOtwarciaPrzyStarcie();
    void dialogPortuOtwartyDlugo();
    void startSilnikaRamkaNaTakt();

private:
    bool uruchomPrzezDialogPortu();
    QStringList bledy() const;
    // The tester's automatic mode as its last status reported it.
    int trybTestera() const;
    StronaTestera& tester() { return m_lacze->strona; }

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<lacze::ParaLacza> m_lacze;
    std::unique_ptr<MainWindow> m_okno;
};

void TestLacze::init()
{
    m_katalog = std::make_unique<KatalogRoboczy>();
    m_lacze = std::make_unique<lacze::ParaLacza>();
    QCOMPARE(m_lacze->uruchom(), QString());
}

void TestLacze::cleanup()
{
    m_okno.reset();
    m_lacze.reset();
    m_katalog.reset();
}

// A start as the user's second one: the settings name a translation and the
// port; the about box is closed and the port dialog, which has opened the
// stored port by itself, is accepted.
bool TestLacze::uruchomPrzezDialogPortu()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    if (!zapiszKonfiguracjeTestu(u))
        return false;
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    const QString blad = przejdzStartZPortem(m_okno.get());
    if (!blad.isEmpty())
        qWarning("%s", qPrintable(blad));
    return blad.isEmpty();
}

QStringList TestLacze::bledy() const
{
    return linieListy(m_okno.get(), "listWidgetError");
}

int TestLacze::trybTestera() const
{
    BlokadaSilnika blokada;
    return m_okno->biezacyModul()->status()->bajty[18];
}

void TestLacze::zapytanieOStatusCo3Sekundy()
{
    tester().sim.ustawWersje(0x23);
    tester().sim.ustawZajety(1);
    QVERIFY(uruchomPrzezDialogPortu());
    SymulatorTestera& sim = tester().sim;
    // Until a status reports the tester's polling mode, the line panel
    // sends it on every refresh, and a status request that comes up while
    // one of those awaits its reply is dropped (its sequence number with
    // it). From the first request after that report on, the requests are
    // the only traffic.
    QTRY_COMPARE_WITH_TIMEOUT(trybTestera(), 9, 15000);
    const int poTrybie = sim.odebrane().size();
    auto zapytania = [&sim, poTrybie] {
        QVector<int> i;
        for (int k = poTrybie; k < sim.odebrane().size(); ++k) {
            if (sim.odebrane().at(k).dane == QByteArray::fromHex("302100"))
                i << k;
        }
        return i;
    };
    QTRY_VERIFY_WITH_TIMEOUT(zapytania().size() >= 3, 15000);

    const QVector<int> numery = zapytania();
    for (int i = 0; i < 3; ++i) {
        const RamkaSymulatora& r = sim.odebrane().at(numery.at(i));
        QCOMPARE(r.nadawca, adresProgramu);
        QCOMPARE(r.odbiorca, 0x01451001u);
        QCOMPARE(r.sterowanie, quint8(0x10));
        if (i > 0) {
            // Every frame carries the next sequence number.
            QCOMPARE(r.sekwencja, quint8(sim.odebrane().at(numery.at(i - 1)).sekwencja + 1));
            // Each arrival is late by however long the transmit tick and
            // the tester's read waited for their turn: a band that a
            // period of 2 or 4 s still misses.
            const qint64 odstep = tester().czasy.at(numery.at(i)) - tester().czasy.at(numery.at(i - 1));
            QVERIFY2(odstep > 2500 && odstep < 3600, qPrintable(QString::number(odstep)));
        }
    }
    QCOMPARE(numery.at(2) - numery.at(0), 2);
    // Before, frames the engine dropped leave gaps, but the numbers only go up.
    for (int k = 1; k < sim.odebrane().size(); ++k) {
        const quint8 krok = quint8(sim.odebrane().at(k).sekwencja - sim.odebrane().at(k - 1).sekwencja);
        QVERIFY2(krok >= 1 && krok < 100, qPrintable(QString::number(k)));
    }
    // The answers reached the tester module.
    ModulCentrali* m = m_okno->biezacyModul();
    BlokadaSilnika blokada;
    QCOMPARE(int(m->wersjaOprogramowania()), 0x23);
    QCOMPARE(int(m->status()->bajty[19]), 1);
    QCOMPARE(int(m->status()->bajty[18]), int(sim.tryb()));
    QVERIFY(m_okno->stan.taktyBezRamki < 70);
    QVERIFY(bledy().isEmpty());
}

void TestLacze::milczacyTester()
{
    tester().sim.ustawMilczenie(true);
    QVERIFY(uruchomPrzezDialogPortu());
    {
        // A command repeated every 100 ms keeps frames queued all the time.
        BlokadaSilnika blokada;
        ModulCentrali* m = m_okno->biezacyModul();
        for (int i = 0; i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            if (f->rodzaj() != 12)
                continue;
            f->ustawDaneSlotu(QStringLiteral("31 43"), 0);
            f->ustawOkres(100, 0);
            f->ustawPowtarzanie(true, 0);
        }
    }
    // Two time-outs of 52 transmit ticks each: a loaded machine makes the
    // ticks late, never early.
    QTRY_VERIFY_WITH_TIMEOUT(bledy().contains(QStringLiteral("Error FlagaOdebrane, ilość: 2 ")), 20000);
    QCOMPARE(bledy().first(), QStringLiteral("Error FlagaOdebrane, ilość: 2 "));
    QCOMPARE(bledy().at(1), QStringLiteral("Error FlagaOdebrane, ilość: 1 "));
    // Never two frames in flight: each frame waited out its time-out before
    // the next was written.
    const QVector<qint64>& czasy = tester().czasy;
    QVERIFY(czasy.size() >= 2);
    for (int i = 1; i < czasy.size(); ++i)
        QVERIFY2(czasy.at(i) - czasy.at(i - 1) >= 2500, qPrintable(QString::number(czasy.at(i) - czasy.at(i - 1))));
}

void TestLacze::znieksztalconyBajt()
{
    QVERIFY(uruchomPrzezDialogPortu());
    QTRY_VERIFY(m_okno->timerOdbioru.isActive());
    // The byte must come on its own, between frames: a frame read with it
    // in one piece would be lost with it. The line panel sends the tester
    // its polling mode until a status reports it; once the next status
    // request after that is answered and every frame of the tester's has
    // reached the receive ring, the link is quiet for seconds.
    QTRY_COMPARE_WITH_TIMEOUT(trybTestera(), 9, 15000);
    auto zapytania = [this] {
        int n = 0;
        for (const RamkaSymulatora& r : tester().sim.odebrane())
            n += r.dane == QByteArray::fromHex("302100") ? 1 : 0;
        return n;
    };
    const int poTrybie = zapytania();
    QTRY_VERIFY_WITH_TIMEOUT(zapytania() > poTrybie, 8000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            BlokadaSilnika blokada;
            ModulCentrali* m = m_okno->biezacyModul();
            for (int i = 0; i < m->liczbaFunkcji(); ++i) {
                if (m->funkcja(i)->daneRamki()->doWyslania())
                    return false;
            }
            const IndeksyPierscienia& nadawane = m_okno->buforNadawczy->indeksy();
            return nadawane.odczyt() == nadawane.zapis() && m_okno->flagaOdebrane == 1 &&
                   m_okno->buforOdbiorczy->indeksy().zapis() == rozetnijRamki(tester().wyslane).size();
        }(),
        8000);
    tester().sim.wyslijBajt(0x55);
    QTRY_COMPARE(bledy(), QStringList{QStringLiteral("Error nr 1, ilość: 1, ileRamka: 1 ")});
}

void TestLacze::strumienZepsutychRamek()
{
    // Error lines reach the list once per refresh: a burst of broken frames
    // faster than the refresh must still leave every line, newest on top.
    QVERIFY(uruchomPrzezDialogPortu());
    QTRY_VERIFY(m_okno->timerOdbioru.isActive());
    for (int i = 0; i < 40; ++i) {
        tester().sim.zepsujNastepnaRamke();
        tester().sim.wyslijStatus();
        QTest::qWait(3);
    }
    const QRegularExpression wzor(QStringLiteral("^Error nr \\d+, ilość: (\\d+), ileRamka: \\d+ $"));
    auto zgloszone = [this] {
        BlokadaSilnika blokada;
        return m_okno->licznikBledowDekodowania;
    };
    QTRY_VERIFY(zgloszone() > 0 && bledy().size() == zgloszone());
    // Two frames read in one piece make one line; the count says how many
    // lines there were.
    QVERIFY2(zgloszone() >= 10, qPrintable(QString::number(zgloszone())));
    const QStringList linie = bledy();
    for (int w = 0; w < linie.size(); ++w) {
        const QRegularExpressionMatch z = wzor.match(linie.at(w));
        QVERIFY2(z.hasMatch(), qPrintable(linie.at(w)));
        QCOMPARE(z.captured(1).toInt(), linie.size() - w);
    }
}

void TestLacze::komunikatTestera()
{
    QVERIFY(uruchomPrzezDialogPortu());
    tester().sim.wyslijKomunikat(3, QStringLiteral("Test petli: OK"));
    QTRY_COMPARE(linieListy(m_okno.get(), "listWidgetDane"), QStringList{QStringLiteral("    1     Test petli: OK")});
    BlokadaSilnika blokada;
    ModulCentrali* m = m_okno->biezacyModul();
    QCOMPARE(m->zapisAutoOdpowiedzi()->komunikat(), QStringLiteral("Test petli: OK"));
    QCOMPARE(m->logiTestow()->log(3)->linia(0), QStringLiteral("Test petli: OK"));
}

void TestLacze::odlaczenieUrzadzenia()
{
    QVERIFY(uruchomPrzezDialogPortu());
    QTRY_VERIFY(m_okno->timerOdbioru.isActive());
    // The adapter is pulled.
    QVERIFY(m_lacze->odlacz());
    QTRY_VERIFY(!m_okno->portLacza()->isOpen());
    QTRY_COMPARE(bledy().size(), 1);
    QVERIFY2(bledy().first().startsWith(QStringLiteral("Error port ttyS0: ")), qPrintable(bledy().first()));
    // No loop at full speed afterwards, and no further line.
    const double przed = czasProcesora();
    QTest::qWait(1000);
    const double zuzyte = czasProcesora() - przed;
    QVERIFY2(zuzyte < 0.3, qPrintable(QString::number(zuzyte)));
    QCOMPARE(bledy().size(), 1);
    QVERIFY(m_okno->timerNadawania.isActive());
    // No message box either.
    QCOMPARE(ileWidocznych<QMessageBox>(m_okno.get()), 0);
}

void TestLacze::portNieDoOtwarciaPrzyStarcie()
{
    // A device that is no serial port where the stored port was.
    const QString blad = m_lacze->podstawUrzadzenie(QStringLiteral("/dev/null"));
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    Funkcja* reczna = nullptr;
    for (int i = 0; i < m_okno->biezacyModul()->liczbaFunkcji(); ++i) {
        if (m_okno->biezacyModul()->funkcja(i)->rodzaj() == 12)
            reczna = m_okno->biezacyModul()->funkcja(i);
    }
    DialogInfo* info = czekajNaOkno<DialogInfo>(m_okno.get());
    QVERIFY(info);

    // The port dialog says "Unable to open port." in a box of its own, in a
    // nested event loop; only a timer reaches into it. While the box is open
    // the worker still runs its repetition pass, which flags a repeated
    // command when its period is up: the dialog was not opened under the
    // engine lock (a handler holding it would hang everything that takes it
    // meanwhile: the worker, the language change, the port).
    QString tekstOkienka;
    bool watekDziala = false;
    bool oflagowana = false;
    QElapsedTimer zegar;
    QTimer straz;
    connect(&straz, &QTimer::timeout, this, [&] {
        QMessageBox* okienko = nullptr;
        for (QMessageBox* b : m_okno->findChildren<QMessageBox*>())
            okienko = b->isVisible() ? b : okienko;
        if (!okienko)
            return;
        if (!zegar.isValid())
            zegar.start();
        tekstOkienka = okienko->text();
        // Held by whoever opened the box, the lock would never come free.
        if (!m_okno->mutex.tryLock(500)) {
            straz.stop();
            okienko->accept();
            return;
        }
        if (!oflagowana) {
            reczna->ustawDaneSlotu(QStringLiteral("31 43"), 0);
            reczna->ustawOkres(100, 0);
            reczna->ustawPowtarzanie(true, 0);
            reczna->daneRamki()->ustawDoWyslania(false);
            oflagowana = true;
        } else {
            watekDziala = reczna->daneRamki()->doWyslania();
        }
        m_okno->mutex.unlock();
        if (watekDziala || zegar.elapsed() > 3000) {
            straz.stop();
            okienko->accept();
        }
    });
    straz.start(50);
    info->reject();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(m_okno.get());
    QVERIFY(porty);
    QTRY_VERIFY(!straz.isActive());
    QCOMPARE(tekstOkienka, QStringLiteral("Unable to open port."));
    QVERIFY(watekDziala);
    QVERIFY(!m_okno->portLacza()->isOpen());
    porty->accept();
    QVERIFY(m_okno->timerNadawania.isActive());
}

// The windows are refreshed, and queue their commands, from the moment the
// port dialog opens; the link engine runs only once it is accepted. Left
// open half a minute, the dialog must leave no backlog: the tester sees the
// start-up traffic of any start, and the status request keeps its period.
void TestLacze::dialogPortuOtwartyDlugo()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    qint64 przyjety = -1;
    const QString blad = zamknijDialogiStartu(m_okno.get(), [&] {
        if (!m_okno->portLacza()->isOpen())
            return QStringLiteral("the port did not open: %1").arg(m_okno->portLacza()->errorString());
        QTest::qWait(30000);
        przyjety = tester().teraz();
        return QString();
    });
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QCOMPARE(tester().liczba(), 0);
    // What the windows asked for meanwhile goes once, the status request first.
    QTRY_VERIFY_WITH_TIMEOUT(tester().liczba() > 0, 5000);
    QCOMPARE(tester().sim.odebrane().at(0).dane, QByteArray::fromHex("302100"));

    // Then the tester's polling mode, until a status reports it, and the
    // status request on its period: what any start brings. A backlog queued meanwhile came at the transmit tick's pace,
    // twice that, for many seconds, and pushed the status requests closer.
    QTRY_COMPARE_WITH_TIMEOUT(trybTestera(), 9, 15000);
    const QByteArray zapytanie = QByteArray::fromHex("302100");
    const int poTrybie = tester().liczba();
    QTRY_VERIFY_WITH_TIMEOUT(tester().ile(zapytanie, poTrybie) >= 4, 15000);
    const QVector<qint64>& czasy = tester().czasy;
    int wPierwszychSekundach = 0;
    for (qint64 t : czasy)
        wPierwszychSekundach += t - przyjety < 5000 ? 1 : 0;
    QVERIFY2(wPierwszychSekundach <= 40, qPrintable(tester().opis()));
    QVector<qint64> okresowe;
    for (int i = poTrybie; i < tester().liczba(); ++i) {
        if (tester().sim.odebrane().at(i).dane == zapytanie)
            okresowe << czasy.at(i);
    }
    for (int i = 1; i < okresowe.size(); ++i) {
        const qint64 odstep = okresowe.at(i) - okresowe.at(i - 1);
        QVERIFY2(odstep > 2500 && odstep < 3600, qPrintable(tester().opis(poTrybie)));
    }
    // Once the mode is reported, nothing but the status requests, and the
    // mode commands the refreshes asked for before the report was read: those
    // all go before the next status request, however slow the machine.
    const QByteArray tryb = QByteArray::fromHex("312309");
    bool poStatusie = false;
    for (int i = poTrybie; i < tester().liczba(); ++i) {
        const QByteArray& dane = tester().sim.odebrane().at(i).dane;
        poStatusie = poStatusie || dane == zapytanie;
        QVERIFY2(dane == zapytanie || (dane == tryb && !poStatusie), qPrintable(tester().opis(poTrybie)));
    }
    QVERIFY(bledy().isEmpty());
}

// At most one frame per 50 ms from the engine's first frame on, though the
// event loop is held up right as the engine starts (the port dialog closes
// and the main window lays itself out and repaints): a late tick must not
// be followed by an early one.
void TestLacze::startSilnikaRamkaNaTakt()
{
    TesterWWatku tester;
    QVERIFY(!tester.nazwa().isEmpty());
    tester.start();
    QVERIFY(zapiszKonfiguracjeTestu(ustawieniaDomyslne()));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    // The user picks the tester's port in the dialog, which opens it.
    const QString blad = zamknijDialogiStartu(m_okno.get(), [&] {
        QSerialPort* port = m_okno->portLacza();
        port->setPortName(tester.nazwa());
        return port->open(QIODevice::ReadWrite) ? QString() : port->errorString();
    });
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QVERIFY(m_okno->timerNadawania.isActive());
    QElapsedTimer zajety;
    zajety.start();
    while (zajety.elapsed() < 80) {
    }
    QTRY_VERIFY_WITH_TIMEOUT(tester.czasy().size() >= 6, 10000);
    const QVector<qint64> czasy = tester.czasy();
    // The tester's thread may itself wake late for one frame on a loaded
    // machine, which shortens the next gap it sees (10 ms late under the
    // whole test run); an early tick came some 15 ms after a late one.
    for (int i = 1; i < czasy.size(); ++i)
        QVERIFY2(czasy.at(i) - czasy.at(i - 1) >= 30000, qPrintable(tester.opis()));
}

LACZE_TEST_MAIN(TestLacze)

#include "test_lacze.moc"

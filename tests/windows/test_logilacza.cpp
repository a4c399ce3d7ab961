// The sent- and received-frames logs fed by the real link engine of the main
// window: commands queued the way the worker queues them, reply bytes fed
// through the codec and the 20 ms dispatch, and the 100 ms refresh; and the
// whole running program against the simulated tester over a socat
// pseudo-terminal pair found through the program's own port dialog (needs
// socat; an ordinary user's run binds the pair in a namespace of its own).

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/pomocnicyokna.h"
#include "app/realtime.h"
#include "link/bufory.h"
#include "link/danetestera.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/modulcentrali.h"
#include "support/laczetestowe.h"
#include "support/koniecpty.h"
#include "support/ramkisymulatora.h"
#include "support/symulatortestera.h"
#include "windows/widgetfunkcja.h"
#include "windows/widgetodpowiedz.h"
#include "windows/widgetodpytaj.h"
#include "windows/widoklogu.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QString hex(const QByteArray& b)
{
    return tekstHex(reinterpret_cast<const quint8*>(b.constData()), b.size());
}

// The texts of a log list without their numbers, after checking that the
// numbers run 1, 2, 3... from the top.
QStringList bezNumerow(const QStringList& linie)
{
    QStringList teksty;
    for (int i = 0; i < linie.size(); ++i) {
        if (linie.at(i).left(10).trimmed().toInt() != i + 1)
            return {QStringLiteral("line %1 numbered wrong: %2").arg(i + 1).arg(linie.at(i))};
        teksty << linie.at(i).mid(10);
    }
    return teksty;
}

// The rows of the table of the sent-frames log against the tester.
enum Przypadek { BezPortu, WolnyTester, ZgubionaOdpowiedz };

} // namespace

class TestLogiLacza : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void kazdaWyslanaRamkaWKolejnosci();
    void kazdaOdpowiedzWKolejnosci();
    void restartNieNiesieStarychRamek();
    void programZTesteremPrzezPty();
    void wyslaneToRamkiTestera_data();
    void wyslaneToRamkiTestera();

private:
    void uruchom();
    Funkcja* funkcjaRodzaju(int rodzaj) const;
    void odswiez();
    void odbierz(const QByteArray& dane);
    // A line list of the sent-frames log without its numbers (checked to
    // run from 1).
    QStringList wyslane(const char* lista) const;

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<lacze::ParaLacza> m_lacze;
    std::unique_ptr<KoniecPty> m_pty;
    std::unique_ptr<MainWindow> m_okno;
};

void TestLogiLacza::init()
{
    m_katalog = std::make_unique<KatalogRoboczy>();
}

void TestLogiLacza::cleanup()
{
    m_okno.reset();
    sprzatnijOkna();
    m_lacze.reset();
    m_pty.reset();
    m_katalog.reset();
}

// Through the start-up dialogs to a running link, then the worker and the
// timers stop so that the test drives the engine's handlers itself, with the
// port open on a pseudo-terminal whose far end the test reads.
void TestLogiLacza::uruchom()
{
    QVERIFY(zapiszKonfiguracjeTestu(ustawieniaDomyslne()));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    QCOMPARE(zamknijDialogiStartu(m_okno.get()), QString());
    QTRY_VERIFY(m_okno->timerNadawania.isActive());
    m_okno->watek->zatrzymaj();
    m_okno->watek->wait();
    m_okno->timerNadawania.stop();
    m_okno->timerOdbioru.stop();
    m_okno->timerOdswiezania.stop();
    m_pty = std::make_unique<KoniecPty>();
    QVERIFY(!m_pty->nazwa().isEmpty());
    m_okno->portLacza()->setPortName(m_pty->nazwa());
    QVERIFY2(m_okno->portLacza()->open(QIODevice::ReadWrite), qPrintable(m_okno->portLacza()->errorString()));
    // The line panel sends the tester its polling mode until a status
    // reports it, and answers the tester's first requests; a tester in that
    // mode leaves the link to the test. What the panel armed meanwhile is
    // dropped.
    QByteArray status(33, '\0');
    status[0] = '1';
    status[1] = char(0x21);
    status[31] = 9;
    odbierz(status);
    m_okno->onTimerTick_2();
    odswiez();
    {
        BlokadaSilnika blokada;
        odrzucOczekujace(m_okno->biezacyModul(), m_okno->buforNadawczy);
    }
    // Whatever the start-up sent is logged already.
    odswiez();
    BlokadaSilnika blokada;
    m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetDane")->wyczysc();
    m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetRamka")->wyczysc();
}

Funkcja* TestLogiLacza::funkcjaRodzaju(int rodzaj) const
{
    ModulCentrali* m = m_okno->biezacyModul();
    for (int i = 0; i < m->liczbaFunkcji(); ++i) {
        if (m->funkcja(i)->rodzaj() == rodzaj)
            return m->funkcja(i);
    }
    return nullptr;
}

void TestLogiLacza::odswiez()
{
    BlokadaSilnika blokada;
    m_okno->odswiezWszystko();
}

void TestLogiLacza::odbierz(const QByteArray& dane)
{
    symulator::RamkaSymulatora r;
    r.nadawca = symulator::adresTestera(0x10);
    r.odbiorca = symulator::adresProgramu;
    r.dane = dane;
    const QByteArray bajty = symulator::zbudujRamke(r);
    BlokadaSilnika blokada;
    m_okno->odbierzBajty(reinterpret_cast<const quint8*>(bajty.constData()), bajty.size());
}

QStringList TestLogiLacza::wyslane(const char* lista) const
{
    return bezNumerow(m_okno->oknoOdpytaj->findChild<WidokLogu*>(QLatin1String(lista))->wszystkie());
}

void TestLogiLacza::kazdaWyslanaRamkaWKolejnosci()
{
    uruchom();
    Funkcja* reczna = funkcjaRodzaju(12);
    Funkcja* status = funkcjaRodzaju(6);
    QVERIFY(reczna && status);
    const QByteArray odpowiedz("0\x41\x01", 3);
    // Four frames between two refreshes, the manual function three times,
    // each written at a transmit tick and answered before the next.
    const QStringList teksty{"41 37 01", "41 37 02", "41 37 03"};
    QStringList oczekiwaneDane;
    QStringList oczekiwaneRamki;
    auto dotarly = [&](int ile) {
        const QVector<symulator::RamkaSymulatora> ramki = m_pty->ramki(ile);
        for (const symulator::RamkaSymulatora& r : ramki) {
            oczekiwaneDane << hex(r.dane);
            oczekiwaneRamki << hex(symulator::zbudujRamke(r));
        }
        return ramki.size();
    };
    for (int i = 0; i < 4; ++i) {
        Funkcja* f = i == 1 ? status : reczna;
        {
            BlokadaSilnika blokada;
            if (f == reczna)
                f->daneRamki()->ustawDane(teksty.at(i == 0 ? 0 : i - 1));
            f->daneRamki()->ustawDoWyslania(true);
        }
        m_okno->wyslijOczekujace();
        m_okno->onTimerTick();
        QCOMPARE(dotarly(1), 1);
        odbierz(odpowiedz);
    }
    // Two flagged in one pass: the status request goes, the manual function
    // leaves the ring at the next tick while the reply is awaited and is
    // dropped. It never reached the port, so it is no line of the log.
    {
        BlokadaSilnika blokada;
        reczna->daneRamki()->ustawDane(QStringLiteral("41 37 04"));
        reczna->daneRamki()->ustawDoWyslania(true);
        status->daneRamki()->ustawDoWyslania(true);
    }
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    m_okno->onTimerTick();
    QCOMPARE(dotarly(1), 1);
    QVERIFY(oczekiwaneDane.last() == QStringLiteral("30 21 00 "));
    odbierz(odpowiedz);
    odswiez();
    auto* dane = m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetDane");
    auto* ramki = m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetRamka");
    // Numbered on from the frames the start-up sent before the log was cleared.
    QVERIFY(dane->liczba() > 0);
    const int pierwszy = dane->tekst(0).left(10).trimmed().toInt();
    for (int i = 0; i < oczekiwaneDane.size(); ++i) {
        const QString numer = QStringLiteral("%1").arg(pierwszy + i, 5).leftJustified(10);
        oczekiwaneDane[i].prepend(numer);
        oczekiwaneRamki[i].prepend(numer);
    }
    QCOMPARE(dane->wszystkie(), oczekiwaneDane);
    QCOMPARE(ramki->wszystkie(), oczekiwaneRamki);
    QVERIFY(dane->wszystkie().at(0).endsWith(QStringLiteral("41 37 01 ")));
    QVERIFY(dane->wszystkie().at(2).endsWith(QStringLiteral("41 37 02 ")));
    QVERIFY(dane->wszystkie().at(3).endsWith(QStringLiteral("41 37 03 ")));
    // A quiet refresh adds nothing.
    odswiez();
    QCOMPARE(dane->liczba(), 5);

    // Logging switched off for a function keeps its frames out.
    {
        BlokadaSilnika blokada;
        reczna->daneRamki()->ustawRejestrowanie(false);
        reczna->daneRamki()->ustawDoWyslania(true);
    }
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    QCOMPARE(m_pty->ramki().size(), 1);
    odswiez();
    QCOMPARE(dane->liczba(), 5);
}

void TestLogiLacza::kazdaOdpowiedzWKolejnosci()
{
    uruchom();
    auto* dane = m_okno->oknoOdpowiedz->findChild<WidokLogu*>("listWidgetDane");
    auto* ramki = m_okno->oknoOdpowiedz->findChild<WidokLogu*>("listWidgetRamka");
    const int przed = dane->liczba();
    // Three replies within one refresh period, two of them cut from one read.
    const QByteArray r1("0\x41\x01", 3);
    const QByteArray r2("0\x41\x02", 3);
    const QByteArray r3("X\x42\x03\x04", 4);
    odbierz(r1);
    m_okno->onTimerTick_2(); // takes the engine's lock itself
    odbierz(r2);
    odbierz(r3);
    m_okno->onTimerTick_2(); // takes the engine's lock itself
    odswiez();
    QCOMPARE(dane->liczba(), przed + 3);
    auto linia = [](int numer, const QByteArray& b) {
        return QStringLiteral("%1").arg(numer, 5).leftJustified(10) +
               tekstHex(reinterpret_cast<const quint8*>(b.constData()), b.size());
    };
    QCOMPARE(dane->tekst(przed), linia(przed + 1, r1));
    QCOMPARE(dane->tekst(przed + 1), linia(przed + 2, r2));
    QCOMPARE(dane->tekst(przed + 2), linia(przed + 3, r3));
    symulator::RamkaSymulatora r;
    r.nadawca = symulator::adresTestera(0x10);
    r.odbiorca = symulator::adresProgramu;
    r.dane = r3;
    QCOMPARE(ramki->tekst(przed + 2), linia(przed + 3, symulator::zbudujRamke(r)));
    QCOMPARE(dane->biezacyWiersz(), przed + 2);
}

void TestLogiLacza::restartNieNiesieStarychRamek()
{
    uruchom();
    Funkcja* reczna = funkcjaRodzaju(12);
    {
        BlokadaSilnika blokada;
        reczna->daneRamki()->ustawDoWyslania(true);
    }
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    odbierz(QByteArray("0\x41\x01", 3));
    m_okno->onTimerTick_2(); // takes the engine's lock itself
    QCOMPARE(m_okno->kolejkaWyslanych.liczba(), 1);
    QCOMPARE(m_okno->kolejkaOdebranych.liczba(), 1);
    // Frames still queued for the logs belong to the module a restart
    // deletes: the new logs start empty.
    m_okno->restartuj();
    QCOMPARE(m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetDane")->liczba(), 0);
    QCOMPARE(m_okno->oknoOdpowiedz->findChild<WidokLogu*>("listWidgetDane")->liczba(), 0);
}

void TestLogiLacza::programZTesteremPrzezPty()
{
    m_lacze = std::make_unique<lacze::ParaLacza>();
    QCOMPARE(m_lacze->uruchom(), QString());
    StronaTestera& strona = m_lacze->strona;

    // The program runs as a user starts it, the pair's end stored as its
    // port, so the port dialog opens it.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    QCOMPARE(przejdzStartZPortem(m_okno.get()), QString());
    QTRY_VERIFY(m_okno->timerNadawania.isActive());
    Funkcja* status = funkcjaRodzaju(6);
    QVERIFY(status);

    // The line panel sends the tester its polling mode until a status
    // reports it; then the link carries only the periodic status request,
    // which stays off while the frames below are counted.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            BlokadaSilnika blokada;
            return m_okno->biezacyModul()->status()->bajty[18] == 9;
        }(),
        8000);
    m_okno->timerOdswiezania.stop();
    {
        BlokadaSilnika blokada;
        status->ustawPowtarzanie(false, 0);
    }
    QTRY_VERIFY([this] {
        BlokadaSilnika blokada;
        return m_okno->flagaOdebrane == 1 && m_okno->buforNadawczy->indeksy().odczyt() == m_okno->buforNadawczy->indeksy().zapis();
    }());
    QTRY_COMPARE(m_okno->biezacyModul()->zapisOdebranych()->ramka(),
                 hex(symulator::zbudujRamke(symulator::rozetnijRamki(strona.wyslane).last())));
    const int wczesniejsze = symulator::rozetnijRamki(strona.wyslane).size();

    // Several commands, each answered, and then three frames of the tester's
    // own, all between two refreshes of the logs.
    for (int i = 0; i < 4; ++i) {
        const int przed = strona.sim.odebrane().size();
        {
            BlokadaSilnika blokada;
            status->daneRamki()->ustawDane(status->daneSlotu(0));
            status->daneRamki()->ustawDoWyslania(true);
        }
        QTRY_VERIFY(strona.sim.odebrane().size() > przed);
        // The reply is back and the link free for the next command.
        QTRY_VERIFY(m_okno->flagaOdebrane == 1);
    }
    strona.sim.wyslijZapytanie(0x21);
    strona.sim.wyslijStatus();
    strona.sim.wyslijZapytanie(0x22);
    // Written at once: wait until the dispatch has handed the last one over.
    const QVector<symulator::RamkaSymulatora> ramkiTestera = symulator::rozetnijRamki(strona.wyslane);
    QCOMPARE(ramkiTestera.size(), wczesniejsze + 7);
    QTRY_COMPARE(m_okno->biezacyModul()->zapisOdebranych()->ramka(), hex(symulator::zbudujRamke(ramkiTestera.last())));
    m_okno->timerOdswiezania.start();

    // Every frame the tester got is in the sent-frames log, in order, and
    // every reply and frame of its own in the received-frames log.
    auto* wyslaneDane = m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetDane");
    auto* wyslaneRamki = m_okno->oknoOdpytaj->findChild<WidokLogu*>("listWidgetRamka");
    auto* odebraneDane = m_okno->oknoOdpowiedz->findChild<WidokLogu*>("listWidgetDane");
    auto* odebraneRamki = m_okno->oknoOdpowiedz->findChild<WidokLogu*>("listWidgetRamka");
    // The tester keeps answering the program's periodic status request, so
    // what is expected is read again at every try.
    auto odebraneOczekiwane = [&](bool ramki) {
        QStringList teksty;
        for (const symulator::RamkaSymulatora& r : symulator::rozetnijRamki(strona.wyslane)) {
            if (r.dane.startsWith('2') || r.dane.startsWith('3'))
                continue; // the automatic logs' frames
            teksty << hex(ramki ? symulator::zbudujRamke(r) : r.dane);
        }
        return teksty;
    };
    QTRY_COMPARE(bezNumerow(odebraneRamki->wszystkie()), odebraneOczekiwane(true));
    QTRY_COMPARE(bezNumerow(odebraneDane->wszystkie()), odebraneOczekiwane(false));
    QVERIFY(odebraneDane->liczba() >= 7);

    // Every frame the tester got is in the sent-frames log, in order, and
    // nothing else: a frame the engine dropped never reached the port.
    QStringList wyslaneOczekiwane;
    for (const symulator::RamkaSymulatora& r : strona.sim.odebrane())
        wyslaneOczekiwane << hex(symulator::zbudujRamke(r));
    QTRY_COMPARE(bezNumerow(wyslaneRamki->wszystkie()), wyslaneOczekiwane);
    QCOMPARE(bezNumerow(wyslaneDane->wszystkie()).size(), wyslaneOczekiwane.size());
    QCOMPARE(wyslaneDane->biezacyWiersz(), wyslaneDane->liczba() - 1);
    QCOMPARE(odebraneDane->biezacyWiersz(), odebraneDane->liczba() - 1);
}

void TestLogiLacza::wyslaneToRamkiTestera_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::newRow("bez portu, powtarzanie trwa") << int(BezPortu);
    QTest::newRow("tester odpowiada po 250 ms, powtarzanie trwa") << int(WolnyTester);
    QTest::newRow("kliknięcia, gdy odpowiedź zginęła") << int(ZgubionaOdpowiedz);
}

// The sent-frames log is the manual function's word to the user: it lists
// exactly the frames the tester got, in order, numbered from 1, and none of
// those the engine dropped (no port, or a reply still awaited).
void TestLogiLacza::wyslaneToRamkiTestera()
{
    QFETCH(int, przypadek);
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    u.flagi.funkcjaReczna = 1;
    u.flagi.funkcjaWyslana = 1;
    if (przypadek != BezPortu) {
        m_lacze = std::make_unique<lacze::ParaLacza>();
        QCOMPARE(m_lacze->uruchom(), QString());
        u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
        if (przypadek == WolnyTester)
            m_lacze->strona.sim.opoznijOdpowiedz([](const QByteArray&) { return true; }, 250, -1);
    }
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    QCOMPARE(przypadek == BezPortu ? zamknijDialogiStartu(m_okno.get()) : przejdzStartZPortem(m_okno.get()),
             QString());
    QTRY_VERIFY(m_okno->timerNadawania.isActive());

    const QByteArray rozkaz = QByteArray::fromHex("3143");
    auto dotarlo = [this](const QByteArray& dane = QByteArray()) {
        return !m_lacze ? 0 : dane.isEmpty() ? m_lacze->strona.liczba() : m_lacze->strona.ile(dane);
    };
    // Frames taken out of the transmit ring so far, written or dropped (no
    // window here asks for the ring to be cleared).
    auto zdjete = [this] {
        BlokadaSilnika blokada;
        return m_okno->buforNadawczy->indeksy().odczyt();
    };
    WidgetFunkcja* okno = m_okno->oknoFunkcja;
    auto* linia = okno->findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy"));
    auto* wyslij = okno->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"));
    auto* powtarzaj = okno->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QVERIFY(okno->isVisible());
    QApplication::setActiveWindow(m_okno.get());
    linia->clear();
    linia->setFocus();
    QTRY_VERIFY(linia->hasFocus());
    QTest::keyClicks(linia, QStringLiteral("31 43"));

    if (przypadek == ZgubionaOdpowiedz) {
        // Once a status reports the polling mode, the line panel stops
        // sending it; right after the next periodic status request has been
        // answered, the one after is seconds away. The command's answer is
        // lost, and three more clicks come while the engine still awaits it.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                BlokadaSilnika blokada;
                return m_okno->biezacyModul()->status()->bajty[18] == 9;
            }(),
            15000);
        const QByteArray zapytanie = QByteArray::fromHex("302100");
        const int przed = dotarlo(zapytanie);
        QTRY_VERIFY_WITH_TIMEOUT(dotarlo(zapytanie) > przed, 5000);
        QTRY_VERIFY([this] {
            BlokadaSilnika blokada;
            return m_okno->flagaOdebrane == 1;
        }());
        m_lacze->strona.sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(rozkaz));
        QTest::mouseClick(wyslij, Qt::LeftButton);
        QTRY_COMPARE(dotarlo(rozkaz), 1);
        for (int i = 0; i < 3; ++i) {
            const int z = zdjete();
            QTest::mouseClick(wyslij, Qt::LeftButton);
            QTRY_VERIFY(zdjete() > z);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            linieListy(m_okno.get(), "listWidgetError").contains(QStringLiteral("Error FlagaOdebrane, ilość: 1 ")),
            5000);
        QCOMPARE(dotarlo(rozkaz), 1);
    } else {
        // "Powtarzaj" with a period of 100 ms: a slow tester keeps a reply
        // awaited for five ticks, while two repetitions come up.
        {
            BlokadaSilnika blokada;
            funkcjaRodzaju(12)->ustawOkres(100, 0);
        }
        QTest::mouseClick(powtarzaj, Qt::LeftButton);
        QVERIFY(powtarzaj->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(zdjete() - dotarlo() >= 10 && (przypadek == BezPortu || dotarlo(rozkaz) >= 5), 15000);
        QTest::mouseClick(powtarzaj, Qt::LeftButton);
        QVERIFY(!powtarzaj->isChecked());
    }
    // Frames were dropped.
    QVERIFY2(zdjete() - dotarlo() >= 3, qPrintable(QStringLiteral("%1 taken, %2 arrived").arg(zdjete()).arg(dotarlo())));

    QSignalSpy odswiezenia(&m_okno->timerOdswiezania, &QTimer::timeout);
    QTRY_VERIFY(odswiezenia.size() >= 2);
    // The periodic status request still goes: what is expected is read
    // again at every try.
    auto oczekiwane = [this](bool ramki) {
        QStringList teksty;
        if (m_lacze) {
            for (const symulator::RamkaSymulatora& r : m_lacze->strona.sim.odebrane())
                teksty << hex(ramki ? symulator::zbudujRamke(r) : r.dane);
        }
        return teksty;
    };
    QTRY_COMPARE_WITH_TIMEOUT(wyslane("listWidgetRamka"), oczekiwane(true), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(wyslane("listWidgetDane"), oczekiwane(false), 10000);
}

LACZE_TEST_MAIN(TestLogiLacza)
#include "test_logilacza.moc"

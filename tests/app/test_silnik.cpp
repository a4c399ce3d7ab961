// The link engine step by step: the worker and the timers are stopped and
// the test calls the handlers itself, with the main window's real port open
// on a pseudo-terminal whose other end the test reads and writes. Frames are
// built and cut with the simulated tester's own framing code.
#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/realtime.h"
#include "link/bufory.h"
#include "link/danetestera.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/logitestow.h"
#include "link/modulcentrali.h"
#include "pomocnicyokna.h"
#include "support/koniecpty.h"
#include "support/symulatortestera.h"
#include "windows/widgetkonfig.h"

#include <QtTest>

#include <memory>

using namespace symulator;

namespace {
// The tester's answers: its address with firmware 2.3, control bit 0 clear.
QByteArray odTestera(const QByteArray& dane, quint32 nadawca = adresTestera(0x23))
{
    RamkaSymulatora r;
    r.nadawca = nadawca;
    r.odbiorca = adresProgramu;
    r.sterowanie = 0x00;
    r.sekwencja = 7;
    r.dane = dane;
    return zbudujRamke(r);
}

}

class TestSilnik : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kolejkowanieINaglowek();
    void jednaRamkaWDrodze();
    void numerySekwencjiZawijaja();
    void ramkaBezDanychNieWychodzi();
    void powtorzeniaWTakcie();
    void czasOczekiwaniaOdZapisu_data();
    void czasOczekiwaniaOdZapisu();
    void odpowiedzZwalniaLacze();
    void odbiorWKawalkach_data();
    void odbiorWKawalkach();
    void zaDlugaRamkaOdrzucona();
    void rozdzialPoPierwszymBajcie_data();
    void rozdzialPoPierwszymBajcie();
    void komunikatyTestera_data();
    void komunikatyTestera();
    void bezPortuRamkiPrzepadaja();
    void ramkaLiniiKonczyCisze_data();
    void ramkaLiniiKonczyCisze();

private:
    Funkcja* funkcjaRodzaju(int rodzaj) const;
    QStringList bledy() const;
    void odbierzZPortu(const QByteArray& bajty, int ramek = 1);

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<KoniecPty> m_pty;
    std::unique_ptr<MainWindow> m_okno;
};

void TestSilnik::init()
{
    m_katalog = std::make_unique<KatalogRoboczy>();
    QVERIFY(zapiszKonfiguracjeTestu(ustawieniaDomyslne()));
    m_okno = std::make_unique<MainWindow>();
    m_okno->watek->zatrzymaj();
    m_okno->watek->wait();
    m_okno->timerOdswiezania.stop();
    odrzucOczekujace(m_okno->biezacyModul(), m_okno->buforNadawczy);
    // Frames queued by the worker took sequence numbers: the tests count from 1.
    m_okno->sekwencje[0] = 0;
    m_pty = std::make_unique<KoniecPty>();
    QVERIFY(!m_pty->nazwa().isEmpty());
    QSerialPort* port = m_okno->portLacza();
    port->setPortName(m_pty->nazwa());
    QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
    connect(port, &QSerialPort::readyRead, m_okno.get(), &MainWindow::onReadyRead);
}

void TestSilnik::cleanup()
{
    m_okno.reset();
    m_pty.reset();
    m_katalog.reset();
}

Funkcja* TestSilnik::funkcjaRodzaju(int rodzaj) const
{
    ModulCentrali* m = m_okno->biezacyModul();
    for (int i = 0; i < m->liczbaFunkcji(); ++i) {
        if (m->funkcja(i)->rodzaj() == rodzaj)
            return m->funkcja(i);
    }
    return nullptr;
}

QStringList TestSilnik::bledy() const
{
    m_okno->przeniesBledy();
    return linieListy(m_okno->oknoKonfig, "listWidgetError");
}

// The bytes as the tester would send them, read by the port's own handler
// until `ramek` frames have reached the receive ring: a frame may come in
// several reads, each when the machine gets to it.
void TestSilnik::odbierzZPortu(const QByteArray& bajty, int ramek)
{
    const int przed = m_okno->buforOdbiorczy->indeksy().zapis();
    m_pty->pisz(bajty);
    QTRY_COMPARE_WITH_TIMEOUT(m_okno->buforOdbiorczy->indeksy().zapis(), przed + ramek, 5000);
}

void TestSilnik::kolejkowanieINaglowek()
{
    Funkcja* status = funkcjaRodzaju(6);
    Funkcja* reczna = funkcjaRodzaju(12);
    reczna->daneRamki()->ustawDane(QStringLiteral("31 43"));
    reczna->daneRamki()->ustawDoWyslania(true);
    status->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();

    // In the module's order of functions, each with the next sequence number.
    const QByteArray pierwsza = SymulatorTestera::ramkaProgramu(QByteArray::fromHex("302100"), 1);
    const QByteArray druga = SymulatorTestera::ramkaProgramu(QByteArray::fromHex("3143"), 2);
    DaneRamki* d = status->daneRamki();
    QVERIFY(!d->doWyslania());
    // Queued is not yet sent: the function's record of its sent frame waits
    // for the write.
    QVERIFY(!d->wyslana());

    // A command flagged twice before a pass goes once.
    m_okno->onTimerTick();
    QCOMPARE(m_pty->czytajRamki(), pierwsza);
    QCOMPARE(m_okno->flagaOdebrane, quint8(0));
    QVERIFY(d->wyslana());
    QCOMPARE(d->daneTekst(), QStringLiteral("30 21 00 "));
    QCOMPARE(d->ramkaTekst(), QString::fromLatin1(pierwsza.toHex(' ')) + QLatin1Char(' '));

    // The second is written once the reply has come.
    QVERIFY(!reczna->daneRamki()->wyslana());
    odbierzZPortu(odTestera(QByteArray::fromHex("41") + QByteArray(40, '\0')));
    m_okno->onTimerTick();
    QCOMPARE(m_pty->czytajRamki(), druga);
    QVERIFY(reczna->daneRamki()->wyslana());
    QCOMPARE(reczna->daneRamki()->ramkaTekst(), QString::fromLatin1(druga.toHex(' ')) + QLatin1Char(' '));
}

void TestSilnik::jednaRamkaWDrodze()
{
    Funkcja* status = funkcjaRodzaju(6);
    status->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();
    status->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    QCOMPARE(m_pty->czytajRamki(), SymulatorTestera::ramkaProgramu(QByteArray::fromHex("302100"), 1));
    QCOMPARE(status->daneRamki()->zapisane(), 1);
    QCOMPARE(status->daneRamki()->porzucone(), 0);
    // The second leaves the ring while the reply is awaited: dropped, and
    // counted as such for its command, which may then go again.
    m_okno->onTimerTick();
    QCOMPARE(m_pty->czytaj(), QByteArray());
    QCOMPARE(status->daneRamki()->zapisane(), 1);
    QCOMPARE(status->daneRamki()->porzucone(), 1);
    quint8 r[BuforRamek::rozmiarSlotu + 1];
    int n = 0;
    QCOMPARE(m_okno->buforNadawczy->pobierzWysylana(r, &n, r, &n), 0);
    QVERIFY(bledy().isEmpty());
}

void TestSilnik::numerySekwencjiZawijaja()
{
    m_okno->sekwencje[0] = 254;
    Funkcja* status = funkcjaRodzaju(6);
    QByteArray wyjscie;
    for (int i = 0; i < 3; ++i) {
        status->daneRamki()->ustawDoWyslania(true);
        m_okno->wyslijOczekujace();
        m_okno->onTimerTick();
        wyjscie += m_pty->czytajRamki();
        m_okno->flagaOdebrane = 1;
    }
    QVector<quint8> numery;
    for (const RamkaSymulatora& r : rozetnijRamki(wyjscie))
        numery << r.sekwencja;
    QCOMPARE(numery, (QVector<quint8>{255, 0, 1}));
}

void TestSilnik::ramkaBezDanychNieWychodzi()
{
    Funkcja* reczna = funkcjaRodzaju(12);
    reczna->ustawDaneSlotu(QStringLiteral("31 4G"), 0);
    QCOMPARE(reczna->daneRamki()->ustawDane(reczna->daneSlotu(0)), 0);
    reczna->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();
    QVERIFY(!reczna->daneRamki()->doWyslania());
    QVERIFY(!reczna->daneRamki()->wyslana());
    m_okno->onTimerTick();
    QCOMPARE(m_pty->czytaj(), QByteArray());
    QCOMPARE(bledy(), QStringList{QStringLiteral("Error brak danych: %1 ").arg(reczna->nazwa())});
}

void TestSilnik::powtorzeniaWTakcie()
{
    Funkcja* reczna = funkcjaRodzaju(12);
    reczna->ustawDaneSlotu(QStringLiteral("31 43"), 2);
    reczna->ustawOkres(5000, 2);
    reczna->ustawPowtarzanie(true, 2);
    int wyslane = 0;
    for (int i = 1; i <= 250; ++i) {
        m_okno->taktPowtorzen();
        if (reczna->daneRamki()->doWyslania()) {
            QCOMPARE(i % 100, 0);
            ++wyslane;
            reczna->daneRamki()->ustawDoWyslania(false);
            // The text is parsed again at every firing.
            reczna->ustawDaneSlotu(QStringLiteral("31 44"), 2);
        }
    }
    QCOMPARE(wyslane, 2);
    QCOMPARE(tekstHex(reczna->daneRamki()->bajty(), reczna->daneRamki()->dlugosc()), QStringLiteral("31 44 "));
    // The busy dialog's stopwatch runs with the repetitions.
    m_okno->stan.licznikCzasuWlaczony = 1;
    m_okno->stan.czasOperacjiMs = 0;
    for (int i = 0; i < 4; ++i)
        m_okno->taktPowtorzen();
    QCOMPARE(m_okno->stan.czasOperacjiMs, 200);

    // A way out has the link to itself: the slot stands still meanwhile,
    // the stopwatch goes on, and the slot takes up its count afterwards.
    reczna->daneRamki()->ustawDoWyslania(false);
    m_okno->stan.wyjscieTrwa = 1;
    for (int i = 0; i < 250; ++i) {
        m_okno->taktPowtorzen();
        QVERIFY(!reczna->daneRamki()->doWyslania());
    }
    QCOMPARE(m_okno->stan.czasOperacjiMs, 200 + 250 * 50);
    m_okno->stan.wyjscieTrwa = 0;
    int takty = 0;
    while (!reczna->daneRamki()->doWyslania() && takty < 200) {
        m_okno->taktPowtorzen();
        ++takty;
    }
    // 50 ticks had passed since its last firing, 4 of them above.
    QCOMPARE(takty, 46);
}

void TestSilnik::czasOczekiwaniaOdZapisu_data()
{
    QTest::addColumn<bool>("szum");
    QTest::newRow("cisza") << false;
    QTest::newRow("śmieci na linii") << true;
}

void TestSilnik::czasOczekiwaniaOdZapisu()
{
    QFETCH(bool, szum);
    // As after a long quiet spell: the counter stands where an unanchored
    // check would fire on the very tick of the write.
    m_okno->licznikOczekiwania = 51;
    Funkcja* status = funkcjaRodzaju(6);
    status->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    QCOMPARE(m_okno->flagaOdebrane, quint8(0));
    QVERIFY(!m_pty->czytajRamki().isEmpty());

    for (int takt = 2; takt <= 51; ++takt) {
        if (szum) {
            // Garbage is reported but does not restart the wait.
            const quint8 smiec = 0x55;
            m_okno->odbierzBajty(&smiec, 1);
        }
        m_okno->onTimerTick();
        QCOMPARE(m_okno->flagaOdebrane, quint8(0));
    }
    QVERIFY(!bledy().contains(QStringLiteral("Error FlagaOdebrane, ilość: 1 ")));
    m_okno->onTimerTick();
    QCOMPARE(m_okno->flagaOdebrane, quint8(1));
    const QStringList linie = bledy();
    QCOMPARE(linie.first(), QStringLiteral("Error FlagaOdebrane, ilość: 1 "));
    QCOMPARE(linie.count(QStringLiteral("Error FlagaOdebrane, ilość: 1 ")), 1);
    if (szum)
        QCOMPARE(linie.at(1), QStringLiteral("Error nr 1, ilość: 50, ileRamka: 1 "));
}

void TestSilnik::odpowiedzZwalniaLacze()
{
    Funkcja* status = funkcjaRodzaju(6);
    status->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    QCOMPARE(m_okno->flagaOdebrane, quint8(0));
    for (int i = 0; i < 10; ++i)
        m_okno->onTimerTick();
    QCOMPARE(m_okno->licznikOczekiwania, 11);
    odbierzZPortu(odTestera(QByteArray::fromHex("41") + QByteArray(40, '\0')));
    QCOMPARE(m_okno->flagaOdebrane, quint8(1));
    QCOMPARE(m_okno->licznikOczekiwania, 0);
    QCOMPARE(m_okno->wersjaTestera, quint8(0x23));
    QVERIFY(bledy().isEmpty());
}

void TestSilnik::odbiorWKawalkach_data()
{
    QTest::addColumn<int>("ramek");
    QTest::addColumn<int>("danych");
    QTest::newRow("dwie ramki w jednym odczycie") << 2 << 10;
    QTest::newRow("więcej niż bufor odczytu") << 30 << 100;
}

void TestSilnik::odbiorWKawalkach()
{
    QFETCH(int, ramek);
    QFETCH(int, danych);
    QByteArray strumien;
    for (int i = 0; i < ramek; ++i)
        strumien += odTestera(QByteArray(1, 'X') + QByteArray(danych - 1, char(i)));
    odbierzZPortu(strumien, ramek);
    QCOMPARE(m_okno->buforOdbiorczy->indeksy().zapis(), ramek);
    QVERIFY(bledy().isEmpty());
    m_okno->onTimerTick_2();
    // The last one is what the received-frames record holds.
    QCOMPARE(m_okno->biezacyModul()->zapisOdebranych()->dane().left(6),
             QStringLiteral("58 %1 ").arg(ramek - 1, 2, 16, QLatin1Char('0')));
}

void TestSilnik::zaDlugaRamkaOdrzucona()
{
    m_okno->flagaOdebrane = 0;
    // Too long for the ring: the wait is for its error line.
    odbierzZPortu(odTestera(QByteArray(2500, 'X')), 0);
    QTRY_COMPARE(bledy().size(), 1);
    QCOMPARE(bledy().first(), QStringLiteral("Error ramka za długa: 2516 B, ilość: 1 "));
    QCOMPARE(m_okno->buforOdbiorczy->indeksy().zapis(), 0);
    // It was a complete frame all the same.
    QCOMPARE(m_okno->flagaOdebrane, quint8(1));
    // The next one goes through.
    odbierzZPortu(odTestera(QByteArray(2000, 'X')));
    QTRY_COMPARE(m_okno->buforOdbiorczy->indeksy().zapis(), 1);
}

void TestSilnik::rozdzialPoPierwszymBajcie_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<quint32>("nadawca");
    QTest::addColumn<QString>("zapis");

    QTest::newRow("'3' ramka elementu") << QByteArray::fromHex("3342010203") << adresTestera(0x23) << "wlasne";
    QTest::newRow("'2' odczyt") << QByteArray::fromHex("32410102") << adresTestera(0x23) << "auto";
    QTest::newRow("'1' status") << QByteArray::fromHex("31420102") << adresTestera(0x23) << "odebrane";
    QTest::newRow("nieznany pierwszy bajt") << QByteArray::fromHex("5a0102") << adresTestera(0x23) << "odebrane";
    QTest::newRow("nadawca 0") << QByteArray::fromHex("31420102") << 0u << "zaden";
}

void TestSilnik::rozdzialPoPierwszymBajcie()
{
    QFETCH(QByteArray, dane);
    QFETCH(quint32, nadawca);
    QFETCH(QString, zapis);
    ModulCentrali* m = m_okno->biezacyModul();
    m_okno->stan.taktyBezRamki = 40;
    const QByteArray ramka = odTestera(dane, nadawca);
    odbierzZPortu(ramka);
    m_okno->onTimerTick_2();
    QCOMPARE(m_okno->stan.taktyBezRamki, 0);

    const bool wlasne = m->zapisAutoWlasnych()->nowaRamka();
    const bool autoOdp = m->zapisAutoOdpowiedzi()->nowaRamka();
    const bool odebrane = m->zapisOdebranych()->nowaRamka();
    QCOMPARE(wlasne, zapis == QLatin1String("wlasne"));
    QCOMPARE(autoOdp, zapis == QLatin1String("auto"));
    QCOMPARE(odebrane, zapis == QLatin1String("odebrane"));
    ZapisRamki* z = wlasne ? m->zapisAutoWlasnych() : autoOdp ? m->zapisAutoOdpowiedzi() : m->zapisOdebranych();
    if (zapis != QLatin1String("zaden")) {
        QCOMPARE(z->ramka(), QString::fromLatin1(ramka.toHex(' ')) + QLatin1Char(' '));
        QCOMPARE(z->dane(), QString::fromLatin1(dane.toHex(' ')) + QLatin1Char(' '));
        QCOMPARE(int(m->wersjaOprogramowania()), 0x23);
    } else {
        QCOMPARE(int(m->wersjaOprogramowania()), 0);
    }
}

void TestSilnik::komunikatyTestera_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<int>("log");

    QTest::newRow("restart, rodzaj 0") << QByteArray::fromHex("3260000052657374617274") << "Restart" << true << -1;
    QTest::newRow("test pętli, rodzaj 3") << QByteArray::fromHex("32600300") + "Petla OK" << "Petla OK" << false << 3;
    QTest::newRow("bajty od 0x80 jako Latin-1") << QByteArray::fromHex("32600300b3f1") << QStringLiteral("\u00b3\u00f1")
                                                << false << 3;
    QTest::newRow("krótszy niż 4 bajty") << QByteArray::fromHex("326003") << QString() << false << 3;
    QTest::newRow("bez rodzaju") << QByteArray::fromHex("3260") << QString() << false << -1;
}

void TestSilnik::komunikatyTestera()
{
    QFETCH(QByteArray, dane);
    QFETCH(QString, tekst);
    QFETCH(bool, restart);
    QFETCH(int, log);
    ModulCentrali* m = m_okno->biezacyModul();
    odbierzZPortu(odTestera(dane));
    m_okno->onTimerTick_2();

    ZapisRamki* z = m->zapisAutoOdpowiedzi();
    QCOMPARE(z->komunikat(), tekst);
    QCOMPARE(z->dane(), tekst);
    QVERIFY(z->nowaRamka());
    QCOMPARE(m->zresetowany(), restart);
    if (log >= 0) {
        LogTestu* l = m->logiTestow()->log(log);
        QCOMPARE(l->liczba(), 1);
        QCOMPARE(l->linia(0), tekst);
    }
    // The message window took it at once, during the dispatch.
    // (A numbered line with no text is the bare number.)
    const QString linia = tekst.isEmpty() ? QStringLiteral("    1") : QStringLiteral("    1     ") + tekst;
    QCOMPARE(linieListy(m_okno->oknoKonfig, "listWidgetDane"), QStringList{linia});
}

void TestSilnik::bezPortuRamkiPrzepadaja()
{
    m_okno->portLacza()->close();
    Funkcja* status = funkcjaRodzaju(6);
    status->daneRamki()->ustawDoWyslania(true);
    m_okno->wyslijOczekujace();
    m_okno->onTimerTick();
    QCOMPARE(m_okno->flagaOdebrane, quint8(1));
    quint8 r[BuforRamek::rozmiarSlotu + 1];
    int n = 0;
    QCOMPARE(m_okno->buforNadawczy->pobierzWysylana(r, &n, r, &n), 0);
    // Nothing went out, so nothing is recorded as sent.
    QVERIFY(!status->daneRamki()->wyslana());
    QCOMPARE(m_okno->kolejkaWyslanych.liczba(), 0);
    for (int i = 0; i < 60; ++i)
        m_okno->onTimerTick();
    QVERIFY(bledy().isEmpty());
    QCOMPARE(m_okno->stan.taktyBezRamki, 61);
}

void TestSilnik::ramkaLiniiKonczyCisze_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<bool>("statusPo");
    QTest::addColumn<bool>("linia");
    const QByteArray stan = QByteArray::fromHex("3342010500006003123456789a00");
    QTest::newRow("stan elementu") << stan << false << true;
    QTest::newRow("stan elementu, za nim status") << stan << true << true;
    QTest::newRow("sam znacznik 'B'") << QByteArray::fromHex("3342") << false << true;
    QTest::newRow("bez rodzaju ramki") << QByteArray::fromHex("334201050000") << false << true;
    QTest::newRow("inny znacznik") << QByteArray::fromHex("3343010500006003") << false << false;
}

// The line panel's silence counter goes back to 0 on any frame marked as the
// line's, even one too short to decode: the line spoke. A status message
// read with it changes nothing.
void TestSilnik::ramkaLiniiKonczyCisze()
{
    QFETCH(QByteArray, dane);
    QFETCH(bool, statusPo);
    QFETCH(bool, linia);
    StatusTestera* status = m_okno->biezacyModul()->status();
    for (int i = 0; i < 30; ++i)
        m_okno->onTimerTick();
    QCOMPARE(status->taktyBezRamkiLinii, 30u);
    QByteArray bajty = odTestera(dane);
    if (statusPo) {
        QByteArray komunikat(33, '\0');
        komunikat[0] = '1';
        komunikat[1] = char(0x21);
        bajty += odTestera(komunikat);
    }
    odbierzZPortu(bajty, statusPo ? 2 : 1);
    m_okno->onTimerTick_2();
    m_okno->onTimerTick();
    QCOMPARE(status->taktyBezRamkiLinii, linia ? 0u : 31u);
}

QTEST_MAIN(TestSilnik)
#include "test_silnik.moc"

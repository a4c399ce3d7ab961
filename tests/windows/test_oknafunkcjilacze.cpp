// The function windows in the running program, against the simulated tester
// over a real serial link (a socat pair found through the program's own port
// dialog): what the user sets in each window and the bytes that arrive at the
// tester, the tester's answers loading back into the windows, a command or
// its answer lost on the line, and the repeat periods set through the
// dialogs in the timing of the frames.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "link/danetestera.h"
#include "link/modulcentrali.h"

#include "app/narzedzia.h"
#include "app/pomocnicyokna.h"
#include "line/widgetautokonfiguracja.h"
#include "oknafunkcji.h"
#include "support/angielski.h"
#include "support/laczetestowe.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/dialogczypowtorz.h"
#include "windows/widgetfunkcja.h"
#include "windows/widgetodpowiedz.h"
#include "windows/widgetplikotworz.h"
#include "windows/widgetplikzapis.h"
#include "windows/widgetstatus.h"
#include "windows/widgetustawtrybp.h"
#include "windows/widgetwlacznasluch.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

using symulator::RamkaSymulatora;

namespace {

// The periodic status request, sent all the time in the background.
const QByteArray zapytanieOStatus = QByteArray::fromHex("302100");
// Its period as the program starts.
constexpr qint64 okresStatusu = 3000;
// The line configuration command: once the tester acknowledges it, the line
// panel asks for the status out of turn.
const QByteArray konfiguracja = QByteArray::fromHex("3120");

// What the line status panel sends on its own: the status request, the
// tester's automatic modes (polling until a status reports it), the answer
// to the tester's listening request.
bool ramkaPaneluLinii(const QByteArray& dane)
{
    static const QByteArray wlasne[] = {zapytanieOStatus, QByteArray::fromHex("312309"), QByteArray::fromHex("31230a"),
                                        QByteArray::fromHex("302200")};
    return std::find(std::begin(wlasne), std::end(wlasne), dane) != std::end(wlasne);
}

QString powtorz(const QString& grupa, int n)
{
    QStringList g;
    for (int i = 0; i < n; ++i)
        g << grupa;
    return g.join(QLatin1Char(' '));
}

template<class T>
T* okno(QWidget* glowne)
{
    // The mode-switch window is never placed in the main window.
    if (T* t = glowne->findChild<T*>())
        return t;
    for (QWidget* w : QApplication::allWidgets()) {
        if (T* t = qobject_cast<T*>(w))
            return t;
    }
    return nullptr;
}

void ustawOkres(QDialog* d, int min, int s, int ms)
{
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_min"))->setValue(min);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->setValue(s);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_ms"))->setValue(ms);
}

void ok(QDialog* d)
{
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// Whether arrivals keep a period, as far as a loaded machine lets them:
// each arrival is late by however long the transmit tick and the tester's
// read waited for their turn, so one interval may be off by that much, and
// a repetition that met a frame in flight is lost (one interval of two
// periods). The middle interval stays on the period all the same and the
// whole span allows few losses: half or twice the period still fails.
// Empty when they keep it, else the intervals.
QString pozaOkresem(const QVector<qint64>& czasy, qint64 okres)
{
    QVector<qint64> odstepy;
    QStringList opis;
    for (int i = 1; i < czasy.size(); ++i) {
        odstepy << czasy.at(i) - czasy.at(i - 1);
        opis << QString::number(odstepy.last());
    }
    if (odstepy.isEmpty())
        return QStringLiteral("no interval");
    std::sort(odstepy.begin(), odstepy.end());
    const qint64 srodkowy = odstepy.at(odstepy.size() / 2);
    const qint64 sredni = (czasy.last() - czasy.first()) / odstepy.size();
    if (srodkowy < okres * 85 / 100 || srodkowy > okres * 125 / 100 || sredni > okres * 3 / 2)
        return QStringLiteral("intervals %1 ms for a period of %2 ms").arg(opis.join(QLatin1Char(' '))).arg(okres);
    return QString();
}

} // namespace

class TestOknaFunkcjiLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void konfiguracjaLinii_data();
    void konfiguracjaLinii();
    void konfiguracjaZTestera_data();
    void konfiguracjaZTestera();
    void funkcjaReczna_data();
    void funkcjaReczna();
    void nasluch_data();
    void nasluch();
    void trybp();
    void okresFunkcjiRecznej();
    void powtarzanieLiniiBezRamki();
    void okresOdswiezaniaStatusu();
    void plikiTekstowe();
    // Last: each lost frame leaves a time-out in the errors list, which the
    // cases before check empty.
    void utraconyRozkaz_data();
    void utraconyRozkaz();
    void zastapioneKlikniecie_data();
    void zastapioneKlikniecie();

private:
    // The next frame the tester got, status requests left out; empty when
    // none came within `ms`.
    QByteArray nastepnaRamka(int ms = 4000);
    // Waits until the link is free for a command of the user's (see there).
    void czekajNaWolneLacze();
    // Arrival of the last status request sent on the period (see there).
    qint64 ostatnieOkresowe() const;
    // Does what the user does to send a command, on a free link, and
    // returns the frame that arrived (see there).
    QByteArray wyslijJakUzytkownik(const std::function<void()>& akcja);
    // Sends `tekst` from the manual window's last line and returns what arrived.
    QByteArray reczna(const QString& tekst);
    QStringList bledy() const { return linieListy(m_okno.get(), "listWidgetError"); }
    // Arrival times of the frames with this data since frame `od`.
    QVector<qint64> czasyRamek(const QByteArray& dane, int od) const;

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<lacze::ParaLacza> m_lacze;
    std::unique_ptr<MainWindow> m_okno;
    int m_przeczytane = 0;
    WidgetStatus* m_status = nullptr;
    WidgetFunkcja* m_funkcja = nullptr;
    WidgetWlaczNasluch* m_nasluch = nullptr;
    WidgetUstawTrybp* m_trybp = nullptr;
    WidokLogu* m_odebrane = nullptr;
};

void TestOknaFunkcjiLacze::initTestCase()
{
    m_katalog = std::make_unique<KatalogRoboczy>();
    m_lacze = std::make_unique<lacze::ParaLacza>();
    QCOMPARE(m_lacze->uruchom(), QString());

    // Expert mode with the manual and listening windows on screen; the port
    // stored from the last run, so the port dialog opens it by itself.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    u.flagi.funkcjaReczna = 1;
    u.flagi.wlaczNasluch = 1;
    u.flagi.funkcjaOdebrana = 1;
    u.flagi.oknoZapis = 1;
    u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    QCOMPARE(przejdzStartZPortem(m_okno.get()), QString());
    QApplication::setActiveWindow(m_okno.get());

    m_status = okno<WidgetStatus>(m_okno.get());
    m_funkcja = okno<WidgetFunkcja>(m_okno.get());
    m_nasluch = okno<WidgetWlaczNasluch>(m_okno.get());
    m_trybp = okno<WidgetUstawTrybp>(m_okno.get());
    QVERIFY(m_status && m_funkcja && m_nasluch && m_trybp);
    auto* odpowiedz = m_okno->findChild<WidgetOdpowiedz*>();
    QVERIFY(odpowiedz);
    m_odebrane = odpowiedz->findChild<WidokLogu*>(QStringLiteral("listWidgetDane"));
    QVERIFY(m_odebrane);
    QVERIFY(m_status->isVisible() && m_funkcja->isVisible() && m_nasluch->isVisible());
    // A tester that reports its loop reversed makes the element configuration
    // window start the autoconfiguration it has prepared; in its radio mode it
    // sends nothing, so the configurations sent here stay the only traffic.
    QTest::mouseClick(m_okno->findChild<WidgetAutokonfiguracja*>()->findChild<QRadioButton*>(
                          QStringLiteral("radioButtonRadio")),
                      Qt::LeftButton);
    // The link runs: the first status request is answered.
    QTRY_VERIFY_WITH_TIMEOUT(!m_lacze->strona.sim.odebrane().isEmpty(), 5000);
    QCOMPARE(m_lacze->strona.sim.odebrane().at(0).dane, zapytanieOStatus);
    // The line panel sends the tester its polling mode until a status
    // reports it; after that the link is the user's. A status request that
    // meets one of those awaiting its reply is dropped: the report may take
    // a few periods.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            BlokadaSilnika blokada;
            return m_okno->biezacyModul()->status()->bajty[18] == 9;
        }(),
        15000);
}

void TestOknaFunkcjiLacze::cleanupTestCase()
{
    m_okno.reset();
    m_lacze.reset();
    m_katalog.reset();
}

QByteArray TestOknaFunkcjiLacze::nastepnaRamka(int ms)
{
    const QVector<RamkaSymulatora>& odebrane = m_lacze->strona.sim.odebrane();
    QByteArray dane;
    (void)QTest::qWaitFor(
        [&] {
            while (m_przeczytane < odebrane.size()) {
                const RamkaSymulatora& r = odebrane.at(m_przeczytane++);
                if (!ramkaPaneluLinii(r.dane)) {
                    dane = r.dane;
                    return true;
                }
            }
            return false;
        },
        ms);
    return dane;
}

// The engine writes one frame at a time and drops a frame that comes up
// while it still awaits the reply to the last one, as a user's click may
// when it meets the periodic status request. So before each command of the
// test: every reply the tester wrote has reached the program (the
// received-frames log shows it), the line panel has sent what it sends in
// answer (a status request one refresh after the tester acknowledged a
// configuration), and the next periodic status request is more than a
// second away. That time is counted on the period from the last periodic
// request: the panel's own requests after a configuration come between
// them and say nothing of when the next one is due.
void TestOknaFunkcjiLacze::czekajNaWolneLacze()
{
    StronaTestera& s = m_lacze->strona;
    auto wszystkieOdebrane = [&] { return m_odebrane->liczba() == symulator::rozetnijRamki(s.wyslane).size(); };
    for (int runda = 0; runda < 4; ++runda) {
        QTRY_VERIFY_WITH_TIMEOUT(wszystkieOdebrane(), 5000);
        // The tester's last frames acknowledge a configuration (its answer
        // and the status that follows it): the panel's status request and
        // its answer are still to come.
        const QVector<symulator::RamkaSymulatora> odTestera = symulator::rozetnijRamki(s.wyslane);
        const int n = odTestera.size();
        if (n >= 2 && odTestera.at(n - 2).dane == QByteArray::fromHex("3120") &&
            odTestera.at(n - 1).dane.startsWith("1\x21")) {
            QTRY_VERIFY_WITH_TIMEOUT(symulator::rozetnijRamki(s.wyslane).size() > n, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(wszystkieOdebrane(), 5000);
        }
        const int zapytania = czasyRamek(zapytanieOStatus, 0).size();
        const qint64 okresowe = ostatnieOkresowe();
        if (okresowe >= 0 && s.teraz() - okresowe < okresStatusu - 1200)
            return;
        // Too near the next one, or the period's phase not known yet: once
        // the next request is answered, look again.
        QTRY_VERIFY_WITH_TIMEOUT(czasyRamek(zapytanieOStatus, 0).size() > zapytania, 2 * okresStatusu + 2000);
    }
    QFAIL("no status request came on the period");
}

// A status request that came a whole number of periods (up to three: one
// may have been dropped) after another one, neither of them within a second
// after a configuration command; -1 while there is none.
qint64 TestOknaFunkcjiLacze::ostatnieOkresowe() const
{
    const QVector<RamkaSymulatora>& odebrane = m_lacze->strona.sim.odebrane();
    const QVector<qint64>& czasy = m_lacze->strona.czasy;
    QVector<qint64> okresowe;
    qint64 ostatniaKonfiguracja = -10000;
    for (int i = 0; i < odebrane.size(); ++i) {
        if (odebrane.at(i).dane.startsWith(konfiguracja))
            ostatniaKonfiguracja = czasy.at(i);
        else if (odebrane.at(i).dane == zapytanieOStatus && czasy.at(i) - ostatniaKonfiguracja > 1000)
            okresowe << czasy.at(i);
    }
    const qint64 tolerancja = 250;
    for (int i = okresowe.size() - 1; i > 0; --i) {
        for (int j = i - 1; j >= 0 && okresowe.at(i) - okresowe.at(j) <= 3 * okresStatusu + tolerancja; --j) {
            const qint64 odstep = okresowe.at(i) - okresowe.at(j);
            const qint64 okresy = (odstep + okresStatusu / 2) / okresStatusu;
            if (okresy >= 1 && qAbs(odstep - okresy * okresStatusu) <= tolerancja)
                return okresowe.at(i);
        }
    }
    return -1;
}

// A click that meets a frame still in flight after all (a stall of the
// machine between the wait and the click) is lost, and the user clicks
// again: the action is repeated until a frame of the user's arrives. Frames
// are read on from where the last read stopped, so anything else that went
// out since is still seen.
QByteArray TestOknaFunkcjiLacze::wyslijJakUzytkownik(const std::function<void()>& akcja)
{
    for (int proba = 0; proba < 3; ++proba) {
        czekajNaWolneLacze();
        if (QTest::currentTestFailed())
            return QByteArray();
        akcja();
        const QByteArray dane = nastepnaRamka();
        if (!dane.isEmpty())
            return dane;
        qInfo("the click's frame was lost on the link; clicking again");
    }
    return QByteArray();
}

QVector<qint64> TestOknaFunkcjiLacze::czasyRamek(const QByteArray& dane, int od) const
{
    QVector<qint64> czasy;
    const QVector<RamkaSymulatora>& odebrane = m_lacze->strona.sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i) {
        if (odebrane.at(i).dane == dane)
            czasy << m_lacze->strona.czasy.at(i);
    }
    return czasy;
}

QByteArray TestOknaFunkcjiLacze::reczna(const QString& tekst)
{
    auto* linia = m_funkcja->findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy_4"));
    linia->setText(tekst);
    QMetaObject::invokeMethod(linia, "editingFinished");
    return wyslijJakUzytkownik([this] { m_funkcja->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_4"))->click(); });
}

void TestOknaFunkcjiLacze::konfiguracjaLinii_data()
{
    QTest::addColumn<QStringList>("przyciski");
    QTest::addColumn<QString>("dane");

    QTest::newRow("KORVO 7000 promieniowa, od petli, 60 mA, 200 uF")
        << QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_n", "radioButtonPGND_n",
                       "radioButtonL_n", "radioButtonP_n", "radioButtonRC_p", "radioButtonR_60", "radioButtonC_200",
                       "radioButtonPradDysp_20"}
        << "31 20 01 01 00 00 00 00 00 02 08 01 00";
    QTest::newRow("KORVO 8000 petlowa, wszystko tak, od linii, 16 mA, 50 mA")
        << QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_t", "radioButtonPGND_t",
                       "radioButtonL_t", "radioButtonP_t", "radioButtonRC_l", "radioButtonR_16", "radioButtonC_off",
                       "radioButtonPradDysp_50"}
        << "31 20 00 00 00 01 01 01 01 01 03 00 01";
    QTest::newRow("tylko L+, 40 mA")
        << QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_n", "radioButtonPGND_n",
                       "radioButtonL_t", "radioButtonP_n", "radioButtonRC_off", "radioButtonR_40", "radioButtonC_off",
                       "radioButtonPradDysp_20"}
        << "31 20 00 00 00 00 00 01 00 00 06 00 00";
}

void TestOknaFunkcjiLacze::konfiguracjaLinii()
{
    QFETCH(QStringList, przyciski);
    QFETCH(QString, dane);

    // The clicks on a free link: a status still on its way would load the
    // buttons.
    int przed = 0;
    QCOMPARE(hex(wyslijJakUzytkownik([&] {
                 for (const QString& n : przyciski)
                     m_status->findChild<QRadioButton*>(n)->click();
                 przed = m_lacze->strona.sim.odebrane().size();
                 m_status->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
             })),
             dane);
    // A frame from the program to the tester as the engine frames it.
    const RamkaSymulatora& r = m_lacze->strona.sim.odebrane().at(m_przeczytane - 1);
    QVERIFY(m_przeczytane - 1 >= przed);
    QCOMPARE(r.nadawca, symulator::adresProgramu);
    QCOMPARE(r.sterowanie, quint8(0x10));
    QCOMPARE(hex(QByteArray(reinterpret_cast<const char*>(m_lacze->strona.sim.konfiguracja()), 11)), dane.mid(6));
    // The tester acknowledges and reports; the buttons show what it applied.
    for (const QString& n : przyciski)
        QTRY_VERIFY2(m_status->findChild<QRadioButton*>(n)->isChecked(), qPrintable(n));
    QVERIFY(bledy().isEmpty());
}

void TestOknaFunkcjiLacze::konfiguracjaZTestera_data()
{
    // A configuration that reaches the tester by another way (here the manual
    // window): its acknowledgement and the status after it load the buttons.
    QTest::addColumn<QString>("rozkaz");
    QTest::addColumn<QStringList>("zaznaczone");

    QTest::newRow("od petli 60 mA") << "31 20 01 01 00 00 00 00 00 02 08 01 00"
                                    << QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_n",
                                                   "radioButtonPGND_n", "radioButtonL_n", "radioButtonP_n",
                                                   "radioButtonRC_p", "radioButtonR_60", "radioButtonC_200",
                                                   "radioButtonPradDysp_20"};
    QTest::newRow("bajty poza zakresem") << "31 20 02 ff 05 07 00 09 00 03 09 05 10"
                                         << QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_t",
                                                        "radioButtonPGND_n", "radioButtonL_t", "radioButtonP_n",
                                                        "radioButtonRC_off", "radioButtonR_off", "radioButtonC_200",
                                                        "radioButtonPradDysp_50"};
    QTest::newRow("48 mA od linii") << "31 20 00 00 00 01 00 01 00 01 07 00 01"
                                    << QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_t",
                                                   "radioButtonPGND_n", "radioButtonL_t", "radioButtonP_n",
                                                   "radioButtonRC_l", "radioButtonR_48", "radioButtonC_off",
                                                   "radioButtonPradDysp_50"};
}

void TestOknaFunkcjiLacze::konfiguracjaZTestera()
{
    QFETCH(QString, rozkaz);
    QFETCH(QStringList, zaznaczone);
    QCOMPARE(hex(reczna(rozkaz)), rozkaz.toLower());
    for (const QString& n : zaznaczone)
        QTRY_VERIFY2(m_status->findChild<QRadioButton*>(n)->isChecked(), qPrintable(n));
    // The loop direction the tester reports is not shown; the window sends 0.
    const QByteArray wyslane = wyslijJakUzytkownik(
        [this] { m_status->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click(); });
    QCOMPARE(wyslane.size(), 13);
    QCOMPARE(int(wyslane.at(4)), 0);
}

void TestOknaFunkcjiLacze::funkcjaReczna_data()
{
    QTest::addColumn<int>("linia");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("dane"); // empty: nothing may arrive

    QTest::newRow("status") << 0 << "30 21" << "30 21";
    QTest::newRow("nasluch, cyfry pojedyncze") << 1 << "31 22 1 0 1" << "31 22 01 00 01";
    QTest::newRow("wielkie litery, spacje") << 2 << "  31 22 0A 0b 0C " << "31 22 0a 0b 0c";
    QTest::newRow("100 bajtow") << 3 << "31 28 " + powtorz("5a", 98) << "31 28 " + powtorz("5a", 98);
    QTest::newRow("pusta") << 0 << "" << "";
    QTest::newRow("nie hex") << 1 << "zz" << "";
    QTest::newRow("trzy cyfry") << 2 << "312" << "";
    QTest::newRow("blad w srodku") << 3 << "31 2x 00" << "";
    QTest::newRow("101 bajtow") << 0 << "31 28 " + powtorz("5a", 99) << "";
}

void TestOknaFunkcjiLacze::funkcjaReczna()
{
    QFETCH(int, linia);
    QFETCH(QString, tekst);
    QFETCH(QString, dane);

    const QString sufiks = linia == 0 ? QString() : QStringLiteral("_%1").arg(linia);
    auto* pole = m_funkcja->findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy") + sufiks);
    pole->clear();
    pole->setFocus();
    QTRY_VERIFY(pole->hasFocus());
    QTest::keyClicks(pole, tekst);
    auto* wyslij = m_funkcja->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij") + sufiks);
    if (!dane.isEmpty()) {
        QCOMPARE(hex(wyslijJakUzytkownik([&] { QTest::mouseClick(wyslij, Qt::LeftButton); })), dane);
    } else {
        QTest::mouseClick(wyslij, Qt::LeftButton);
        // Nothing went out: the next frame to arrive is the one sent after.
        QCOMPARE(hex(reczna(QStringLiteral("30 22"))), QStringLiteral("30 22"));
    }
    QCOMPARE(pole->text(), tekst);
    QVERIFY2(bledy().isEmpty(), qPrintable(bledy().join(QLatin1Char('\n'))));
}

void TestOknaFunkcjiLacze::nasluch_data()
{
    QTest::addColumn<int>("pola"); // bit 2 automatic receive, 1 line, 0 loop
    QTest::addColumn<QString>("dane");
    QTest::addColumn<QString>("zTestera"); // then set from elsewhere
    QTest::addColumn<int>("poRaporcie");

    QTest::newRow("auto odbior i petla") << 0b101 << "31 22 01 00 01" << "31 22 00 01 01" << 0b011;
    QTest::newRow("nasluch linii") << 0b010 << "31 22 00 01 00" << "31 22 01 01 01" << 0b111;
    QTest::newRow("nic") << 0b000 << "31 22 00 00 00" << "31 22 01 00 00" << 0b100;
}

void TestOknaFunkcjiLacze::nasluch()
{
    QFETCH(int, pola);
    QFETCH(QString, dane);
    QFETCH(QString, zTestera);
    QFETCH(int, poRaporcie);

    const char* const nazwy[3] = {"checkBoxWlacz1", "checkBox_2", "checkBox_3"};
    auto pole = [&](int i) { return m_nasluch->findChild<QCheckBox*>(QLatin1String(nazwy[i])); };
    auto zaznaczone = [&] {
        int z = 0;
        for (int i = 0; i < 3; ++i)
            z |= pole(i)->isChecked() ? 1 << (2 - i) : 0;
        return z;
    };
    // The clicks on a free link: a listening report still on its way would
    // tick the boxes.
    QCOMPARE(hex(wyslijJakUzytkownik([&] {
                 for (int i = 0; i < 3; ++i) {
                     if (pole(i)->isChecked() != bool(pola & (1 << (2 - i))))
                         pole(i)->click();
                 }
                 m_nasluch->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
             })),
             dane);
    const quint8* n = m_lacze->strona.sim.nasluch();
    QCOMPARE((n[0] << 2) | (n[1] << 1) | n[2], pola);
    QTRY_COMPARE(zaznaczone(), pola);

    // The tester's report of a switch made elsewhere ticks the boxes.
    QCOMPARE(hex(reczna(zTestera)), zTestera);
    QTRY_COMPARE(zaznaczone(), poRaporcie);
}

void TestOknaFunkcjiLacze::trybp()
{
    // The mode-switch window is never shown; driven as it would be.
    QCOMPARE(hex(wyslijJakUzytkownik([this] {
                 m_trybp->findChild<QCheckBox*>(QStringLiteral("checkBoxWlacz1"))->setChecked(true);
                 m_trybp->findChild<QCheckBox*>(QStringLiteral("checkBox_3"))->setChecked(true);
                 m_trybp->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
             })),
             QStringLiteral("31 23 01 00 01"));
    m_trybp->findChild<QCheckBox*>(QStringLiteral("checkBoxWlacz1"))->setChecked(false);
    m_trybp->show();
    QVERIFY(m_trybp->findChild<QCheckBox*>(QStringLiteral("checkBoxWlacz1"))->isChecked());
    m_trybp->hide();
}

void TestOknaFunkcjiLacze::utraconyRozkaz_data()
{
    QTest::addColumn<bool>("nasluch"); // else the line configuration
    QTest::addColumn<bool>("odpowiedz"); // the answer lost, else the command itself
    QTest::addColumn<int>("ile");        // -1: every one

    QTest::newRow("nasluch: rozkaz zgubiony raz") << true << false << 1;
    QTest::newRow("nasluch: odpowiedz zgubiona raz") << true << true << 1;
    QTest::newRow("nasluch: rozkaz gubiony zawsze") << true << false << -1;
    QTest::newRow("konfiguracja: rozkaz zgubiony raz") << false << false << 1;
    QTest::newRow("konfiguracja: odpowiedz zgubiona raz") << false << true << 1;
    QTest::newRow("konfiguracja: rozkaz gubiony zawsze") << false << false << -1;
}

// What the user sees when the line loses the command or the tester's answer
// to it: lost once, the same command goes out again and the window shows
// what the tester then reports; lost for good, the window says so, and the
// listening boxes show the tester's state, not the user's ticks.
void TestOknaFunkcjiLacze::utraconyRozkaz()
{
    QFETCH(bool, nasluch);
    QFETCH(bool, odpowiedz);
    QFETCH(int, ile);

    symulator::SymulatorTestera& sim = m_lacze->strona.sim;
    QWidget* okno = nasluch ? static_cast<QWidget*>(m_nasluch) : m_status;
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QVERIFY(etykieta);

    // The user's choice differs from what the tester has.
    const char* const pola[3] = {"checkBoxWlacz1", "checkBox_2", "checkBox_3"};
    auto pole = [&](int i) { return m_nasluch->findChild<QCheckBox*>(QLatin1String(pola[i])); };
    auto zaznaczone = [&] {
        int z = 0;
        for (int i = 0; i < 3; ++i)
            z |= pole(i)->isChecked() ? 1 << (2 - i) : 0;
        return z;
    };
    auto stanTestera = [&] {
        if (nasluch)
            return hex(QByteArray(reinterpret_cast<const char*>(sim.nasluch()), 3));
        return hex(QByteArray(reinterpret_cast<const char*>(sim.konfiguracja()), 11));
    };
    const QString przed = stanTestera();
    const int nasluchPrzed = (sim.nasluch()[0] << 2) | (sim.nasluch()[1] << 1) | sim.nasluch()[2];
    QStringList przyciski;
    QString dane;
    const int nasluchPo = nasluchPrzed ^ 0b111;
    if (nasluch) {
        dane = QStringLiteral("31 22");
        for (int i = 0; i < 3; ++i)
            dane += nasluchPo & (1 << (2 - i)) ? QStringLiteral(" 01") : QStringLiteral(" 00");
    } else if (sim.konfiguracja()[0] != 0) {
        przyciski = QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_t", "radioButtonPGND_t",
                                "radioButtonL_t", "radioButtonP_t", "radioButtonRC_l", "radioButtonR_16",
                                "radioButtonC_off", "radioButtonPradDysp_50"};
        dane = QStringLiteral("31 20 00 00 00 01 01 01 01 01 03 00 01");
    } else {
        przyciski = QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_n", "radioButtonPGND_n",
                                "radioButtonL_n", "radioButtonP_n", "radioButtonRC_p", "radioButtonR_60",
                                "radioButtonC_200", "radioButtonPradDysp_20"};
        dane = QStringLiteral("31 20 01 01 00 00 00 00 00 02 08 01 00");
    }
    QVERIFY(dane.mid(6) != przed);

    czekajNaWolneLacze();
    const QByteArray poczatek = QByteArray::fromHex(nasluch ? "3122" : "3120");
    if (odpowiedz)
        sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(poczatek), ile);
    else
        sim.zgubZadanie(symulator::SymulatorTestera::poczatek(poczatek), ile);
    const int od = sim.odebrane().size();
    const int zgubionePrzed = sim.zgubione().size();
    if (nasluch) {
        for (int i = 0; i < 3; ++i) {
            if (pole(i)->isChecked() != bool(nasluchPo & (1 << (2 - i))))
                pole(i)->click();
        }
        m_nasluch->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
    } else {
        for (const QString& n : przyciski)
            m_status->findChild<QRadioButton*>(n)->click();
        m_status->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
    }
    auto przyciskiZaznaczone = [&] {
        for (const QString& n : przyciski) {
            if (!m_status->findChild<QRadioButton*>(n)->isChecked())
                return false;
        }
        return true;
    };

    const QByteArray bajty = QByteArray::fromHex(dane.toLatin1());
    if (ile > 0) {
        // The same command again: at the tester once more when only its
        // answer was lost, for the first time when the command was.
        QTRY_COMPARE_WITH_TIMEOUT(m_lacze->strona.ile(bajty, od), odpowiedz ? 2 : 1, 15000);
        QCOMPARE(sim.zgubione().size() - zgubionePrzed, odpowiedz ? 0 : 1);
        QCOMPARE(stanTestera(), dane.mid(6));
        // The answer shows in the window, and nothing is said.
        if (nasluch)
            QTRY_COMPARE(zaznaczone(), nasluchPo);
        else
            QTRY_VERIFY(przyciskiZaznaczone());
        QCOMPARE(etykieta->text(), QString());
    } else {
        // Two attempts, neither at the tester; then the window says so.
        QTRY_VERIFY_WITH_TIMEOUT(!etykieta->text().isEmpty(), 25000);
        QCOMPARE(sim.zgubione().size() - zgubionePrzed, 2);
        QCOMPARE(m_lacze->strona.ile(bajty, od), 0);
        QCOMPARE(stanTestera(), przed);
        if (nasluch)
            QCOMPARE(zaznaczone(), nasluchPrzed);
        else
            QVERIFY(przyciskiZaznaczone()); // the user's choice, to send again
        // A language switch says it again in the new words.
        const QString polski = etykieta->text();
        AngielskiNaCzas en;
        QVERIFY(en.zaladowany());
        QTRY_VERIFY2(etykieta->text().startsWith(QStringLiteral("The tester did not ")), qPrintable(etykieta->text()));
        en.zdejmij();
        QTRY_COMPARE(etykieta->text(), polski);
    }
    sim.usunZaklocenia();
    m_przeczytane = sim.odebrane().size();
}

namespace {

enum Przypadek {
    // The first click's answer takes its time, and the second click, with
    // other settings, meets it awaited: the engine drops the second.
    DwaKlikniecia,
    // The same two clicks in one go, the tester at its own pace: whether
    // the first click's frame went out or not, the second's setting is what
    // the tester ends with, confirmed and on the window.
    DwaKliknieciaOdRazu,
    // The user's command is lost on the line every time, and another
    // configuration reaches the tester meanwhile (here from the manual
    // window): the tester acknowledges and reports that one.
    InnaKonfiguracja,
    // The tester's echo of the user's mode switch is lost once.
    EchoZgubione,
    // The same, and the click met a status request's reply awaited: the
    // engine dropped the first frame. That frame never reached the tester,
    // so it goes again without using up the attempt the lost echo needs.
    PorzuconyIEchoZgubione,
};

// One setting of the line configuration or mode switch window: the buttons
// or boxes that give it and the command's data.
struct Ustawienie
{
    QStringList pola;
    QString dane;
};

} // namespace

void TestOknaFunkcjiLacze::zastapioneKlikniecie_data()
{
    QTest::addColumn<bool>("trybp"); // else the line configuration
    QTest::addColumn<int>("przypadek");

    QTest::newRow("konfiguracja: dwa szybkie klikniecia") << false << int(DwaKlikniecia);
    QTest::newRow("trybp: dwa szybkie klikniecia") << true << int(DwaKlikniecia);
    QTest::newRow("konfiguracja: dwa klikniecia od razu") << false << int(DwaKliknieciaOdRazu);
    QTest::newRow("trybp: dwa klikniecia od razu") << true << int(DwaKliknieciaOdRazu);
    QTest::newRow("konfiguracja: raport innej konfiguracji") << false << int(InnaKonfiguracja);
    QTest::newRow("trybp: echo zgubione raz") << true << int(EchoZgubione);
    QTest::newRow("trybp: rozkaz porzucony, echo zgubione") << true << int(PorzuconyIEchoZgubione);
    QTest::newRow("konfiguracja: rozkaz porzucony, odpowiedz zgubiona") << false << int(PorzuconyIEchoZgubione);
}

// A setting the user sent counts only when the tester reports that very
// setting: the answer to an earlier click, or the report of a configuration
// from elsewhere, neither confirms it nor puts other settings on the
// buttons; the user's command goes out again, and when that is lost too the
// window says so and shows what the tester reported.
void TestOknaFunkcjiLacze::zastapioneKlikniecie()
{
    QFETCH(bool, trybp);
    QFETCH(int, przypadek);

    StronaTestera& strona = m_lacze->strona;
    symulator::SymulatorTestera& sim = strona.sim;
    QWidget* okno = trybp ? static_cast<QWidget*>(m_trybp) : m_status;
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QVERIFY(etykieta);
    const char* const pola[3] = {"checkBoxWlacz1", "checkBox_2", "checkBox_3"};

    // Two mode commands with the same operation number, whose echoes read
    // alike; or three configurations the tester does not have now.
    QVector<Ustawienie> ustawienia;
    if (trybp) {
        ustawienia = {{{"checkBoxWlacz1"}, "31 23 01 00 00"},
                      {{"checkBoxWlacz1", "checkBox_2", "checkBox_3"}, "31 23 01 01 01"}};
    } else {
        const QVector<Ustawienie> konfiguracje{
            {{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_n", "radioButtonPGND_n", "radioButtonL_n",
              "radioButtonP_n", "radioButtonRC_p", "radioButtonR_60", "radioButtonC_200", "radioButtonPradDysp_20"},
             "31 20 01 01 00 00 00 00 00 02 08 01 00"},
            {{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_t", "radioButtonPGND_t", "radioButtonL_t",
              "radioButtonP_t", "radioButtonRC_l", "radioButtonR_16", "radioButtonC_off", "radioButtonPradDysp_50"},
             "31 20 00 00 00 01 01 01 01 01 03 00 01"},
            {{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_n", "radioButtonPGND_n", "radioButtonL_t",
              "radioButtonP_n", "radioButtonRC_off", "radioButtonR_40", "radioButtonC_off", "radioButtonPradDysp_20"},
             "31 20 00 00 00 00 00 01 00 00 06 00 00"},
            {{"radioButtonK7000", "radioButtonPet", "radioButtonLGND_t", "radioButtonPGND_n", "radioButtonL_n",
              "radioButtonP_t", "radioButtonRC_l", "radioButtonR_8", "radioButtonC_200", "radioButtonPradDysp_50"},
             "31 20 01 00 00 01 00 00 01 01 02 01 01"}};
        const QString teraz = hex(QByteArray(reinterpret_cast<const char*>(sim.konfiguracja()), 11));
        for (const Ustawienie& u : konfiguracje) {
            if (u.dane.mid(6) != teraz)
                ustawienia << u;
        }
    }
    // The user's first choice, and what the tester gets otherwise; then the
    // user's choice that counts.
    const Ustawienie& inne = ustawienia.at(0);
    const Ustawienie& wybor = ustawienia.at(1);
    const QByteArray bajtyInne = QByteArray::fromHex(inne.dane.toLatin1());
    const QByteArray bajtyWyboru = QByteArray::fromHex(wybor.dane.toLatin1());
    auto wyslij = [&](const Ustawienie& u) {
        if (trybp) {
            for (const char* p : pola)
                m_trybp->findChild<QCheckBox*>(QLatin1String(p))->setChecked(u.pola.contains(QLatin1String(p)));
        } else {
            for (const QString& n : u.pola)
                m_status->findChild<QRadioButton*>(n)->click();
        }
        okno->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
    };
    auto pokazane = [&](const Ustawienie& u) {
        for (const QString& n : u.pola) {
            if (!m_status->findChild<QRadioButton*>(n)->isChecked())
                return false;
        }
        return true;
    };
    auto konfiguracjaTestera = [&] { return hex(QByteArray(reinterpret_cast<const char*>(sim.konfiguracja()), 11)); };
    // Every frame the tester wrote has reached the program, and the windows
    // have had a few updates to act on it.
    auto wszystkoOdebrane = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(m_odebrane->liczba() == symulator::rozetnijRamki(strona.wyslane).size(), 5000);
        QTest::qWait(500);
    };

    // Whatever a row that failed half-way left behind.
    sim.usunZaklocenia();
    czekajNaWolneLacze();
    m_przeczytane = sim.odebrane().size();
    const int od = strona.liczba();
    const int zgubionePrzed = sim.zgubione().size();
    const int bledyPrzed = bledy().size();
    switch (przypadek) {
    case DwaKlikniecia: {
        // Answered within the link's reply time-out, so nothing is logged.
        sim.opoznijOdpowiedz(symulator::SymulatorTestera::poczatek(bajtyInne), 1500);
        wyslij(inne);
        QTRY_VERIFY_WITH_TIMEOUT(strona.dotarla(bajtyInne, od), 5000);
        const qint64 klikniecie = strona.teraz();
        const int ramkiTestera = symulator::rozetnijRamki(strona.wyslane).size();
        wyslij(wybor);
        // The first click's answer arrives; it confirms nothing.
        QTRY_VERIFY_WITH_TIMEOUT(symulator::rozetnijRamki(strona.wyslane).size() > ramkiTestera, 5000);
        wszystkoOdebrane();
        QVERIFY2(!strona.dotarla(bajtyWyboru, od), qPrintable(strona.opis(od)));
        if (!trybp)
            QVERIFY(pokazane(wybor));
        QCOMPARE(etykieta->text(), QString());
        // The user's setting goes out once more, after the window's wait.
        QTRY_VERIFY2_WITH_TIMEOUT(strona.dotarla(bajtyWyboru, od), qPrintable(strona.opis(od)), 15000);
        QVERIFY2(strona.czasZadania(strona.indeks(bajtyWyboru, od)) - klikniecie > 3000, qPrintable(strona.opis(od)));
        QCOMPARE(strona.ile(bajtyInne, od), 1);
        if (!trybp) {
            QCOMPARE(konfiguracjaTestera(), wybor.dane.mid(6));
            QTRY_VERIFY(pokazane(wybor));
        }
        wszystkoOdebrane();
        QCOMPARE(etykieta->text(), QString());
        QCOMPARE(bledy().size(), bledyPrzed);
        break;
    }
    case DwaKliknieciaOdRazu:
        wyslij(inne);
        wyslij(wybor);
        QTRY_VERIFY2_WITH_TIMEOUT(strona.dotarla(bajtyWyboru, od), qPrintable(strona.opis(od)), 15000);
        wszystkoOdebrane();
        if (!trybp) {
            QCOMPARE(konfiguracjaTestera(), wybor.dane.mid(6));
            QTRY_VERIFY(pokazane(wybor));
        }
        // Past a whole attempt's wait: nothing more goes out and nothing is
        // reported. The user's setting went out once, or once more when the
        // engine dropped it behind the first click's frame.
        QTest::qWait(7000);
        QVERIFY2(strona.ile(bajtyWyboru, od) <= (strona.ile(bajtyInne, od) > 0 ? 2 : 1), qPrintable(strona.opis(od)));
        QCOMPARE(etykieta->text(), QString());
        QCOMPARE(bledy().size(), bledyPrzed);
        break;
    case InnaKonfiguracja: {
        sim.zgubZadanie(symulator::SymulatorTestera::poczatek(bajtyWyboru), -1);
        wyslij(wybor);
        QTRY_COMPARE_WITH_TIMEOUT(sim.zgubione().size() - zgubionePrzed, 1, 5000);
        // Once the link has given up on its answer, the other configuration.
        QTRY_VERIFY_WITH_TIMEOUT(bledy().size() > bledyPrzed, 5000);
        QCOMPARE(hex(reczna(inne.dane)), inne.dane);
        wszystkoOdebrane();
        QCOMPARE(konfiguracjaTestera(), inne.dane.mid(6));
        QVERIFY(pokazane(wybor));
        QCOMPARE(etykieta->text(), QString());
        // The user's command once more, lost too; then the window says so,
        // with the configuration the tester reported on the buttons.
        QTRY_VERIFY_WITH_TIMEOUT(!etykieta->text().isEmpty(), 25000);
        QCOMPARE(etykieta->text(), QStringLiteral("Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy). "
                                                  "Przyciski pokazują konfigurację zgłoszoną przez tester."));
        QCOMPARE(sim.zgubione().size() - zgubionePrzed, 2);
        QCOMPARE(strona.ile(bajtyWyboru, od), 0);
        QVERIFY(pokazane(inne));
        QCOMPARE(konfiguracjaTestera(), inne.dane.mid(6));
        break;
    }
    case EchoZgubione:
        sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(bajtyWyboru), 1);
        wyslij(wybor);
        QTRY_COMPARE_WITH_TIMEOUT(strona.ile(bajtyWyboru, od), 2, 15000);
        wszystkoOdebrane();
        QCOMPARE(etykieta->text(), QString());
        break;
    case PorzuconyIEchoZgubione: {
        const QByteArray status = QByteArray::fromHex("302100");
        sim.opoznijOdpowiedz(symulator::SymulatorTestera::poczatek(status), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(strona.dotarla(status, od), 5000);
        sim.zgubOdpowiedz(symulator::SymulatorTestera::poczatek(bajtyWyboru), 1);
        wyslij(wybor);
        // The wait for the dropped frame, then for the lost answer.
        QTRY_VERIFY2_WITH_TIMEOUT(strona.ile(bajtyWyboru, od) == 2, qPrintable(strona.opis(od)), 25000);
        wszystkoOdebrane();
        QCOMPARE(etykieta->text(), QString());
        if (!trybp) {
            QCOMPARE(konfiguracjaTestera(), wybor.dane.mid(6));
            QTRY_VERIFY(pokazane(wybor));
        }
        break;
    }
    }
    sim.usunZaklocenia();
    m_przeczytane = sim.odebrane().size();
}

void TestOknaFunkcjiLacze::okresFunkcjiRecznej()
{
    auto* linia = m_funkcja->findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy"));
    linia->setText(QStringLiteral("30 22"));
    QMetaObject::invokeMethod(linia, "editingFinished");

    // "Ustaw": 500 ms; OK sends once.
    QCOMPARE(hex(wyslijJakUzytkownik([this] {
                 m_funkcja->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
                 auto* dialog = qobject_cast<DialogCzasPowtorz*>(QApplication::activeModalWidget());
                 QVERIFY(dialog);
                 ustawOkres(dialog, 0, 0, 500);
                 ok(dialog);
             })),
             QStringLiteral("30 22"));

    // "Powtarzaj": once at once, then every 500 ms. A repetition that comes
    // up while the status request awaits its reply is dropped by the engine.
    czekajNaWolneLacze();
    const int od = m_lacze->strona.sim.odebrane().size();
    m_funkcja->findChild<QCheckBox*>(QStringLiteral("checkBox"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(czasyRamek(QByteArray::fromHex("3022"), od).size() >= 9, 12000);
    const QVector<qint64> czasy = czasyRamek(QByteArray::fromHex("3022"), od);
    const QString poza = pozaOkresem(czasy.mid(1), 500);
    QVERIFY2(poza.isEmpty(), qPrintable(poza));
    // The repeated-functions list names it with its period.
    auto* nazwy = m_okno->findChild<QListWidget*>(QStringLiteral("listWidgetNazwa"));
    auto* okresy = m_okno->findChild<QListWidget*>(QStringLiteral("listWidgetCzas"));
    QVERIFY(nazwy && okresy);
    QTRY_VERIFY(!nazwy->findItems(QStringLiteral("L_KVT_RECZNA"), Qt::MatchExactly).isEmpty());
    const int wiersz = nazwy->row(nazwy->findItems(QStringLiteral("L_KVT_RECZNA"), Qt::MatchExactly).first());
    QCOMPARE(okresy->item(wiersz)->text(), QStringLiteral("00:00:500"));
    QCOMPARE(m_funkcja->findChild<QLabel*>(QStringLiteral("labelCzas_ms"))->text(), QStringLiteral("500"));

    // Unticked: it leaves the list and stops, after a frame that may
    // already be on its way: three periods pass without one, and no more
    // comes after.
    m_funkcja->findChild<QCheckBox*>(QStringLiteral("checkBox"))->click();
    QTRY_VERIFY(nazwy->findItems(QStringLiteral("L_KVT_RECZNA"), Qt::MatchExactly).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_lacze->strona.teraz() - czasyRamek(QByteArray::fromHex("3022"), od).last() > 1500, 6000);
    const int zatrzymane = czasyRamek(QByteArray::fromHex("3022"), od).size();
    QTest::qWait(1500);
    QCOMPARE(czasyRamek(QByteArray::fromHex("3022"), od).size(), zatrzymane);
    m_przeczytane = m_lacze->strona.sim.odebrane().size();
}

// "Powtarzaj" ticked on a line that gives no frame: the box does not stay
// ticked, nothing of the window's goes out and no error is logged, period
// after period.
void TestOknaFunkcjiLacze::powtarzanieLiniiBezRamki()
{
    auto* linia = m_funkcja->findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy"));
    auto* powtarzaj = m_funkcja->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    auto* nazwy = m_okno->findChild<QListWidget*>(QStringLiteral("listWidgetNazwa"));
    QVERIFY(nazwy);
    QCOMPARE(m_funkcja->findChild<QLabel*>(QStringLiteral("labelCzas_ms"))->text(), QStringLiteral("500"));
    linia->setText(QStringLiteral("30 2x"));
    QMetaObject::invokeMethod(linia, "editingFinished");
    m_przeczytane = m_lacze->strona.sim.odebrane().size();
    QTest::mouseClick(powtarzaj, Qt::LeftButton);
    QVERIFY(!powtarzaj->isChecked());
    QVERIFY(!linia->styleSheet().isEmpty());
    // Six periods.
    QCOMPARE(nastepnaRamka(3000), QByteArray());
    QVERIFY(nazwy->findItems(QStringLiteral("L_KVT_RECZNA"), Qt::MatchExactly).isEmpty());
    QVERIFY2(bledy().isEmpty(), qPrintable(bledy().join(QLatin1Char('\n'))));
    linia->clear();
    QMetaObject::invokeMethod(linia, "editingFinished");
}

void TestOknaFunkcjiLacze::okresOdswiezaniaStatusu()
{
    QAction* menu = m_okno->findChild<QAction*>(QStringLiteral("actionOd_wie_status"));
    QVERIFY(menu);
    auto ustaw = [&](bool wlaczone, int s) {
        menu->trigger();
        auto* czy = czekajNaOkno<DialogCzyPowtorz>(m_okno.get());
        QVERIFY(czy);
        auto* pole = czy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
        if (pole->isChecked() != wlaczone)
            pole->click();
        czy->findChild<QPushButton*>(QStringLiteral("pushButtonUstaw"))->click();
        auto* czas = qobject_cast<DialogCzasPowtorz*>(QApplication::activeModalWidget());
        QVERIFY(czas);
        ustawOkres(czas, 0, s, 0);
        ok(czas);
        ok(czy);
        QCOMPARE(menu->isChecked(), wlaczone);
    };

    // Every second instead of every 3 s (the first request may still come
    // on the old period).
    ustaw(true, 1);
    const int od = m_lacze->strona.sim.odebrane().size();
    QTRY_VERIFY_WITH_TIMEOUT(czasyRamek(zapytanieOStatus, od).size() >= 6, 12000);
    const QVector<qint64> czasy = czasyRamek(zapytanieOStatus, od);
    const QString poza = pozaOkresem(czasy.mid(1), 1000);
    QVERIFY2(poza.isEmpty(), qPrintable(poza));

    // Switched off: after a request that may already be on its way, one and
    // a half periods pass without one, and none comes after.
    ustaw(false, 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_lacze->strona.teraz() - czasyRamek(zapytanieOStatus, od).last() > 1500, 5000);
    const int poWylaczeniu = m_lacze->strona.sim.odebrane().size();
    QTest::qWait(2500);
    QCOMPARE(czasyRamek(zapytanieOStatus, poWylaczeniu).size(), 0);

    // And back to the 3 s the program starts with.
    ustaw(true, 3);
    const int znowu = m_lacze->strona.sim.odebrane().size();
    QTRY_VERIFY_WITH_TIMEOUT(czasyRamek(zapytanieOStatus, znowu).size() >= 2, 10000);
    const QString znowuPoza = pozaOkresem(czasyRamek(zapytanieOStatus, znowu).mid(0, 2), 3000);
    QVERIFY2(znowuPoza.isEmpty(), qPrintable(znowuPoza));
    m_przeczytane = m_lacze->strona.sim.odebrane().size();
}

void TestOknaFunkcjiLacze::plikiTekstowe()
{
    // The saved-files panel of the running program: a text file opened from
    // its bar gets a page, is edited and saved, and its entry removed.
    QDir(m_katalog->sciezka(QString())).mkdir(QStringLiteral("logi"));
    const QString sciezka = m_katalog->sciezka(QStringLiteral("logi/ramki.txt"));
    QVERIFY(zapisz(sciezka, "    1     30 21 00\n"));
    auto* otworz = m_okno->findChild<WidgetPlikOtworz*>();
    QVERIFY(otworz && otworz->isVisible());
    OdpowiedzPliku odpowiedz;
    odpowiedz.sciezka = sciezka;
    odpowiedz.uzbroj();
    otworz->findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    QVERIFY(odpowiedz.widziany);

    auto zakladki = [&] { return m_okno->findChild<QTabWidget*>(QStringLiteral("tabWidgetZapisy")); };
    QTRY_VERIFY(zakladki() && zakladki()->count() == 1);
    QCOMPARE(zakladki()->tabText(0), QStringLiteral("ramki.txt,1"));
    auto* strona = qobject_cast<WidgetPlikZapis*>(zakladki()->widget(0));
    QVERIFY(strona);
    auto* tekst = strona->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    QCOMPARE(tekst->toPlainText(), QStringLiteral("    1     30 21 00\n"));

    tekst->setPlainText(QStringLiteral("poprawione"));
    strona->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(wczytaj(sciezka), QByteArray("poprawione"));

    // Its directory gone, an edited page cannot be written: the user is told.
    QVERIFY(QDir(m_katalog->sciezka(QStringLiteral("logi"))).removeRecursively());
    tekst->setPlainText(QStringLiteral("poprawione znowu"));
    ZamykaczKomunikatu komunikat;
    komunikat.uzbroj();
    strona->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QTRY_COMPARE(komunikat.ile, 1);
    QVERIFY2(komunikat.tekst.startsWith(QStringLiteral("Cannot write file %1:\n").arg(sciezka)),
             qPrintable(komunikat.tekst));

    // "Usuń" frees the entry; the next rebuild drops the page.
    strona->findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    QTRY_VERIFY(zakladki() && zakladki()->count() == 0);
}

LACZE_TEST_MAIN(TestOknaFunkcjiLacze)

#include "test_oknafunkcjilacze.moc"

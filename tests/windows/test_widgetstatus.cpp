// The line configuration window as a real widget on a tester module: the
// buttons the user selects, the command text and bytes "Uruchom" sends, and
// the simulated tester's acknowledgement and status loading them back.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QtTest>

#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/kvt.h"
#include "link/qnt.h"
#include "oknafunkcji.h"
#include "support/angielski.h"
#include "windows/widgetstatus.h"

namespace {

constexpr int rodzajKonfiguracji = 7;

// Every button of the window, group by group in the command's order.
const QStringList wszystkiePrzyciski{
    "radioButtonK8000", "radioButtonK7000", "radioButtonPet", "radioButtonPro",
    "radioButtonLGND_t", "radioButtonLGND_n", "radioButtonPGND_t", "radioButtonPGND_n",
    "radioButtonL_t", "radioButtonL_n", "radioButtonP_t", "radioButtonP_n",
    "radioButtonRC_off", "radioButtonRC_l", "radioButtonRC_p",
    "radioButtonR_off", "radioButtonR_4", "radioButtonR_8", "radioButtonR_16", "radioButtonR_24",
    "radioButtonR_32", "radioButtonR_40", "radioButtonR_48", "radioButtonR_60",
    "radioButtonC_off", "radioButtonC_200", "radioButtonPradDysp_20", "radioButtonPradDysp_50"};

// What the first status of a fresh tester selects (LGND and L+ on).
const QStringList poStarcie{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_t", "radioButtonPGND_n",
                            "radioButtonL_t", "radioButtonP_n", "radioButtonRC_off", "radioButtonR_off",
                            "radioButtonC_off", "radioButtonPradDysp_20"};

struct Stanowisko
{
    Kvt kvt{1};
    StanProgramu stan;
    WidgetStatus okno;
    symulator::SymulatorTestera tester;
    Funkcja* f = funkcjaRodzaju(kvt, rodzajKonfiguracji);

    Stanowisko()
    {
        okno.odswiezZModulu(&kvt, &stan);
        okno.show();
    }
    QRadioButton* przycisk(const QString& nazwa) const
    {
        return okno.findChild<QRadioButton*>(nazwa);
    }
    QStringList zaznaczone() const
    {
        QStringList z;
        for (const QString& n : wszystkiePrzyciski) {
            if (przycisk(n)->isChecked())
                z << n;
        }
        return z;
    }
    void uruchom() { okno.findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click(); }
    // A configuration command with any bytes, as if another program had sent
    // it: the tester applies and reports whatever it is given.
    void konfiguracjaTestera(const QVector<int>& wartosci)
    {
        QByteArray d = QByteArray::fromHex("3120");
        for (int v : wartosci)
            d.append(char(v));
        for (const QByteArray& ramka : tester.odpowiedzNaDane(d))
            podajModulowi(kvt, symulator::daneRamki(ramka));
        okno.odswiezZModulu(&kvt, &stan);
    }
};

// A button's group: the name up to its last underscore, or the protocol and
// line-type pairs.
QString grupa(const QString& n)
{
    if (n == QLatin1String("radioButtonK8000") || n == QLatin1String("radioButtonK7000"))
        return QStringLiteral("K");
    if (n == QLatin1String("radioButtonPet") || n == QLatin1String("radioButtonPro"))
        return QStringLiteral("T");
    return n.left(n.lastIndexOf(QLatin1Char('_')));
}

QString innyWGrupie(const QString& n)
{
    for (const QString& m : wszystkiePrzyciski) {
        if (m != n && grupa(m) == grupa(n))
            return m;
    }
    return n;
}

// The selection after clicking `klikniete`: each replaces its group's button.
QStringList zamien(QStringList zaznaczone, const QStringList& klikniete)
{
    for (const QString& k : klikniete) {
        for (QString& z : zaznaczone) {
            if (grupa(z) == grupa(k))
                z = k;
        }
    }
    return zaznaczone;
}

} // namespace

class TestWidgetStatus : public QObject
{
    Q_OBJECT

private slots:
    void pierwszaAktualizacja();
    void ustawienia_data();
    void ustawienia();
    void statusTestera_data();
    void statusTestera();
    void kierunekPetliZawszeZero();
    void zdarzenieRazNaPotwierdzenie();
    void ciszaNaLaczu_data();
    void ciszaNaLaczu();
    void modulLiniowy();
    void potwierdzenie_data();
    void potwierdzenie();
};

void TestWidgetStatus::pierwszaAktualizacja()
{
    Kvt kvt(1);
    StanProgramu stan;
    WidgetStatus okno;
    okno.odswiezZModulu(&kvt, &stan);
    // Built from the form as designed, before the tester's first status
    // (which a fresh module holds as an event) loads the buttons.
    QCOMPARE(funkcjaRodzaju(kvt, rodzajKonfiguracji)->daneSlotu(0),
             QStringLiteral("31 20 00 00 00 01 01 01 01 00 00 00 01"));
    QVERIFY(flagowane(kvt).isEmpty());
    Stanowisko s;
    QCOMPARE(s.zaznaczone(), poStarcie);
}

void TestWidgetStatus::ustawienia_data()
{
    QTest::addColumn<QStringList>("klikniete");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("bez zmian") << QStringList{} << "31 20 00 00 00 01 00 01 00 00 00 00 00";
    QTest::newRow("KORVO 7000 promieniowa, nic, od petli, 60 mA, 200 uF")
        << QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_n", "radioButtonL_n", "radioButtonRC_p",
                       "radioButtonR_60", "radioButtonC_200"}
        << "31 20 01 01 00 00 00 00 00 02 08 01 00";
    QTest::newRow("wszystko tak, od linii, 4 mA, 50 mA")
        << QStringList{"radioButtonPGND_t", "radioButtonP_t", "radioButtonRC_l", "radioButtonR_4",
                       "radioButtonPradDysp_50"}
        << "31 20 00 00 00 01 01 01 01 01 01 00 01";
    QTest::newRow("8 mA") << QStringList{"radioButtonR_8"} << "31 20 00 00 00 01 00 01 00 00 02 00 00";
    QTest::newRow("16 mA") << QStringList{"radioButtonR_16"} << "31 20 00 00 00 01 00 01 00 00 03 00 00";
    QTest::newRow("24 mA") << QStringList{"radioButtonR_24"} << "31 20 00 00 00 01 00 01 00 00 04 00 00";
    QTest::newRow("32 mA") << QStringList{"radioButtonR_32"} << "31 20 00 00 00 01 00 01 00 00 05 00 00";
    QTest::newRow("40 mA") << QStringList{"radioButtonR_40"} << "31 20 00 00 00 01 00 01 00 00 06 00 00";
    QTest::newRow("48 mA od petli") << QStringList{"radioButtonR_48", "radioButtonRC_p"}
                                    << "31 20 00 00 00 01 00 01 00 02 07 00 00";
    QTest::newRow("tylko PGND i P+") << QStringList{"radioButtonLGND_n", "radioButtonPGND_t", "radioButtonL_n",
                                                    "radioButtonP_t"}
                                     << "31 20 00 00 00 00 01 00 01 00 00 00 00";
}

void TestWidgetStatus::ustawienia()
{
    QFETCH(QStringList, klikniete);
    QFETCH(QString, tekst);

    Stanowisko s;
    for (const QString& n : klikniete)
        s.przycisk(n)->click();
    const QStringList wybrane = zamien(poStarcie, klikniete);
    QCOMPARE(s.zaznaczone(), wybrane);
    s.uruchom();
    QCOMPARE(s.f->daneSlotu(0), tekst);
    QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajKonfiguracji});
    QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), tekst);
    QVERIFY(!s.f->powtarzanie(0));

    // The tester applies it and acknowledges; meanwhile the user moves every
    // group; the status after the acknowledgement loads what the tester
    // applied.
    QCOMPARE(hex(przeslijFlagowane(s.kvt, s.tester)), tekst);
    QCOMPARE(hex(QByteArray(reinterpret_cast<const char*>(s.tester.konfiguracja()), 11)), tekst.mid(6));
    for (const QString& n : wybrane)
        s.przycisk(innyWGrupie(n))->click();
    QVERIFY(s.zaznaczone() != wybrane);
    s.okno.odswiezZModulu(&s.kvt, &s.stan);
    QCOMPARE(s.zaznaczone(), wybrane);
    QCOMPARE(s.f->daneSlotu(0), tekst);
}

void TestWidgetStatus::statusTestera_data()
{
    // The tester reports the configuration bytes in the command's order.
    QTest::addColumn<QVector<int>>("konfiguracja");
    QTest::addColumn<QStringList>("zaznaczone");

    QTest::newRow("zera") << QVector<int>(11, 0)
                          << QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_n", "radioButtonPGND_n",
                                         "radioButtonL_n", "radioButtonP_n", "radioButtonRC_off", "radioButtonR_off",
                                         "radioButtonC_off", "radioButtonPradDysp_20"};
    QTest::newRow("jedynki") << QVector<int>(11, 1)
                             << QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_t",
                                            "radioButtonPGND_t", "radioButtonL_t", "radioButtonP_t", "radioButtonRC_l",
                                            "radioButtonR_4", "radioButtonC_200", "radioButtonPradDysp_50"};
    // Any non-zero byte is "yes" in the two-way groups; an unknown side or
    // load falls back to OFF.
    QTest::newRow("poza zakresem") << QVector<int>{2, 0xFF, 0, 7, 0, 9, 0, 3, 9, 5, 0x10}
                                   << QStringList{"radioButtonK7000", "radioButtonPro", "radioButtonLGND_t",
                                                  "radioButtonPGND_n", "radioButtonL_t", "radioButtonP_n",
                                                  "radioButtonRC_off", "radioButtonR_off", "radioButtonC_200",
                                                  "radioButtonPradDysp_50"};
    QTest::newRow("od petli 60 mA") << QVector<int>{0, 0, 0, 1, 1, 0, 0, 2, 8, 0, 1}
                                    << QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_t",
                                                   "radioButtonPGND_t", "radioButtonL_n", "radioButtonP_n",
                                                   "radioButtonRC_p", "radioButtonR_60", "radioButtonC_off",
                                                   "radioButtonPradDysp_50"};
    QTest::newRow("48 mA") << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0}
                           << QStringList{"radioButtonK8000", "radioButtonPet", "radioButtonLGND_n",
                                          "radioButtonPGND_n", "radioButtonL_n", "radioButtonP_n", "radioButtonRC_off",
                                          "radioButtonR_48", "radioButtonC_off", "radioButtonPradDysp_20"};
}

void TestWidgetStatus::statusTestera()
{
    QFETCH(QVector<int>, konfiguracja);
    QFETCH(QStringList, zaznaczone);

    Stanowisko s;
    const QString tekst = s.f->daneSlotu(0);
    s.konfiguracjaTestera(konfiguracja);
    QCOMPARE(s.zaznaczone(), zaznaczone);
    // Loading changes the buttons only; the next "Uruchom" rebuilds the text.
    QCOMPARE(s.f->daneSlotu(0), tekst);
}

void TestWidgetStatus::kierunekPetliZawszeZero()
{
    Stanowisko s;
    const QStringList przed = s.zaznaczone();
    s.konfiguracjaTestera({0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0});
    QCOMPARE(s.zaznaczone(), przed);
    s.uruchom();
    QCOMPARE(s.f->daneSlotu(0), QStringLiteral("31 20 00 00 00 01 00 01 00 00 00 00 00"));
}

void TestWidgetStatus::zdarzenieRazNaPotwierdzenie()
{
    Stanowisko s;
    s.konfiguracjaTestera({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    QVERIFY(s.przycisk(QStringLiteral("radioButtonK7000"))->isChecked());
    // The user changes a button; a status without a new acknowledgement
    // leaves it alone.
    s.przycisk(QStringLiteral("radioButtonK8000"))->click();
    s.tester.wyslijStatus();
    for (const QByteArray& d : s.tester.wezDaneWyjscia())
        podajModulowi(s.kvt, d);
    s.okno.odswiezZModulu(&s.kvt, &s.stan);
    QVERIFY(s.przycisk(QStringLiteral("radioButtonK8000"))->isChecked());
}

void TestWidgetStatus::ciszaNaLaczu_data()
{
    QTest::addColumn<int>("takty");
    QTest::addColumn<bool>("dostepne");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << false;
}

void TestWidgetStatus::ciszaNaLaczu()
{
    QFETCH(int, takty);
    QFETCH(bool, dostepne);
    Stanowisko s;
    s.stan.taktyBezRamki = takty;
    s.okno.odswiezZModulu(&s.kvt, &s.stan);
    QCOMPARE(s.okno.findChild<QWidget*>(QStringLiteral("frame1"))->isEnabled(), dostepne);
    QCOMPARE(s.okno.findChild<QWidget*>(QStringLiteral("frame_3"))->isEnabled(), dostepne);
    auto* zamknij = s.okno.findChild<QPushButton*>(QStringLiteral("pushButtonZamknij"));
    QVERIFY(zamknij->isEnabled());
    zamknij->click();
    QCOMPARE(s.stan.pokazKonfiguracjeLinii, quint8(0));
    QVERIFY(flagowane(s.kvt).isEmpty());
    // The link speaks again: the window follows at the next refresh.
    s.stan.taktyBezRamki = 0;
    s.okno.odswiezZModulu(&s.kvt, &s.stan);
    QVERIFY(s.okno.findChild<QWidget*>(QStringLiteral("frame1"))->isEnabled());
}

void TestWidgetStatus::modulLiniowy()
{
    Qnt qnt(1, 64);
    QVERIFY(qnt.dodajFunkcje(1));
    QVERIFY(qnt.dodajFunkcje(12));
    StanProgramu stan;
    WidgetStatus okno;
    okno.odswiezZModulu(&qnt, &stan);
    Funkcja* f = funkcjaRodzaju(qnt, 1);
    QCOMPARE(f->daneSlotu(0), QStringLiteral("42 00 00 00 01 01 01 01 00 00 00 01"));
    okno.findChild<QRadioButton*>(QStringLiteral("radioButtonR_16"))->click();
    okno.findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"))->click();
    QCOMPARE(flagowane(qnt), QVector<int>{1});
    QCOMPARE(hex(bajtyDanych(f->daneRamki())), QStringLiteral("42 00 00 00 01 01 01 01 00 03 00 01"));
    okno.odswiezZModulu(&qnt, &stan);
    QVERIFY(okno.findChild<QRadioButton*>(QStringLiteral("radioButtonR_16"))->isChecked());
}

namespace {

// What became of one attempt of "Uruchom" on the link.
enum Los {
    Odpowiedziany,
    Zgubiony,           // written, lost on the line
    OdpowiedzZgubiona,  // taken by the tester, its answer lost
    Upuszczony          // dropped by the engine: a reply was still awaited
};

// The user's choice, and an earlier click and another program's
// configuration that differ from it.
const QStringList wyborUzytkownika{"radioButtonK7000", "radioButtonPro", "radioButtonR_60", "radioButtonC_200"};
const QStringList wczesniejszeKlikniecie{"radioButtonR_16", "radioButtonRC_l"};
const QVector<int> innaKonfiguracja{0, 0, 0, 1, 1, 1, 1, 1, 3, 0, 1};

} // namespace

void TestWidgetStatus::potwierdzenie_data()
{
    QTest::addColumn<bool>("wczesniej");   // a click before, its answer coming after the user's
    QTest::addColumn<QVector<int>>("losy"); // of each attempt; any further one is lost
    QTest::addColumn<bool>("inna");        // another configuration reported after the first attempt
    QTest::addColumn<int>("proby");
    QTest::addColumn<int>("komunikat");    // 0 none, 1 not confirmed, 2 and the buttons show the tester's
    QTest::addColumn<bool>("wyborNaKoniec"); // else the other configuration

    QTest::newRow("potwierdzony") << false << QVector<int>{Odpowiedziany} << false << 1 << 0 << true;
    QTest::newRow("zgubiony raz") << false << QVector<int>{Zgubiony, Odpowiedziany} << false << 2 << 0 << true;
    QTest::newRow("odpowiedz zgubiona raz")
        << false << QVector<int>{OdpowiedzZgubiona, Odpowiedziany} << false << 2 << 0 << true;
    QTest::newRow("zgubiony dwa razy") << false << QVector<int>{Zgubiony, Zgubiony} << false << 2 << 1 << true;
    // The first click's acknowledgement and status come after the second
    // click, which the engine dropped: they confirm nothing.
    QTest::newRow("drugie klikniecie upuszczone")
        << true << QVector<int>{Upuszczony, Odpowiedziany} << false << 2 << 0 << true;
    // A dropped frame never reached the tester: it goes again without using
    // up an attempt, once per attempt.
    QTest::newRow("drugie klikniecie upuszczone dwa razy")
        << true << QVector<int>{Upuszczony, Upuszczony} << false << 3 << 1 << true;
    QTest::newRow("raport innej konfiguracji") << false << QVector<int>{Zgubiony, Zgubiony} << true << 2 << 2 << false;
    QTest::newRow("raport innej konfiguracji, potem potwierdzony")
        << false << QVector<int>{Zgubiony, Odpowiedziany} << true << 2 << 0 << true;
}

// The user selects a configuration and presses "Uruchom"; the link answers,
// loses or drops each attempt, over 20 s of updates, with a language switch
// in the middle of the wait.
void TestWidgetStatus::potwierdzenie()
{
    QFETCH(bool, wczesniej);
    QFETCH(QVector<int>, losy);
    QFETCH(bool, inna);
    QFETCH(int, proby);
    QFETCH(int, komunikat);
    QFETCH(bool, wyborNaKoniec);

    Stanowisko s;
    auto* etykieta = s.okno.findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QVERIFY(etykieta);
    DaneRamki* d = s.f->daneRamki();

    QVector<QByteArray> odpowiedziWczesniej;
    if (wczesniej) {
        for (const QString& n : wczesniejszeKlikniecie)
            s.przycisk(n)->click();
        s.uruchom();
        // Written; the tester's answer is still on its way.
        d->ustawDoWyslania(false);
        zapiszJakSilnik(d);
        odpowiedziWczesniej = s.tester.odpowiedzNaDane(bajtyDanych(d));
    }
    for (const QString& n : wyborUzytkownika)
        s.przycisk(n)->click();
    const QStringList wybor = s.zaznaczone();
    s.uruchom();
    const QByteArray bajty = bajtyDanych(d);

    int wyslane = 0;
    for (int takt = -1; takt < 200; ++takt) {
        if (takt == 0) {
            for (const QByteArray& ramka : odpowiedziWczesniej)
                podajModulowi(s.kvt, symulator::daneRamki(ramka));
        }
        if (takt == 10)
            s.okno.przetlumacz();
        if (takt >= 0)
            s.okno.odswiezZModulu(&s.kvt, &s.stan);
        if (flagowane(s.kvt).isEmpty())
            continue;
        const int los = losy.value(wyslane++, Zgubiony);
        QCOMPARE(bajtyDanych(d), bajty);
        switch (los) {
        case Odpowiedziany:
            przeslijFlagowane(s.kvt, s.tester);
            break;
        case Zgubiony:
            przeslijFlagowane(s.kvt, s.tester, true);
            break;
        case OdpowiedzZgubiona:
            d->ustawDoWyslania(false);
            zapiszJakSilnik(d);
            s.tester.odpowiedzNaDane(bajty);
            break;
        case Upuszczony:
            d->ustawDoWyslania(false);
            break;
        }
        if (inna && wyslane == 1)
            s.konfiguracjaTestera(innaKonfiguracja);
        // Nothing is said, and the buttons keep the user's choice, while
        // an answer may still come.
        QCOMPARE(etykieta->text(), QString());
        QCOMPARE(s.zaznaczone(), wybor);
    }
    QCOMPARE(wyslane, proby);
    const QString nieTekst = QStringLiteral("Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy).");
    switch (komunikat) {
    case 0:
        QCOMPARE(etykieta->text(), QString());
        QVERIFY(etykieta->isHidden());
        QCOMPARE(hex(QByteArray(reinterpret_cast<const char*>(s.tester.konfiguracja()), 11)), hex(bajty.mid(2)));
        break;
    case 1:
        QCOMPARE(etykieta->text(), nieTekst);
        break;
    case 2:
        QCOMPARE(etykieta->text(),
                 nieTekst + QStringLiteral(" Przyciski pokazują konfigurację zgłoszoną przez tester."));
        break;
    }
    QCOMPARE(etykieta->isVisibleTo(&s.okno), komunikat != 0);
    if (wyborNaKoniec) {
        QCOMPARE(s.zaznaczone(), wybor);
    } else {
        // What the tester reported: loading the window's buttons from it
        // gives the same selection as a fresh window would.
        Stanowisko swiezy;
        swiezy.konfiguracjaTestera(innaKonfiguracja);
        QCOMPARE(s.zaznaczone(), swiezy.zaznaczone());
        QVERIFY(s.zaznaczone() != wybor);
    }

    // A language switch says it in the new words and touches nothing else.
    if (komunikat != 0) {
        const QString polski = etykieta->text();
        const QStringList zaznaczone = s.zaznaczone();
        AngielskiNaCzas en;
        QVERIFY(en.zaladowany());
        s.okno.przetlumacz();
        QVERIFY2(etykieta->text().startsWith(QStringLiteral("The tester did not ")), qPrintable(etykieta->text()));
        QCOMPARE(etykieta->text().contains(QStringLiteral("The buttons show")), komunikat == 2);
        en.zdejmij();
        s.okno.przetlumacz();
        QCOMPARE(etykieta->text(), polski);
        QCOMPARE(s.zaznaczone(), zaznaczone);
        QVERIFY(flagowane(s.kvt).isEmpty());
    }
}

QTEST_MAIN(TestWidgetStatus)
#include "test_widgetstatus.moc"

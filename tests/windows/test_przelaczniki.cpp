// The listening-switch and mode-switch windows as real widgets on a tester
// module: the boxes the user ticks, the command text and bytes they send,
// repetition and its period, what the simulated tester reports back, and
// what they do when the tester's answer does not come.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/kvt.h"
#include "link/qnt.h"
#include "oknafunkcji.h"
#include "support/angielski.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/widgetustawtrybp.h"
#include "windows/widgetwlacznasluch.h"

namespace {

constexpr int rodzajNasluchu = 11;
constexpr int rodzajTrybu = 9;
const char* const pola[3] = {"checkBoxWlacz1", "checkBox_2", "checkBox_3"};

QCheckBox* pole(QWidget* okno, const char* nazwa)
{
    return okno->findChild<QCheckBox*>(QLatin1String(nazwa));
}

// Ticks as a bit per box, in the order of the command: 0b101 = boxes 1 and 3.
int zaznaczone(QWidget* okno)
{
    int z = 0;
    for (int i = 0; i < 3; ++i)
        z |= pole(okno, pola[i])->isChecked() ? 1 << (2 - i) : 0;
    return z;
}

void ustawPola(QWidget* okno, int z)
{
    for (int i = 0; i < 3; ++i) {
        if (pole(okno, pola[i])->isChecked() != bool(z & (1 << (2 - i))))
            pole(okno, pola[i])->click();
    }
}

QString etykietyCzasu(QWidget* okno)
{
    return okno->findChild<QLabel*>(QStringLiteral("labelCzas_min"))->text() + QLatin1Char('|') +
           okno->findChild<QLabel*>(QStringLiteral("labelCzas_s"))->text() + QLatin1Char('|') +
           okno->findChild<QLabel*>(QStringLiteral("labelCzas_ms"))->text();
}

void kliknij(QWidget* okno, const char* nazwa)
{
    okno->findChild<QAbstractButton*>(QLatin1String(nazwa))->click();
}

// The period dialog that "Ustaw" opened, set and closed with OK or Cancel.
void ustawOkres(QWidget* okno, int min, int s, int ms, bool ok)
{
    kliknij(okno, "pushButtonUstaw");
    auto* d = qobject_cast<DialogCzasPowtorz*>(QApplication::activeModalWidget());
    QVERIFY(d);
    QCOMPARE(d->parentWidget(), okno);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_min"))->setValue(min);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->setValue(s);
    d->findChild<QSpinBox*>(QStringLiteral("spinBox_ms"))->setValue(ms);
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
        ->click();
}

// A listening-state report of the tester: '1', 0x22 and the three flags.
void raportNasluchu(Kvt& kvt, int a, int b, int c)
{
    podajModulowi(kvt, symulator::bajty({'1', 0x22, a, b, c}));
}

// The tester's echo of operation `kod`: '1', 0x23 and the number.
void echoOperacji(Kvt& kvt, int kod)
{
    podajModulowi(kvt, symulator::bajty({'1', 0x23, kod}));
}

// What became of one attempt of a command on the link.
enum Los {
    Odpowiedziany,
    Zgubiony,      // written, lost on the line
    InnaOdpowiedz, // written; the tester reports another setting
    Upuszczony     // dropped by the engine: a reply was still awaited
};

// Both switch windows on one tester module, updated as the main window
// updates them; the one of command kind `rodzaj` shown.
struct Przelaczniki
{
    explicit Przelaczniki(int rodzaj)
        : okno(rodzaj == rodzajNasluchu ? static_cast<QWidget*>(&nasluch) : &trybp)
    {
        odswiez();
        okno->show();
    }
    void odswiez() { odswiez(&kvt); }
    void odswiez(ModulCentrali* modul)
    {
        nasluch.odswiezZModulu(modul, &stan);
        trybp.odswiezZModulu(modul);
    }

    Kvt kvt{1};
    StanProgramu stan;
    WidgetWlaczNasluch nasluch;
    WidgetUstawTrybp trybp;
    QWidget* okno;
};

} // namespace

class TestPrzelaczniki : public QObject
{
    Q_OBJECT

private slots:
    void nasluchPierwszaAktualizacja();
    void nasluchWyslij_data();
    void nasluchWyslij();
    void nasluchRaportTestera();
    void powtarzanie_data();
    void powtarzanie();
    void powtarzanieOdznaczone_data();
    void powtarzanieOdznaczone();
    void okres_data();
    void okres();
    void nasluchZamkniecie();
    void modulBezRozkazu();
    void trybpPierwszaAktualizacja();
    void trybpWyslij_data();
    void trybpWyslij();
    void trybpPokazBezDanych();
    void potwierdzenie_data();
    void potwierdzenie();
    void powtorzenieCzekaNaWyjscie();
};

void TestPrzelaczniki::nasluchPierwszaAktualizacja()
{
    Kvt kvt(1);
    StanProgramu stan;
    WidgetWlaczNasluch okno;
    okno.odswiezZModulu(&kvt, &stan);
    QCOMPARE(funkcjaRodzaju(kvt, rodzajNasluchu)->daneSlotu(0), QStringLiteral("31 22 00 00 00"));
    QVERIFY(!pole(&okno, "checkBox")->isChecked());
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("frame_4"))->isEnabled());
    QCOMPARE(etykietyCzasu(&okno), QStringLiteral("0|5|0"));
    QCOMPARE(zaznaczone(&okno), 0);
    QVERIFY(flagowane(kvt).isEmpty());
}

void TestPrzelaczniki::nasluchWyslij_data()
{
    QTest::addColumn<int>("pola");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("nic") << 0b000 << "31 22 00 00 00";
    QTest::newRow("auto odbior") << 0b100 << "31 22 01 00 00";
    QTest::newRow("nasluch linii") << 0b010 << "31 22 00 01 00";
    QTest::newRow("auto odbior i petla") << 0b101 << "31 22 01 00 01";
    QTest::newRow("wszystko") << 0b111 << "31 22 01 01 01";
}

void TestPrzelaczniki::nasluchWyslij()
{
    QFETCH(int, pola);
    QFETCH(QString, tekst);

    Kvt kvt(1);
    StanProgramu stan;
    WidgetWlaczNasluch okno;
    okno.odswiezZModulu(&kvt, &stan);
    Funkcja* f = funkcjaRodzaju(kvt, rodzajNasluchu);
    ustawPola(&okno, pola);
    QCOMPARE(f->daneSlotu(0), QStringLiteral("31 22 00 00 00")); // ticking alone sends nothing
    kliknij(&okno, "pushButtonWyslij");
    QCOMPARE(f->daneSlotu(0), tekst);
    QCOMPARE(flagowane(kvt), QVector<int>{rodzajNasluchu});
    QVERIFY(!f->powtarzanie(0));

    // The tester switches and reports its state; the boxes show the report.
    symulator::SymulatorTestera tester;
    QCOMPARE(hex(przeslijFlagowane(kvt, tester)), tekst);
    QCOMPARE((tester.nasluch()[0] << 2) | (tester.nasluch()[1] << 1) | tester.nasluch()[2], pola);
    ustawPola(&okno, pola ^ 0b111);
    okno.odswiezZModulu(&kvt, &stan);
    QCOMPARE(zaznaczone(&okno), pola);
}

void TestPrzelaczniki::nasluchRaportTestera()
{
    Kvt kvt(1);
    StanProgramu stan;
    WidgetWlaczNasluch okno;
    okno.odswiezZModulu(&kvt, &stan);
    Funkcja* f = funkcjaRodzaju(kvt, rodzajNasluchu);
    ustawPola(&okno, 0b100);
    raportNasluchu(kvt, 0, 1, 7);
    okno.odswiezZModulu(&kvt, &stan);
    QCOMPARE(zaznaczone(&okno), 0b011);
    QCOMPARE(f->daneSlotu(0), QStringLiteral("31 22 00 00 00"));
    // Once per report: the user's change stays until the next one.
    ustawPola(&okno, 0b110);
    okno.odswiezZModulu(&kvt, &stan);
    QCOMPARE(zaznaczone(&okno), 0b110);
    // A report too short to hold the three flags is no report.
    podajModulowi(kvt, symulator::bajty({'1', 0x22, 0}));
    okno.odswiezZModulu(&kvt, &stan);
    QCOMPARE(zaznaczone(&okno), 0b110);
}

void TestPrzelaczniki::powtarzanie_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::newRow("nasluch") << rodzajNasluchu;
    QTest::newRow("trybp") << rodzajTrybu;
}

void TestPrzelaczniki::powtarzanie()
{
    QFETCH(int, rodzaj);
    Przelaczniki s(rodzaj);
    Kvt& kvt = s.kvt;
    QWidget* okno = s.okno;
    Funkcja* f = funkcjaRodzaju(kvt, rodzaj);
    const QString prefiks = f->daneDomyslne();

    ustawPola(okno, 0b010);
    pole(okno, "checkBox")->click();
    QVERIFY(f->powtarzanie(0));
    QCOMPARE(flagowane(kvt), QVector<int>{rodzaj});
    QCOMPARE(hex(bajtyDanych(f->daneRamki())), prefiks + QStringLiteral(" 00 01 00"));
    QVERIFY(okno->findChild<QWidget*>(QStringLiteral("frame_4"))->isEnabled());
    f->daneRamki()->ustawDoWyslania(false);

    // What repeats is the text of the last build; a box changed since goes
    // out only from the next send.
    ustawPola(okno, 0b111);
    QCOMPARE(f->daneSlotu(0), prefiks + QStringLiteral(" 00 01 00"));

    pole(okno, "checkBox")->click();
    QVERIFY(!f->powtarzanie(0));
    QVERIFY(flagowane(kvt).isEmpty());
    QVERIFY(!okno->findChild<QWidget*>(QStringLiteral("frame_4"))->isEnabled());

    // A module change mirrors the slot into the box without sending.
    Kvt inny(1);
    funkcjaRodzaju(inny, rodzaj)->ustawPowtarzanie(true, 0);
    s.odswiez(&inny);
    QVERIFY(pole(okno, "checkBox")->isChecked());
    QVERIFY(okno->findChild<QWidget*>(QStringLiteral("frame_4"))->isEnabled());
    QVERIFY(flagowane(inny).isEmpty());
    QCOMPARE(funkcjaRodzaju(inny, rodzaj)->daneSlotu(0), prefiks + QStringLiteral(" 01 01 01"));
}

// The repetition ticked and unticked while the engine does not run (no
// port chosen): its frames stay flagged until a port is. What never went
// out goes with the untick, its wait with it, and nothing is told; a frame
// that went out is still waited for, as any command the user sent. Each
// row: the window, what happened before the untick; whether the command is
// flagged again in the 30 s after it, and whether the user is told it went
// unconfirmed.
void TestPrzelaczniki::powtarzanieOdznaczone_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QString>("przed");
    QTest::addColumn<bool>("ponownie");
    for (int rodzaj : {rodzajNasluchu, rodzajTrybu}) {
        const QString o = rodzaj == rodzajNasluchu ? QStringLiteral("nasluch: ") : QStringLiteral("trybp: ");
        QTest::newRow(qPrintable(o + "unticked at once")) << rodzaj << "" << false;
        QTest::newRow(qPrintable(o + "unticked after it fired")) << rodzaj << "odpal" << false;
        QTest::newRow(qPrintable(o + "a new period set")) << rodzaj << "okres" << false;
        QTest::newRow(qPrintable(o + "its frame written and lost")) << rodzaj << "zapisany" << true;
    }
}

void TestPrzelaczniki::powtarzanieOdznaczone()
{
    QFETCH(int, rodzaj);
    QFETCH(QString, przed);
    QFETCH(bool, ponownie);
    Przelaczniki s(rodzaj);
    Kvt& kvt = s.kvt;
    QWidget* okno = s.okno;
    symulator::SymulatorTestera tester;
    auto odswiez = [&s] { s.odswiez(); };
    Funkcja* f = funkcjaRodzaju(kvt, rodzaj);
    pole(okno, "checkBox")->click();
    QCOMPARE(flagowane(kvt), QVector<int>{rodzaj});
    if (przed == QLatin1String("odpal")) {
        for (int i = 0; i < 2; ++i) {
            f->odpalSlot(0);
            odswiez();
        }
    } else if (przed == QLatin1String("okres")) {
        ustawOkres(okno, 0, 1, 0, true);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f->okres(0), 1000);
    } else if (przed == QLatin1String("zapisany")) {
        przeslijFlagowane(kvt, tester, true);
        odswiez();
    }
    pole(okno, "checkBox")->click();
    QVERIFY(!f->powtarzanie(0));
    bool flagowany = false;
    for (int i = 0; i < 300; ++i) {
        odswiez();
        flagowany = flagowany || !flagowane(kvt).isEmpty();
    }
    QCOMPARE(flagowany, ponownie);
    QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"))->text().isEmpty(), !ponownie);
}

void TestPrzelaczniki::okres_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<bool>("ok");
    QTest::newRow("nasluch OK") << rodzajNasluchu << true;
    QTest::newRow("nasluch Anuluj") << rodzajNasluchu << false;
    QTest::newRow("trybp OK") << rodzajTrybu << true;
    QTest::newRow("trybp Anuluj") << rodzajTrybu << false;
}

void TestPrzelaczniki::okres()
{
    QFETCH(int, rodzaj);
    QFETCH(bool, ok);
    Przelaczniki s(rodzaj);
    Kvt& kvt = s.kvt;
    QWidget* okno = s.okno;
    auto odswiez = [&s] { s.odswiez(); };
    Funkcja* f = funkcjaRodzaju(kvt, rodzaj);
    // The period is set while the command repeats ("Ustaw" is off otherwise).
    QVERIFY(!okno->findChild<QPushButton*>(QStringLiteral("pushButtonUstaw"))->isEnabledTo(okno));
    pole(okno, "checkBox")->click();
    f->daneRamki()->ustawDoWyslania(false);
    ustawPola(okno, 0b001);
    ustawOkres(okno, 0, 2, 500, ok);
    if (QTest::currentTestFailed())
        return;
    if (!ok) {
        QVERIFY(flagowane(kvt).isEmpty());
        QCOMPARE(f->okres(0), 5000);
        return;
    }
    // The command goes out once, already on its new period.
    QCOMPARE(flagowane(kvt), QVector<int>{rodzaj});
    QCOMPARE(hex(bajtyDanych(f->daneRamki())), f->daneDomyslne() + QStringLiteral(" 00 00 01"));
    QCOMPARE(f->okres(0), 2500);
    QVERIFY(f->powtarzanie(0));
    odswiez();
    QCOMPARE(etykietyCzasu(okno), QStringLiteral("0|2|500"));
}

void TestPrzelaczniki::nasluchZamkniecie()
{
    Kvt kvt(1);
    StanProgramu stan;
    stan.pokazWlaczNasluch = 1;
    WidgetWlaczNasluch okno;
    okno.odswiezZModulu(&kvt, &stan);
    funkcjaRodzaju(kvt, rodzajNasluchu)->ustawPowtarzanie(true, 0);
    kliknij(&okno, "pushButton");
    QCOMPARE(stan.pokazWlaczNasluch, quint8(0));
    QVERIFY(funkcjaRodzaju(kvt, rodzajNasluchu)->powtarzanie(0));
}

void TestPrzelaczniki::modulBezRozkazu()
{
    // A line module has neither command: the windows stay inert and say so
    // by being disabled.
    Qnt qnt(1, 64);
    QVERIFY(qnt.dodajFunkcje(1));
    StanProgramu stan;
    WidgetWlaczNasluch nasluch;
    WidgetUstawTrybp trybp;
    nasluch.odswiezZModulu(&qnt, &stan);
    trybp.odswiezZModulu(&qnt);
    for (QWidget* okno : {static_cast<QWidget*>(&nasluch), static_cast<QWidget*>(&trybp)}) {
        okno->show();
        QVERIFY(!okno->findChild<QWidget*>(QStringLiteral("frame1"))->isEnabled());
        QVERIFY(!okno->findChild<QWidget*>(QStringLiteral("frame_3"))->isEnabled());
        QVERIFY(!okno->findChild<QWidget*>(QStringLiteral("frame_4"))->isEnabled());
        QMetaObject::invokeMethod(okno, "on_pushButtonWyslij_clicked");
        QMetaObject::invokeMethod(okno, "on_checkBox_clicked", Q_ARG(bool, true));
        QMetaObject::invokeMethod(okno, "on_pushButtonUstaw_clicked");
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(flagowane(qnt).isEmpty());
    // Back on the tester, they work again.
    Kvt kvt(1);
    nasluch.odswiezZModulu(&kvt, &stan);
    QVERIFY(nasluch.findChild<QWidget*>(QStringLiteral("frame1"))->isEnabled());
}

void TestPrzelaczniki::trybpPierwszaAktualizacja()
{
    Kvt kvt(1);
    WidgetUstawTrybp okno;
    okno.odswiezZModulu(&kvt);
    QCOMPARE(funkcjaRodzaju(kvt, rodzajTrybu)->daneSlotu(0), QStringLiteral("31 23 00 00 00"));
    QVERIFY(flagowane(kvt).isEmpty());
    QVERIFY(!pole(&okno, "checkBox")->isChecked());
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("frame_4"))->isEnabled());
    QCOMPARE(etykietyCzasu(&okno), QStringLiteral("0|5|0"));
    okno.show();
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("frame"))->isVisible());
}

void TestPrzelaczniki::trybpWyslij_data()
{
    QTest::addColumn<int>("pola");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("TRYBP 1 i 3") << 0b101 << "31 23 01 00 01";
    QTest::newRow("TRYBP 2") << 0b010 << "31 23 00 01 00";
    QTest::newRow("zadne") << 0b000 << "31 23 00 00 00";
    QTest::newRow("wszystkie") << 0b111 << "31 23 01 01 01";
}

void TestPrzelaczniki::trybpWyslij()
{
    QFETCH(int, pola);
    QFETCH(QString, tekst);
    Kvt kvt(1);
    WidgetUstawTrybp okno;
    okno.odswiezZModulu(&kvt);
    okno.show();
    Funkcja* f = funkcjaRodzaju(kvt, rodzajTrybu);
    ustawPola(&okno, pola);
    kliknij(&okno, "pushButtonWyslij");
    QCOMPARE(f->daneSlotu(0), tekst);
    QCOMPARE(flagowane(kvt), QVector<int>{rodzajTrybu});
    QCOMPARE(hex(bajtyDanych(f->daneRamki())), tekst);

    // Showing the window again shows the flags last converted, not the
    // boxes as the user left them.
    okno.hide();
    ustawPola(&okno, pola ^ 0b111);
    okno.show();
    QCOMPARE(zaznaczone(&okno), pola);

    // The same when the engine's repetition did the converting.
    f->ustawDaneSlotu(QStringLiteral("31 23 00 01 01"), 0);
    f->daneRamki()->ustawDane(f->daneSlotu(0));
    okno.hide();
    okno.show();
    QCOMPARE(zaznaczone(&okno), 0b011);
}

void TestPrzelaczniki::trybpPokazBezDanych()
{
    // Fewer than three data bytes: no flags to read, so none is shown set
    // (and nothing is read from before the buffer).
    Kvt kvt(1);
    WidgetUstawTrybp okno;
    okno.odswiezZModulu(&kvt);
    Funkcja* f = funkcjaRodzaju(kvt, rodzajTrybu);
    okno.show();
    for (const QString& dane : {QStringLiteral("01 01"), QStringLiteral("31"), QString()}) {
        ustawPola(&okno, 0b111);
        f->daneRamki()->ustawDane(dane);
        okno.hide();
        okno.show();
        QCOMPARE(zaznaczone(&okno), 0);
    }
}

void TestPrzelaczniki::potwierdzenie_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QVector<int>>("losy"); // of each attempt; any further one is lost
    QTest::addColumn<bool>("echoPrzed");    // an echo of the same number came before the click
    QTest::addColumn<int>("wczesniej");     // boxes of a click before, answered after the user's; -1 none
    QTest::addColumn<int>("proby");
    QTest::addColumn<bool>("komunikat");
    QTest::addColumn<int>("pola"); // the listening boxes at the end

    const int n = rodzajNasluchu;
    const int t = rodzajTrybu;
    QTest::newRow("nasluch potwierdzony") << n << QVector<int>{Odpowiedziany} << false << -1 << 1 << false << 0b101;
    QTest::newRow("nasluch zgubiony raz")
        << n << QVector<int>{Zgubiony, Odpowiedziany} << false << -1 << 2 << false << 0b101;
    // The boxes show what the tester reported last, not what the user ticked.
    QTest::newRow("nasluch zgubiony dwa razy")
        << n << QVector<int>{Zgubiony, Zgubiony} << false << -1 << 2 << true << 0b000;
    QTest::newRow("nasluch inny niz wyslany")
        << n << QVector<int>{InnaOdpowiedz, InnaOdpowiedz} << false << -1 << 2 << true << 0b010;
    // The earlier click's report comes while the user's click awaits its
    // own: the boxes keep the user's ticks, and the click goes out again.
    QTest::newRow("nasluch drugie klikniecie upuszczone")
        << n << QVector<int>{Upuszczony, Odpowiedziany} << false << 0b010 << 2 << false << 0b101;
    QTest::newRow("trybp potwierdzony") << t << QVector<int>{Odpowiedziany} << false << -1 << 1 << false << 0;
    QTest::newRow("trybp zgubiony raz") << t << QVector<int>{Zgubiony, Odpowiedziany} << false << -1 << 2 << false << 0;
    QTest::newRow("trybp zgubiony dwa razy") << t << QVector<int>{Zgubiony, Zgubiony} << false << -1 << 2 << true << 0;
    QTest::newRow("trybp echo innej operacji")
        << t << QVector<int>{InnaOdpowiedz, InnaOdpowiedz} << false << -1 << 2 << true << 0;
    QTest::newRow("trybp echo sprzed klikniecia")
        << t << QVector<int>{Zgubiony, Zgubiony} << true << -1 << 2 << true << 0;
    // The earlier click carried the same operation number: its echo reads
    // like the answer to the user's, which never left.
    QTest::newRow("trybp drugie klikniecie upuszczone")
        << t << QVector<int>{Upuszczony, Odpowiedziany} << false << 0b100 << 2 << false << 0;
    // A frame the engine dropped never reached the tester: it goes again
    // without using up an attempt, once per attempt, so a link that writes
    // nothing still ends in the message.
    QTest::newRow("trybp drugie klikniecie upuszczone dwa razy")
        << t << QVector<int>{Upuszczony, Upuszczony} << false << 0b100 << 3 << true << 0;
    QTest::newRow("trybp upuszczony zawsze")
        << t << QVector<int>{Upuszczony, Upuszczony, Upuszczony, Upuszczony} << false << -1 << 4 << true << 0;
}

// The user sends 0b101; the link answers, loses or answers otherwise, one
// attempt after the other, over 30 s of updates.
void TestPrzelaczniki::potwierdzenie()
{
    QFETCH(int, rodzaj);
    QFETCH(QVector<int>, losy);
    QFETCH(bool, echoPrzed);
    QFETCH(int, wczesniej);
    QFETCH(int, proby);
    QFETCH(bool, komunikat);
    QFETCH(int, pola);

    Przelaczniki s(rodzaj);
    Kvt& kvt = s.kvt;
    QWidget* okno = s.okno;
    symulator::SymulatorTestera tester;
    auto odswiez = [&s] { s.odswiez(); };
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QVERIFY(etykieta);

    auto przetlumacz = [&] {
        if (rodzaj == rodzajNasluchu)
            s.nasluch.przetlumacz();
        else
            s.trybp.przetlumacz();
    };
    DaneRamki* d = funkcjaRodzaju(kvt, rodzaj)->daneRamki();
    QVector<QByteArray> odpowiedziWczesniej;
    if (wczesniej >= 0) {
        ustawPola(okno, wczesniej);
        kliknij(okno, "pushButtonWyslij");
        // Written; the tester's answer is still on its way.
        d->ustawDoWyslania(false);
        zapiszJakSilnik(d);
        odpowiedziWczesniej = tester.odpowiedzNaDane(bajtyDanych(d));
    }
    ustawPola(okno, 0b101);
    if (echoPrzed)
        echoOperacji(kvt, 1);
    kliknij(okno, "pushButtonWyslij");
    QVector<int> wyslaneW; // the update of each attempt (-1: the click)
    for (int takt = -1; takt < 300; ++takt) {
        if (takt == 0) {
            for (const QByteArray& ramka : odpowiedziWczesniej)
                podajModulowi(kvt, symulator::daneRamki(ramka));
        }
        // A language switch while the answer is awaited changes words only:
        // the wait goes on, and the period stays shown.
        if (takt == 10) {
            przetlumacz();
            QCOMPARE(etykietyCzasu(okno), QStringLiteral("0|5|0"));
        }
        if (takt >= 0)
            odswiez();
        // Nothing is said, and the boxes keep the user's ticks, while an
        // answer may still come.
        if (etykieta->text().isEmpty())
            QCOMPARE(zaznaczone(okno), 0b101);
        if (flagowane(kvt).isEmpty())
            continue;
        QCOMPARE(etykieta->text(), QString());
        const int los = losy.value(wyslaneW.size(), Zgubiony);
        wyslaneW << takt;
        QCOMPARE(hex(bajtyDanych(d)), funkcjaRodzaju(kvt, rodzaj)->daneDomyslne() + QStringLiteral(" 01 00 01"));
        switch (los) {
        case Odpowiedziany:
            przeslijFlagowane(kvt, tester);
            break;
        case Upuszczony:
            d->ustawDoWyslania(false);
            break;
        default:
            przeslijFlagowane(kvt, tester, true);
            if (los == InnaOdpowiedz && rodzaj == rodzajNasluchu)
                raportNasluchu(kvt, 0, 1, 0);
            else if (los == InnaOdpowiedz)
                echoOperacji(kvt, 0);
            break;
        }
    }
    QCOMPARE(wyslaneW.size(), proby);
    // The same command once more, only after the link has given up on the
    // first one's reply (52 of its ticks, each update at least one): sooner,
    // the link would drop it.
    if (proby > 1)
        QVERIFY2(wyslaneW.at(1) - wyslaneW.at(0) > 52, qPrintable(QString::number(wyslaneW.at(1))));
    QCOMPARE(!etykieta->text().isEmpty(), komunikat);
    if (rodzaj == rodzajNasluchu)
        QCOMPARE(zaznaczone(okno), pola);
    // A language switch says it again in the new words.
    if (komunikat) {
        const QString polski = etykieta->text();
        AngielskiNaCzas en;
        QVERIFY(en.zaladowany());
        przetlumacz();
        QVERIFY2(etykieta->text().startsWith(QStringLiteral("The tester did not confirm the ")), qPrintable(etykieta->text()));
        en.zdejmij();
        przetlumacz();
        QCOMPARE(etykieta->text(), polski);
    }
}

// The user's command was written and lost just before a way out began (the
// program's end, a restart, the port dialog): its repetition does not go out
// while the way out has the line, however long that takes; once it is over
// (the port dialog's keeps the window) it goes, and is still waited for.
void TestPrzelaczniki::powtorzenieCzekaNaWyjscie()
{
    Kvt kvt(1);
    StanProgramu stan;
    symulator::SymulatorTestera tester;
    WidgetWlaczNasluch nasluch;
    nasluch.odswiezZModulu(&kvt, &stan);
    nasluch.show();
    ustawPola(&nasluch, 0b101);
    kliknij(&nasluch, "pushButtonWyslij");
    QCOMPARE(hex(przeslijFlagowane(kvt, tester, true)), QStringLiteral("31 22 01 00 01"));
    stan.wyjscieTrwa = 1;
    for (int takt = 0; takt < 300; ++takt) {
        nasluch.odswiezZModulu(&kvt, &stan);
        QVERIFY2(flagowane(kvt).isEmpty(), qPrintable(QString::number(takt)));
    }
    stan.wyjscieTrwa = 0;
    int takty = 0;
    while (flagowane(kvt).isEmpty() && takty < 100) {
        nasluch.odswiezZModulu(&kvt, &stan);
        ++takty;
    }
    QCOMPARE(flagowane(kvt), QVector<int>{rodzajNasluchu});
    przeslijFlagowane(kvt, tester);
    nasluch.odswiezZModulu(&kvt, &stan);
    QCOMPARE(nasluch.findChild<QLabel*>(QStringLiteral("labelKomunikat"))->text(), QString());
    QCOMPARE(zaznaczone(&nasluch), 0b101);
}

QTEST_MAIN(TestPrzelaczniki)
#include "test_przelaczniki.moc"

// The element test window's commands: their texts and frame bytes, the LED
// and signalling slots, the repeat periods, and the sequencer that sends one
// command per answer of the line, with the mode write and the read-back
// carried through the simulated tester.

#include "stanowiskoelementu.h"

#include "element/dialogtrybpracy.h"
#include "link/danetestera.h"
#include "windows/dialogczaspowtorz.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

using namespace stanowisko;

namespace {

// What the user sees in the mode-write dialog after its next 500 ms check:
// "label" and "labelZnak".
QStringList widokDialogu(DialogTrybPracy* d)
{
    d->onTimerTick();
    return {d->findChild<QLabel*>(QStringLiteral("label"))->text(),
            d->findChild<QLabel*>(QStringLiteral("labelZnak"))->text()};
}

const QString tekstZapisu = QStringLiteral("Zapisywany tryb pracy.");
const QStringList zapisane = {tekstZapisu, QStringLiteral("Zapisane!")};
const QStringList bladZapisu = {QStringLiteral("Błąd zapisu!"), QStringLiteral("Błąd!")};

// Mode channels of line element i: one byte for the DEX-7046 (0), four
// channel records for the VOM-8044 (1).
int kanalyElementu(int i)
{
    return i == 0 ? 1 : 4;
}

// The mode bytes the open page writes into line element i, as hex.
QByteArray bajtyStrony(WidgetTestyElementu* o, int i)
{
    QString t;
    for (int c = 0; c < kanalyElementu(i); ++c)
        t += o->kodujTrybPracy(c, false);
    return QByteArray::fromHex(t.toLatin1()).toHex(' ');
}

// The mode bytes line element i holds on the simulated line, as hex.
QByteArray trybNaLinii(Stanowisko& s, int i)
{
    const int n = i == 0 ? 1 : 4 * 9;
    return QByteArray(reinterpret_cast<const char*>(s.tester.linia()[i].tryb), n).toHex(' ');
}

// Someone set line element i otherwise than the page shows, at the element
// itself, so that the write shows on the line.
void przestawNaLinii(Stanowisko& s, int i)
{
    std::fill_n(s.tester.linia()[i].tryb, 4 * 9, quint8(0xFF));
}

} // namespace

class TestRozkazyElementu : public QObject
{
    Q_OBJECT

private slots:
    void tekstyRozkazow_data();
    void tekstyRozkazow();
    void rozkazyBezObiektuLubNumeru();
    void deklaracjaElementuJednobajtowego();
    void deklaracjaOsmiokanalowegoOdmowiona();
    void diodyIPowtarzanie();
    void okresPowtarzania();
    void sygnalizacjaAkustyczna();
    void blyskaniePrzedSygnalizacja();
    void pierwszeOdswiezenieZbieraObiekty();
    void piecdziesiatDwaCykleCiszy();
    void odczytTrybuJednegoKanalu();
    void odczytTrybuCzterechKanalow();
    void zapisTrybuPrzezTester();
    void zapisTrybuCiszaNaLinii();
    void zapisZarazPoOdczycie_data();
    void zapisZarazPoOdczycie();
    void zapisPoCiszyNaLinii_data();
    void zapisPoCiszyNaLinii();
    void potwierdzenieCzekaNaDeklaracje();
    void trybAutomatycznyWedlugStrony();
    void utrataLacza();
    void usuniecieOknaPrzyOtwartymDialogu();
};

void TestRozkazyElementu::tekstyRozkazow_data()
{
    QTest::addColumn<QString>("numerKomorki");
    QTest::addColumn<int>("numer");
    QTest::addColumn<int>("dane");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("bajty");

    const QString vom = QStringLiteral(" 43 0c 1A 12 34 56");
    const QString czujka = QStringLiteral(" 01 0c 1A 12 34 56");
    const QString p67 = QStringLiteral("31 40 C0  43 0c 06 12 34 56");
    const QString b67 = QStringLiteral("31 40 c0 43 0c 06 12 34 56");
    QTest::newRow("0 status") << vom << 0 << 1 << p67 + " 80" << b67 + " 80";
    QTest::newRow("1 yellow LED") << vom << 1 << 1 << p67 + " 83" << b67 + " 83";
    QTest::newRow("2 red LED") << vom << 2 << 1 << p67 + " 82" << b67 + " 82";
    // A VOM-8040 typed, not on the line: its page with every input inactive.
    QTest::newRow("7 mode write, channel 0") << vom << 7 << 1 << p67 + " 87 00 80 80 80 00 00 00 00 00 00 "
                                             << b67 + " 87 00 80 80 80 00 00 00 00 00 00";
    QTest::newRow("8 mode read, channel 3") << vom << 8 << 3 << p67 + " 88 03 " << b67 + " 88 03";
    QTest::newRow("8 mode read, one byte") << czujka << 8 << 3
                                           << QStringLiteral("31 40 C0  01 0c 06 12 34 56 88 ")
                                           << QStringLiteral("31 40 c0 01 0c 06 12 34 56 88");
    QTest::newRow("9 flashing") << vom << 9 << 1 << p67 + " B8 80 08 00 00 00 00 00 00 00"
                                << b67 + " b8 80 08 00 00 00 00 00 00 00";
    QTest::newRow("10 signalling on") << vom << 10 << 1 << p67 + " D1" << b67 + " d1";
    QTest::newRow("11 signalling off") << vom << 11 << 1 << p67 + " D2" << b67 + " d2";
    QTest::newRow("12 parameters") << vom << 12 << 1 << p67 + " B0" << b67 + " b0";
    QTest::newRow("13 parameters B3") << vom << 13 << 1 << p67 + " B3" << b67 + " b3";
    QTest::newRow("14 GUZ outputs") << vom << 14 << 5 << p67 + " A4 05" << b67 + " a4 05";
    QTest::newRow("15 relay on") << vom << 15 << 0x77 << p67 + " 94 " << b67 + " 94";
    QTest::newRow("16 relay off") << vom << 16 << 0x77 << p67 + " 95 " << b67 + " 95";
    QTest::newRow("17 VOM outputs") << vom << 17 << 10 << p67 + " A8 0a" << b67 + " a8 0a";
}

void TestRozkazyElementu::tekstyRozkazow()
{
    QFETCH(QString, numerKomorki);
    QFETCH(int, numer);
    QFETCH(int, dane);
    QFETCH(QString, slot);
    QFETCH(QString, bajty);

    Stanowisko s;
    s.odswiez();
    s.wpiszNumer(numerKomorki);
    s.odswiez();
    QVERIFY(s.okno->budujRozkazElementu(numer, quint8(dane)));
    QCOMPARE(s.slot0(numer), slot);
    QVERIFY(s.uzbrojone().isEmpty());
    s.okno->uzbrojRozkaz(numer);
    QCOMPARE(s.uzbrojone(), QVector<int>{numer});
    QCOMPARE(hex(s.dane(numer)), bajty);
}

void TestRozkazyElementu::rozkazyBezObiektuLubNumeru()
{
    Stanowisko s;
    // Before the first update the window knows no command object.
    QVERIFY(!s.okno->budujRozkazElementu(1, 1));
    s.okno->uzbrojRozkaz(1);
    QVERIFY(s.uzbrojone().isEmpty());

    s.odswiez();
    const QString przed = s.slot0(7);
    for (int n : {3, 4, 5, 6, 19, -1, 100}) {
        QVERIFY(!s.okno->budujRozkazElementu(n, 1));
        s.okno->uzbrojRozkaz(n);
    }
    QCOMPARE(s.slot0(7), przed);
    QVERIFY(s.uzbrojone().isEmpty());

    // A cell that is no hex text arms a frame of no bytes, as the engine's
    // "brak danych" line then tells.
    s.wpiszNumer(QStringLiteral(" zz 00 00 00 00 00"));
    QVERIFY(s.okno->budujRozkazElementu(0, 1));
    s.okno->uzbrojRozkaz(0);
    QCOMPARE(s.dane(0).size(), 0);
}

void TestRozkazyElementu::deklaracjaElementuJednobajtowego()
{
    // Element 31 of the line, a detector of type 1.
    Stanowisko s;
    QVector<symulator::ElementSymulowany> linia;
    for (int i = 0; i < 31; ++i)
        linia << elementSymulowany(3, quint8(i + 1), 1);
    linia[30] = elementSymulowany(1, 0x31, 1);
    s.tester.ustawLinie(linia);
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(30);
    s.strony()->setCurrentIndex(1);
    s.odswiez();
    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{18});

    const QString tryb = s.okno->kodujTrybPracy(0, false);
    QByteArray oczekiwane = symulator::bajty({0x31, 0x28, 0x01, 0x00, 0x1F, 0x00, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x31, 0x01});
    oczekiwane += QByteArray::fromHex(tryb.toLatin1());
    for (int k = 0; k < 4; ++k)
        oczekiwane += symulator::bajty({0x80, 0x80, 0x80, 0, 0, 0, 0, 0, 0});
    oczekiwane += symulator::bajty({0, 0});
    QCOMPARE(hex(s.dane(18)), hex(oczekiwane));
    QCOMPARE(s.dane(18).size(), 51 + tryb.size() / 2);
    QVERIFY(s.slot0(18).startsWith(QStringLiteral("31 28 1 0 1f 0 ")));

    // Every dialog is closed by its test; the next one starts clean.
    for (auto* d : s.okno->findChildren<DialogTrybPracy*>())
        delete d;
}

void TestRozkazyElementu::deklaracjaOsmiokanalowegoOdmowiona()
{
    // The declaration of an eight-channel module needs 123 bytes; a command
    // holds 100. The write is refused with a message, nothing is sent.
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(73, 1), elementSymulowany(74, 2)});
    s.wczytajLinie();
    s.odswiez();
    for (int i : {0, 1}) {
        s.wybierz(i);
        // Entering the page starts the read-back; a new selection on the
        // page does not.
        s.strony()->setCurrentIndex(0);
        s.strony()->setCurrentIndex(1);
        s.odswiez();
        s.rozbroj();
        const QString przed = s.slot0(18);
        s.widget<QPushButton>("pushButtonWyslij_3")->click();
        auto* box = s.okno->findChild<QMessageBox*>(QStringLiteral("oknoOdmowyDeklaracji"));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(box->text().contains(QStringLiteral("123")));
        QVERIFY(!s.okno->findChild<DialogTrybPracy*>());
        QVERIFY(s.widget<QPushButton>("pushButtonWyslij_3")->isEnabled());
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!s.okno->findChild<QMessageBox*>());
        // The next runs read the mode back as before; no declaration goes out.
        s.ramkaLinii(i);
        s.odswiez();
        QCOMPARE(s.uzbrojone(), QVector<int>{8});
        QCOMPARE(s.slot0(18), przed);
        // Nor does the composer ever store a declaration a command cannot hold.
        s.strony()->setCurrentIndex(0);
        s.strony()->setCurrentIndex(1);
        QVERIFY(!s.okno->budujRozkazElementu(18, 0));
        QCOMPARE(s.slot0(18), przed);
    }
}

void TestRozkazyElementu::diodyIPowtarzanie()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    Funkcja* zolta = obiektRozkazu(s.modul, 1);
    s.widget<QPushButton>("pushButtonWyslij_1")->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{1});
    QVERIFY(!zolta->powtarzanie(0));
    s.rozbroj();

    // Ticking the box sends at once and repeats; unticking only stops.
    s.widget<QCheckBox>("checkBoxPf_1")->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{1});
    QVERIFY(zolta->powtarzanie(0));
    QVERIFY(s.widget<QFrame>("frameCzas_1")->isEnabled());
    s.rozbroj();
    s.widget<QCheckBox>("checkBoxPf_1")->click();
    QVERIFY(s.uzbrojone().isEmpty());
    QVERIFY(!zolta->powtarzanie(0));
    QVERIFY(!s.widget<QFrame>("frameCzas_1")->isEnabled());

    s.widget<QPushButton>("pushButtonWyslij_2")->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{2});
    QVERIFY(s.slot0(2).endsWith(QStringLiteral(" 82")));
}

void TestRozkazyElementu::okresPowtarzania()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    QCOMPARE(s.tekst("labelCzas_min_2"), QStringLiteral("  0"));
    QCOMPARE(s.tekst("labelCzas_s_2"), QStringLiteral("  5"));
    s.widget<QCheckBox>("checkBoxPf_2")->click();
    s.rozbroj();
    s.widget<QPushButton>("pushButtonUstaw_2")->click();
    auto* d = s.okno->findChild<DialogCzasPowtorz*>();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    auto pola = d->findChildren<QSpinBox*>();
    QVERIFY(pola.size() >= 3);
    for (QSpinBox* p : pola) {
        if (p->maximum() == 59)
            p->setValue(12);
    }
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // Accepting sends the command once; the labels follow at the next update.
    QCOMPARE(s.uzbrojone(), QVector<int>{2});
    QCOMPARE(obiektRozkazu(s.modul, 2)->sekundy(0), 12);
    QCOMPARE(s.tekst("labelCzas_s_2"), QStringLiteral("  5"));
    s.odswiez();
    QCOMPARE(s.tekst("labelCzas_s_2"), QStringLiteral(" 12"));
}

void TestRozkazyElementu::sygnalizacjaAkustyczna()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(2);
    auto* pole = s.widget<QCheckBox>("checkBox");
    QVERIFY(!s.widget<QFrame>("frame_11")->isHidden());
    pole->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{10});
    QVERIFY(s.widget<QFrame>("frame_13")->isEnabled());
    s.rozbroj();
    s.widget<QRadioButton>("radioButtonWylaczSynalizacje")->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{11});
    s.rozbroj();
    s.widget<QRadioButton>("radioButtonWlaczSygnalizcja")->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{10});
    s.rozbroj();
    pole->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{11});
    QVERIFY(!s.widget<QFrame>("frame_13")->isEnabled());
    s.rozbroj();

    // Every status report of a sounder has the sequencer send the
    // signalling state again; with the box unticked it only drops the request.
    pole->click();
    s.rozbroj();
    s.tester.ustawStanElementu(2, 0x80, 0);
    s.ramkaLinii(2);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{10});
    s.rozbroj();
    pole->click();
    s.rozbroj();
    s.tester.ustawStanElementu(2, 0x00, 0);
    s.ramkaLinii(2);
    s.odswiez();
    QVERIFY(s.uzbrojone().isEmpty());
}

void TestRozkazyElementu::blyskaniePrzedSygnalizacja()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(2);
    s.widget<QCheckBox>("checkBox")->click();
    s.rozbroj();
    s.widget<QPushButton>("pushButtonWyslij_4")->click();
    s.tester.ustawStanElementu(2, 0x80, 0);
    s.ramkaLinii(2);
    QVector<int> kolejne;
    for (int i = 0; i < 5; ++i) {
        s.odswiez();
        kolejne << s.uzbrojone();
        s.rozbroj();
        s.ramkaLinii(0);
    }
    QCOMPARE(kolejne, (QVector<int>{9, 9, 9, 10}));
}

void TestRozkazyElementu::pierwszeOdswiezenieZbieraObiekty()
{
    Stanowisko s;
    obiektRozkazu(s.modul, 2)->ustawPowtarzanie(true, 0);
    obiektRozkazu(s.modul, 2)->ustawSekundy(7, 0);
    s.odswiez();
    QVERIFY(s.widget<QCheckBox>("checkBoxPf_2")->isChecked());
    QVERIFY(s.widget<QFrame>("frameCzas_2")->isEnabled());
    QVERIFY(!s.widget<QCheckBox>("checkBoxPf_1")->isChecked());
    QCOMPARE(s.tekst("labelCzas_s_2"), QStringLiteral("  7"));
    // The same module again is not scanned again.
    s.widget<QCheckBox>("checkBoxPf_2")->setChecked(false);
    s.odswiez();
    QVERIFY(!s.widget<QCheckBox>("checkBoxPf_2")->isChecked());

    // Another module: its objects, never the old ones.
    Kvt drugi(2);
    s.okno->odswiezZModulu(&drugi, &s.stan);
    s.wpiszNumer(QStringLiteral(" 03 00 00 00 00 01"));
    s.okno->odswiezZModulu(&drugi, &s.stan);
    s.widget<QPushButton>("pushButtonWyslij_1")->click();
    QVERIFY(s.uzbrojone().isEmpty());
    QVERIFY(obiektRozkazu(drugi, 1)->daneRamki()->doWyslania());
}

void TestRozkazyElementu::piecdziesiatDwaCykleCiszy()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    s.strony()->setCurrentIndex(2);
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{0});
    s.rozbroj();
    for (int i = 0; i < 51; ++i) {
        s.odswiez();
        QVERIFY2(s.uzbrojone().isEmpty(), qPrintable(QString::number(i)));
    }
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{12});
}

void TestRozkazyElementu::odczytTrybuJednegoKanalu()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    s.strony()->setCurrentIndex(1);
    QCOMPARE(s.stan.trybAutomatyczny, 10);
    s.ramkaLinii(0);
    s.odswiez();
    // Channel 0 of a one-byte type carries no channel number, at every answer.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(s.uzbrojone(), QVector<int>{8});
        QCOMPARE(hex(s.runda()), QStringLiteral("31 40 c0 03 12 07 34 56 78 88"));
    }
    // An answer that sets nothing new: state 0, no command.
    s.rozbroj();
    s.ramkaLinii(1);
    s.odswiez();
    QVERIFY(s.uzbrojone().isEmpty());
}

void TestRozkazyElementu::odczytTrybuCzterechKanalow()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    s.strony()->setCurrentIndex(1);
    s.ramkaLinii(0);
    s.odswiez();
    QStringList kanaly;
    for (int i = 0; i < 6; ++i)
        kanaly << hex(s.runda()).mid(27);
    QCOMPARE(kanaly, (QStringList{"88 00", "88 01", "88 02", "88 03", "88 00", "88 01"}));
    // The answers land in the element's mode bytes.
    QCOMPARE(s.elementLinii(1)->bajtTrybu(9), quint8(0x49));
}

void TestRozkazyElementu::zapisTrybuPrzezTester()
{
    Stanowisko s;
    s.otworz(0, 1);
    auto* konfiguruj = s.widget<QPushButton>("pushButtonWyslij_3");
    konfiguruj->click();
    auto* d = s.okno->findChild<DialogTrybPracy*>();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(!konfiguruj->isEnabled());
    QSignalSpy koniec(d, &QObject::destroyed);

    // The declaration goes out at the next run. Its acknowledgement is the
    // tester's answer to it: the channel record follows at once, without
    // waiting for the line's silence rule.
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{18});
    QCOMPARE(s.runda().left(2), QByteArray::fromHex("3128"));
    QCOMPARE(s.uzbrojone(), QVector<int>{7});
    // The element's acknowledgement of the last channel ends the write, and
    // the read-back follows.
    QCOMPARE(quint8(s.runda().at(9)), quint8(0x87));
    QCOMPARE(s.uzbrojone(), QVector<int>{8});

    // The dialog says so at its next tick, and OK ends the write.
    auto* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY(ok->isEnabled());
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("labelZnak"))->text(), QStringLiteral("Zapisane!"));
    s.rozbroj();
    ok->click();
    QTRY_COMPARE(koniec.count(), 1);
    QVERIFY(konfiguruj->isEnabled());
    QCOMPARE(s.uzbrojone(), QVector<int>{0});
}

void TestRozkazyElementu::zapisTrybuCiszaNaLinii()
{
    Stanowisko s;
    s.otworz(0, 1);
    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    auto* d = s.okno->findChild<DialogTrybPracy*>();
    s.rozbroj();
    s.ramkaLinii(0);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{18});
    // From here on neither the tester nor the element answers. The silence
    // rule runs the sequencer every 52 updates; the first run after 10 s of
    // silence marks the write failed.
    s.tester.ustawMilczenie(true);
    const int wyslane = s.wyslane.size();
    for (int i = 0; i < 103; ++i)
        s.okres();
    QCOMPARE(widokDialogu(d).first(), tekstZapisu);
    s.okres();
    QCOMPARE(widokDialogu(d), bladZapisu);
    QVERIFY(!d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    // A write in progress re-sends nothing on time-out: the declaration was all.
    s.przeslij();
    QCOMPARE(s.wyslane.size(), wyslane + 1);
    QVERIFY(s.wyslane.last().startsWith(QByteArray::fromHex("3128")));
    // Cancel ends it; the status request goes out whatever the outcome.
    QSignalSpy koniec(d, &QObject::destroyed);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE(koniec.count(), 1);
    QCOMPARE(s.uzbrojone(), QVector<int>{0});
}

void TestRozkazyElementu::zapisZarazPoOdczycie_data()
{
    QTest::addColumn<int>("i");
    QTest::newRow("DEX-7046, one byte") << 0;
    QTest::newRow("VOM-8044, four channels") << 1;
}

void TestRozkazyElementu::zapisZarazPoOdczycie()
{
    // "Konfiguruj" pressed while the answer to one of the page's reads is
    // still on the line. That answer runs the sequencer, which sends the
    // declaration; the read-back it reports is taken in the same update as
    // the declaration's acknowledgement, and must not end the write.
    QFETCH(int, i);
    Stanowisko s;
    s.otworz(i, 1);
    const QByteArray strona = bajtyStrony(s.okno.get(), i);
    przestawNaLinii(s, i);
    s.ramkaLinii(i);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{8});
    const QVector<QByteArray> odpowiedzOdczytu = s.wyslijBezOdpowiedzi();
    QVERIFY(!odpowiedzOdczytu.isEmpty());

    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    auto* d = s.okno->findChild<DialogTrybPracy*>();
    QVERIFY(d);
    s.podaj(odpowiedzOdczytu);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{18});
    // The link is faster than the window's updates: the declaration goes
    // out and is acknowledged before the next one.
    s.runda();
    for (int n = 0; n < 20 && trybNaLinii(s, i) != strona; ++n)
        s.krok();
    QCOMPARE(trybNaLinii(s, i), strona);
    s.odswiez();
    QCOMPARE(widokDialogu(d), zapisane);
    // The page reads the element back again.
    QCOMPARE(s.uzbrojone(), QVector<int>{8});
    // After the declaration the channel records went out in order, one per
    // answer, and nothing else.
    int deklaracja = -1;
    for (int n = 0; n < s.wyslane.size(); ++n) {
        if (s.wyslane.at(n).startsWith(QByteArray::fromHex("3128")))
            deklaracja = n;
    }
    const QVector<QByteArray> zapisy = s.wyslane.mid(deklaracja + 1);
    QCOMPARE(zapisy.size(), kanalyElementu(i));
    for (int c = 0; c < zapisy.size(); ++c) {
        QCOMPARE(quint8(zapisy.at(c).at(9)), quint8(0x87));
        if (kanalyElementu(i) > 1)
            QCOMPARE(int(zapisy.at(c).at(10)), c);
    }
}

void TestRozkazyElementu::zapisPoCiszyNaLinii_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("cisza"); // updates of 100 ms without a line frame before the click
    QTest::newRow("DEX-7046, 4.5 s") << 0 << 45;
    QTest::newRow("DEX-7046, 9 s") << 0 << 90;
    QTest::newRow("VOM-8044, 4.5 s") << 1 << 45;
    QTest::newRow("VOM-8044, 15 s") << 1 << 150;
}

void TestRozkazyElementu::zapisPoCiszyNaLinii()
{
    // The running program's timing: the line had been quiet for a while when
    // the user pressed "Konfiguruj", and then answers every command. The
    // write completes, so it must not be called failed.
    QFETCH(int, i);
    QFETCH(int, cisza);
    Stanowisko s;
    s.otworz(i, 1);
    const QByteArray strona = bajtyStrony(s.okno.get(), i);
    // The page reads the element back while it answers...
    s.ramkaLinii(i);
    for (int n = 0; n < 3; ++n)
        s.okres();
    // ...until it is out of reach for a while: its reads go unanswered.
    s.tester.ustawMilczenie(true);
    for (int n = 0; n < cisza; ++n)
        s.okres();
    s.tester.ustawMilczenie(false);
    przestawNaLinii(s, i);

    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    auto* d = s.okno->findChild<DialogTrybPracy*>();
    QVERIFY(d);
    int n = 0;
    for (; n < 200 && trybNaLinii(s, i) != strona; ++n)
        s.okres();
    QCOMPARE(trybNaLinii(s, i), strona);
    // Only the declaration waits for the silence rule, nothing else moving
    // the window; the channel records follow its acknowledgement at once.
    QVERIFY2(n < 60, qPrintable(QString::number(n)));
    s.okres();
    QCOMPARE(widokDialogu(d), zapisane);
}

void TestRozkazyElementu::potwierdzenieCzekaNaDeklaracje()
{
    Stanowisko s;
    s.otworz(0, 1);
    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    // An acknowledgement before the declaration went out stays in the module.
    s.podaj(s.tester.odpowiedzNaDane(symulator::bajty({0x31, 0x28})));
    s.odswiez();
    QVERIFY(s.uzbrojone().isEmpty());
    s.ramkaLinii(1);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{18});
    s.rozbroj();
    // Now it is read, and the channel goes at the next run.
    s.ramkaLinii(1);
    s.odswiez();
    QCOMPARE(s.uzbrojone(), QVector<int>{7});
    for (auto* d : s.okno->findChildren<DialogTrybPracy*>())
        delete d;
}

void TestRozkazyElementu::trybAutomatycznyWedlugStrony()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    const int oczekiwany[6] = {9, 10, 10, 9, 9, 9};
    for (int i : {1, 2, 3, 4, 0}) {
        s.strony()->setCurrentIndex(i);
        QCOMPARE(s.strony()->currentIndex(), i);
        QCOMPARE(s.stan.trybAutomatyczny, oczekiwany[i]);
    }
}

void TestRozkazyElementu::utrataLacza()
{
    Stanowisko s;
    auto* ramka = s.widget<QFrame>("frame1");
    s.stan.taktyBezRamki = 100;
    s.odswiez();
    QVERIFY(ramka->isEnabled());
    s.stan.taktyBezRamki = 101;
    s.odswiez();
    QVERIFY(!ramka->isEnabled());
    s.stan.taktyBezRamki = 0;
    s.odswiez();
    QVERIFY(ramka->isEnabled());
}

void TestRozkazyElementu::usuniecieOknaPrzyOtwartymDialogu()
{
    // A program restart deletes the window while a wait dialog may be open:
    // the dialog goes with it and its end sends nothing.
    Stanowisko s;
    s.otworz(0, 1);
    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    QPointer<DialogTrybPracy> d = s.okno->findChild<DialogTrybPracy*>();
    QVERIFY(d);
    s.rozbroj();
    s.okno.reset();
    QVERIFY(d.isNull());
    QVERIFY(s.uzbrojone().isEmpty());
}

QTEST_MAIN(TestRozkazyElementu)
#include "test_rozkazyelementu.moc"

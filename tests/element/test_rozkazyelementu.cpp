// The element test window's commands: their texts and frame bytes, the LED
// and signalling slots, the repeat periods, and the sequencer that sends one
// command per answer of the line, with the mode write and the read-back
// carried through the simulated tester.

#include "stanowiskoelementu.h"

#include "element/dialogtestwyjsc.h"
#include "element/dialogtrybpracy.h"
#include "link/danetestera.h"
#include "windows/dialogczaspowtorz.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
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
    void zapisOsmiokanalowego_data();
    void zapisOsmiokanalowego();
    void diodyIPowtarzanie();
    void powtarzanieDiodyOdznaczone_data();
    void powtarzanieDiodyOdznaczone();
    void okresPowtarzania();
    void sygnalizacjaAkustyczna();
    void blyskaniePrzedSygnalizacja();
    void pierwszeOdswiezenieZbieraObiekty();
    void piecdziesiatDwaCykleCiszy();
    void odczytTrybuJednegoKanalu();
    void odczytTrybuCzterechKanalow();
    void spoznionaOdpowiedzOdczytu();
    void zapisTrybuPrzezTester();
    void zapisTrybuCiszaNaLinii();
    void zapisZamknietyPrzedWyslaniem_data();
    void zapisZamknietyPrzedWyslaniem();
    void zapytanieZastapioneNieZostaje();
    void zapisZarazPoOdczycie_data();
    void zapisZarazPoOdczycie();
    void zapisPoCiszyNaLinii_data();
    void zapisPoCiszyNaLinii();
    void potwierdzenieCzekaNaDeklaracje();
    void trybAutomatycznyWedlugStrony();
    void utrataLacza();
    void usuniecieOknaPrzyOtwartymDialogu();
    void zgubionyRozkazNaZajetejLinii_data();
    void zgubionyRozkazNaZajetejLinii();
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

// An LED's repetition ticked and unticked with no port chosen: the engine
// does not run, so whatever it flagged stays flagged until a port is. What
// the repetition sent and never went out (its tick's frame, its firings)
// goes with the untick, and nothing is told; a frame that went out is still
// waited for, and a "Wyślij" of the user's stays the user's. Each row: what
// happened before the untick; whether the LED command is flagged again
// after it, in 30 s of updates; whether the user is told it went
// unanswered.
void TestRozkazyElementu::powtarzanieDiodyOdznaczone_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("przed");
    QTest::addColumn<bool>("ponownie");
    QTest::addColumn<bool>("komunikat");
    for (int numer : {1, 2}) {
        const QString d = numer == 1 ? QStringLiteral("yellow: ") : QStringLiteral("red: ");
        QTest::newRow(qPrintable(d + "unticked at once")) << numer << "" << false << false;
        QTest::newRow(qPrintable(d + "unticked after it fired")) << numer << "okresy" << false << false;
        QTest::newRow(qPrintable(d + "its frame written before")) << numer << "zapisany" << true << true;
        QTest::newRow(qPrintable(d + "Wyślij before the tick")) << numer << "wyslij" << true << true;
    }
}

void TestRozkazyElementu::powtarzanieDiodyOdznaczone()
{
    QFETCH(int, numer);
    QFETCH(QString, przed);
    QFETCH(bool, ponownie);
    QFETCH(bool, komunikat);
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    QVERIFY(s.uzbrojone().isEmpty());
    Funkcja* f = obiektRozkazu(s.modul, numer);
    const char* pole = numer == 1 ? "checkBoxPf_1" : "checkBoxPf_2";
    if (przed == QLatin1String("wyslij")) {
        s.widget<QPushButton>(numer == 1 ? "pushButtonWyslij_1" : "pushButtonWyslij_2")->click();
        s.odswiez();
    }
    s.widget<QCheckBox>(pole)->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{numer});
    if (przed == QLatin1String("okresy")) {
        // The worker's repetition pass, twice within a few updates.
        for (int i = 0; i < 2; ++i) {
            f->odpalSlot(0);
            s.odswiez();
        }
    } else if (przed == QLatin1String("zapisany")) {
        s.zgubNaLinii();
        s.odswiez();
    }
    s.widget<QCheckBox>(pole)->click();
    QVERIFY(!f->powtarzanie(0));
    bool flagowany = false;
    for (int i = 0; i < 300; ++i) {
        s.takty();
        s.odswiez();
        flagowany = flagowany || s.uzbrojone().contains(numer);
    }
    QCOMPARE(flagowany, ponownie);
    auto* etykieta = s.widget<QLabel>("labelKomunikat");
    QCOMPARE(etykieta->isVisibleTo(s.okno.get()), komunikat);
    if (!ponownie)
        QVERIFY(s.uzbrojone().isEmpty());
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

    // A status report of a sounder sends nothing: the signalling follows
    // the user's clicks alone, ticked or not.
    pole->click();
    s.rozbroj();
    s.tester.ustawStanElementu(2, 0x80, 0);
    s.ramkaLinii(2);
    s.odswiez();
    QVERIFY(s.uzbrojone().isEmpty());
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
    // The sounder's report after them sends no signalling of its own.
    QCOMPARE(kolejne, (QVector<int>{9, 9, 9}));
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
    QCOMPARE(s.stan.trybAutomatyczny(), 10);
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
    s.otworz(1, 1);
    s.ramkaLinii(0);
    s.odswiez();
    QStringList kanaly;
    for (int i = 0; i < 6; ++i)
        kanaly << hex(s.runda()).mid(27);
    QCOMPARE(kanaly, (QStringList{"88 00", "88 01", "88 02", "88 03", "88 00", "88 01"}));
    // The answers land in the element's mode bytes.
    QCOMPARE(s.elementLinii(1)->bajtTrybu(9), quint8(0x49));
}

void TestRozkazyElementu::spoznionaOdpowiedzOdczytu()
{
    // A read's answer comes late: the read sent in its place has gone out,
    // and both answers are in before the window looks again. The reads go
    // on one per answer; neither answer is lost in the other, so the page
    // never waits out the silence rule for an answer it already has.
    Stanowisko s;
    s.otworz(1, 1);
    s.ramkaLinii(0);
    s.odswiez();
    QByteArray pierwszy;
    const QVector<QByteArray> spoznione = s.wyslijBezOdpowiedzi(&pierwszy);
    QCOMPARE(hex(pierwszy).mid(27), QStringLiteral("88 00"));
    int cisza = 0;
    for (; s.uzbrojone().isEmpty() && cisza < 100; ++cisza) {
        s.takty();
        s.odswiez();
    }
    QVERIFY2(cisza > 40 && cisza < 60, qPrintable(QString::number(cisza)));
    QByteArray ponowiony;
    const QVector<QByteArray> odpowiedzi = s.wyslijBezOdpowiedzi(&ponowiony);
    QCOMPARE(hex(ponowiony).mid(27), QStringLiteral("88 01"));
    s.podaj(spoznione);
    s.podaj(odpowiedzi);

    QStringList kanaly;
    for (int i = 0; i < 12; ++i) {
        const QByteArray b = s.okres();
        if (!b.isEmpty())
            kanaly << hex(b).mid(27);
    }
    QVERIFY2(kanaly.size() >= 4, qPrintable(kanaly.join(QStringLiteral(", "))));
    QCOMPARE(kanaly.mid(0, 4), (QStringList{"88 02", "88 03", "88 00", "88 01"}));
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
    // From here on neither the tester nor the element answers. After 52
    // updates without its answer the declaration goes once more; 52 more
    // and the write has failed.
    s.tester.ustawMilczenie(true);
    const int wyslane = s.wyslane.size();
    for (int i = 0; i < 103; ++i)
        s.okres();
    QCOMPARE(widokDialogu(d).first(), tekstZapisu);
    s.okres();
    QCOMPARE(widokDialogu(d), bladZapisu);
    QVERIFY(!d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    // The declaration twice, and nothing more.
    for (int i = 0; i < 60; ++i)
        s.okres();
    QCOMPARE(s.wyslane.size(), wyslane + 2);
    QVERIFY(s.wyslane.at(wyslane).startsWith(QByteArray::fromHex("3128")));
    QCOMPARE(s.wyslane.last(), s.wyslane.at(wyslane));
    // Cancel ends it; the status request goes out whatever the outcome.
    QSignalSpy koniec(d, &QObject::destroyed);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE(koniec.count(), 1);
    QCOMPARE(s.uzbrojone(), QVector<int>{0});
}

// A mode write whose wait dialog the user closes while the tester is not
// plugged in: the engine does not run, so every step stays flagged until a
// port is chosen. A step that never went out is not written then, long
// after the user closed the write: the element would be programmed behind
// his back. Nor is the status read that follows the closing, once its wait
// is over. A step that went out may still be answered: the write goes on
// with its acknowledgement, as before. Each row: how far the write got.
void TestRozkazyElementu::zapisZamknietyPrzedWyslaniem_data()
{
    QTest::addColumn<QString>("krok");
    QTest::newRow("declaration not composed yet") << "przedDeklaracja";
    QTest::newRow("declaration flagged, never written") << "deklaracja";
    QTest::newRow("declaration written, its answer late") << "zapisana";
}

void TestRozkazyElementu::zapisZamknietyPrzedWyslaniem()
{
    QFETCH(QString, krok);
    Stanowisko s;
    s.otworz(0, 1);
    s.rozbroj();
    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    auto* d = s.okno->findChild<DialogTrybPracy*>();
    QVERIFY(d);
    QByteArray deklaracja;
    if (krok != QLatin1String("przedDeklaracja")) {
        s.ramkaLinii(0);
        s.odswiez();
        QCOMPARE(s.uzbrojone(), QVector<int>{18});
        deklaracja = s.dane(18);
    }
    QVector<QByteArray> odpowiedz;
    if (krok == QLatin1String("zapisana"))
        odpowiedz = s.wyslijBezOdpowiedzi();
    QSignalSpy koniec(d, &QObject::destroyed);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QTRY_COMPARE(koniec.count(), 1);
    QCOMPARE(s.uzbrojone(), QVector<int>{0});

    if (krok == QLatin1String("zapisana")) {
        // The acknowledgement of the declaration that went out: the write
        // goes on with the channel.
        s.podaj(odpowiedz);
        s.odswiez();
        QVERIFY2(s.uzbrojone().contains(7), qPrintable(QString::number(s.uzbrojone().size())));
        return;
    }
    // 30 s with no port: the page reads on, as it does; the write never
    // comes back, and the status read goes once its wait is over.
    for (int i = 0; i < 300; ++i) {
        s.takty();
        s.odswiez();
        QVERIFY2(!s.uzbrojone().contains(18) && !s.uzbrojone().contains(7), qPrintable(QString::number(i)));
    }
    QVERIFY(!s.uzbrojone().contains(0));
}

// The I/O page asks the element's status, no answer comes, and the page
// asks its parameters in its place: the status query, still flagged with no
// port to take it, is no longer wanted and goes down with the move.
void TestRozkazyElementu::zapytanieZastapioneNieZostaje()
{
    Stanowisko s;
    s.otworz(1, 2);
    for (int i = 0; i < 60 && !s.uzbrojone().contains(0); ++i) {
        s.takty();
        s.odswiez();
    }
    QCOMPARE(s.uzbrojone(), QVector<int>{0});
    bool parametry = false;
    for (int i = 0; i < 60 && !parametry; ++i) {
        s.takty();
        s.odswiez();
        parametry = s.uzbrojone().contains(12);
    }
    QVERIFY(parametry);
    QCOMPARE(s.uzbrojone(), QVector<int>{12});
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
    for (int n = 0; n < 20 && widokDialogu(d) != zapisane; ++n)
        s.krok();
    QCOMPARE(trybNaLinii(s, i), strona);
    s.odswiez();
    QCOMPARE(widokDialogu(d), zapisane);
    // The page reads the element back again.
    QCOMPARE(s.uzbrojone(), QVector<int>{8});
    // After the declaration the channel records went out in order, one per
    int deklaracja = -1;
    for (int n = 0; n < s.wyslane.size(); ++n) {
        if (s.wyslane.at(n).startsWith(QByteArray::fromHex("3128")))
            deklaracja = n;
    }
    // answer, and then the read-back.
    QVector<QByteArray> zapisy = s.wyslane.mid(deklaracja + 1);
    QVERIFY(!zapisy.isEmpty() && quint8(zapisy.last().at(9)) == 0x88);
    zapisy.removeLast();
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
    for (; n < 200 && widokDialogu(d) != zapisane; ++n)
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
    podajModulowi(s.modul, symulator::bajty({'1', 0x28}));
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
        QCOMPARE(s.stan.trybAutomatyczny(), oczekiwany[i]);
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

void TestRozkazyElementu::zapisOsmiokanalowego_data()
{
    QTest::addColumn<int>("typ");
    QTest::newRow("VOM-8080, eight inputs") << 73;
    QTest::newRow("VOM-8008, eight outputs") << 74;
}

void TestRozkazyElementu::zapisOsmiokanalowego()
{
    // The declaration carries the eight channel records in place of the
    // four empty ones: 87 bytes, like every four-channel declaration. The
    // tester reads the records, and the element ends with the page's bytes.
    QFETCH(int, typ);
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(quint8(typ), 1), elementSymulowany(3, 2, 1)});
    s.otworz(0, 1);
    WidgetTestyElementu* o = s.okno.get();
    for (int c = 0; c < 8; ++c) {
        if (typ == 73) {
            o->comboBoxTrybPracyWej[c]->setCurrentIndex(1 + c % 2);
            if (c % 3 == 0)
                o->radioButtonNCWej[c]->click();
        } else {
            o->comboBoxTrybPracyWyj[c]->setCurrentIndex(c % 5);
            if (c % 5 != 0)
                o->spinBoxCzas1Sek[c]->setValue(2 * c);
        }
    }
    QString t;
    for (int c = 0; c < 8; ++c)
        t += o->kodujTrybPracy(c, false);
    const QByteArray strona = QByteArray::fromHex(t.toLatin1());
    QCOMPARE(strona.size(), 72);

    s.widget<QPushButton>("pushButtonWyslij_3")->click();
    auto* d = o->findChild<DialogTrybPracy*>();
    QVERIFY(d);
    for (int n = 0; n < 200 && widokDialogu(d) != zapisane; ++n)
        s.okres();
    QCOMPARE(widokDialogu(d), zapisane);

    QCOMPARE(s.tester.deklaracje().size(), 1);
    const symulator::Deklaracja& dek = s.tester.deklaracje().first();
    QCOMPARE(dek.dlugosc, 87);
    QCOMPARE(int(dek.typ), typ);
    QCOMPARE(dek.tryb.toHex(' '), strona.toHex(' '));
    QByteArray wyslana;
    for (const QByteArray& w : s.wyslane) {
        if (w.startsWith(QByteArray::fromHex("3128")))
            wyslana = w;
    }
    QCOMPARE(wyslana.size(), 87);
    QCOMPARE(wyslana.mid(13).toHex(' '), (strona + QByteArray(2, '\0')).toHex(' '));
    // Then each channel on its own, and the element holds what the page shows.
    QVector<int> kanaly;
    for (const QByteArray& w : s.wyslane) {
        if (w.size() > 10 && quint8(w.at(9)) == 0x87)
            kanaly << int(w.at(10));
    }
    QCOMPARE(kanaly, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.tester.linia()[0].tryb), 72).toHex(' '), strona.toHex(' '));
    delete d;
}

void TestRozkazyElementu::zgubionyRozkazNaZajetejLinii_data()
{
    QTest::addColumn<QString>("przebieg");
    QTest::addColumn<int>("rozkaz");
    QTest::addColumn<int>("ktory"); // the first sending that is lost
    QTest::addColumn<int>("ile");   // how many sendings in a row are lost
    QTest::addColumn<bool>("udany");
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("read-back, read %d lost", k) << "odczyt" << 8 << k << 1 << true;
    QTest::newRow("write, declaration lost") << "zapis" << 18 << 1 << 1 << true;
    for (int k = 1; k <= 4; ++k)
        QTest::addRow("write, channel %d lost", k - 1) << "zapis" << 7 << k << 1 << true;
    // A sending the engine dropped unwritten does not use up one of the two
    // tries: twice in a row costs time only, four times fails the write.
    QTest::newRow("write, declaration lost twice") << "zapis" << 18 << 1 << 2 << true;
    QTest::newRow("write, channel 2 lost twice") << "zapis" << 7 << 3 << 2 << true;
    QTest::newRow("write, declaration lost four times") << "zapis" << 18 << 1 << 4 << false;
    QTest::newRow("write, channel 2 lost four times") << "zapis" << 7 << 3 << 4 << false;
    QTest::newRow("write, read-back after it lost") << "zapis" << 8 << 3 << 1 << true;
    QTest::newRow("output test, command lost") << "wyjscia" << 14 << 1 << 1 << true;
    // Each answer of the element (its status too) has the command sent again;
    // only when none comes does the test fail.
    QTest::newRow("output test, command never arrives") << "wyjscia" << 14 << 1 << 100 << false;
}

void TestRozkazyElementu::zgubionyRozkazNaZajetejLinii()
{
    // The engine drops a command that comes up while it awaits another
    // reply, and the line keeps the sequencer running with frames of other
    // elements: the window must not wait for the lost answer for good.
    QFETCH(QString, przebieg);
    QFETCH(int, rozkaz);
    QFETCH(int, ktory);
    QFETCH(int, ile);
    QFETCH(bool, udany);
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(70, 1), elementSymulowany(65, 2), elementSymulowany(3, 3, 1)});
    s.wczytajLinie();
    s.odswiez();
    int wyslan = 0;
    int zgubionych = 0;
    // 100 ms of the running program on a line where the detector reports
    // every 0.6 s.
    int n = 0;
    auto okres = [&] {
        if (s.uzbrojone().contains(rozkaz) && ++wyslan >= ktory && zgubionych < ile) {
            obiektRozkazu(s.modul, rozkaz)->daneRamki()->ustawDoWyslania(false);
            ++zgubionych;
        }
        s.przeslij();
        if (++n % 6 == 0)
            s.ramkaLinii(2);
        s.takty();
        s.odswiez();
    };
    auto odczyty = [&s](int od) {
        QVector<int> k;
        for (int i = od; i < s.wyslane.size(); ++i) {
            const QByteArray& w = s.wyslane.at(i);
            if (w.size() > 10 && quint8(w.at(9)) == 0x88)
                k << int(w.at(10));
        }
        return k;
    };

    if (przebieg == QLatin1String("odczyt")) {
        s.wybierz(0);
        s.strony()->setCurrentIndex(1);
        for (int i = 0; i < 150; ++i)
            okres();
        QCOMPARE(zgubionych, 1);
        // The read after the lost one is at most 52 updates away, and the
        // channels go round again and again.
        const QVector<int> k = odczyty(0);
        QVERIFY2(k.size() > ktory + 40, qPrintable(QString::number(k.size())));
        for (int c = 0; c < 4; ++c)
            QVERIFY(k.mid(ktory).contains(c));
        return;
    }

    if (przebieg == QLatin1String("zapis")) {
        s.wybierz(0);
        s.strony()->setCurrentIndex(1);
        okres();
        WidgetTestyElementu* o = s.okno.get();
        o->comboBoxTrybPracyWej[0]->setCurrentIndex(2);
        o->comboBoxTrybPracyWyj[1]->setCurrentIndex(2);
        o->spinBoxCzas2Min[1]->setValue(3);
        const QByteArray strona = bajtyStrony(o, 1);
        s.widget<QPushButton>("pushButtonWyslij_3")->click();
        QPointer<DialogTrybPracy> d = o->findChild<DialogTrybPracy*>();
        QVERIFY(d);
        const QStringList koniec = udany ? zapisane : bladZapisu;
        for (int i = 0; i < 300 && widokDialogu(d) != koniec; ++i)
            okres();
        QCOMPARE(widokDialogu(d), koniec);
        if (udany)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.tester.linia()[0].tryb), 36).toHex(' '), strona);
        // Whatever the outcome, the page goes on reading the element back,
        // after a failed write once the user has closed the dialog.
        if (!udany) {
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            QTRY_VERIFY(d.isNull());
        }
        const int od = s.wyslane.size();
        for (int i = 0; i < 60; ++i)
            okres();
        QVERIFY(!odczyty(od).isEmpty());
        QCOMPARE(zgubionych, ile);
        delete d.data();
        return;
    }

    s.wybierz(1);
    s.strony()->setCurrentIndex(2);
    okres();
    s.okno->findChild<QSlider*>(QStringLiteral("wyjscie0Suwak"))->setValue(1);
    s.widget<QPushButton>("pushButtonWyslij_5")->click();
    QPointer<DialogTestWyjsc> d = s.okno->findChild<DialogTestWyjsc*>();
    QVERIFY(d);
    auto* napis = d->findChild<QLabel*>(QStringLiteral("label"));
    for (int i = 0; i < 300 && d && napis->text() != QLatin1String("Błąd odczytu!"); ++i) {
        okres();
        d->onTimerTick();
    }
    // Each of the two tries is sent once more when the engine dropped it.
    QCOMPARE(zgubionych, udany ? ile : 5);
    if (udany) {
        QVERIFY(d.isNull() || !d->isVisible());
        QCOMPARE(s.tester.linia()[1].wyjscia, quint8(0x01));
    } else {
        QVERIFY(d);
        QCOMPARE(napis->text(), QStringLiteral("Błąd odczytu!"));
        delete d;
    }
}

QTEST_MAIN(TestRozkazyElementu)
#include "test_rozkazyelementu.moc"

// The element test window: its form, the element selection, the decoded
// status page and the update cycle, as real widgets against a tester module.

#include "stanowiskoelementu.h"

#include "link/typyelementow.h"
#include "support/angielski.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace stanowisko;

class TestTestyElementu : public QObject
{
    Q_OBJECT

private slots:
    void formaPoUtworzeniu();
    void opisStanu_data();
    void opisStanu();
    void opisStanuBezEtykietPoTypieZEtykietami();
    void wyborElementuZLinii();
    void wyborNumeruSpozaLinii();
    void wyborBlednegoNumeru();
    void wyczyscNumerOdznaczaElement();
    void wyczyscNumerZostawiaTrybInnegoOkna_data();
    void wyczyscNumerZostawiaTrybInnegoOkna();
    void przetlumaczenie();
    void przetlumaczenieZostawiaOstrzezenie();
    void rozkazPorzuconyPrzezLacze();
    void przetlumaczenieNieWylaczonego();
};

void TestTestyElementu::formaPoUtworzeniu()
{
    Stanowisko s;
    QToolBox* t = s.strony();
    QCOMPARE(t->count(), 6);
    const QStringList tytuly = {QStringLiteral("Stan elementu"), QStringLiteral("Tryb pracy"),
                                QStringLiteral("Test wejść/wyjść"), QStringLiteral("Zapalenie diody żółtej"),
                                QStringLiteral("Zapalenie diody czerwonej"),
                                QStringLiteral("Błyskanie na przemian diodą czerwoną i żółtą")};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(t->itemText(i), tytuly[i]);
        // No element: every page is closed.
        QVERIFY2(!t->isItemEnabled(i), qPrintable(QString::number(i)));
    }
    QCOMPARE(t->currentIndex(), 0);
    QVERIFY(s.widget<QFrame>("frame_11")->isHidden());
    QVERIFY(!s.widget<QCheckBox>("checkBox")->isChecked());
    QVERIFY(!s.widget<QFrame>("frame_13")->isEnabled());
    QVERIFY(s.widget<QRadioButton>("radioButtonWlaczSygnalizcja")->isChecked());
    QVERIFY(!s.widget<QFrame>("frameCzas_1")->isEnabled());
    QCOMPARE(s.komorka()->item(0, 0)->text(), QStringLiteral(" 00 00 00 00 00 00 "));
    QVERIFY(s.komorka()->horizontalHeader()->isHidden());
    QCOMPARE(s.widget<QPushButton>("pushButtonZamknij")->text(), QString());

    auto* opis = s.widget<QTableView>("tableViewElement")->model();
    QCOMPARE(opis->rowCount(), 3);
    QCOMPARE(opis->index(0, 0).data().toString(), QStringLiteral("Numer fabryczny:"));
    QCOMPARE(opis->index(2, 0).data().toString(), QStringLiteral("Typ elementu:"));

    // Closing only clears the window's flag.
    s.odswiez();
    s.widget<QPushButton>("pushButtonZamknij")->click();
    QCOMPARE(s.stan.pokazTestyElementu, quint8(0));
}

void TestTestyElementu::opisStanu_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("s1");
    QTest::addColumn<int>("s2");
    // Row: expected label and value, "" label for a row left empty.
    QTest::addColumn<QStringList>("etykiety");
    QTest::addColumn<QString>("wartosci");
    QTest::addColumn<bool>("sygnalizacja");

    const QString zera = QStringLiteral("00000000 00000000");
    QTest::newRow("type 1, alarm and last bit") << 1 << 0x80 << 0x01
        << QStringList{QStringLiteral("Alarm:"), QStringLiteral("Prealarm: "), QStringLiteral(" - "),
                       QStringLiteral("Blokowanie przerwań alarmowych:"), QStringLiteral("Priorytet niski/normalny:"),
                       QStringLiteral("Nakaz włączenia izolatora zwarć:"), QStringLiteral("Red LED:"),
                       QStringLiteral("Blokowanie sygnalizcji izolowania zwarcia:"), QString(),
                       QStringLiteral("Uszkodzenie sprzętowe:"), QStringLiteral("Izolowanie zwarć:"),
                       QStringLiteral("Uszkodzenie EEPROM-u:"), QStringLiteral("Stan serwisowy:"),
                       QStringLiteral(" - "), QStringLiteral(" - "), QStringLiteral(" - "), QStringLiteral(" - ")}
        << QStringLiteral("10000000 00000001") << false;
    QTest::newRow("type 18 signalling sounder, block 4") << 18 << 0x21 << 0x84
        << QStringList{QStringLiteral("Alarm:"), QStringLiteral("Prealarm:"), QStringLiteral("WZ - stan wyjścia WZ:")}
        << QStringLiteral("00100001 10000100") << true;
    QTest::newRow("type 17, block 4 without signalling") << 17 << 0 << 0
        << QStringList{QStringLiteral("Alarm:"), QStringLiteral("Prealarm:"), QStringLiteral("WZ - stan wyjścia WZ:")}
        << zera << false;
    QTest::newRow("type 80, block 13") << 80 << 0x80 << 0
        << QStringList{QStringLiteral("Sygnalizacja akustyczna:"), QStringLiteral(" - ")}
        << QStringLiteral("10000000 00000000") << true;
    QTest::newRow("type 81, block 14") << 81 << 0 << 0
        << QStringList{QStringLiteral("Sygnalizacja akustyczna:"), QStringLiteral("Stan programowania sygnalizatora:")}
        << zera << true;
    QTest::newRow("type 112, block 12") << 112 << 0 << 0x10
        << QStringList{QStringLiteral("Alarm:"), QStringLiteral(" - "), QStringLiteral(" - "),
                       QStringLiteral("Blokowanie przerwań alarmowych:")}
        << QStringLiteral("00000000 00010000") << false;
    QTest::newRow("type 64, block 9") << 64 << 0xFF << 0xFF
        << QStringList{QStringLiteral("Procedura włączenia przekaźnika:")}
        << QStringLiteral("11111111 11111111") << false;
    QTest::newRow("type 166, block 6") << 166 << 0 << 0 << QStringList{QStringLiteral(" - ")} << zera << false;
    QTest::newRow("type 10 has no labels") << 10 << 0xFF << 0xFF << QStringList{QString()}
        << QStringLiteral("-------- --------") << false;
    QTest::newRow("type 167 has no labels") << 167 << 0 << 0 << QStringList{QString()}
        << QStringLiteral("-------- --------") << false;
    QTest::newRow("type 255 has no labels") << 255 << 0 << 0 << QStringList{QString()}
        << QStringLiteral("-------- --------") << false;
}

void TestTestyElementu::opisStanu()
{
    QFETCH(int, typ);
    QFETCH(int, s1);
    QFETCH(int, s2);
    QFETCH(QStringList, etykiety);
    QFETCH(QString, wartosci);
    QFETCH(bool, sygnalizacja);

    Stanowisko s;
    s.okno->pokazStanElementu(quint8(typ), quint8(s1), quint8(s2));
    auto* widok = s.widget<QTableView>("tableViewStanElementu");
    QAbstractItemModel* m = widok->model();
    QVERIFY(m);
    QAbstractItemModelTester kontrola(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m->rowCount(), 17);
    QCOMPARE(m->columnCount(), 2);
    QVERIFY(s.strony()->isItemEnabled(0));
    for (int r = 0; r < etykiety.size(); ++r)
        QCOMPARE(m->index(r, 0).data().toString(), etykiety[r]);
    // Row 8 separates the two bytes and holds no item at all.
    auto* sm = qobject_cast<QStandardItemModel*>(m);
    QVERIFY(!sm->item(8, 0) && !sm->item(8, 1));
    for (int r = 0; r < 17; ++r) {
        if (r == 8)
            continue;
        QCOMPARE(m->index(r, 1).data().toString(), QString(wartosci.at(r)));
        QCOMPARE(sm->item(r, 1)->font().pixelSize(), 11);
    }
    QCOMPARE(!s.widget<QFrame>("frame_11")->isHidden(), sygnalizacja);
    QVERIFY(widok->horizontalHeader()->isHidden());
    // The drawn width, wider where a description needs it (the text check
    // on the X screen sees that none is cut).
    QVERIFY2(widok->columnWidth(0) >= 250, qPrintable(QString::number(widok->columnWidth(0))));
    QCOMPARE(widok->rowHeight(16), 13);

    // Type 0 empties the page and closes it.
    s.okno->pokazStanElementu(0, 0xFF, 0xFF);
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(!s.strony()->isItemEnabled(0));
    QVERIFY(s.widget<QFrame>("frame_11")->isHidden());
}

void TestTestyElementu::opisStanuBezEtykietPoTypieZEtykietami()
{
    // A type without labels writes only the values: the labels of the element
    // shown before stay, which is what the tester's own program shows too.
    Stanowisko s;
    s.okno->pokazStanElementu(1, 0, 0);
    s.okno->pokazStanElementu(10, 0, 0);
    QAbstractItemModel* m = s.widget<QTableView>("tableViewStanElementu")->model();
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Alarm:"));
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("-"));
    QVERIFY(s.strony()->isItemEnabled(0));
    QVERIFY(s.widget<QFrame>("frame_11")->isHidden());

    s.okno->pokazStanElementu(0, 0, 0);
    s.okno->pokazStanElementu(10, 0, 0);
    QCOMPARE(m->index(0, 0).data().toString(), QString());
    QCOMPARE(m->index(16, 1).data().toString(), QStringLiteral("-"));
}

void TestTestyElementu::wyborElementuZLinii()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.elementLinii(0)->ustawStan1(0x80);
    s.wybierz(0);

    QAbstractItemModel* typ = s.widget<QTableView>("tableViewNrKrotTyp")->model();
    QCOMPARE(typ->index(0, 0).data().toString(), QStringLiteral("  1"));
    QCOMPARE(typ->index(1, 0).data().toString(), nazwaTypu(s.elementLinii(0)));
    QVERIFY(!typ->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(s.elementLinii(0)->numerKrotki(), quint8(1));
    QVERIFY(s.strony()->isItemEnabled(0));
    QAbstractItemModel* stan = s.widget<QTableView>("tableViewStanElementu")->model();
    QCOMPARE(stan->index(0, 1).data().toString(), QStringLiteral("1"));
    // A detector: LED pages open, no I/O page, no flashing.
    QVERIFY(s.strony()->isItemEnabled(1));
    QVERIFY(!s.strony()->isItemEnabled(2));
    QVERIFY(s.strony()->isItemEnabled(3));
    QVERIFY(s.strony()->isItemEnabled(4));
    QVERIFY(!s.strony()->isItemEnabled(5));
    QCOMPARE(s.stan.trybAutomatyczny(), 9);

    // A new status report of the element reaches the page on the next update.
    s.podaj(s.tester.odpowiedzNaDane(symulator::bajty({0x31, 0x40, 0xC0, 3, 0x12, 7, 0x34, 0x56, 0x78, 0x80})));
    s.odswiez();
    QCOMPARE(stan->index(0, 1).data().toString(), QStringLiteral("0"));
}

void TestTestyElementu::wyborNumeruSpozaLinii()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    // A sounder that is not on the line: its pages open for its type, its
    // status is all zero and it has no short number.
    s.wpiszNumer(QStringLiteral(" 51 00 0A 00 00 09"));
    s.odswiez();
    QAbstractItemModel* typ = s.widget<QTableView>("tableViewNrKrotTyp")->model();
    QCOMPARE(typ->index(0, 0).data().toString(), QStringLiteral("  0"));
    QCOMPARE(typ->index(1, 0).data().toString(), QStringLiteral("CUV-8001"));
    QVERIFY(s.strony()->isItemEnabled(0));
    QVERIFY(!s.widget<QFrame>("frame_11")->isHidden());
    QVERIFY(s.strony()->isItemEnabled(3));
    QVERIFY(!s.strony()->isItemEnabled(4));

    // Its commands still go out with the typed number.
    s.widget<QPushButton>("pushButtonWyslij_1")->click();
    QCOMPARE(s.uzbrojone(), QVector<int>{1});
    QCOMPARE(hex(s.dane(1)), QStringLiteral("31 40 c0 51 00 01 00 00 09 83"));

    // A number of type 0 off the line leaves the pages as they were.
    s.wpiszNumer(QStringLiteral(" 00 01 02 03 04 05"));
    s.odswiez();
    QCOMPARE(typ->index(0, 0).data().toString(), QStringLiteral("  0"));
    QCOMPARE(typ->index(1, 0).data().toString(), QStringLiteral("  - "));
    QVERIFY(s.strony()->isItemEnabled(3));
}

void TestTestyElementu::wyborBlednegoNumeru()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    s.strony()->setCurrentIndex(2);
    QCOMPARE(s.stan.trybAutomatyczny(), 10);
    s.wpiszNumer(QStringLiteral("abc"));
    s.odswiez();
    QCOMPARE(s.komorka()->item(0, 0)->text(), QStringLiteral(" 00 00 00 00 00 00"));
    QAbstractItemModel* typ = s.widget<QTableView>("tableViewNrKrotTyp")->model();
    QCOMPARE(typ->index(1, 0).data().toString(), QStringLiteral("  - "));
    QVERIFY(!typ->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(s.strony()->currentIndex(), 0);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!s.strony()->isItemEnabled(i));
    // The automatic mode follows the page shown: the status page needs no
    // tester without polling.
    QCOMPARE(s.stan.trybAutomatyczny(), 9);
    // The cell's own rewrite is no new request.
    s.odswiez();
    QCOMPARE(s.komorka()->item(0, 0)->text(), QStringLiteral(" 00 00 00 00 00 00"));
}

void TestTestyElementu::wyczyscNumerOdznaczaElement()
{
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    QVERIFY(s.strony()->isItemEnabled(0));
    s.okno->wyczyscNumerElementu();
    QCOMPARE(s.komorka()->item(0, 0)->text(), QStringLiteral(" 00 00 00 00 00 00"));
    s.odswiez();
    // Six zero groups parse, so a free record of type 0 is selected; the
    // pages keep their state until the mode display closes page 1.
    QAbstractItemModel* typ = s.widget<QTableView>("tableViewNrKrotTyp")->model();
    QCOMPARE(typ->index(0, 0).data().toString(), QStringLiteral("  0"));
    s.odswiez();
    QVERIFY(!s.strony()->isItemEnabled(1));
}

void TestTestyElementu::wyczyscNumerZostawiaTrybInnegoOkna_data()
{
    QTest::addColumn<int>("strona");
    QTest::newRow("strona stanu") << 0;
    QTest::newRow("strona wejsc/wyjsc") << 2;
}

void TestTestyElementu::wyczyscNumerZostawiaTrybInnegoOkna()
{
    // The main window clears the number when another window (autoconfiguration,
    // a line test) starts an operation and asks for polling off; the
    // deselection this causes must not put polling back on.
    QFETCH(int, strona);
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1);
    s.strony()->setCurrentIndex(strona);
    s.odswiez();
    QCOMPARE(s.stan.trybAutomatyczny(), strona == 0 ? 9 : 10);

    s.stan.ustawBezOdpytywania(StanProgramu::OperacjaZajetosci, true);
    s.okno->wyczyscNumerElementu();
    s.odswiez();
    QCOMPARE(s.stan.trybAutomatyczny(), 10);
    s.odswiez();
    QCOMPARE(s.stan.trybAutomatyczny(), 10);

    // The user's own choices still set the mode on the I/O page; the status
    // page never switched polling off and leaves the request alone.
    s.wpiszNumer(QStringLiteral("abc"));
    s.odswiez();
    QCOMPARE(s.stan.trybAutomatyczny(), 10);
}

void TestTestyElementu::przetlumaczenie()
{
    // A language switch puts the form's texts back, but the element the user
    // chose stays chosen: its number stays in the cell and is not read again.
    Stanowisko s;
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(0);
    const QString numer = s.komorka()->item(0, 0)->text();
    QAbstractItemModel* typ = s.widget<QTableView>("tableViewNrKrotTyp")->model();
    const QString krotki = typ->index(0, 0).data().toString();
    QVERIFY(krotki != QStringLiteral("  0"));
    QCOMPARE(s.tekst("labelCzas_min_3"), QStringLiteral("  0"));
    s.okno->przetlumacz();
    QCOMPARE(s.komorka()->item(0, 0)->text(), numer);
    // The LEDs' periods stay shown, not the form's placeholders.
    QCOMPARE(s.tekst("labelCzas_min_3"), QStringLiteral("  0"));
    QCOMPARE(s.tekst("labelCzas_s_2"), QStringLiteral("  5"));
    QCOMPARE(s.strony()->itemText(0), QStringLiteral("Stan elementu"));
    s.odswiez();
    typ = s.widget<QTableView>("tableViewNrKrotTyp")->model();
    QCOMPARE(typ->index(0, 0).data().toString(), krotki);
    QCOMPARE(s.tekst("labelCzas_min_3"), QStringLiteral("  0"));
}

void TestTestyElementu::przetlumaczenieZostawiaOstrzezenie()
{
    // The yellow LED's command never reaches the tester: after its second
    // sending went unanswered the window says so, in red. A language switch
    // says it again in the new words; it never leaves an empty red line.
    Stanowisko s;
    s.otworz(0, 3);
    s.widget<QPushButton>("pushButtonWyslij_1")->click();
    auto* komunikat = s.widget<QLabel>("labelKomunikat");
    for (int i = 0; i < 2 * 53 && komunikat->isHidden(); ++i) {
        s.zgubNaLinii();
        s.odswiez();
    }
    const QString polski = QStringLiteral(
        "Zapalenie diody żółtej: element nie odpowiedział na rozkaz wysłany dwa razy. Rozkaz mógł nie dotrzeć do "
        "testera.");
    QVERIFY(!komunikat->isHidden());
    QCOMPARE(komunikat->text(), polski);

    AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    s.okno->przetlumacz();
    QVERIFY(!komunikat->isHidden());
    QCOMPARE(komunikat->text(), QStringLiteral("Yellow LED on: the element did not answer the command sent twice. "
                                               "The command may not have reached the tester."));
    QCOMPARE(komunikat->styleSheet(), QStringLiteral("color: red"));
    s.odswiez();
    QVERIFY(!komunikat->isHidden());

    angielski.zdejmij();
    s.okno->przetlumacz();
    QCOMPARE(komunikat->text(), polski);
    // The next command the user sends takes the warning away.
    s.widget<QPushButton>("pushButtonWyslij_1")->click();
    QVERIFY(komunikat->isHidden());
    s.okno->przetlumacz();
    QVERIFY(komunikat->isHidden());
    QCOMPARE(komunikat->text(), QString());
}

// The user's LED command met another frame's reply still awaited, and the
// link engine dropped it before writing it: it goes again without using up
// an attempt, so a frame the line then loses is still met by the second
// attempt; a link that writes nothing at all still ends in the warning.
void TestTestyElementu::rozkazPorzuconyPrzezLacze()
{
    auto komunikatPo = [](Stanowisko& s, const QVector<int>& losy, int* wyslania) {
        enum { Porzucony, Zgubiony, Przeslany };
        auto* komunikat = s.widget<QLabel>("labelKomunikat");
        *wyslania = 0;
        for (int i = 0; i < 6 * 53 && komunikat->isHidden(); ++i) {
            if (!s.uzbrojone().isEmpty()) {
                switch (losy.value(*wyslania, Porzucony)) {
                case Porzucony: s.rozbroj(); break;
                case Zgubiony: s.zgubNaLinii(); break;
                default: s.przeslij(); break;
                }
                ++*wyslania;
            }
            s.odswiez();
        }
        return !komunikat->isHidden();
    };
    int wyslania = 0;
    {
        Stanowisko s;
        s.otworz(0, 3);
        s.widget<QPushButton>("pushButtonWyslij_1")->click();
        // Dropped, lost on the line, then answered: no warning.
        QVERIFY(!komunikatPo(s, {0, 1, 2}, &wyslania));
        QCOMPARE(wyslania, 3);
    }
    {
        Stanowisko s;
        s.otworz(0, 3);
        s.widget<QPushButton>("pushButtonWyslij_1")->click();
        // Nothing ever written: once more for each attempt, then the warning.
        QVERIFY(komunikatPo(s, {}, &wyslania));
        QCOMPARE(wyslania, 4);
    }
}

// A sounder switched on here whose " D2" is never confirmed after another
// element is chosen: the window names it, and a language switch says so
// again in the new words.
void TestTestyElementu::przetlumaczenieNieWylaczonego()
{
    Stanowisko s;
    s.tester.ustawLinie({elementSymulowany(81, 1), elementSymulowany(3, 2)});
    s.otworz(0, 0);
    s.widget<QCheckBox>("checkBox")->click();
    s.wybierz(1);
    auto* komunikat = s.widget<QLabel>("labelKomunikat");
    for (int i = 0; i < 300 && komunikat->isHidden(); ++i) {
        s.rozbroj();
        s.odswiez();
    }
    const QString numer = numerFabrycznyTekst(s.elementLinii(0)).trimmed();
    QVERIFY(!komunikat->isHidden());
    QCOMPARE(komunikat->text(),
             QStringLiteral("Sygnalizator %1 nie potwierdził wyłączenia i może nadal sygnalizować.").arg(numer));

    AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    s.okno->przetlumacz();
    QVERIFY(!komunikat->isHidden());
    QCOMPARE(komunikat->text(), QStringLiteral("Sounder %1 did not confirm switching off and may still be sounding.").arg(numer));
    QCOMPARE(komunikat->styleSheet(), QStringLiteral("color: red"));
}

QTEST_MAIN(TestTestyElementu)
#include "test_testyelementu.moc"

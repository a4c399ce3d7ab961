// The line tests window as a real widget against a tester module: what each
// Start button asks of the main window, the handshake before the command, the
// exact command bytes, the results the simulated tester reports and how the
// pages show them, the automatic mode, the lost link and the tester reset.

#include "line/widgettesty.h"

#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "link/logitestow.h"
#include "link/qnt.h"
#include "silniktestow.h"
#include "support/angielski.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBox>
#include <QTextDocument>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The nine tests in page order: Start button, result area, test code.
struct Test
{
    const char* przycisk;
    const char* pole;
    int kod;
};
const Test testy[] = {
    {"pushButton_4", "plainTextEdit_0", 2},  {"pushButton_5", "plainTextEdit_1", 3},
    {"pushButton_6", "plainTextEdit_2", 4},  {"pushButton_7", "plainTextEdit_3", 5},
    {"pushButton_12", "plainTextEdit_3_5", 16}, {"pushButton_8", "plainTextEdit_4", 6},
    {"pushButton_9", "plainTextEdit_5", 7},  {"pushButton_10", "plainTextEdit_6", 11},
    {"pushButton_11", "plainTextEdit_7", 12},
};

// The page text of a result: the header of the moment it was shown, then the lines.
const QRegularExpression naglowek(QStringLiteral("^Data:  (\\d\\d)\\.(\\d\\d)\\.(\\d{4})\\n"
                                                 "Czas:  (\\d\\d):(\\d\\d):(\\d\\d)\\n\\n"));

} // namespace

class TestWidgetTesty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ukladOkna();
    void start_data();
    void start();
    void dwaStartyPrzedOdswiezeniem();
    void startPonownyPrzedWyslaniem();
    void potwierdzenieTestu_data();
    void potwierdzenieTestu();
    void czekaNaKoniecWyjscia_data();
    void czekaNaKoniecWyjscia();
    void przerwanie_data();
    void przerwanie();
    void wynikTestu();
    void wynikBezStartu();
    void dlugiWynik();
    void resetTestera();
    void tryb_data();
    void tryb();
    void przelacznikiTrybu_data();
    void przelacznikiTrybu();
    void blokuj();
    void utrataLacza_data();
    void utrataLacza();
    void zamknij();
    void kolorStrony();
    void modulBezTestow();
    void startPrzedPierwszymOdswiezeniem();
    void tlumaczenie();
    void tlumaczenieZachowujeStanTestow();
    void odswiezenieBezZmianNieRuszaPol();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        T* t = m_okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!t)
            qFatal("no widget %s", nazwa);
        return t;
    }
    QString tekst(const char* pole) const { return w<QPlainTextEdit>(pole)->toPlainText(); }
    void odswiez() { m_okno->odswiezZModulu(m_modul.get(), &m_stan); }
    // What the main window does with the ring-clear requests.
    void obsluzCzyszczenie()
    {
        m_stan.czyscBuforNadawczy = 0;
        m_stan.czyscBuforOdbiorczy = 0;
        m_stan.potwierdzenieCzyszczenia = 1;
    }
    // Start, handshake, command to the tester, replies to the module, and
    // the update that shows them. Returns the data blocks sent.
    QVector<QByteArray> uruchomTest(const char* przycisk);
    // The commands flagged for sending, written by the engine and lost on
    // the line.
    QVector<QByteArray> wez() { return przeslijDoTestera(*m_modul, m_tester, LosRamki::Zgubiona); }
    // The tester's messages of one test, filed in the logs as the engine does.
    void komunikaty(int kod, const QStringList& linie);

    std::unique_ptr<Kvt> m_modul;
    StanProgramu m_stan;
    symulator::SymulatorTestera m_tester;
    std::unique_ptr<WidgetTesty> m_okno;
};

void TestWidgetTesty::init()
{
    m_modul = std::make_unique<Kvt>(1);
    m_stan = StanProgramu();
    m_tester.ustawTekstyTestu({});
    m_okno = std::make_unique<WidgetTesty>();
    m_okno->resize(400, 440);
    m_okno->show();
    odswiez();
}

void TestWidgetTesty::cleanup()
{
    m_okno.reset();
    m_modul.reset();
}

QVector<QByteArray> TestWidgetTesty::uruchomTest(const char* przycisk)
{
    w<QPushButton>(przycisk)->click();
    odswiez();
    obsluzCzyszczenie();
    odswiez();
    const QVector<QByteArray> wyslane = przeslijDoTestera(*m_modul, m_tester);
    odswiez();
    return wyslane;
}

void TestWidgetTesty::komunikaty(int kod, const QStringList& linie)
{
    for (const QString& l : linie)
        m_tester.wyslijKomunikat(quint8(kod), l);
    odbierzWyjscieTestera(*m_modul, m_tester);
}

void TestWidgetTesty::ukladOkna()
{
    auto* box = w<QToolBox>("toolBox");
    const QStringList strony{"Ciągłość linii [ L-, P- ]", "Ciągłość linii [ L+, P+ ]", "Doziemienie [ L-, P- ]",
                             "Doziemienie [ L+, P+ ]",    "Pomiar rezystancji linii",  "Test pętli",
                             "Pomiar prądu i napięcia",   "Lokalizuj izolujący element",
                             "Lokalizuj zakłócający element"};
    QCOMPARE(box->count(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(box->itemText(i), strony.at(i));
        // Each page holds its own Start button and result area.
        QWidget* strona = box->widget(i);
        QVERIFY(strona->findChild<QPushButton*>(QString::fromLatin1(testy[i].przycisk)));
        auto* pole = strona->findChild<QPlainTextEdit*>(QString::fromLatin1(testy[i].pole));
        QVERIFY(pole);
        QCOMPARE(pole->isReadOnly(), i == 2);
        QCOMPARE(pole->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Nothing started yet.
        QCOMPARE(pole->toPlainText(), QStringLiteral("Brak testu."));
    }
    QCOMPARE(box->currentIndex(), 6);
    QCOMPARE(w<QLabel>("label")->text(), QStringLiteral("TESTY LINII"));
    QVERIFY(w<QRadioButton>("radioButton")->isChecked());
    QVERIFY(!w<QRadioButton>("radioButton_2")->isChecked());
    QVERIFY(!w<QCheckBox>("checkBox")->isVisible());
    QVERIFY(w<QPushButton>("pushButtonZamknij")->text().isEmpty());
    // Nothing asked of the main window by the update alone.
    QCOMPARE(m_stan.zadanieOknaZajetosci, quint8(0));
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(0));
    QCOMPARE(m_stan.trybAutomatyczny(), 9);
}

void TestWidgetTesty::start_data()
{
    QTest::addColumn<int>("indeks");
    QTest::addColumn<QByteArray>("bajty");
    const char* bajty[] = {"312302", "312303", "312304", "312305", "312310", "312306", "312307", "31230b", "31230c"};
    for (int i = 0; i < 9; ++i)
        QTest::addRow("%s", testy[i].przycisk) << i << QByteArray(bajty[i]);
}

void TestWidgetTesty::start()
{
    QFETCH(int, indeks);
    QFETCH(QByteArray, bajty);
    const Test& t = testy[indeks];

    // Something from an earlier run of this test waits in its log.
    m_modul->logiTestow()->dodaj(QStringLiteral("stary wynik"), t.kod);
    m_modul->logiTestow()->zmienione();
    m_modul->logiTestow()->log(t.kod)->zmieniony();

    w<QPushButton>(t.przycisk)->click();
    // The click asks for the busy dialog and empties the log; nothing is sent.
    QCOMPARE(m_stan.zadanieOknaZajetosci, quint8(1));
    QCOMPARE(m_stan.kodOperacji, t.kod);
    QCOMPARE(m_modul->logiTestow()->log(t.kod)->liczba(), 0);
    QVERIFY(tekst(t.pole).isEmpty());
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(0));

    // The first update asks for the mode without polling and both rings
    // emptied, and sends nothing yet.
    odswiez();
    QCOMPARE(m_stan.trybAutomatyczny(), 10);
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(1));
    QCOMPARE(m_stan.czyscBuforOdbiorczy, quint8(1));
    QVERIFY(w<QRadioButton>("radioButton_2")->isChecked());
    QVERIFY(!w<QRadioButton>("radioButton")->isChecked());
    QCOMPARE(tekst(t.pole), QStringLiteral("Trwa test..."));
    QVERIFY(flagowane(*m_modul).isEmpty());

    // Waits while either ring is still to be emptied.
    odswiez();
    m_stan.czyscBuforNadawczy = 0;
    odswiez();
    QVERIFY(flagowane(*m_modul).isEmpty());
    m_stan.czyscBuforNadawczy = 1;
    m_stan.czyscBuforOdbiorczy = 0;
    odswiez();
    QVERIFY(flagowane(*m_modul).isEmpty());

    // Both served: the command goes out once.
    obsluzCzyszczenie();
    odswiez();
    const QVector<QByteArray> wyslane = przeslijDoTestera(*m_modul, m_tester);
    QCOMPARE(wyslane.size(), 1);
    QCOMPARE(wyslane.at(0).toHex(), bajty);
    odswiez();
    QVERIFY(flagowane(*m_modul).isEmpty());
    // The handshake is not asked again.
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(0));

    // The tester's result is on the test's page.
    QString strona = tekst(t.pole);
    QVERIFY2(naglowek.match(strona).hasMatch(), qPrintable(strona));
    QVERIFY2(strona.endsWith(QStringLiteral("\n\nTest %1: OK\n").arg(t.kod)), qPrintable(strona));
    QVERIFY(!strona.contains(QStringLiteral("stary wynik")));
    // The other pages are untouched.
    for (const Test& inny : testy) {
        if (inny.kod != t.kod)
            QCOMPARE(tekst(inny.pole), QStringLiteral("Brak testu."));
    }
}

// The second Start replaces the first before its command went out: only the
// second test runs, and the first one's page does not say that it runs.
void TestWidgetTesty::dwaStartyPrzedOdswiezeniem()
{
    w<QPushButton>("pushButton_4")->click();
    w<QPushButton>("pushButton_12")->click();
    QCOMPARE(m_stan.kodOperacji, 16);
    odswiez();
    QCOMPARE(tekst("plainTextEdit_0"), QStringLiteral("Brak testu."));
    QCOMPARE(tekst("plainTextEdit_3_5"), QStringLiteral("Trwa test..."));
    obsluzCzyszczenie();
    odswiez();
    const QVector<QByteArray> wyslane = przeslijDoTestera(*m_modul, m_tester);
    QCOMPARE(wyslane, QVector<QByteArray>{QByteArray::fromHex("312310")});
}

// A second Start after the handshake was asked replaces the pending test and
// does not ask the handshake again.
void TestWidgetTesty::startPonownyPrzedWyslaniem()
{
    w<QPushButton>("pushButton_9")->click();
    odswiez();
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(1));
    m_stan.czyscBuforNadawczy = 0;
    w<QPushButton>("pushButton_8")->click();
    odswiez();
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(0));
    QVERIFY(flagowane(*m_modul).isEmpty());
    m_stan.czyscBuforOdbiorczy = 0;
    odswiez();
    QCOMPARE(przeslijDoTestera(*m_modul, m_tester), QVector<QByteArray>{QByteArray::fromHex("312306")});
}

// The command may be lost on the way, or the tester's answer to it. Until
// the tester's report (taken by the busy dialog, which passes it on) or a
// result line of the test arrives, the same command goes out again every
// 5 s (50 updates); after the third attempt the page and the busy dialog
// say that the test did not start, and nothing more is sent. An attempt the
// engine dropped unwritten (another frame's reply awaited, as while an
// element that does not answer is read) goes again without counting: only
// three written attempts make the verdict, and a command never written gets
// it too, after six.
void TestWidgetTesty::potwierdzenieTestu_data()
{
    // What becomes of each sending, in turn (losRamki).
    QTest::addColumn<QString>("przebieg");
    QTest::addColumn<bool>("zgloszenie");
    // Updates after the first send at which the command went out.
    QTest::addColumn<QVector<int>>("kiedy");
    // The update at which the window ended its wait.
    QTest::addColumn<int>("koniec");
    QTest::addColumn<QString>("strona");
    QTest::addColumn<int>("potwierdzenie");
    const QString wynik = QStringLiteral("\n\nTest 16: OK\n");
    const QString nieUruchomiony = QStringLiteral("Test nie został uruchomiony: KVT-8000 nie potwierdził rozkazu.");
    const int tak = StanProgramu::Potwierdzona;
    const int nie = StanProgramu::Niepotwierdzona;
    using K = QVector<int>;
    QTest::newRow("bez strat") << "O" << false << K{0} << 1 << wynik << tak;
    QTest::newRow("pierwszy zgubiony") << "ZO" << false << K{0, 50} << 51 << wynik << tak;
    QTest::newRow("dwa zgubione") << "ZZO" << false << K{0, 50, 100} << 101 << wynik << tak;
    QTest::newRow("zgloszenie bez wyniku") << "ZO" << true << K{0, 50} << 51 << "Trwa test..." << tak;
    QTest::newRow("wszystkie zgubione") << "ZZZ" << false << K{0, 50, 100} << 150 << nieUruchomiony << nie;
    QTest::newRow("kazda proba raz porzucona")
        << "PZPZPZ" << false << K{0, 50, 100, 150, 200, 250} << 300 << nieUruchomiony << nie;
    QTest::newRow("trzy porzucone, czwarty doszedl") << "PPPO" << false << K{0, 50, 100, 150} << 151 << wynik << tak;
    QTest::newRow("porzucony, zgloszenie") << "PO" << true << K{0, 50} << 51 << "Trwa test..." << tak;
    QTest::newRow("nigdy nie zapisany")
        << "PPPPPPPPPP" << false << K{0, 50, 100, 150, 200, 250} << 300 << nieUruchomiony << nie;
}

void TestWidgetTesty::potwierdzenieTestu()
{
    QFETCH(QString, przebieg);
    QFETCH(bool, zgloszenie);
    QFETCH(QVector<int>, kiedy);
    QFETCH(int, koniec);
    QFETCH(QString, strona);
    QFETCH(int, potwierdzenie);
    const QByteArray rozkaz = QByteArray::fromHex("312310");
    w<QPushButton>("pushButton_12")->click();
    odswiez();
    obsluzCzyszczenie();
    odswiez();
    QCOMPARE(m_stan.potwierdzenieOperacji, quint8(StanProgramu::CzekaNaPotwierdzenie));
    QVector<int> wyslania;
    int zakonczone = -1;
    for (int n = 0; n <= 400; ++n) {
        if (n > 0)
            odswiez();
        if (zakonczone < 0 && m_stan.potwierdzenieOperacji != StanProgramu::CzekaNaPotwierdzenie)
            zakonczone = n;
        LosRamki los = losRamki(przebieg, wyslania.size());
        // The busy dialog takes the tester's report of the test instead.
        const bool zgloszone = zgloszenie && los == LosRamki::Odpowiedziana;
        if (zgloszone)
            los = LosRamki::Zgubiona;
        const QVector<QByteArray> teraz = przeslijDoTestera(*m_modul, m_tester, los);
        if (teraz.isEmpty())
            continue;
        QCOMPARE(teraz, QVector<QByteArray>{rozkaz});
        wyslania << n;
        if (zgloszone)
            m_stan.potwierdzenieOperacji = StanProgramu::Potwierdzona;
    }
    QCOMPARE(wyslania, kiedy);
    QCOMPARE(zakonczone, koniec);
    QVERIFY2(tekst("plainTextEdit_3_5").endsWith(strona), qPrintable(tekst("plainTextEdit_3_5")));
    QCOMPARE(m_stan.potwierdzenieOperacji, quint8(potwierdzenie));
}

// A way out (the program's end, asked by the window's close while the busy
// dialog is open) has the line to itself from its first step: the test's
// command, still to go or to go again after a loss, waits for its end, its
// wait with it, and then goes on as it would have.
void TestWidgetTesty::czekaNaKoniecWyjscia_data()
{
    QTest::addColumn<bool>("pierwszyZgubiony");
    QTest::newRow("przed pierwszym wysłaniem") << false;
    QTest::newRow("po zgubionym") << true;
}

void TestWidgetTesty::czekaNaKoniecWyjscia()
{
    QFETCH(bool, pierwszyZgubiony);
    const QVector<QByteArray> rozkaz{QByteArray::fromHex("312310")};
    w<QPushButton>("pushButton_12")->click();
    odswiez();
    obsluzCzyszczenie();
    if (pierwszyZgubiony) {
        odswiez();
        QCOMPARE(wez(), rozkaz);
    }
    m_stan.wyjscieTrwa = 1;
    for (int n = 0; n < 300; ++n) {
        odswiez();
        QVERIFY2(flagowane(*m_modul).isEmpty(), qPrintable(QString::number(n)));
    }
    m_stan.wyjscieTrwa = 0;
    QVector<QByteArray> wyslane;
    for (int n = 0; n < 60 && wyslane.isEmpty(); ++n) {
        odswiez();
        wyslane = przeslijDoTestera(*m_modul, m_tester);
    }
    QCOMPARE(wyslane, rozkaz);
    odswiez();
    QVERIFY2(tekst("plainTextEdit_3_5").endsWith(QStringLiteral("\n\nTest 16: OK\n")),
             qPrintable(tekst("plainTextEdit_3_5")));
    QCOMPARE(m_stan.potwierdzenieOperacji, quint8(StanProgramu::Potwierdzona));
}

// The busy dialog's Abort (the main window passes it on) ends the test it
// covers wherever it stands: waiting for the rings, flagged and not yet taken
// by the engine, or sent and lost on the way. Its command never goes out
// again and the page says the test was aborted. A result on show stays.
// Its Ok ends a test still unconfirmed as one that did not start; a test the
// tester reported runs on.
void TestWidgetTesty::przerwanie_data()
{
    QTest::addColumn<int>("etap");
    QTest::addColumn<bool>("zatwierdzenie");
    QTest::addColumn<QString>("strona");
    const QString przerwany = QStringLiteral("Test przerwany.");
    const QString niepotwierdzony = QStringLiteral("Test nie został uruchomiony: KVT-8000 nie potwierdził rozkazu.");
    QTest::newRow("czeka na pierscienie") << 0 << false << przerwany;
    QTest::newRow("flagowany, nie wziety") << 1 << false << przerwany;
    QTest::newRow("wyslany i zgubiony") << 2 << false << przerwany;
    QTest::newRow("po zgloszeniu testera") << 3 << false << przerwany;
    QTest::newRow("wynik pokazany") << 4 << false << QStringLiteral("\n\nTest 16: OK\n");
    QTest::newRow("ok, czeka na pierscienie") << 0 << true << niepotwierdzony;
    QTest::newRow("ok, wyslany i zgubiony") << 2 << true << niepotwierdzony;
    QTest::newRow("ok po zgloszeniu testera") << 3 << true << QStringLiteral("Trwa test...");
    QTest::newRow("ok, wynik pokazany") << 4 << true << QStringLiteral("\n\nTest 16: OK\n");
}

void TestWidgetTesty::przerwanie()
{
    QFETCH(int, etap);
    QFETCH(bool, zatwierdzenie);
    QFETCH(QString, strona);
    const QByteArray rozkaz = QByteArray::fromHex("312310");
    w<QPushButton>("pushButton_12")->click();
    odswiez();
    QVector<QByteArray> wyslane;
    if (etap >= 1) {
        obsluzCzyszczenie();
        odswiez();
    }
    if (etap >= 2)
        wyslane << wez();
    if (etap == 3)
        m_stan.potwierdzenieOperacji = StanProgramu::Potwierdzona;
    if (etap == 4) {
        for (const QByteArray& r : m_tester.odpowiedzNaDane(rozkaz))
            odbierzJakSilnik(*m_modul, symulator::daneRamki(r));
    }
    for (int n = 0; n < 10; ++n)
        odswiez();
    if (zatwierdzenie)
        m_okno->zatwierdzonoOknoZajetosci();
    else
        m_okno->przerwijTest();
    // The rings the handshake asked for are served late: nothing follows.
    obsluzCzyszczenie();
    for (int n = 0; n < 400; ++n) {
        odswiez();
        wyslane << wez();
    }
    QCOMPARE(wyslane, etap >= 2 ? QVector<QByteArray>{rozkaz} : QVector<QByteArray>{});
    QVERIFY2(tekst("plainTextEdit_3_5").endsWith(strona), qPrintable(tekst("plainTextEdit_3_5")));
    for (const Test& t : testy) {
        if (t.kod != 16)
            QCOMPARE(tekst(t.pole), QStringLiteral("Brak testu."));
    }

    // The next test runs as usual.
    QCOMPARE(uruchomTest("pushButton_9"), QVector<QByteArray>{QByteArray::fromHex("312307")});
    QVERIFY(tekst("plainTextEdit_5").endsWith(QStringLiteral("\n\nTest 7: OK\n")));
}

void TestWidgetTesty::wynikTestu()
{
    m_tester.ustawTekstyTestu({QStringLiteral("Ciaglosc L-: OK"), QStringLiteral("R = 12 Ohm")});
    const QDate przed = QDate::currentDate();
    uruchomTest("pushButton_4");
    const QDate po = QDate::currentDate();
    const QString strona = tekst("plainTextEdit_0");
    const QRegularExpressionMatch m = naglowek.match(strona);
    QVERIFY2(m.hasMatch(), qPrintable(strona));
    const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    QVERIFY(data == przed || data == po);
    QCOMPARE(strona.mid(m.capturedLength()), QStringLiteral("Ciaglosc L-: OK\nR = 12 Ohm\n"));
    // The cursor is left at the end, where the newest line is.
    QCOMPARE(w<QPlainTextEdit>("plainTextEdit_0")->textCursor().position(), strona.size());

    // The result stays while nothing changes.
    odswiez();
    QCOMPARE(tekst("plainTextEdit_0"), strona);

    // A further line renders the whole page again, with a new header.
    komunikaty(2, {QStringLiteral("Koniec")});
    odswiez();
    const QString nowa = tekst("plainTextEdit_0");
    QVERIFY(naglowek.match(nowa).hasMatch());
    QVERIFY2(nowa.endsWith(QStringLiteral("\n\nCiaglosc L-: OK\nR = 12 Ohm\nKoniec\n")), qPrintable(nowa));
}

// A result line of a test never started is shown all the same.
void TestWidgetTesty::wynikBezStartu()
{
    komunikaty(7, {QStringLiteral("U = 24,1 V"), QStringLiteral("I = 3,2 mA")});
    // A message of a kind without a page, and of the autoconfiguration, change no page.
    komunikaty(8, {QStringLiteral("autokonfiguracja")});
    odswiez();
    const QString strona = tekst("plainTextEdit_5");
    QVERIFY2(strona.endsWith(QStringLiteral("\n\nU = 24,1 V\nI = 3,2 mA\n")), qPrintable(strona));
    odswiez();
    QCOMPARE(tekst("plainTextEdit_5"), strona);
    for (const Test& t : testy) {
        if (t.kod != 7)
            QCOMPARE(tekst(t.pole), QStringLiteral("Brak testu."));
    }
}

// The log keeps 300 lines; the newest line takes the last place.
void TestWidgetTesty::dlugiWynik()
{
    QStringList linie;
    for (int i = 1; i <= 301; ++i)
        linie << QStringLiteral("linia %1").arg(i);
    komunikaty(11, linie);
    odswiez();
    const QString strona = tekst("plainTextEdit_6");
    const QRegularExpressionMatch m = naglowek.match(strona);
    QVERIFY(m.hasMatch());
    QStringList oczekiwane = linie.mid(0, 299);
    oczekiwane << QStringLiteral("linia 301");
    QCOMPARE(strona.mid(m.capturedLength()), oczekiwane.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TestWidgetTesty::resetTestera()
{
    uruchomTest("pushButton_5");
    QVERIFY(naglowek.match(tekst("plainTextEdit_1")).hasMatch());
    w<QPushButton>("pushButton_10")->click();
    odswiez();
    QCOMPARE(tekst("plainTextEdit_6"), QStringLiteral("Trwa test..."));

    m_stan.resetTrwa = 1;
    odswiez();
    QCOMPARE(m_stan.resetTrwa, quint8(0));
    for (const Test& t : testy)
        QCOMPARE(tekst(t.pole), QStringLiteral("Brak testu."));
}

void TestWidgetTesty::tryb_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<bool>("odpytywanie");
    QTest::newRow("9 odpytywanie") << 9 << true;
    QTest::newRow("10 bez odpytywania") << 10 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("77") << 77 << false;
}

void TestWidgetTesty::tryb()
{
    QFETCH(int, tryb);
    QFETCH(bool, odpytywanie);
    // From the opposite state, so that each row shows a change.
    m_stan.trybUzytkownika = odpytywanie ? 10 : 9;
    odswiez();
    m_stan.trybUzytkownika = tryb;
    odswiez();
    QCOMPARE(w<QRadioButton>("radioButton")->isChecked(), odpytywanie);
    QCOMPARE(w<QRadioButton>("radioButton_2")->isChecked(), !odpytywanie);
    QCOMPARE(m_stan.trybAutomatyczny(), tryb);
}

void TestWidgetTesty::przelacznikiTrybu_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("tryb");
    QTest::newRow("brak odpytywania") << "radioButton_2" << 10;
    QTest::newRow("odpytywanie") << "radioButton" << 9;
}

void TestWidgetTesty::przelacznikiTrybu()
{
    QFETCH(QString, przycisk);
    QFETCH(int, tryb);
    m_stan.trybUzytkownika = tryb == 9 ? 10 : 9;
    odswiez();
    // On the button's circle: the button is wider than its text.
    auto* radio = m_okno->findChild<QRadioButton*>(przycisk);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QCOMPARE(m_stan.trybAutomatyczny(), tryb);
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(1));
    QCOMPARE(m_stan.czyscBuforOdbiorczy, quint8(1));
    // Nothing is sent by the window itself: the line status panel switches the tester.
    QVERIFY(flagowane(*m_modul).isEmpty());
    odswiez();
    QCOMPARE(w<QRadioButton>("radioButton")->isChecked(), tryb == 9);
    QCOMPARE(w<QRadioButton>("radioButton_2")->isChecked(), tryb != 9);
}

// The hidden "blokuj" box keeps the window's own acknowledgement of the rings.
void TestWidgetTesty::blokuj()
{
    auto* blokuj = w<QCheckBox>("checkBox");
    blokuj->click();
    QCOMPARE(m_stan.potwierdzenieCzyszczenia, quint8(1));
    QCOMPARE(m_stan.trybAutomatyczny(), 10);
    QVERIFY(w<QRadioButton>("radioButton_2")->isChecked());
    QVERIFY(!w<QRadioButton>("radioButton")->isChecked());
    blokuj->click();
    QCOMPARE(m_stan.potwierdzenieCzyszczenia, quint8(0));
    QCOMPARE(m_stan.trybAutomatyczny(), 10);
}

void TestWidgetTesty::utrataLacza_data()
{
    QTest::addColumn<int>("takty");
    QTest::addColumn<bool>("dostepne");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << false;
}

void TestWidgetTesty::utrataLacza()
{
    QFETCH(int, takty);
    QFETCH(bool, dostepne);
    m_stan.taktyBezRamki = takty;
    odswiez();
    QCOMPARE(w<QFrame>("frame1")->isEnabled(), dostepne);
    QCOMPARE(w<QPushButton>("pushButton_9")->isEnabled(), dostepne);
    QCOMPARE(w<QRadioButton>("radioButton_2")->isEnabled(), dostepne);
    // The title bar and its close button stay usable.
    QVERIFY(w<QPushButton>("pushButtonZamknij")->isEnabled());
    QTest::mouseClick(w<QPushButton>("pushButton_9"), Qt::LeftButton);
    QCOMPARE(m_stan.zadanieOknaZajetosci, quint8(dostepne ? 1 : 0));
    // A frame arrives: usable again on the next update.
    m_stan.taktyBezRamki = 0;
    odswiez();
    QVERIFY(w<QFrame>("frame1")->isEnabled());
}

void TestWidgetTesty::zamknij()
{
    QCOMPARE(m_stan.pokazTestyLinii, quint8(1));
    QTest::mouseClick(w<QPushButton>("pushButtonZamknij"), Qt::LeftButton);
    QCOMPARE(m_stan.pokazTestyLinii, quint8(0));
    QCOMPARE(m_stan.pokazTestyElementu, quint8(1));
}

void TestWidgetTesty::kolorStrony()
{
    auto* box = w<QToolBox>("toolBox");
    box->setCurrentIndex(4);
    for (int i = 0; i < box->count(); ++i) {
        const QColor oczekiwany = i == 4 ? QColor(0, 0, 250) : QColor(0, 0, 0);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(box->widget(i)->palette().color(g, QPalette::WindowText), oczekiwany);
    }
    box->setCurrentIndex(0);
    QCOMPARE(box->widget(4)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(box->widget(0)->palette().color(QPalette::WindowText), QColor(0, 0, 250));
}

// A module without test commands: nothing is shown and a pending test is
// dropped when its turn comes.
void TestWidgetTesty::modulBezTestow()
{
    m_okno = std::make_unique<WidgetTesty>();
    Qnt qnt(1, 64);
    m_okno->odswiezZModulu(&qnt, &m_stan);
    QVERIFY(tekst("plainTextEdit_5").isEmpty());
    w<QPushButton>("pushButton_9")->click();
    QCOMPARE(m_stan.zadanieOknaZajetosci, quint8(1));
    m_okno->odswiezZModulu(&qnt, &m_stan);
    obsluzCzyszczenie();
    m_okno->odswiezZModulu(&qnt, &m_stan);
    QVERIFY(flagowane(qnt).isEmpty());
    QVERIFY(tekst("plainTextEdit_5").isEmpty());
    // The next start on the tester module works as usual.
    m_okno->odswiezZModulu(m_modul.get(), &m_stan);
    QCOMPARE(uruchomTest("pushButton_9"), QVector<QByteArray>{QByteArray::fromHex("312307")});
}

// Before its first update the window has neither the status record nor the
// module; a click then must not reach a null pointer.
void TestWidgetTesty::startPrzedPierwszymOdswiezeniem()
{
    m_okno = std::make_unique<WidgetTesty>();
    for (const Test& t : testy)
        w<QPushButton>(t.przycisk)->click();
    w<QRadioButton>("radioButton_2")->click();
    w<QCheckBox>("checkBox")->click();
    w<QPushButton>("pushButtonZamknij")->click();
    odswiez();
    QCOMPARE(m_stan.zadanieOknaZajetosci, quint8(0));
    QCOMPARE(m_stan.czyscBuforNadawczy, quint8(0));
    QCOMPARE(m_stan.pokazTestyLinii, quint8(1));
}

void TestWidgetTesty::tlumaczenie()
{
    AngielskiNaCzas tlumacz;
    QVERIFY(tlumacz.zaladowany());
    m_okno->przetlumacz();
    odswiez();
    QCOMPARE(w<QLabel>("label")->text(), QStringLiteral("LINE TESTS"));
    QCOMPARE(w<QToolBox>("toolBox")->itemText(4), QStringLiteral("Line resistance measurement"));
    QCOMPARE(w<QRadioButton>("radioButton")->text(), QStringLiteral("line polling"));
    QCOMPARE(tekst("plainTextEdit_0"), QStringLiteral("No test."));
    QVERIFY(w<QPushButton>("pushButtonZamknij")->text().isEmpty());
    w<QPushButton>("pushButton_4")->click();
    odswiez();
    QCOMPARE(tekst("plainTextEdit_0"), QStringLiteral("Test running..."));
    komunikaty(3, {QStringLiteral("OK")});
    odswiez();
    QVERIFY2(tekst("plainTextEdit_1").startsWith(QStringLiteral("Date: ")), qPrintable(tekst("plainTextEdit_1")));
    tlumacz.zdejmij();
    m_okno->przetlumacz();
    QCOMPARE(w<QLabel>("label")->text(), QStringLiteral("TESTY LINII"));
}

// A language switch changes the words only: a result keeps the time it was
// shown at, a running test keeps running and its unconfirmed command is
// still sent again on time, and the note of a test that never started or was
// aborted stays, in the new words.
void TestWidgetTesty::tlumaczenieZachowujeStanTestow()
{
    // Test 2 shows its result; test 4 was never confirmed; test 5 was aborted.
    komunikaty(2, {QStringLiteral("OK")});
    odswiez();
    const QRegularExpressionMatch przed = naglowek.match(tekst("plainTextEdit_0"));
    QVERIFY(przed.hasMatch());
    w<QPushButton>("pushButton_6")->click();
    odswiez();
    obsluzCzyszczenie();
    odswiez();
    QCOMPARE(wez(), QVector<QByteArray>{QByteArray::fromHex("312304")});
    for (int n = 0; n < 150; ++n) {
        odswiez();
        wez();
    }
    QCOMPARE(tekst("plainTextEdit_2"), QStringLiteral("Test nie został uruchomiony: KVT-8000 nie potwierdził rozkazu."));
    w<QPushButton>("pushButton_7")->click();
    odswiez();
    m_okno->przerwijTest();
    odswiez();
    // Test 16 runs: its command went out and is not confirmed yet.
    w<QPushButton>("pushButton_12")->click();
    odswiez();
    obsluzCzyszczenie();
    odswiez();
    QCOMPARE(wez(), QVector<QByteArray>{QByteArray::fromHex("312310")});
    for (int n = 1; n < 30; ++n)
        odswiez();
    // The clock moves on to another second.
    QTest::qWait(1100);

    AngielskiNaCzas tlumacz;
    QVERIFY(tlumacz.zaladowany());
    m_okno->przetlumacz();
    odswiez();
    const QString wynik = tekst("plainTextEdit_0");
    QVERIFY2(wynik.startsWith(QStringLiteral("Date:  %1.%2.%3\nTime:  %4:%5:%6\n\nOK\n")
                                  .arg(przed.captured(1), przed.captured(2), przed.captured(3), przed.captured(4),
                                       przed.captured(5), przed.captured(6))),
             qPrintable(wynik));
    QCOMPARE(tekst("plainTextEdit_3_5"), QStringLiteral("Test running..."));
    QCOMPARE(tekst("plainTextEdit_2"), QStringLiteral("The test did not start: the KVT-8000 did not confirm the command."));
    QCOMPARE(tekst("plainTextEdit_3"), QStringLiteral("Test aborted."));
    // The repeat 5 s (50 updates) after the send, as without the switch.
    for (int n = 31; n < 50; ++n) {
        odswiez();
        QVERIFY2(wez().isEmpty(), qPrintable(QString::number(n)));
    }
    odswiez();
    QCOMPARE(wez(), QVector<QByteArray>{QByteArray::fromHex("312310")});
    tlumacz.zdejmij();
    m_okno->przetlumacz();
    odswiez();
    QVERIFY(tekst("plainTextEdit_0").startsWith(przed.captured(0)));
}

// The state texts are laid out again only when they change: an update that
// finds every test as it was leaves the nine text areas alone. A text typed
// into the one area that takes input still goes at the next update.
void TestWidgetTesty::odswiezenieBezZmianNieRuszaPol()
{
    std::vector<std::unique_ptr<QSignalSpy>> zmiany;
    for (const Test& t : testy)
        zmiany.push_back(std::make_unique<QSignalSpy>(w<QPlainTextEdit>(t.pole)->document(),
                                                      &QTextDocument::contentsChanged));
    for (int i = 0; i < 5; ++i)
        odswiez();
    for (size_t i = 0; i < zmiany.size(); ++i)
        QVERIFY2(zmiany[i]->isEmpty(), testy[i].pole);

    w<QPushButton>(testy[3].przycisk)->click();
    for (auto& z : zmiany)
        z->clear();
    odswiez();
    odswiez();
    QCOMPARE(tekst(testy[3].pole), QStringLiteral("Trwa test..."));
    for (size_t i = 0; i < zmiany.size(); ++i)
        QVERIFY2(zmiany[i]->isEmpty() == (i != 3), testy[i].pole);

    w<QPlainTextEdit>(testy[2].pole)->setPlainText(QStringLiteral("notatka"));
    odswiez();
    QCOMPARE(tekst(testy[2].pole), QStringLiteral("Brak testu."));
}

QTEST_MAIN(TestWidgetTesty)
#include "test_widgettesty.moc"

// The element configuration window in the running program against the
// simulated tester over a real serial link (a socat pair found through the
// program's own port dialog): "Uruchom" with the busy dialog and the element
// table it ends in, then the sixteen slots of the line's RAV-7001 read and
// cleared, one command per answer, as they arrive at the tester; last, the
// start against a tester that answers at its own pace.

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "link/danetestera.h"
#include "link/elementlinii.h"
#include "link/modulcentrali.h"
#include "support/programnalaczu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <initializer_list>
#include <utility>

using symulator::RamkaSymulatora;
using symulator::SymulatorTestera;

class TestAutokonfiguracjaLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void autokonfiguracja();
    void czujkiRadiowe();
    void zaklocenieCzujek_data();
    void zaklocenieCzujek();
    void startWTempieTestera_data();
    void startWTempieTestera();
    void przerwanieOperacji_data();
    void przerwanieOperacji();
    void przerwanieZResetem_data();
    void przerwanieZResetem();
    void odpowiedzSpozaKoncentratora();
    void startUtraconyDoKoncaOkna_data();
    void startUtraconyDoKoncaOkna();
    void trybStalyWTrakcieOperacji_data();
    void trybStalyWTrakcieOperacji();
    void startPoPoprzednimPrzebiegu();
    // Last: one of its rows starts the program anew.
    void odwroconaPetla_data();
    void odwroconaPetla();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        return m_okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QString info() const { return w<QTextEdit>("textEditInfo")->toPlainText(); }
    // The element commands with this command byte the tester got since frame `od`.
    QVector<QByteArray> rozkazy(quint8 rozkaz, int od) const;
    // The radio mode with the line's concentrator named.
    void trybCzujek();
    // The autoconfiguration mode, its reversed-loop box ticked or not.
    void trybAutokonfiguracji(bool odwrocona);
    // A tester that reads at once and without error, its loop the right way
    // round, whatever an earlier row left.
    void testerOdPoczatku();
    // Element commands with this command byte for this slot among `ramki` from `od` on.
    static int ileRozkazow(const QVector<RamkaSymulatora>& ramki, int od, quint8 rozkaz, int pozycja);
    // Empty when the status requests from frame `od` to `doKiedy` came on
    // their period; else the longest gap.
    QString przerwyStatusu(int od, qint64 doKiedy) const;
    // The loop direction as the program last read it from the tester's status.
    quint8 kierunekWProgramie() const;
    // A line configuration with this loop direction, sent as another window
    // sends it, until it reaches the tester; its index there or -1.
    int wyslijKonfiguracje(int kierunek);
    // Autoconfiguration starts (31 23 08) at the tester from frame `od` on.
    int ileStartow(int od) const;
    // The loop reversed from elsewhere and set back, with a status period
    // and more between: the starts from frame `odStartow` on stay `startow`.
    // `od`: the frame a failure is described from.
    void odwrocenieZInnegoMiejsca(int od, int odStartow, int startow);
    // Waits for `ile` more refreshes of the program, the clock the window
    // counts its waits on; false when they did not come in three times their time.
    bool odswiezenia(int ile) const;

    ProgramNaLaczu m_program;
    WidgetAutokonfiguracja* m_okno = nullptr;
};

void TestAutokonfiguracjaLacze::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    // A line takes its time to be read; the window sees the run start.
    m_program.strona().sim.ustawCzasOdczytu(1000);
    m_okno = m_program.okno->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(m_okno);
    QVERIFY(m_okno->isVisible());
}

void TestAutokonfiguracjaLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

QVector<QByteArray> TestAutokonfiguracjaLacze::rozkazy(quint8 rozkaz, int od) const
{
    QVector<QByteArray> wynik;
    const QVector<RamkaSymulatora>& odebrane = m_program.strona().sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i) {
        const QByteArray& d = odebrane.at(i).dane;
        if (d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == rozkaz)
            wynik << d;
    }
    return wynik;
}

void TestAutokonfiguracjaLacze::trybCzujek()
{
    auto* radio = w<QRadioButton>("radioButtonRadio");
    if (!radio->isChecked())
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    QVERIFY(radio->isChecked());
    if (w<QTableView>("tableViewNrKrotTyp")->model()->index(0, 0).data().toString() != QStringLiteral("  5")) {
        QString numer;
        {
            BlokadaSilnika blokada;
            numer = numerFabrycznyTekst(m_program.okno->biezacyModul()->listaLinii()->element(4));
        }
        w<QTableWidget>("tableWidgetNrFabryczny")->item(0, 0)->setText(numer);
    }
    QCOMPARE(w<QTableView>("tableViewNrKrotTyp")->model()->index(0, 0).data().toString(), QStringLiteral("  5"));
}

int TestAutokonfiguracjaLacze::ileRozkazow(const QVector<RamkaSymulatora>& ramki, int od, quint8 rozkaz, int pozycja)
{
    int n = 0;
    for (int i = od; i < ramki.size(); ++i) {
        const QByteArray& d = ramki.at(i).dane;
        n += d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == rozkaz
                && quint8(d.at(10)) == pozycja
            ? 1
            : 0;
    }
    return n;
}

QString TestAutokonfiguracjaLacze::przerwyStatusu(int od, qint64 doKiedy) const
{
    // The periodic status request, every 3 s: one of them may meet a reply
    // still awaited and be dropped, as it does without any fault.
    const StronaTestera& s = m_program.strona();
    const QByteArray zapytanie = QByteArray::fromHex("302100");
    qint64 poprzedni = od < s.czasy.size() ? s.czasy.at(od) : s.teraz();
    qint64 najdluzsza = 0;
    for (int i = od; i < s.sim.odebrane().size(); ++i) {
        if (s.sim.odebrane().at(i).dane != zapytanie)
            continue;
        najdluzsza = qMax(najdluzsza, s.czasy.at(i) - poprzedni);
        poprzedni = s.czasy.at(i);
    }
    najdluzsza = qMax(najdluzsza, doKiedy - poprzedni);
    return najdluzsza <= 6500 ? QString() : QStringLiteral("%1 ms without a status request").arg(najdluzsza);
}

quint8 TestAutokonfiguracjaLacze::kierunekWProgramie() const
{
    BlokadaSilnika blokada;
    return m_program.okno->biezacyModul()->status()->bajty[3];
}

void TestAutokonfiguracjaLacze::trybAutokonfiguracji(bool odwrocona)
{
    auto* autokonfiguracja = w<QRadioButton>("radioButtonAuto");
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QVERIFY(autokonfiguracja->isChecked());
    w<QCheckBox>("checkBoxOdwrocony")->setChecked(odwrocona);
}

void TestAutokonfiguracjaLacze::testerOdPoczatku()
{
    StronaTestera& s = m_program.strona();
    s.sim.ustawCzasOdczytu(0);
    s.sim.ustawBladOdczytu(0);
    s.sim.ustawKonfiguracje(2, 0);
    QTRY_COMPARE_WITH_TIMEOUT(kierunekWProgramie(), quint8(0), 10000);
}

int TestAutokonfiguracjaLacze::wyslijKonfiguracje(int kierunek)
{
    const QByteArray konfiguracja = symulator::bajty({0x31, 0x20, 0, 0, kierunek, 0, 1, 0, 1, 0, 0, 0, 0});
    return m_program.powtarzajAzDotrze(konfiguracja, [&] {
        {
            BlokadaSilnika blokada;
            ModulCentrali* m = m_program.okno->biezacyModul();
            for (int i = 0; i < m->liczbaFunkcji(); ++i) {
                if (m->funkcja(i)->rodzaj() == 7)
                    m->funkcja(i)->ustawDaneSlotu(
                        QStringLiteral("31 20 00 00 %1 00 01 00 01 00 00 00 00").arg(kierunek, 2, 10, QLatin1Char('0')),
                        0);
            }
        }
        m_program.uzbroj(7);
    });
}

int TestAutokonfiguracjaLacze::ileStartow(int od) const
{
    int n = 0;
    const QVector<RamkaSymulatora>& odebrane = m_program.strona().sim.odebrane();
    for (int i = od; i < odebrane.size(); ++i)
        n += odebrane.at(i).dane.startsWith(QByteArray::fromHex("312308")) ? 1 : 0;
    return n;
}

void TestAutokonfiguracjaLacze::odwrocenieZInnegoMiejsca(int od, int odStartow, int startow)
{
    StronaTestera& s = m_program.strona();
    QVERIFY2(wyslijKonfiguracje(1) >= 0, qPrintable(s.opis(od)));
    QTRY_COMPARE_WITH_TIMEOUT(kierunekWProgramie(), quint8(1), 5000);
    QVERIFY(m_program.czekajNaWolneLacze());
    QVERIFY(m_program.czekajNaWolneLacze());
    QVERIFY2(ileStartow(odStartow) == startow, qPrintable(s.opis(od)));
    QVERIFY2(wyslijKonfiguracje(0) >= 0, qPrintable(s.opis(od)));
    QTRY_COMPARE_WITH_TIMEOUT(kierunekWProgramie(), quint8(0), 5000);
}

bool TestAutokonfiguracjaLacze::odswiezenia(int ile) const
{
    QSignalSpy odswiezenia(&m_program.okno->timerOdswiezania, &QTimer::timeout);
    return QTest::qWaitFor([&] { return odswiezenia.size() >= ile; }, ile * 300);
}

namespace {

using symulator::NumerFabryczny;

const NumerFabryczny stary1 = {22, 0x00, 50, 0x00, 0x00, 0x51};
const NumerFabryczny stary5 = {54, 0x00, 55, 0x00, 0x00, 0x55};
const NumerFabryczny nowy1 = {54, 0x00, 60, 0x00, 0x00, 0x61};
const NumerFabryczny nowy3 = {22, 0x00, 62, 0x00, 0x00, 0x63};

QString tekstNumeru(const NumerFabryczny& n)
{
    ElementLinii e;
    for (int i = 0; i < 6; ++i)
        e.ustawNumerFabryczny(i, n[size_t(i)]);
    return numerFabrycznyTekst(&e);
}

enum Zaklocenie { ZgubionyRozkaz, ZgubionaOdpowiedz, SpoznionaOdpowiedz };

// How the user ends the busy dialog of a start the tester never heard.
enum KoniecOkna { KoniecOk, KoniecPrzerwij, KoniecReset };

} // namespace

// "Zapisz" and "Wyczyść" against a line that loses or delays a slot's frame.
// The lost command goes out again as it was, never as a read, so the
// concentrator ends with the user's numbers and the table shows them; an
// answer that comes after the repeat sends no slot twice; a slot that never
// gets through is marked, named, and the busy dialog says the write was not
// confirmed. Nothing else changes: exactly the commands of the slots and
// their repeats, the status requests going on every 3 s.
void TestAutokonfiguracjaLacze::zaklocenieCzujek_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<int>("zaklocenie");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("ile");
    // A slot whose command is lost once besides, 0 for none.
    QTest::addColumn<int>("zgubionaPozycja");
    // Per slot 1 to 16: its commands that reached the tester, that were lost.
    QTest::addColumn<QVector<int>>("odebrane");
    QTest::addColumn<QVector<int>>("zgubione");
    QTest::addColumn<QString>("komunikat");
    auto razy = [](int reszta, std::initializer_list<std::pair<int, int>> wyjatki) {
        QVector<int> v(16, reszta);
        for (const auto& w : wyjatki)
            v[w.first - 1] = w.second;
        return v;
    };
    QTest::newRow("zapis, odpowiedz zgubiona") << true << int(ZgubionaOdpowiedz) << 1 << 1 << 0
                                               << razy(1, {{1, 2}}) << razy(0, {}) << QString();
    // The late answer to slot 1 comes while slot 2's lost command is awaited.
    QTest::newRow("zapis, rozkaz zgubiony, odpowiedz po powtorzeniu")
        << true << int(SpoznionaOdpowiedz) << 1 << 1 << 2 << razy(1, {{1, 2}}) << razy(0, {{2, 1}}) << QString();
    QTest::newRow("czyszczenie, rozkaz zgubiony") << false << int(ZgubionyRozkaz) << 5 << 1 << 0 << razy(1, {})
                                                  << razy(0, {{5, 1}}) << QString();
    QTest::newRow("zapis, pozycja nigdy nie dociera")
        << true << int(ZgubionyRozkaz) << 3 << -1 << 0 << razy(0, {{1, 1}, {2, 1}}) << razy(0, {{3, 3}})
        << "Nie zapisano pozycji: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.";
}

void TestAutokonfiguracjaLacze::zaklocenieCzujek()
{
    QFETCH(bool, zapis);
    QFETCH(int, zaklocenie);
    QFETCH(int, pozycja);
    QFETCH(int, ile);
    QFETCH(int, zgubionaPozycja);
    QFETCH(QVector<int>, odebrane);
    QFETCH(QVector<int>, zgubione);
    QFETCH(QString, komunikat);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    trybCzujek();
    QVector<NumerFabryczny>& sloty = s.sim.linia()[4].sloty;
    sloty.fill(NumerFabryczny{});
    sloty[0] = stary1;
    sloty[4] = stary5;
    QAbstractItemModel* czujki = w<QTableView>("tableViewCzujkiRad")->model();
    if (zapis) {
        czujki->setData(czujki->index(0, 0), tekstNumeru(nowy1));
        czujki->setData(czujki->index(2, 0), tekstNumeru(nowy3));
    }
    const auto slot = [](int p) {
        return [p](const QByteArray& d) {
            return d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == 0xB6
                && quint8(d.at(10)) == p;
        };
    };
    if (zaklocenie == ZgubionyRozkaz)
        s.sim.zgubZadanie(slot(pozycja), ile);
    else if (zaklocenie == ZgubionaOdpowiedz)
        s.sim.zgubOdpowiedz(slot(pozycja), ile);
    else
        // Past the window's wait for it: the repeat has gone out meanwhile.
        s.sim.opoznijOdpowiedz(slot(pozycja), 11000, ile);
    if (zgubionaPozycja)
        s.sim.zgubZadanie(slot(zgubionaPozycja), 1);

    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    const int zgubioneOd = s.sim.zgubione().size();
    auto* odczytaj = w<QPushButton>("pushButtonOdczytaj");
    QTest::mouseClick(w<QPushButton>(zapis ? "pushButtonWyslij" : "pushButtonWyczysc"), Qt::LeftButton);
    DialogZajety* zajety = zapis ? czekajNaOkno<DialogZajety>(program) : nullptr;
    QVERIFY(!zapis || zajety);
    // Running (a write once both rings were cleared), then over: every row
    // waits 10 s at least for a repeat.
    QTRY_VERIFY2_WITH_TIMEOUT(!odczytaj->isEnabledTo(m_okno), qPrintable(s.opis(od)), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabledTo(m_okno), qPrintable(s.opis(od)), 60000);
    const qint64 koniec = s.teraz();
    if (zajety) {
        zatwierdzZajetosc(zajety, program,
                          komunikat.isEmpty() ? QStringLiteral("Autokonfiguracja linii  ")
                                              : QStringLiteral("Autokonfiguracja linii  (niepotwierdzona)"));
        if (QTest::currentTestFailed())
            return;
    }
    s.sim.usunZaklocenia();
    // Whatever a late answer would set off has gone out by the next status.
    QVERIFY(m_program.czekajNaWolneLacze());

    // Each slot's commands; no read in place of a write.
    for (int p = 1; p <= 16; ++p) {
        QVERIFY2(ileRozkazow(s.sim.odebrane(), od, 0xB6, p) == odebrane.at(p - 1),
                 qPrintable(QStringLiteral("slot %1; ").arg(p) + s.opis(od)));
        QVERIFY2(ileRozkazow(s.sim.zgubione(), zgubioneOd, 0xB6, p) == zgubione.at(p - 1),
                 qPrintable(QStringLiteral("slot %1").arg(p)));
        QCOMPARE(ileRozkazow(s.sim.odebrane(), od, 0xB7, p), 0);
    }
    const QString przerwy = przerwyStatusu(od, koniec);
    QVERIFY2(przerwy.isEmpty(), qPrintable(przerwy + QStringLiteral("; ") + s.opis(od)));

    // What the concentrator holds, and the table shows.
    if (zapis) {
        QCOMPARE(sloty.at(0), nowy1);
        QCOMPARE(sloty.at(2), komunikat.isEmpty() ? nowy3 : NumerFabryczny{});
        QCOMPARE(czujki->index(0, 0).data().toString(), tekstNumeru(nowy1));
    } else {
        for (const NumerFabryczny& n : sloty)
            QCOMPARE(n, NumerFabryczny{});
        QCOMPARE(czujki->index(4, 0).data().toString(), QStringLiteral(" 00 00 0Y 00 00 00"));
    }
    auto* opis = w<QLabel>("labelRadio");
    QCOMPARE(opis->text(), komunikat);
    QCOMPARE(opis->isVisible(), !komunikat.isEmpty());
    for (int r = 0; r < 16; ++r) {
        const bool oznaczony = czujki->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 190, 190);
        QVERIFY2(oznaczony == (!komunikat.isEmpty() && r + 1 >= pozycja), qPrintable(QString::number(r)));
    }
}

// The loop turned round by anything but this window's own start starts no
// autoconfiguration: not a configuration sent from elsewhere, not a loop
// the tester reports reversed when the program starts. The window's own
// start with the loop reversed still ends in a run, also when the
// autoconfiguration that follows the reversal is lost: it goes out again.
void TestAutokonfiguracjaLacze::odwroconaPetla_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::newRow("konfiguracja z innego okna") << 0;
    QTest::newRow("wlasny start, autokonfiguracja zgubiona") << 1;
    // Every line configuration of the start is lost; an autoconfiguration
    // started elsewhere meanwhile is reported, and the window takes the
    // report for its start's: the follow-up goes with it.
    QTest::newRow("wlasny start, konfiguracja zgubiona, inny start") << 3;
    QTest::newRow("przy starcie programu") << 2;
}

void TestAutokonfiguracjaLacze::odwroconaPetla()
{
    QFETCH(int, przypadek);
    const QByteArray start = QByteArray::fromHex("312308");
    auto autokonfiguracja = w<QRadioButton>("radioButtonAuto");
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QVERIFY(autokonfiguracja->isChecked());

    if (przypadek == 0) {
        const int od = m_program.strona().liczba();
        odwrocenieZInnegoMiejsca(od, od, 0);
    } else if (przypadek == 1) {
        StronaTestera& s = m_program.strona();
        s.sim.ustawCzasOdczytu(0);
        s.sim.ustawBladOdczytu(0);
        s.sim.zgubZadanie(SymulatorTestera::poczatek(start), 1);
        auto* odwrocony = w<QCheckBox>("checkBoxOdwrocony");
        odwrocony->setChecked(true);
        QVERIFY(m_program.czekajNaWolneLacze());
        const int od = s.liczba();
        QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
        DialogZajety* zajety = czekajNaOkno<DialogZajety>(m_program.okno.get());
        QVERIFY(zajety);
        QTRY_COMPARE_WITH_TIMEOUT(kierunekWProgramie(), quint8(1), 15000);
        // Lost once, then sent again about 10 s later; the run follows.
        QTRY_VERIFY2_WITH_TIMEOUT(ileStartow(od) == 1, qPrintable(s.opis(od)), 15000);
        QCOMPARE(s.sim.zgubione().last().dane, QByteArray::fromHex("31230801"));
        QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 10000);
        zatwierdzZajetosc(zajety, m_program.okno.get());
        if (QTest::currentTestFailed())
            return;
        odwrocony->setChecked(false);
        QCOMPARE(ileStartow(od), 1);
    } else if (przypadek == 3) {
        StronaTestera& s = m_program.strona();
        MainWindow* program = m_program.okno.get();
        // The tester takes its time: the window sees the run's start alone.
        s.sim.ustawCzasOdczytu(1000);
        s.sim.ustawBladOdczytu(0);
        s.sim.zgubZadanie(SymulatorTestera::poczatek(QByteArray::fromHex("3120")), -1);
        auto* odwrocony = w<QCheckBox>("checkBoxOdwrocony");
        odwrocony->setChecked(true);
        QVERIFY(m_program.czekajNaWolneLacze());
        const int od = s.liczba();
        const int zgubioneOd = s.sim.zgubione().size();
        QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
        DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
        QVERIFY(zajety);
        QTRY_VERIFY_WITH_TIMEOUT(s.sim.zgubione().size() > zgubioneOd, 15000);
        // Another run, started as another window starts one.
        QVERIFY2(m_program.powtarzajAzDotrze(QByteArray::fromHex("31230801"), [&] { m_program.uzbroj(8); }) >= 0,
                 qPrintable(s.opis(od)));
        QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 10000);
        zatwierdzZajetosc(zajety, program);
        if (QTest::currentTestFailed())
            return;
        s.sim.usunZaklocenia();
        odwrocony->setChecked(false);
        QCOMPARE(ileStartow(od), 1);

        // The loop reversed later, from elsewhere: no autoconfiguration.
        odwrocenieZInnegoMiejsca(od, od, 1);
    } else {
        // The program ends; the tester's loop stays reversed; the user
        // starts the program again.
        m_program.okno.reset();
        sprzatnijOkna();
        m_program.strona().sim.ustawKonfiguracje(2, 1);
        const int od = m_program.strona().liczba();
        m_program.okno = std::make_unique<MainWindow>();
        m_program.okno->show();
        QCOMPARE(przejdzStartZPortem(m_program.okno.get()), QString());
        m_okno = m_program.okno->findChild<WidgetAutokonfiguracja*>();
        QVERIFY(m_okno);
        QTRY_COMPARE_WITH_TIMEOUT(kierunekWProgramie(), quint8(1), 10000);
        QVERIFY(m_program.czekajNaWolneLacze());
        QVERIFY2(ileStartow(od) == 0, qPrintable(m_program.strona().opis(od)));
        QVERIFY(info().startsWith(QStringLiteral("Brak autokonfiguracji.")));
    }
}

void TestAutokonfiguracjaLacze::autokonfiguracja()
{
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);

    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QVERIFY(!m_okno->isEnabled());
    // A start the tester does not acknowledge goes out again after about 10 s.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("31230801"), od), qPrintable(s.opis(od)), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Trwa autokonfiguracja..."), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 10000);
    QCOMPARE(w<QTextEdit>("textEditInfo2")->toPlainText(), QStringLiteral("Liczba elementów: 5"));
    QAbstractItemModel* tabela = w<QTableView>("tableView")->model();
    QCOMPARE(tabela->rowCount(), 5);
    QCOMPARE(tabela->index(4, 3).data().toString(), QStringLiteral("RAV-7001"));
    QCOMPARE(tabela->index(1, 3).data().toString(), QStringLiteral("VOM-8044"));

    // The busy dialog lets the user confirm once the tester is idle again.
    zatwierdzZajetosc(zajety, program);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_okno->isEnabled());
    QVERIFY(w<QPushButton>("pushButtonWyslij")->isEnabled());

    program->resize(1600, 1000);
    QTest::qWait(200);
}

void TestAutokonfiguracjaLacze::czujkiRadiowe()
{
    StronaTestera& s = m_program.strona();
    QTest::mouseClick(w<QRadioButton>("radioButtonRadio"), Qt::LeftButton);
    // The concentrator of the line, as the user reads it off the element table.
    const QString numer = w<QTableView>("tableView")->model()->index(4, 4).data().toString();
    w<QTableWidget>("tableWidgetNrFabryczny")->item(0, 0)->setText(numer);
    QCOMPARE(w<QTableView>("tableViewNrKrotTyp")->model()->index(0, 0).data().toString(), QStringLiteral("  5"));
    auto* odczytaj = w<QPushButton>("pushButtonOdczytaj");
    QVERIFY(odczytaj->isEnabled());

    // One read per slot, in order; a command the engine dropped while it
    // awaited a reply goes out again after 10 s of silence.
    QVERIFY(m_program.czekajNaWolneLacze());
    int od = s.liczba();
    QTest::mouseClick(odczytaj, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabled(), qPrintable(s.opis(od)), 60000);
    QVector<QByteArray> odczyty = rozkazy(0xB7, od);
    QVERIFY(odczyty.size() >= 16);
    for (int p = 1; p <= 16; ++p) {
        bool jest = false;
        for (const QByteArray& d : odczyty)
            jest = jest || quint8(d.at(10)) == p;
        QVERIFY2(jest, qPrintable(QString::number(p)));
    }
    QAbstractItemModel* czujki = w<QTableView>("tableViewCzujkiRad")->model();
    QCOMPARE(czujki->index(0, 2).data().toString(), QStringLiteral("TIR-7047"));
    QCOMPARE(czujki->index(1, 2).data().toString(), QStringLiteral("JIT-7007"));

    // "Wyczyść": every slot of the concentrator zero.
    QVERIFY(m_program.czekajNaWolneLacze());
    od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyczysc"), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabled(), qPrintable(s.opis(od)), 60000);
    QVERIFY(rozkazy(0xB6, od).size() >= 16);
    for (const symulator::NumerFabryczny& n : s.sim.linia().at(4).sloty)
        QCOMPARE(n, symulator::NumerFabryczny{});
    QCOMPARE(czujki->index(1, 2).data().toString(), QStringLiteral("   -    "));
}

// The simulated tester at its own pace: the start report, the read state
// and the records all come at once, within one refresh of the window. One
// click puts exactly one start on the wire, whether the line is read to its
// end or fails, and no start follows once a failed line is repaired.
void TestAutokonfiguracjaLacze::startWTempieTestera_data()
{
    QTest::addColumn<int>("blad");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("pomyslna") << 0 << "Autokonfiguracja pomyślna.";
    QTest::newRow("zwarcie linii") << 1 << "Błąd: Zwarcie linii.";
}

void TestAutokonfiguracjaLacze::startWTempieTestera()
{
    QFETCH(int, blad);
    QFETCH(QString, tekst);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    const QByteArray start = QByteArray::fromHex("31230801");
    s.sim.ustawCzasOdczytu(0);
    s.sim.ustawBladOdczytu(quint8(blad));
    // On its circle: the button is wider than its text, and a click beside
    // the text misses it.
    auto* autokonfiguracja = w<QRadioButton>("radioButtonAuto");
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QVERIFY(autokonfiguracja->isChecked());
    QCOMPARE(w<QPushButton>("pushButtonWyslij")->text(), QStringLiteral("Uruchom"));
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    // A start the engine dropped, meeting a reply still awaited, goes out
    // again after about 10 s; so it may take that long to reach the wire.
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(start, od), qPrintable(s.opis(od)), 15000);
    const qint64 dotarl = s.czasy.at(s.indeks(start, od));
    QTRY_COMPARE_WITH_TIMEOUT(info(), tekst, 5000);
    zatwierdzZajetosc(zajety, program);
    if (QTest::currentTestFailed())
        return;

    // Past the time a start that went unacknowledged would go out again.
    QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - dotarl > 15000, 20000);
    QVERIFY2(s.ile(start, od) == 1, qPrintable(s.opis(od)));
    if (blad != 0) {
        s.sim.ustawBladOdczytu(0);
        const qint64 naprawiona = s.teraz();
        QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - naprawiona > 15000, 20000);
        QVERIFY2(s.ile(start, od) == 1, qPrintable(s.opis(od)));
    }
    QCOMPARE(info(), tekst);
    QVERIFY(w<QPushButton>("pushButtonWyslij")->isEnabled());
}

// Abort in the busy dialog while the window still tries to get its command
// through: the start, the line configuration of the loop reversal (and the
// autoconfiguration armed to follow it), or a slot of "Zapisz", each lost
// once on the line. Nothing of the operation reaches the tester afterwards,
// not even when the loop is reversed from elsewhere later; the window says
// the operation was aborted and is free for the next one.
void TestAutokonfiguracjaLacze::przerwanieOperacji_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QByteArray>("rozkaz");
    QTest::newRow("autokonfiguracja, start zgubiony") << 0 << QByteArray::fromHex("312308");
    QTest::newRow("odwrocona petla, konfiguracja zgubiona") << 1 << QByteArray::fromHex("3120");
    QTest::newRow("zapis czujek, pozycja zgubiona") << 2 << QByteArray::fromHex("3140c0");
}

void TestAutokonfiguracjaLacze::przerwanieOperacji()
{
    QFETCH(int, przypadek);
    QFETCH(QByteArray, rozkaz);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    testerOdPoczatku();
    if (QTest::currentTestFailed())
        return;
    if (przypadek == 2) {
        trybCzujek();
        s.sim.zgubZadanie([](const QByteArray& d) {
            return d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == 0xB6
                && quint8(d.at(10)) == 3;
        });
    } else {
        trybAutokonfiguracji(przypadek == 1);
        if (QTest::currentTestFailed())
            return;
        s.sim.zgubZadanie(SymulatorTestera::poczatek(rozkaz));
    }
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    const int zgubioneOd = s.sim.zgubione().size();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    // Lost on the way; the window would send it again about 10 s later.
    QTRY_VERIFY2_WITH_TIMEOUT(s.sim.zgubione().size() > zgubioneOd, qPrintable(s.opis(od)), 15000);
    QPushButton* przerwij = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort);
    QVERIFY(przerwij->isEnabled());
    QTest::mouseClick(przerwij, Qt::LeftButton);
    const int poPrzerwaniu = s.liczba();
    QTRY_COMPARE(ileWidocznych<DialogZajety>(program), 0);
    QVERIFY(m_okno->isEnabled());

    // Past the time of the window's repeat.
    const qint64 przerwano = s.teraz();
    QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - przerwano > 13000, 20000);
    s.sim.usunZaklocenia();
    int tenSam = 0;
    for (int i = poPrzerwaniu; i < s.sim.odebrane().size(); ++i)
        tenSam += s.sim.odebrane().at(i).dane.startsWith(rozkaz) ? 1 : 0;
    QVERIFY2(tenSam == 0 && ileStartow(poPrzerwaniu) == 0, qPrintable(s.opis(od)));
    if (przypadek == 2) {
        QStringList pozycje;
        for (int p = 3; p <= 16; ++p)
            pozycje << QString::number(p);
        QCOMPARE(w<QLabel>("labelRadio")->text(),
                 QStringLiteral("Zapis przerwany. Nie zapisano pozycji: %1.").arg(pozycje.join(QStringLiteral(", "))));
        QVERIFY(w<QPushButton>("pushButtonOdczytaj")->isEnabled());
    } else {
        QCOMPARE(info(), QStringLiteral("Autokonfiguracja przerwana."));
    }
    QVERIFY(w<QPushButton>("pushButtonWyslij")->isEnabled());
    w<QCheckBox>("checkBoxOdwrocony")->setChecked(false);
    if (przypadek == 2) {
        QCOMPARE(ileRozkazow(s.sim.odebrane(), poPrzerwaniu, 0xB6, 3), 0);
    } else if (przypadek == 1) {
        // The loop reversed from elsewhere now starts nothing either.
        odwrocenieZInnegoMiejsca(od, poPrzerwaniu, 0);
    }
    QCOMPARE(ileWidocznych<DialogZajety>(program), 0);
}

// Abort while the tester is busy: the busy dialog offers the tester's
// reset. The start (or slot 1's write) was lost on its way, so the window
// would send it again some 10 s later. Abort ends the operation at once:
// whether the user confirms the reset (its restart report lost, so the
// reset dialog asks again every 5 s) or cancels it, nothing of the
// operation reaches the tester from then on, past the time of its next
// attempts; a confirmed reset goes out. A slot's repeat that met a reset
// still awaiting its reply would have been dropped and gone 10 s later:
// that row waits past both.
void TestAutokonfiguracjaLacze::przerwanieZResetem_data()
{
    QTest::addColumn<bool>("zapisCzujek");
    QTest::addColumn<bool>("resetPotwierdzony");
    QTest::addColumn<int>("czekajMs");
    QTest::newRow("autokonfiguracja, reset potwierdzony") << false << true << 13000;
    QTest::newRow("autokonfiguracja, reset anulowany") << false << false << 13000;
    QTest::newRow("zapis czujek, reset potwierdzony") << true << true << 23000;
}

void TestAutokonfiguracjaLacze::przerwanieZResetem()
{
    QFETCH(bool, zapisCzujek);
    QFETCH(bool, resetPotwierdzony);
    QFETCH(int, czekajMs);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    const QByteArray reset = QByteArray::fromHex("3190");
    const auto slot1 = [](const QByteArray& d) {
        return d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == 0xB6
            && quint8(d.at(10)) == 1;
    };
    const auto operacji = [&](int od) {
        return zapisCzujek ? ileRozkazow(s.sim.odebrane(), od, 0xB6, 1) : ileStartow(od);
    };
    testerOdPoczatku();
    if (QTest::currentTestFailed())
        return;
    bool liniaWProgramie = false;
    {
        BlokadaSilnika blokada;
        liniaWProgramie = program->biezacyModul()->listaLinii()->liczbaElementow() > 0;
    }
    if (!liniaWProgramie) {
        // Run on its own: the line read as the cases before leave it, the
        // concentrator on it.
        QVERIFY2(m_program.powtarzajAzDotrze(QByteArray::fromHex("31230801"), [&] { m_program.uzbroj(8); }) >= 0,
                 qPrintable(s.opis()));
        QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 10000);
    }
    if (zapisCzujek) {
        trybCzujek();
        s.sim.zgubZadanie(slot1);
    } else {
        trybAutokonfiguracji(false);
        s.sim.zgubZadanie(SymulatorTestera::poczatek(QByteArray::fromHex("312308")));
    }
    if (QTest::currentTestFailed())
        return;
    s.sim.ustawZajety(1);
    s.sim.zgubOdpowiedz(SymulatorTestera::poczatek(reset), -1);
    // The tester idle again, and the dialogs closed as the user closes them,
    // also after a failure: the next row starts from a free program.
    auto przywroc = qScopeGuard([&] {
        s.sim.usunZaklocenia();
        for (DialogReset* d : program->findChildren<DialogReset*>()) {
            if (d->isVisible())
                QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
        s.sim.ustawZajety(0);
        (void)QTest::qWaitFor([&] { return program->stan.testerZajety == 0; }, 10000);
        for (DialogZajety* d : program->findChildren<DialogZajety*>()) {
            QDialogButtonBox* przyciski = d->findChild<QDialogButtonBox*>();
            QPushButton* ok = przyciski->button(QDialogButtonBox::Ok);
            QPushButton* koniec = przyciski->button(QDialogButtonBox::Abort);
            (void)QTest::qWaitFor([&] { return ok->isEnabled() || koniec->isEnabled(); }, 5000);
            QTest::mouseClick(ok->isEnabled() ? ok : koniec, Qt::LeftButton);
        }
        (void)QTest::qWaitFor([&] { return ileWidocznych<DialogZajety>(program) == 0; }, 5000);
    });
    QTRY_COMPARE_WITH_TIMEOUT(program->stan.testerZajety, quint8(1), 10000);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    const int zgubioneOd = s.sim.zgubione().size();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QTRY_VERIFY2_WITH_TIMEOUT(s.sim.zgubione().size() > zgubioneOd, qPrintable(s.opis(od)), 15000);
    const qint64 zgubiony = s.teraz();

    QPushButton* przerwij = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort);
    QVERIFY(przerwij->isEnabled());
    QTest::mouseClick(przerwij, Qt::LeftButton);
    const int poPrzerwaniu = s.liczba();
    DialogReset* pytanie = czekajNaOkno<DialogReset>(zajety);
    QVERIFY(pytanie);
    if (resetPotwierdzony) {
        QTest::mouseClick(pytanie->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(reset, poPrzerwaniu), qPrintable(s.opis(od)), 10000);
    } else {
        QTest::mouseClick(pytanie->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(s.teraz() - zgubiony > czekajMs, czekajMs + 7000);
    QVERIFY2(operacji(poPrzerwaniu) == 0, qPrintable(s.opis(od)));
    if (zapisCzujek)
        QVERIFY2(w<QLabel>("labelRadio")->text().startsWith(QStringLiteral("Zapis przerwany.")),
                 qPrintable(w<QLabel>("labelRadio")->text()));
    else
        QCOMPARE(info(), QStringLiteral("Autokonfiguracja przerwana."));
    if (!resetPotwierdzony) {
        // The dialog the user kept waits for the aborted start no more:
        // once the tester is idle, Ok ends it.
        s.sim.ustawZajety(0);
        QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTRY_VERIFY2_WITH_TIMEOUT(ok->isEnabled(), qPrintable(operacjaZajetosci(zajety)), 15000);
    }
}

// "Zapisz" against a concentrator whose answer for slot 2 is lost and that
// sends an answer naming slot 17 instead, which it has not. The stray answer
// counts as none: slot 2's write goes out again and the write ends as usual,
// every slot confirmed.
void TestAutokonfiguracjaLacze::odpowiedzSpozaKoncentratora()
{
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    trybCzujek();
    QVector<NumerFabryczny>& sloty = s.sim.linia()[4].sloty;
    sloty.fill(NumerFabryczny{});
    const auto slot2 = [](const QByteArray& d) {
        return d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0")) && quint8(d.at(9)) == 0xB6
            && quint8(d.at(10)) == 2;
    };
    s.sim.zgubOdpowiedz(slot2, 1);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QTRY_VERIFY2_WITH_TIMEOUT(ileRozkazow(s.sim.odebrane(), od, 0xB6, 2) == 1, qPrintable(s.opis(od)), 15000);
    // The concentrator's answer as the tester passes it on, naming slot 17.
    QByteArray zapis;
    for (int i = od; i < s.sim.odebrane().size(); ++i) {
        if (slot2(s.sim.odebrane().at(i).dane))
            zapis = s.sim.odebrane().at(i).dane;
    }
    SymulatorTestera drugi;
    drugi.ustawLinie(s.sim.linia());
    QByteArray obca;
    for (const QByteArray& ramka : drugi.odpowiedzNaDane(zapis)) {
        RamkaSymulatora r = symulator::rozetnijRamki(ramka).value(0);
        if (r.dane.size() > 14 && quint8(r.dane.at(13)) == 0xB6 && quint8(r.dane.at(14)) == 2) {
            r.dane[14] = char(17);
            obca = symulator::zbudujRamke(r);
        }
    }
    QVERIFY(!obca.isEmpty());
    for (char b : obca)
        s.sim.wyslijBajt(quint8(b));

    auto* odczytaj = w<QPushButton>("pushButtonOdczytaj");
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabledTo(m_okno), qPrintable(s.opis(od)), 40000);
    zatwierdzZajetosc(zajety, program, QStringLiteral("Autokonfiguracja linii  "));
    if (QTest::currentTestFailed())
        return;
    s.sim.usunZaklocenia();
    QVERIFY2(ileRozkazow(s.sim.odebrane(), od, 0xB6, 2) == 2, qPrintable(s.opis(od)));
    for (int p = 3; p <= 16; ++p)
        QVERIFY2(ileRozkazow(s.sim.odebrane(), od, 0xB6, p) == 1, qPrintable(QStringLiteral("slot %1; ").arg(p) + s.opis(od)));
    QVERIFY(!w<QLabel>("labelRadio")->isVisible());
}

// "Uruchom" while the tester hears nothing of it (a loose cable), until the
// user ends the busy dialog. While the window still tries, the dialog keeps
// Abort and offers no Ok, also past the time it would end by itself for a
// start never reported; when every attempt is lost the window says the start
// was not confirmed and the dialog "(niepotwierdzona)". However the dialog
// ends (Ok then, Abort while the start is awaited, a busy tester's reset),
// the start is over: once the tester hears again, neither the start nor the
// line configuration of the loop reversal reaches it, and no autoconfiguration
// runs, through more than a repeat period of the window's own refreshes.
void TestAutokonfiguracjaLacze::startUtraconyDoKoncaOkna_data()
{
    QTest::addColumn<int>("koniec");
    QTest::addColumn<bool>("odwrocona");
    QTest::newRow("ok po rezygnacji") << int(KoniecOk) << false;
    QTest::newRow("odwrocona petla, ok po rezygnacji") << int(KoniecOk) << true;
    QTest::newRow("przerwij w trakcie") << int(KoniecPrzerwij) << false;
    QTest::newRow("reset zajetego testera") << int(KoniecReset) << false;
}

void TestAutokonfiguracjaLacze::startUtraconyDoKoncaOkna()
{
    QFETCH(int, koniec);
    QFETCH(bool, odwrocona);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    testerOdPoczatku();
    trybAutokonfiguracji(odwrocona);
    if (QTest::currentTestFailed())
        return;
    const QByteArray rozkaz = QByteArray::fromHex(odwrocona ? "3120" : "312308");
    const QByteArray konfiguracja = QByteArray::fromHex("3120");
    auto ile = [&](const QVector<RamkaSymulatora>& ramki, const QByteArray& poczatek, int od) {
        int n = 0;
        for (int i = od; i < ramki.size(); ++i)
            n += ramki.at(i).dane.startsWith(poczatek) ? 1 : 0;
        return n;
    };
    s.sim.zgubZadanie(SymulatorTestera::poczatek(rozkaz), -1);
    // A tester busy with something else: Abort offers its reset.
    s.sim.ustawZajety(koniec == KoniecReset ? 1 : 0);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    const int zgubioneOd = s.sim.zgubione().size();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QPushButton* przerwij = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort);
    auto operacja = [&] { return operacjaZajetosci(zajety); };

    // The second attempt lost too, and the dialog's own end for a start
    // never reported (5 s, then 10 s) passed on the program's clock. (A
    // busy tester keeps the dialog anyway.)
    if (koniec == KoniecReset) {
        QTRY_VERIFY2_WITH_TIMEOUT(ile(s.sim.zgubione(), rozkaz, zgubioneOd) >= 1, qPrintable(s.opis(od)), 5000);
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(ile(s.sim.zgubione(), rozkaz, zgubioneOd) >= 2, qPrintable(s.opis(od)), 20000);
        QVERIFY(odswiezenia(80));
    }
    QVERIFY2(przerwij->isEnabled() && !ok->isEnabled(), qPrintable(operacja()));
    QCOMPARE(ile(s.sim.odebrane(), rozkaz, od), 0);

    const QString przerwana = QStringLiteral("Autokonfiguracja przerwana.");
    const QString niepotwierdzona = QStringLiteral("KVT-8000 nie potwierdził startu.");
    if (koniec == KoniecOk) {
        QTRY_VERIFY2_WITH_TIMEOUT(ok->isEnabled(), qPrintable(operacja() + QStringLiteral("; ") + s.opis(od)),
                                  25000);
        QCOMPARE(operacja(), QStringLiteral("Autokonfiguracja linii  (niepotwierdzona)"));
        QVERIFY(!przerwij->isEnabled());
        QCOMPARE(info(), niepotwierdzona);
        QCOMPARE(ile(s.sim.zgubione(), rozkaz, zgubioneOd), 3);
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (koniec == KoniecPrzerwij) {
        QTest::mouseClick(przerwij, Qt::LeftButton);
    } else {
        QTest::mouseClick(przerwij, Qt::LeftButton);
        auto* reset = zajety->findChild<DialogReset*>();
        QVERIFY(reset);
        const int przedResetem = s.liczba();
        QTest::mouseClick(reset->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        // The tester restarts, idle.
        QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("3190"), przedResetem), qPrintable(s.opis(od)),
                                  20000);
        s.sim.ustawZajety(0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(ileWidocznych<DialogZajety>(program), 0, 20000);
    const int poKoncu = s.liczba();
    s.sim.usunZaklocenia();

    // The tester hears again. A start still under way would go out within
    // one repeat period of the window's refreshes, and the line
    // configuration of a reversal within one as well.
    QVERIFY(odswiezenia(130));
    QVERIFY2(ileStartow(poKoncu) == 0 && ile(s.sim.odebrane(), konfiguracja, poKoncu) == 0, qPrintable(s.opis(od)));
    QCOMPARE(kierunekWProgramie(), quint8(0));
    QCOMPARE(info(), koniec == KoniecOk ? niepotwierdzona : przerwana);
    QVERIFY(m_okno->isEnabled());
    QVERIFY(w<QPushButton>("pushButtonWyslij")->isEnabled());
    w<QCheckBox>("checkBoxOdwrocony")->setChecked(false);
}

// "Odczytaj" and "Wyczyść" run without the busy dialog, the window free to
// use. A click on "Autokonfiguracja" in the middle of one does nothing: the
// mode stays and the operation goes on to its end, every slot's command at
// the tester; then the mode can be switched again.
void TestAutokonfiguracjaLacze::trybStalyWTrakcieOperacji_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("rozkaz");
    QTest::newRow("odczytaj") << "pushButtonOdczytaj" << 0xB7;
    QTest::newRow("wyczysc") << "pushButtonWyczysc" << 0xB6;
}

void TestAutokonfiguracjaLacze::trybStalyWTrakcieOperacji()
{
    QFETCH(QString, przycisk);
    QFETCH(int, rozkaz);
    StronaTestera& s = m_program.strona();
    trybCzujek();
    if (QTest::currentTestFailed())
        return;
    auto* odczytaj = w<QPushButton>("pushButtonOdczytaj");
    auto* autokonfiguracja = w<QRadioButton>("radioButtonAuto");
    auto* radio = w<QRadioButton>("radioButtonRadio");
    QVERIFY(autokonfiguracja->isEnabled());
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    QTest::mouseClick(w<QPushButton>(qPrintable(przycisk)), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(ileRozkazow(s.sim.odebrane(), od, quint8(rozkaz), 2) >= 1, qPrintable(s.opis(od)),
                              15000);
    QVERIFY(!odczytaj->isEnabled());
    QVERIFY(!autokonfiguracja->isEnabled());
    QTest::mouseClick(autokonfiguracja, Qt::LeftButton, {}, QPoint(8, autokonfiguracja->height() / 2));
    QVERIFY(radio->isChecked());
    QVERIFY(w<QFrame>("frameRadio")->isVisible());

    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabledTo(m_okno), qPrintable(s.opis(od)), 60000);
    for (int p = 1; p <= 16; ++p)
        QVERIFY2(ileRozkazow(s.sim.odebrane(), od, quint8(rozkaz), p) >= 1,
                 qPrintable(QStringLiteral("slot %1; ").arg(p) + s.opis(od)));
    QVERIFY(!w<QLabel>("labelRadio")->isVisible());
    QVERIFY(autokonfiguracja->isEnabled());
    QVERIFY(radio->isEnabled());
}

// A second "Uruchom" after a run the tester read to its end. The tester
// takes the start, but all it sends back is lost; then the read state of a
// run reaches the program alone (no start report before it). That leaves
// the module's state word where the last run left it, "finished": it is not
// the tester's word on this start. The window does not show the old result
// as the new one and the busy dialog keeps waiting; the start goes out again
// about 10 s after it reached the tester, and that run confirms it.
void TestAutokonfiguracjaLacze::startPoPoprzednimPrzebiegu()
{
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    const QByteArray start = QByteArray::fromHex("31230801");
    testerOdPoczatku();
    trybAutokonfiguracji(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_program.czekajNaWolneLacze());
    int od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 20000);
    zatwierdzZajetosc(zajety, program);
    if (QTest::currentTestFailed())
        return;

    // The read state as the tester reports a run of this line.
    SymulatorTestera drugi;
    drugi.ustawLinie(s.sim.linia());
    QByteArray stanOdczytu;
    for (const QByteArray& ramka : drugi.odpowiedzNaDane(start)) {
        const RamkaSymulatora r = symulator::rozetnijRamki(ramka).value(0);
        if (r.dane.size() > 2 && r.dane.at(0) == '2' && quint8(r.dane.at(1)) == 0x26)
            stanOdczytu = ramka;
    }
    QVERIFY(!stanOdczytu.isEmpty());

    s.sim.zgubOdpowiedz(SymulatorTestera::poczatek(start), 1);
    QVERIFY(m_program.czekajNaWolneLacze());
    od = s.liczba();
    QTest::mouseClick(w<QPushButton>("pushButtonWyslij"), Qt::LeftButton);
    zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(start, od), qPrintable(s.opis(od)), 15000);
    const int pierwszy = s.indeks(start, od);
    for (char b : stanOdczytu)
        s.sim.wyslijBajt(quint8(b));
    QVERIFY(odswiezenia(10));
    QCOMPARE(info(), QStringLiteral("Brak autokonfiguracji."));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(s.ile(start, od), 1);

    QTRY_VERIFY2_WITH_TIMEOUT(s.ile(start, od) == 2, qPrintable(s.opis(od)), 15000);
    QVERIFY(s.czasy.at(s.indeks(start, pierwszy + 1)) - s.czasy.at(pierwszy) > 9000);
    QTRY_COMPARE_WITH_TIMEOUT(info(), QStringLiteral("Autokonfiguracja pomyślna."), 10000);
    zatwierdzZajetosc(zajety, program);
    if (QTest::currentTestFailed())
        return;
    s.sim.usunZaklocenia();
    QCOMPARE(s.ile(start, od), 2);
}

LACZE_TEST_MAIN(TestAutokonfiguracjaLacze)

#include "test_autokonfiguracjalacze.moc"

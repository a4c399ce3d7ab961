// The radio-range test window in the running program, against the simulated
// tester over a real serial link (a socat pair found through the program's
// own port dialog): Start and "Odczyt" with nobody to address, the
// concentrator typed in, monitoring with its commands at the tester and the
// reports in the tables, the log saved through the file dialog, and the
// declared list read slot by slot and then asked for its elements'
// parameters, and a number typed into that list that names no element
// refused there, never reaching the tester; last, that read running while
// the element configuration window writes the same concentrator's slots.

#include "app/mainwindow.h"

#include "app/narzedzia.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetzasiegrav.h"
#include "support/programnalaczu.h"
#include "windows/oknafunkcji.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using symulator::NumerFabryczny;

namespace {

constexpr int rodzajAutokonfiguracji = 8;

// What the concentrator's slot holds before a write, and the number the user types for it.
NumerFabryczny dawny(int pozycja)
{
    return {22, 0x00, 40, 0x00, 0x02, quint8(pozycja)};
}
NumerFabryczny wpisany(int pozycja)
{
    return {54, 0x00, 41, 0x00, 0x03, quint8(pozycja)};
}
QByteArray bajty(const NumerFabryczny& n)
{
    return QByteArray(reinterpret_cast<const char*>(n.data()), int(n.size()));
}
QString tekstNumeru(const NumerFabryczny& n)
{
    ElementLinii e;
    for (int i = 0; i < 6; ++i)
        e.ustawNumerFabryczny(i, n[size_t(i)]);
    return numerFabrycznyTekst(&e);
}
// An element command to the concentrator: 31 40 C0, its number, the command byte, the slot.
bool rozkazSlotu(const QByteArray& d, quint8 rozkaz)
{
    return d.size() > 10 && d.startsWith(QByteArray::fromHex("3140c0109919000001")) && quint8(d.at(9)) == rozkaz;
}

const QString numerRav = QStringLiteral(" 10 99 5Y 00 00 01");
const QString numerTir = QStringLiteral(" 16 00 6Y 00 00 11");
const QByteArray zapytanie = QByteArray::fromHex("3140c0109919000001" "31");
const QByteArray parametryTir = QByteArray::fromHex("3140c016001e000011" "b0");
const QByteArray parametry54 = QByteArray::fromHex("3140c036001f000012" "b0");

} // namespace

class TestZasiegLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bezAdresata_data();
    void bezAdresata();
    void monitorowanieIZapis();
    void listaIStanZadeklarowanych();
    void odrzuconyNumer_data();
    void odrzuconyNumer();
    void odczytPodczasZapisuCzujek();
    void odpowiedzNiczyjaWOknieCzujek_data();
    void odpowiedzNiczyjaWOknieCzujek();

private:
    template<class T>
    T* w(const char* nazwa) const
    {
        return m_zasieg->findChild<T*>(QString::fromLatin1(nazwa));
    }
    int ileOdebranych(const QByteArray& dane) const
    {
        return m_program.strona().ile(dane);
    }

    ProgramNaLaczu m_program;
    WidgetZasiegRAV* m_zasieg = nullptr;
};

void TestZasiegLacze::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The radio-range window on screen.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.flagi.oknoZasiegRAV = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    m_zasieg = m_program.okno->findChild<WidgetZasiegRAV*>();
    QVERIFY(m_zasieg);
    QVERIFY(m_zasieg->isVisible());

    // The tester reads the line, as the element configuration window has it
    // do; armed again only when an attempt was dropped on a busy link.
    StronaTestera& s = m_program.strona();
    const int odczyt = m_program.powtarzajAzDotrze(QByteArray::fromHex("31230801"),
                                                   [&] { m_program.uzbroj(rodzajAutokonfiguracji); });
    QVERIFY2(odczyt >= 0, qPrintable(s.opis()));
    ModulCentrali* modul = m_program.okno->biezacyModul();
    QTRY_COMPARE_WITH_TIMEOUT(modul->stanOdczytu()[0], 4, 10000);
}

void TestZasiegLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

void TestZasiegLacze::bezAdresata_data()
{
    QTest::addColumn<QString>("numer"); // typed before the view is chosen
    QTest::addColumn<int>("widok");
    QTest::addColumn<QString>("potem");  // typed after it; empty: nothing
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("komunikat");

    const QString brakKoncentratora =
        QStringLiteral("Nie znaleziono koncentratora RAV-7001: wpisz numer fabryczny koncentratora z linii.");
    QTest::newRow("Start bez koncentratora")
        << " 10 99 5Y 00 00 07" << 0 << QString() << "pushButtonStart" << brakKoncentratora;
    // The view stays when a number that names nobody replaces the concentrator's.
    QTest::newRow("Odczyt bez koncentratora")
        << numerRav << 1 << " 10 99 5Y 00 00 07" << "pushButtonReset" << brakKoncentratora;
    // Nothing read yet: no declared element to ask.
    QTest::newRow("Start przy pustej liscie zadeklarowanych")
        << numerRav << 1 << QString() << "pushButtonStart"
        << QStringLiteral("Lista elementów zadeklarowanych jest pusta: odczytaj ją przyciskiem \"Odczyt\".");
}

// A click that would address nobody: no command reaches the tester, not
// even the mode the operations need, and the window says why.
void TestZasiegLacze::bezAdresata()
{
    QFETCH(QString, numer);
    QFETCH(int, widok);
    QFETCH(QString, potem);
    QFETCH(QString, przycisk);
    QFETCH(QString, komunikat);

    auto* komorka = w<QTableWidget>("tableWidgetNrFabryczny");
    komorka->item(0, 0)->setText(numer);
    w<QComboBox>("comboBox")->setCurrentIndex(widok);
    if (!potem.isEmpty())
        komorka->item(0, 0)->setText(potem);
    auto* etykieta = w<QLabel>("labelKomunikat");
    QCOMPARE(etykieta->text(), QString());

    // On a free link, so that a frame of the click's could not be dropped.
    QVERIFY(m_program.czekajNaWolneLacze());
    StronaTestera& s = m_program.strona();
    const int od = s.liczba();
    auto* timer = m_zasieg->findChild<QTimer*>(QStringLiteral("timerOperacji"));
    QVERIFY(timer);
    QSignalSpy takty(timer, &QTimer::timeout);
    auto* p = w<QPushButton>(qPrintable(przycisk));
    const QString napis = p->text();
    QTest::mouseClick(p, Qt::LeftButton);
    // Three ticks of the window: its first command would have gone at the
    // first, the line panel's mode command at its next refresh.
    QTRY_VERIFY_WITH_TIMEOUT(takty.count() >= 3, 5000);
    for (int i = od; i < s.liczba(); ++i) {
        const QByteArray d = s.sim.odebrane().at(i).dane;
        QVERIFY2(!d.startsWith(QByteArray::fromHex("3140")) && d != QByteArray::fromHex("31230a"),
                 qPrintable(s.opis(od)));
    }
    QVERIFY(!p->isChecked());
    QCOMPARE(p->text(), napis);
    QVERIFY(etykieta->isVisible());
    QCOMPARE(etykieta->text(), komunikat);

    // Back to the in-range view with the concentrator, as the next cases
    // start (typed anew: a cell set to its own text changes nothing).
    komorka->item(0, 0)->setText(QString());
    komorka->item(0, 0)->setText(numerRav);
    QCOMPARE(etykieta->text(), QString());
    w<QComboBox>("comboBox")->setCurrentIndex(0);
}

void TestZasiegLacze::monitorowanieIZapis()
{
    w<QTableWidget>("tableWidgetNrFabryczny")->item(0, 0)->setText(numerRav);
    QVERIFY(w<QComboBox>("comboBox")->isVisible());
    auto* start = w<QPushButton>("pushButtonStart");
    auto* dziennik = w<QTableView>("tableViewZasieg");
    auto* wZasiegu = w<QTableView>("tableView");
    start->click();
    // Both radio elements heard, each query sent after the last report; a
    // query dropped on a busy link goes out again 6.5 s later.
    QTRY_VERIFY2_WITH_TIMEOUT(dziennik->model()->rowCount() >= 3, qPrintable(m_program.strona().opis()), 30000);
    start->click();
    QVERIFY(ileOdebranych(zapytanie) >= 3);
    QCOMPARE(dziennik->model()->index(0, 3).data().toString(), numerTir);
    QCOMPARE(wZasiegu->model()->rowCount(), 2);
    QCOMPARE(wZasiegu->model()->index(1, 7).data().toString(), QStringLiteral("0080 - wyjęcie czujki z gniazda"));
    // Stop holds: no query after the last report has come in.
    const int rzedy = dziennik->model()->rowCount();
    QTest::qWait(1200);
    const int zapytania = ileOdebranych(zapytanie);
    QTest::qWait(1200);
    QCOMPARE(ileOdebranych(zapytanie), zapytania);
    QCOMPARE(dziennik->model()->rowCount(), rzedy);

    const QString plik = m_program.katalog->sciezka(QStringLiteral("zasieg.csv"));
    OdpowiedzPliku odpowiedz;
    odpowiedz.sciezka = plik;
    odpowiedz.uzbroj();
    w<QPushButton>("pushButtonZapisz")->click();
    QVERIFY(odpowiedz.widziany);
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linie = f.readAll().split('\n');
    QCOMPARE(linie.size(), dziennik->model()->rowCount() + 3);
    QVERIFY(linie.at(2).startsWith("  1\t "));
    QVERIFY(linie.at(2).contains("\t  16 00 6Y 00 00 11\t    866.700\t  20\t  02\t  -70"));
}

void TestZasiegLacze::listaIStanZadeklarowanych()
{
    auto* widok = w<QComboBox>("comboBox");
    auto* reset = w<QPushButton>("pushButtonReset");
    auto* lista = w<QTableView>("tableViewZasieg");
    auto* stan = w<QTableView>("tableView");
    widok->setCurrentIndex(1);
    reset->click();
    QCOMPARE(reset->text(), QStringLiteral("Stop(Odczyt)"));
    // Sixteen slots, each asked on the tick after the last answer; a command
    // dropped on a busy link goes out again 3.5 s later.
    QTRY_COMPARE_WITH_TIMEOUT(reset->text(), QStringLiteral("Odczyt"), 60000);
    QCOMPARE(lista->model()->index(0, 0).data().toString(), numerTir);
    QCOMPARE(lista->model()->index(1, 0).data().toString(), QStringLiteral(" 36 00 6A 00 00 12"));

    auto* start = w<QPushButton>("pushButtonStart");
    start->click();
    // The parameters request, again 6.5 s later when it was dropped.
    QTRY_COMPARE_WITH_TIMEOUT(stan->model()->rowCount(), 1, 20000);
    start->click();
    QCOMPARE(stan->model()->index(0, 3).data().toString(), numerTir);
    QCOMPARE(stan->model()->index(0, 6).data().toString(), QStringLiteral("97"));
    QCOMPARE(ileOdebranych(parametryTir), 1);
}

void TestZasiegLacze::odrzuconyNumer_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QByteArray>("ramka"); // what went out for it every 6.5 s
    QTest::addColumn<QString>("powod");    // how the window's word begins

    QTest::newRow("pusta komorka") << "" << QByteArray::fromHex("3140c0b0") << "Pozycja 3: pusta komórka ";
    QTest::newRow("dwie cyfry") << "12" << QByteArray::fromHex("3140c012b0") << "Pozycja 3: \"12\" nie jest numerem";
    QTest::newRow("numer zerowy") << "00 00 00 00 00 00" << QByteArray::fromHex("3140c0000000000000b0")
                                  << "Pozycja 3: numer zerowy ";
}

// What the user types into the declared list (read by the test before) that
// names no element: the cell takes its number back and the window says why;
// the declared elements are asked round after round, and no request for what
// was typed ever reaches the tester.
void TestZasiegLacze::odrzuconyNumer()
{
    QFETCH(QString, wpisany);
    QFETCH(QByteArray, ramka);
    QFETCH(QString, powod);
    auto* lista = w<QTableView>("tableViewZasieg");
    auto* start = w<QPushButton>("pushButtonStart");
    QCOMPARE(w<QComboBox>("comboBox")->currentIndex(), 1);
    QCOMPARE(lista->model()->index(0, 0).data().toString(), numerTir);
    const QModelIndex komorka = lista->model()->index(2, 0);
    const QString przed = komorka.data().toString();

    // Typed into the cell's editor, then Enter.
    QTRY_VERIFY(!lista->findChild<QLineEdit*>());
    lista->edit(komorka);
    auto* edytor = lista->findChild<QLineEdit*>();
    QVERIFY(edytor);
    edytor->selectAll();
    QTest::keyClick(edytor, Qt::Key_Delete);
    QTest::keyClicks(edytor, wpisany);
    QTest::keyClick(edytor, Qt::Key_Return);
    // The editor hands its text over from the event loop.
    auto* etykieta = w<QLabel>("labelKomunikat");
    QTRY_VERIFY2(etykieta->text().startsWith(powod), qPrintable(etykieta->text()));
    QVERIFY(etykieta->isVisible());
    QCOMPARE(komorka.data().toString(), przed);

    StronaTestera& s = m_program.strona();
    const int od = s.liczba();
    start->click();
    // The TIR answers at once, the type-54 element never: the third slot
    // came up after the 54's wait, before the TIR was asked again. A request
    // dropped on a busy link goes out again 6.5 s later.
    QTRY_VERIFY2_WITH_TIMEOUT(s.ile(parametryTir, od) >= 2 && s.ile(parametry54, od) >= 1, qPrintable(s.opis(od)),
                              45000);
    start->click();
    QCOMPARE(s.ile(ramka, od), 0);
    for (int i = od; i < s.liczba(); ++i) {
        const QByteArray d = s.sim.odebrane().at(i).dane;
        if (d.startsWith(QByteArray::fromHex("3140c0")) && d.endsWith(char(0xb0)))
            QVERIFY2(d == parametryTir || d == parametry54, qPrintable(s.opis(od)));
    }
    QVERIFY2(etykieta->text().startsWith(powod), qPrintable(etykieta->text()));
}

// The declared list read here while the element configuration window, in
// its radio mode, writes the user's numbers into the same concentrator. The
// write's answer for slot 3 is lost, so it waits there some 10 s while the
// read goes on: the read's answers for the slots the write has not reached
// come in meanwhile, each carrying the slot's old number. One of them comes
// then for certain: the answer to the read's request for slot 5, made
// before "Zapisz", is held back until the write waits at slot 3 (the read's
// own later requests may all meet a busy link on a loaded machine). The
// write takes none of them, sends each slot the number the user typed and
// ends confirmed; the read, whose answers the other window leaves alone,
// ends with its sixteenth slot.
void TestZasiegLacze::odczytPodczasZapisuCzujek()
{
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    auto* czujki = program->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(czujki && czujki->isVisible());
    auto* radio = czujki->findChild<QRadioButton*>(QStringLiteral("radioButtonRadio"));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    QVERIFY(radio->isChecked());
    czujki->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"))->item(0, 0)->setText(numerRav);
    auto* odczytaj = czujki->findChild<QPushButton*>(QStringLiteral("pushButtonOdczytaj"));
    QVERIFY(odczytaj->isEnabled());
    QVector<NumerFabryczny>& sloty = s.sim.linia()[4].sloty;
    for (int p = 1; p <= 16; ++p)
        sloty[p - 1] = dawny(p);
    QAbstractItemModel* wiersze = czujki->findChild<QTableView*>(QStringLiteral("tableViewCzujkiRad"))->model();
    for (int p = 1; p <= 16; ++p)
        wiersze->setData(wiersze->index(p - 1, 0), tekstNumeru(wpisany(p)));
    auto zapisTrzeciego = [](const QByteArray& d) { return rozkazSlotu(d, 0xB6) && quint8(d.at(10)) == 3; };
    auto odczytPiatego = [](const QByteArray& d) { return rozkazSlotu(d, 0xB7) && quint8(d.at(10)) == 5; };
    s.sim.zgubOdpowiedz(zapisTrzeciego, 1);
    s.sim.wstrzymajOdpowiedz(odczytPiatego, 1);
    auto ile = [](const QVector<symulator::RamkaSymulatora>& ramki, int od, const auto& test) {
        int n = 0;
        for (int i = od; i < ramki.size(); ++i)
            n += test(ramki.at(i).dane) ? 1 : 0;
        return n;
    };

    w<QComboBox>("comboBox")->setCurrentIndex(1);
    auto* odczyt = w<QPushButton>("pushButtonReset");
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    odczyt->click();
    QCOMPARE(odczyt->text(), QStringLiteral("Stop(Odczyt)"));
    QTRY_VERIFY2_WITH_TIMEOUT(ile(s.sim.odebrane(), od, odczytPiatego) >= 1, qPrintable(s.opis(od)), 30000);
    QTest::mouseClick(czujki->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij")), Qt::LeftButton);
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
    QVERIFY(zajety);
    QTRY_VERIFY2_WITH_TIMEOUT(!odczytaj->isEnabledTo(czujki), qPrintable(s.opis(od)), 5000);
    // Slot 3's write reached the tester, which lost its answer: the write
    // waits there now.
    QTRY_VERIFY2_WITH_TIMEOUT(ile(s.sim.odebrane(), od, zapisTrzeciego) == 1, qPrintable(s.opis(od)), 15000);
    s.sim.zwolnijWstrzymane();
    // The program itself took a read answer for a slot the write had not
    // reached, while the write still waited at slot 3: the read's list shows
    // that slot's old number then (the held answer for slot 5, or one to a
    // request of the read's made meanwhile; none of them came before the
    // write began, the read having asked for slot 5 only just before it).
    auto* lista = w<QTableView>("tableViewZasieg");
    auto staryNumerPozaZapisem = [&] {
        for (int p = 5; p <= 16; ++p) {
            if (lista->model()->index(p - 1, 0).data().toString() == tekstNumeru(dawny(p)))
                return true;
        }
        return false;
    };
    auto zapisPozaTrzecim = [](const QByteArray& d) { return rozkazSlotu(d, 0xB6) && quint8(d.at(10)) > 3; };
    QTRY_VERIFY2_WITH_TIMEOUT(staryNumerPozaZapisem(), qPrintable(s.opis(od)), 5000);
    QVERIFY2(ile(s.sim.odebrane(), od, zapisPozaTrzecim) == 0, qPrintable(s.opis(od)));
    // Commands the engine dropped on the busy link go out again: a read's
    // 3.5 s later, a write's 10 s later.
    QTRY_VERIFY2_WITH_TIMEOUT(odczyt->text() == QStringLiteral("Odczyt"), qPrintable(s.opis(od)), 60000);
    QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabledTo(czujki), qPrintable(s.opis(od)), 60000);
    s.sim.usunZaklocenia();

    for (int i = od; i < s.liczba(); ++i) {
        const QByteArray& d = s.sim.odebrane().at(i).dane;
        // Each slot gets the number typed for it, never the one it held.
        if (rozkazSlotu(d, 0xB6))
            QVERIFY2(d.mid(11) == bajty(wpisany(quint8(d.at(10)))), qPrintable(s.opis(od)));
    }
    for (int p = 1; p <= 16; ++p) {
        QCOMPARE(sloty.at(p - 1), wpisany(p));
        QCOMPARE(wiersze->index(p - 1, 0).data().toString(), tekstNumeru(wpisany(p)));
    }
    QVERIFY(!czujki->findChild<QLabel*>(QStringLiteral("labelRadio"))->isVisible());
    zatwierdzZajetosc(zajety, program, QStringLiteral("Autokonfiguracja linii  "));
}

void TestZasiegLacze::odpowiedzNiczyjaWOknieCzujek_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::newRow("odczyt zatrzymany po zapytaniu") << false;
    QTest::newRow("spozniona odpowiedz po zapisie") << true;
}

// The element configuration window sits idle in its radio mode while an
// answer of the concentrator that no window takes comes in: the answer to
// this window's read of a slot, stopped just after its request went out;
// or, after "Zapisz", the late answer to slot 16's write, which the write
// sent again and ended with the answer to the repeat. The answer stays
// pending, and the radio table, whose columns the user has widened, keeps
// them through the refreshes that follow.
void TestZasiegLacze::odpowiedzNiczyjaWOknieCzujek()
{
    QFETCH(bool, zapis);
    StronaTestera& s = m_program.strona();
    MainWindow* program = m_program.okno.get();
    auto* czujki = program->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(czujki && czujki->isVisible());
    auto* radio = czujki->findChild<QRadioButton*>(QStringLiteral("radioButtonRadio"));
    if (!radio->isChecked())
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    QVERIFY(radio->isChecked());
    czujki->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"))->item(0, 0)->setText(numerRav);
    auto* odczytaj = czujki->findChild<QPushButton*>(QStringLiteral("pushButtonOdczytaj"));
    QVERIFY(odczytaj->isEnabled());
    auto* tabela = czujki->findChild<QTableView*>(QStringLiteral("tableViewCzujkiRad"));
    const quint8 rozkaz = zapis ? 0xB6 : 0xB7;
    const int pozycja = zapis ? 16 : 1;
    auto tenSlot = [=](const QByteArray& d) { return rozkazSlotu(d, rozkaz) && quint8(d.at(10)) == pozycja; };

    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = s.liczba();
    if (zapis) {
        // Past the window's wait for it: the repeat's answer ends the write first.
        s.sim.opoznijOdpowiedz(tenSlot, 11000, 1);
        QTest::mouseClick(czujki->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij")), Qt::LeftButton);
        DialogZajety* zajety = czekajNaOkno<DialogZajety>(program);
        QVERIFY(zajety);
        QTRY_VERIFY2_WITH_TIMEOUT(!odczytaj->isEnabledTo(czujki), qPrintable(s.opis(od)), 5000);
        QTRY_VERIFY2_WITH_TIMEOUT(odczytaj->isEnabledTo(czujki), qPrintable(s.opis(od)), 60000);
        zatwierdzZajetosc(zajety, program, QStringLiteral("Autokonfiguracja linii  "));
        if (QTest::currentTestFailed())
            return;
    } else {
        s.sim.wstrzymajOdpowiedz(tenSlot, 1);
        w<QTableWidget>("tableWidgetNrFabryczny")->item(0, 0)->setText(numerRav);
        w<QComboBox>("comboBox")->setCurrentIndex(1);
        auto* odczyt = w<QPushButton>("pushButtonReset");
        odczyt->click();
        QCOMPARE(odczyt->text(), QStringLiteral("Stop(Odczyt)"));
        QTRY_VERIFY2_WITH_TIMEOUT(s.dotarla(QByteArray::fromHex("3140c0109919000001b701"), od),
                                  qPrintable(s.opis(od)), 15000);
        odczyt->click();
        QCOMPARE(odczyt->text(), QStringLiteral("Odczyt"));
        s.sim.zwolnijWstrzymane();
    }
    // The user widens the table's columns.
    QHeaderView* naglowek = tabela->horizontalHeader();
    naglowek->resizeSection(0, 230);
    naglowek->resizeSection(2, 140);
    auto oczekujaca = [&] {
        BlokadaSilnika blokada;
        const LiniaDozorowa* odczyt = program->biezacyModul()->listaRadiowaOdczyt();
        return odczyt->odebranyNumer() == quint32(pozycja) && odczyt->odebranyRozkaz() == rozkaz;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(oczekujaca(), qPrintable(s.opis(od)), 15000);
    // Refreshes of the program with the answer pending.
    {
        QSignalSpy odswiezenia(&program->timerOdswiezania, &QTimer::timeout);
        QVERIFY(QTest::qWaitFor([&] { return odswiezenia.size() >= 25; }, 25 * 300));
    }
    QVERIFY(oczekujaca());
    QCOMPARE(tabela->columnWidth(0), 230);
    QCOMPARE(tabela->columnWidth(2), 140);
    s.sim.usunZaklocenia();
}

LACZE_TEST_MAIN(TestZasiegLacze)

#include "test_zasieglacze.moc"

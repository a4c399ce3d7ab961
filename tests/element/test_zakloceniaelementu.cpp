// The element test window in the running program against the simulated
// tester over a real serial link (a socat pair found through the program's
// own port dialog), on a line that loses a request or answers late, as a
// noisy line does: a mode write ends with "Zapisane!" only when every channel
// the page shows is on the element, the page's read-back stays one chain of
// reads after a late answer, and an LED or signalling command that goes
// unanswered goes out again or is reported in the window, a report that a
// language switch says again in the new words. Each row counts the frames
// the tester lost from its own start.

#include "app/mainwindow.h"

#include "app/blokadasilnika.h"
#include "element/dialogtrybpracy.h"
#include "element/widgettestyelementu.h"
#include "link/danetestera.h"
#include "link/modulcentrali.h"
#include "support/angielski.h"
#include "support/programnalaczu.h"
#include "wyborelementu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QtTest>

namespace {

// The detector, the VOM-8044 and the sounder of the simulated line.
const QByteArray numerCzujki = QByteArray::fromHex("031207345678");
const QByteArray numerVom = QByteArray::fromHex("460132001002");
const QByteArray numerSygnalizatora = QByteArray::fromHex("5100b3000007");

// Element commands with this command byte to this element; with `kanal` >= 0
// only those for that channel.
symulator::SymulatorTestera::Test rozkaz(const QByteArray& numer, quint8 bajt, int kanal = -1)
{
    const QByteArray poczatek = QByteArray::fromHex("3140c0") + numer + char(bajt);
    return [poczatek, kanal](const QByteArray& d) {
        return d.startsWith(poczatek) && (kanal < 0 || (d.size() > 10 && quint8(d.at(10)) == kanal));
    };
}

} // namespace

class TestZakloceniaElementu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void zakloceniaLinii_data();
    void zakloceniaLinii();

private:
    bool otworzStrone(const QByteArray& numer, const QString& krotki, int strona);
    // Requests matching `test` that reached the tester from request `od` on,
    // and the times they arrived.
    QVector<qint64> czasyZadan(const symulator::SymulatorTestera::Test& test, int od = 0) const;
    bool bezOdpytywania() const;
    void zapis(const QString& usterka);
    void odczyt();
    void przycisk(const QString& usterka);

    ProgramNaLaczu m_program;
    WidgetTestyElementu* m_testy = nullptr;
};

void TestZakloceniaElementu::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    m_testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(m_testy);
    zglosAutokonfiguracje(m_program.strona().sim);
}

void TestZakloceniaElementu::init()
{
    m_program.strona().sim.usunZaklocenia();
}

void TestZakloceniaElementu::cleanupTestCase()
{
    m_program.zatrzymaj();
}

bool TestZakloceniaElementu::otworzStrone(const QByteArray& numer, const QString& krotki, int strona)
{
    auto* strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    strony->setCurrentIndex(0);
    if (!wybierzElement(m_testy, numer, krotki))
        return false;
    if (strona == 1) {
        // Opening the mode page selects the element anew, which builds the
        // page again.
        if (!QTest::qWaitFor([this] { return m_testy->labelAktualnyTryb || m_testy->tabWidgetTrybPracy; }, 5000))
            return false;
        QPointer<QTabWidget> pierwsza(m_testy->tabWidgetTrybPracy);
        strony->setCurrentIndex(1);
        return QTest::qWaitFor([&] { return pierwsza.isNull() && m_testy->tabWidgetTrybPracy; }, 5000);
    }
    strony->setCurrentIndex(strona);
    return strony->currentIndex() == strona;
}

QVector<qint64> TestZakloceniaElementu::czasyZadan(const symulator::SymulatorTestera::Test& test, int od) const
{
    const StronaTestera& strona = m_program.strona();
    const auto& ramki = strona.sim.odebrane();
    QVector<qint64> t;
    for (int i = od; i < ramki.size(); ++i) {
        if (strona.czasZadania(i) >= 0 && test(ramki.at(i).dane))
            t << strona.czasZadania(i);
    }
    return t;
}

bool TestZakloceniaElementu::bezOdpytywania() const
{
    BlokadaSilnika blokada;
    return m_program.okno->biezacyModul()->status()->bajty[18] == 10;
}

void TestZakloceniaElementu::zakloceniaLinii_data()
{
    QTest::addColumn<QString>("przebieg");
    QTest::addColumn<QString>("usterka");
    // The acknowledgement of channel 1 comes after the window has sent the
    // channel again, and the first record of channel 2 is lost: the late
    // acknowledgement must not pass for channel 2's.
    QTest::newRow("write, channel 1 answered late, channel 2 lost") << "zapis" << "kanal";
    // One read's answer comes after its re-read went out: one chain of
    // reads goes on, at the pace it had.
    QTest::newRow("read-back, one answer late") << "odczyt" << "";
    // The yellow LED's command lost once: it goes again; lost twice: the
    // window says that the element did not answer.
    QTest::newRow("yellow LED, command lost once") << "dioda" << "raz";
    QTest::newRow("yellow LED, command lost twice") << "dioda" << "dwa";
    // The report on show through a language switch: said in English, not
    // wiped, and in Polish again after the switch back.
    QTest::newRow("yellow LED, command lost twice, language switched") << "dioda" << "dwa/jezyk";
    // Signalling switched off (the box unticked), the command lost once:
    // the sounder must not go on sounding for want of a second sending.
    QTest::newRow("signalling off, command lost once") << "sygnalizacja" << "raz";
}

void TestZakloceniaElementu::zakloceniaLinii()
{
    QFETCH(QString, przebieg);
    QFETCH(QString, usterka);
    if (przebieg == QLatin1String("zapis"))
        zapis(usterka);
    else if (przebieg == QLatin1String("odczyt"))
        odczyt();
    else
        przycisk(przebieg + QLatin1Char('/') + usterka);
}

void TestZakloceniaElementu::zapis(const QString& usterka)
{
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    QVERIFY(otworzStrone(numerVom, QStringLiteral("  2"), 1));
    // The user sets every channel to something the element does not hold.
    m_testy->comboBoxTrybPracyWej[0]->setCurrentIndex(1);
    m_testy->comboBoxTrybPracyWej[1]->setCurrentIndex(2);
    m_testy->comboBoxTrybPracyWyj[2]->setCurrentIndex(2);
    m_testy->spinBoxCzas2Min[2]->setValue(3);
    m_testy->comboBoxTrybPracyWyj[3]->setCurrentIndex(1);
    QString t;
    for (int c = 0; c < 4; ++c)
        t += m_testy->kodujTrybPracy(c, false);
    const QByteArray oczekiwane = QByteArray::fromHex(t.toLatin1());
    QCOMPARE(oczekiwane.size(), 36);
    auto trybElementu = [&tester] { return QByteArray(reinterpret_cast<const char*>(tester.linia().at(1).tryb), 36); };
    QVERIFY(trybElementu() != oczekiwane);

    // A late answer is one that comes after the window's wait for it (52
    // updates): 6 s.
    QCOMPARE(usterka, QStringLiteral("kanal"));
    tester.opoznijOdpowiedz(rozkaz(numerVom, 0x87, 1), 6000);
    tester.zgubZadanie(rozkaz(numerVom, 0x87, 2));
    const int zgubionePrzed = tester.zgubione().size();
    // The tester polls no more (no mode command on every refresh), and the
    // status request of the period has its reply: the write's first steps
    // meet a free link.
    QTRY_VERIFY_WITH_TIMEOUT(bezOdpytywania(), 30000);
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = m_program.strona().liczba();
    auto* konfiguruj = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_3"));
    konfiguruj->click();
    QPointer<DialogTrybPracy> dialog = m_testy->findChild<DialogTrybPracy*>();
    QVERIFY(dialog);
    auto* znak = dialog->findChild<QLabel*>(QStringLiteral("labelZnak"));
    auto* opis = dialog->findChild<QLabel*>(QStringLiteral("label"));
    QTRY_VERIFY2_WITH_TIMEOUT(znak->text() == QStringLiteral("Zapisane!") || opis->text() == QStringLiteral("Błąd zapisu!"),
                              qPrintable(m_program.strona().opis(od)), 40000);
    // "Zapisane!" only once every channel's record reached the element (the
    // declaration already carries the bytes; the records set them).
    QCOMPARE(znak->text(), QStringLiteral("Zapisane!"));
    for (int c = 0; c < 4; ++c)
        QVERIFY2(!czasyZadan(rozkaz(numerVom, 0x87, c), od).isEmpty(),
                 qPrintable(QStringLiteral("channel %1\n").arg(c) + m_program.strona().opis(od)));
    QVERIFY2(trybElementu() == oczekiwane,
             qPrintable(trybElementu().toHex(' ') + " / " + oczekiwane.toHex(' ') + "\n" + m_program.strona().opis(od)));
    // The lost record was met, in this row: the one frame lost is channel 2's.
    QCOMPARE(tester.zgubione().size() - zgubionePrzed, 1);
    QVERIFY(rozkaz(numerVom, 0x87, 2)(tester.zgubione().last().dane));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(dialog.isNull());
}

void TestZakloceniaElementu::odczyt()
{
    // The page reads the VOM-8044 back, channel after channel, each read
    // answered in 1 s: one read at a time, the next after the answer. One
    // answer comes 6 s late, while the read sent again in its place awaits
    // its own answer. Both answers come; one chain of reads goes on, never
    // a read while another awaits its answer.
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    const auto odczyty = rozkaz(numerVom, 0x88);
    tester.opoznijOdpowiedz(odczyty, 1000, -1);
    const int naPoczatku = m_program.strona().liczba();
    // After the write the page is open on the VOM and reading; otherwise,
    // with the tester no longer polling, the first read goes out on the
    // window's 5 s of silence.
    auto* strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    auto* typ = m_testy->findChild<QTableView*>(QStringLiteral("tableViewNrKrotTyp"));
    if (strony->currentIndex() != 1 || typ->model()->index(0, 0).data().toString() != QStringLiteral("  2"))
        QVERIFY(otworzStrone(numerVom, QStringLiteral("  2"), 1));
    QTRY_VERIFY_WITH_TIMEOUT(bezOdpytywania(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(czasyZadan(odczyty, naPoczatku).size() >= 2, 20000);

    // The late one goes first: the faults are tried in the order they were set.
    tester.usunZaklocenia();
    tester.opoznijOdpowiedz(odczyty, 6000);
    tester.opoznijOdpowiedz(odczyty, 1000, -1);
    const int od = m_program.strona().liczba();
    QTRY_VERIFY_WITH_TIMEOUT(!czasyZadan(odczyty, od).isEmpty(), 5000);
    const qint64 t0 = czasyZadan(odczyty, od).first();
    QTRY_VERIFY_WITH_TIMEOUT(m_program.strona().teraz() > t0 + 12000, 15000);
    // From 7 s on both answers are in.
    QVector<qint64> t;
    for (qint64 c : czasyZadan(odczyty, od)) {
        if (c >= t0 + 7000 && c <= t0 + 12000)
            t << c;
    }
    QVERIFY2(t.size() >= 2, qPrintable(m_program.strona().opis(od)));
    for (int i = 1; i < t.size(); ++i)
        QVERIFY2(t.at(i) - t.at(i - 1) >= 950, qPrintable(m_program.strona().opis(od)));
    tester.usunZaklocenia();
}

void TestZakloceniaElementu::przycisk(const QString& przypadek)
{
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    const bool sygnalizacja = przypadek.startsWith(QLatin1String("sygnalizacja"));
    const int ile = przypadek.contains(QLatin1String("/dwa")) ? 2 : 1;
    const bool jezyk = przypadek.endsWith(QLatin1String("/jezyk"));
    auto* komunikat = m_testy->findChild<QLabel*>(QStringLiteral("labelKomunikat"));
    QVERIFY(komunikat);
    QByteArray numer;
    quint8 bajt = 0;
    std::function<void()> kliknij;
    if (sygnalizacja) {
        numer = numerSygnalizatora;
        bajt = 0xD2;
        QVERIFY(otworzStrone(numer, QStringLiteral("  3"), 0));
        auto* pole = m_testy->findChild<QCheckBox*>(QStringLiteral("checkBox"));
        QTRY_VERIFY(pole->isVisible());
        if (!pole->isChecked())
            pole->click();
        QTRY_VERIFY_WITH_TIMEOUT((tester.linia().at(2).stan1 & 0x80) != 0, 15000);
        kliknij = [pole] { pole->click(); };
    } else {
        numer = numerCzujki;
        bajt = 0x83;
        QVERIFY(otworzStrone(numer, QStringLiteral("  1"), 3));
        auto* uruchom = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_1"));
        kliknij = [uruchom] { uruchom->click(); };
    }
    tester.zgubZadanie(rozkaz(numer, bajt), ile);
    // The frames lost in this row, all of them the row's command.
    const int zgubionePrzed = tester.zgubione().size();
    auto zgubioneWierszu = [&] {
        const auto z = tester.zgubione().mid(zgubionePrzed);
        for (const auto& r : z) {
            if (!rozkaz(numer, bajt)(r.dane))
                return -1;
        }
        return z.size();
    };
    QVERIFY(m_program.czekajNaWolneLacze());
    const int od = m_program.strona().liczba();
    kliknij();
    if (ile == 1) {
        // Lost once: the same command goes again and reaches the tester.
        QTRY_VERIFY2_WITH_TIMEOUT(!czasyZadan(rozkaz(numer, bajt), od).isEmpty(),
                                  qPrintable(m_program.strona().opis(od)), 15000);
        QTest::qWait(500);
        QVERIFY(komunikat->isHidden());
        if (sygnalizacja)
            QCOMPARE(tester.linia().at(2).stan1 & 0x80, 0);
        QCOMPARE(zgubioneWierszu(), 1);
        return;
    }
    // Lost on both sendings: the window says so.
    QTRY_VERIFY2_WITH_TIMEOUT(komunikat->isVisible(), qPrintable(m_program.strona().opis(od)), 20000);
    const QString polski = komunikat->text();
    QVERIFY2(polski.startsWith(QStringLiteral("Zapalenie diody żółtej: element nie odpowiedział ")), qPrintable(polski));
    QCOMPARE(zgubioneWierszu(), 2);
    if (!jezyk)
        return;

    AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    // The tool box's page names are the last words the window takes.
    auto* strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    QTRY_COMPARE(strony->itemText(3), QStringLiteral("Yellow LED on"));
    QVERIFY(komunikat->isVisible());
    QCOMPARE(komunikat->text(), QStringLiteral("Yellow LED on: the element did not answer the command sent twice. "
                                               "The command may not have reached the tester."));
    // Still said a few updates later.
    QTest::qWait(500);
    QVERIFY(komunikat->isVisible());
    angielski.zdejmij();
    QTRY_COMPARE(strony->itemText(3), QStringLiteral("Zapalenie diody żółtej"));
    QVERIFY(komunikat->isVisible());
    QCOMPARE(komunikat->text(), polski);
}

LACZE_TEST_MAIN(TestZakloceniaElementu)

#include "test_zakloceniaelementu.moc"

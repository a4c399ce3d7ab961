// The operating-mode page in the running program against the simulated
// tester over a real serial link (a socat pair found through the program's
// own port dialog), on a line whose detector reports its state every 0.6 s:
// a VOM-8080 written whole, its declaration read by the tester, and the
// page's read-back going on after an answer lost on the way.

#include "app/mainwindow.h"

#include "element/dialogtrybpracy.h"
#include "element/widgettestyelementu.h"
#include "support/programnalaczu.h"
#include "wyborelementu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>

namespace {

// The VOM-8080 added to the simulated line (type 73, production code 40) and
// the line's VOM-8044 (type 70, production code 50).
const QByteArray numerVom8080 = QByteArray::fromHex("490028002005");
const QByteArray numerVom8044 = QByteArray::fromHex("460132001002");

} // namespace

class TestZapisOdczytLacze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zapisVom8080();
    void odczytPoZgubionejOdpowiedzi();

private:
    // Opens the mode page on the element and waits for its page built anew.
    bool otworzStroneTrybu(const QByteArray& numer, const QString& krotki);
    // The channels of the reads of this element that reached the tester from
    // request `od` on.
    QVector<int> odczyty(const QByteArray& numer, int od) const;

    ProgramNaLaczu m_program;
    WidgetTestyElementu* m_testy = nullptr;
};

void TestZapisOdczytLacze::initTestCase()
{
    QCOMPARE(m_program.uruchom(ustawieniaDomyslne()), QString());
    m_testy = m_program.okno->findChild<WidgetTestyElementu*>();
    QVERIFY(m_testy);
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    symulator::ElementSymulowany vom;
    for (int i = 0; i < 6; ++i)
        vom.numer[size_t(i)] = quint8(numerVom8080.at(i));
    vom.bajtyStanu = 2;
    for (int i = 0; i < 72; ++i)
        vom.tryb[i] = quint8(i % 9 == 0 ? 0x80 : i);
    tester.linia().append(vom);
    tester.ustawRaportowanie(0, 600);
    zglosAutokonfiguracje(tester);
}

void TestZapisOdczytLacze::cleanupTestCase()
{
    m_program.zatrzymaj();
}

bool TestZapisOdczytLacze::otworzStroneTrybu(const QByteArray& numer, const QString& krotki)
{
    auto* strony = m_testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    strony->setCurrentIndex(0);
    if (!wybierzElement(m_testy, numer, krotki))
        return false;
    if (!QTest::qWaitFor([this] { return m_testy->tabWidgetTrybPracy != nullptr; }, 5000))
        return false;
    // Opening the page selects the element anew, which builds the page again.
    QPointer<QTabWidget> pierwsza(m_testy->tabWidgetTrybPracy);
    strony->setCurrentIndex(1);
    return QTest::qWaitFor([&] { return pierwsza.isNull() && m_testy->tabWidgetTrybPracy; }, 5000);
}

QVector<int> TestZapisOdczytLacze::odczyty(const QByteArray& numer, int od) const
{
    const QByteArray odczyt = QByteArray::fromHex("3140c0") + numer + char(0x88);
    QVector<int> k;
    const auto& ramki = m_program.strona().sim.odebrane();
    for (int i = od; i < ramki.size(); ++i) {
        if (ramki.at(i).dane.startsWith(odczyt) && ramki.at(i).dane.size() > 10)
            k << int(ramki.at(i).dane.at(10));
    }
    return k;
}

void TestZapisOdczytLacze::zapisVom8080()
{
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    QVERIFY(otworzStroneTrybu(numerVom8080, QStringLiteral("  6")));
    for (int c = 0; c < 8; ++c) {
        m_testy->comboBoxTrybPracyWej[c]->setCurrentIndex(1 + c % 2);
        if (c % 3 == 0)
            m_testy->radioButtonNCWej[c]->click();
    }
    QString t;
    for (int c = 0; c < 8; ++c)
        t += m_testy->kodujTrybPracy(c, false);
    const QByteArray oczekiwane = QByteArray::fromHex(t.toLatin1());
    QCOMPARE(oczekiwane.size(), 72);

    auto* konfiguruj = m_testy->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_3"));
    const int od = m_program.strona().liczba();
    konfiguruj->click();
    QPointer<DialogTrybPracy> dialog = m_testy->findChild<DialogTrybPracy*>();
    QVERIFY(dialog);
    auto* znak = dialog->findChild<QLabel*>(QStringLiteral("labelZnak"));
    QTRY_VERIFY2_WITH_TIMEOUT(znak->text() == QStringLiteral("Zapisane!"), qPrintable(m_program.strona().opis(od)),
                              40000);

    // The tester read the declaration: the 87 bytes of a four-channel one,
    // carrying all eight records.
    QVERIFY(!tester.deklaracje().isEmpty());
    const symulator::Deklaracja& dek = tester.deklaracje().last();
    QCOMPARE(dek.dlugosc, 87);
    QCOMPARE(int(dek.typ), 73);
    QCOMPARE(dek.tryb.toHex(' '), oczekiwane.toHex(' '));
    // The element holds what the page showed, written channel by channel.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(tester.linia().last().tryb), 72).toHex(' '),
             oczekiwane.toHex(' '));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(konfiguruj->isEnabled());
    // The read-back puts the new bytes into the current-mode lines.
    QTRY_COMPARE_WITH_TIMEOUT(m_testy->labelAktualnyTrybWej[7]->text(),
                              QStringLiteral("Aktualny tryb pracy (%1)").arg(QString::fromLatin1(oczekiwane.mid(63, 1).toHex())),
                              15000);
}

void TestZapisOdczytLacze::odczytPoZgubionejOdpowiedzi()
{
    // The page reads the VOM-8044 back, channel after channel, while the
    // detector keeps reporting. One read's answer is lost: the page reads on.
    symulator::SymulatorTestera& tester = m_program.strona().sim;
    QVERIFY(otworzStroneTrybu(numerVom8044, QStringLiteral("  2")));
    const int start = m_program.strona().liczba();
    QTRY_VERIFY_WITH_TIMEOUT(odczyty(numerVom8044, start).size() >= 2, 20000);
    const int od = m_program.strona().liczba();
    tester.pominOdpowiedzi(0x88);
    QTRY_VERIFY_WITH_TIMEOUT(!odczyty(numerVom8044, od).isEmpty(), 10000);
    const int poZgubionej = m_program.strona().liczba();
    // The answer to that read never comes; the detector's reports do. Within
    // the window's wait for its own answer, and a little, the reads go on.
    QTRY_VERIFY2_WITH_TIMEOUT(odczyty(numerVom8044, poZgubionej).size() >= 5,
                              qPrintable(m_program.strona().opis(od)), 15000);
    const QVector<int> dalej = odczyty(numerVom8044, poZgubionej);
    for (int c = 0; c < 4; ++c)
        QVERIFY2(dalej.contains(c), qPrintable(m_program.strona().opis(od)));
}

LACZE_TEST_MAIN(TestZapisOdczytLacze)

#include "test_zapisodczytlacze.moc"

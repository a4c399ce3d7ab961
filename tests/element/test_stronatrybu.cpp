// The element test window's operating-mode page as real widgets: the page of
// every family built from an element's bytes, what the controls encode, the
// channel editors' rules, the current-mode labels after a mode answer, the
// teardown, and a whole mode write against the simulated tester.

#include "stanowiskoelementu.h"

#include "app/narzedzia.h"
#include "element/trybpracy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>

using namespace stanowisko;
using TrybPracy::Kanal;

namespace {

// Fills the mode bytes from byte 0 and leaves the rest zero. The array has the full length on
// purpose: wybierzTyp copies no more than the array holds, so a shorter one would leave bytes of
// the previous test value in the element. char(v) keeps the low eight bits, so 0xFC passes through
// unchanged. The list must not be longer than TrybPracy::dlugosc, since the index is not checked.
QByteArray bajtyTrybu(std::initializer_list<int> pierwsze)
{
    QByteArray b(TrybPracy::dlugosc, char(0));
    int i = 0;
    for (int v : pierwsze)
        b[i++] = char(v);
    return b;
}

// Neutral channel records with `rekord` (hex) put at channel c.
QByteArray kanaly(int c, const char* rekord)
{
    QByteArray b;
    for (int i = 0; i < TrybPracy::liczbaKanalow; ++i)
        b += QByteArray(reinterpret_cast<const char*>(TrybPracy::rekordNeutralny), TrybPracy::dlugoscKanalu);
    // fromHex skips the spaces, so records can be written as readable byte groups. A shorter text
    // overwrites just the leading bytes: "80 80 00" makes the output active and leaves the other
    // six bytes neutral. As many bytes are taken out as are put in, so the array keeps its eight
    // records; channel 7 with nine bytes fills bytes 63 to 71. The channel must be 0 to 7.
    const QByteArray r = QByteArray::fromHex(rekord);
    b.replace(c * TrybPracy::dlugoscKanalu, r.size(), r);
    return b;
}

// Joins the entries with '|', so that one string comparison checks their number, order and texts
// together. Where a test has a local variable of the same name, the call needs the leading "::" to
// reach this function.
QString wpisy(const QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t.join(QLatin1Char('|'));
}

// The 72 bytes an element of type `typ` holds after the page is written
// into it: `przed` with byte 0 of a one-byte family, or each channel record
// of a multi-channel module, as the encoder gives it.
QByteArray poZapisie(WidgetTestyElementu* o, quint8 typ, const QByteArray& przed)
{
    // Starting from a copy lets the bytes that the page does not write pass through untouched, so
    // comparing the result with the input judges just the encoded part.
    QByteArray b = przed;
    if (TrybPracy::jednobajtowy(typ)) {
        b.replace(0, 1, QByteArray::fromHex(o->kodujTrybPracy(0, false).toLatin1()));
    } else {
        // The prefix is switched off because a leading channel number would be decoded by fromHex
        // as one more byte and shift the record. Type 75 has two channels, so bytes 0 to 17 are
        // replaced and 18 to 71 stay; type 73 has eight, which covers all 72.
        for (int c = 0; c < StanKanalow::kanalyTypu(typ); ++c)
            b.replace(TrybPracy::dlugoscKanalu * c, TrybPracy::dlugoscKanalu,
                      QByteArray::fromHex(o->kodujTrybPracy(c, false).toLatin1()));
    }
    return b;
}

// Minutes are written as they are and seconds with two digits, so 2 min 7 s reads "2:07" and
// cannot be confused with 2 min 70 s or with a differently padded value in the expected texts.
QString czas(const QSpinBox* min, const QSpinBox* sek)
{
    return QStringLiteral("%1:%2").arg(min->value()).arg(sek->value(), 2, 10, QLatin1Char('0'));
}

} // namespace

// Every test builds its own Stanowisko, so no state passes from one test to the next and they can
// run in any order. The window pointer that the wybierz helpers return belongs to that stand: it
// is valid as long as the stand lives and its okno is not reset. A later selection on the same
// stand returns the same window with its page rebuilt, so control pointers fetched before it must
// not be used afterwards.
class TestStronaTrybu : public QObject
{
    Q_OBJECT

private:
    // Line element 0 made an element of type `typ` with the mode bytes given
    // and selected by its number, as the user types it.
    WidgetTestyElementu* wybierzTyp(Stanowisko& s, int typ, const QByteArray& tryb, quint8 numer1 = 0x12)
    {
        // The line is read once per stand. Later calls find elements there and simply overwrite
        // element 0, which is what lets a test walk through many types with one window.
        if (s.modul.listaLinii()->liczbaElementow() == 0) {
            s.wczytajLinie();
            s.odswiez();
        }
        // Byte 0 of the factory number carries the type code and byte 1 the part that picks
        // between the two RAV mode lists. Number and mode bytes must both be in place before the
        // selection below, because the page is built from what the element holds at that moment.
        ElementLinii* e = s.elementLinii(0);
        e->ustawNumerFabryczny(0, quint8(typ));
        e->ustawNumerFabryczny(1, numer1);
        std::memcpy(e->daneTrybu(), tryb.constData(), size_t(qMin(tryb.size(), TrybPracy::dlugosc)));
        // The same number typed again changes no cell; zeroes in between make
        // the window select it anew, as after a cleared number.
        s.okno->wyczyscNumerElementu();
        s.wybierz(0);
        return s.okno.get();
    }

    // A typed number that is not on the line: the page without bytes.
    WidgetTestyElementu* wybierzSpozaLinii(Stanowisko& s, int typ, quint8 numer1 = 0x12)
    {
        s.odswiez();
        // The number is typed as hex text, so type 83 becomes "53 12 00 00 00 01". Nothing is put
        // on the line for it, which is how a test gets a page that has a type but no mode bytes.
        s.wpiszNumer(QStringLiteral("%1 %2 00 00 00 01").arg(typ, 2, 16, QLatin1Char('0')).arg(numer1, 2, 16,
                                                                                              QLatin1Char('0')));
        s.odswiez();
        return s.okno.get();
    }

    // The sensor controls as "name:state", a '!' after a disabled control.
    static QString stanCzujki(const WidgetTestyElementu* o)
    {
        // A control that the page does not have adds nothing to the text, so the expected string
        // also pins down which controls a family gets. A heat class list gives "KL", a heat box
        // "CI", and type 17 shows neither.
        QStringList t;
        auto skrzynka = [&t](const char* n, const QCheckBox* k) {
            if (k)
                t << QStringLiteral("%1:%2%3").arg(QLatin1String(n)).arg(int(k->isChecked())).arg(k->isEnabled() ? "" : "!");
        };
        auto lista = [&t](const char* n, const QComboBox* k) {
            if (k)
                t << QStringLiteral("%1:%2%3").arg(QLatin1String(n)).arg(k->currentIndex()).arg(k->isEnabled() ? "" : "!");
        };
        skrzynka("IR", o->checkBoxSensorIR);
        skrzynka("UV", o->checkBoxSensorUV);
        lista("KL", o->comboBoxKlasaCiepla);
        skrzynka("CI", o->checkBoxSensorCiepla);
        skrzynka("CO", o->checkBoxSensorCO);
        lista("IN", o->comboBoxInterakcja);
        lista("CZ", o->comboBoxCzulosc);
        return t.join(QLatin1Char(' '));
    }

    // Needs a sounder page, since the sequence list is read without a check. Missing controls give
    // "-", so " 9 | 1 |-|1!" means sequence 9, volume 1, no battery box, and an external supply
    // box that is ticked and locked.
    static QString stanSygnalizatora(const WidgetTestyElementu* o)
    {
        auto skrzynka = [](const QCheckBox* k) {
            return k ? QString::number(int(k->isChecked())) + (k->isEnabled() ? "" : "!") : QStringLiteral("-");
        };
        return o->comboBoxSekwencja->currentText() + QLatin1Char('|')
            + (o->comboBoxGlosnosc ? o->comboBoxGlosnosc->currentText() : QStringLiteral("-")) + QLatin1Char('|')
            + skrzynka(o->checkBoxZasilanieBateryjne) + QLatin1Char('|') + skrzynka(o->checkBoxZasilanieZewnetrzne);
    }

    // What the editors of channel c hold, read as the encoder reads them.
    static Kanal kanalNaStronie(const WidgetTestyElementu* o, int c)
    {
        // Parts without an editor keep the values a new Kanal starts with, so the result can be
        // compared as a whole with what TrybPracy::dekodujKanal returns for a type that lacks
        // those parts.
        Kanal k;
        if (o->comboBoxTrybPracyWej[c]) {
            k.trybWej = o->comboBoxTrybPracyWej[c]->currentIndex();
            k.ncWej = o->radioButtonNCWej[c]->isChecked();
        }
        // The HV editor arrays are shorter than the other ones, so the channel has to be compared
        // with their length before the element is read. With the two conditions swapped, output 7
        // of an eight-output module would index past the HV array.
        if (c < TrybPracy::liczbaKanalowHV && o->comboBoxTrybPracyWejHV[c]) {
            k.trybWejHV = o->comboBoxTrybPracyWejHV[c]->currentIndex();
            k.ncWejHV = o->radioButtonNCWejHV[c]->isChecked();
        }
        if (o->comboBoxTrybPracyWyj[c]) {
            k.trybWyj = o->comboBoxTrybPracyWyj[c]->currentIndex();
            const QSpinBox* min[3] = {o->spinBoxCzas1Min[c], o->spinBoxCzas2Min[c], o->spinBoxCzas3Min[c]};
            const QSpinBox* sek[3] = {o->spinBoxCzas1Sek[c], o->spinBoxCzas2Sek[c], o->spinBoxCzas3Sek[c]};
            for (int f = 0; f < 3; ++f) {
                k.czasMin[f] = min[f]->value();
                k.czasSek[f] = sek[f]->value();
            }
            k.liczbaCykli = o->spinBoxLiczbaCykli[c]->value();
            k.stanBezpieczny = o->comboBoxStanBezpieczny[c]->currentIndex();
            k.kontrolaCiaglosci = o->checkBoxKontrolaCiaglosci[c]->isChecked();
        }
        return k;
    }

    // Which rows of output editor c the user sees, in editor order.
    static QString wierszeWyjscia(const WidgetTestyElementu* o, int c)
    {
        // Gives one character per row in the order time 1, time 2, time 3, cycles, safe state,
        // continuity check, so "++--++" means that time 3 and the cycles are hidden. isHidden() is
        // asked because isVisible() is also false for a widget whose parent is not shown, such as
        // an editor on a tab that is not in front.
        QString t;
        const QWidget* w[6] = {o->spinBoxCzas1Min[c], o->spinBoxCzas2Min[c], o->spinBoxCzas3Min[c],
                               o->spinBoxLiczbaCykli[c], o->comboBoxStanBezpieczny[c],
                               o->checkBoxKontrolaCiaglosci[c]};
        for (const QWidget* x : w)
            t += x->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
        return t;
    }

    // The frame, the tool box and the button are found by their object names. A renamed widget
    // makes these helpers return null, and the tests use the result without checking it. Item 1 of
    // the tool box is the operating-mode page.
    static QFrame* ramka(const WidgetTestyElementu* o)
    {
        return o->findChild<QFrame*>(QStringLiteral("frameTrybPracy"));
    }
    static QToolBox* strony(const WidgetTestyElementu* o) { return o->findChild<QToolBox*>(QStringLiteral("toolBox")); }
    static QPushButton* konfiguruj(const WidgetTestyElementu* o)
    {
        return o->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_3"));
    }

    // Looks at both sides of the teardown: the window's pointers must be null, and the frame must
    // have neither a layout nor a child widget. The indexed members are samples of the arrays,
    // among them the last time editor and the last HV list. A widget merely scheduled with
    // deleteLater() would still be found as a child, so removal has to be immediate where no
    // events run in between.
    static bool stronaPusta(const WidgetTestyElementu* o)
    {
        return !o->ukladStronyTrybu && !o->labelAktualnyTryb && !o->comboBoxTrybPracy && !o->tabWidgetTrybPracy
            && !o->checkBoxSensorIR && !o->comboBoxSekwencja && !o->radioButtonwe1_NO && !o->frameWejscie[0]
            && !o->comboBoxTrybPracyWyj[0] && !o->spinBoxCzas3Sek[7] && !o->comboBoxTrybPracyWejHV[3]
            && !o->horizontalLayoutTrybPracy[0] && !ramka(o)->layout()
            && ramka(o)->findChildren<QWidget*>().isEmpty();
    }

private slots:
    void jednobajtowe_data();
    void jednobajtowe();
    void bezBajtowPierwszeWpisy();
    void nieDotyczyPustaIWylaczona();
    void jedenZestawPoKazdymWyborze();
    void rav_data();
    void rav();
    void jednobajtoweKontrolki_data();
    void jednobajtoweKontrolki();
    void regulySensorow();
    void kodowanieCzujki();
    void sygnalizatoryKodujaKontrolki();
    void modul64();
    void modul66();
    void zakladkiKanalow_data();
    void zakladkiKanalow();
    void kanalyBezBajtow();
    void wejscia_data();
    void wejscia();
    void wyjscia_data();
    void wyjscia();
    void kanalyJakModel_data();
    void kanalyJakModel();
    void edytorWyjscia();
    void sekundyPoMinutach();
    void edytorWejscia();
    void kodowanieKanalow();
    void kanalPozaRekordemNieCzytaEdytorow();
    void etykietyPoOdpowiedzi();
    void typZeroUsuwaStrone();
    void kazdyTypBudujeIUsuwa();
    void zapisTrybuDoElementu();
    void zapisKanalowDoElementu();
    void odczytBezZmianZapisujeTeSameBajty_data();
    void odczytBezZmianZapisujeTeSameBajty();
    void odczytBezZmianLosowo();
    void wartosciBezWpisuWidoczne();
    void zmianaJednegoPolaZmieniaTylkoJe();
};

// ---------------------------------------------------------------------------
// One-byte families

void TestStronaTrybu::jednobajtowe_data()
{
    // The column "wybrany" is a position in the list and not a mode number. The DEX list has no 4,
    // so mode 5 stands at position 3, and an unlisted mode 4 is appended behind the eight entries
    // at position 8.
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("bajt");
    QTest::addColumn<QString>("wpisy");
    QTest::addColumn<int>("wybrany");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QString>("kod");
    QTest::newRow("DEX 5 czwarty wpis") << 3 << 5 << "1|2|3|5|6|7|8|9" << 3 << "Aktualny tryb pracy (05)" << "05";
    // A mode without an entry is an entry of its own, written back as read.
    QTest::newRow("DEX 4 bez wpisu") << 19 << 4 << "1|2|3|5|6|7|8|9|4" << 8 << "Aktualny tryb pracy (04)" << "04";
    QTest::newRow("MIV 2") << 1 << 2 << "1|2|3" << 1 << "Aktualny tryb pracy (02)" << "02";
    // Mode 0 is the exception among unlisted values: it gets no entry of its own and leaves the
    // list without a selection. The encoder must still return the byte that was read, "00", and
    // not the first entry.
    QTest::newRow("WEN 0 bez wyboru") << 7 << 0 << "1|2|3" << -1 << "Aktualny tryb pracy (00)" << "00";
    QTest::newRow("ZAF 1f bez wpisu") << 4 << 0x1F << "1|2|3|4|5|6|7|8|9|31" << 9 << "Aktualny tryb pracy (1f)"
                                      << "1f";
    QTest::newRow("KEM 0c bez wpisu") << 5 << 0x0C << "1|2|3|4|5|6|12" << 6 << "Aktualny tryb pracy (0c)" << "0c";
    QTest::newRow("NAX 6") << 8 << 6 << "1|2|3|5|6" << 4 << "Aktualny tryb pracy (06)" << "06";
    QTest::newRow("LOQ 3") << 57 << 3 << "1|2|3" << 2 << "Aktualny tryb pracy (03)" << "03";
}

void TestStronaTrybu::jednobajtowe()
{
    QFETCH(int, typ);
    QFETCH(int, bajt);
    QFETCH(QString, wpisy);
    QFETCH(int, wybrany);
    QFETCH(QString, etykieta);
    QFETCH(QString, kod);
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, typ, bajtyTrybu({bajt}));
    QVERIFY(o->comboBoxTrybPracy);
    // The global helper has to be named with "::" because the fetched column above hides it.
    QCOMPARE(::wpisy(o->comboBoxTrybPracy), wpisy);
    QCOMPARE(o->comboBoxTrybPracy->currentIndex(), wybrany);
    QCOMPARE(o->labelAktualnyTryb->text(), etykieta);
    QCOMPARE(o->kodujTrybPracy(0, true), kod);
    QVERIFY(strony(o)->isItemEnabled(1));
    QVERIFY(konfiguruj(o)->isEnabled());
    // Every entry writes the number it shows, the prefix never applies.
    for (int p = 0; p < o->comboBoxTrybPracy->count(); ++p) {
        // The list shows decimal numbers while the encoder writes two hex digits, so the entry
        // "31" has to come back as "1f" and "12" as "0c". Channel 3 and the requested prefix are
        // passed to show that neither matters for a one-byte family.
        o->comboBoxTrybPracy->setCurrentIndex(p);
        QCOMPARE(o->kodujTrybPracy(3, true), QStringLiteral("%1").arg(o->comboBoxTrybPracy->itemText(p).toInt(), 2,
                                                                      16, QLatin1Char('0')));
    }
}

void TestStronaTrybu::bezBajtowPierwszeWpisy()
{
    Stanowisko s;
    // Without bytes to show, the first entry is preselected. It stands for mode 1, so the encoder
    // gives "01" although the label reports no current mode.
    WidgetTestyElementu* o = wybierzSpozaLinii(s, 1);
    QVERIFY(o->comboBoxTrybPracy);
    QCOMPARE(o->comboBoxTrybPracy->currentIndex(), 0);
    // Not on the line: no mode until the element reports one.
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (-)"));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("01"));

    // A sounder that always checks its external supply: ticked and locked.
    o = wybierzSpozaLinii(s, 83);
    QVERIFY(o->checkBoxZasilanieZewnetrzne->isChecked());
    QVERIFY(!o->checkBoxZasilanieZewnetrzne->isEnabled());
    QCOMPARE(o->comboBoxSekwencja->currentIndex(), 0);
    QCOMPARE(o->comboBoxGlosnosc->currentIndex(), 0);
    // Bit 7 is the external supply. The first sequence and the first volume add nothing to the
    // byte, so the locked box alone makes it 80.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("80"));

    // Sensors: every control enabled, nothing ticked.
    o = wybierzSpozaLinii(s, 0x0C);
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:0 KL:0 IN:0 CZ:0"));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("00"));
}

void TestStronaTrybu::nieDotyczyPustaIWylaczona()
{
    Stanowisko s;
    // Three kinds of pages without a mode are told apart here. Type 48 has a text and a disabled
    // button, while types 10 and 200 have nothing on the page at all. In the cases where the
    // encoder is asked, it returns an empty string, not a zero byte, because "00" would be a mode
    // that could be written.
    WidgetTestyElementu* o = wybierzTyp(s, 48, bajtyTrybu({0x55}));
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Nie dotyczy."));
    QVERIFY(!konfiguruj(o)->isEnabled());
    QVERIFY(strony(o)->isItemEnabled(1));
    QCOMPARE(o->kodujTrybPracy(0, false), QString());

    // An unknown detector: an empty page, and "Konfiguruj" (which then does
    // nothing) enabled.
    o = wybierzTyp(s, 10, bajtyTrybu({0x55}));
    QVERIFY(stronaPusta(o));
    QVERIFY(konfiguruj(o)->isEnabled());
    QVERIFY(strony(o)->isItemEnabled(1));
    QCOMPARE(o->kodujTrybPracy(0, false), QString());

    o = wybierzTyp(s, 200, bajtyTrybu({0x55}));
    QVERIFY(stronaPusta(o));

    // A number that is no number: the page is disabled and empty.
    o = wybierzTyp(s, 70, kanaly(0, "00"));
    // A page with many controls is built first, so that the invalid number typed next has
    // something to tear down.
    QVERIFY(o->tabWidgetTrybPracy);
    s.wpiszNumer(QStringLiteral("abc"));
    s.odswiez();
    QVERIFY(stronaPusta(o));
    QVERIFY(!strony(o)->isItemEnabled(1));
    QVERIFY(!konfiguruj(o)->isEnabled());
}

void TestStronaTrybu::jedenZestawPoKazdymWyborze()
{
    Stanowisko s;
    // Types 3 and 70 come twice in a row, so a page is also replaced by one of the same kind; the
    // other steps change between families with very different controls.
    for (int typ : {3, 3, 12, 70, 70, 64, 66, 81, 16}) {
        WidgetTestyElementu* o = wybierzTyp(s, typ, bajtyTrybu({0x02}));
        const QFrame* f = ramka(o);
        const int listy = f->findChildren<QComboBox*>().size();
        const int etykiety = f->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
        // Selecting the same element again builds the page anew, once.
        wybierzTyp(s, typ, bajtyTrybu({0x02}));
        // If the old controls survived the rebuild, the frame would hold both sets and these
        // counts would double.
        QCOMPARE(f->findChildren<QComboBox*>().size(), listy);
        QCOMPARE(f->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), etykiety);
        // QWidget::setLayout() refuses a new layout while the widget still has one. If the
        // previous layout were left behind, the frame and the window's pointer would differ here.
        QCOMPARE(f->layout(), static_cast<QLayout*>(o->ukladStronyTrybu));
    }
}

void TestStronaTrybu::rav_data()
{
    // The second number byte decides the list: 0x12 gives nine modes and 0x99 gives twenty. Mode
    // 10 is therefore an ordinary entry in the long list, but in the short one it is appended as a
    // tenth entry that shows the bare number and has no frequencies.
    QTest::addColumn<int>("numer1");
    QTest::addColumn<int>("bajt"); // -1: built without bytes
    QTest::addColumn<int>("wpisow");
    QTest::addColumn<QString>("wybrany");
    QTest::addColumn<QString>("czestotliwosci");
    QTest::addColumn<QString>("kod");
    QTest::newRow("9, tryb 4") << 0x12 << 4 << 9 << "4 - testowanie czujki [2s]" << "868.450 MHz\n869.525 MHz"
                               << "04";
    QTest::newRow("9, tryb 9") << 0x12 << 9 << 9 << "9 - normalna praca  " << "866.300 MHz\n867.300 MHz" << "09";
    QTest::newRow("9, tryb 10 poza lista") << 0x12 << 10 << 10 << "10" << "" << "0a";
    QTest::newRow("9, bez bajtow") << 0x12 << -1 << 9 << "1 - normalna praca  " << "868.150 MHz\n869.850 MHz"
                                   << "01";
    QTest::newRow("20, tryb 20") << 0x99 << 20 << 20 << "20 - testowanie czujki [2s]" << "867.300 MHz" << "14";
    QTest::newRow("20, bez bajtow") << 0x99 << -1 << 20 << "1 - normalna praca  " << "868.150 MHz" << "01";
}

void TestStronaTrybu::rav()
{
    QFETCH(int, numer1);
    QFETCH(int, bajt);
    QFETCH(int, wpisow);
    QFETCH(QString, wybrany);
    QFETCH(QString, czestotliwosci);
    QFETCH(QString, kod);
    Stanowisko s;
    WidgetTestyElementu* o = bajt < 0 ? wybierzSpozaLinii(s, 16, quint8(numer1))
                                      : wybierzTyp(s, 16, bajtyTrybu({bajt}), quint8(numer1));
    QCOMPARE(o->comboBoxTrybPracy->count(), wpisow);
    QCOMPARE(o->comboBoxTrybPracy->currentText(), wybrany);
    QCOMPARE(o->textEditTrybPracyRav->toPlainText(), czestotliwosci);
    QVERIFY(o->textEditTrybPracyRav->isReadOnly());
    QCOMPARE(o->kodujTrybPracy(0, false), kod);
    if (bajt >= 0)
        QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (%1)").arg(bajt, 2, 16, QLatin1Char('0')));
    // A choice by hand lists its frequencies at once.
    o->comboBoxTrybPracy->setCurrentIndex(6);
    // Position 6 is mode 7 in both lists, so the code is the same for both variants. The
    // frequencies differ: the nine-mode list names two for this mode, the twenty-mode list one.
    QCOMPARE(o->textEditTrybPracyRav->toPlainText(),
             numer1 != 0x99 ? QStringLiteral("866.000 MHz\n867.000 MHz") : QStringLiteral("869.525 MHz"));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("07"));
}

// ---------------------------------------------------------------------------
// Multi-sensor detectors

void TestStronaTrybu::jednobajtoweKontrolki_data()
{
    // In the A family bit 0 is UV, bit 1 IR, bits 2-4 the heat class, bit 5 the sensitivity and
    // bits 6-7 the interaction. In C, bit 2 is the heat sensor, bit 3 CO and bits 4-5 the
    // sensitivity. For example 0xB6 on type 20 is 10 11 0110: interaction 2, sensitivity 3, no CO,
    // heat and IR on, UV off.
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("bajt");
    // Sensors: name:state, '!' after a disabled control. Sounders: sequence,
    // volume, battery and external boxes.
    QTest::addColumn<QString>("stan");
    QTest::addColumn<QString>("kod");
    // A single active sensor is shown ticked and disabled, so the user cannot switch off the last
    // one. The interaction is locked with it, because it needs two sensors.
    QTest::newRow("A tylko IR") << 12 << 0x02 << "IR:1! UV:0 KL:0 IN:0! CZ:0" << "02";
    QTest::newRow("A tylko klasa BR") << 44 << 0x0C << "IR:0 UV:0 KL:3! IN:0! CZ:0!" << "0c";
    QTest::newRow("A tylko klasa, czulosc z bajtu") << 60 << 0x2C << "IR:0 UV:0 KL:3! IN:0! CZ:1!" << "2c";
    QTest::newRow("A 63") << 12 << 0x63 << "IR:1 UV:1 KL:0 IN:1 CZ:1" << "63";
    QTest::newRow("A interakcja 3") << 12 << 0xC3 << "IR:1 UV:1 KL:0 IN:3 CZ:0" << "c3";
    // 0x1D is 0001 1101: UV on and class bits 111. The list has no class 7, so one is appended at
    // position 6, and the encoder has to translate that position back to 7 to give the same byte.
    QTest::newRow("A klasa 7 bez wpisu") << 12 << 0x1D << "IR:0 UV:1 KL:6 IN:0 CZ:0" << "1d";
    QTest::newRow("A nic") << 12 << 0x00 << "IR:0 UV:0 KL:0 IN:0 CZ:0" << "00";
    QTest::newRow("A jeden czujnik, interakcja z bajtu") << 12 << 0x81 << "IR:0 UV:1! KL:0 IN:2! CZ:0" << "81";
    QTest::newRow("C tylko CO") << 20 << 0x08 << "IR:0 UV:0 CI:0 CO:1! IN:0! CZ:0" << "08";
    QTest::newRow("C b6") << 20 << 0xB6 << "IR:1 UV:0 CI:1 CO:0 IN:2 CZ:3" << "b6";
    QTest::newRow("B nic") << 17 << 0x00 << "IR:0 UV:0 IN:0 CZ:0" << "00";
    QTest::newRow("B interakcja 3 bez wpisu") << 55 << 0xC3 << "IR:1 UV:1 IN:3 CZ:0" << "c3";
    // The low four bits are all set, but this type has no heat or CO control. Those two bits do
    // not appear in the state text and must still return in the encoded byte.
    QTest::newRow("B bez ciepla i CO") << 18 << 0x0F << "IR:1 UV:1 IN:0 CZ:0" << "0f";
    QTest::newRow("D tylko cieplo") << 24 << 0x34 << "IR:0 UV:0 CI:1! IN:0! CZ:3" << "34";
    QTest::newRow("D bez CO") << 56 << 0x0B << "IR:1 UV:1 CI:0 IN:0 CZ:0" << "0b";
    // 0xDA is 1101 1010: the low four bits give 10 and are shown as sequence 11, bits 4-5 give 1
    // and are shown as volume 2, bit 6 is the battery and bit 7 the external supply.
    QTest::newRow("CUV da") << 81 << 0xDA << "11 | 2 |1|1" << "da";
    QTest::newRow("CEF 08") << 83 << 0x08 << " 9 | 1 |-|0!" << "08";
    QTest::newRow("CEF 88") << 84 << 0x88 << " 9 | 1 |-|1!" << "88";
    QTest::newRow("CUV 3f glosnosc bez wpisu") << 85 << 0x3F << "16 | 4 |0|0" << "3f";
    QTest::newRow("CIM 42") << 80 << 0x42 << " 2 |-|1|0" << "42";
    // The CIM patterns are shown with the number they have in the byte, unlike the sequences of
    // the other sounders, which are shown one higher. Pattern 0 is not a regular choice and
    // appears as an entry of its own.
    QTest::newRow("CIM 80 bez wzoru") << 80 << 0x80 << " 0 |-|0|1" << "80";
}

void TestStronaTrybu::jednobajtoweKontrolki()
{
    QFETCH(int, typ);
    QFETCH(int, bajt);
    QFETCH(QString, stan);
    QFETCH(QString, kod);
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, typ, bajtyTrybu({bajt}));
    // The IR box exists on the sensor pages and not on the sounder pages, so its pointer tells
    // which of the two state texts fits the row.
    QCOMPARE(o->checkBoxSensorIR ? stanCzujki(o) : stanSygnalizatora(o), stan);
    QCOMPARE(o->kodujTrybPracy(0, false), kod);
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (%1)").arg(bajt, 2, 16, QLatin1Char('0')));
}

void TestStronaTrybu::regulySensorow()
{
    Stanowisko s;
    // B: ticking UV alone locks it and the interaction.
    WidgetTestyElementu* o = wybierzTyp(s, 17, bajtyTrybu({0x00}));
    // click() takes the path of a user's click: it toggles the box, runs the handlers and does
    // nothing on a disabled box. setChecked() would get past a lock that these rules are meant to
    // set.
    o->checkBoxSensorUV->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:1! IN:0! CZ:0"));
    o->checkBoxSensorIR->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:1 UV:1 IN:0 CZ:0"));
    // The interaction is given a value first, so the next click shows that falling back to one
    // sensor resets it to 0 and does not merely lock it.
    o->comboBoxInterakcja->setCurrentIndex(2);
    o->checkBoxSensorUV->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:1! UV:0 IN:0! CZ:0"));

    // C and D: the heat sensor left alone resets the sensitivity and locks
    // it; a second sensor frees it again.
    o = wybierzTyp(s, 20, bajtyTrybu({0x26}));
    // 0x26 is 0010 0110: sensitivity 2, heat and IR. The sensitivity starts above zero so that its
    // reset is visible once IR is switched off. After CO is added, the byte is 0x04 for heat plus
    // 0x08 for CO.
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:1 UV:0 CI:1 CO:0 IN:0 CZ:2"));
    o->checkBoxSensorIR->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:0 CI:1! CO:0 IN:0! CZ:0!"));
    o->checkBoxSensorCO->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:0 CI:1 CO:1 IN:0 CZ:0"));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("0c"));

    // A: the heat class back to " - " with both smoke sensors off brings IR back.
    o = wybierzTyp(s, 12, bajtyTrybu({0x0C}));
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:0 KL:3! IN:0! CZ:0!"));
    // The class is the one active sensor here and its list is locked. It is unlocked by hand to
    // reach the rule for a class that is taken back, which must not leave the detector without a
    // sensor.
    o->comboBoxKlasaCiepla->setEnabled(true);
    o->comboBoxKlasaCiepla->setCurrentIndex(0);
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:1! UV:0 KL:0 IN:0! CZ:0!"));
    o->checkBoxSensorUV->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:1 UV:1 KL:0 IN:0 CZ:0"));
    o->checkBoxSensorIR->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:1! KL:0 IN:0! CZ:0"));
    // Heat alone after a class is chosen: the class stays choosable.
    o->comboBoxKlasaCiepla->setCurrentIndex(2);
    // Makes sure that the next click counts, because click() on a disabled box is ignored.
    o->checkBoxSensorUV->setEnabled(true);
    o->checkBoxSensorUV->click();
    QCOMPARE(stanCzujki(o), QStringLiteral("IR:0 UV:0 KL:2 IN:0! CZ:0!"));
}

void TestStronaTrybu::kodowanieCzujki()
{
    Stanowisko s;
    // The five settings add up bit by bit: UV 0x01, IR 0x02, class 3 as 0x0C, sensitivity 0x20 and
    // interaction 3 as 0xC0, together 0xEF. The two sensors come first, because the interaction is
    // locked until both are on.
    WidgetTestyElementu* o = wybierzTyp(s, 12, bajtyTrybu({0x00}));
    o->checkBoxSensorUV->click();
    o->checkBoxSensorIR->click();
    o->comboBoxKlasaCiepla->setCurrentIndex(3);
    o->comboBoxInterakcja->setCurrentIndex(3);
    o->comboBoxCzulosc->setCurrentIndex(1);
    QCOMPARE(o->kodujTrybPracy(0, true), QStringLiteral("ef"));
    // What the page shows after reading a byte it writes that byte again.
    for (int typ : {12, 17, 20, 24}) {
        // Steps of seven give 37 byte values from 0 to 252 for one type of each sensor family.
        // Each value needs two pages, one built from the byte and one from the code that the first
        // page gave.
        for (int b = 0; b < 256; b += 7) {
            o = wybierzTyp(s, typ, bajtyTrybu({b}));
            const QString raz = o->kodujTrybPracy(0, false);
            o = wybierzTyp(s, typ, bajtyTrybu({raz.toInt(nullptr, 16)}));
            QCOMPARE(o->kodujTrybPracy(0, false), raz);
        }
    }
}

// ---------------------------------------------------------------------------
// Sounders and input modules

void TestStronaTrybu::sygnalizatoryKodujaKontrolki()
{
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, 83, bajtyTrybu({0x00}));
    o->comboBoxSekwencja->setCurrentIndex(15);
    o->comboBoxGlosnosc->setCurrentIndex(1);
    o->checkBoxZasilanieZewnetrzne->setChecked(true);
    // Position 15 gives 0x0F, the second volume 0x10 and the external supply 0x80, together 0x9F.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("9f"));

    o = wybierzTyp(s, 80, bajtyTrybu({0xC3}));
    QCOMPARE(stanSygnalizatora(o), QStringLiteral(" 3 |-|1|1"));
    o->comboBoxSekwencja->setCurrentIndex(0);
    o->checkBoxZasilanieBateryjne->setChecked(false);
    o->checkBoxZasilanieZewnetrzne->setChecked(false);
    // The first CIM entry is pattern 1, so position 0 writes 1. Both supply bits are cleared by
    // their boxes.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("01"));
}

void TestStronaTrybu::modul64()
{
    Stanowisko s;
    // Writes the line control, the two input controls, a NO/NC digit pair for each input and the
    // relay time. "10" is NO, "01" is NC and "00" is a pair with neither ticked, a state these
    // buttons can reach.
    auto stan = [](const WidgetTestyElementu* o) {
        return QStringLiteral("%1 %2 %3 %4%5 %6%7 %8")
            .arg(int(o->checkBoxKontrolaLinii->isChecked()))
            .arg(o->comboBoxKontrolaWe1->currentText(), o->comboBoxKontrolaWe2->currentText())
            .arg(int(o->radioButtonwe1_NO->isChecked()))
            .arg(int(o->radioButtonwe1_NC->isChecked()))
            .arg(int(o->radioButtonwe2_NO->isChecked()))
            .arg(int(o->radioButtonwe2_NC->isChecked()))
            .arg(o->comboBoxPrzekaznik->currentText());
    };
    WidgetTestyElementu* o = wybierzTyp(s, 64, bajtyTrybu({0x83}));
    QCOMPARE(stan(o), QStringLiteral("1 TAK-130s NIE 10 10 Tp, 0s."));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("83"));
    o = wybierzTyp(s, 64, bajtyTrybu({0x7C}));
    QCOMPARE(stan(o), QStringLiteral("0 NIE TAK 01 01 Tp,90s."));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("7c"));

    o = wybierzSpozaLinii(s, 64);
    QCOMPARE(stan(o), QStringLiteral("0 NIE NIE 10 10 Tp, 0s."));
    // Ticking NC unticks NO; clicking the ticked NC again leaves the pair
    // empty, which writes NO.
    o->radioButtonwe1_NC->click();
    QCOMPARE(stan(o), QStringLiteral("0 NIE NIE 01 10 Tp, 0s."));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("08"));
    o->radioButtonwe1_NC->click();
    QCOMPARE(stan(o), QStringLiteral("0 NIE NIE 00 10 Tp, 0s."));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("00"));
    // The second pair goes to NC and back to NO while the first stays empty, which shows that the
    // two pairs do not influence each other.
    o->radioButtonwe2_NC->click();
    o->radioButtonwe2_NO->click();
    QCOMPARE(stan(o), QStringLiteral("0 NIE NIE 00 10 Tp, 0s."));
    o->comboBoxKontrolaWe2->setCurrentIndex(1);
    o->comboBoxPrzekaznik->setCurrentIndex(2);
    o->checkBoxKontrolaLinii->setChecked(true);
    // Bit 7 is the line control. The second input's control and the third relay time add 0x44 to
    // it; the empty first pair and the second pair on NO add nothing.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("c4"));
}

void TestStronaTrybu::modul66()
{
    Stanowisko s;
    // Bit i belongs to input i + 1, and a set bit means NC. 0xA5 is 1010 0101, so inputs 1, 3, 6
    // and 8 are NC. Setting input 2 to NC gives 0xA7, and input 1 back to NO gives 0xA6.
    WidgetTestyElementu* o = wybierzTyp(s, 66, bajtyTrybu({0xA5}));
    auto stan = [o] {
        QString t;
        for (int i = 0; i < 8; ++i)
            t += QLatin1Char(o->przyciskNC(i)->isChecked() ? 'C' : (o->przyciskNO(i)->isChecked() ? 'O' : '-'));
        return t;
    };
    QCOMPARE(stan(), QStringLiteral("COCOOCOC"));
    QCOMPARE(o->labelWejscie[2]->text(), QStringLiteral("Wejście 3"));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("a5"));
    o->radioButtonwe2_NC->click();
    QCOMPARE(stan(), QStringLiteral("CCCOOCOC"));
    o->radioButtonwe1_NO->click();
    QCOMPARE(stan(), QStringLiteral("OCCOOCOC"));
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("a6"));
}

// ---------------------------------------------------------------------------
// Multi-channel modules

void TestStronaTrybu::zakladkiKanalow_data()
{
    // Each row describes the tabs in the order shown, with the captions of the inner tabs run
    // together behind the colon. Types 75 and 76 have two inputs but one output, so the number of
    // tabs can differ between the parts of one type.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("zakladki"); // outer tab: inner tabs
    QTest::newRow("67") << 67 << "Wejścia:1234";
    QTest::newRow("68") << 68 << "Wyjścia:1234";
    QTest::newRow("69") << 69 << "Wejścia:12 Wyjścia:12";
    QTest::newRow("70") << 70 << "Wejścia:1234 Wyjścia:1234";
    QTest::newRow("71") << 71 << "Wejścia HV:12 Wyjścia:12";
    QTest::newRow("72") << 72 << "Wejścia HV:1234";
    QTest::newRow("73") << 73 << "Wejścia:12345678";
    QTest::newRow("74") << 74 << "Wyjścia:12345678";
    QTest::newRow("75") << 75 << "Wejścia:12 Wyjścia:1";
    QTest::newRow("76") << 76 << "Wejścia:12 Wyjścia:1";
    QTest::newRow("77") << 77 << "Wejścia:12 Wyjścia:12";
    QTest::newRow("78") << 78 << "Wejścia HV:12 Wejścia:12 Wyjścia:12";
    QTest::newRow("112") << 112 << "Wejścia HV:12 Wejścia:12 Wyjścia:12";
}

void TestStronaTrybu::zakladkiKanalow()
{
    QFETCH(int, typ);
    QFETCH(QString, zakladki);
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, typ, kanaly(0, "00"));
    QTabWidget* t = o->tabWidgetTrybPracy;
    QVERIFY(t);
    QStringList opis;
    for (int i = 0; i < t->count(); ++i) {
        auto* wewn = t->widget(i)->findChild<QTabWidget*>();
        QVERIFY(wewn);
        QCOMPARE(wewn->tabPosition(), QTabWidget::East);
        QString numery;
        for (int k = 0; k < wewn->count(); ++k)
            numery += wewn->tabText(k);
        opis << t->tabText(i) + QLatin1Char(':') + numery;
    }
    QCOMPARE(opis.join(QLatin1Char(' ')), zakladki);
    // Pages with channels have a current-mode label in each channel editor, so the single label of
    // the one-byte families must not exist.
    QVERIFY(!o->labelAktualnyTryb);
    // Clicking an outer tab only switches it.
    emit t->tabBar()->tabBarClicked(t->count() - 1);
    // Nine bytes at three characters each, since every byte is followed by a space, the last one
    // too.
    QCOMPARE(o->kodujTrybPracy(0, false).size(), 27);
}

void TestStronaTrybu::kanalyBezBajtow()
{
    Stanowisko s;
    for (int typ : {70, 71, 78}) {
        WidgetTestyElementu* o = wybierzSpozaLinii(s, typ);
        // The three counts differ from type to type, and the editors beyond them are null
        // pointers. The loops must stay within their own count.
        const TrybPracy::UzycieKanalow u = TrybPracy::uzycieKanalow(quint8(typ));
        for (int c = 0; c < u.wejscia; ++c) {
            QCOMPARE(o->comboBoxTrybPracyWej[c]->currentText(), QStringLiteral("Nieaktywne"));
            QVERIFY(o->radioButtonNOWej[c]->isHidden());
            QVERIFY(o->labelSposobDzialaniaWej[c]->isHidden());
            QCOMPARE(o->labelAktualnyTrybWej[c]->text(), QStringLiteral("Aktualny tryb pracy (-)"));
        }
        for (int c = 0; c < u.wejsciaHV; ++c) {
            QCOMPARE(::wpisy(o->comboBoxTrybPracyWejHV[c]), QStringLiteral("Nieaktywne|Kontrolne"));
            QVERIFY(o->radioButtonNCWejHV[c]->isHidden());
        }
        for (int c = 0; c < u.wyjscia; ++c) {
            QCOMPARE(o->comboBoxTrybPracyWyj[c]->currentText(), QStringLiteral("Wyjście nieaktywne"));
            // An inactive output shows its mode list and none of the six rows; the captions have
            // to disappear along with their fields.
            QCOMPARE(wierszeWyjscia(o, c), QStringLiteral("------"));
            QVERIFY(o->labelLiczbaCykli[c]->isHidden());
            QVERIFY(!o->comboBoxTrybPracyWyj[c]->isHidden());
            QCOMPARE(o->labelAktualnyTrybWyj[c]->text(), QStringLiteral("Aktualny tryb pracy (-)"));
        }
        // Untouched, the page writes inactive channels.
        QCOMPARE(o->kodujTrybPracy(1, true), QStringLiteral("01 80 80 80 00 00 00 00 00 00 "));
    }
}

void TestStronaTrybu::wejscia_data()
{
    // Bit 7 means inactive and wins over the rest, so 0xA0 shows no NC although bit 5 is set. For
    // an active input, bit 6 selects alarm over control and bit 5 selects NC over NO.
    QTest::addColumn<int>("bajt");
    QTest::addColumn<QString>("tryb");
    QTest::addColumn<bool>("wiersz");
    QTest::addColumn<bool>("nc");
    QTest::newRow("80") << 0x80 << "Nieaktywne" << false << false;
    QTest::newRow("a0") << 0xA0 << "Nieaktywne" << false << false;
    QTest::newRow("00") << 0x00 << "Kontrolne" << true << false;
    QTest::newRow("20") << 0x20 << "Kontrolne" << true << true;
    QTest::newRow("40") << 0x40 << "Alarmowe" << true << false;
    QTest::newRow("60") << 0x60 << "Alarmowe" << true << true;
}

void TestStronaTrybu::wejscia()
{
    QFETCH(int, bajt);
    QFETCH(QString, tryb);
    QFETCH(bool, wiersz);
    QFETCH(bool, nc);
    Stanowisko s;
    QByteArray b = kanaly(0, "");
    // Byte 27 is the input byte of channel 3, the first of its nine-byte record. The HV byte is
    // the second of a record, so the part below sets byte 10 for channel 1.
    b[9 * 3] = char(bajt);
    WidgetTestyElementu* o = wybierzTyp(s, 70, b);
    QCOMPARE(o->comboBoxTrybPracyWej[3]->currentText(), tryb);
    QCOMPARE(!o->radioButtonNCWej[3]->isHidden(), wiersz);
    QCOMPARE(!o->labelSposobDzialaniaWej[3]->isHidden(), wiersz);
    QCOMPARE(o->radioButtonNCWej[3]->isChecked(), nc);
    QCOMPARE(o->radioButtonNOWej[3]->isChecked(), !nc);
    QCOMPARE(o->labelAktualnyTrybWej[3]->text(),
             QStringLiteral("Aktualny tryb pracy (%1)").arg(bajt, 2, 16, QLatin1Char('0')));
    // The other inputs stay inactive.
    QCOMPARE(o->comboBoxTrybPracyWej[2]->currentIndex(), 0);

    // The same byte on an HV input: its list has no "Alarmowe" of its own
    // and gets one for the alarm code, with the way-of-operation row shown.
    b = kanaly(0, "");
    b[9 * 1 + 1] = char(bajt);
    o = wybierzTyp(s, 72, b);
    // Both top bits are needed: an alarm input has bit 6 set and bit 7 clear. 0xA0 fails the test
    // through bit 7 and ends at position 0, inactive.
    const bool alarm = (bajt & 0xC0) == 0x40;
    QCOMPARE(o->comboBoxTrybPracyWejHV[1]->currentIndex(), alarm ? 2 : (bajt & 0x80 ? 0 : 1));
    QCOMPARE(o->comboBoxTrybPracyWejHV[1]->currentText(), tryb);
    QCOMPARE(!o->radioButtonNCWejHV[1]->isHidden(), wiersz);
    QCOMPARE(o->radioButtonNCWejHV[1]->isChecked(), nc);
}

void TestStronaTrybu::wyjscia_data()
{
    // In a record, byte 2 holds the output's mode and flags, bytes 5 to 7 the three times and byte
    // 8 the cycles. A time byte below 0x80 counts seconds; from 0x80 up, its low seven bits count
    // tens of seconds. The label prints bytes 2 to 8.
    QTest::addColumn<QByteArray>("rekord");
    QTest::addColumn<QString>("tryb");
    QTest::addColumn<QString>("wiersze");
    QTest::addColumn<QString>("czasy");
    QTest::addColumn<QString>("podpis2");
    QTest::addColumn<int>("cykle");
    QTest::addColumn<QString>("stan");
    QTest::addColumn<bool>("kontrola");
    QTest::addColumn<QString>("etykieta");
    QTest::newRow("nieaktywne mimo bajtow") << QByteArray("80 80 80 11 22 33 44 55 66") << "Wyjście nieaktywne"
                                            << "------" << "0:00 0:00 0:00" << "Czas wysterowania:" << 0
                                            << "Bez zmiany" << false << "80 11 22 33 44 55 66";
    // 0x14 is 0001 0100: bit 4 turns on the continuity check and bits 2-3 hold 1, which is
    // "Niewysterowany". Time 1 is 5 s, and 0x8C is 12 tens of seconds, so 2:00.
    QTest::newRow("ciagly") << QByteArray("80 80 14 00 00 05 8c 00 00") << "Ciągły" << "++--++"
                            << "0:05 2:00 0:00" << "Czas opóźnienia wyłączenia:" << 0 << "Niewysterowany" << true
                            << "14 00 00 05 8c 00 00";
    // 0x60 selects the finite pulse mode. Time 3 is 0x81, one ten of seconds, and the last byte
    // gives 3 cycles. The safe state row is hidden in this mode.
    QTest::newRow("impulsowy skonczony") << QByteArray("80 80 60 00 00 00 00 81 03") << "Impulsowy-skończony"
                                         << "++++-+" << "0:00 0:00 0:10" << "Czas wysterowania:" << 3
                                         << "Bez zmiany" << false << "60 00 00 00 00 81 03";
    QTest::newRow("stan 2") << QByteArray("80 80 08 00 00 00 00 00 00") << "Ciągły" << "++--++" << "0:00 0:00 0:00"
                            << "Czas opóźnienia wyłączenia:" << 0 << "Bez zmiany" << false << "08 00 00 00 00 00 00";
    QTest::newRow("stan 3") << QByteArray("80 80 0c 00 00 00 00 00 00") << "Ciągły" << "++--++" << "0:00 0:00 0:00"
                            << "Czas opóźnienia wyłączenia:" << 0 << "Wysterowany" << false << "0c 00 00 00 00 00 00";
    // Times beyond the boxes' range widen them: shown as they are.
    QTest::newRow("czasy poza polami") << QByteArray("80 80 40 12 34 3b fe ff 09") << "Impulsowy" << "+++--+"
                                     << "0:59 21:00 21:10" << "Czas wysterowania:" << 0 << "Bez zmiany" << false
                                     << "40 12 34 3b fe ff 09";
    // 0x78 is 120 s and 0x7F is 127 s, shown as 2:07 although the editor offers just tens of
    // seconds from two minutes up. 0x8B is not shown, because this mode has no time 3, but the
    // label still prints it.
    QTest::newRow("czasy") << QByteArray("80 80 20 00 00 78 7f 8b 00") << "Czasowy" << "++---+"
                           << "2:00 2:07 0:00" << "Czas wysterowania:" << 0 << "Bez zmiany" << false
                           << "20 00 00 78 7f 8b 00";
    // 0xFD is 125 tens of seconds, 1250 s or 20:50, the longest time the editor itself offers.
    // 0x77 is 119 s, and 0x80 is zero tens and reads 0:00.
    QTest::newRow("najdluzszy") << QByteArray("80 80 60 00 00 fd 77 80 ff") << "Impulsowy-skończony" << "++++-+"
                                << "20:50 1:59 0:00" << "Czas wysterowania:" << 255 << "Bez zmiany" << false
                                << "60 00 00 fd 77 80 ff";
}

void TestStronaTrybu::wyjscia()
{
    QFETCH(QByteArray, rekord);
    QFETCH(QString, tryb);
    QFETCH(QString, wiersze);
    QFETCH(QString, czasy);
    QFETCH(QString, podpis2);
    QFETCH(int, cykle);
    QFETCH(QString, stan);
    QFETCH(bool, kontrola);
    QFETCH(QString, etykieta);
    Stanowisko s;
    // Output 7 of a VOM-8008: the editor reads up to the last mode byte.
    WidgetTestyElementu* o = wybierzTyp(s, 74, kanaly(7, rekord.constData()));
    const int c = 7;
    QCOMPARE(o->comboBoxTrybPracyWyj[c]->currentText(), tryb);
    QCOMPARE(wierszeWyjscia(o, c), wiersze);
    QCOMPARE(QStringList({czas(o->spinBoxCzas1Min[c], o->spinBoxCzas1Sek[c]),
                          czas(o->spinBoxCzas2Min[c], o->spinBoxCzas2Sek[c]),
                          czas(o->spinBoxCzas3Min[c], o->spinBoxCzas3Sek[c])})
                 .join(QLatin1Char(' ')),
             czasy);
    QCOMPARE(o->labelCzas2[c]->text(), podpis2);
    QCOMPARE(o->spinBoxLiczbaCykli[c]->value(), cykle);
    QCOMPARE(o->comboBoxStanBezpieczny[c]->currentText(), stan);
    QCOMPARE(o->checkBoxKontrolaCiaglosci[c]->isChecked(), kontrola);
    QCOMPARE(o->labelAktualnyTrybWyj[c]->text(), QStringLiteral("Aktualny tryb pracy (%1)").arg(etykieta));
    // The neighbouring output must stay inactive; a wrong record offset would show up here.
    QCOMPARE(o->comboBoxTrybPracyWyj[6]->currentIndex(), 0);
}

void TestStronaTrybu::kanalyJakModel_data()
{
    QTest::addColumn<int>("typ");
    for (int t : {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 112})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void TestStronaTrybu::kanalyJakModel()
{
    QFETCH(int, typ);
    // Random channel records: every editor shows what the model says the
    // page shows, with the rows of its mode, and encodes what the model
    // writes.
    Stanowisko s;
    // The seed is fixed per type, so a failing record comes back in the next run.
    QRandomGenerator los{quint32(typ) * 31u};
    const TrybPracy::UzycieKanalow u = TrybPracy::uzycieKanalow(quint8(typ));
    // The loop runs up to the largest of the three counts, so for types with unequal parts it also
    // reaches channels that lack one of them. There the comparison relies on the unused fields
    // having the same values on both sides.
    const int n = qMax(u.wejscia, qMax(u.wejsciaHV, u.wyjscia));
    for (int proba = 0; proba < 25; ++proba) {
        QByteArray b(TrybPracy::dlugosc, Qt::Uninitialized);
        for (char& x : b)
            x = char(los.bounded(256));
        WidgetTestyElementu* o = wybierzTyp(s, typ, b);
        const quint8* bajty = reinterpret_cast<const quint8*>(b.constData());
        for (int c = 0; c < n; ++c) {
            const Kanal model = TrybPracy::dekodujKanal(quint8(typ), bajty, c);
            QCOMPARE(kanalNaStronie(o, c), model);
            if (c < u.wyjscia) {
                const TrybPracy::PolaWyjscia p = TrybPracy::polaWyjscia(model.trybWyj);
                QString oczekiwane;
                for (bool w : {p.czas1, p.czas2, p.czas3, p.cykle, p.stanBezpieczny, p.kontrola})
                    oczekiwane += w ? QLatin1Char('+') : QLatin1Char('-');
                QCOMPARE(wierszeWyjscia(o, c), oczekiwane);
            }
            // Left alone, the record goes back as it was read.
            QCOMPARE(o->kodujTrybPracy(c, true),
                     TrybPracy::tekstKanalu(bajty + TrybPracy::dlugoscKanalu * c, c, true));
        }
    }
}

void TestStronaTrybu::edytorWyjscia()
{
    Stanowisko s;
    // The record carries a safe state, 30 s and 2:00, and the check box is ticked as well, so that
    // the clearing done by the next mode change can be seen in each field.
    WidgetTestyElementu* o = wybierzTyp(s, 70, kanaly(2, "80 80 0c 00 00 1e 8c 00 00"));
    const int c = 2;
    QCOMPARE(o->comboBoxStanBezpieczny[c]->currentIndex(), 2);
    o->checkBoxKontrolaCiaglosci[c]->setChecked(true);
    // "Impulsowy": three times, no cycles, no safe state; everything cleared.
    o->comboBoxTrybPracyWyj[c]->setCurrentIndex(3);
    QCOMPARE(wierszeWyjscia(o, c), QStringLiteral("+++--+"));
    QCOMPARE(czas(o->spinBoxCzas1Min[c], o->spinBoxCzas1Sek[c]), QStringLiteral("0:00"));
    QCOMPARE(czas(o->spinBoxCzas2Min[c], o->spinBoxCzas2Sek[c]), QStringLiteral("0:00"));
    QCOMPARE(o->comboBoxStanBezpieczny[c]->currentIndex(), 0);
    QVERIFY(!o->checkBoxKontrolaCiaglosci[c]->isChecked());
    QCOMPARE(o->labelCzas2[c]->text(), QStringLiteral("Czas wysterowania:"));

    // "Czasowy", then "Ciągły": the time-2 caption changes, the times go.
    o->comboBoxTrybPracyWyj[c]->setCurrentIndex(2);
    o->spinBoxCzas2Sek[c]->setValue(20);
    o->comboBoxTrybPracyWyj[c]->setCurrentIndex(1);
    QCOMPARE(o->labelCzas2[c]->text(), QStringLiteral("Czas opóźnienia wyłączenia:"));
    QCOMPARE(o->spinBoxCzas2Sek[c]->value(), 0);
    QCOMPARE(wierszeWyjscia(o, c), QStringLiteral("++--++"));

    // No selection clears the fields and leaves the rows as they were.
    o->spinBoxCzas1Sek[c]->setValue(4);
    o->comboBoxTrybPracyWyj[c]->setCurrentIndex(-1);
    QCOMPARE(o->spinBoxCzas1Sek[c]->value(), 0);
    QCOMPARE(wierszeWyjscia(o, c), QStringLiteral("++--++"));

    // "Wyjście nieaktywne" hides everything but the mode list.
    o->comboBoxTrybPracyWyj[c]->setCurrentIndex(4);
    QCOMPARE(wierszeWyjscia(o, c), QStringLiteral("++++-+"));
    o->comboBoxTrybPracyWyj[c]->setCurrentIndex(0);
    QCOMPARE(wierszeWyjscia(o, c), QStringLiteral("------"));
    QVERIFY(!o->comboBoxTrybPracyWyj[c]->isHidden());
}

void TestStronaTrybu::sekundyPoMinutach()
{
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, 74, kanaly(0, "80 80 00"));
    QSpinBox* min = o->spinBoxCzas1Min[0];
    QSpinBox* sek = o->spinBoxCzas1Sek[0];
    // Below two minutes the seconds go in steps of 2 up to 58; from two minutes up they go in tens
    // to 50, because such a time is stored in tens of seconds.
    QCOMPARE(sek->maximum(), 58);
    QCOMPARE(sek->singleStep(), 2);
    min->setValue(1);
    sek->setValue(45);
    min->setValue(2);
    // 45 s does not exist in steps of ten and is rounded up to 50. Further down, 44 becomes 40 and
    // 56 is held at 50, the largest value allowed.
    QCOMPARE(sek->value(), 50);
    QCOMPARE(sek->singleStep(), 10);
    QCOMPARE(sek->maximum(), 50);
    min->setValue(3);
    QCOMPARE(sek->value(), 50);
    min->setValue(1);
    // Going back below two minutes widens the range again and keeps the value; the 45 entered
    // earlier is not restored.
    QCOMPARE(sek->value(), 50);
    QCOMPARE(sek->singleStep(), 2);
    QCOMPARE(sek->maximum(), 58);
    sek->setValue(44);
    min->setValue(2);
    QCOMPARE(sek->value(), 40);
    min->setValue(1);
    sek->setValue(56);
    min->setValue(2);
    QCOMPARE(sek->value(), 50);
    // The longest time the editor offers.
    min->setValue(20);
    QCOMPARE(sek->maximum(), 50);
    sek->setValue(50);
    // 20 min 50 s is 1250 s, or 125 tens of seconds. With bit 7 set as the mark for tens, that is
    // 0xFD.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("80 80 00 00 00 fd 00 00 00 "));
    // The boxes wrap: up from 20 min is 0 min, with the seconds' small steps back.
    min->stepUp();
    QCOMPARE(min->value(), 0);
    QCOMPARE(sek->maximum(), 58);
    // Times 2 and 3 have their own handlers.
    o->comboBoxTrybPracyWyj[0]->setCurrentIndex(4);
    // Time 3 goes past two minutes while time 2 stays at 0, so just the seconds box of time 3 may
    // change its range.
    o->spinBoxCzas3Min[0]->setValue(5);
    QCOMPARE(o->spinBoxCzas3Sek[0]->maximum(), 50);
    QCOMPARE(o->spinBoxCzas2Sek[0]->maximum(), 58);
}

void TestStronaTrybu::edytorWejscia()
{
    Stanowisko s;
    // Both the ordinary and the HV input of the channel start as control inputs on NC, so a reset
    // in one pair can be told from a reset in the other.
    WidgetTestyElementu* o = wybierzTyp(s, 78, kanaly(1, "20 20 80"));
    QVERIFY(o->radioButtonNCWej[1]->isChecked());
    // A new input mode resets the way of operation to NO.
    o->comboBoxTrybPracyWej[1]->setCurrentIndex(2);
    QVERIFY(o->radioButtonNOWej[1]->isChecked());
    QVERIFY(!o->radioButtonNCWej[1]->isHidden());
    o->comboBoxTrybPracyWej[1]->setCurrentIndex(0);
    QVERIFY(o->radioButtonNCWej[1]->isHidden());
    // The mode changes above concerned the ordinary input; the HV pair of the same channel keeps
    // its NC until its own mode is changed.
    QVERIFY(o->radioButtonNCWejHV[1]->isChecked());
    o->comboBoxTrybPracyWejHV[1]->setCurrentIndex(0);
    o->comboBoxTrybPracyWejHV[1]->setCurrentIndex(1);
    QVERIFY(o->radioButtonNOWejHV[1]->isChecked());
    // HV editors never offer "Alarmowe".
    for (int c = 0; c < 2; ++c)
        QCOMPARE(o->comboBoxTrybPracyWejHV[c]->count(), 2);
    o->radioButtonNCWejHV[1]->click();
    // The ordinary input was set to inactive and writes 0x80. The HV input is an active control
    // input with NC, which is bit 5 alone, 0x20.
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("80 20 80 00 00 00 00 00 00 "));
}

void TestStronaTrybu::kodowanieKanalow()
{
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, 68, kanaly(0, ""));
    o->comboBoxTrybPracyWyj[2]->setCurrentIndex(2);
    o->spinBoxCzas1Sek[2]->setValue(5);
    o->spinBoxCzas2Min[2]->setValue(3);
    // Mode "Czasowy" is 0x20 and 5 s is written as it is. 3 min is 180 s, so it is written as 18
    // tens with bit 7 set: 0x80 + 0x12 = 0x92.
    QCOMPARE(o->kodujTrybPracy(2, true), QStringLiteral("02 80 80 20 00 00 05 92 00 00 "));

    o = wybierzTyp(s, 72, kanaly(0, ""));
    o->comboBoxTrybPracyWejHV[1]->setCurrentIndex(1);
    o->radioButtonNCWejHV[1]->click();
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("80 20 80 00 00 00 00 00 00 "));

    o = wybierzTyp(s, 76, kanaly(0, ""));
    o->comboBoxTrybPracyWej[1]->setCurrentIndex(2);
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("40 80 80 00 00 00 00 00 00 "));

    // Channel 1 of a VOM-8021 has no output: no editor shows that part, and
    // it goes back as it was read.
    o = wybierzTyp(s, 75, kanaly(1, "00 00 14 00 00 05 8c 00 00"));
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("00 00 14 00 00 05 8c 00 00 "));
    o->comboBoxTrybPracyWej[1]->setCurrentIndex(2);
    // The edit changes the input byte from 0x00 to 0x40 and leaves the output bytes behind it
    // alone.
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("40 00 14 00 00 05 8c 00 00 "));

    // Without an element the encoder has nothing to say.
    s.wpiszNumer(QStringLiteral("zz"));
    s.odswiez();
    QCOMPARE(o->kodujTrybPracy(0, false), QString());
}

void TestStronaTrybu::kanalPozaRekordemNieCzytaEdytorow()
{
    // A channel number outside the eight records would index past the
    // editor arrays; the encoder refuses it instead.
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, 74, kanaly(0, ""));
    QCOMPARE(o->kodujTrybPracy(8, true), QString());
    QCOMPARE(o->kodujTrybPracy(-1, true), QString());
    // Channel 7 is the last valid one and still gets an answer, so the refusal above starts
    // exactly at 8.
    QCOMPARE(o->kodujTrybPracy(7, true), QStringLiteral("07 80 80 80 00 00 00 00 00 00 "));
    // A channel the type does not use writes the neutral record.
    o = wybierzTyp(s, 69, kanaly(0, ""));
    QCOMPARE(o->kodujTrybPracy(5, false), QStringLiteral("80 80 80 00 00 00 00 00 00 "));
    // The handlers and decoders ignore channels they have no editor for.
    o->pokazCzasyWyjscia(5, 1);
    o->ustawZakresCzasu(9, 1, 3);
    o->ustawZakresCzasu(0, 4, 3);
    // The temporary array lives until the end of this statement, so the pointer is good for the
    // call and must not be kept by the callee. Channel 8 and, below, HV channel 4 are the first
    // numbers behind their arrays.
    o->dekodujWyjscie(8, reinterpret_cast<const quint8*>(kanaly(0, "").constData()));
    o->dekodujWejscieHV(4, reinterpret_cast<const quint8*>(kanaly(0, "").constData()));
}

// ---------------------------------------------------------------------------
// Current-mode labels

void TestStronaTrybu::etykietyPoOdpowiedzi()
{
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, 5, bajtyTrybu({0x01}));
    o->comboBoxTrybPracy->setCurrentIndex(4);
    o->pokazTrybPracy(5, reinterpret_cast<const quint8*>(bajtyTrybu({0x0C}).constData()));
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (0c)"));
    // Only the label: the user's choice stays.
    QCOMPARE(o->comboBoxTrybPracy->currentIndex(), 4);

    o = wybierzTyp(s, 69, kanaly(0, ""));
    o->comboBoxTrybPracyWyj[0]->setCurrentIndex(3);
    const QByteArray nowe = kanaly(0, "80 80 20 00 00 05 92 00 00");
    o->pokazTrybPracy(69, reinterpret_cast<const quint8*>(nowe.constData()));
    QCOMPARE(o->labelAktualnyTrybWyj[0]->text(), QStringLiteral("Aktualny tryb pracy (20 00 00 05 92 00 00)"));
    QCOMPARE(o->labelAktualnyTrybWej[0]->text(), QStringLiteral("Aktualny tryb pracy (80)"));
    QCOMPARE(o->comboBoxTrybPracyWyj[0]->currentIndex(), 3);

    // VOM-8021: the output label of channel 0, the input labels of 0 and 1.
    o = wybierzTyp(s, 75, kanaly(0, ""));
    // Every byte of the two records is different, so a label that read from a wrong offset or
    // channel would show a wrong number. The output label starts at byte 2 of the record, hence 43
    // to 49.
    QByteArray b = kanaly(0, "41 42 43 44 45 46 47 48 49");
    b.replace(9, 9, QByteArray::fromHex("61 62 63 64 65 66 67 68 69"));
    o->pokazTrybPracy(75, reinterpret_cast<const quint8*>(b.constData()));
    QCOMPARE(o->labelAktualnyTrybWyj[0]->text(), QStringLiteral("Aktualny tryb pracy (43 44 45 46 47 48 49)"));
    QCOMPARE(o->labelAktualnyTrybWej[0]->text(), QStringLiteral("Aktualny tryb pracy (41)"));
    QCOMPARE(o->labelAktualnyTrybWej[1]->text(), QStringLiteral("Aktualny tryb pracy (61)"));
    QVERIFY(!o->labelAktualnyTrybWyj[1]);

    // VOM-5222P: HV labels too.
    o = wybierzTyp(s, 112, kanaly(0, ""));
    o->pokazTrybPracy(112, reinterpret_cast<const quint8*>(b.constData()));
    // 0x62 is the second byte of the record of channel 1, the place of the HV input.
    QCOMPARE(o->labelAktualnyTrybWejHV[1]->text(), QStringLiteral("Aktualny tryb pracy (62)"));

    // A type without a family and a missing block change nothing.
    o = wybierzTyp(s, 1, bajtyTrybu({0x02}));
    // The page built here belongs to type 1, so a report for a type without a mode family has
    // nothing to fill in. The null block in the next call must be noticed before any byte is read.
    o->pokazTrybPracy(65, reinterpret_cast<const quint8*>(b.constData()));
    o->pokazTrybPracy(1, nullptr);
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (02)"));
    // A label the built page lacks is not written.
    o->pokazTrybPracy(70, reinterpret_cast<const quint8*>(b.constData()));
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (02)"));
}

void TestStronaTrybu::typZeroUsuwaStrone()
{
    Stanowisko s;
    // Even a page that was never built.
    s.okno->pokazTrybPracy(0, nullptr);
    QVERIFY(stronaPusta(s.okno.get()));
    QVERIFY(!strony(s.okno.get())->isItemEnabled(1));

    WidgetTestyElementu* o = wybierzTyp(s, 78, kanaly(0, "00"));
    QVERIFY(o->tabWidgetTrybPracy);
    // Type 0 stands for "no element" and removes the page; the data pointer is not needed for it
    // and may be null.
    o->pokazTrybPracy(0, nullptr);
    QVERIFY(stronaPusta(o));
    QVERIFY(!strony(o)->isItemEnabled(1));
    // The next page installs its own layout.
    o = wybierzTyp(s, 66, bajtyTrybu({0x01}));
    QCOMPARE(ramka(o)->layout(), static_cast<QLayout*>(o->ukladStronyTrybu));
}

void TestStronaTrybu::kazdyTypBudujeIUsuwa()
{
    // Every type code in turn, with and without bytes: each page replaces the
    // last without a widget left over (the sanitizer build counts the rest).
    Stanowisko s;
    QRandomGenerator los{5};
    QByteArray b(TrybPracy::dlugosc, Qt::Uninitialized);
    for (int typ = 0; typ < 256; ++typ) {
        for (char& x : b)
            x = char(los.bounded(256));
        WidgetTestyElementu* o = wybierzTyp(s, typ, b);
        const int kontrolki = ramka(o)->findChildren<QWidget*>().size();
        // Empty and disabled pages must leave the frame without widgets, and every other kind must
        // put at least one there. Both directions are checked, so a page kind that forgets to
        // build is noticed too.
        QCOMPARE(kontrolki > 0, TrybPracy::strona(quint8(typ)) != TrybPracy::Strona::Pusta
                                    && TrybPracy::strona(quint8(typ)) != TrybPracy::Strona::Wylaczona);
        o->kodujTrybPracy(0, true);
        o->pokazTrybPracy(quint8(typ), reinterpret_cast<const quint8*>(b.constData()));
        o->usunStroneTrybuPracy();
        QVERIFY(stronaPusta(o));
        // Builds a page without bytes after the removal, so the next type's selection has a page
        // to replace, built in the other way.
        o->budujStroneTrybuPracy(quint8(typ), nullptr);
    }
    // The window goes with a page built.
    wybierzTyp(s, 112, b);
    // Destroys the window while its largest kind of page is still in place, which checks that the
    // controls are released once and not a second time by their parent.
    s.okno.reset();
}

// ---------------------------------------------------------------------------
// Whole mode writes against the simulated tester

void TestStronaTrybu::zapisTrybuDoElementu()
{
    Stanowisko s;
    s.odswiez();
    s.wczytajLinie();
    s.odswiez();
    // This test uses the elements that the simulated tester holds, not bytes placed by wybierzTyp,
    // since the write has to travel to the tester and back.
    s.wybierz(0); // DEX-7046, mode byte 0x21
    WidgetTestyElementu* o = s.okno.get();
    strony(o)->setCurrentIndex(1);
    s.odswiez();
    // Mode 33 has no entry of the list: it is one of its own.
    QCOMPARE(o->comboBoxTrybPracy->currentText(), QStringLiteral("33"));
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (21)"));
    o->comboBoxTrybPracy->setCurrentIndex(5); // "7"
    s.rozbroj();
    konfiguruj(o)->click();
    // Steps until the byte arrives, twelve times at most. If the write does not happen, the loop
    // ends and the comparison after it fails instead of the test hanging.
    for (int i = 0; i < 12 && s.tester.linia()[0].tryb[0] != 7; ++i)
        s.krok();
    QCOMPARE(int(s.tester.linia()[0].tryb[0]), 7);
    // The read-back that follows shows the element's new byte; the choice stays.
    for (int i = 0; i < 4; ++i)
        s.krok();
    QCOMPARE(o->labelAktualnyTryb->text(), QStringLiteral("Aktualny tryb pracy (07)"));
    QCOMPARE(o->comboBoxTrybPracy->currentText(), QStringLiteral("7"));
    bool deklaracja = false;
    // Besides the result in the element, one of the sent frames that begin with 31 28 must carry
    // the new mode 7. The position in the frame is not checked.
    for (const QByteArray& d : s.wyslane)
        deklaracja |= d.startsWith(QByteArray::fromHex("3128")) && d.contains(char(0x07));
    QVERIFY(deklaracja);
}

void TestStronaTrybu::zapisKanalowDoElementu()
{
    Stanowisko s;
    s.odswiez();
    s.wczytajLinie();
    s.odswiez();
    s.wybierz(1); // VOM-8044
    WidgetTestyElementu* o = s.okno.get();
    strony(o)->setCurrentIndex(1);
    s.odswiez();
    QVERIFY(o->tabWidgetTrybPracy);
    // The list is set before the button: a new input mode resets the pair to NO and shows its row,
    // so a click made earlier would be lost.
    o->comboBoxTrybPracyWej[0]->setCurrentIndex(1);
    o->radioButtonNCWej[0]->click();
    o->comboBoxTrybPracyWej[3]->setCurrentIndex(2);
    o->comboBoxTrybPracyWyj[1]->setCurrentIndex(4);
    o->spinBoxCzas1Sek[1]->setValue(6);
    o->spinBoxCzas2Min[1]->setValue(3);
    o->spinBoxCzas3Min[1]->setValue(1);
    o->spinBoxCzas3Sek[1]->setValue(30);
    o->spinBoxLiczbaCykli[1]->setValue(4);
    o->checkBoxKontrolaCiaglosci[1]->setChecked(true);
    // The target is taken from the encoder before the write starts. The comparisons with fixed
    // bytes further down make sure that the encoder and the tester do not merely agree on a wrong
    // value.
    QString oczekiwane;
    for (int c = 0; c < 4; ++c)
        oczekiwane += o->kodujTrybPracy(c, false);
    s.rozbroj();
    konfiguruj(o)->click();
    const QByteArray cel = QByteArray::fromHex(oczekiwane.toLatin1());
    auto trybElementu = [&s] {
        // Four channels of nine bytes; the bytes behind them are not part of a write for this
        // type.
        return QByteArray(reinterpret_cast<const char*>(s.tester.linia()[1].tryb), 36);
    };
    for (int i = 0; i < 30 && trybElementu() != cel; ++i)
        s.krok();
    QCOMPARE(trybElementu().toHex(' '), cel.toHex(' '));
    // Output 0 and the HV bytes, which type 70 does not use, go back as the
    // element has them, bits 0-1 of the output included.
    QCOMPARE(cel.left(3).toHex(' '), QByteArray("20 41 42"));
    // Output 1 starts at byte 11. 0x70 is the finite pulse mode 0x60 with the continuity check
    // 0x10, followed by 6 s, 3 min as 18 tens (0x92), 1 min 30 s as 90 s (0x5A) and 4 cycles.
    QCOMPARE(cel.mid(9 + 2, 7).toHex(' '), QByteArray("70 00 00 06 92 5a 04"));
    // Input 4 was an alarm input already: choosing "Alarmowe" again changes
    // nothing of its byte.
    QCOMPARE(cel.mid(27, 2).toHex(' '), QByteArray("5b 5c"));
    // The channel-by-channel read-back rewrites every label.
    for (int i = 0; i < 10; ++i)
        s.krok();
    QCOMPARE(o->labelAktualnyTrybWyj[1]->text(), QStringLiteral("Aktualny tryb pracy (70 00 00 06 92 5a 04)"));
    QCOMPARE(o->labelAktualnyTrybWej[0]->text(), QStringLiteral("Aktualny tryb pracy (20)"));
    QCOMPARE(o->labelAktualnyTrybWej[3]->text(), QStringLiteral("Aktualny tryb pracy (5b)"));
    QCOMPARE(o->comboBoxTrybPracyWyj[1]->currentIndex(), 4);
}

// ---------------------------------------------------------------------------
// Write-back of what was read

void TestStronaTrybu::odczytBezZmianZapisujeTeSameBajty_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("tryb");
    // Values that no list or box of the page has, and bits and bytes the
    // page does not show.
    QTest::newRow("VOM-8044 59 s, 1 min 59 s") << 70 << kanaly(1, "20 80 20 00 00 3b 77 00 00");
    QTest::newRow("VOM-8004 over 20 min") << 68 << kanaly(2, "80 80 00 00 00 fe ff 00 00");
    // 0x81 is 10 s stored in tens, while an edited time below two minutes is written in plain
    // seconds. The encoder therefore has to keep the byte that was read as long as the shown time
    // is unchanged.
    QTest::newRow("VOM-8008 tens below 2 min, 127 s, bytes 3-4")
        << 74 << kanaly(7, "80 80 60 12 34 81 7f 8c 05");
    QTest::newRow("VOM-8202 HV alarm") << 71 << kanaly(0, "80 40 80 00 00 00 00 00 00");
    QTest::newRow("VOM-8400 HV alarm NC") << 72 << kanaly(3, "80 60 80 00 00 00 00 00 00");
    QTest::newRow("VOM-8004 inactive output with bytes") << 68 << kanaly(0, "80 80 93 11 22 33 44 55 66");
    QTest::newRow("VOM-8040 spare input bits") << 67 << kanaly(2, "3f 80 80 00 00 00 00 00 00");
    QTest::newRow("VOM-8004 safe state 2, low bits") << 68 << kanaly(1, "80 80 0b 00 00 05 00 00 00");
    // This mode shows neither time 3 nor the cycles, so 07 and 08 have no visible field and must
    // survive without one.
    QTest::newRow("VOM-8004 fields its mode hides") << 68 << kanaly(0, "80 80 00 00 00 05 06 07 08");
    QTest::newRow("VOM-8021 channel 1 output part") << 75 << kanaly(1, "00 80 20 00 00 05 00 00 00");
    QTest::newRow("DEX-7046 mode 4") << 3 << bajtyTrybu({0x04});
    QTest::newRow("MIV-7046 mode 12") << 1 << bajtyTrybu({0x0C});
    QTest::newRow("KEM-7001 mode 0") << 5 << bajtyTrybu({0x00});
    QTest::newRow("RAV-7001 mode 25") << 16 << bajtyTrybu({0x19});
    // 0xFC is 1111 1100: interaction 3, sensitivity 1, class 7 and both smoke sensors off. Loading
    // must not apply the rules of a single sensor and clear the interaction.
    QTest::newRow("ZAF-8046 class 7, interaction 3") << 12 << bajtyTrybu({0xFC});
    QTest::newRow("ZAF-8046 one sensor with interaction") << 12 << bajtyTrybu({0x41});
    QTest::newRow("KOJ-8046 interaction 3") << 17 << bajtyTrybu({0xC3});
    QTest::newRow("KOJ-8046AD heat bit it lacks") << 18 << bajtyTrybu({0x0D});
    QTest::newRow("CUV-8001 volume 3") << 81 << bajtyTrybu({0x3F});
    QTest::newRow("CIM-7001 no pattern, spare bits") << 80 << bajtyTrybu({0x3C});
    // 0x45 has bit 6 set, the battery bit, and this type has no battery box. The bit is not shown
    // and must come back.
    QTest::newRow("CEF-8001 battery bit it lacks") << 83 << bajtyTrybu({0x45});
}

void TestStronaTrybu::odczytBezZmianZapisujeTeSameBajty()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, tryb);
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, typ, tryb);
    // Both sides are turned into spaced hex, so a failure prints the differing bytes readably.
    QCOMPARE(poZapisie(o, quint8(typ), tryb).toHex(' '), tryb.toHex(' '));
}

void TestStronaTrybu::odczytBezZmianLosowo()
{
    // Every type with a mode page, random bytes: what the page writes back
    // unedited is what it read.
    Stanowisko s;
    QRandomGenerator los(15);
    for (int typ = 1; typ <= 112; ++typ) {
        if (TrybPracy::rodzina(quint8(typ)) == TrybPracy::Rodzina::Brak)
            continue;
        for (int n = 0; n < 12; ++n) {
            QByteArray tryb(TrybPracy::dlugosc, char(0));
            for (char& b : tryb)
                b = char(los.bounded(256));
            // The second number byte is drawn as well, so type 16 is tried with its nine-mode and
            // its twenty-mode list.
            WidgetTestyElementu* o = wybierzTyp(s, typ, tryb, quint8(los.bounded(2) ? 0x99 : 0x12));
            // The message names the type and the bytes, which is enough to turn a failing draw
            // into a row of the table above.
            QVERIFY2(poZapisie(o, quint8(typ), tryb) == tryb,
                     qPrintable(QStringLiteral("type %1: %2").arg(typ).arg(QString::fromLatin1(tryb.toHex(' ')))));
        }
    }
}

void TestStronaTrybu::wartosciBezWpisuWidoczne()
{
    // A value without an entry shows as one of its own; the user sees what
    // the element holds.
    Stanowisko s;
    WidgetTestyElementu* o = wybierzTyp(s, 71, kanaly(0, "80 60 80 00 00 00 00 00 00"));
    QCOMPARE(o->comboBoxTrybPracyWejHV[0]->currentText(), QStringLiteral("Alarmowe"));
    QVERIFY(o->radioButtonNCWejHV[0]->isChecked());
    QVERIFY(!o->radioButtonNCWejHV[0]->isHidden());

    o = wybierzTyp(s, 68, kanaly(0, "80 80 20 00 00 3b fe 00 00"));
    // 0x3B is 59 s; 0xFE is 126 tens of seconds, 1260 s, which is 21:00. In the next record 0x77
    // is 119 s and 0xFF is 127 tens, 21:10, the largest time a byte can hold.
    QCOMPARE(czas(o->spinBoxCzas1Min[0], o->spinBoxCzas1Sek[0]), QStringLiteral("0:59"));
    QCOMPARE(czas(o->spinBoxCzas2Min[0], o->spinBoxCzas2Sek[0]), QStringLiteral("21:00"));
    o = wybierzTyp(s, 68, kanaly(0, "80 80 20 00 00 77 ff 00 00"));
    QCOMPARE(czas(o->spinBoxCzas1Min[0], o->spinBoxCzas1Sek[0]), QStringLiteral("1:59"));
    QCOMPARE(czas(o->spinBoxCzas2Min[0], o->spinBoxCzas2Sek[0]), QStringLiteral("21:10"));

    o = wybierzTyp(s, 3, bajtyTrybu({0x04}));
    QCOMPARE(o->comboBoxTrybPracy->currentText(), QStringLiteral("4"));
    // The eight regular entries and the one added for mode 4.
    QCOMPARE(o->comboBoxTrybPracy->count(), 9);
    o = wybierzTyp(s, 12, bajtyTrybu({0x1C}));
    // The class added for a value without a name is written in brackets: 0x1C has the class bits
    // 111, so it reads "(7)".
    QCOMPARE(o->comboBoxKlasaCiepla->currentText(), QStringLiteral("(7)"));
    o = wybierzTyp(s, 17, bajtyTrybu({0xC3}));
    QCOMPARE(o->comboBoxInterakcja->currentText(), QStringLiteral(" 3 "));
    o = wybierzTyp(s, 81, bajtyTrybu({0x30}));
    QCOMPARE(o->comboBoxGlosnosc->currentText(), QStringLiteral(" 4 "));
    // One sensor read with an interaction: shown as it is.
    o = wybierzTyp(s, 12, bajtyTrybu({0x41}));
    QCOMPARE(o->comboBoxInterakcja->currentIndex(), 1);
}

void TestStronaTrybu::zmianaJednegoPolaZmieniaTylkoJe()
{
    Stanowisko s;
    // 0x0B is the continuous mode with safe state 2 and both low bits set. Time 1 is 10 s in tens,
    // time 2 is 127 s, and time 3 and the cycles are hidden but not zero, so each kind of hidden
    // content is present at once.
    const QByteArray tryb = kanaly(0, "80 80 0b 12 34 81 7f 8c 05");
    WidgetTestyElementu* o = wybierzTyp(s, 68, tryb);
    // Time 1 edited: byte 5 alone follows; bytes 3-4, the low bits and the
    // hidden time 3 stay as read.
    o->spinBoxCzas1Sek[0]->setValue(6);
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("80 80 0b 12 34 06 7f 8c 05 "));
    // The safe state: its two bits.
    o->comboBoxStanBezpieczny[0]->setCurrentIndex(2);
    // Bits 2-3 go from 10 to 11, so 0x0B becomes 0x0F; the low bits stay set.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("80 80 0f 12 34 06 7f 8c 05 "));
    // A new mode clears the output as the page shows it.
    o->comboBoxTrybPracyWyj[0]->setCurrentIndex(2);
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("80 80 20 00 00 00 00 00 00 "));
    // Picking the read entry back writes the read value again.
    o = wybierzTyp(s, 71, kanaly(1, "80 40 80 00 00 00 00 00 00"));
    o->comboBoxTrybPracyWejHV[1]->setCurrentIndex(1);
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("80 00 80 00 00 00 00 00 00 "));
    // The entry added for the alarm code stays in the list after another one has been chosen, so
    // position 2 is still there to go back to.
    o->comboBoxTrybPracyWejHV[1]->setCurrentIndex(2);
    QCOMPARE(o->kodujTrybPracy(1, false), QStringLiteral("80 40 80 00 00 00 00 00 00 "));
    // One-byte families: only the bits of the control changed.
    o = wybierzTyp(s, 81, bajtyTrybu({0x3F}));
    o->checkBoxZasilanieBateryjne->setChecked(true);
    // The battery is bit 6, so 0x3F becomes 0x7F. The first volume then clears bits 4-5 and leaves
    // 0x4F, with the sequence and the battery untouched.
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("7f"));
    o->comboBoxGlosnosc->setCurrentIndex(0);
    QCOMPARE(o->kodujTrybPracy(0, false), QStringLiteral("4f"));
}


// The tests build real widgets, which need an application object; QTEST_MAIN creates it before the
// first test runs. The moc file included after it is needed because the Q_OBJECT class is declared
// in a source file and not in a header.
QTEST_MAIN(TestStronaTrybu)
#include "test_stronatrybu.moc"

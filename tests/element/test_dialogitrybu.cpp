// The stand-alone mode dialogs as real widgets: the one-channel dialog of the
// VOM 8000 modules (views per channel kind, the record it writes on OK and
// only on OK) and the three small dialogs of the VOM, GUZ and GUB 7001.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QtTest>

#include "app/narzedzia.h"
#include "element/dialogtrybgub7001.h"
#include "element/dialogtrybguz7001.h"
#include "element/dialogtrybvom7001.h"
#include "element/dialogtrybvom8000.h"

namespace {

using Rekord = std::array<quint8, 9>;

// fromHex skips the spaces between bytes. Text shorter than nine bytes leaves the rest of the
// record 0, and bytes past the ninth are ignored.
Rekord rekord(const char* hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    Rekord r{};
    for (int i = 0; i < 9 && i < b.size(); ++i)
        r[size_t(i)] = quint8(b.at(i));
    return r;
}

QByteArray hex(const Rekord& r)
{
    return QByteArray(reinterpret_cast<const char*>(r.data()), 9).toHex(' ');
}

// Ends the whole run when the widget is missing, so callers can use the result without a null
// check.
template<typename T>
T* dziecko(QWidget* d, const char* nazwa)
{
    T* w = d->findChild<T*>(QLatin1String(nazwa));
    if (!w)
        qFatal("no child %s", nazwa);
    return w;
}

// Widgets of the dialog that the user sees, by object name.
QStringList widoczne(QWidget* d, const QStringList& nazwy)
{
    QStringList wynik;
    for (const QString& n : nazwy) {
        // A name the dialog lacks is left out just like a hidden widget. isVisibleTo(d) answers as
        // if d itself were shown, so the tests need not open the window.
        auto* w = d->findChild<QWidget*>(n);
        if (w && w->isVisibleTo(d))
            wynik << n;
    }
    return wynik;
}

// widoczne keeps this order, and the expected lists are compared element by element, so they must
// name the rows in the same order.
const QStringList wiersze = {"widgetTryb", "widgetCzasGorny", "widgetCzasWlaczenia", "widgetCzasWylaczenia",
                             "widgetCzasDolny", "widgetCzasWysterowania", "widgetCzasPrzerwy", "widgetIle",
                             "widgetStanPrzekaznika", "widgetKontrolaCiag", "widgetTryb2", "widgetTrybPracy",
                             "widgetSposob"};

// What a user's choice in a list does: the entry becomes current and the list
// reports it as activated.
void wybierz(QComboBox* c, int index)
{
    // setCurrentIndex does not emit activated, so a slot bound to that signal would not run
    // without the second line. The index goes first so that such a slot finds the new entry
    // current.
    c->setCurrentIndex(index);
    emit c->activated(index);
}

void kliknij(QDialog* d, QDialogButtonBox::StandardButton b)
{
    dziecko<QDialogButtonBox>(d, "buttonBox")->button(b)->click();
}

QString czas(QWidget* d, const char* min, const char* sek)
{
    return QStringLiteral("%1:%2").arg(dziecko<QSpinBox>(d, min)->value()).arg(dziecko<QSpinBox>(d, sek)->value());
}

} // namespace

// The VOM 8000 dialog gets a pointer to a record that is local to the test and writes through it
// on OK, so the record must live until the button is clicked. Those dialogs made with new delete
// themselves once closed, from the event loop, which is why the tests read the record but not the
// dialog after kliknij.
class TestDialogiTrybu : public QObject
{
    Q_OBJECT

private slots:
    void kodekKanaluWTamZPowrotem();
    void kodekKanaluZachowujeNieznaneBity();
    void widokiWyjscia_data();
    void widokiWyjscia();
    void okZapisujeCzasyWidoczne_data();
    void okZapisujeCzasyWidoczne();
    void wylaczenieWyjsciaZerujeCzasy();
    void wpisanyTrybNieZmieniaBitow();
    void wejscieHv();
    void wejscieZwykle();
    void anulujNicNieZapisuje();
    void brakTypu();
    void tytulyIRamkaOkna();
    void okBezRekorduNicNieRobi();
    void gub7001_data();
    void gub7001();
    void gub7001Anuluj();
    void vom7001IGuz7001();
};

void TestDialogiTrybu::kodekKanaluWTamZPowrotem()
{
    // Every record whose unused input bits are clear and whose times the
    // element can store exactly comes back byte for byte.
    QRandomGenerator los{7};
    for (int i = 0; i < 5000; ++i) {
        Rekord r;
        for (auto& b : r)
            b = quint8(los.bounded(256));
        // Only bits 5-7 of the two input bytes survive decoding, so the lower five are cleared
        // here; otherwise the comparison below would fail on them.
        r[0] &= 0xE0;
        r[1] &= 0xE0;
        // Below 127 s the element's code counts seconds; 0x7F and the tens
        // codes 0x80 to 0x8C are read right but written back as seconds.
        for (int t = 5; t <= 7; ++t) {
            // 0x7E, 126 s, is the largest plain seconds count that comes back unchanged. Codes
            // from 0x8D, 130 s, up are tens that also survive, so they stay in the test.
            if (r[size_t(t)] == 0x7F || (r[size_t(t)] >= 0x80 && r[size_t(t)] <= 0x8C))
                r[size_t(t)] = 0x7E;
        }
        ParametryKanalu p;
        DialogTrybVom8000::dekodujKanal(r.data(), p);
        Rekord w{};
        // kodujKanal leaves bits 0-1 of the output byte as it finds them. Starting from 0 would
        // lose them and fail for records that have them set.
        w[2] = r[2];
        DialogTrybVom8000::kodujKanal(p, w.data());
        QCOMPARE(hex(w), hex(r));
    }
    // 127 s exists only as a seconds count; it is stored again in tens.
    // 120 s in tens comes back as a seconds count.
    ParametryKanalu p;
    DialogTrybVom8000::dekodujKanal(rekord("00 00 00 00 00 7f 00 00 00").data(), p);
    QCOMPARE(p.czas1Min, 2);
    QCOMPARE(p.czas1Sek, 7);
    Rekord w{};
    DialogTrybVom8000::kodujKanal(p, w.data());
    // 2 min 7 s is 127 s: 12 whole tens give 0x80 + 12 = 0x8C, and the odd 7 s are dropped.
    QCOMPARE(int(w[5]), 0x8C);
    p.czas1Sek = 6;
    DialogTrybVom8000::kodujKanal(p, w.data());
    QCOMPARE(int(w[5]), 0x7E);
    DialogTrybVom8000::dekodujKanal(rekord("00 00 00 00 00 8c 00 00 00").data(), p);
    DialogTrybVom8000::kodujKanal(p, w.data());
    // 0x8C is 12 tens, 120 s. That is below 127, so it is written as the plain count 0x78.
    QCOMPARE(int(w[5]), 0x78);
}

void TestDialogiTrybu::kodekKanaluZachowujeNieznaneBity()
{
    ParametryKanalu p;
    // 0x6f is 0110 1111: bits 5-6 hold mode 3, bits 2-3 safe state 3, and bit 4, the continuity
    // check, is clear. Bytes 3 and 4 form one number, high byte first.
    DialogTrybVom8000::dekodujKanal(rekord("ff ff 6f 12 34 00 00 00 07").data(), p);
    QCOMPARE(p.parametr16, 0x1234);
    QCOMPARE(int(p.trybWyjscia), 3);
    QCOMPARE(int(p.stanBezpieczny), 3);
    QCOMPARE(int(p.liczbaCykli), 7);
    // A mode or safe state beyond the list keeps the element's bits; bits 0-1
    // of the output byte are never touched.
    p.trybWyjscia = 4;
    p.stanBezpieczny = 5;
    p.kontrolaCiaglosci = 0;
    Rekord w = rekord("00 00 4b 00 00 00 00 00 00");
    DialogTrybVom8000::kodujKanal(p, w.data());
    // The kept bits are those of the target, not of the record decoded: 0x4b has mode 2 and safe
    // state 2 where 0x6f had 3 and 3. The input bytes shrink from ff to e0.
    QCOMPARE(hex(w), QByteArray("e0 e0 4b 12 34 00 00 00 07"));
    p.trybWyjscia = 1;
    p.stanBezpieczny = 1;
    p.wyjscieNieaktywne = 1;
    DialogTrybVom8000::kodujKanal(p, w.data());
    // 0x80 for inactive, 0x20 for mode 1, 0x04 for safe state 1 and the 0x03 already in the target
    // add up to 0xa7.
    QCOMPARE(hex(w), QByteArray("e0 e0 a7 12 34 00 00 00 07"));
}

// Qt Test runs this first and calls widokiWyjscia once per row. Bits 5-6 of the third byte pick
// the mode, 0 to 3, which the list shows as entries 1 to 4; bit 7 puts it on entry 0.
void TestDialogiTrybu::widokiWyjscia_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tryb");
    QTest::addColumn<QStringList>("wiersze");
    QTest::addColumn<QStringList>("czasy"); // switch-on, switch-off, activation, pause
    QTest::addColumn<int>("cykle");
    QTest::addColumn<QByteArray>("zapis");
    QTest::newRow("nieaktywne") << QByteArray("80 80 80 00 00 00 00 00 00") << "wyjście nieaktywne"
                                << QStringList{"widgetTryb"} << QStringList{"0:0", "0:0", "0:0", "0:0"} << 0
                                << QByteArray("80 80 80 00 00 00 00 00 00");
    // 0x8c in the seventh byte is 12 tens, shown as 2:0 and written back as 0x78, the same 120 s.
    QTest::newRow("ciagly") << QByteArray("80 80 00 00 00 05 8c 00 00") << "ciągły"
                            << QStringList{"widgetTryb", "widgetCzasGorny", "widgetCzasWlaczenia",
                                           "widgetCzasWylaczenia", "widgetStanPrzekaznika", "widgetKontrolaCiag"}
                            << QStringList{"0:5", "2:0", "0:0", "0:0"} << 0 << QByteArray("80 80 00 00 00 05 78 00 00");
    // The seventh byte serves two rows: a switch-off time in "ciągły", an activation time here,
    // where 0x92 is 18 tens or 3 min. The pause 0x14 has no row in this view, so its box reads 0:0
    // and OK keeps the byte.
    QTest::newRow("impulsowy") << QByteArray("80 80 20 00 00 0a 92 14 00") << "impulsowy"
                               << QStringList{"widgetTryb", "widgetCzasGorny", "widgetCzasWlaczenia",
                                              "widgetCzasDolny", "widgetCzasWysterowania", "widgetKontrolaCiag"}
                               << QStringList{"0:10", "0:0", "3:0", "0:0"} << 0 << QByteArray("80 80 20 00 00 0a 92 14 00");
    QTest::newRow("cykliczny") << QByteArray("80 80 40 00 00 00 00 1e 00") << "cykliczny"
                               << QStringList{"widgetTryb", "widgetCzasGorny", "widgetCzasWlaczenia",
                                              "widgetCzasDolny", "widgetCzasWysterowania", "widgetCzasPrzerwy",
                                              "widgetKontrolaCiag"}
                               << QStringList{"0:0", "0:0", "0:0", "0:30"} << 0 << QByteArray("80 80 40 00 00 00 00 1e 00");
    QTest::newRow("cykliczny skonczony") << QByteArray("80 80 60 00 00 00 00 8c 05") << "cykliczny skończony"
                                         << QStringList{"widgetTryb", "widgetCzasGorny", "widgetCzasWlaczenia",
                                                        "widgetCzasDolny", "widgetCzasWysterowania",
                                                        "widgetCzasPrzerwy", "widgetIle", "widgetKontrolaCiag"}
                                         << QStringList{"0:0", "0:0", "0:0", "2:0"} << 5
                                         << QByteArray("80 80 60 00 00 00 00 78 05");
}

void TestDialogiTrybu::widokiWyjscia()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, tryb);
    QFETCH(QStringList, wiersze);
    QFETCH(QStringList, czasy);
    QFETCH(int, cykle);
    QFETCH(QByteArray, zapis);
    Rekord r = rekord(bajty.constData());
    auto* d = new DialogTrybVom8000;
    QPointer<DialogTrybVom8000> wsk(d);
    d->ustaw(DialogTrybVom8000::Wyjscie, 1, r.data());
    QCOMPARE(dziecko<QComboBox>(d, "comboBoxWyj")->currentText(), tryb);
    // The fetched wiersze hides the list of the same name at file scope, hence the :: on the first
    // one.
    QCOMPARE(widoczne(d, ::wiersze), wiersze);
    QCOMPARE((QStringList{czas(d, "czasOpozWlaczMinSpinBox", "czasOpozWlaczSekSpinBox"),
                          czas(d, "czasOpozWylMinSpinBox", "czasOpozWylSekSpinBox"),
                          czas(d, "czasWysterowaniaMinSpinBox", "czasWysterowaniaSekSpinBox"),
                          czas(d, "czasPrzerwyMinSpinBox", "czasPrzerwySekSpinBox")}),
             czasy);
    QCOMPARE(dziecko<QSpinBox>(d, "liczbaCykliSpinBox")->value(), cykle);
    // Accepting without a change writes the record back: a time the view
    // never showed keeps its byte, 120 s goes back as a seconds count.
    kliknij(d, QDialogButtonBox::Ok);
    // Compared before the event loop runs: the click itself has to store the record, while the
    // dialog goes only in the wait that follows.
    QCOMPARE(hex(r), zapis);
    QTRY_VERIFY(wsk.isNull());
}

void TestDialogiTrybu::okZapisujeCzasyWidoczne_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("pokazany");
    QTest::addColumn<QByteArray>("zapis");
    // Tens of seconds from 2 min on, and boxes that stop at 20 min 50 s.
    QTest::newRow("59 s") << QByteArray("80 80 00 00 00 3b 00 00 00") << "0:50"
                          << QByteArray("80 80 00 00 00 32 00 00 00");
    // 0xff is 127 tens, 21 min 10 s. The minutes box stops at 20, so 20:10 is shown, and OK stores
    // that: 1210 s, 121 tens, 0x80 + 0x79 = 0xf9.
    QTest::newRow("21 min 10 s") << QByteArray("80 80 00 00 00 ff 00 00 00") << "20:10"
                                 << QByteArray("80 80 00 00 00 f9 00 00 00");
    QTest::newRow("2 min 7 s") << QByteArray("80 80 00 00 00 7f 00 00 00") << "2:7"
                               << QByteArray("80 80 00 00 00 8c 00 00 00");
}

void TestDialogiTrybu::okZapisujeCzasyWidoczne()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, pokazany);
    QFETCH(QByteArray, zapis);
    Rekord r = rekord(bajty.constData());
    auto* d = new DialogTrybVom8000;
    d->ustaw(DialogTrybVom8000::Wyjscie, 1, r.data());
    QCOMPARE(czas(d, "czasOpozWlaczMinSpinBox", "czasOpozWlaczSekSpinBox"), pokazany);
    kliknij(d, QDialogButtonBox::Ok);
    // A time in view is stored as its box holds it, even if nobody touched it: 59 s was cut to 50
    // on opening and leaves as 0x32.
    QCOMPARE(hex(r), zapis);
}

void TestDialogiTrybu::wylaczenieWyjsciaZerujeCzasy()
{
    // "cykliczny" with a pause, switched to "ciągły": the pause is no longer
    // shown and is written as 0; the switch-on and activation times stay.
    Rekord r = rekord("80 80 40 00 00 05 0a 1e 00");
    auto* d = new DialogTrybVom8000;
    d->ustaw(DialogTrybVom8000::Wyjscie, 2, r.data());
    wybierz(dziecko<QComboBox>(d, "comboBoxWyj"), 1);
    QVERIFY(dziecko<QWidget>(d, "widgetStanPrzekaznika")->isVisibleTo(d));
    // The 0x0a was the activation time of "cykliczny". The same byte holds the switch-off time of
    // "ciągły", so the 10 s move to the other row.
    QCOMPARE(czas(d, "czasOpozWylMinSpinBox", "czasOpozWylSekSpinBox"), QStringLiteral("0:10"));
    kliknij(d, QDialogButtonBox::Ok);
    QCOMPARE(hex(r), QByteArray("80 80 00 00 00 05 0a 00 00"));

    // Switching off keeps the last mode in bits 5-6 and zeroes the times shown.
    Rekord r2 = rekord("80 80 50 00 00 05 0a 1e 03");
    auto* d2 = new DialogTrybVom8000;
    d2->ustaw(DialogTrybVom8000::Wyjscie, 2, r2.data());
    wybierz(dziecko<QComboBox>(d2, "comboBoxWyj"), 0);
    QCOMPARE(widoczne(d2, wiersze), QStringList{"widgetTryb"});
    kliknij(d2, QDialogButtonBox::Ok);
    // 0x50 only gains bit 7 and so becomes 0xd0, its continuity bit included. The count 3 had no
    // row in "cykliczny" and is kept.
    QCOMPARE(hex(r2), QByteArray("80 80 d0 00 00 00 00 00 03"));

    // The continuity box feeds the record.
    Rekord r3 = rekord("80 80 00 00 00 00 00 00 00");
    auto* d3 = new DialogTrybVom8000;
    d3->ustaw(DialogTrybVom8000::Wyjscie, 2, r3.data());
    dziecko<QCheckBox>(d3, "checkBox_2")->click();
    kliknij(d3, QDialogButtonBox::Ok);
    QCOMPARE(hex(r3), QByteArray("80 80 10 00 00 00 00 00 00"));
}

void TestDialogiTrybu::wpisanyTrybNieZmieniaBitow()
{
    // The mode list is editable: a typed entry lands beyond the five modes,
    // the view shows "ciągły" and the mode bits stay as the element had them.
    Rekord r = rekord("80 80 40 00 00 00 00 00 00");
    auto* d = new DialogTrybVom8000;
    d->ustaw(DialogTrybVom8000::Wyjscie, 1, r.data());
    auto* lista = dziecko<QComboBox>(d, "comboBoxWyj");
    lista->addItem(QStringLiteral("inny"));
    // Entries 1 to 4 stand for the four values that fit bits 5-6. Index 5 has none, so 0x40 must
    // still be there after OK.
    wybierz(lista, 5);
    QCOMPARE(lista->currentText(), QStringLiteral("ciągły"));
    QVERIFY(dziecko<QWidget>(d, "widgetStanPrzekaznika")->isVisibleTo(d));
    kliknij(d, QDialogButtonBox::Ok);
    QCOMPARE(hex(r), QByteArray("80 80 40 00 00 00 00 00 00"));
}

void TestDialogiTrybu::wejscieHv()
{
    Rekord r = rekord("bf 80 80 00 00 00 00 00 00");
    auto* d = new DialogTrybVom8000;
    d->ustaw(DialogTrybVom8000::WejscieHV, 0, r.data());
    auto* lista = dziecko<QComboBox>(d, "comboBox_2");
    QCOMPARE(lista->currentText(), QStringLiteral("nieaktywne"));
    QCOMPARE(widoczne(d, wiersze), (QStringList{"widgetTryb2", "widgetTrybPracy"}));
    wybierz(lista, 1);
    // The row widgetSposob appears for entry 1 and must go again when entry 2 follows, so the view
    // has to be worked out anew on each choice.
    QCOMPARE(widoczne(d, wiersze), (QStringList{"widgetTryb2", "widgetTrybPracy", "widgetSposob"}));
    wybierz(lista, 2);
    QCOMPARE(widoczne(d, wiersze), (QStringList{"widgetTryb2", "widgetTrybPracy"}));
    kliknij(d, QDialogButtonBox::Ok);
    // The HV byte gets the alarm bit; the input byte keeps bits 5-7 as read.
    QCOMPARE(hex(r), QByteArray("a0 40 80 00 00 00 00 00 00"));

    Rekord r2 = rekord("80 80 80 00 00 00 00 00 00");
    auto* d2 = new DialogTrybVom8000;
    d2->ustaw(DialogTrybVom8000::WejscieHV, 3, r2.data());
    wybierz(dziecko<QComboBox>(d2, "comboBox_2"), 1);
    kliknij(d2, QDialogButtonBox::Ok);
    // Entry 1 is neither inactive nor alarm, so both bits are clear and byte 1 becomes 0x00.
    QCOMPARE(hex(r2), QByteArray("80 00 80 00 00 00 00 00 00"));
}

void TestDialogiTrybu::wejscieZwykle()
{
    // An alarm input opens on "alarmowe"; "nieaktywne" sets only the
    // inactive bit and keeps the alarm bit.
    Rekord r = rekord("60 80 80 00 00 00 00 00 00");
    auto* d = new DialogTrybVom8000;
    d->ustaw(DialogTrybVom8000::Wejscie, 1, r.data());
    auto* lista = dziecko<QComboBox>(d, "comboBox_2");
    QCOMPARE(lista->currentText(), QStringLiteral("alarmowe"));
    QVERIFY(!dziecko<QWidget>(d, "widgetSposob")->isVisibleTo(d));
    wybierz(lista, 0);
    kliknij(d, QDialogButtonBox::Ok);
    QCOMPARE(hex(r), QByteArray("e0 80 80 00 00 00 00 00 00"));
}

void TestDialogiTrybu::anulujNicNieZapisuje()
{
    // OK would change this record even without an edit: the low input bits would go and 0x7f would
    // become 0x8c. An unchanged record therefore shows that Cancel wrote nothing.
    Rekord r = rekord("1f 3f 6d 12 34 7f 3b ff 09");
    const Rekord przed = r;
    auto* d = new DialogTrybVom8000;
    QPointer<DialogTrybVom8000> wsk(d);
    d->ustaw(DialogTrybVom8000::Wyjscie, 1, r.data());
    wybierz(dziecko<QComboBox>(d, "comboBoxWyj"), 1);
    dziecko<QSpinBox>(d, "czasOpozWlaczMinSpinBox")->setValue(7);
    kliknij(d, QDialogButtonBox::Cancel);
    QCOMPARE(hex(r), hex(przed));
    QTRY_VERIFY(wsk.isNull());
}

void TestDialogiTrybu::brakTypu()
{
    Rekord r = rekord("9f 80 80 00 00 00 00 00 00");
    auto* d = new DialogTrybVom8000;
    d->ustaw(DialogTrybVom8000::Brak, 1, r.data());
    QCOMPARE(dziecko<QLabel>(d, "labelTypNumer")->text(), QStringLiteral("Error.Brak typu."));
    for (const char* n : {"widgetTryb", "widgetTrybPracy", "widgetStanPrzekaznika", "widgetCzasWlaczenia",
                          "widgetCzasWylaczenia", "widgetKontrolaCiag", "widgetCzasDolny"})
        QVERIFY2(!dziecko<QWidget>(d, n)->isVisibleTo(d), n);
    // OK still writes the record as read: the unused input bits go.
    kliknij(d, QDialogButtonBox::Ok);
    QCOMPARE(hex(r), QByteArray("80 80 80 00 00 00 00 00 00"));

    // A kind beyond the three leaves the form as built.
    auto* d2 = new DialogTrybVom8000;
    d2->ustaw(7, 1, r.data());
    QCOMPARE(dziecko<QLabel>(d2, "labelTypNumer")->text(), QStringLiteral("Wyjście nr "));
    delete d2;
}

void TestDialogiTrybu::tytulyIRamkaOkna()
{
    Rekord r = rekord("80 80 80 00 00 00 00 00 00");
    const struct {
        int rodzaj;
        int numer;
        const char* tytul;
    } przypadki[] = {
        {DialogTrybVom8000::Wyjscie, 3, "Wyjście numer  3"},
        {DialogTrybVom8000::Wejscie, 12, "Wejście numer 12"},
        {DialogTrybVom8000::WejscieHV, 0, "Wejście HV numer  0"},
    };
    for (const auto& p : przypadki) {
        DialogTrybVom8000 d;
        // These dialogs live on the stack, where deletion on closing would free memory that is not
        // from the heap.
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        d.ustaw(p.rodzaj, p.numer, r.data());
        // The number is padded to two places, hence two blanks before 3 and one before 12.
        QCOMPARE(dziecko<QLabel>(&d, "labelTypNumer")->text(), QString::fromUtf8(p.tytul));
        QCOMPARE(d.windowTitle(), QStringLiteral("Tryb pracy - VOM 8000"));
        QVERIFY(d.isModal());
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
}

// One dialog never gets a record and the other gets a null one. OK must close the first and write
// to neither; for the second, getting past the click is the whole check.
void TestDialogiTrybu::okBezRekorduNicNieRobi()
{
    auto* d = new DialogTrybVom8000;
    QPointer<DialogTrybVom8000> wsk(d);
    kliknij(d, QDialogButtonBox::Ok);
    QTRY_VERIFY(wsk.isNull());
    auto* d2 = new DialogTrybVom8000;
    d2->ustaw(DialogTrybVom8000::Wyjscie, 1, nullptr);
    kliknij(d2, QDialogButtonBox::Ok);
}

// Bit i-1 belongs to input i and 1 means NC, so inputs 1 and 8 give 0x01 + 0x80 = 0x81. The first
// row starts from 0xFF to show that the result comes from the lists, not from the byte given.
void TestDialogiTrybu::gub7001_data()
{
    QTest::addColumn<int>("zapisany");
    QTest::addColumn<QVector<int>>("nc"); // inputs set to NC before OK
    QTest::addColumn<int>("wynik");
    QTest::newRow("wszystkie NO mimo bajtu") << 0xFF << QVector<int>{} << 0x00;
    QTest::newRow("1 i 8 NC") << 0x00 << QVector<int>{1, 8} << 0x81;
    QTest::newRow("wszystkie NC") << 0x00 << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8} << 0xFF;
}

void TestDialogiTrybu::gub7001()
{
    QFETCH(int, zapisany);
    QFETCH(QVector<int>, nc);
    QFETCH(int, wynik);
    DialogTrybGub7001 d;
    d.ustawTryb(quint8(zapisany));
    for (int i = 1; i <= 8; ++i) {
        auto* lista = dziecko<QComboBox>(&d, qPrintable(QStringLiteral("comboBox_%1").arg(i)));
        // The lists open on the byte given.
        QCOMPARE(lista->currentText(), QString::fromLatin1((zapisany >> (i - 1)) & 1 ? "NC" : "NO"));
        lista->setCurrentIndex(nc.contains(i) ? 1 : 0);
    }
    kliknij(&d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(d.trybPracy()), wynik);
}

void TestDialogiTrybu::gub7001Anuluj()
{
    DialogTrybGub7001 d;
    d.ustawTryb(0xA5);
    dziecko<QComboBox>(&d, "comboBox_2")->setCurrentIndex(1);
    kliknij(&d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // 0xA5 has bit 1 clear; with input 2 set to NC, OK would have given 0xA7. Cancel keeps the
    // byte given.
    QCOMPARE(int(d.trybPracy()), 0xA5);
    QCOMPARE(dziecko<QLabel>(&d, "label_3")->text(), QStringLiteral("Wejście 3"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Tryb pracy - GUB 7001"));
}

void TestDialogiTrybu::vom7001IGuz7001()
{
    DialogTrybVom7001 v;
    v.ustawTryb(0x5A);
    dziecko<QComboBox>(&v, "comboBox_2")->setCurrentIndex(3);
    kliknij(&v, QDialogButtonBox::Ok);
    QCOMPARE(v.result(), int(QDialog::Accepted));
    QCOMPARE(int(v.trybPracy()), 0x5A);
    QCOMPARE(dziecko<QComboBox>(&v, "comboBox_4")->count(), 4);
    QCOMPARE(dziecko<QComboBox>(&v, "comboBox_6")->count(), 2);
    QCOMPARE(dziecko<QComboBox>(&v, "comboBox_2")->itemText(0), QStringLiteral("2 sek"));
    QCOMPARE(v.windowTitle(), QStringLiteral("Tryb pracy - VOM 7001"));

    DialogTrybGuz7001 g;
    QCOMPARE(g.windowTitle(), QStringLiteral("Tryb pracy - GUZ 7001"));
    QCOMPARE(g.findChildren<QComboBox*>().size(), 0);
    kliknij(&g, QDialogButtonBox::Cancel);
    QCOMPARE(g.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestDialogiTrybu)
#include "test_dialogitrybu.moc"

/*
 * Checks the Funkcja classes by kind, module type, index and parameter, and the texts and log flag
 * of the operation codes. For the table-driven tests, a slot ending in _data fills the rows, and
 * the slot of the same name runs once per row and fetches the columns by name. The tests stale and
 * nazwy build their objects through utworz() and see them through the base class, so one loop
 * serves many kinds. The texts of a function are compared with the bytes already loaded in its
 * frame, which bajtyRamki() copies out.
 */
#include <QtTest>

#include "link/funkcje.h"
#include "link/operacje.h"

#include <memory>

namespace {

// The kinds as a module creates them; kinds 8, 13, 14 and 15 take a parameter.
std::unique_ptr<Funkcja> utworz(int rodzaj, int typ, int indeks = 0, int parametr = 0)
{
    // A kind without a case, such as 5, gives a null pointer. stale() checks for that before use,
    // but nazwy() dereferences the result at once, so its table may hold just the kinds listed
    // here.
    switch (rodzaj) {
    case 1: return std::make_unique<FunkcjaStatus>(typ, indeks);
    case 2: return std::make_unique<FunkcjaUstalTypLinii>(typ, indeks);
    case 3: return std::make_unique<FunkcjaZrobAutokonf>(typ, indeks);
    case 4: return std::make_unique<FunkcjaZadeklarowane>(typ, indeks);
    case 6: return std::make_unique<FunkcjaReqStatusKVT>(typ, indeks);
    case 7: return std::make_unique<FunkcjaUstawKonfLiniiKVT>(typ, indeks);
    case 8: return std::make_unique<FunkcjaZrobAutokonfKVT>(typ, indeks, parametr);
    case 9: return std::make_unique<FunkcjaUstawTrybpKVT>(typ, indeks);
    case 10: return std::make_unique<FunkcjaReqWlaczNasluchKVT>(typ, indeks);
    case 11: return std::make_unique<FunkcjaWlaczNasluchKVT>(typ, indeks);
    case 12: return std::make_unique<FunkcjaReczna>(typ, indeks);
    case 13: return std::make_unique<FunkcjaRozkazDoLinii>(typ, indeks, parametr);
    case 14: return std::make_unique<FunkcjaTestKVT>(typ, indeks, parametr);
    case 15: return std::make_unique<FunkcjaSczytajTopologKVT>(typ, indeks, parametr);
    case 16: return std::make_unique<FunkcjaResetKVT>(typ, indeks);
    case 17: return std::make_unique<FunkcjaDeklaracjaElementuKVT>(typ, indeks);
    case 18: return std::make_unique<FunkcjaKasowanieKVT>(typ, indeks);
    default: return nullptr;
    }
}

QByteArray bajtyRamki(const Funkcja& f)
{
    // The length is passed explicitly because the data contains zero bytes: without it, 41 37 00
    // 00 would be cut to 41 37 at the first zero.
    return QByteArray(reinterpret_cast<const char*>(f.daneRamki()->bajty()), f.daneRamki()->dlugosc());
}

// Shows that a text goes through the translator in the busy dialog's context.
class TlumaczTestowy : public QTranslator
{
public:
    // Qt asks an installed translator first. The EN: prefix makes a translated text differ from
    // its source, so the test can tell that the lookup really took place.
    QString translate(const char* kontekst, const char* tekst, const char*, int) const override
    {
        // A null string means "no translation here", and Qt then falls back to the source text. A
        // name looked up under another context would therefore come back without the prefix and
        // fail the test.
        if (QByteArray(kontekst) != "DialogZajety")
            return QString();
        // The source texts hold Polish letters in UTF-8, so a Latin-1 conversion would garble
        // "pętli".
        return QStringLiteral("EN:") + QString::fromUtf8(tekst);
    }
    // The base class reports itself empty as long as no translation file is loaded, and
    // installTranslator() returns false for an empty translator. Without this override the QVERIFY
    // on the installation would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order of
// declaration. A _data slot is not a test of its own; it is paired with its test by name alone, so
// both must be renamed together.
class TestFunkcje : public QObject
{
    Q_OBJECT

private slots:
    void stale_data();
    void stale();
    void nazwy_data();
    void nazwy();
    void rozkazDoLiniiWedlugIndeksu_data();
    void rozkazDoLiniiWedlugIndeksu();
    void testKVT_data();
    void testKVT();
    void nowyObiektGotowyDoWyslania();
    void nazwyOperacji_data();
    void nazwyOperacji();
    void nazwyOperacjiTlumaczone();
    void operacjeZLogiem();
};

void TestFunkcje::stale_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("domyslne");
    QTest::addColumn<QString>("slot0");
    QTest::addColumn<QByteArray>("bajty");
    // Builds one row from plain literals. The code passes through quint8 before it becomes an int,
    // so that a value above 0x7F would not turn negative where char is signed.
    auto wiersz = [](int rodzaj, char kod, const char* domyslne, const char* slot0, const char* hex) {
        QTest::addRow("kind %d", rodzaj) << rodzaj << int(quint8(kod)) << QString::fromLatin1(domyslne)
                                         << QString::fromLatin1(slot0) << QByteArray::fromHex(hex);
    };
    wiersz(1, 'C', "42", "42", "42");
    // The default text and the text of slot 0 may differ: here slot 0 adds two groups. A one-digit
    // group still stands for a whole byte, so "41 37 0 0" is sent as 41 37 00 00.
    wiersz(2, 'p', "41 37", "41 37 0 0", "41370000");
    wiersz(3, 'A', "41 30", "41 30 01", "413001");
    wiersz(4, 'A', "40 33", "40 33", "4033");
    wiersz(6, '!', "30 21", "30 21 0", "302100");
    wiersz(7, 0x20, "31 20", "31 20", "3120");
    wiersz(8, '1', "31 23 8", "31 23 8 0", "31230800");
    wiersz(9, '1', "31 23", "31 23 0 0 0", "3123000000");
    wiersz(10, '0', "30 22", "30 22 0", "302200");
    wiersz(11, '1', "31 22", "31 22 0", "312200");
    wiersz(12, 'C', "41", "41", "41");
    wiersz(13, '1', "31 40", "31 40", "3140");
    // Kind 14 has no row in this table, because its slot 0 contains the parameter; testKVT()
    // covers it. Here the last groups d and 0 become the bytes 0D and 00.
    wiersz(15, '1', "31 23 d", "31 23 d 0", "31230d00");
    wiersz(16, '1', "31 90", "31 90", "3190");
    wiersz(17, '1', "31 28", "31 28", "3128");
    wiersz(18, '1', "31 43", "31 43", "3143");
}

void TestFunkcje::stale()
{
    QFETCH(int, rodzaj);
    QFETCH(int, kod);
    QFETCH(QString, domyslne);
    QFETCH(QString, slot0);
    QFETCH(QByteArray, bajty);
    // The expected values have no column for the module type: codes, texts and bytes must be the
    // same for 64, 65 and 69. The type matters for the name, which nazwy() checks.
    for (int typ : {64, 65, 69}) {
        const auto f = utworz(rodzaj, typ, 3, 0);
        QVERIFY(f);
        QCOMPARE(f->rodzaj(), rodzaj);
        QCOMPARE(int(f->kodOdpowiedzi()), kod);
        QCOMPARE(f->typModulu(), typ);
        QCOMPARE(f->indeks(), 3);
        QCOMPARE(f->parametr(), 0);
        QCOMPARE(f->daneDomyslne(), domyslne);
        QCOMPARE(f->daneSlotu(0), slot0);
        QCOMPARE(bajtyRamki(*f), bajty);
        // Slot 0 is the one a new object fills; the slots from 1 up to liczbaSlotow - 1 must start
        // empty.
        for (int j = 1; j < Funkcja::liczbaSlotow; ++j)
            QVERIFY(f->daneSlotu(j).isEmpty());
    }
}

void TestFunkcje::nazwy_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QString>("modulLinii");
    QTest::addColumn<QString>("tester");
    QTest::addColumn<QString>("inny");
    // A kind without a name for some module type answers with one of two texts, and which one
    // depends on the kind. Kind 2 gives the Polish text for a foreign type, kind 3 the English
    // one, so the two cannot be swapped or merged without changing the results.
    const QString pl = QStringLiteral("Błąd!");
    const QString en = QStringLiteral("Error!");
    auto wiersz = [](int rodzaj, const QString& linii, const QString& tester, const QString& inny) {
        QTest::addRow("kind %d", rodzaj) << rodzaj << linii << tester << inny;
    };
    wiersz(1, "H_REQ_STATUS", "H_REQ_STATUS", pl);
    wiersz(2, "L_QNT_USTAL_TYP_LINII", "L_KVT_USTAL_TYP_LINII", pl);
    wiersz(3, "L_QNT_ZROB_AUTOKONF", "L_KVT_ZROB_AUTOKONF", en);
    wiersz(4, "L_REQ_QNT_ZADEKLAROWANE", "L_REQ_KVT_ZADEKLAROWANE", en);
    wiersz(6, pl, "LKVT_STATUS", pl);
    wiersz(7, pl, "HKVT_MESSAGE LKVT_USTAW_KONF_LINII", pl);
    wiersz(8, en, "LKVT_ZROB_AUTOKONF", en);
    wiersz(9, en, "LKVT_USTAW_TRYBP", en);
    wiersz(10, en, "HREQ_KVT_MESSAGE LKVT_WLACZ_NASLUCH", en);
    wiersz(11, en, "HKVT_MESSAGE LKVT_WLACZ_NASLUCH", en);
    wiersz(12, "L_QNT_RECZNA", "L_KVT_RECZNA", en);
    wiersz(13, en, "LKVT_ROZKAZ_DO_LINII_STATUS", en);
    wiersz(14, en, "TEST_KVT_CIAG_LIN_MINUS", en);
    wiersz(15, en, "LKVT_SCZYTAJ_TOPOLOG", en);
    // From kind 16 on the name does not depend on the module type, so even type -1 gets the proper
    // name instead of an error text.
    wiersz(16, "RESET_KVT", "RESET_KVT", "RESET_KVT");
    wiersz(17, "DEKLARACJA_ELEMENTU_KVT", "DEKLARACJA_ELEMENTU_KVT", "DEKLARACJA_ELEMENTU_KVT");
    wiersz(18, "KASOWANIE_KVT", "KASOWANIE_KVT", "KASOWANIE_KVT");
}

void TestFunkcje::nazwy()
{
    QFETCH(int, rodzaj);
    QFETCH(QString, modulLinii);
    QFETCH(QString, tester);
    QFETCH(QString, inny);
    // Kind 13 at index 0 and kind 14 for test 2 name themselves; the others ignore both.
    const int parametr = rodzaj == 14 ? 2 : 0;
    QCOMPARE(utworz(rodzaj, 64, 0, parametr)->nazwa(), modulLinii);
    QCOMPARE(utworz(rodzaj, 65, 0, parametr)->nazwa(), modulLinii);
    QCOMPARE(utworz(rodzaj, 69, 0, parametr)->nazwa(), tester);
    // These types lie right beside 64, 65 and 69 or far outside. They would expose a range test
    // such as 64 to 69 where the exact values are needed.
    for (int typ : {0, 63, 66, 68, 70, -1})
        QCOMPARE(utworz(rodzaj, typ, 0, parametr)->nazwa(), inny);
}

void TestFunkcje::rozkazDoLiniiWedlugIndeksu_data()
{
    QTest::addColumn<int>("indeks");
    QTest::addColumn<int>("parametr");
    QTest::addColumn<QString>("nazwa");
    const QString en = QStringLiteral("Error!");
    // Index and sub-command as the tester creates them: 6 and 5 swapped.
    const int parametry[] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const QMap<int, QString> nazwy = {
        {0, "LKVT_ROZKAZ_DO_LINII_STATUS"},
        {1, "LKVT_ROZKAZ_DO_LINII_LED_ZOLTA"},
        {2, "LKVT_ROZKAZ_DO_LINII_LED_CZERWONA"},
        {3, "LKVT_ROZKAZ_DO_LINII_RAV_PYTAJ"},
        {4, "LKVT_ROZKAZ_DO_LINII_RAV_RESET"},
        {10, "LKVT_ROZKAZ_DO_LINII_SYLNALIZACJA_AKUSTYCZNA_ON"},
        {11, "LKVT_ROZKAZ_DO_LINII_SYLNALIZACJA_AKUSTYCZNA_OFF"},
        {12, "LKVT_ROZKAZ_DO_LINII_PARAMETRY_MIERZONE"},
        {13, "LKVT_ROZKAZ_DO_LINII_PARAMETRY_MIERZONE_2"},
    };
    // An index missing from the map expects the error text: index 5, with parameter 6, is one of
    // them. The loop bound of 18 equals the length of parametry and has to change with it.
    for (int i = 0; i < 18; ++i)
        QTest::addRow("index %d", i) << i << parametry[i] << nazwy.value(i, en);
    QTest::newRow("index 18") << 18 << 18 << en;
    // Parameter 0 goes with a valid name at index 0, yet the error text is expected here. This
    // shows that the name follows the index and not the parameter.
    QTest::newRow("index -1") << -1 << 0 << en;
}

void TestFunkcje::rozkazDoLiniiWedlugIndeksu()
{
    QFETCH(int, indeks);
    QFETCH(int, parametr);
    QFETCH(QString, nazwa);
    FunkcjaRozkazDoLinii f(69, indeks, parametr);
    QCOMPARE(f.nazwa(), nazwa);
    QCOMPARE(f.indeks(), indeks);
    QCOMPARE(f.parametr(), parametr);
    QCOMPARE(f.daneSlotu(0), QStringLiteral("31 40"));
    // Type 64 has no name for this function at any index in the table, not even where the tester
    // has one.
    QCOMPARE(FunkcjaRozkazDoLinii(64, indeks, parametr).nazwa(), QStringLiteral("Error!"));
}

void TestFunkcje::testKVT_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("slot0");
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("nazwa");
    const QString en = QStringLiteral("Error!");
    QTest::newRow("2") << 2 << "31 23 2" << QByteArray::fromHex("312302") << "TEST_KVT_CIAG_LIN_MINUS";
    QTest::newRow("3") << 3 << "31 23 3" << QByteArray::fromHex("312303") << "TEST_KVT_CIAG_LIN_PLUS";
    QTest::newRow("4") << 4 << "31 23 4" << QByteArray::fromHex("312304") << "TEST_KVT_DOZIEM_MINUS";
    QTest::newRow("5") << 5 << "31 23 5" << QByteArray::fromHex("312305") << "TEST_KVT_DOZIEM_PLUS";
    // The parameter is written in hexadecimal: 16 becomes the group 10 and the byte 0x10. A
    // decimal conversion would give 16 here and would go unnoticed in the rows below 10.
    QTest::newRow("16") << 16 << "31 23 10" << QByteArray::fromHex("312310") << "TEST_KVT_POMIAR_R";
    QTest::newRow("6") << 6 << "31 23 6" << QByteArray::fromHex("312306") << "TEST_KVT_PETLI";
    QTest::newRow("7") << 7 << "31 23 7" << QByteArray::fromHex("312307") << "TEST_KVT_POMIAR_I_U";
    // A test without a name still loads a complete frame: 11 gives 31 23 0B, and just the name is
    // the error text.
    QTest::newRow("11") << 11 << "31 23 b" << QByteArray::fromHex("31230b") << en;
    QTest::newRow("12") << 12 << "31 23 c" << QByteArray::fromHex("31230c") << en;
    QTest::newRow("9") << 9 << "31 23 9" << QByteArray::fromHex("312309") << en;
    QTest::newRow("10") << 10 << "31 23 a" << QByteArray::fromHex("31230a") << en;
}

void TestFunkcje::testKVT()
{
    QFETCH(int, test);
    QFETCH(QString, slot0);
    QFETCH(QByteArray, bajty);
    QFETCH(QString, nazwa);
    FunkcjaTestKVT f(69, 5, test);
    QCOMPARE(f.rodzaj(), 14);
    QCOMPARE(f.parametr(), test);
    // The default text stays without the test number; the number is added in slot 0, from which
    // the frame bytes follow.
    QCOMPARE(f.daneDomyslne(), QStringLiteral("31 23"));
    QCOMPARE(f.daneSlotu(0), slot0);
    QCOMPARE(bajtyRamki(f), bajty);
    QCOMPARE(f.nazwa(), nazwa);
    QCOMPARE(FunkcjaTestKVT(65, 5, test).nazwa(), QStringLiteral("Error!"));
}

void TestFunkcje::nowyObiektGotowyDoWyslania()
{
    // Loaded but not flagged: a window or the repetition raises the flag.
    FunkcjaZrobAutokonfKVT f(69, 0, 0);
    QCOMPARE(bajtyRamki(f), QByteArray::fromHex("31230800"));
    QVERIFY(!f.daneRamki()->doWyslania());
    QVERIFY(!f.daneRamki()->wyslana());
    QVERIFY(f.daneRamki()->rejestrowanie());
    QVERIFY(!f.powtarzanie(0));
    QCOMPARE(f.okres(0), 5000);
    // The parameter is stored, the texts stay those of operation 8.
    FunkcjaSczytajTopologKVT t(69, 0, 7);
    QCOMPARE(t.parametr(), 7);
    QCOMPARE(t.daneSlotu(0), QStringLiteral("31 23 d 0"));
}

void TestFunkcje::nazwyOperacji_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("0") << 0 << "Czekaj...";
    QTest::newRow("2") << 2 << "Test ciągłości linii [L-,P-]";
    QTest::newRow("3") << 3 << "Test ciągłości linii [L+,P+]";
    QTest::newRow("4") << 4 << "Test doziemenia [L-,P-]";
    QTest::newRow("5") << 5 << "Test doziemenia [L+,P+]";
    QTest::newRow("6") << 6 << "Test pętli";
    QTest::newRow("7") << 7 << "Pomiar prądu i napięcia";
    QTest::newRow("8") << 8 << "Autokonfiguracja linii";
    QTest::newRow("11") << 11 << "Lokalizacja izolującego elementu";
    QTest::newRow("12") << 12 << "Lokalizacja zakłócającego elementu";
    QTest::newRow("16") << 16 << "Pomiar rezystancji linii";
    // None of these codes has a name. The value -8 shows that the sign is not dropped, which would
    // turn it into operation 8. Code 13 is nameless too, although operacjeZLogiem() expects it
    // among the operations with a log.
    for (int kod : {1, 9, 10, 13, 14, 15, 17, 255, -1, -8})
        QTest::addRow("%d", kod) << kod << "Error";
}

void TestFunkcje::nazwyOperacji()
{
    QFETCH(int, kod);
    QFETCH(QString, nazwa);
    QCOMPARE(nazwaOperacji(kod), nazwa);
}

void TestFunkcje::nazwyOperacjiTlumaczone()
{
    // The translator lives on the stack. If a comparison below fails and leaves the function
    // early, the QTranslator destructor still removes it from the application, so later tests do
    // not see it.
    TlumaczTestowy tlumacz;
    QVERIFY(QCoreApplication::installTranslator(&tlumacz));
    QCOMPARE(nazwaOperacji(6), QStringLiteral("EN:Test pętli"));
    QCOMPARE(nazwaOperacji(99), QStringLiteral("EN:Error"));
    QCoreApplication::removeTranslator(&tlumacz);
    // The source text must return after the removal, which means a name is translated at each call
    // and may not be cached.
    QCOMPARE(nazwaOperacji(6), QStringLiteral("Test pętli"));
}

void TestFunkcje::operacjeZLogiem()
{
    QList<int> zLogiem;
    for (int kod = -40; kod <= 40; ++kod) {
        if (czyOperacjaZLogiem(kod))
            zLogiem << kod;
    }
    // Comparing the whole list catches both a missing code and an extra one, negative values
    // included. The outer parentheses keep the commas in the braces from splitting the macro
    // arguments.
    QCOMPARE(zLogiem, (QList<int>{2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 16}));
    // The extremes would expose a lookup that uses the code as an index or a shift count before
    // checking its range.
    QVERIFY(!czyOperacjaZLogiem(INT_MIN));
    QVERIFY(!czyOperacjaZLogiem(INT_MAX));
}

// The main function creates a QCoreApplication without a GUI, which installTranslator() needs.
QTEST_GUILESS_MAIN(TestFunkcje)
#include "test_funkcje.moc"

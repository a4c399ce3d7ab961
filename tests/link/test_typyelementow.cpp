/*
 * Checks what the element list and the line state list show for a type code, a subtype or a line
 * state: name, icon path, picture, and the fault, service and halotron flags. The expected values
 * stand in tables here, and Qt Test feeds them row by row from the _data slots to the slot of the
 * same name. Each row builds a fresh element, sets its status bytes and compares what the program
 * answers. The picture comparisons rest on zasobyIkon, which proves that the files can be told
 * apart. The last test repeats chosen cases with literal values, independent of the tables.
 */
#include <QtTest>

#include "link/elementlinii.h"
#include "link/typyelementow.h"

#include <QIcon>
#include <QImage>

namespace {

const QString katalogTypow = QStringLiteral(":/new/prefix5/grafika/list_icons/");
const QString katalogStanu = QStringLiteral(":/new/prefix6/grafika/stanLinii/");

// One expected row. The masks and flags say how the element must answer to its status bytes, and
// tabelaTypow tries them bit by bit.
struct Typ
{
    int kod;
    const char* nazwa;
    const char* ikona;
    // Bits of the stan2 byte that each report a fault on their own: 0xA0 means bits 5 and 7, 0xA2
    // adds bit 1.
    int maskaUszkodzenia;
    // True where the value 3 in extended state byte 82, 85 or 86 must also count as a fault.
    bool stanRozszerzony;
    // Bits of the same stan2 byte that report service: 0x10 is bit 4, and 0x12 is bits 1 and 4.
    int maskaSerwisu;
    // True where bit 2 of stan2 must report the halotron; for the other types that bit must not.
    bool halotron;
};

// The type table as the element lists show it, written out here on its own so
// that a slip in the program's table shows as a difference.
const Typ typy[] = {
    {0, "   -    ", "pusty_20.png", 0x00, false, 0x00, false},
    {1, "MIV-7046", "nax20.png", 0xA0, false, 0x10, false},
    {2, "BEQ-7046", "nax20.png", 0xA0, false, 0x10, false},
    {3, "DEX-7046", "nax20.png", 0xA0, false, 0x00, false},
    {4, "ZAF-7046", "ZAF20.png", 0xA0, false, 0x00, false},
    {5, "KEM-7001", "nax20.png", 0xA0, false, 0x00, false},
    {6, "TIR-7046", "nax20.png", 0xA0, false, 0x10, false},
    {7, "WEN-7046", "wen20.png", 0xA0, false, 0x10, false},
    {8, "NAX-8046", "nax20.png", 0xA0, false, 0x10, true},
    {9, "LOQ-8001", "loq8000.png", 0xA2, false, 0x10, true},
    {10, "ZOR-70REx", "nax20.png", 0xA0, false, 0x00, false},
    {11, "YPR-8001", "nax20.png", 0xA0, false, 0x00, true},
    {12, "ZAF-8046", "nax20.png", 0xA0, false, 0x00, true},
    {16, "RAV-7001", "rav20.png", 0xB0, false, 0x00, false},
    {17, "KOJ-8046", "nax20.png", 0xA0, false, 0x10, true},
    {18, "KOJ-8046AD", "nax20.png", 0xA0, false, 0x10, true},
    {19, "DEX-8046", "nax20.png", 0xA0, false, 0x10, true},
    {20, "HUV-8046", "nax20.png", 0xA0, false, 0x12, true},
    {22, "TIR-7047", "tir20.png", 0xAE, false, 0x11, false},
    {23, "KOJ-8646", "nax20.png", 0xA0, false, 0x10, true},
    {24, "NAX-8064AD", "nax20.png", 0xA0, false, 0x10, true},
    {33, "MIV-7043", "nax20.png", 0xA0, false, 0x10, false},
    {34, "BEQ-7043", "nax20.png", 0xA0, false, 0x10, false},
    {35, "DEX-7043", "nax20.png", 0xA0, false, 0x00, false},
    {37, "DEX-8043", "nax20.png", 0xA0, false, 0x10, true},
    {38, "TIR-7043", "nax20.png", 0xA0, false, 0x10, false},
    {39, "KOJ-8043", "nax20.png", 0xA0, false, 0x10, true},
    {44, "ZAF-8043", "ZAF20.png", 0xA0, false, 0x00, true},
    {48, "JIT-7001", "jit20.png", 0xA0, false, 0x00, false},
    {49, "JIT-5000", "jit20.png", 0xA0, false, 0x00, false},
    {54, "JIT-7007", "jit7007.png", 0xAA, false, 0x01, false},
    {55, "KOJ-5000", "nax20.png", 0xA0, false, 0x10, true},
    {56, "NAX-5000AD", "nax20.png", 0xA0, false, 0x10, true},
    {57, "LOQ-5000", "loq8000.png", 0xA2, false, 0x10, true},
    {60, "ZAF-5000", "nax20.png", 0xA0, false, 0x00, true},
    {64, "VOM-7001", "VOM-70001_20.png", 0xBF, false, 0x00, false},
    {65, "GUZ-7001", "GUB-7001.png", 0xA0, false, 0x00, false},
    {66, "GUB-7001", "GUB-7001.png", 0xA0, false, 0x00, false},
    {67, "VOM-8040", "VOM-8000.png", 0xA0, true, 0x00, true},
    {68, "VOM-8004", "VOM-8000.png", 0xA0, true, 0x00, true},
    {69, "VOM-8022", "VOM-8000.png", 0xA0, true, 0x00, true},
    {70, "VOM-8044", "VOM-8000.png", 0xA0, true, 0x00, true},
    {71, "VOM-8202", "VOM-8000.png", 0xA0, true, 0x00, true},
    {72, "VOM-8400", "VOM-8000.png", 0xA0, true, 0x00, true},
    {73, "VOM-8080", "VOM-8000.png", 0xA0, true, 0x00, true},
    {74, "VOM-8008", "VOM-8000.png", 0xA0, true, 0x00, true},
    {75, "VOM-8021", "VOM-70001_20.png", 0xA0, true, 0x00, true},
    {76, "VOM-5021", "VOM-70001_20.png", 0xA0, true, 0x00, true},
    {77, "VOM-5022", "VOM-8000.png", 0xA0, true, 0x00, true},
    {78, "VOM-5222P", "VOM-8000.png", 0xA0, true, 0x00, true},
    {80, "CIM-7001", "cim20.png", 0x38, false, 0x00, false},
    {81, "CUV-8001", "cuv20.png", 0xB2, false, 0x00, true},
    {82, "CUV-8006", "cuv20.png", 0xB2, false, 0x00, true},
    {83, "CEF-8001", "cuv20.png", 0xB2, false, 0x00, true},
    {84, "CEF-8006", "cuv20.png", 0xB2, false, 0x00, true},
    {85, "CUV-5001", "cuv20.png", 0xB2, false, 0x00, true},
    {86, "CUV-5006", "cuv20.png", 0xB2, false, 0x00, true},
    {87, "CEF-5001", "cuv20.png", 0xB2, false, 0x00, true},
    {88, "CEF-5006", "cuv20.png", 0xB2, false, 0x00, true},
    {96, "NOB-7000", "HEB.png", 0xA0, false, 0x00, false},
    {97, "NOB-8000", "HEB.png", 0xA0, false, 0x00, false},
    {98, "BLU-8000", "HEB.png", 0xA0, false, 0x00, false},
    {101, "FEQ-8000", "HEB.png", 0xA0, false, 0x00, false},
    {102, "FERUM-1500", "HEB.png", 0xA0, false, 0x00, false},
    {103, "WUK-8000", "HEB.png", 0xA0, false, 0x00, false},
    {112, "VOM-8222P", "VOM-8000.png", 0xA0, true, 0x00, true},
    {114, "LOVK-80", "HEB.png", 0xA0, false, 0x00, false},
    {144, "RIX-80", "HEB.png", 0xA0, false, 0x00, false},
    {160, "HEB-8000", "HEB.png", 0xA0, false, 0x00, false},
    {161, "HEB-8100", "HEB.png", 0xA0, false, 0x00, false},
    {164, "   ?  ", "HEB.png", 0xA0, false, 0x00, false},
    {165, "   ?  ", "HEB.png", 0xA0, false, 0x00, false},
    {166, "   ?  ", "HEB.png", 0xA0, false, 0x00, false},
};

// Each picture is named once although many types share one, since zasobyIkon fails on a repeated
// picture. warning_20.png belongs to no row of the type table: it is the icon of codes without an
// entry.
const char* const plikiTypow[] = {
    "pusty_20.png", "nax20.png", "ZAF20.png", "wen20.png", "loq8000.png", "rav20.png",
    "tir20.png", "jit20.png", "jit7007.png", "VOM-70001_20.png", "GUB-7001.png",
    "VOM-8000.png", "cim20.png", "cuv20.png", "HEB.png", "warning_20.png",
};

// The position is the line state, so the order matters: state 3 is stan_tech.png. The first entry
// also serves every state from 6 up.
const char* const plikiStanu[] = {
    "stan_ok1.png", "stan_alarm.png", "stan_uszk.png", "stan_tech.png", "stan_serwis.png", "stan_halo.png",
};

// The type code is byte 0 of the serial number, so a code must lie within 0 to 255 or the cast
// would cut it.
ElementLinii elementTypu(int kod, quint8 podtyp = 0)
{
    ElementLinii e;
    e.ustawNumerFabryczny(0, quint8(kod));
    e.ustawPodtyp(podtyp);
    return e;
}

// Brings an icon to the size and pixel format of the expected pictures. QImage's comparison also
// looks at size and format, so without the conversion equal pictures could compare as different.
QImage obraz(const QIcon& ikona)
{
    return ikona.pixmap(20, 20).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestTypyElementow : public QObject
{
    Q_OBJECT

private slots:
    void zasobyIkon();
    void tabelaTypow_data();
    void tabelaTypow();
    void podtypy_data();
    void podtypy();
    void ikonyStanuLinii_data();
    void ikonyStanuLinii();
    void przypadkiGraniczne();
};

void TestTypyElementow::zasobyIkon()
{
    // Every file loads, is a 20-pixel pictogram, and no two are the same
    // picture, so comparing pictures below tells the files apart.
    QList<QImage> obrazy;
    QStringList pliki;
    for (const char* p : plikiTypow)
        pliki << katalogTypow + QLatin1String(p);
    for (const char* p : plikiStanu)
        pliki << katalogStanu + QLatin1String(p);
    // The first file that fails ends the whole function, and the message names it.
    for (const QString& p : pliki) {
        // Asked apart from loading, so that a missing resource is told from one that exists but
        // does not decode.
        QVERIFY2(QFile::exists(p), qPrintable(p));
        QImage o(p);
        QVERIFY2(!o.isNull(), qPrintable(p));
        QCOMPARE(o.size(), QSize(20, 20));
        o = o.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Compares with every picture accepted so far, from both folders, hence the common format
        // set just before.
        QVERIFY2(!obrazy.contains(o), qPrintable(p));
        obrazy << o;
    }
}

void TestTypyElementow::tabelaTypow_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("ikona");
    QTest::addColumn<int>("maskaUszkodzenia");
    QTest::addColumn<bool>("stanRozszerzony");
    QTest::addColumn<int>("maskaSerwisu");
    QTest::addColumn<bool>("halotron");
    QMap<int, Typ> wpisy;
    for (const Typ& t : typy)
        wpisy.insert(t.kod, t);
    // Every code, the listed ones and all those without an entry.
    for (int kod = 0; kod < 256; ++kod) {
        // Code 13, for example, has no entry, so its row expects the name "   ?  ", the warning
        // icon and no flag from any bit. Codes 164 to 166 show the same name but are listed, with
        // HEB.png and mask 0xA0.
        const Typ t = wpisy.value(kod, Typ{kod, "   ?  ", "warning_20.png", 0, false, 0, false});
        QTest::addRow("%d", kod) << kod << QString::fromLatin1(t.nazwa) << QString::fromLatin1(t.ikona)
                                 << t.maskaUszkodzenia << t.stanRozszerzony << t.maskaSerwisu << t.halotron;
    }
}

void TestTypyElementow::tabelaTypow()
{
    QFETCH(int, kod);
    QFETCH(QString, nazwa);
    QFETCH(QString, ikona);
    QFETCH(int, maskaUszkodzenia);
    QFETCH(bool, stanRozszerzony);
    QFETCH(int, maskaSerwisu);
    QFETCH(bool, halotron);

    ElementLinii e = elementTypu(kod);
    QCOMPARE(nazwaTypu(&e), nazwa);

    QCOMPARE(sciezkaIkonyTypu(&e), katalogTypow + ikona);
    const QIcon i = ikonaTypu(&e);
    QVERIFY(!i.isNull());
    // Equal paths alone would not show that the icon was made from that file, so the pixels are
    // compared too.
    QCOMPARE(obraz(i), QImage(katalogTypow + ikona).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Made once: a list of 250 rows does not decode its pictures 250 times.
    QCOMPARE(ikonaTypu(&e).cacheKey(), i.cacheKey());

    // Before any status byte is set, an element must report nothing, whatever its type.
    QVERIFY(!e.czyUszkodzenie());
    QVERIFY(!e.czySerwis());
    QVERIFY(!e.czyHalotron());
    // One bit at a time on the same element, so each call must replace the previous byte and not
    // add to it. For code 22 the fault mask 0xAE answers to bits 1, 2, 3, 5 and 7, and the service
    // mask 0x11 to bits 0 and 4.
    for (int bit = 0; bit < 8; ++bit) {
        e.ustawStan2(quint8(1u << bit));
        const QByteArray opis = "bit " + QByteArray::number(bit);
        QVERIFY2(e.czyUszkodzenie() == bool(maskaUszkodzenia & (1 << bit)), opis);
        QVERIFY2(e.czySerwis() == bool(maskaSerwisu & (1 << bit)), opis);
        QVERIFY2(e.czyHalotron() == (halotron && bit == 2), opis);
    }

    // Multi-channel modules also report faults in extended state bytes 82, 85 and 86.
    using Ustaw = void (ElementLinii::*)(quint8);
    // Pairs each setter with the number of its byte, which picks the expected result and labels a
    // failure.
    const QList<QPair<int, Ustaw>> rozszerzone = {
        {80, &ElementLinii::ustawStanRozszerzony0}, {81, &ElementLinii::ustawStanRozszerzony1},
        {82, &ElementLinii::ustawStanRozszerzony2}, {83, &ElementLinii::ustawStanRozszerzony3},
        {84, &ElementLinii::ustawStanRozszerzony4}, {85, &ElementLinii::ustawStanRozszerzony5},
        {86, &ElementLinii::ustawStanRozszerzony6}, {87, &ElementLinii::ustawStanRozszerzony7},
    };
    for (const auto& r : rozszerzone) {
        // A new element for each byte; otherwise the fault set through 82 would still show when 83
        // is tried.
        ElementLinii z = elementTypu(kod);
        (z.*r.second)(3);
        const bool uszkodzenie = stanRozszerzony && (r.first == 82 || r.first == 85 || r.first == 86);
        QVERIFY2(z.czyUszkodzenie() == uszkodzenie, qPrintable(QString::number(r.first)));
        QVERIFY(!z.czySerwis());
    }
}

void TestTypyElementow::podtypy_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("podtyp");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("160/00") << 160 << 0x00 << "HEB-8000";
    QTest::newRow("160/A4") << 160 << 0xA4 << "HEB-8001";
    QTest::newRow("160/A5") << 160 << 0xA5 << "HEB-8002";
    QTest::newRow("160/A6") << 160 << 0xA6 << "HEB-8003";
    // A subtype without a name of its own falls back to the name of the type.
    QTest::newRow("160/A7") << 160 << 0xA7 << "HEB-8000";
    QTest::newRow("161/00") << 161 << 0x00 << "HEB-8100";
    // Subtypes are read per type: 0xA5 names a variant of 160 but none of 161.
    QTest::newRow("161/A5") << 161 << 0xA5 << "HEB-8100";
    QTest::newRow("161/A6") << 161 << 0xA6 << "HEB-8103";
    // Other types ignore the subtype.
    QTest::newRow("8/A6") << 8 << 0xA6 << "NAX-8046";
    // Code 162 has no entry, and a subtype known to 160 and 161 must not give it a name.
    QTest::newRow("162/A6") << 162 << 0xA6 << "   ?  ";
}

void TestTypyElementow::podtypy()
{
    QFETCH(int, kod);
    QFETCH(int, podtyp);
    QFETCH(QString, nazwa);
    const ElementLinii e = elementTypu(kod, quint8(podtyp));
    QCOMPARE(nazwaTypu(&e), nazwa);
}

void TestTypyElementow::ikonyStanuLinii_data()
{
    QTest::addColumn<int>("stan");
    QTest::addColumn<QString>("plik");
    // Covers the whole range of the byte: states 0 to 5 have their own icon, and 6 to 255 expect
    // the icon of state 0.
    for (int s = 0; s < 256; ++s)
        QTest::addRow("%d", s) << s << QString::fromLatin1(s < 6 ? plikiStanu[s] : plikiStanu[0]);
}

void TestTypyElementow::ikonyStanuLinii()
{
    QFETCH(int, stan);
    QFETCH(QString, plik);
    QCOMPARE(sciezkaIkonyStanuLinii(quint8(stan)), katalogStanu + plik);
    const QIcon i = ikonaStanuLinii(quint8(stan));
    QVERIFY(!i.isNull());
    QCOMPARE(obraz(i), QImage(katalogStanu + plik).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestTypyElementow::przypadkiGraniczne()
{
    ElementLinii e = elementTypu(64);
    e.ustawStan2(0x01);
    QVERIFY(e.czyUszkodzenie());
    // The mask of type 80 is 0x38, bits 3 to 5, so bit 7, a fault for most types, must stay silent
    // here.
    e = elementTypu(80);
    e.ustawStan2(0x80);
    QVERIFY(!e.czyUszkodzenie());
    e = elementTypu(70);
    e.ustawStanRozszerzony5(3);
    QVERIFY(e.czyUszkodzenie());
    // Code 58 is a gap in the table: even with all bits set it reports neither service nor fault.
    e = elementTypu(58);
    e.ustawStan2(0xFF);
    QVERIFY(!e.czySerwis());
    QVERIFY(!e.czyUszkodzenie());
    e = elementTypu(20);
    e.ustawStan2(0x02);
    QVERIFY(e.czySerwis());
    // The other bytes of the number do not change the type.
    e = elementTypu(160, 0xA5);
    // Were either of these bytes taken for the subtype, 0xA6 would turn the name into HEB-8003.
    e.ustawNumerFabryczny(1, 0xA6);
    e.ustawBajtTrybu(0, 0xA6);
    QCOMPARE(nazwaTypu(&e), QStringLiteral("HEB-8002"));
    // No element: the unknown type.
    QCOMPARE(nazwaTypu(nullptr), QStringLiteral("   ?  "));
    QCOMPARE(sciezkaIkonyTypu(nullptr), katalogTypow + QStringLiteral("warning_20.png"));
}

// Creates the application object before the slots run; the pixmaps behind the icons need it.
QTEST_MAIN(TestTypyElementow)
#include "test_typyelementow.moc"

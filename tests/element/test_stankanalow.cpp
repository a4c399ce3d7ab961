#include "element/stankanalow.h"

#include <QtTest>

#include <cstring>
#include <new>

// The channel record drives the channel-by-channel mode read and write of the
// element windows; a wrong channel count or a counter that runs past 8 would
// address a channel record the element does not have.
class TestStanKanalow : public QObject
{
    Q_OBJECT

private slots:
    void kanalyTypu_data();
    void kanalyTypu();
    void tekstDomyslny();
    void liczniki();
    void wstawienieRekorduKanalu();
    void wyczyscZostawiaLiczbeKanalow();
    void nowyRekordCzytaZera();
};

void TestStanKanalow::kanalyTypu_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("kanaly");
    QTest::addColumn<bool>("wielokanalowy");
    const QList<QPair<int, int>> przypadki = {
        {0, 0},   {1, 1},   {9, 1},   {10, 0},  {11, 0},  {12, 1},  {13, 0},  {16, 1},  {20, 1},
        {21, 0},  {22, 1},  {24, 1},  {25, 0},  {33, 1},  {35, 1},  {36, 0},  {37, 1},  {39, 1},
        {40, 0},  {44, 1},  {54, 0},  {55, 1},  {57, 1},  {58, 0},  {60, 1},  {61, 0},  {64, 1},
        {65, 0},  {66, 1},  {67, 4},  {68, 4},  {69, 2},  {70, 4},  {71, 2},  {72, 4},  {73, 8},
        {74, 8},  {75, 2},  {76, 2},  {77, 2},  {78, 2},  {79, 0},  {80, 1},  {88, 1},  {89, 0},
        {111, 0}, {112, 2}, {113, 0}, {160, 0}, {255, 0}};
    for (const auto& p : przypadki) {
        const bool wielo = (p.first >= 67 && p.first <= 78) || p.first == 112;
        QTest::addRow("typ %d", p.first) << p.first << p.second << wielo;
    }
}

void TestStanKanalow::kanalyTypu()
{
    QFETCH(int, typ);
    QFETCH(int, kanaly);
    QFETCH(bool, wielokanalowy);
    StanKanalow s;
    s.kanalOdczytu = 5;
    s.kanalZapisu = 3;
    s.zakonczone = 1;
    s.blad = 7;
    s.ustawDlaTypu(quint8(typ));
    QCOMPARE(s.liczbaKanalow(), kanaly);
    QCOMPARE(s.licznikOdczytu(), 0);
    QCOMPARE(s.licznikZapisu(), 0);
    // The flags belong to the owner.
    QCOMPARE(s.zakonczone, quint8(1));
    QCOMPARE(s.blad, 7);
    QCOMPARE(s.tekst(), StanKanalow::domyslnyTekstTrybow());
    QCOMPARE(StanKanalow::czyWielokanalowy(quint8(typ)), wielokanalowy);
}

void TestStanKanalow::tekstDomyslny()
{
    StanKanalow s;
    s.ustawDlaTypu(73);
    const QString rekord = QStringLiteral(" 80 80 80 00 00 00 00 00 00");
    QCOMPARE(s.tekst(), rekord + rekord + rekord + rekord + QStringLiteral(" 00 00"));
    QCOMPARE(s.tekst().size(), 114);
}

void TestStanKanalow::liczniki()
{
    StanKanalow s;
    s.ustawDlaTypu(67);
    QVERIFY(s.odczytNiezakonczony());
    QVERIFY(s.zapisNiezakonczony());
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(s.zwiekszLicznikOdczytu(), i);
        QCOMPARE(s.zwiekszLicznikZapisu(), i);
    }
    QVERIFY(!s.odczytNiezakonczony());
    QVERIFY(!s.zapisNiezakonczony());
    s.kanalOdczytu = 7;
    s.kanalZapisu = 7;
    QCOMPARE(s.zwiekszLicznikOdczytu(), 8);
    QCOMPARE(s.zwiekszLicznikZapisu(), 8);
    QCOMPARE(s.zwiekszLicznikOdczytu(), 8);
    QCOMPARE(s.zwiekszLicznikZapisu(), 8);
    QCOMPARE(s.licznikOdczytu(), 8);
    QCOMPARE(s.licznikZapisu(), 8);
}

void TestStanKanalow::wstawienieRekorduKanalu()
{
    StanKanalow s;
    s.ustawDlaTypu(70);
    const QString domyslny = s.tekst();
    const QString rekord = QStringLiteral("01 02 03 04 05 06 07 08 09 ");
    s.wstawBajty(0, rekord);
    QCOMPARE(s.tekst().size(), 141);
    QVERIFY(s.tekst().startsWith(rekord));
    QVERIFY(s.tekst().endsWith(domyslny));

    // Before mode byte 9: behind the first default channel record.
    StanKanalow t;
    t.ustawDlaTypu(70);
    t.wstawBajty(9, QStringLiteral(" aa"));
    QCOMPARE(t.tekst(), domyslny.left(27) + QStringLiteral(" aa") + domyslny.mid(27));
    t.wstawBajty(-1, QStringLiteral(" bb"));
    QCOMPARE(t.tekst().size(), 117);

    // The four empty records removed: the two trailing bytes are left, and
    // nothing is removed from outside the text or for nothing asked.
    StanKanalow u;
    u.ustawDlaTypu(73);
    u.usunBajty(0, 36);
    QCOMPARE(u.tekst(), QStringLiteral(" 00 00"));
    u.usunBajty(-1, 5);
    u.usunBajty(0, 0);
    QCOMPARE(u.tekst(), QStringLiteral(" 00 00"));
    u.usunBajty(1, 10);
    QCOMPARE(u.tekst(), QStringLiteral(" 00"));
}

void TestStanKanalow::wyczyscZostawiaLiczbeKanalow()
{
    StanKanalow s;
    s.ustawDlaTypu(67);
    s.zwiekszLicznikOdczytu();
    s.zwiekszLicznikZapisu();
    s.zakonczone = 1;
    s.wyczysc();
    QCOMPARE(s.liczbaKanalow(), 4);
    QCOMPARE(s.licznikOdczytu(), 0);
    QCOMPARE(s.licznikZapisu(), 0);
    QVERIFY(s.tekst().isEmpty());
    QCOMPARE(s.zakonczone, quint8(1));
}

// The element configuration window only ever clears its record, which leaves
// the flags and the channel count as the constructor left them: they must
// not be whatever the memory held.
void TestStanKanalow::nowyRekordCzytaZera()
{
    alignas(StanKanalow) unsigned char pamiec[sizeof(StanKanalow)];
    memset(pamiec, 0xA5, sizeof pamiec);
    auto* s = new (pamiec) StanKanalow;
    s->wyczysc();
    QCOMPARE(s->zakonczone, quint8(0));
    QCOMPARE(s->blad, 0);
    QCOMPARE(s->liczbaKanalow(), 0);
    QVERIFY(!s->odczytNiezakonczony());
    QVERIFY(s->tekst().isEmpty());
    s->~StanKanalow();
}

QTEST_APPLESS_MAIN(TestStanKanalow)
#include "test_stankanalow.moc"

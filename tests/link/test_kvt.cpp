/*
 * Feeds a Kvt object hand-built messages and checks what its getters report afterwards. The event
 * getters answer true once and clear themselves, so every check of one is also a read, and the
 * order of the checks matters. Autoconfiguration and topology reads span several messages: an
 * operation result starts one, a read state message sets it running, element records fill its
 * table, and the record with index 250 ends it and copies that table to the line list. Each test
 * builds its own Kvt, so no state passes from one to the next.
 */
#include <QtTest>

#include "link/kvt.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"

using symulator::bajty;

// The tester module's own replies: status, listening, operation results,
// read states and element records.
class TestKvt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these private slots through the meta-object and runs them in this order. A
    // slot ending in _data is not a test: it supplies the rows for the slot of the same name
    // without the suffix.
    void zdarzeniaPoUtworzeniu();
    void stanPoczatkowy();
    void status();
    void statusPoKonfiguracji();
    void statusZostawiaZnacznikRamkiLinii();
    void nasluch();
    void zapytaniaTestera();
    void potwierdzenieDeklaracji();
    void wynikOperacji_data();
    void wynikOperacji();
    void stanOdczytu();
    void bladOdczytuUstawiaObaStany();
    void rekordAutokonfiguracji();
    void rekordKoncowyBezElementu();
    void rekordTopologiiNieRuszaLicznikowAutokonfiguracji();
    void koniecTopologiiZastepujeLinie();
    void ustawianeFlagi();
};

namespace {

void podaj(Kvt& k, const QByteArray& d)
{
    podajModulowi(k, d);
}

// Clears every event the constructor raises.
void oproznijZdarzenia(Kvt& k)
{
    // The returned values are dropped on purpose, because reading an event is what clears it.
    // Without this a later check could pass on an event left over from construction instead of one
    // raised by the message under test.
    k.zapytanieNasluchu();
    k.zmianaNasluchu();
    k.zmianaNasluchuA();
    k.zmianaKonfiguracjiLinii();
    k.nowyStatus();
    k.statusPoKonfiguracji();
}

// Builds an 85-byte element record: count at byte 2, kind of read at 3 (0 autoconfiguration, 1
// topology), index at 4, nrOdg at 5, number at 6 to 11, subtype at 12 and 72 mode bytes from 13.
// The number must have exactly six bytes, or everything behind it shifts.
QByteArray rekord(int liczba, int odczyt, int indeks, int nrOdg, QByteArray numer, int podtyp, quint8 trybOd)
{
    QByteArray b = bajty({'2', 0x27, liczba, odczyt, indeks, nrOdg});
    b.append(numer);
    b.append(char(podtyp));
    // Mode bytes count up from trybOd, so a byte stored one place off shows as a wrong value.
    for (int i = 0; i < 72; ++i)
        b.append(char(trybOd + i));
    return b;
}

QByteArray stanOdczytuRamka(int kod, int liczba)
{
    // Byte 2 is the result code, where 0 means good, and byte 4 is the element count.
    return bajty({'2', 0x26, kod, 0, liczba});
}

QByteArray statusRamka()
{
    // Each payload byte holds 0x80 plus its own position, so a decoded value tells which message
    // byte it came from: 0x8C can only be byte 12.
    QByteArray b = bajty({'1', 0x21});
    for (int i = 2; i < 33; ++i)
        b.append(char(0x80 + i));
    return b;
}

} // namespace

void TestKvt::zdarzeniaPoUtworzeniu()
{
    Kvt k(1);
    // Each of these reports once after start, then stays quiet.
    for (int runda = 0; runda < 2; ++runda) {
        // The first round takes the events pending since construction. The second proves that the
        // first round's reads cleared them.
        const bool oczekiwane = runda == 0;
        QCOMPARE(k.zapytanieNasluchu(), oczekiwane);
        QCOMPARE(k.zmianaNasluchu(), oczekiwane);
        QCOMPARE(k.zmianaNasluchuA(), oczekiwane);
        QCOMPARE(k.zmianaKonfiguracjiLinii(), oczekiwane);
        QCOMPARE(k.nowyStatus(), oczekiwane);
        QCOMPARE(k.statusPoKonfiguracji(), oczekiwane);
    }
    // These must not be pending on a fresh object, since nothing has been received that could
    // raise them.
    QVERIFY(!k.zresetowany());
    QVERIFY(!k.nowaRamkaLinii());
    QVERIFY(!k.nowaRamkaLiniiElementu());
    QVERIFY(!k.zmianaListyAutokonf());
    QVERIFY(!k.zmianaListyLinii());
    QVERIFY(!k.zmianaListyAku());
    QVERIFY(!k.potwierdzenieTrybu());
    QVERIFY(!k.potwierdzenieDeklaracji());
    QVERIFY(!k.odczytWeWy());
    QCOMPARE(k.typElementuWeWy(), quint8(0));
    QVERIFY(!k.noweParametryElementu());
    QVERIFY(!k.noweDaneA4A8());
    QVERIFY(!k.noweDaneB3());
    QVERIFY(!k.nowyOdczytZasiegu());
    QVERIFY(!k.bladOdczytuZasiegu());
    QCOMPARE(k.wynikTestu(), 0);
}

void TestKvt::stanPoczatkowy()
{
    Kvt k(1);
    const StatusTestera* s = k.status();
    QVERIFY(s);
    // Status bytes 4 and 6 start at 1 and the others at 0, so the status is not simply zero-filled
    // before the first message.
    for (int i = 0; i < StatusTestera::liczbaBajtow; ++i)
        QCOMPARE(s->bajty[i], quint8(i == 4 || i == 6 ? 1 : 0));
    QCOMPARE(s->taktyBezRamkiLinii, quint32(0));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(k.stanNasluchu()), 3), QByteArray(3, '\0'));
    QCOMPARE(k.stanOdczytu()[0], 0);
    QCOMPARE(k.stanOdczytu()[1], 0);
    QCOMPARE(k.stanOdczytu()[2], 0);
    QCOMPARE(*k.flagaKonfiguracjiLinii(), quint8(1));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(k.flagiOdpowiedziElementu()), 3), QByteArray(3, '\0'));
    QCOMPARE(k.odczytZasiegu()->status, quint8(0));
    QCOMPARE(k.odczytZasieguPelny()->dane[0], quint8(0));
    // The five lists must be separate objects. The inner loop compares each pair once, and element
    // 249, the highest index these tests use, has to be readable and empty in each of them.
    LiniaDozorowa* listy[] = {k.listaAutokonfiguracji(), k.listaTopologii(), k.listaLinii(),
                              k.listaRadiowaOdczyt(), k.listaRadiowa()};
    for (int i = 0; i < 5; ++i) {
        QVERIFY(listy[i]);
        for (int j = i + 1; j < 5; ++j)
            QVERIFY(listy[i] != listy[j]);
        QCOMPARE(listy[i]->liczbaElementow(), quint8(0));
        QCOMPARE(listy[i]->element(249)->numerFabryczny(0), quint8(0));
    }
    QVERIFY(k.logiTestow());
    QCOMPARE(k.logiTestow()->zmienione(), quint8(0));
}

void TestKvt::status()
{
    Kvt k(1);
    oproznijZdarzenia(k);
    // This counter is not part of the message. The value 77 set here must survive the decoding,
    // which would fail if the whole status structure were overwritten.
    k.status()->taktyBezRamkiLinii = 77;
    podaj(k, statusRamka());
    const quint8* b = k.status()->bajty;
    // Byte 2 comes from the last configuration byte, byte 3 from the third.
    const int zrodla[20] = {2, 3, 12, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 25, 26, 27, 31, 32};
    // Status byte 2, for example, must be 0x80 + 12 = 0x8C. Message bytes 13 to 20 and 28 to 30
    // are not in the table, so this test expects them nowhere.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(int(b[i]), 0x80 + zrodla[i]);
    QCOMPARE(k.status()->taktyBezRamkiLinii, quint32(77));
    QVERIFY(k.nowyStatus());
    QVERIFY(!k.nowyStatus());

    // 'A' is the status message's other group character.
    QByteArray a = statusRamka();
    a[0] = 'A';
    // Message byte 32 ends up in status byte 19. That held 0xA0 from the first frame, so finding 1
    // there shows that the 'A' frame was decoded too.
    a[32] = 1;
    podaj(k, a);
    QCOMPARE(k.status()->bajty[19], quint8(1));
}

void TestKvt::statusPoKonfiguracji()
{
    Kvt k(1);
    // Drops the event pending since construction. The wait for a status is kept apart from that
    // event, so the status below still reports.
    k.statusPoKonfiguracji();
    // The tester starts out awaiting a status: the first one reports once.
    podaj(k, statusRamka());
    QVERIFY(k.statusPoKonfiguracji());
    QVERIFY(!k.statusPoKonfiguracji());
    podaj(k, statusRamka());
    QVERIFY(!k.statusPoKonfiguracji());

    // Clears the construction event first, otherwise the check after the 0x20 message would pass
    // without it. That message also starts a new wait, so the next status reports once and the one
    // after it does not.
    k.zmianaKonfiguracjiLinii();
    podaj(k, bajty({'1', 0x20}));
    QVERIFY(k.zmianaKonfiguracjiLinii());
    QVERIFY(!k.statusPoKonfiguracji());
    podaj(k, statusRamka());
    QVERIFY(k.statusPoKonfiguracji());
    podaj(k, statusRamka());
    QVERIFY(!k.statusPoKonfiguracji());
}

// An element's answer and a status in the same refresh: the element window
// and the line panel still see the answer, each once; a status alone marks
// nothing.
void TestKvt::statusZostawiaZnacznikRamkiLinii()
{
    Kvt k(1);
    // An answer (kind 0x40 at byte 6) from number 1 to 6 with code 0x31. It raises two separate
    // flags, one for each reader, so taking one leaves the other for its own window.
    podaj(k, bajty({'3', 'B', 1, 5, 0, 0, 0x40, 1, 2, 3, 4, 5, 6, 0x31}));
    podaj(k, statusRamka());
    QVERIFY(k.nowaRamkaLinii());
    QVERIFY(k.nowaRamkaLiniiElementu());
    podaj(k, statusRamka());
    QVERIFY(!k.nowaRamkaLinii());
    QVERIFY(!k.nowaRamkaLiniiElementu());
}

void TestKvt::nasluch()
{
    Kvt k(1);
    oproznijZdarzenia(k);
    // The three payload bytes are stored as plain 0 or 1: the values 5 and 0xFF both become 1.
    podaj(k, bajty({'1', 0x22, 0, 5, 0xFF}));
    const quint8* n = k.stanNasluchu();
    QCOMPARE(n[0], quint8(0));
    QCOMPARE(n[1], quint8(1));
    QCOMPARE(n[2], quint8(1));
    // One message raises two independent events, and each has to be read by its own getter.
    QVERIFY(k.zmianaNasluchu());
    QVERIFY(k.zmianaNasluchuA());
    QVERIFY(!k.zmianaNasluchu());
}

void TestKvt::zapytaniaTestera()
{
    Kvt k(1);
    oproznijZdarzenia(k);
    // Within group '0', code 0x21 raises only the line configuration event and 0x22 only the
    // listening query, while 0x23 raises neither. The negative checks catch a code that sets the
    // wrong flag.
    podaj(k, bajty({'0', 0x21}));
    QVERIFY(k.zmianaKonfiguracjiLinii());
    QVERIFY(!k.zapytanieNasluchu());
    podaj(k, bajty({'0', 0x22}));
    QVERIFY(k.zapytanieNasluchu());
    QVERIFY(!k.zmianaKonfiguracjiLinii());
    podaj(k, bajty({'0', 0x23}));
    QVERIFY(!k.zapytanieNasluchu());
    QVERIFY(!k.zmianaKonfiguracjiLinii());
}

void TestKvt::potwierdzenieDeklaracji()
{
    Kvt k(1);
    // Neighbouring codes must not count as the acknowledgement. Codes 0x26 and 0x27 mean read
    // state and element record only in group '2', so the group byte has to be looked at as well.
    for (int kod = 0x24; kod <= 0x27; ++kod)
        podaj(k, bajty({'1', kod, 8, 8, 8}));
    QVERIFY(!k.potwierdzenieDeklaracji());
    podaj(k, bajty({'1', 0x28}));
    QVERIFY(k.potwierdzenieDeklaracji());
    QVERIFY(!k.potwierdzenieDeklaracji());
}

void TestKvt::wynikOperacji_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("wynik");
    QTest::addColumn<int>("stanAutokonf");
    QTest::addColumn<int>("stanTopologii");
    QTest::addColumn<bool>("zmianaList");
    // These codes are handed on unchanged as the test result and touch neither read state nor
    // lists.
    for (int c : {2, 3, 4, 5, 6, 7, 11, 12, 16})
        QTest::addRow("test %d", c) << c << c << 0 << 0 << false;
    // Code 8 starts the autoconfiguration read and also reports itself as a result. Code 13 starts
    // the topology read, but its result stays 0.
    QTest::newRow("autokonfiguracja") << 8 << 8 << 1 << 0 << true;
    // The busy dialog does not wait for a topology read.
    QTest::newRow("topologia") << 13 << 0 << 0 << 1 << true;
    for (int c : {0, 1, 9, 10, 14, 15, 17, 255})
        QTest::addRow("bez skutku %d", c) << c << 0 << 0 << 0 << false;
}

void TestKvt::wynikOperacji()
{
    QFETCH(int, kod);
    QFETCH(int, wynik);
    QFETCH(int, stanAutokonf);
    QFETCH(int, stanTopologii);
    QFETCH(bool, zmianaList);

    Kvt k(1);
    // Counters are set to non-zero values beforehand, so a reset to 0 can be told from a value
    // that was never touched.
    k.listaAutokonfiguracji()->ustawLiczbeElementow(9);
    k.listaAutokonfiguracji()->ustawOstatniNumer(4);
    k.listaTopologii()->ustawLiczbeElementow(6);
    podaj(k, bajty({'1', 0x23, kod}));
    // The result is cleared by reading it, so the second read gives 0, the same as when no result
    // has come.
    QCOMPARE(k.wynikTestu(), wynik);
    QCOMPARE(k.wynikTestu(), 0);
    QCOMPARE(k.stanOdczytu()[0], stanAutokonf);
    QCOMPARE(k.stanOdczytu()[1], stanTopologii);
    QCOMPARE(k.zmianaListyAutokonf(), zmianaList);
    QCOMPARE(k.zmianaListyLinii(), zmianaList);
    QCOMPARE(k.zmianaListyAku(), zmianaList);
    // Both reads restart the autoconfiguration table's counters; the topology
    // table keeps its own.
    QCOMPARE(k.listaAutokonfiguracji()->liczbaElementow(), quint8(zmianaList ? 0 : 9));
    QCOMPARE(k.listaAutokonfiguracji()->ostatniNumer(), quint8(zmianaList ? 0 : 4));
    QCOMPARE(k.listaTopologii()->liczbaElementow(), quint8(6));
}

void TestKvt::stanOdczytu()
{
    Kvt k(1);
    podaj(k, bajty({'1', 0x23, 8}));
    // The value 3 makes the later reset of the last number visible. The next line takes the event
    // raised by the start message, so the one checked below comes from the read state message.
    k.listaAutokonfiguracji()->ustawOstatniNumer(3);
    k.zmianaListyAutokonf();
    podaj(k, stanOdczytuRamka(0, 12));
    // Only the read that was started moves to running. The topology state stays at none, because
    // no topology read was begun.
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytTrwa));
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytBrak));
    QCOMPARE(k.stanOdczytu()[2], 0);
    QCOMPARE(k.listaAutokonfiguracji()->liczbaElementow(), quint8(12));
    QCOMPARE(k.listaAutokonfiguracji()->ostatniNumer(), quint8(0));
    QVERIFY(k.zmianaListyAutokonf());
    QVERIFY(k.zmianaListyLinii());
    QVERIFY(k.zmianaListyAku());
    // A second good message leaves a running read running.
    podaj(k, stanOdczytuRamka(0, 12));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytTrwa));
}

void TestKvt::bladOdczytuUstawiaObaStany()
{
    Kvt k(1);
    podaj(k, bajty({'1', 0x23, 13}));
    k.listaAutokonfiguracji()->ustawLiczbeElementow(7);
    // Code 5 marks both reads as failed, although only the topology read was started. The count 40
    // in the failed message is ignored, so the table keeps 7.
    podaj(k, stanOdczytuRamka(5, 40));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytBlad));
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytBlad));
    QCOMPARE(k.stanOdczytu()[2], 5);
    QCOMPARE(k.listaAutokonfiguracji()->liczbaElementow(), quint8(7));
    // A new start sets the read going again; the error code stays until the next message.
    podaj(k, bajty({'1', 0x23, 8}));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytRozpoczety));
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytBlad));
    QCOMPARE(k.stanOdczytu()[2], 5);
}

void TestKvt::rekordAutokonfiguracji()
{
    Kvt k(1);
    podaj(k, bajty({'1', 0x23, 8}));
    podaj(k, stanOdczytuRamka(0, 3));
    // Record indexes start at 1 and table positions at 0, so the record with index 2 below fills
    // element(1).
    ElementLinii* e = k.listaAutokonfiguracji()->element(1);
    e->ustawStan1(0x55);
    e->ustawNumerKrotki(9);
    // Takes the event left by the start and read state messages, so the check further down sees
    // the one raised by the record.
    k.zmianaListyLinii();
    podaj(k, rekord(3, 0, 2, 4, bajty({70, 1, 2, 3, 4, 5}), 7, 0x10));
    QCOMPARE(e->nrOdg(), quint8(4));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e->daneNumeru()), 6), bajty({70, 1, 2, 3, 4, 5}));
    QCOMPARE(e->podtyp(), quint8(7));
    for (int i = 0; i < 72; ++i)
        QCOMPARE(e->bajtTrybu(i), quint8(0x10 + i));
    // The record brings no state: what the element held stays.
    QCOMPARE(e->stan1(), quint8(0x55));
    QCOMPARE(e->numerKrotki(), quint8(9));
    QCOMPARE(k.listaAutokonfiguracji()->ostatniNumer(), quint8(2));
    QCOMPARE(k.listaAutokonfiguracji()->liczbaElementow(), quint8(3));
    QVERIFY(k.zmianaListyLinii());
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytTrwa));
    // Records reach only the autoconfiguration table at this point. The line list stays empty
    // until the closing record copies the table over.
    QCOMPARE(k.listaLinii()->liczbaElementow(), quint8(0));
    QCOMPARE(k.listaTopologii()->ostatniNumer(), quint8(0));
}

void TestKvt::rekordKoncowyBezElementu()
{
    Kvt k(1);
    podaj(k, bajty({'1', 0x23, 8}));
    podaj(k, stanOdczytuRamka(0, 1));
    podaj(k, rekord(1, 0, 1, 0, bajty({3, 1, 1, 1, 1, 1}), 0, 0));
    // Marks one entry in each table. The 0x99 shows that the closing record writes no element at
    // position 249, and the 0x77 shows that the copy overwrites old entries of the line list.
    k.listaAutokonfiguracji()->element(249)->ustawNumerFabryczny(0, 0x99);
    k.listaLinii()->element(3)->ustawNumerFabryczny(0, 0x77);
    // Index 250 closes the read. Its nrOdg of 5 must not be stored either, because the zero type
    // byte rules out the whole element.
    podaj(k, rekord(1, 0, 250, 5, QByteArray(6, '\0'), 0, 0));
    // Type byte 0: no element is stored at 250, but the read is finished.
    QCOMPARE(k.listaAutokonfiguracji()->element(249)->numerFabryczny(0), quint8(0x99));
    QCOMPARE(k.listaAutokonfiguracji()->element(249)->nrOdg(), quint8(0));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytZakonczony));
    QCOMPARE(k.listaAutokonfiguracji()->ostatniNumer(), quint8(250));
    QCOMPARE(k.listaAutokonfiguracji()->zmienionaLista(), quint8(1));
    LiniaDozorowa* l = k.listaLinii();
    QCOMPARE(l->liczbaElementow(), quint8(1));
    QCOMPARE(l->ostatniNumer(), quint8(250));
    QCOMPARE(l->zmienionaLista(), quint8(1));
    QCOMPARE(l->element(0)->numerFabryczny(0), quint8(3));
    // The whole table is copied, entries beyond the count included.
    QCOMPARE(l->element(3)->numerFabryczny(0), quint8(0));
    QCOMPARE(l->element(249)->numerFabryczny(0), quint8(0x99));
}

void TestKvt::rekordTopologiiNieRuszaLicznikowAutokonfiguracji()
{
    Kvt k(1);
    podaj(k, bajty({'1', 0x23, 13}));
    // During a topology read too, the count of the read state message goes to the
    // autoconfiguration table. The topology table takes its count from the records, hence 4 in one
    // and 2 in the other below.
    podaj(k, stanOdczytuRamka(0, 4));
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytTrwa));
    podaj(k, rekord(2, 1, 1, 0, bajty({3, 9, 9, 9, 9, 9}), 0, 0x20));
    QCOMPARE(k.listaTopologii()->element(0)->numerFabryczny(1), quint8(9));
    QCOMPARE(k.listaTopologii()->liczbaElementow(), quint8(2));
    QCOMPARE(k.listaTopologii()->ostatniNumer(), quint8(1));
    QCOMPARE(k.listaAutokonfiguracji()->liczbaElementow(), quint8(4));
    QCOMPARE(k.listaAutokonfiguracji()->ostatniNumer(), quint8(0));
    QCOMPARE(k.listaAutokonfiguracji()->element(0)->numerFabryczny(0), quint8(0));
}

void TestKvt::koniecTopologiiZastepujeLinie()
{
    Kvt k(1);
    podaj(k, bajty({'1', 0x23, 8}));
    // No read state message is sent here: records are accepted and the read can finish straight
    // from the started state.
    podaj(k, rekord(1, 0, 1, 0, bajty({1, 1, 1, 1, 1, 1}), 0, 0));
    podaj(k, rekord(1, 0, 250, 0, QByteArray(6, '\0'), 0, 0));
    QCOMPARE(k.listaLinii()->element(0)->numerFabryczny(0), quint8(1));
    podaj(k, bajty({'1', 0x23, 13}));
    podaj(k, rekord(2, 1, 1, 0, bajty({2, 2, 2, 2, 2, 2}), 0, 0));
    podaj(k, rekord(2, 1, 2, 0, bajty({4, 4, 4, 4, 4, 4}), 0, 0));
    // This closing record copies the topology table, so element 0 of the line list changes from 1
    // to 2. The autoconfiguration state stays finished, since only the topology read was started
    // again.
    podaj(k, rekord(2, 1, 250, 0, QByteArray(6, '\0'), 0, 0));
    QCOMPARE(k.stanOdczytu()[1], int(Kvt::OdczytZakonczony));
    QCOMPARE(k.stanOdczytu()[0], int(Kvt::OdczytZakonczony));
    QCOMPARE(k.listaLinii()->liczbaElementow(), quint8(2));
    QCOMPARE(k.listaLinii()->element(0)->numerFabryczny(0), quint8(2));
    QCOMPARE(k.listaLinii()->element(1)->numerFabryczny(0), quint8(4));
    QCOMPARE(k.listaTopologii()->zmienionaLista(), quint8(1));
}

void TestKvt::ustawianeFlagi()
{
    Kvt k(1);
    // Raises the line list event alone, while a message that changes the lists raises the events
    // of all three readers.
    k.ustawZmianaListyLinii(1);
    QVERIFY(!k.zmianaListyAutokonf());
    QVERIFY(k.zmianaListyLinii());
    QVERIFY(!k.zmianaListyLinii());
    k.ustawZresetowany(1);
    QVERIFY(k.zresetowany());
    QVERIFY(!k.zresetowany());
    k.ustawZresetowany(1);
    // Setting 0 withdraws an event nobody has read yet.
    k.ustawZresetowany(0);
    QVERIFY(!k.zresetowany());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKvt)
#include "test_kvt.moc"

// The settings document ("config.xml", project files): exact bytes and CRC,
// the reader's handling of damaged and edited files, and writes that fail.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "app/crcxml.h"
#include "app/generatorxml.h"
#include "app/parserxml.h"
#include "app/plikiustawien.h"
#include "dziennik.h"
#include "narzedzia.h"
#include "straznikfifo.h"

#include <sys/stat.h>

Q_DECLARE_METATYPE(UstawieniaProgramu)

namespace {

bool operator==(const UstawieniaProgramu& a, const UstawieniaProgramu& b)
{
    return std::memcmp(&a.flagi, &b.flagi, sizeof(FlagiOkien)) == 0
        && a.konfig_expert == b.konfig_expert && a.konfig_port == b.konfig_port
        && a.konfig_transFile_filename == b.konfig_transFile_filename
        && a.konfig_transFile_directory == b.konfig_transFile_directory;
}

QString opis(const UstawieniaProgramu& u)
{
    QString okna;
    for (const auto& wiersz : u.flagi.okno)
        for (unsigned char b : wiersz)
            okna += QString::number(b);
    QString flagi;
    for (const NazwanaFlagaOkien& n : nazwaneFlagiOkien)
        flagi += QString::number(u.flagi.*n.pole);
    return QStringLiteral("expert=%1 port=%2 plik=%3 katalog=%4 okna=%5 flagi=%6")
        .arg(u.konfig_expert)
        .arg(u.konfig_port, u.konfig_transFile_filename, u.konfig_transFile_directory, okna, flagi);
}

// The record behind tests/app/dane/config_pelny.xml (written by hand from the
// document's line table, CRC by an independent CRC-32).
UstawieniaProgramu rekordPelny()
{
    UstawieniaProgramu u;
    u.konfig_expert = 1;
    u.konfig_port = QStringLiteral("COM3");
    u.konfig_transFile_filename = QStringLiteral("lumeno_en.qm");
    u.konfig_transFile_directory = QStringLiteral("C:/Users/Jan & Ola/\"Lumeno\" <1>");
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 11; ++k)
            u.flagi.okno[w][k] = ((w * 11 + k) % 3 == 0) ? 1 : 0;
    for (int i = 0; i < 18; ++i)
        u.flagi.*nazwaneFlagiOkien[i].pole = static_cast<unsigned char>(i % 2);
    u.flagi.odpytaj_ramka = 2; // any byte is written unchanged
    return u;
}

// A record that differs from both golden files in every field, to see which
// fields a damaged document did or did not overwrite.
UstawieniaProgramu rekordPoczatkowy()
{
    UstawieniaProgramu u;
    u.konfig_expert = 0;
    u.konfig_port = QStringLiteral("ttyUSB7");
    u.konfig_transFile_filename = QStringLiteral("stary.qm");
    u.konfig_transFile_directory = QStringLiteral("/stary");
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 11; ++k)
            u.flagi.okno[w][k] = 1;
    for (const NazwanaFlagaOkien& n : nazwaneFlagiOkien)
        u.flagi.*n.pole = 1;
    return u;
}

QByteArray generuj(UstawieniaProgramu u, int* crc = nullptr)
{
    QByteArray wynik;
    QBuffer bufor(&wynik);
    bufor.open(QIODevice::WriteOnly);
    GeneratorXML g;
    g.ustawDane(&u);
    const int kod = g.generuj(&bufor, crc);
    Q_ASSERT(kod == 0);
    return wynik;
}

} // namespace

class TestPlikiUstawien : public QObject {
    Q_OBJECT

private slots:
    void crc_data();
    void crc();
    void crcKonczySieNaZerze();
    void crcZapisywaneJakoHexBezZer();

    void zapisWzorcowy_data();
    void zapisWzorcowy();
    void odczytWzorcowy();
    void zapisOdczytDowolnegoRekordu();
    void pusteWartosciIZnakiSpecjalne();

    void uszkodzone_data();
    void uszkodzone();
    void losoweUszkodzenia();
    void powodOdrzucenia_data();
    void powodOdrzucenia();
    void odlozenieOdrzuconego();

    void zapisDoNiemozliwejSciezki();
    void nieudanyZapisZostawiaStaryPlik();
    void nieczytelnyPlikProjektu();
    void tylkoZwyklyPlik_data();
    void tylkoZwyklyPlik();

private:
    QTemporaryDir katalog;
};

void TestPlikiUstawien::crc_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<quint32>("oczekiwane");
    QTest::newRow("nic") << QByteArray() << 0x00000000U;
    QTest::newRow("wektor 123456789") << QByteArray("123456789") << 0xCBF43926U;
    QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43U;
    QTest::newRow("jeden znak nowej linii") << QByteArray("\n") << 0x32D70693U;
}

void TestPlikiUstawien::crc()
{
    QFETCH(QByteArray, dane);
    QFETCH(quint32, oczekiwane);
    CrcXML c;
    c.dodaj(dane);
    QCOMPARE(c.zakoncz(), oczekiwane);

    // Fed in pieces, the accumulator gives the same value.
    CrcXML kawalki;
    for (char z : dane)
        kawalki.dodaj(QByteArray(1, z));
    QCOMPARE(kawalki.zakoncz(), oczekiwane);
}

void TestPlikiUstawien::crcKonczySieNaZerze()
{
    CrcXML a;
    a.dodaj(QByteArray("12345\0xyz", 9));
    CrcXML b;
    b.dodaj(QByteArray("12345"));
    QCOMPARE(a.zakoncz(), b.zakoncz());
}

void TestPlikiUstawien::crcZapisywaneJakoHexBezZer()
{
    QCOMPARE(CrcXML::tekstCrc(0x0000abcdU), QStringLiteral("abcd"));
    QCOMPARE(CrcXML::tekstCrc(0U), QStringLiteral("0"));

    QByteArray wynik;
    QBuffer bufor(&wynik);
    bufor.open(QIODevice::WriteOnly);
    QXmlStreamWriter pisarz(&bufor);
    CrcXML c;
    c.dodaj(QByteArray("123456789"));
    QCOMPARE(c.zapiszCrc(&pisarz), 0xCBF43926U);
    QCOMPARE(wynik, QByteArray("<crc>cbf43926</crc>"));
}

void TestPlikiUstawien::zapisWzorcowy_data()
{
    QTest::addColumn<UstawieniaProgramu>("rekord");
    QTest::addColumn<QString>("wzorzec");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("domyslny") << UstawieniaProgramu() << QStringLiteral("config_domyslny.xml")
                              << 0x7e486bdeU;
    QTest::newRow("pelny") << rekordPelny() << QStringLiteral("config_pelny.xml") << 0xc12826ecU;
}

void TestPlikiUstawien::zapisWzorcowy()
{
    QFETCH(UstawieniaProgramu, rekord);
    QFETCH(QString, wzorzec);
    QFETCH(quint32, crc);
    const QByteArray oczekiwany = wczytaj(dane(wzorzec));
    QVERIFY(!oczekiwany.isEmpty());

    int zapisaneCrc = 0;
    QCOMPARE(generuj(rekord, &zapisaneCrc), oczekiwany);
    QCOMPARE(static_cast<quint32>(zapisaneCrc), crc);
    QCOMPARE(oczekiwany.count('\n'), 84);

    // Through the file writer the bytes are the same (no CR LF on any platform).
    const QString sciezka = katalog.filePath(wzorzec);
    int crcPliku = 0;
    const WynikZapisu w = zapiszPlikUstawien(sciezka, &rekord, &crcPliku);
    QVERIFY2(w.ok, qPrintable(w.komunikat));
    QCOMPARE(wczytaj(sciezka), oczekiwany);
    QCOMPARE(crcPliku, zapisaneCrc);
}

void TestPlikiUstawien::odczytWzorcowy()
{
    Dziennik dziennik;
    UstawieniaProgramu u = rekordPoczatkowy();
    int crc = 0;
    QString komunikat;
    QCOMPARE(wczytajPlikUstawien(dane(QStringLiteral("config_pelny.xml")), &u, &komunikat, &crc),
             WynikOdczytu::Wczytano);
    UstawieniaProgramu oczekiwany = rekordPelny();
    oczekiwany.flagi.odpytaj_ramka = 1; // a flag of 2 reads back as 1
    QVERIFY2(u == oczekiwany, qPrintable(opis(u)));
    QCOMPARE(static_cast<quint32>(crc), 0xc12826ecU);
    QCOMPARE(dziennik.linie(),
             QStringList({QStringLiteral("Parsowanie configuracji centrali..."),
                          QStringLiteral("Parser XML: start."),
                          QStringLiteral("Parser XML: odczytane crc = c12826ec, obliczone crc = c12826ec"),
                          QStringLiteral("Parser XML: CRC ok."), QStringLiteral("OK")}));
}

void TestPlikiUstawien::zapisOdczytDowolnegoRekordu()
{
    // Every field travels: each flag and each window cell is set alone once.
    for (int bit = 0; bit < 44 + 18; ++bit) {
        UstawieniaProgramu u;
        u.konfig_port = QStringLiteral("ttyS%1").arg(bit);
        if (bit < 44)
            u.flagi.okno[bit / 11][bit % 11] = 1;
        else
            u.flagi.*nazwaneFlagiOkien[bit - 44].pole = 1;
        const QString sciezka = katalog.filePath(QStringLiteral("rekord.xml"));
        int crcZapisu = 0;
        QVERIFY(zapiszPlikUstawien(sciezka, &u, &crcZapisu).ok);
        Dziennik dziennik;
        UstawieniaProgramu odczyt = rekordPoczatkowy();
        int crcOdczytu = 0;
        QCOMPARE(wczytajPlikUstawien(sciezka, &odczyt, nullptr, &crcOdczytu), WynikOdczytu::Wczytano);
        QVERIFY2(odczyt == u, qPrintable(opis(odczyt)));
        QCOMPARE(crcOdczytu, crcZapisu);
        QVERIFY(dziennik.zawiera(QStringLiteral("Parser XML: CRC ok.")));
    }
}

void TestPlikiUstawien::pusteWartosciIZnakiSpecjalne()
{
    UstawieniaProgramu u;
    u.konfig_port.clear();
    u.konfig_transFile_filename = QStringLiteral("a&b<c>.qm");
    u.konfig_transFile_directory = QStringLiteral("C:/Łódź/\"x\"");
    const QByteArray dok = generuj(u);
    QVERIFY(dok.contains("\n<konfig_port></konfig_port>\n"));
    QVERIFY(dok.contains("<konfig_transFile_filename>a&amp;b&lt;c&gt;.qm</konfig_transFile_filename>"));
    QVERIFY(dok.contains(QStringLiteral("C:/Łódź/&quot;x&quot;").toUtf8()));

    const QString sciezka = katalog.filePath(QStringLiteral("specjalne.xml"));
    QVERIFY(zapiszPlikUstawien(sciezka, &u).ok);
    UstawieniaProgramu odczyt = rekordPoczatkowy();
    QCOMPARE(wczytajPlikUstawien(sciezka, &odczyt), WynikOdczytu::Wczytano);
    QVERIFY2(odczyt == u, qPrintable(opis(odczyt)));
}

void TestPlikiUstawien::uszkodzone_data()
{
    QTest::addColumn<QByteArray>("dokument");
    QTest::addColumn<bool>("przyjety");
    QTest::addColumn<UstawieniaProgramu>("oczekiwany");
    QTest::addColumn<QStringList>("logi");

    const QByteArray wzor = wczytaj(dane(QStringLiteral("config_pelny.xml")));
    const QByteArray domyslny = wczytaj(dane(QStringLiteral("config_domyslny.xml")));
    const UstawieniaProgramu poczatkowy = rekordPoczatkowy();
    UstawieniaProgramu pelny = rekordPelny();
    pelny.flagi.odpytaj_ramka = 1;
    const QString zlaStruktura = QStringLiteral("Parser XML: nieprawidłowa struktura dokumentu XML.");
    const QString zleCrc = QStringLiteral("Parser XML: nieprawidlowe CRC.");
    const QString dobreCrc = QStringLiteral("Parser XML: CRC ok.");

    QTest::newRow("nie XML") << QByteArray("To nie jest plik ustawien.\r\nport=COM1\r\n") << false
                             << poczatkowy << QStringList{zlaStruktura};
    QTest::newRow("pusty plik") << QByteArray() << false << poczatkowy << QStringList{zlaStruktura};
    QTest::newRow("smieci binarne") << QByteArray("\x00\xff\xfe<\x01\x02>", 7) << false << poczatkowy
                                    << QStringList{zlaStruktura};
    {
        QByteArray d = wzor;
        d.replace("<setup>", "<ustawienia>").replace("</setup>", "</ustawienia>");
        QTest::newRow("bez setup") << d << false << poczatkowy << QStringList{zlaStruktura};
    }
    QTest::newRow("uciety w srodku system") << wzor.left(wzor.indexOf("<okno>") + 40) << false
                                            << poczatkowy << QStringList{zlaStruktura};
    {
        QByteArray d = wzor;
        d.replace("</system>\n", "");
        QTest::newRow("bez konca system") << d << false << poczatkowy << QStringList{zlaStruktura};
    }
    {
        // Expert mode is switched on by editing the file: applied despite the CRC.
        QByteArray d = domyslny;
        d.replace("<konfig_expert>0</konfig_expert>", "<konfig_expert>1</konfig_expert>");
        d.replace("<oknoStatus>0</oknoStatus>", "<oknoStatus>1</oknoStatus>");
        UstawieniaProgramu o;
        o.konfig_expert = 1;
        o.flagi.oknoStatus = 1;
        QTest::newRow("recznie zmieniony") << d << true << o << QStringList{zleCrc};
    }
    {
        QByteArray d = wzor;
        d.replace("<setup>", "<setup wersja=\"2\">");
        QTest::newRow("atrybut setup poza CRC") << d << true << pelny << QStringList{dobreCrc};
    }
    {
        QByteArray d = wzor;
        d.replace("<crc>c12826ec</crc>\n", "");
        QTest::newRow("bez crc") << d << true << pelny
                                 << QStringList{QStringLiteral("Parser XML: odczytane crc = 0, obliczone crc = c12826ec"),
                                                zleCrc};
    }
    {
        QByteArray d = wzor;
        d.replace("\n", "\r\n");
        QTest::newRow("CR LF") << d << true << pelny << QStringList{zleCrc};
    }
    {
        // Rows 2 and 3 keep what the record held before.
        QByteArray d = wzor;
        const int trzecie = d.indexOf("<okno>", d.indexOf("<okno>", d.indexOf("<okno>") + 1) + 1);
        const int koniec = d.indexOf("</okno>\n", d.lastIndexOf("<okno>")) + 8;
        d.remove(trzecie, koniec - trzecie);
        UstawieniaProgramu o = pelny;
        for (int w = 2; w < 4; ++w)
            for (int k = 0; k < 11; ++k)
                o.flagi.okno[w][k] = 1;
        QTest::newRow("dwa okna") << d << true << o
                                  << QStringList{QStringLiteral("Parser XML: za malo okien."), zleCrc};
    }
    {
        QByteArray d = wzor;
        QByteArray piate = "<okno>\n";
        for (int k = 1; k <= 11; ++k)
            piate += "<podokno" + QByteArray::number(k) + ">1</podokno" + QByteArray::number(k) + ">\n";
        piate += "</okno>\n";
        d.insert(d.indexOf("<oknoZapis>"), piate);
        QTest::newRow("piate okno pominiete") << d << true << pelny << QStringList{zleCrc};
    }
    {
        QByteArray d = domyslny;
        d.replace("<oknoStatus>0</oknoStatus>", "<oknoStatus>tak</oknoStatus>");
        d.replace("<oknoZapis>0</oknoZapis>", "<oknoZapis>200</oknoZapis>");
        d.replace("<podokno3>0</podokno3>", "<podokno3>-7</podokno3>");
        d.replace("<konfig_expert>0</konfig_expert>", "<konfig_expert>x1</konfig_expert>");
        UstawieniaProgramu o;
        o.flagi.oknoZapis = 1;
        for (int w = 0; w < 4; ++w)
            o.flagi.okno[w][2] = 1;
        QTest::newRow("wartosci nie liczbowe") << d << true << o << QStringList{zleCrc};
    }
    {
        QByteArray d = domyslny;
        d.replace("<konfig_port>NULL</konfig_port>", "<konfig_port>COM<b/>4</konfig_port>");
        d.replace("<oknoStatus>0</oknoStatus>", "<oknoStatus><b>1</b></oknoStatus>");
        UstawieniaProgramu o;
        o.konfig_port = QStringLiteral("COM");
        o.flagi.oknoStatus = 1; // not character data: the value stays as it was
        QTest::newRow("wartosc z elementem")
            << d << true << o
            << QStringList{QStringLiteral("Parser XML: Brak oczekiwanego tagu zamykającego."), zleCrc};
    }
    {
        QByteArray d = wzor;
        d.append("<setup>drugi</setup>\n");
        QTest::newRow("tresc po setup") << d << true << pelny << QStringList{dobreCrc};
    }
    {
        // Cut after the protected block: the values are all there.
        QByteArray d = wzor.left(wzor.indexOf("<crc>"));
        QTest::newRow("bez zakonczenia") << d << true << pelny << QStringList{zleCrc};
    }
    {
        QByteArray d = domyslny;
        d.replace("<okna>\n", "<okna>\n<obcy>1</obcy>\n");
        d.replace("<konfig>\n", "<konfig>\n<komentarz>x</komentarz>\n");
        d.replace("<konfig_port>NULL</konfig_port>", "<konfig_port>COM9</konfig_port>");
        UstawieniaProgramu o;
        o.konfig_port = QStringLiteral("COM9");
        QTest::newRow("obce elementy na poczatku sekcji") << d << true << o << QStringList{zleCrc};
    }
    {
        QByteArray d = domyslny;
        d.replace("<okna>", "<okna/>\n<x>");
        d.replace("</okna>", "</x>");
        d.replace("<konfig_port>NULL</konfig_port>", "<konfig_port>COM9</konfig_port>");
        UstawieniaProgramu o = poczatkowy;
        o.konfig_expert = 0;
        o.konfig_port = QStringLiteral("COM9");
        o.konfig_transFile_filename.clear();
        o.konfig_transFile_directory.clear();
        QTest::newRow("pusta sekcja okien") << d << true << o << QStringList{zleCrc};
    }
}

void TestPlikiUstawien::uszkodzone()
{
    QFETCH(QByteArray, dokument);
    QFETCH(bool, przyjety);
    QFETCH(UstawieniaProgramu, oczekiwany);
    QFETCH(QStringList, logi);

    const QString sciezka = katalog.filePath(QStringLiteral("uszkodzony.xml"));
    QVERIFY(zapisz(sciezka, dokument));
    Dziennik dziennik;
    UstawieniaProgramu u = rekordPoczatkowy();
    const int crcPrzed = 12345;
    int crc = crcPrzed;
    QString komunikat;
    const WynikOdczytu wynik = wczytajPlikUstawien(sciezka, &u, &komunikat, &crc);
    QCOMPARE(wynik, przyjety ? WynikOdczytu::Wczytano : WynikOdczytu::BladSkladni);
    QVERIFY2(u == oczekiwany, qPrintable(opis(u)));
    if (!przyjety) {
        QCOMPARE(crc, crcPrzed);
        QVERIFY(dziennik.zawiera(QStringLiteral("Błąd skladni konfiguracji centrali!")));
        // The reader's reason and line, for the user and in the log.
        QVERIFY2(QRegularExpression(QStringLiteral("^wiersz [1-9][0-9]*: \\S")).match(komunikat).hasMatch(),
                 qPrintable(komunikat));
        QVERIFY2(dziennik.zawiera(QStringLiteral("Parser XML: ") + komunikat),
                 qPrintable(dziennik.linie().join(QLatin1Char('\n'))));
    }
    for (const QString& linia : logi)
        QVERIFY2(dziennik.zawiera(linia), qPrintable(dziennik.linie().join(QLatin1Char('\n'))));
}

void TestPlikiUstawien::losoweUszkodzenia()
{
    // Whatever a damaged file holds, reading it ends, and a refused file
    // leaves the record as it was.
    const QByteArray wzor = wczytaj(dane(QStringLiteral("config_pelny.xml")));
    const QString sciezka = katalog.filePath(QStringLiteral("losowy.xml"));
    QRandomGenerator los(20240611);
    for (int proba = 0; proba < 400; ++proba) {
        QByteArray d = wzor;
        const int zmian = 1 + los.bounded(6);
        for (int z = 0; z < zmian && !d.isEmpty(); ++z) {
            const int miejsce = los.bounded(d.size());
            switch (los.bounded(4)) {
            case 0:
                d[miejsce] = static_cast<char>(los.bounded(256));
                break;
            case 1:
                d.truncate(miejsce);
                break;
            case 2:
                d.remove(miejsce, los.bounded(40));
                break;
            default:
                d.insert(miejsce, d.mid(los.bounded(d.size()), los.bounded(60)));
                break;
            }
        }
        QVERIFY(zapisz(sciezka, d));
        Dziennik dziennik;
        UstawieniaProgramu u = rekordPoczatkowy();
        const WynikOdczytu w = wczytajPlikUstawien(sciezka, &u);
        QVERIFY(w != WynikOdczytu::BladOtwarcia);
        if (w == WynikOdczytu::BladSkladni)
            QVERIFY2(u == rekordPoczatkowy(), d.constData());
    }
}

// What the user is told of a refused file: the reader's own words and the
// line where it stopped.
void TestPlikiUstawien::powodOdrzucenia_data()
{
    QTest::addColumn<QByteArray>("dokument");
    QTest::addColumn<QString>("komunikat");

    const QByteArray domyslny = wczytaj(dane(QStringLiteral("config_domyslny.xml")));
    QByteArray pomylka = domyslny;
    pomylka.replace("<konfig_expert>0</konfig_expert>", "<konfig_expert>1<konfig_expert>");
    // Left open on line 5, found out by "</konfig>" on line 9.
    QTest::newRow("pomyłka w znaczniku") << pomylka << QStringLiteral("wiersz 9: Opening and ending tag mismatch.");
    QTest::newRow("ucięty w oknach") << domyslny.left(domyslny.indexOf("<podokno4>"))
                                     << QStringLiteral("wiersz 15: Premature end of document.");
    QTest::newRow("plik elementów")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<setup>\n<element>\n<numer>1</numer>\n</element>\n"
                      "<crc>1234</crc>\n</setup>\n")
        << QStringLiteral("wiersz 7: brak elementu <system> w elemencie <setup>");
    QTest::newRow("bez setup") << QByteArray("<?xml version=\"1.0\"?>\n<ustawienia>\n</ustawienia>\n")
                               << QStringLiteral("wiersz 4: brak elementu <setup>");
}

void TestPlikiUstawien::powodOdrzucenia()
{
    QFETCH(QByteArray, dokument);
    QFETCH(QString, komunikat);
    const QString sciezka = katalog.filePath(QStringLiteral("odrzucony.xml"));
    QVERIFY(zapisz(sciezka, dokument));
    Dziennik dziennik;
    UstawieniaProgramu u = rekordPoczatkowy();
    QString odczytany;
    QCOMPARE(wczytajPlikUstawien(sciezka, &u, &odczytany), WynikOdczytu::BladSkladni);
    QCOMPARE(odczytany, komunikat);
    QVERIFY(dziennik.zawiera(QStringLiteral("Parser XML: ") + komunikat));
    QVERIFY(u == rekordPoczatkowy());
}

// A refused file is set aside under the first free name, byte for byte;
// whatever holds an earlier name (a file set aside before, a folder, a link
// to one of the user's files) stays as it is and is never written through.
void TestPlikiUstawien::odlozenieOdrzuconego()
{
    QTemporaryDir wlasny;
    QVERIFY(wlasny.isValid());
    const QString sciezka = wlasny.filePath(QStringLiteral("config.xml"));
    const QString cenny = wlasny.filePath(QStringLiteral("cenny.txt"));
    QVERIFY(zapisz(cenny, "pomiary\n"));
    QStringList odlozone;
    for (int i = 0; i < 4; ++i) {
        const QByteArray tresc = "<setup>\n<konfig_expert>1<konfig_expert>\n" + QByteArray::number(i);
        QVERIFY(zapisz(sciezka, tresc));
        QString blad;
        const QString cel = odlozOdrzuconyPlik(sciezka, &blad);
        QVERIFY2(!cel.isEmpty(), qPrintable(blad));
        QVERIFY(!QFileInfo::exists(sciezka));
        QCOMPARE(wczytaj(cel), tresc);
        odlozone << QFileInfo(cel).fileName();
        if (i == 1) {
            // The next names taken by something else.
            QVERIFY(QDir().mkdir(sciezka + QStringLiteral(".odrzucony.2")));
            QVERIFY(QFile::link(cenny, sciezka + QStringLiteral(".odrzucony.3")));
        }
    }
    QCOMPARE(odlozone, (QStringList{QStringLiteral("config.xml.odrzucony"), QStringLiteral("config.xml.odrzucony.1"),
                                    QStringLiteral("config.xml.odrzucony.4"), QStringLiteral("config.xml.odrzucony.5")}));
    for (int i = 0; i < 4; ++i)
        QVERIFY(wczytaj(wlasny.filePath(odlozone.at(i))).endsWith("\n" + QByteArray::number(i)));
    QCOMPARE(wczytaj(cenny), QByteArray("pomiary\n"));
    QVERIFY(QFileInfo(sciezka + QStringLiteral(".odrzucony.2")).isDir());

    // Nothing to set aside: the system's reason.
    QString blad;
    QVERIFY(odlozOdrzuconyPlik(wlasny.filePath(QStringLiteral("nie_ma.xml")), &blad).isEmpty());
    QVERIFY(!blad.isEmpty());
}

void TestPlikiUstawien::zapisDoNiemozliwejSciezki()
{
    // Tests run as root in CI, so permissions prove nothing: a path below a
    // regular file can be created by nobody.
    const QString zwykly = katalog.filePath(QStringLiteral("zwykly_plik"));
    QVERIFY(zapisz(zwykly, "x"));
    const QString sciezka = zwykly + QStringLiteral("/config.xml");
    UstawieniaProgramu u;
    const WynikZapisu w = zapiszPlikUstawien(sciezka, &u);
    QVERIFY(!w.ok);
    QVERIFY2(w.komunikat.startsWith(QStringLiteral("Cannot write file ") + sciezka + QStringLiteral(":\n")),
             qPrintable(w.komunikat));
    QVERIFY(w.komunikat.endsWith(QLatin1Char('.')));
    QVERIFY(w.komunikat.length() > sciezka.length() + 22); // the system's reason is there
    QCOMPARE(wczytaj(zwykly), QByteArray("x"));
}

void TestPlikiUstawien::nieudanyZapisZostawiaStaryPlik()
{
    // A full disk, made real: the file-size limit makes the write fail half-way.
    const QString sciezka = katalog.filePath(QStringLiteral("config.xml"));
    const QByteArray stary = wczytaj(dane(QStringLiteral("config_pelny.xml")));
    QVERIFY(zapisz(sciezka, stary));
    UstawieniaProgramu u;
    rlimit przed{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &przed), 0);
    const auto staryHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = przed;
    maly.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
    const WynikZapisu w = zapiszPlikUstawien(sciezka, &u);
    setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, staryHandler);

    QVERIFY(!w.ok);
    QVERIFY2(w.komunikat.startsWith(QStringLiteral("Cannot write file ") + sciezka), qPrintable(w.komunikat));
    QCOMPARE(wczytaj(sciezka), stary);
    QCOMPARE(QDir(katalog.path()).entryList(QStringList{QStringLiteral("config.xml*")}, QDir::Files),
             QStringList{QStringLiteral("config.xml")});
}

void TestPlikiUstawien::nieczytelnyPlikProjektu()
{
    const QString sciezka = katalog.filePath(QStringLiteral("nie_ma.xml"));
    UstawieniaProgramu u = rekordPoczatkowy();
    QString komunikat;
    QCOMPARE(wczytajPlikUstawien(sciezka, &u, &komunikat), WynikOdczytu::BladOtwarcia);
    QVERIFY2(komunikat.startsWith(QStringLiteral("Cannot read file ") + sciezka + QStringLiteral(":\n")),
             qPrintable(komunikat));
    QVERIFY(!komunikat.contains(QStringLiteral("write")));
    QVERIFY(u == rekordPoczatkowy());
}

void TestPlikiUstawien::tylkoZwyklyPlik_data()
{
    wierszeRodzajowPliku();
}

void TestPlikiUstawien::tylkoZwyklyPlik()
{
    QFETCH(QString, rodzaj);
    QFETCH(bool, czytany);

    const QString sciezka = katalog.filePath(QStringLiteral("config.xml"));
    const QString zwykly = katalog.filePath(QStringLiteral("projekt.xml"));
    UstawieniaProgramu zapisany = rekordPoczatkowy();
    zapisany.konfig_port = QStringLiteral("ttyUSB7");
    QVERIFY(zapiszPlikUstawien(zwykly, &zapisany).ok);
    QVERIFY(postawRodzajPliku(rodzaj, sciezka, zwykly));

    UstawieniaProgramu u = rekordPoczatkowy();
    QString komunikat;
    StraznikFifo straznik(sciezka);
    const WynikOdczytu wynik = wczytajPlikUstawien(sciezka, &u, &komunikat);
    QVERIFY2(!straznik.zakoncz(), "the read waited on the FIFO");
    if (czytany) {
        QCOMPARE(wynik, WynikOdczytu::Wczytano);
        QCOMPARE(u.konfig_port, QStringLiteral("ttyUSB7"));
    } else {
        QCOMPARE(wynik, WynikOdczytu::BladOtwarcia);
        QCOMPARE(komunikat, QStringLiteral("Cannot read file %1:\nNot a regular file.").arg(sciezka));
        QVERIFY(u == rekordPoczatkowy());
    }
    QFile::remove(sciezka);
    QDir(sciezka).removeRecursively();
}

QTEST_GUILESS_MAIN(TestPlikiUstawien)
#include "test_plikiustawien.moc"

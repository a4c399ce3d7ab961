/*
 * Exercises SftpDownloader end to end: connecting, host key decisions, block-wise downloads,
 * failures part-way, disconnecting and directory listing, with SerwerSftp as the other side. Qt
 * Test runs initTestCase first, which starts the shared server and measures the client's read
 * length; the data functions then build their file sizes from that number. A typical test writes a
 * file through the server object, connects with polaczony, downloads into the scratch directory
 * and compares bytes, return code and error texts. Server, scratch directory and known-hosts file
 * are shared between tests, so cleanup removes the known-hosts file after each row.
 */
#include "serwersftp.h"
#include "support/uprawnienia.h"
#include "update/sftpdownloader.h"

#include <QtTest>

#include <memory>

namespace {

// Fills a buffer from a generator seeded with ziarno, so the same size and seed give the same
// bytes on every run and a failure can be repeated. The size is narrowed to int and must fit in
// one.
QByteArray losoweDane(qint64 rozmiar, quint32 ziarno)
{
    // The bytes start out uninitialized; the loop below writes each of them before the array is
    // returned.
    QByteArray dane(static_cast<int>(rozmiar), Qt::Uninitialized);
    QRandomGenerator los(ziarno);
    for (char &bajt : dane)
        bajt = static_cast<char>(los.bounded(256));
    return dane;
}

// Reads a whole file. One that can't be opened gives the marker "<missing>" instead of an empty
// array, so a comparison with the expected content of an empty file still fails when the file
// isn't there.
QByteArray zawartosc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH need in the decyzjaHosta test.
Q_DECLARE_METATYPE(SftpDownloader::DecyzjaHosta)

class TestSftpDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pobieranie_data();
    void pobieranie();
    void polaczenieOdrzucone_data();
    void polaczenieOdrzucone();
    void nieznanySerwerZostajeZapamietany();
    void zmienionyKluczHosta_data();
    void zmienionyKluczHosta();
    void decyzjaHosta_data();
    void decyzjaHosta();
    void brakujacyPlikPotemDobry();
    void nieudanyStartZamykaPliki_data();
    void nieudanyStartZamykaPliki();
    void nieudanyOdczytWTrakcie();
    void plikKonczySiePrzedCzasem_data();
    void plikKonczySiePrzedCzasem();
    void pelnyDyskPotemDobry();
    void rozlaczDwaRazy();
    void pobieranieSynchroniczne();
    void listowanieKatalogu();

private:
    // A client connected to serwer (or to another server) with the scratch
    // known-hosts file.
    std::unique_ptr<SftpDownloader> polaczony(SerwerSftp &s);
    QString lokalny(const QString &nazwa) const { return lokalne.filePath(nazwa); }

    // Started once in initTestCase and used by most tests. Tests that need a server refusing
    // certain requests, or one that has stopped, create their own.
    SerwerSftp serwer;
    // Receives the downloaded files; the directory is deleted with the test object. Files stay in
    // it from one test to the next, hence the different file names.
    QTemporaryDir lokalne;
    // Stays 0 until initTestCase has run. Data functions run after that, so rows such as 20 *
    // porcja get the measured value.
    qint64 porcja = 0; // the client's read length, as its first read shows
};

// Returns nullptr when the connection fails, after logging the code and the texts. QVERIFY can't
// be used here because it returns without a value, so callers check the pointer with QVERIFY
// before they use it. The known-hosts file is set before polacz, which checks the server's key
// against it.
std::unique_ptr<SftpDownloader> TestSftpDownloader::polaczony(SerwerSftp &s)
{
    auto klient = std::make_unique<SftpDownloader>();
    klient->ustawPlikZnanychHostow(s.plikZnanychHostow());
    const int wynik = klient->polacz(s.host(), s.port(), s.uzytkownik(), s.haslo());
    if (wynik != 0) {
        qWarning() << "connect:" << wynik << klient->bledy();
        return nullptr;
    }
    return klient;
}

void TestSftpDownloader::initTestCase()
{
    URUCHOM_SERWER_SFTP(serwer);
    QVERIFY(lokalne.isValid());

    // The read length depends on the libssh release and the server (the
    // client takes at most 1 MiB); the block-boundary cases below are built
    // from it.
    QVERIFY(serwer.zapisz(QStringLiteral("proba.bin"), losoweDane(2 << 20, 1)));
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    QSignalSpy postep(klient.get(), &SftpDownloader::progress);
    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("proba.bin")), lokalny(QStringLiteral("proba.bin"))), 0);
    QVERIFY(!postep.isEmpty());
    porcja = postep.first().at(0).toLongLong();
    // A value equal to the file size would mean that the file had limited the read, and the block
    // counts built from it would be wrong.
    QVERIFY(porcja > 0 && porcja < (2 << 20));
    qInfo() << "read length" << porcja;
    // Qt Test doesn't call cleanup after initTestCase, so the key stored by this connection is
    // removed here. Otherwise the first test would start with a known server.
    QFile::remove(serwer.plikZnanychHostow());
}

// Runs after each test function and each data row. Without it the foreign key written by
// zmienionyKluczHosta would make later connections to the same server fail, and
// nieznanySerwerZostajeZapamietany would find a file where it needs none.
void TestSftpDownloader::cleanup()
{
    QFile::remove(serwer.plikZnanychHostow());
}

void TestSftpDownloader::pobieranie_data()
{
    QTest::addColumn<qint64>("rozmiar");
    QTest::addColumn<int>("odczyty");

    const qint64 p = porcja;
    // An empty file needs no read, so no progress signal is expected, yet the local file must
    // still be created.
    QTest::newRow("pusty") << qint64(0) << 0;
    QTest::newRow("jeden bajt") << qint64(1) << 1;
    QTest::newRow("20 porcji") << 20 * p << 20;
    QTest::newRow("20 porcji i bajt") << 20 * p + 1 << 21;
    // The expected count is the size divided by the read length, rounded up. Were the read length
    // 262144, 5243003 bytes would make 20 full reads and one of 123 bytes, so 21.
    QTest::newRow("kilka MB") << qint64(5 * 1024 * 1024 + 123) << int((5 * 1024 * 1024 + 123 + p - 1) / p);
}

void TestSftpDownloader::pobieranie()
{
    QFETCH(qint64, rozmiar);
    QFETCH(int, odczyty);

    const QByteArray dane = losoweDane(rozmiar, static_cast<quint32>(rozmiar) + 7);
    QVERIFY(serwer.zapisz(QStringLiteral("plik.bin"), dane));
    // Removes the previous row's result, so that the existence check below proves that this
    // download created the file, which matters most for the empty one.
    QFile::remove(lokalny(QStringLiteral("plik.bin")));
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    QSignalSpy postep(klient.get(), &SftpDownloader::progress);

    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("plik.bin")), lokalny(QStringLiteral("plik.bin"))), 0);
    QCOMPARE(klient->bledy(), QStringList());
    QVERIFY(QFileInfo::exists(lokalny(QStringLiteral("plik.bin"))));
    QVERIFY(zawartosc(lokalny(QStringLiteral("plik.bin"))) == dane);

    // One signal per completed read, rising by whole reads to the total; the
    // last read of 20 blocks and a byte is the single byte.
    QCOMPARE(postep.size(), odczyty);
    qlonglong poprzednio = 0;
    for (const QList<QVariant> &sygnal : qAsConst(postep)) {
        const qlonglong pobrano = sygnal.at(0).toLongLong();
        QCOMPARE(sygnal.at(1).toLongLong(), rozmiar);
        QVERIFY(pobrano > poprzednio);
        // A step shorter than a full read is accepted only when it reaches the total. For 20
        // blocks and a byte, the first 20 steps equal porcja and the last is 1.
        QVERIFY(pobrano - poprzednio == porcja || pobrano == rozmiar);
        poprzednio = pobrano;
    }
    // With no signals poprzednio is still 0, so this holds for the empty file too.
    QCOMPARE(poprzednio, rozmiar);
    QVERIFY(!SerwerSftp::plikOtwarty(serwer.sciezka(QStringLiteral("plik.bin"))));
}

// The two failures have different return codes: 1 when the server answers but refuses the
// password, -1 when no connection comes about. The text column holds only the start of the
// message, as the reason after it varies.
void TestSftpDownloader::polaczenieOdrzucone_data()
{
    QTest::addColumn<bool>("zamknietyPort");
    QTest::addColumn<int>("wynik");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("zle haslo") << false << 1 << "Error authenticating with password: ";
    QTest::newRow("zamkniety port") << true << -1 << "Error connecting to host: ";
}

void TestSftpDownloader::polaczenieOdrzucone()
{
    QFETCH(bool, zamknietyPort);
    QFETCH(int, wynik);
    QFETCH(QString, tekst);

    SerwerSftp zamkniety;
    int port = serwer.port();
    if (zamknietyPort) {
        // A server that listened once and has gone: its port is certainly closed.
        URUCHOM_SERWER_SFTP(zamkniety);
        port = zamkniety.port();
        zamkniety.zatrzymaj();
    }
    SftpDownloader klient;
    klient.ustawPlikZnanychHostow(serwer.plikZnanychHostow());
    // Both rows send a wrong password; with the closed port the connection fails before it
    // matters. As it is the right password plus "x", searching the message for the right one below
    // also finds the wrong one.
    QCOMPARE(klient.polacz(serwer.host(), port, serwer.uzytkownik(), serwer.haslo() + QStringLiteral("x")), wynik);
    QCOMPARE(klient.bledy().size(), 1);
    QVERIFY2(klient.bledy().first().startsWith(tekst), qPrintable(klient.bledy().first()));
    QVERIFY(klient.bledy().first().size() > tekst.size());
    // Nothing of the password goes into the texts.
    QVERIFY(!klient.bledy().first().contains(serwer.haslo()));

    // The session was closed: the same object connects afterwards, and the
    // failure's text is gone.
    QCOMPARE(klient.polacz(serwer.host(), serwer.port(), serwer.uzytkownik(), serwer.haslo()), 0);
    QCOMPARE(klient.bledy(), QStringList());
    QVERIFY(serwer.zapisz(QStringLiteral("po.txt"), "po bledzie"));
    QCOMPARE(klient.pobierz(serwer.sciezka(QStringLiteral("po.txt")), lokalny(QStringLiteral("po.txt"))), 0);
    QCOMPARE(zawartosc(lokalny(QStringLiteral("po.txt"))), QByteArray("po bledzie"));
}

void TestSftpDownloader::nieznanySerwerZostajeZapamietany()
{
    QVERIFY(!QFileInfo::exists(serwer.plikZnanychHostow()));
    {
        // The inner block destroys the first client, and so ends its session, before the stored
        // file is examined and the second client connects.
        auto klient = polaczony(serwer);
        QVERIFY(klient);
        QCOMPARE(klient->bledy(), QStringList());
    }
    // The key is stored and serves the next connection.
    QVERIFY(QFileInfo::exists(serwer.plikZnanychHostow()));
    const QByteArray zapisany = zawartosc(serwer.plikZnanychHostow());
    QVERIFY2(zapisany.contains("ssh-ed25519"), zapisany.constData());
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    // Identical bytes show that a known key is accepted without being appended a second time or
    // rewritten.
    QCOMPARE(zawartosc(serwer.plikZnanychHostow()), zapisany);
}

// Each row gives the key type to plant in the known-hosts file and the start and end of the
// expected message. The middle is left open because in the changed-key case it holds a hash that
// depends on the server's key.
void TestSftpDownloader::zmienionyKluczHosta_data()
{
    QTest::addColumn<QString>("typKlucza");
    QTest::addColumn<QString>("poczatek");
    QTest::addColumn<QString>("koniec");

    QTest::newRow("inny klucz") << "ed25519" << "Host key for server changed: it is now:\n"
                                << "\nFor security reasons, connection will be stopped";
    QTest::newRow("klucz innego typu")
        << "ecdsa"
        << "The host key for this server was not found but an othertype of key exists.\n"
        << "thinking the key does not exist";
}

void TestSftpDownloader::zmienionyKluczHosta()
{
    QFETCH(QString, typKlucza);
    QFETCH(QString, poczatek);
    QFETCH(QString, koniec);

    const QString linia = serwer.obcaLiniaZnanegoHosta(typKlucza);
    QVERIFY(!linia.isEmpty());
    // Opening a file for writing doesn't create its directory, and no client has connected in this
    // row that could have done so.
    QDir().mkpath(QFileInfo(serwer.plikZnanychHostow()).path());
    {
        // The file object goes out of scope before the client connects, which flushes and closes
        // it, so the client sees the whole line.
        QFile plik(serwer.plikZnanychHostow());
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(linia.toLatin1());
    }
    SftpDownloader klient;
    klient.ustawPlikZnanychHostow(serwer.plikZnanychHostow());
    QCOMPARE(klient.polacz(serwer.host(), serwer.port(), serwer.uzytkownik(), serwer.haslo()), -1);
    QCOMPARE(klient.bledy().size(), 1);
    const QString tekst = klient.bledy().first();
    QVERIFY2(tekst.startsWith(poczatek) && tekst.endsWith(koniec), qPrintable(tekst));
    if (typKlucza == QLatin1String("ed25519")) {
        // The hash shown is the server's new key's, as hexadecimal pairs.
        const QString skrot = tekst.mid(poczatek.size(), tekst.size() - poczatek.size() - koniec.size());
        // One pair followed by 19 more with colons makes 20 bytes, 59 characters in all; the
        // anchors rule out anything else between the two fixed parts.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{2}(:[0-9a-f]{2}){19}$")).match(skrot).hasMatch(),
                 qPrintable(skrot));
    }
    // A refused key is not overwritten.
    QCOMPARE(zawartosc(serwer.plikZnanychHostow()), linia.toLatin1());
}

// The state column is an int rather than the libssh enum so that numbers outside the enum can be
// passed as well. Only a matching key is accepted outright, and only an unknown server or a
// missing file leads to storing the key.
void TestSftpDownloader::decyzjaHosta_data()
{
    QTest::addColumn<int>("stan");
    QTest::addColumn<SftpDownloader::DecyzjaHosta>("decyzja");

    using D = SftpDownloader::DecyzjaHosta;
    QTest::newRow("znany") << int(SSH_KNOWN_HOSTS_OK) << D::Przyjmij;
    QTest::newRow("nieznany") << int(SSH_KNOWN_HOSTS_UNKNOWN) << D::Zapamietaj;
    QTest::newRow("brak pliku") << int(SSH_KNOWN_HOSTS_NOT_FOUND) << D::Zapamietaj;
    QTest::newRow("zmieniony") << int(SSH_KNOWN_HOSTS_CHANGED) << D::Odrzuc;
    QTest::newRow("inny typ") << int(SSH_KNOWN_HOSTS_OTHER) << D::Odrzuc;
    QTest::newRow("blad") << int(SSH_KNOWN_HOSTS_ERROR) << D::Odrzuc;
    // States a libssh release might add are refused, not trusted.
    QTest::newRow("spoza listy") << 42 << D::Odrzuc;
    // In libssh the states run from -2 (SSH_KNOWN_HOSTS_ERROR) to 3 (SSH_KNOWN_HOSTS_OTHER), so -3
    // and 42 lie on either side of the range.
    QTest::newRow("ujemny spoza listy") << -3 << D::Odrzuc;
}

void TestSftpDownloader::decyzjaHosta()
{
    QFETCH(int, stan);
    QFETCH(SftpDownloader::DecyzjaHosta, decyzja);
    // The decision is a static function of the state alone, so states that are hard to provoke
    // with a server can be tested without a session.
    QCOMPARE(SftpDownloader::decyzjaHosta(stan), decyzja);
}

// A failed open must leave the session usable: the same client then fetches another file, and the
// earlier error text is gone after the success.
void TestSftpDownloader::brakujacyPlikPotemDobry()
{
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("nie-ma.bin")), lokalny(QStringLiteral("nie-ma.bin"))), -1);
    QCOMPARE(klient->bledy().size(), 1);
    QVERIFY2(klient->bledy().first().startsWith(QStringLiteral("Can't open file for reading:")),
             qPrintable(klient->bledy().first()));

    const QByteArray dane = losoweDane(700000, 3);
    QVERIFY(serwer.zapisz(QStringLiteral("jest.bin"), dane));
    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("jest.bin")), lokalny(QStringLiteral("jest.bin"))), 0);
    QCOMPARE(klient->bledy(), QStringList());
    QVERIFY(zawartosc(lokalny(QStringLiteral("jest.bin"))) == dane);
}

void TestSftpDownloader::nieudanyStartZamykaPliki_data()
{
    QTest::addColumn<QStringList>("zakazane");
    QTest::addColumn<bool>("zlyKatalogLokalny");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("plik lokalny nie do otwarcia")
        << QStringList() << true << "Can't open file for writing:";
    // The server opens the file and then refuses its attributes.
    QTest::newRow("atrybuty odmowione")
        << QStringList{QStringLiteral("stat")} << false << "Can't read file attributes: ";
}

void TestSftpDownloader::nieudanyStartZamykaPliki()
{
    QFETCH(QStringList, zakazane);
    QFETCH(bool, zlyKatalogLokalny);
    QFETCH(QString, tekst);

    SerwerSftp wlasny(zakazane);
    // Rows without forbidden requests use the shared server. The others need one that refuses the
    // named request, and only then is wlasny started.
    SerwerSftp &s = zakazane.isEmpty() ? serwer : wlasny;
    if (!zakazane.isEmpty())
        URUCHOM_SERWER_SFTP(wlasny);
    const QByteArray dane = losoweDane(200000, 5);
    QVERIFY(s.zapisz(QStringLiteral("start.bin"), dane));
    auto klient = polaczony(s);
    QVERIFY(klient);

    // The directory brak/katalogu doesn't exist and the client is expected not to create it, so
    // opening the local file fails.
    const QString cel = zlyKatalogLokalny ? lokalny(QStringLiteral("brak/katalogu/start.bin"))
                                          : lokalny(QStringLiteral("start.bin"));
    // The second attempt on the same client shows that the first left the session usable and that
    // error texts don't pile up: there is again exactly one.
    for (int proba = 0; proba < 2; ++proba) {
        QCOMPARE(klient->pobierz(s.sciezka(QStringLiteral("start.bin")), cel), -1);
        QCOMPARE(klient->bledy().size(), 1);
        QVERIFY2(klient->bledy().first().startsWith(tekst), qPrintable(klient->bledy().first()));
        // The server's file was closed again: nothing of the failed start holds it.
        QVERIFY(!SerwerSftp::plikOtwarty(s.sciezka(QStringLiteral("start.bin"))));
    }
    // Only the local failure can be followed by a good download here, since the other row's server
    // goes on refusing the attributes.
    if (zlyKatalogLokalny) {
        QCOMPARE(klient->pobierz(s.sciezka(QStringLiteral("start.bin")), lokalny(QStringLiteral("start.bin"))), 0);
        QVERIFY(zawartosc(lokalny(QStringLiteral("start.bin"))) == dane);
    }
}

void TestSftpDownloader::nieudanyOdczytWTrakcie()
{
    // This server refuses only the read request, so opening the file and reading its attributes
    // succeed and the failure comes once the transfer has begun.
    SerwerSftp bezOdczytu({QStringLiteral("read")});
    URUCHOM_SERWER_SFTP(bezOdczytu);
    QVERIFY(bezOdczytu.zapisz(QStringLiteral("odczyt.bin"), losoweDane(1000000, 9)));
    auto klient = polaczony(bezOdczytu);
    QVERIFY(klient);
    for (int proba = 0; proba < 2; ++proba) {
        QCOMPARE(klient->pobierz(bezOdczytu.sciezka(QStringLiteral("odczyt.bin")),
                                 lokalny(QStringLiteral("odczyt.bin"))),
                 -1);
        QCOMPARE(klient->bledy().size(), 1);
        QVERIFY2(klient->bledy().first().startsWith(QStringLiteral("Error while reading file: ")),
                 qPrintable(klient->bledy().first()));
        QVERIFY(!SerwerSftp::plikOtwarty(bezOdczytu.sciezka(QStringLiteral("odczyt.bin"))));
    }
}

void TestSftpDownloader::plikKonczySiePrzedCzasem_data()
{
    QTest::addColumn<qint64>("skrocony");

    // Reads already past the new end answer "end of file"; one that straddles
    // it answers short.
    QTest::newRow("koniec pliku") << 25 * porcja;
    QTest::newRow("krotki odczyt") << 25 * porcja + 100;
}

void TestSftpDownloader::plikKonczySiePrzedCzasem()
{
    QFETCH(qint64, skrocony);

    const qint64 rozmiar = 40 * porcja;
    const QByteArray dane = losoweDane(rozmiar, 11);
    // The same path serves the client as the remote name and the test as a local file, which is
    // how the test can shrink the file behind the server's back.
    const QString zdalny = serwer.sciezka(QStringLiteral("kurczy.bin"));
    QVERIFY(serwer.zapisz(QStringLiteral("kurczy.bin"), dane));
    auto klient = polaczony(serwer);
    QVERIFY(klient);

    // When the first read is in, only the first 20 blocks are asked for: the
    // file shrinks on the server before any later read reaches it.
    bool skrocono = false;
    // The slot runs directly inside the signal, while pobierz is still working, so the file is cut
    // before the client goes on. The flag is set only if the resize succeeded, and it keeps later
    // signals from repeating it.
    connect(klient.get(), &SftpDownloader::progress, this, [&]() {
        if (!skrocono)
            skrocono = QFile::resize(zdalny, skrocony);
    });
    QCOMPARE(klient->pobierz(zdalny, lokalny(QStringLiteral("kurczy.bin"))), -1);
    QVERIFY(skrocono);
    // The whole message is compared: the count must include the bytes of a short last read, so the
    // second row expects 25 blocks and 100 bytes, not 25 blocks.
    QCOMPARE(klient->bledy(), QStringList{QStringLiteral("Error while reading file: the file ended after %1 of %2 bytes")
                                              .arg(skrocony)
                                              .arg(rozmiar)});
    QVERIFY(!SerwerSftp::plikOtwarty(zdalny));
    disconnect(klient.get(), &SftpDownloader::progress, this, nullptr);

    // Reads of the failed download still in flight must not leak into the
    // next one on the same object.
    QVERIFY(serwer.zapisz(QStringLiteral("kurczy.bin"), dane));
    QCOMPARE(klient->pobierz(zdalny, lokalny(QStringLiteral("kurczy.bin"))), 0);
    QVERIFY(zawartosc(lokalny(QStringLiteral("kurczy.bin"))) == dane);
}

void TestSftpDownloader::pelnyDyskPotemDobry()
{
    const QByteArray dane = losoweDane(2 * 1024 * 1024, 13);
    QVERIFY(serwer.zapisz(QStringLiteral("pelny.bin"), dane));
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    // On Linux /dev/full can be opened for writing, but each write to it fails with "no space left
    // on device". That gives a full disk without filling one.
    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("pelny.bin")), QStringLiteral("/dev/full")), -1);
    QCOMPARE(klient->bledy().size(), 1);
    // The prefix is 15 characters long, so a longer text means that a reason follows it.
    QVERIFY2(klient->bledy().first().startsWith(QStringLiteral("Error writing: "))
                 && klient->bledy().first().size() > 15,
             qPrintable(klient->bledy().first()));
    QVERIFY(!SerwerSftp::plikOtwarty(serwer.sciezka(QStringLiteral("pelny.bin"))));

    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("pelny.bin")), lokalny(QStringLiteral("pelny.bin"))), 0);
    QVERIFY(zawartosc(lokalny(QStringLiteral("pelny.bin"))) == dane);
}

// Disconnecting must be harmless in any state: on an object that never connected, twice in a row
// after a download, and again after a download that failed for lack of a session.
void TestSftpDownloader::rozlaczDwaRazy()
{
    {
        SftpDownloader nigdyPolaczony;
        nigdyPolaczony.rozlacz();
        nigdyPolaczony.rozlacz();
    }
    QVERIFY(serwer.zapisz(QStringLiteral("raz.txt"), "raz"));
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("raz.txt")), lokalny(QStringLiteral("raz.txt"))), 0);
    klient->rozlacz();
    klient->rozlacz();
    // Without a session a download fails with a text instead of crashing.
    QCOMPARE(klient->pobierz(serwer.sciezka(QStringLiteral("raz.txt")), lokalny(QStringLiteral("raz.txt"))), -1);
    QCOMPARE(klient->bledy().size(), 1);
    klient->rozlacz();
    klient.reset(); // the destructor disconnects once more
}

// The synchronous download has its own fixed block size, so its signal count doesn't depend on
// porcja.
void TestSftpDownloader::pobieranieSynchroniczne()
{
    const QByteArray dane = losoweDane(100000, 17);
    QVERIFY(serwer.zapisz(QStringLiteral("sync.bin"), dane));
    auto klient = polaczony(serwer);
    QVERIFY(klient);
    QSignalSpy postep(klient.get(), &SftpDownloader::progress);
    QCOMPARE(klient->pobierzSynchronicznie(serwer.sciezka(QStringLiteral("sync.bin")), lokalny(QStringLiteral("sync.bin"))), 0);
    QCOMPARE(klient->bledy(), QStringList());
    QVERIFY(zawartosc(lokalny(QStringLiteral("sync.bin"))) == dane);
    // 100000 bytes are six blocks of 16384, which make 98304, and a last one of 1696.
    QCOMPARE(postep.size(), 7); // 16 KiB a block
    QCOMPARE(postep.last().at(0).toLongLong(), qlonglong(dane.size()));
    QCOMPARE(postep.last().at(1).toLongLong(), qlonglong(dane.size()));
    QVERIFY(!SerwerSftp::plikOtwarty(serwer.sciezka(QStringLiteral("sync.bin"))));

    QCOMPARE(klient->pobierzSynchronicznie(serwer.sciezka(QStringLiteral("brak.bin")), lokalny(QStringLiteral("brak.bin"))), -1);
    QVERIFY(klient->bledy().first().startsWith(QStringLiteral("Can't open file for reading: ")));
    // The remote file exists, so only the local side fails; the check at the end shows that the
    // server's file isn't left open by this.
    QCOMPARE(klient->pobierzSynchronicznie(serwer.sciezka(QStringLiteral("sync.bin")), lokalny(QStringLiteral("nie/ma/sync.bin"))), -1);
    QCOMPARE(klient->bledy(), QStringList{QStringLiteral("Can't open file for writing: ") + lokalny(QStringLiteral("nie/ma/sync.bin"))});
    QVERIFY(!SerwerSftp::plikOtwarty(serwer.sciezka(QStringLiteral("sync.bin"))));
}

void TestSftpDownloader::listowanieKatalogu()
{
    QDir katalog(serwer.sciezka(QStringLiteral("lista")));
    QVERIFY(katalog.mkpath(QStringLiteral("podkatalog")));
    QVERIFY(serwer.zapisz(QStringLiteral("lista/wersja.txt"), "1.4.2.0\n"));
    QVERIFY(serwer.zapisz(QStringLiteral("lista/instalator.exe"), "MZ"));
    // The link points to wersja.txt in the same directory. A listing that followed links would
    // report it as a third file.
    QVERIFY(QFile::link(QStringLiteral("wersja.txt"), katalog.filePath(QStringLiteral("dowiazanie"))));
    auto klient = polaczony(serwer);
    QVERIFY(klient);

    QMultiHash<int, QString> lista;
    QCOMPARE(klient->listujKatalog(katalog.path(), &lista), 0);
    // The listing is keyed by kind, 0 for directories and 1 for regular files. The names are
    // sorted because a hash gives them in no fixed order.
    QStringList katalogi = lista.values(0);
    QStringList pliki = lista.values(1);
    katalogi.sort();
    pliki.sort();
    QCOMPARE(katalogi, (QStringList{QStringLiteral("."), QStringLiteral(".."), QStringLiteral("podkatalog")}));
    QCOMPARE(pliki, (QStringList{QStringLiteral("instalator.exe"), QStringLiteral("wersja.txt")}));
    // Three directories and two files make 5, so the link isn't stored under some other key
    // either.
    QCOMPARE(lista.size(), 5); // the link is neither

    QCOMPARE(klient->listujKatalog(serwer.sciezka(QStringLiteral("nie-ma")), &lista), -1);
    QCOMPARE(klient->bledy().size(), 1);
    QVERIFY(klient->bledy().first().startsWith(QStringLiteral("Directory not opened: ")));
}

// The moc output has to be included below because the Q_OBJECT class is defined in this source
// file and not in a header.
LUMENO_TEST_GUILESS_MAIN(TestSftpDownloader)
#include "test_sftpdownloader.moc"

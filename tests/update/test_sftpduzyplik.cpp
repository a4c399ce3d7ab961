#include "serwersftp.h"
#include "support/uprawnienia.h"
#include "update/sftpdownloader.h"

#include <QtTest>

// A file past 4 GiB: the byte counters of a download must not wrap. The file
// is sparse on the server and goes to /dev/null here, so the test costs the
// transfer only.
class TestSftpDuzyPlik : public QObject
{
    Q_OBJECT

private slots:
    void plikPonad4GiB();
};

void TestSftpDuzyPlik::plikPonad4GiB()
{
    SerwerSftp serwer;
    URUCHOM_SERWER_SFTP(serwer);
    const qint64 rozmiar = (qint64(4) << 30) + 1000;
    {
        QFile plik(serwer.sciezka(QStringLiteral("duzy.bin")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QVERIFY(plik.resize(rozmiar));
    }
    SftpDownloader klient;
    klient.ustawPlikZnanychHostow(serwer.plikZnanychHostow());
    QCOMPARE(klient.polacz(serwer.host(), serwer.port(), serwer.uzytkownik(), serwer.haslo()), 0);

    qlonglong ostatnio = 0;
    qlonglong calosc = 0;
    int sygnaly = 0;
    connect(&klient, &SftpDownloader::progress, this, [&](qlonglong pobrano, qlonglong razem) {
        if (pobrano <= ostatnio)
            QFAIL("progress went back");
        ostatnio = pobrano;
        calosc = razem;
        ++sygnaly;
    });
    QCOMPARE(klient.pobierz(serwer.sciezka(QStringLiteral("duzy.bin")), QStringLiteral("/dev/null")), 0);
    QCOMPARE(klient.bledy(), QStringList());
    QCOMPARE(calosc, rozmiar);
    QCOMPARE(ostatnio, rozmiar);
    QVERIFY(sygnaly > 1);
}

LUMENO_TEST_GUILESS_MAIN(TestSftpDuzyPlik)
#include "test_sftpduzyplik.moc"

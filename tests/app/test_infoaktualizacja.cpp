// "Sprawdź aktualizaję" in the about box: the update dialog opens as the box's
// child with the box's program version, checked against a local SFTP server.

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/dialoginfo.h"
#include "update/dialogweryfikacja.h"
#include "update/serwersftp.h"

class TestInfoAktualizacja : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wersjaPrzekazana_data();
    void wersjaPrzekazana();

private:
    SerwerSftp serwer;
    QTemporaryDir tymczasowy;
};

void TestInfoAktualizacja::initTestCase()
{
    QVERIFY2(serwer.uruchom(), qPrintable(serwer.blad()));
    QVERIFY(tymczasowy.isValid());
    // Downloads go below the temporary location; keep them in the test's own.
    qputenv("TMPDIR", QFile::encodeName(tymczasowy.path()));
    QVERIFY(QDir().mkpath(serwer.sciezka(QStringLiteral("aktualizacje"))));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/wersja.txt"), "1.4.5.0\n"));
}

void TestInfoAktualizacja::wersjaPrzekazana_data()
{
    QTest::addColumn<int>("trzeci");
    QTest::addColumn<bool>("aktualna");
    // The server offers 1.4.5.0 (its installer is not there to download).
    QTest::newRow("program aktualny") << 5 << true;
    QTest::newRow("program starszy") << 4 << false;
}

void TestInfoAktualizacja::wersjaPrzekazana()
{
    QFETCH(int, trzeci);
    QFETCH(bool, aktualna);
    DialogInfo info;
    WersjaProgramu w;
    w.bajt[0] = 0x14;
    w.bajt[1] = static_cast<unsigned char>(trzeci);
    info.ustawWersjeProgramu(w);
    info.ustawWersjeTestera(0);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));

    info.findChild<QPushButton*>(QStringLiteral("pushButtonWer"))->click();
    auto* weryfikacja = info.findChild<DialogWeryfikacja*>();
    QVERIFY(weryfikacja);
    QCOMPARE(weryfikacja->parent(), &info);
    QVERIFY(weryfikacja->isVisible());
    QVERIFY(weryfikacja->isModal());
    QCOMPARE(weryfikacja->windowTitle(), QStringLiteral("Aktualizacja programu"));
    // Before the check's first tick: ask the local server, not the real one.
    weryfikacja->ustawSerwer(serwer.tabelaPolaczenia(serwer.sciezka(QStringLiteral("aktualizacje")) + QLatin1Char('/')),
                             serwer.port(), tymczasowy.filePath(QStringLiteral("known_hosts")));
    QSignalSpy przyjety(weryfikacja, &QDialog::accepted);

    if (aktualna) {
        // No newer version: the dialog closes by itself.
        QTRY_COMPARE_WITH_TIMEOUT(przyjety.count(), 1, 30000);
    } else {
        // A newer version: it tries to fetch the installer (absent here).
        auto* nie = weryfikacja->findChild<QPushButton*>(QStringLiteral("pushButtonNie"));
        QTRY_VERIFY_WITH_TIMEOUT(nie->isVisible(), 30000);
        QCOMPARE(przyjety.count(), 0);
    }
    QVERIFY(info.isVisible());
}

QTEST_MAIN(TestInfoAktualizacja)
#include "test_infoaktualizacja.moc"

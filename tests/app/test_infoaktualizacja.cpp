// "Sprawdź aktualizaję" in the about box: the update dialog opens as the box's
// child with the box's program version, checked against a local SFTP server.

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/prctl.h>
#include <unistd.h>

#include "app/dialoginfo.h"
#include "update/dialogweryfikacja.h"
#include "update/katalogpobierania.h"
#include "support/uprawnienia.h"
#include "update/serwersftp.h"

class TestInfoAktualizacja : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wersjaPrzekazana_data();
    void wersjaPrzekazana();
    // Last: the program quits, and Qt runs no event loop after that.
    void instalacja();

private:
    SerwerSftp serwer;
    QTemporaryDir tymczasowy;
};

void TestInfoAktualizacja::initTestCase()
{
    URUCHOM_SERWER_SFTP(serwer);
    QVERIFY(tymczasowy.isValid());
    // Downloads go below the temporary location; keep them in the test's own.
    qputenv("TMPDIR", QFile::encodeName(tymczasowy.path()));
    QVERIFY(QDir().mkpath(serwer.sciezka(QStringLiteral("aktualizacje"))));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/wersja.txt"), "1.4.5.0\n"));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.5.0.exe"), "instalator"));
}

void TestInfoAktualizacja::wersjaPrzekazana_data()
{
    QTest::addColumn<int>("trzeci");
    QTest::addColumn<bool>("aktualna");
    QTest::addColumn<bool>("folderObcy");
    // The server offers 1.4.5.0.
    QTest::newRow("program aktualny") << 5 << true << false;
    QTest::newRow("program starszy") << 4 << false << false;
    // "korvoTester" in the temporary location is another user's folder with
    // a link under the installer's name: the newer version is offered all
    // the same.
    QTest::newRow("program starszy, folder pobran innego uzytkownika") << 4 << false << true;
}

void TestInfoAktualizacja::wersjaPrzekazana()
{
    QFETCH(int, trzeci);
    QFETCH(bool, aktualna);
    QFETCH(bool, folderObcy);
    const QString pobrane = tymczasowy.filePath(QStringLiteral("korvoTester"));
    QDir(pobrane).removeRecursively();
    QTemporaryDir cenny;
    const QString dane = cenny.filePath(QStringLiteral("dane.txt"));
    if (folderObcy) {
        WYMAGA_ROOTA("plants another user's folder");
        QFile plik(dane);
        QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write("pomiary\n") == 8);
        plik.close();
        QVERIFY(QDir().mkpath(pobrane));
        const QString link = pobrane + QStringLiteral("/korvoTester-setup_1.4.5.0.exe");
        QVERIFY(QFile::link(dane, link));
        QVERIFY(::lchown(QFile::encodeName(link).constData(), 65534, 65534) == 0);
        QVERIFY(::lchown(QFile::encodeName(pobrane).constData(), 65534, 65534) == 0);
    }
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
        // A newer version: its installer is fetched and offered.
        auto* nie = weryfikacja->findChild<QPushButton*>(QStringLiteral("pushButtonNie"));
        QTRY_VERIFY_WITH_TIMEOUT(nie->isVisible(), 30000);
        QCOMPARE(przyjety.count(), 0);
        QCOMPARE(weryfikacja->findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("Dostępna wersja 1.4.5.0"));
        QVERIFY(weryfikacja->findChild<QPushButton*>(QStringLiteral("pushButtonTak"))->isVisible());
    }
    QVERIFY(info.isVisible());
    if (folderObcy) {
        // The other user's folder and link are as they were, and so is the
        // file the link points at.
        QCOMPARE(QFileInfo(pobrane).ownerId(), 65534u);
        QCOMPARE(QDir(pobrane).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("korvoTester-setup_1.4.5.0.exe")});
        QCOMPARE(QFileInfo(pobrane + QStringLiteral("/korvoTester-setup_1.4.5.0.exe")).symLinkTarget(), dane);
        QFile plik(dane);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), QByteArray("pomiary\n"));
    }
    info.close();
    usunKatalogPobierania(pobrane);
    QDir(pobrane).removeRecursively();
}

// "Tak" in the update dialog the about box opened starts the installer as it
// was downloaded (nothing here touches the file), and the program ends.
void TestInfoAktualizacja::instalacja()
{
    // The test's watchdog takes every orphan below it as its own child (it
    // is a subreaper, so that it can end them after a hang); an installer
    // started detached is an orphan from its start. Whose child it is, as
    // on a user's machine, shows only with that off.
    int podbieracz = 0;
    QVERIFY(::prctl(PR_GET_CHILD_SUBREAPER, &podbieracz) == 0);
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 0) == 0);
    const auto straznik = qScopeGuard([podbieracz] { ::prctl(PR_SET_CHILD_SUBREAPER, podbieracz); });
    const QString znacznik = tymczasowy.filePath(QStringLiteral("uruchomiony"));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.5.0.exe"),
                          "#!/bin/sh\necho \"$PPID\" > '" + znacznik.toUtf8() + "'\n"));
    DialogInfo info;
    WersjaProgramu w;
    w.bajt[0] = 0x14;
    w.bajt[1] = 4;
    info.ustawWersjeProgramu(w);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QTest::mouseClick(info.findChild<QPushButton*>(QStringLiteral("pushButtonWer")), Qt::LeftButton);
    auto* weryfikacja = info.findChild<DialogWeryfikacja*>();
    QVERIFY(weryfikacja);
    weryfikacja->ustawSerwer(serwer.tabelaPolaczenia(serwer.sciezka(QStringLiteral("aktualizacje")) + QLatin1Char('/')),
                             serwer.port(), tymczasowy.filePath(QStringLiteral("known_hosts")));
    auto* tak = weryfikacja->findChild<QPushButton*>(QStringLiteral("pushButtonTak"));
    QTRY_VERIFY_WITH_TIMEOUT(tak->isVisible(), 30000);

    // The application's event loop ends, as the program's main loop would.
    QEventLoop petla;
    QTimer::singleShot(0, tak, [tak]() { QTest::mouseClick(tak, Qt::LeftButton); });
    QTimer::singleShot(20000, &petla, [&petla]() { petla.exit(1); });
    QCOMPARE(petla.exec(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(znacznik).size() > 0, 20000);
    // Started on its own: its parent is not the program, which ends
    // without waiting for it.
    bool liczba = false;
    const qint64 rodzic = [&znacznik]() {
        QFile plik(znacznik);
        return plik.open(QIODevice::ReadOnly) ? plik.readAll().trimmed() : QByteArray();
    }().toLongLong(&liczba);
    QVERIFY(liczba && rodzic > 0);
    QVERIFY(rodzic != QCoreApplication::applicationPid());
    usunKatalogPobierania(tymczasowy.filePath(QStringLiteral("korvoTester")));
}

LUMENO_TEST_MAIN(TestInfoAktualizacja)
#include "test_infoaktualizacja.moc"

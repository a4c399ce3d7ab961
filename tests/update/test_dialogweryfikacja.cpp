#include "serwersftp.h"
#include "app/straznikfifo.h"
#include "update/bezpieczneelementy.h"
#include "update/dialogweryfikacja.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray zawartosc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Another local user of the machine (nobody); the tests run as root, as CI does.
constexpr uid_t obcyUzytkownik = 65534;

bool oddajObcemu(const QString &sciezka)
{
    return ::lchown(QFile::encodeName(sciezka).constData(), obcyUzytkownik, obcyUzytkownik) == 0;
}

// Runs a shell command as the other user; true when it succeeded.
bool jakoObcy(const QString &polecenie, const QStringList &argumenty)
{
    QProcess p;
    p.start(QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=%1").arg(obcyUzytkownik),
                        QStringLiteral("--regid=%1").arg(obcyUzytkownik), QStringLiteral("--clear-groups"),
                        QStringLiteral("sh"), QStringLiteral("-c"), polecenie, QStringLiteral("sh")}
                + argumenty);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestDialogWeryfikacja : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formularz();
    void bezNowszejWersji_data();
    void bezNowszejWersji();
    void nowszaWersja_data();
    void nowszaWersja();
    void polaczenieNieudane_data();
    void polaczenieNieudane();
    void instalatorNiePobrany_data();
    void instalatorNiePobrany();
    void instalatorNieUruchomiony();
    void katalogPodstawiony_data();
    void katalogPodstawiony();
    void wersjaJakoFifo();
    // Last: a successful start quits the application, and Qt lets no event
    // loop run in this thread after that.
    void instalacja();

private:
    // A dialog of the running version 1.4.1.0 asking the local server, with
    // the check done (it runs from the dialog's own timer).
    void sprawdz(const QHash<int, QString> &tabela, int port);
    void sprawdz() { sprawdz(serwer.tabelaPolaczenia(katalogZdalny), serwer.port()); }
    void ustawWersjeNaSerwerze(const QByteArray *tresc);
    QString katalogPobierania() const { return tymczasowy.path() + QStringLiteral("/korvoTester"); }
    QPushButton *przycisk(const char *nazwa) const { return okno->findChild<QPushButton *>(QLatin1String(nazwa)); }
    QLabel *etykieta(const char *nazwa) const { return okno->findChild<QLabel *>(QLatin1String(nazwa)); }

    SerwerSftp serwer;
    QString katalogZdalny;
    // The download location, with blanks in its path as a user's may have.
    QTemporaryDir tymczasowy{QStringLiteral("/tmp/lumeno aktualizacja XXXXXX")};
    std::unique_ptr<DialogWeryfikacja> okno;
    std::unique_ptr<QSignalSpy> zaakceptowany;
};

void TestDialogWeryfikacja::initTestCase()
{
    QVERIFY2(serwer.uruchom(), qPrintable(serwer.blad()));
    QVERIFY(tymczasowy.isValid());
    // Shared by every user, as /tmp is.
    QVERIFY(::chmod(QFile::encodeName(tymczasowy.path()).constData(), 01777) == 0);
    qputenv("TMPDIR", QFile::encodeName(tymczasowy.path()));
    QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0), tymczasowy.path());
    QVERIFY(QDir().mkpath(serwer.sciezka(QStringLiteral("aktualizacje"))));
    katalogZdalny = serwer.sciezka(QStringLiteral("aktualizacje")) + QLatin1Char('/');
}

void TestDialogWeryfikacja::init()
{
    if (QFileInfo(katalogPobierania()).isSymLink())
        QFile::remove(katalogPobierania());
    QDir(katalogPobierania()).removeRecursively();
    QFile::remove(serwer.plikZnanychHostow());
    const QStringList pliki = QDir(katalogZdalny).entryList(QDir::Files);
    for (const QString &plik : pliki)
        QFile::remove(katalogZdalny + plik);
}

void TestDialogWeryfikacja::cleanup()
{
    zaakceptowany.reset();
    okno.reset();
}

void TestDialogWeryfikacja::sprawdz(const QHash<int, QString> &tabela, int port)
{
    okno = std::make_unique<DialogWeryfikacja>();
    zaakceptowany = std::make_unique<QSignalSpy>(okno.get(), &QDialog::accepted);
    WersjaProgramu wersja;
    wersja.bajt[0] = 0x14;
    wersja.bajt[1] = 0x01;
    wersja.bajt[2] = 0x00;
    okno->ustawWersje(wersja);
    okno->ustawSerwer(tabela, port, serwer.plikZnanychHostow());
    okno->show();
    QVERIFY(okno->isModal());
    QTRY_VERIFY_WITH_TIMEOUT(!okno->isVisible() || przycisk("pushButtonNie")->isVisible(), 30000);
}

void TestDialogWeryfikacja::ustawWersjeNaSerwerze(const QByteArray *tresc)
{
    if (tresc != nullptr)
        QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/wersja.txt"), *tresc));
    else
        QFile::remove(katalogZdalny + QStringLiteral("wersja.txt"));
}

void TestDialogWeryfikacja::formularz()
{
    // Nothing answers on this port: the dialog is seen as it is built.
    DialogWeryfikacja dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogWeryfikacja"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Aktualizacja programu"));
    QCOMPARE(dialog.size(), QSize(362, 229));
    QVERIFY(dialog.isModal());
    const auto *nie = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonNie"));
    const auto *tak = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonTak"));
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    const auto *labelKom = dialog.findChild<QLabel *>(QStringLiteral("labelKom"));
    QVERIFY(nie && tak && label && labelKom);
    QCOMPARE(nie->geometry(), QRect(190, 170, 75, 23));
    QCOMPARE(tak->geometry(), QRect(90, 170, 75, 23));
    QCOMPARE(label->geometry(), QRect(50, 70, 251, 20));
    QCOMPARE(labelKom->geometry(), QRect(30, 100, 311, 20));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(nie->text(), QStringLiteral("Nie"));
    QCOMPARE(tak->text(), QStringLiteral("Tak"));
    QCOMPARE(label->text(), QStringLiteral("Weryfikacja..."));
    QCOMPARE(labelKom->text(), QString());
    QVERIFY(nie->isHidden() && tak->isHidden());
}

void TestDialogWeryfikacja::bezNowszejWersji_data()
{
    QTest::addColumn<bool>("jestPlik");
    QTest::addColumn<QByteArray>("tresc");

    QTest::newRow("ta sama wersja") << true << QByteArray("1.4.1.0\n");
    QTest::newRow("starsza") << true << QByteArray("1.3.9.9");
    QTest::newRow("bez czwartej czesci") << true << QByteArray("1.4.2\n");
    QTest::newRow("pusta linia na koncu") << true << QByteArray("1.4.2.0\n\n");
    QTest::newRow("pusty plik") << true << QByteArray();
    QTest::newRow("brak pliku") << false << QByteArray();
    QTest::newRow("nazwa poza katalog") << true << QByteArray("2.0.0.1./../../poza\n");
}

void TestDialogWeryfikacja::bezNowszejWersji()
{
    QFETCH(bool, jestPlik);
    QFETCH(QByteArray, tresc);

    ustawWersjeNaSerwerze(jestPlik ? &tresc : nullptr);
    sprawdz();
    // Closed by itself, without a word.
    QCOMPARE(zaakceptowany->size(), 1);
    QVERIFY(!okno->isVisible());
    QVERIFY(przycisk("pushButtonNie")->isHidden() && przycisk("pushButtonTak")->isHidden());
    QCOMPARE(etykieta("label")->text(), QStringLiteral("Weryfikacja..."));
    // The version file went with the check, and nothing else came.
    QVERIFY(QFileInfo(katalogPobierania()).isDir());
    QCOMPARE(QDir(katalogPobierania()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestDialogWeryfikacja::nowszaWersja_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("linia");

    QTest::newRow("LF") << QByteArray("1.4.2.0\n") << "1.4.2.0";
    QTest::newRow("CRLF") << QByteArray("1.4.2.0\r\n") << "1.4.2.0";
    QTest::newRow("ostatnia z kilku") << QByteArray("1.5.0.0\n1.3.0.0\n1.4.1.1") << "1.4.1.1";
    QTest::newRow("piec czesci") << QByteArray("1.4.2.3.7\n") << "1.4.2.3.7";
}

void TestDialogWeryfikacja::nowszaWersja()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QString, linia);

    const QString instalator = QStringLiteral("korvoTester-setup_") + linia + QStringLiteral(".exe");
    QByteArray program(300 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator los(static_cast<quint32>(qHash(linia)));
    for (char &bajt : program)
        bajt = static_cast<char>(los.bounded(256));
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/") + instalator, program));
    ustawWersjeNaSerwerze(&tresc);

    sprawdz();
    QVERIFY(okno->isVisible());
    QCOMPARE(zaakceptowany->size(), 0);
    QCOMPARE(etykieta("label")->text(), QStringLiteral("Dostępna wersja ") + linia);
    QCOMPARE(etykieta("labelKom")->text(), QStringLiteral("Czy na pewno chcesz zainstalować nową wersję?"));
    QVERIFY(przycisk("pushButtonTak")->isVisible());
    QCOMPARE(przycisk("pushButtonNie")->text(), QStringLiteral("Nie"));
    // The installer is already here, byte for byte; the version file is not.
    QCOMPARE(QDir(katalogPobierania()).entryList(QDir::Files), QStringList{instalator});
    QVERIFY(zawartosc(katalogPobierania() + QLatin1Char('/') + instalator) == program);

    if (QByteArray(QTest::currentDataTag()) == "LF")
        QVERIFY(okno->grab().save(QStringLiteral("dialogweryfikacja_nowsza.png")));

    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
    QVERIFY(!okno->isVisible());
}

void TestDialogWeryfikacja::polaczenieNieudane_data()
{
    QTest::addColumn<QString>("przypadek");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("zle haslo") << "haslo" << "Błąd! (connect status: 1)";
    QTest::newRow("zamkniety port") << "port" << "Błąd! (connect status: -1)";
    QTest::newRow("zmieniony klucz hosta") << "klucz" << "Błąd! (connect status: -1)";
}

void TestDialogWeryfikacja::polaczenieNieudane()
{
    QFETCH(QString, przypadek);
    QFETCH(QString, tekst);

    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    QHash<int, QString> tabela = serwer.tabelaPolaczenia(katalogZdalny);
    int port = serwer.port();
    SerwerSftp zamkniety;
    if (przypadek == QLatin1String("haslo")) {
        tabela.insert(IdHasla, zakodujBezpiecznyElement(serwer.haslo() + QStringLiteral("x")));
    } else if (przypadek == QLatin1String("port")) {
        QVERIFY2(zamkniety.uruchom(), qPrintable(zamkniety.blad()));
        port = zamkniety.port();
        zamkniety.zatrzymaj();
    } else {
        const QString linia = serwer.obcaLiniaZnanegoHosta(QStringLiteral("ed25519"));
        QVERIFY(QDir().mkpath(QFileInfo(serwer.plikZnanychHostow()).path()));
        QFile plik(serwer.plikZnanychHostow());
        QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write(linia.toLatin1()) > 0);
    }

    sprawdz(tabela, port);
    QVERIFY(okno->isVisible());
    QCOMPARE(etykieta("label")->text(), tekst);
    QCOMPARE(etykieta("labelKom")->text(), QString());
    QCOMPARE(przycisk("pushButtonNie")->text(), QStringLiteral("Ok"));
    QVERIFY(przycisk("pushButtonTak")->isHidden());
    QVERIFY(!QFileInfo::exists(katalogPobierania()));

    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
    QVERIFY(!okno->isVisible());
}

void TestDialogWeryfikacja::instalatorNiePobrany_data()
{
    QTest::addColumn<bool>("katalogZamiastPliku");

    QTest::newRow("brak na serwerze") << false;
    // Opens on the server, then fails to read: the local file has been
    // created by then and must go.
    QTest::newRow("nie do odczytu") << true;
}

void TestDialogWeryfikacja::instalatorNiePobrany()
{
    QFETCH(bool, katalogZamiastPliku);

    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    const QString zdalny = katalogZdalny + QStringLiteral("korvoTester-setup_1.4.2.0.exe");
    QDir(zdalny).removeRecursively();
    if (katalogZamiastPliku)
        QVERIFY(QDir().mkpath(zdalny));

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Errors: ")));
    sprawdz();
    QDir(zdalny).removeRecursively();
    QVERIFY(okno->isVisible());
    QCOMPARE(etykieta("label")->text(), QStringLiteral("Błąd! (download status: -1)"));
    QCOMPARE(etykieta("labelKom")->text(), QString());
    QCOMPARE(przycisk("pushButtonNie")->text(), QStringLiteral("Ok"));
    QVERIFY(przycisk("pushButtonTak")->isHidden());
    QCOMPARE(QDir(katalogPobierania()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
}

void TestDialogWeryfikacja::instalatorNieUruchomiony()
{
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"), "not a program"));
    sprawdz();
    QVERIFY(przycisk("pushButtonTak")->isVisible());

    // A file that cannot run here (not executable): logged, the dialog stays.
    const QString sciezka = katalogPobierania() + QStringLiteral("/korvoTester-setup_1.4.2.0.exe");
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Nie mozna uruchomic  ") + sciezka));
    QTest::mouseClick(przycisk("pushButtonTak"), Qt::LeftButton);
    QVERIFY(okno->isVisible());
    QVERIFY(przycisk("pushButtonTak")->isVisible());
    QCOMPARE(zaakceptowany->size(), 0);
    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
}

void TestDialogWeryfikacja::katalogPodstawiony_data()
{
    QTest::addColumn<QString>("przypadek");
    QTest::addColumn<bool>("odrzucony");

    // Another user made "korvoTester" first and left links to the user's
    // files under the names the check writes.
    QTest::newRow("folder innego uzytkownika z linkami") << "obcy folder" << true;
    QTest::newRow("link zamiast folderu") << "link" << true;
    QTest::newRow("link innego uzytkownika do jego folderu") << "obcy link" << true;
    // The user's own folder, left open to everybody by an older version and
    // planted with links meanwhile: taken back, and no link followed.
    QTest::newRow("wlasny folder otwarty dla wszystkich") << "otwarty" << false;
}

void TestDialogWeryfikacja::katalogPodstawiony()
{
    QFETCH(QString, przypadek);
    QFETCH(bool, odrzucony);
    QVERIFY2(::geteuid() == 0, "plants another user's folder: run as root, as CI does");

    const QString instalator = QStringLiteral("korvoTester-setup_1.4.2.0.exe");
    const QByteArray program("#!/bin/sh\nexit 0\n");
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/") + instalator, program));

    // The user's own files, which the links point at.
    QTemporaryDir uzytkownika(tymczasowy.path() + QStringLiteral("/dokumenty-XXXXXX"));
    const QString cenny = uzytkownika.filePath(QStringLiteral("cenny.txt"));
    const QString drugi = uzytkownika.filePath(QStringLiteral("drugi.txt"));
    const QByteArray trescCennego("pomiary z obiektu\n");
    for (const QString &plik : {cenny, drugi}) {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(trescCennego) == trescCennego.size());
    }

    const QString pobrane = katalogPobierania();
    const QString obcy = tymczasowy.path() + QStringLiteral("/obcy");
    auto zalozPulapke = [&](const QString &folder) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(cenny, folder + QStringLiteral("/wersja.txt")));
        QVERIFY(QFile::link(drugi, folder + QLatin1Char('/') + instalator));
    };
    if (przypadek == QLatin1String("obcy folder")) {
        zalozPulapke(pobrane);
        QVERIFY(oddajObcemu(pobrane));
        QVERIFY(oddajObcemu(pobrane + QStringLiteral("/wersja.txt")));
        QVERIFY(oddajObcemu(pobrane + QLatin1Char('/') + instalator));
    } else if (przypadek == QLatin1String("link")) {
        QVERIFY(QFile::link(uzytkownika.path(), pobrane));
    } else if (przypadek == QLatin1String("obcy link")) {
        zalozPulapke(obcy);
        QVERIFY(oddajObcemu(obcy));
        QVERIFY(QFile::link(obcy, pobrane));
        QVERIFY(oddajObcemu(pobrane));
    } else {
        zalozPulapke(pobrane);
        QVERIFY(::chmod(QFile::encodeName(pobrane).constData(), 0777) == 0);
    }

    if (odrzucony) {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Download folder refused: ")));
        sprawdz();
        QCOMPARE(etykieta("label")->text(), QStringLiteral("Błąd! (download status: -1)"));
        QCOMPARE(przycisk("pushButtonNie")->text(), QStringLiteral("Ok"));
        QVERIFY(przycisk("pushButtonTak")->isHidden());
        QVERIFY(okno->isVisible());
        // Nothing came into the user's folder behind the link.
        QCOMPARE(QDir(uzytkownika.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("cenny.txt"), QStringLiteral("drugi.txt")}));
    } else {
        sprawdz();
        QVERIFY(przycisk("pushButtonTak")->isVisible());
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(pobrane).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0700);
        const QFileInfo pobrany(pobrane + QLatin1Char('/') + instalator);
        QVERIFY(!pobrany.isSymLink() && pobrany.isFile());
        QCOMPARE(zawartosc(pobrany.filePath()), program);
        QVERIFY(!QFileInfo::exists(pobrane + QStringLiteral("/wersja.txt")));
    }
    // The user's files are as they were, and so is the other user's trap.
    QCOMPARE(zawartosc(cenny), trescCennego);
    QCOMPARE(zawartosc(drugi), trescCennego);
    if (przypadek == QLatin1String("obcy folder") || przypadek == QLatin1String("obcy link")) {
        const QString folder = przypadek == QLatin1String("obcy folder") ? pobrane : obcy;
        QCOMPARE(QFileInfo(folder + QStringLiteral("/wersja.txt")).symLinkTarget(), cenny);
        QCOMPARE(QFileInfo(folder + QLatin1Char('/') + instalator).symLinkTarget(), drugi);
    }

    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
    if (QFileInfo(pobrane).isSymLink())
        QFile::remove(pobrane);
    QDir(pobrane).removeRecursively();
    QDir(obcy).removeRecursively();
}

void TestDialogWeryfikacja::wersjaJakoFifo()
{
    // The user's own folder, once open to everybody, with a FIFO planted
    // under the version file's name: the download cannot write into it, and
    // the check, which goes on, must not wait on it.
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    const QString pobrane = katalogPobierania();
    const QString fifo = pobrane + QStringLiteral("/wersja.txt");
    QVERIFY(QDir().mkpath(pobrane));
    QVERIFY(::chmod(QFile::encodeName(pobrane).constData(), 0777) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Errors:")));
    StraznikFifo straznik(fifo);
    sprawdz();
    QVERIFY2(!straznik.zakoncz(), "the check waited on the FIFO");
    // No version read: closed without a word, and the FIFO went with it.
    QCOMPARE(zaakceptowany->size(), 1);
    QVERIFY(!okno->isVisible());
    QCOMPARE(QDir(pobrane).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

void TestDialogWeryfikacja::instalacja()
{
    // The "installer" copies itself where the test can compare it with the
    // server's; the path it is started from has blanks.
    const QString znacznik = tymczasowy.path() + QStringLiteral("/instalator uruchomiony");
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    const QByteArray program = "#!/bin/sh\ncat \"$0\" > '" + znacznik.toUtf8() + "'\n";
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"), program));
    sprawdz();
    const QString sciezka = katalogPobierania() + QStringLiteral("/korvoTester-setup_1.4.2.0.exe");
    QVERIFY(sciezka.contains(QLatin1Char(' ')));
    QVERIFY(QFile::setPermissions(sciezka, QFile::permissions(sciezka) | QFileDevice::ExeOwner));

    // Between the download and "Tak" another user can neither swap the
    // installer nor put anything beside it.
    QVERIFY2(::geteuid() == 0, "tries as another user: run as root, as CI does");
    const QString podmieniony = QStringLiteral("#!/bin/sh\necho podmieniony > \"$1\"\n");
    QVERIFY(!jakoObcy(QStringLiteral("printf '%s' \"$2\" > \"$1\""), {sciezka, podmieniony}));
    QVERIFY(!jakoObcy(QStringLiteral("mv \"$1\" \"$1.bak\""), {sciezka}));
    QVERIFY(!jakoObcy(QStringLiteral(": > \"$1/obcy\""), {katalogPobierania()}));
    QVERIFY(!jakoObcy(QStringLiteral("cat \"$1\""), {sciezka}));
    // ... while the shared location itself is open to it.
    const QString obcyPlik = tymczasowy.path() + QStringLiteral("/obcy");
    QVERIFY(jakoObcy(QStringLiteral(": > \"$1\""), {obcyPlik}));
    QFile::remove(obcyPlik);

    // The press quits the application: its event loops end.
    QEventLoop petla;
    QTimer::singleShot(0, this, [this]() { QTest::mouseClick(przycisk("pushButtonTak"), Qt::LeftButton); });
    QTimer::singleShot(20000, &petla, [&petla]() { petla.exit(1); });
    QCOMPARE(petla.exec(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(znacznik).size() == program.size(), 20000);
    QCOMPARE(zawartosc(znacznik), program);
}

QTEST_MAIN(TestDialogWeryfikacja)
#include "test_dialogweryfikacja.moc"

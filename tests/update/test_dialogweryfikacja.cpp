#include "serwersftp.h"
#include "support/uprawnienia.h"
#include "app/straznikfifo.h"
#include "support/innyuzytkownik.h"
#include "update/bezpieczneelementy.h"
#include "update/dialogweryfikacja.h"
#include "update/katalogpobierania.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray zawartosc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Removes whatever stands under sciezka, never following a link.
void wyczysc(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        QFile::remove(sciezka);
    else
        QDir(sciezka).removeRecursively();
    struct stat st;
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) == 0)
        ::unlink(QFile::encodeName(sciezka).constData()); // a FIFO QFileInfo calls no file
}

// What stands under sciezka, down to every entry of its folders, without
// following a link: kind, owner, mode, and a link's target or a file's bytes.
// Two equal pictures mean nothing there was touched.
QStringList migawka(const QString &sciezka, const QString &nazwa = QString())
{
    struct stat st;
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0)
        return {nazwa + QStringLiteral(" -")};
    QString opis = QStringLiteral("%1 %2 %3 %4").arg(nazwa).arg(st.st_mode, 0, 8).arg(st.st_uid).arg(st.st_nlink);
    if (S_ISLNK(st.st_mode))
        opis += QStringLiteral(" -> ") + QFileInfo(sciezka).symLinkTarget();
    else if (S_ISREG(st.st_mode))
        opis += QLatin1Char(' ') + QString::fromLatin1(zawartosc(sciezka).toHex());
    QStringList wynik{opis};
    if (S_ISDIR(st.st_mode)) {
        const QStringList wpisy =
            QDir(sciezka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &wpis : wpisy)
            wynik << migawka(sciezka + QLatin1Char('/') + wpis, nazwa + QLatin1Char('/') + wpis);
    }
    return wynik;
}

QStringList wpisy(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool oddajObcemu(const QString &sciezka)
{
    return ::lchown(QFile::encodeName(sciezka).constData(), obcyUzytkownik, grupaObcego) == 0;
}

// The other user, keeping plik open for writing (created by them when
// missing) until told to write into it through that handle.
class PiszacyObcy
{
public:
    bool otworz(const QString &plik)
    {
        proces.start(QStringLiteral("setpriv"),
                     jakoUzytkownik(obcyUzytkownik, grupaObcego)
                         + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                       QStringLiteral("exec 3>>\"$1\" || exit 1; echo otwarty; read x; printf podmiana >&3"),
                                       QStringLiteral("sh"), plik});
        while (proces.waitForReadyRead(20000)) {
            if (proces.readAllStandardOutput().contains("otwarty"))
                return true;
        }
        return false;
    }
    // Writes through the handle it kept; true when that worked.
    bool pisz()
    {
        proces.write("\n");
        return proces.waitForFinished(20000) && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
    }
    ~PiszacyObcy()
    {
        proces.kill();
        proces.waitForFinished(5000);
    }

private:
    QProcess proces;
};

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
    void instalatorNieUruchomiony_data();
    void instalatorNieUruchomiony();
    void katalogPodstawiony_data();
    void katalogPodstawiony();
    void wersjaJakoFifo();
    void instalatorPodmieniony_data();
    void instalatorPodmieniony();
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
    // The folders a check made beside "korvoTester" when that name was taken.
    QStringList zastepcze() const
    {
        return QDir(tymczasowy.path())
            .entryList({QStringLiteral("korvoTester-??????")}, QDir::AllEntries | QDir::System | QDir::Hidden);
    }
    QPushButton *przycisk(const char *nazwa) const { return okno->findChild<QPushButton *>(QLatin1String(nazwa)); }
    QLabel *etykieta(const char *nazwa) const { return okno->findChild<QLabel *>(QLatin1String(nazwa)); }
    // Where the installers these tests serve say that they ran.
    QString znacznik() const { return tymczasowy.path() + QStringLiteral("/instalator uruchomiony"); }
    // An installer that appends slowo to the marker file when it runs.
    QByteArray instalatorZnaczacy(const QByteArray &slowo) const
    {
        return "#!/bin/sh\necho " + slowo + " >> '" + znacznik().toUtf8() + "'\n";
    }
    // "Tak" pressed on an installer that must not start: the dialog stays
    // with the question's answer buttons and says why, the program goes on,
    // and nothing ran.
    void takBezUruchomienia(const QString &powod);

    SerwerSftp serwer;
    QString katalogZdalny;
    // The download location, with blanks in its path as a user's may have.
    QTemporaryDir tymczasowy{QStringLiteral("/tmp/lumeno aktualizacja XXXXXX")};
    std::unique_ptr<DialogWeryfikacja> okno;
    std::unique_ptr<QSignalSpy> zaakceptowany;
};

void TestDialogWeryfikacja::initTestCase()
{
    URUCHOM_SERWER_SFTP(serwer);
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
    wyczysc(katalogPobierania());
    for (const QString &folder : zastepcze())
        wyczysc(tymczasowy.filePath(folder));
    QFile::remove(serwer.plikZnanychHostow());
    QFile::remove(znacznik());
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

    // With LUMENO_ZRZUTY naming a folder, the dialog is saved there for a look.
    const QString zrzuty = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (!zrzuty.isEmpty() && QByteArray(QTest::currentDataTag()) == "LF")
        QVERIFY(okno->grab().save(zrzuty + QStringLiteral("/weryfikacja_nowsza.png")));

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
        URUCHOM_SERWER_SFTP(zamkniety);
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

void TestDialogWeryfikacja::takBezUruchomienia(const QString &powod)
{
    const QString sciezka = katalogPobierania() + QStringLiteral("/korvoTester-setup_1.4.2.0.exe");
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("Nie mozna uruchomic  ") + sciezka + QStringLiteral(": ") + powod));
    QTest::mouseClick(przycisk("pushButtonTak"), Qt::LeftButton);
    QCOMPARE(etykieta("labelKom")->text(), QStringLiteral("Nie można uruchomić instalatora: ") + powod);
    QCOMPARE(etykieta("label")->text(), QStringLiteral("Dostępna wersja 1.4.2.0"));
    QVERIFY(okno->isVisible());
    QVERIFY(przycisk("pushButtonTak")->isVisible() && przycisk("pushButtonTak")->isEnabled());
    QVERIFY(przycisk("pushButtonNie")->isVisible() && przycisk("pushButtonNie")->isEnabled());
    QCOMPARE(przycisk("pushButtonNie")->text(), QStringLiteral("Nie"));
    QCOMPARE(zaakceptowany->size(), 0);
    // The whole text shows above the buttons.
    const QLabel *kom = etykieta("labelKom");
    QVERIFY(kom->height() >= kom->heightForWidth(kom->width()));
    QVERIFY(kom->geometry().bottom() < przycisk("pushButtonTak")->geometry().top());
    // With LUMENO_ZRZUTY naming a folder, the dialog is saved there for a look.
    const QString zrzuty = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (!zrzuty.isEmpty()) {
        const QString nazwa = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        okno->grab().save(zrzuty + QStringLiteral("/weryfikacja_") + nazwa + QStringLiteral(".png"));
    }
    // Nothing ran, not even a moment later (a started installer runs on its
    // own), and the program goes on.
    QTest::qWait(300);
    QVERIFY2(!QFileInfo::exists(znacznik()), zawartosc(znacznik()).constData());
}

void TestDialogWeryfikacja::instalatorNieUruchomiony_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("blad");

    // Downloaded whole and unchanged, but the system cannot run it.
    QTest::newRow("nie program") << QByteArray("MZ not a program here\n") << ENOEXEC;
    QTest::newRow("brak interpretera") << QByteArray("#!/nie/ma/takiego/sh\necho uruchomiony\n") << ENOENT;
}

void TestDialogWeryfikacja::instalatorNieUruchomiony()
{
    QFETCH(QByteArray, program);
    QFETCH(int, blad);

    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"), program));
    sprawdz();
    QVERIFY(przycisk("pushButtonTak")->isVisible());

    const QString powod = QString::fromLocal8Bit(std::strerror(blad));
    takBezUruchomienia(powod);
    // Pressed again: the same answer, as often as the user tries.
    takBezUruchomienia(powod);
    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
    QVERIFY(!okno->isVisible());
}

void TestDialogWeryfikacja::katalogPodstawiony_data()
{
    QTest::addColumn<QString>("przypadek");
    QTest::addColumn<bool>("zastepczy");

    // Another user took "korvoTester" first, with links to the user's files
    // under the names the check writes, or with anything else.
    QTest::newRow("folder innego uzytkownika z linkami") << "obcy folder" << true;
    QTest::newRow("link zamiast folderu") << "link" << true;
    QTest::newRow("link innego uzytkownika do jego folderu") << "obcy link" << true;
    QTest::newRow("plik innego uzytkownika") << "obcy plik" << true;
    QTest::newRow("FIFO innego uzytkownika") << "obce fifo" << true;
    // The user's own folder, left open to everybody by an older version and
    // planted with links meanwhile: taken back, and no link followed.
    QTest::newRow("wlasny folder otwarty dla wszystkich") << "otwarty" << false;
    // ... and with another user's file under the installer's name, kept open
    // for writing to change the installer once it is downloaded.
    QTest::newRow("wlasny folder z plikiem innego uzytkownika") << "otwarty z obcym plikiem" << true;
}

// Whatever stands under "korvoTester", the check offers the newer version with
// its installer byte for byte in a folder of the user's alone; nothing of
// the other user's and nothing of the user's files is touched, then or when
// the about box clears the downloads.
void TestDialogWeryfikacja::katalogPodstawiony()
{
    QFETCH(QString, przypadek);
    QFETCH(bool, zastepczy);
    WYMAGA_ROOTA("plants another user's folder");

    const QString instalator = QStringLiteral("korvoTester-setup_1.4.2.0.exe");
    QByteArray program(150 * 1024 + 3, Qt::Uninitialized);
    QRandomGenerator los(7);
    for (char &bajt : program)
        bajt = static_cast<char>(los.bounded(256));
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
    std::unique_ptr<StraznikFifo> straznik;
    PiszacyObcy piszacy;
    if (przypadek == QLatin1String("obcy folder")) {
        zalozPulapke(pobrane);
        for (const QString &wpis : {QString(), QStringLiteral("/wersja.txt"), QLatin1Char('/') + instalator})
            QVERIFY(oddajObcemu(pobrane + wpis));
    } else if (przypadek == QLatin1String("link")) {
        QVERIFY(QFile::link(uzytkownika.path(), pobrane));
    } else if (przypadek == QLatin1String("obcy link")) {
        zalozPulapke(obcy);
        QVERIFY(oddajObcemu(obcy));
        QVERIFY(QFile::link(obcy, pobrane));
        QVERIFY(oddajObcemu(pobrane));
    } else if (przypadek == QLatin1String("obcy plik")) {
        QVERIFY(jakoObcy(QStringLiteral("echo jego > \"$1\""), {pobrane}));
    } else if (przypadek == QLatin1String("obce fifo")) {
        QVERIFY(jakoObcy(QStringLiteral("mkfifo \"$1\""), {pobrane}));
        straznik = std::make_unique<StraznikFifo>(pobrane);
    } else if (przypadek == QLatin1String("otwarty")) {
        zalozPulapke(pobrane);
        QVERIFY(::chmod(QFile::encodeName(pobrane).constData(), 0777) == 0);
    } else {
        QVERIFY(QDir().mkpath(pobrane));
        QVERIFY(::chmod(QFile::encodeName(pobrane).constData(), 0777) == 0);
        QVERIFY(piszacy.otworz(pobrane + QLatin1Char('/') + instalator));
    }
    const bool obcyPodNazwa = przypadek.startsWith(QLatin1String("obc"));
    const QStringList obcePrzed = migawka(pobrane) + migawka(obcy);
    const QStringList uzytkownikaPrzed = migawka(uzytkownika.path());

    sprawdz();
    if (straznik)
        QVERIFY2(!straznik->zakoncz(), "the check waited on the FIFO");
    QVERIFY(okno->isVisible());
    QCOMPARE(etykieta("label")->text(), QStringLiteral("Dostępna wersja 1.4.2.0"));
    QVERIFY(przycisk("pushButtonTak")->isVisible());
    QString folder = pobrane;
    if (zastepczy) {
        QCOMPARE(zastepcze().size(), 1);
        folder = tymczasowy.filePath(zastepcze().constFirst());
    } else {
        QCOMPARE(zastepcze(), QStringList());
    }
    struct stat st;
    QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(int(st.st_mode & 07777), 0700);
    QCOMPARE(wpisy(folder), QStringList{instalator});
    const QString pobrany = folder + QLatin1Char('/') + instalator;
    QVERIFY(::lstat(QFile::encodeName(pobrany).constData(), &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(int(st.st_mode & 07777), 0700);
    QVERIFY(zawartosc(pobrany) == program);
    if (przypadek == QLatin1String("otwarty z obcym plikiem")) {
        // What the other user kept open is not the installer.
        QVERIFY(piszacy.pisz());
        QVERIFY(zawartosc(pobrany) == program);
    }
    if (obcyPodNazwa)
        QCOMPARE(migawka(pobrane) + migawka(obcy), obcePrzed);
    QCOMPARE(migawka(uzytkownika.path()), uzytkownikaPrzed);

    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);

    // The about box closes: what the check made goes, and only that.
    usunKatalogPobierania(pobrane);
    QCOMPARE(zastepcze(), QStringList());
    if (obcyPodNazwa)
        QCOMPARE(migawka(pobrane) + migawka(obcy), obcePrzed);
    else if (przypadek == QLatin1String("link"))
        QCOMPARE(QFileInfo(pobrane).symLinkTarget(), uzytkownika.path());
    else
        QVERIFY(!QFileInfo::exists(pobrane));
    QCOMPARE(migawka(uzytkownika.path()), uzytkownikaPrzed);

    wyczysc(pobrane);
    wyczysc(obcy);
}

void TestDialogWeryfikacja::wersjaJakoFifo()
{
    // The user's own folder, once open to everybody, with a FIFO under the
    // version file's name: it goes, the version file is made anew in its
    // place, and nothing waits on the FIFO.
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    const QString instalator = QStringLiteral("korvoTester-setup_1.4.2.0.exe");
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/") + instalator, "instalator"));
    const QString pobrane = katalogPobierania();
    const QString fifo = pobrane + QStringLiteral("/wersja.txt");
    QVERIFY(QDir().mkpath(pobrane));
    QVERIFY(::chmod(QFile::encodeName(pobrane).constData(), 0777) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);

    StraznikFifo straznik(fifo);
    sprawdz();
    QVERIFY2(!straznik.zakoncz(), "the check waited on the FIFO");
    QCOMPARE(etykieta("label")->text(), QStringLiteral("Dostępna wersja 1.4.2.0"));
    QCOMPARE(wpisy(pobrane), QStringList{instalator});
    QCOMPARE(zawartosc(pobrane + QLatin1Char('/') + instalator), QByteArray("instalator"));
}

void TestDialogWeryfikacja::instalatorPodmieniony_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<QString>("powod");

    const QString zmieniony = QStringLiteral("plik instalatora zmienił się po pobraniu.");
    const QString podmieniony = QStringLiteral("pod nazwą instalatora jest teraz inny plik.");
    // "$1" is the downloaded installer, "$1.nowy" another script that
    // would say it ran.
    QTest::newRow("inny plik pod ta nazwa") << "mv -f \"$1.nowy\" \"$1\"" << podmieniony;
    QTest::newRow("link pod ta nazwa") << "ln -sf \"$1.nowy\" \"$1\"" << podmieniony;
    QTest::newRow("dopisany") << "cat \"$1.nowy\" >> \"$1\"" << zmieniony;
    // Of the same length, written over in place: the size alone says nothing.
    QTest::newRow("nadpisany w miejscu") << "cat \"$1.nowy\" 1<> \"$1\"" << zmieniony;
    QTest::newRow("otwarty dla grupy") << "chmod g+rx \"$1\"" << zmieniony;
    QTest::newRow("drugie dowiazanie") << "ln \"$1\" \"$1.drugi\"" << zmieniony;
    // The file as it was, but its folder open to others: another user could
    // put a file under its name between the check and the start.
    QTest::newRow("folder otwarty dla innych") << "chmod 777 \"$(dirname \"$1\")\""
                                               << QStringLiteral("folder pobierania nie jest już prywatny.");
}

// "Tak" starts the file the check wrote, as it was written, or nothing: not
// what stands under its name by then, nor that file once changed.
void TestDialogWeryfikacja::instalatorPodmieniony()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, powod);

    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    const QByteArray oryginal = instalatorZnaczacy("oryginalny_");
    const QByteArray podmiana = instalatorZnaczacy("podmieniony");
    QCOMPARE(podmiana.size(), oryginal.size());
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"), oryginal));
    sprawdz();
    const QString sciezka = katalogPobierania() + QStringLiteral("/korvoTester-setup_1.4.2.0.exe");
    QFile nowy(sciezka + QStringLiteral(".nowy"));
    QVERIFY(nowy.open(QIODevice::WriteOnly) && nowy.write(podmiana) == podmiana.size());
    nowy.close();
    QVERIFY(nowy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcess zmien;
    zmien.start(QStringLiteral("sh"), {QStringLiteral("-c"), zmiana, QStringLiteral("sh"), sciezka});
    QVERIFY(zmien.waitForFinished(20000) && zmien.exitCode() == 0);

    // Started, it would quit the application instead.
    takBezUruchomienia(powod);
    QTest::mouseClick(przycisk("pushButtonNie"), Qt::LeftButton);
    QCOMPARE(zaakceptowany->size(), 1);
}

void TestDialogWeryfikacja::instalacja()
{
    // The installer says that it ran, under which name, and with which
    // content: the test compares that with the server's. As installers do,
    // it runs itself again through "$0" (as "exec sudo \"$0\"" does: from a
    // fresh shell that has closed every handle but the standard three) and
    // looks for its files beside itself. Nothing here touches the downloaded
    // file: it runs as the check left it. The path it comes from has blanks.
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    const QByteArray z = znacznik().toUtf8();
    const QByteArray program =
        "#!/bin/sh\n"
        "if [ \"$1\" != ponownie ]; then\n"
        "  exec env -i /bin/bash -c 'for f in /proc/$$/fd/*; do n=${f##*/}; [ \"$n\" -gt 2 ] && eval \"exec $n<&-\"; "
        "done 2>/dev/null; exec \"$0\" ponownie' \"$0\"\n"
        "fi\n"
        "printf '%s\\n' \"$0\" > '" + z + ".sciezka'\n"
        "cat \"$(dirname \"$0\")/korvoTester-setup_1.4.2.0.exe\" > '" + z + ".tresc'\n"
        "echo uruchomiony >> '" + z + "'\n";
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"), program));
    sprawdz();
    const QString sciezka = katalogPobierania() + QStringLiteral("/korvoTester-setup_1.4.2.0.exe");
    QVERIFY(sciezka.contains(QLatin1Char(' ')));
    QVERIFY(przycisk("pushButtonTak")->isVisible());
    // Executable for the user alone, as downloaded.
    struct stat st;
    QVERIFY(::lstat(QFile::encodeName(sciezka).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), 0700);
    QCOMPARE(st.st_uid, ::geteuid());

    // Between the download and "Tak" another user can neither swap the
    // installer nor put anything beside it.
    WYMAGA_ROOTA("tries as another user");
    const QString podmieniony = QStringLiteral("#!/bin/sh\necho podmieniony > \"$1\"\n");
    QVERIFY(!jakoObcy(QStringLiteral("printf '%s' \"$2\" > \"$1\""), {sciezka, podmieniony}));
    QVERIFY(!jakoObcy(QStringLiteral("mv \"$1\" \"$1.bak\""), {sciezka}));
    QVERIFY(!jakoObcy(QStringLiteral(": > \"$1/obcy\""), {katalogPobierania()}));
    QVERIFY(!jakoObcy(QStringLiteral("cat \"$1\""), {sciezka}));
    QVERIFY(!jakoObcy(QStringLiteral("\"$1\""), {sciezka}));
    // ... while the shared location itself is open to it.
    const QString obcyPlik = tymczasowy.path() + QStringLiteral("/obcy");
    QVERIFY(jakoObcy(QStringLiteral(": > \"$1\""), {obcyPlik}));
    QFile::remove(obcyPlik);
    QVERIFY(!QFileInfo::exists(znacznik()));

    // The press quits the application: its event loops end.
    QEventLoop petla;
    QTimer::singleShot(0, this, [this]() { QTest::mouseClick(przycisk("pushButtonTak"), Qt::LeftButton); });
    QTimer::singleShot(20000, &petla, [&petla]() { petla.exit(1); });
    QCOMPARE(petla.exec(), 0);

    // Once, the very file downloaded, under its own path.
    QTRY_COMPARE_WITH_TIMEOUT(zawartosc(znacznik()), QByteArray("uruchomiony\n"), 20000);
    QCOMPARE(zawartosc(znacznik() + QStringLiteral(".sciezka")), QFile::encodeName(sciezka) + '\n');
    QCOMPARE(zawartosc(znacznik() + QStringLiteral(".tresc")), program);
}

LUMENO_TEST_MAIN(TestDialogWeryfikacja)
#include "test_dialogweryfikacja.moc"

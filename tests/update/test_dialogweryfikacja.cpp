#include "serwersftp.h"
#include "update/bezpieczneelementy.h"
#include "update/dialogweryfikacja.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

QByteArray zawartosc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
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
    qputenv("TMPDIR", QFile::encodeName(tymczasowy.path()));
    QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0), tymczasowy.path());
    QVERIFY(QDir().mkpath(serwer.sciezka(QStringLiteral("aktualizacje"))));
    katalogZdalny = serwer.sciezka(QStringLiteral("aktualizacje")) + QLatin1Char('/');
}

void TestDialogWeryfikacja::init()
{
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

void TestDialogWeryfikacja::instalacja()
{
    // The "installer" leaves a mark; the path it is started from has blanks.
    const QString znacznik = tymczasowy.path() + QStringLiteral("/instalator uruchomiony");
    QByteArray wersja("1.4.2.0\n");
    ustawWersjeNaSerwerze(&wersja);
    QVERIFY(serwer.zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"),
                          "#!/bin/sh\necho \"$0\" > '" + znacznik.toUtf8() + "'\n"));
    sprawdz();
    const QString sciezka = katalogPobierania() + QStringLiteral("/korvoTester-setup_1.4.2.0.exe");
    QVERIFY(sciezka.contains(QLatin1Char(' ')));
    QVERIFY(QFile::setPermissions(sciezka, QFile::permissions(sciezka) | QFileDevice::ExeOwner));

    // The press quits the application: its event loops end.
    QEventLoop petla;
    QTimer::singleShot(0, this, [this]() { QTest::mouseClick(przycisk("pushButtonTak"), Qt::LeftButton); });
    QTimer::singleShot(20000, &petla, [&petla]() { petla.exit(1); });
    QCOMPARE(petla.exec(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(znacznik).size() > 0, 20000);
    QCOMPARE(zawartosc(znacznik).trimmed(), sciezka.toUtf8());
}

QTEST_MAIN(TestDialogWeryfikacja)
#include "test_dialogweryfikacja.moc"

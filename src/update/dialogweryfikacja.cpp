#include "update/dialogweryfikacja.h"

#include "update/bezpieczneelementy.h"
#include "update/sftpdownloader.h"
#include "update/uruchomienie.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QtDebug>

#include <sys/stat.h>
#include <unistd.h>

// The dialog's form, built in code.
struct FormularzWeryfikacji
{
    QPushButton *pushButtonNie;
    QPushButton *pushButtonTak;
    QLabel *label;
    QLabel *labelKom;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("DialogWeryfikacja"));
        dialog->setWindowModality(Qt::NonModal);
        dialog->resize(362, 229);
        dialog->setContextMenuPolicy(Qt::NoContextMenu);
        dialog->setInputMethodHints(Qt::ImhNone);
        dialog->setSizeGripEnabled(false);
        dialog->setModal(true);

        pushButtonNie = new QPushButton(dialog);
        pushButtonNie->setObjectName(QStringLiteral("pushButtonNie"));
        pushButtonNie->setGeometry(QRect(190, 170, 75, 23));
        pushButtonTak = new QPushButton(dialog);
        pushButtonTak->setObjectName(QStringLiteral("pushButtonTak"));
        pushButtonTak->setGeometry(QRect(90, 170, 75, 23));
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(QRect(50, 70, 251, 20));
        label->setAlignment(Qt::AlignCenter);
        labelKom = new QLabel(dialog);
        labelKom->setObjectName(QStringLiteral("labelKom"));
        labelKom->setGeometry(QRect(30, 100, 311, 20));
        labelKom->setAlignment(Qt::AlignCenter);
        // The geometry holds one line of the Windows dialog font; a wider
        // font wraps onto a second line instead of cutting the text off.
        label->setWordWrap(true);
        labelKom->setWordWrap(true);

        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(DialogWeryfikacja::tr("Aktualizacja programu"));
        pushButtonNie->setText(DialogWeryfikacja::tr("Nie"));
        pushButtonTak->setText(DialogWeryfikacja::tr("Tak"));
        label->setText(DialogWeryfikacja::tr("Weryfikacja..."));
        labelKom->setText(QString());
    }
};

namespace {

void ustawTekst(QLabel *etykieta, const QString &tekst)
{
    etykieta->setText(tekst);
    etykieta->resize(etykieta->width(), qMax(20, etykieta->heightForWidth(etykieta->width())));
}

} // namespace

DialogWeryfikacja::DialogWeryfikacja(QWidget *parent)
    : QDialog(parent)
    , ui(new FormularzWeryfikacji)
    , tabelaSerwera(tabelaBezpiecznychElementow)
{
    ui->setupUi(this);
    ui->pushButtonNie->hide();
    ui->pushButtonTak->hide();

    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &DialogWeryfikacja::onTimerTick);
    timer.start();
}

DialogWeryfikacja::~DialogWeryfikacja()
{
    if (uchwytInstalatora >= 0)
        ::close(uchwytInstalatora);
    delete ui;
}

void DialogWeryfikacja::ustawWersje(WersjaProgramu w)
{
    wersja = w;
}

void DialogWeryfikacja::ustawSerwer(const QHash<int, QString> &tabela, int numerPortu,
                                    const QString &plikZnanych)
{
    tabelaSerwera = tabela;
    port = numerPortu;
    plikZnanychHostow = plikZnanych;
}

bool DialogWeryfikacja::wersjaNowsza(const QString &linia, const WersjaProgramu &w)
{
    // The line becomes part of the installer's local file name: whatever
    // could lead it out of the download directory is no version.
    if (linia.contains(QLatin1Char('/')) || linia.contains(QLatin1Char('\\'))
        || linia.contains(QLatin1Char(':')) || linia.contains(QLatin1String("..")))
        return false;
    for (const QChar znak : linia) {
        if (znak.category() == QChar::Other_Control)
            return false;
    }

    // w.x.y.z: A = "wx" and B = "y" read as hexadecimal (1.4 is the 0x14 of
    // the version record), C = "z" decimal. Only the fourth part decides
    // whether the line is a version; unreadable first parts count as 0.
    const QStringList czesci = linia.split(QLatin1Char('.'));
    bool ok = false;
    const int a = (czesci.value(0) + czesci.value(1)).toInt(&ok, 16);
    const int b = czesci.value(2).toInt(&ok, 16);
    const int c = czesci.value(3).toInt(&ok, 10);
    if (!ok)
        return false;
    if (a != w.bajt[0])
        return a > w.bajt[0];
    if (b != w.bajt[1])
        return b > w.bajt[1];
    return c > w.bajt[2];
}

void DialogWeryfikacja::ustawKoniecProgramu(std::function<void()> koniec)
{
    koniecProgramu = std::move(koniec);
}

void DialogWeryfikacja::zablokujInstalacje()
{
    ui->pushButtonTak->setEnabled(false);
}

void DialogWeryfikacja::on_pushButtonNie_clicked()
{
    accept();
}

void DialogWeryfikacja::on_pushButtonTak_clicked()
{
    QString sciezka = katalogPobierania + plikInstalatora;
    QString powod;
    switch (katalogPobran.sprawdzZapisany(plikInstalatora, uchwytInstalatora, zapisanyInstalator)) {
    case KatalogPobran::StanZapisanego::Ten: {
        // Started under its own path, which needs no quoting for blanks:
        // in a folder that is the user's alone, nobody else can put another
        // file under that path between this check and the start.
        QString szczegoly;
        const QString folder = katalogPobran.sciezkaPrywatna(&szczegoly);
        if (folder.isEmpty()) {
            qCritical().noquote() << QStringLiteral("Download folder not private: ") + szczegoly;
            powod = tr("folder pobierania nie jest już prywatny.");
            break;
        }
        sciezka = folder + QLatin1Char('/') + plikInstalatora;
        if (uruchomOdlaczony(sciezka, &powod)) {
            ui->pushButtonTak->setEnabled(false);
            ui->pushButtonNie->setEnabled(false);
            if (koniecProgramu)
                koniecProgramu();
            else
                QCoreApplication::quit();
            return;
        }
        break;
    }
    case KatalogPobran::StanZapisanego::Zmieniony:
        powod = tr("plik instalatora zmienił się po pobraniu.");
        break;
    case KatalogPobran::StanZapisanego::Podmieniony:
        powod = tr("pod nazwą instalatora jest teraz inny plik.");
        break;
    }
    // The user learns why and may try again or say "Nie"; the program goes
    // on as before.
    qCritical().noquote() << QStringLiteral("Nie mozna uruchomic  ") + sciezka + QStringLiteral(": ") + powod;
    ustawTekst(ui->labelKom, tr("Nie można uruchomić instalatora: %1").arg(powod));
}

void DialogWeryfikacja::onTimerTick()
{
    timer.stop();

    const QString host = bezpiecznyElement(tabelaSerwera, IdSerwera);
    const QString uzytkownik = bezpiecznyElement(tabelaSerwera, IdUzytkownika);
    const QString haslo = bezpiecznyElement(tabelaSerwera, IdHasla);
    SftpDownloader klient;
    klient.ustawPlikZnanychHostow(plikZnanychHostow);

    const int polaczenie = klient.polacz(host, port, uzytkownik, haslo);
    if (polaczenie != 0) {
        ui->pushButtonNie->setText(QStringLiteral("Ok"));
        ui->pushButtonNie->show();
        ustawTekst(ui->label, tr("Błąd! (connect status: %1)").arg(polaczenie));
        return;
    }

    QString blad;
    if (!katalogPobran.przygotuj(::katalogPobierania(), &blad)) {
        qCritical().noquote() << QStringLiteral("Download folder refused: ") + blad;
        klient.rozlacz();
        pokazBladPobierania(-1);
        return;
    }
    katalogPobierania = katalogPobran.sciezka() + QLatin1Char('/');
    plikWersji = QStringLiteral("wersja.txt");
    const QString katalogZdalny = bezpiecznyElement(tabelaSerwera, IdKataloguZdalnego);

    const QString linia = pobierzWersje(klient, katalogZdalny);
    if (!wersjaNowsza(linia, wersja)) {
        klient.rozlacz();
        accept();
        return;
    }

    plikInstalatora = QStringLiteral("korvoTester-setup_") + linia + QStringLiteral(".exe");
    const int pobieranie = pobierzInstalator(klient, katalogZdalny);
    klient.rozlacz();
    if (pobieranie != 0) {
        pokazBladPobierania(pobieranie);
        return;
    }

    ui->pushButtonNie->show();
    ui->pushButtonTak->show();
    ustawTekst(ui->label, tr("Dostępna wersja ") + linia);
    ustawTekst(ui->labelKom, tr("Czy na pewno chcesz zainstalować nową wersję?"));
}

// The last line of the server's version file, read back through the handle
// it was written through; the file goes on every path.
QString DialogWeryfikacja::pobierzWersje(SftpDownloader &klient, const QString &katalogZdalny)
{
    QString linia;
    QString blad;
    const int uchwyt = katalogPobran.utworzPlik(plikWersji, &blad);
    if (uchwyt < 0) {
        qCritical() << "Errors:"
                    << QStringList{QStringLiteral("Can't open file for writing:") + katalogPobierania + plikWersji
                                   + QStringLiteral(": ") + blad};
    } else {
        // A failed download goes on too: whatever reached the file counts.
        if (klient.pobierz(katalogZdalny + plikWersji, uchwyt, katalogPobierania + plikWersji) != 0)
            qCritical() << "Errors:" << klient.bledy();
        QFile plik;
        if (::lseek(uchwyt, 0, SEEK_SET) == 0 && plik.open(uchwyt, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            QTextStream strumien(&plik);
            while (!strumien.atEnd())
                linia = strumien.readLine();
            plik.close();
        }
        ::close(uchwyt);
    }
    katalogPobran.usunPlik(plikWersji);
    return linia;
}

// 0 with the installer complete in the folder and held open read-only (a
// file open for writing cannot be started); otherwise the download's status,
// and no installer is left: a partial one must never be offered or started.
int DialogWeryfikacja::pobierzInstalator(SftpDownloader &klient, const QString &katalogZdalny)
{
    const QString sciezka = katalogPobierania + plikInstalatora;
    QString blad;
    // Executable for its owner from the start: nothing has to be changed on
    // the file between its download and its start.
    const int zapis = katalogPobran.utworzPlik(plikInstalatora, &blad, 0700);
    if (zapis < 0) {
        qCritical() << "Errors:"
                    << QStringList{QStringLiteral("Can't open file for writing:") + sciezka + QStringLiteral(": ")
                                   + blad};
        return -1;
    }
    int wynik = klient.pobierz(katalogZdalny + plikInstalatora, zapis, sciezka);
    if (wynik != 0) {
        qCritical() << "Errors:" << klient.bledy();
    } else {
        uchwytInstalatora = katalogPobran.otworzZapisany(plikInstalatora, zapis);
        if (uchwytInstalatora >= 0 && !KatalogPobran::zapamietaj(uchwytInstalatora, &zapisanyInstalator)) {
            ::close(uchwytInstalatora);
            uchwytInstalatora = -1;
        }
        if (uchwytInstalatora < 0) {
            qCritical().noquote() << QStringLiteral("Errors: the installer changed after its download: ") + sciezka;
            wynik = -1;
        }
    }
    ::close(zapis);
    if (wynik != 0)
        katalogPobran.usunPlik(plikInstalatora);
    return wynik;
}

void DialogWeryfikacja::pokazBladPobierania(int status)
{
    ui->pushButtonNie->setText(QStringLiteral("Ok"));
    ui->pushButtonNie->show();
    ustawTekst(ui->label, tr("Błąd! (download status: %1)").arg(status));
}

#ifndef DIALOGWERYFIKACJA_H
#define DIALOGWERYFIKACJA_H

#include "app/wersjaprogramu.h"
#include "update/katalogpobierania.h"

#include <QDialog>
#include <functional>
#include <QHash>
#include <QString>
#include <QTimer>

struct FormularzWeryfikacji;
class SftpDownloader;

// "Aktualizacja programu": asks the update server for its version file,
// compares it with the running program's version, downloads a newer
// version's installer and, when the user agrees, starts it and quits. The
// whole check runs by itself 10 ms after construction, blocking, in the GUI
// thread; the creator only sets the version and shows the dialog.
class DialogWeryfikacja : public QDialog
{
    Q_OBJECT

public:
    // The port the update server listens on.
    static constexpr int portSerwera = 3392;

    explicit DialogWeryfikacja(QWidget *parent = nullptr);
    ~DialogWeryfikacja() override;

    // Called right after construction, before the check runs.
    void ustawWersje(WersjaProgramu w);

    // True when the server's version line is a version newer than w and is
    // safe to put into the installer's file name.
    static bool wersjaNowsza(const QString &linia, const WersjaProgramu &w);

    // For the tests: ask this server (its connection table, its port, a
    // scratch known-hosts file) instead of the compiled-in one. Called right
    // after construction, like ustawWersje.
    void ustawSerwer(const QHash<int, QString> &tabela, int numerPortu, const QString &plikZnanych);

    // How the program ends once the installer has started; by default the
    // event loop simply ends. The main window passes its own way out, which
    // first switches off what the program left sounding on the line.
    void ustawKoniecProgramu(std::function<void()> koniec);
    // An installer has started, from this window or another: "Tak" starts
    // no second one.
    void zablokujInstalacje();

private slots:
    void on_pushButtonNie_clicked();
    void on_pushButtonTak_clicked();
    void onTimerTick();

private:
    void pokazBladPobierania(int status);
    QString pobierzWersje(SftpDownloader &klient, const QString &katalogZdalny);
    int pobierzInstalator(SftpDownloader &klient, const QString &katalogZdalny);

    FormularzWeryfikacji *ui;
    WersjaProgramu wersja;
    QTimer timer;
    QString katalogPobierania;
    QString plikWersji;
    QString plikInstalatora;

    // The folder of this check's downloads, and the installer held open with
    // its picture as it was written: "Tak" starts that very file under its
    // path, and only while it is as it was written, its name still leads to
    // it and the folder is still the user's alone.
    KatalogPobran katalogPobran;
    int uchwytInstalatora = -1;
    KatalogPobran::ZapisanyPlik zapisanyInstalator;

    std::function<void()> koniecProgramu;

    QHash<int, QString> tabelaSerwera;
    int port = portSerwera;
    QString plikZnanychHostow;
};

#endif // DIALOGWERYFIKACJA_H

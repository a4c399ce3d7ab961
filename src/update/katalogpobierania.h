#ifndef KATALOGPOBIERANIA_H
#define KATALOGPOBIERANIA_H

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// The update check downloads the version file and the installer into
// "korvoTester" under the temporary location. That location is shared by
// every user of the machine, so the name may already be taken: by another
// user's folder, by a link, by a file. Whatever stands there must neither
// stop the check (one planted folder would switch updates off for good) nor
// be written through (links there could turn a download into a write over one
// of the user's files). So the name is used only when it is this user's own
// real folder holding nothing of anybody else's; otherwise the check takes a
// fresh folder of its own beside it ("korvoTester-" and six random letters or
// digits), which nobody can have made before it.

// "<temporary location>/korvoTester", without a trailing slash.
QString katalogPobierania();

// The folder one check downloads into, held open: every file is made,
// checked and removed relative to the folder's handle, so that renaming or
// replacing a folder on the way to it changes nothing.
class KatalogPobran
{
public:
    KatalogPobran() = default;
    ~KatalogPobran();
    KatalogPobran(const KatalogPobran &) = delete;
    KatalogPobran &operator=(const KatalogPobran &) = delete;

    // Takes zwykly when it is the user's own real folder (or makes it for
    // the user alone), narrowed to the user; otherwise a fresh private folder
    // beside it. False, with the reason in *blad, only when neither can be
    // had (a temporary location the user cannot write into).
    bool przygotuj(const QString &zwykly, QString *blad);

    // Without a trailing slash; empty until przygotuj succeeded.
    QString sciezka() const { return sciezka_; }

    // Creates nazwa anew, for the owner alone with the permissions tryb
    // (0600, or 0700 for a program), after removing whatever stood under it;
    // never opens what was there. The handle, or -1 with the system's reason
    // in *blad.
    int utworzPlik(const QString &nazwa, QString *blad, mode_t tryb = 0600);
    // Removes nazwa from the folder: a file or a link itself, never what a
    // link points to.
    void usunPlik(const QString &nazwa);
    // nazwa opened again, read-only (a file still open for writing cannot be
    // started), when it is the very file behind uchwytZapisu; -1 otherwise.
    int otworzZapisany(const QString &nazwa, int uchwytZapisu) const;

    // A downloaded file as it was written: what its handle said of it then,
    // and a digest of its content.
    struct ZapisanyPlik
    {
        struct stat stan = {};
        QByteArray skrot;
    };
    // The picture of the file behind uchwyt; false when it cannot be read.
    static bool zapamietaj(int uchwyt, ZapisanyPlik *zapisany);

    // How a downloaded file stands against its picture.
    enum class StanZapisanego {
        Ten,         // the very file, as it was written
        Zmieniony,   // its content, size, owner, mode or links changed since
        Podmieniony, // its name in this folder leads elsewhere now
    };
    // uchwyt: the file as written, held open since.
    StanZapisanego sprawdzZapisany(const QString &nazwa, int uchwyt, const ZapisanyPlik &zapisany) const;

    // The folder's path with no link on the way, when a file of the folder
    // may be started under it: the folder is still the user's alone (theirs,
    // mode 0700), the path leads to it, and nobody else can rename it or a
    // folder above it away (each is the user's or root's, and open to others
    // for writing only with the sticky bit, as /tmp is). Empty otherwise,
    // with what failed in *powod.
    QString sciezkaPrywatna(QString *powod) const;

private:
    int uchwyt_ = -1;
    QString sciezka_;
};

// Run when the about box closes: removes zwykly when it is the user's own
// real folder, and every private folder of the user's own that a check made
// beside it, with their content. Links, other users' folders and anything
// else under those names stay as they are; inside the user's folders no link
// is followed and no other user's folder is entered.
void usunKatalogPobierania(const QString &zwykly);

#endif // KATALOGPOBIERANIA_H

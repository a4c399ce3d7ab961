#ifndef KATALOGPOBIERANIA_H
#define KATALOGPOBIERANIA_H

#include <QString>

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

    // Creates nazwa anew (owner-only, read and write) after removing
    // whatever stood under it; never opens what was there. The handle, or -1
    // with the system's reason in *blad.
    int utworzPlik(const QString &nazwa, QString *blad);
    // Removes nazwa from the folder: a file or a link itself, never what a
    // link points to.
    void usunPlik(const QString &nazwa);
    // nazwa opened again, read-only (a file still open for writing cannot be
    // started), when it is the very file behind uchwytZapisu; -1 otherwise.
    int otworzZapisany(const QString &nazwa, int uchwytZapisu) const;
    // True when the path of nazwa in this folder still leads to the very
    // file behind uchwyt, and that is a regular file of this user's that
    // only the user can change, of rozmiar bytes.
    bool toTenPlik(const QString &nazwa, int uchwyt, qint64 rozmiar) const;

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

#ifndef KATALOGPOBIERANIA_H
#define KATALOGPOBIERANIA_H

#include <QFile>
#include <QString>

// The update check downloads the version file and the installer into
// "korvoTester" under the temporary location. In a temporary location that
// other users share, the folder is trusted only when this user owns it and
// nobody else can enter it: otherwise another user could plant links there
// that turn a download into a write over one of the user's files, or swap
// the installer before it is started.

// "<temporary location>/korvoTester", without a trailing slash.
QString katalogPobierania();

// Creates the folder for this user alone, or takes the one that is there
// when it is a real folder of this user (narrowing it to the user). False
// with the reason in *blad for a link, a non-folder, another user's folder.
bool przygotujKatalogPobierania(const QString &katalog, QString *blad);

// Removes the folder with its content when it is this user's, or the link in
// its place when the link is this user's; whatever else stands there is
// somebody else's and stays.
void usunKatalogPobierania(const QString &katalog);

// Opens sciezka for writing, truncated, created owner-only when new. A
// symbolic link under that name is removed and never written through. False
// with the system's reason in *blad.
bool otworzNowyPlik(QFile *plik, const QString &sciezka, QString *blad);

#endif // KATALOGPOBIERANIA_H

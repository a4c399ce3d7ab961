#ifndef URUCHOMIENIE_H
#define URUCHOMIENIE_H

#include <QString>

// Starts the program behind uchwyt (a file opened for reading, already
// checked by the caller) as a detached process without arguments, with
// nazwa as its argv[0]. The file is executed through the handle itself, so
// what runs is the file that was checked, whatever its path leads to by then.
// A script runs too: its interpreter reads it through /dev/fd, which is why
// the handle stays open in the started process. True once the program has
// been started; false with the system's reason in *powod when it could not be
// (a file without the execute bit, a folder on a noexec mount, a format the
// system cannot run).
bool uruchomOdlaczony(int uchwyt, const QString &nazwa, QString *powod);

#endif // URUCHOMIENIE_H

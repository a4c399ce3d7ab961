#ifndef URUCHOMIENIE_H
#define URUCHOMIENIE_H

#include <QString>

// Starts the program at sciezka (already checked by the caller) as a
// detached process without arguments, under its own path: argv[0], and a
// script's $0, name the file itself, so an installer that runs itself again
// (with privileges, from a fresh shell that closes every handle) or finds its
// files beside itself works as it would from a file manager. The caller makes
// sure nobody else can put another file under that path before it runs. True
// once the program has been started; false with the system's reason in
// *powod when it could not be (a file without the execute bit, a folder on a
// noexec mount, a format the system cannot run).
bool uruchomOdlaczony(const QString &sciezka, QString *powod);

#endif // URUCHOMIENIE_H

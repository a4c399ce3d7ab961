#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files the user names or the program keeps are read only when they are
// regular files. A FIFO under the name would block the open until somebody
// writes into it, with the window frozen (at start-up before any window is
// shown); a device would hand out endless or unrelated bytes; a folder has no
// text. So the name is opened without blocking and checked through the
// handle. False with the reason in *blad ("Not a regular file" or the
// system's); a window shows it through komunikatBleduOdczytu.
bool otworzPlikZwykly(QFile* plik, const QString& sciezka, QString* blad);
bool wczytajPlikZwykly(const QString& sciezka, QByteArray* tresc, QString* blad);

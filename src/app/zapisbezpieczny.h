#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

#include <functional>

// Result of writing one of the files the user keeps. The writers never show a
// message box themselves: the caller may hold the engine's mutex, and a modal
// box would let a timer handler run into it. The caller shows `komunikat`.
struct WynikZapisu {
    bool ok = true;
    QString komunikat; // "Cannot write file %1:\n%2." when ok is false
};

// Writes a file so that it is either complete or not replaced at all: `pisz`
// fills an in-memory device (opened with `tryb` added to WriteOnly, so
// QIODevice::Text gives the platform's line ends), then every byte goes into a
// temporary file that replaces the old one only when all of it was written.
WynikZapisu zapiszPlikBezpiecznie(const QString& sciezka, QIODevice::OpenMode tryb,
                                  const std::function<void(QIODevice*)>& pisz);

QString komunikatBleduZapisu(const QString& sciezka, const QString& blad);
QString komunikatBleduOdczytu(const QString& sciezka, const QString& blad);

// Files the user names or the program keeps are read only when they are
// regular files. A FIFO under the name would block the open until somebody
// writes into it, with the window frozen (at start-up before any window is
// shown); a device would hand out endless or unrelated bytes; a folder has no
// text. So the name is opened without blocking and checked through the
// handle. False with the reason in *blad ("Not a regular file" or the
// system's), to be shown through komunikatBleduOdczytu.
bool otworzPlikZwykly(QFile* plik, const QString& sciezka, QString* blad);
bool wczytajPlikZwykly(const QString& sciezka, QByteArray* tresc, QString* blad);

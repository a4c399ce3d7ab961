#pragma once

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


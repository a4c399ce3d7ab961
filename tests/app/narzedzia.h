#pragma once

// Small helpers shared by the tests of tests/app.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QWidget>

inline QByteArray wczytaj(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dane) == dane.size();
}

// A golden file of tests/app/dane.
inline QString dane(const QString& nazwa)
{
    return qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/tests/app/dane/") + nazwa;
}


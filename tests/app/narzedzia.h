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

// Saves what the user would see under build/tests/zrzuty, to look at after the run.
inline void zrzut(QWidget* okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("LUMENO_BIN_DIR") + QStringLiteral("/../tests/zrzuty");
    QDir().mkpath(katalog);
    okno->grab().save(katalog + QLatin1Char('/') + nazwa + QStringLiteral(".png"));
}

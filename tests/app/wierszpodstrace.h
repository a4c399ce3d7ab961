#pragma once

// A test row run again in a child test program, so that what the system
// does under it can be seen or made to fail from outside: strace records
// the calls, or makes one of them fail as a failing disk would.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QtTest>

// The row's own PASS line in a test program's output: the program passes a
// row it skipped, and always passes initTestCase.
inline QString wynikWiersza(QProcess& proces, const QString& klasa)
{
    if (!proces.waitForFinished(60000))
        return QStringLiteral("the row's run did not end");
    const QString wyjscie = QString::fromLocal8Bit(proces.readAll());
    const QString zdany = QStringLiteral("PASS   : %1::%2(%3)\n")
                              .arg(klasa, QString::fromLatin1(QTest::currentTestFunction()),
                                   QString::fromUtf8(QTest::currentDataTag()));
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0 || !wyjscie.contains(zdany))
        return wyjscie.isEmpty() ? QStringLiteral("the row's run failed without a word") : wyjscie;
    return QString();
}

// The folder named in the child's environment: its saves land there, and
// every sync of the folder itself fails. Empty in the test's own run.
inline QString folderNieutrwalony()
{
    return qEnvironmentVariable("LUMENO_FOLDER_NIEUTRWALONY");
}

// Runs the current row again under strace, with every fsync of `folder`
// itself failing with EIO: a rename into the folder works, only the sync
// that would make it survive a power cut does not. The file's own syncs
// work. Empty when the row passed there and at least one sync of the folder
// did fail; else what went wrong.
inline QString wierszZNieutrwalonymFolderem(const QString& folder, const QString& klasa)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return QStringLiteral("needs strace (scripts/setup.sh installs it)");
    // strace names a descriptor's file by its real path.
    const QString sciezka = QFileInfo(folder).canonicalFilePath();
    if (sciezka.isEmpty())
        return QStringLiteral("no folder %1").arg(folder);
    const QString slad = sciezka + QStringLiteral(".slad");
    QFile::remove(slad);
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LUMENO_FOLDER_NIEUTRWALONY"), sciezka);
    proces.setProcessEnvironment(srodowisko);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-P"), sciezka,
                          QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync"), QStringLiteral("-e"),
                          QStringLiteral("inject=fsync,fdatasync:error=EIO"), QStringLiteral("-o"), slad,
                          QCoreApplication::applicationFilePath(),
                          QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                      QString::fromUtf8(QTest::currentDataTag()))});
    const QString wynik = wynikWiersza(proces, klasa);
    if (!wynik.isEmpty())
        return wynik;
    QFile plik(slad);
    const QByteArray linie = plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    QFile::remove(slad);
    if (!linie.contains("(INJECTED)"))
        return QStringLiteral("no sync of %1 was made to fail:\n%2").arg(sciezka, QString::fromLocal8Bit(linie));
    return QString();
}

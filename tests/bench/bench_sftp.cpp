// Downloads one 64 MiB file from a local OpenSSH server, alternately with
// SftpDownloader and with OpenSSH's sftp client, several times each, and
// prints the throughput of both (connection set-up included in both) and
// their ratio.

#include "update/serwersftp.h"
#include "update/sftpdownloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// In bytes, 67,108,864. It has to stay a multiple of 4, because the fill loop in main copies whole
// 4-byte words, and within the range of int for the QByteArray size.
constexpr qint64 rozmiar = 64 * 1024 * 1024;

// Gives an empty array when the file can't be opened or read. That never equals the 20-byte SHA-1
// reference, so a missing download fails the comparison like a damaged one.
QByteArray skrot(const QString &plik)
{
    QFile f(plik);
    QCryptographicHash h(QCryptographicHash::Sha1);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return QByteArray();
    return h.result();
}

// Takes a copy, so sorting leaves the caller's run order alone. The list must not be empty. For
// 90, 120, 100, 110 the middle pair is 100 and 110, giving 105.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Returns the exit code, so main can report and leave in one statement.
int blad(const QString &tekst)
{
    std::fprintf(stderr, "bench_sftp: %s\n", qPrintable(tekst));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that isn't a number converts to 0 and is raised to 1, so mediana() gets at least one
    // value.
    const int przebiegi = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // libssh's protocol log at the program's level goes to stderr; keep the
    // figures readable with 2>/dev/null.

    SerwerSftp serwer;
    if (!serwer.uruchom())
        return blad(serwer.blad());
    QByteArray dane(static_cast<int>(rozmiar), Qt::Uninitialized);
    // The fixed seed gives the same content on every start, so results of separate starts compare
    // like with like.
    QRandomGenerator los(2024);
    for (int i = 0; i < dane.size(); i += 4) {
        const quint32 slowo = los.generate();
        std::memcpy(dane.data() + i, &slowo, 4);
    }
    if (!serwer.zapisz(QStringLiteral("duzy.bin"), dane))
        return blad(QStringLiteral("cannot write the served file"));
    const QByteArray wzorzec = QCryptographicHash::hash(dane, QCryptographicHash::Sha1);
    // Only the digest is needed from here on, so the 64 MiB buffer is released before the timed
    // runs.
    dane.clear();

    QTemporaryDir lokalne;
    const QString cel = lokalne.filePath(QStringLiteral("duzy.bin"));
    // OpenSSH's client takes the password from an askpass program.
    const QString askpass = lokalne.filePath(QStringLiteral("askpass"));
    {
        // The inner scope closes the script before sftp needs it: buffered text is written out,
        // and Linux won't execute a file still open for writing.
        QFile f(askpass);
        if (!f.open(QIODevice::WriteOnly))
            return blad(QStringLiteral("cannot write askpass"));
        f.write("#!/bin/sh\nprintf '%s\\n' '" + serwer.haslo().toLatin1() + "'\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString sftp = QStandardPaths::findExecutable(QStringLiteral("sftp"));
    if (sftp.isEmpty())
        return blad(QStringLiteral("OpenSSH's sftp client is missing"));

    std::vector<double> nasze;
    std::vector<double> openssh;
    for (int i = 0; i < przebiegi; ++i) {
        // Without this, a copy left by the previous download could satisfy the digest check.
        QFile::remove(cel);
        QElapsedTimer zegar;
        zegar.start();
        {
            SftpDownloader klient;
            klient.ustawPlikZnanychHostow(serwer.plikZnanychHostow());
            if (klient.polacz(serwer.host(), serwer.port(), serwer.uzytkownik(), serwer.haslo()) != 0
                || klient.pobierz(serwer.sciezka(QStringLiteral("duzy.bin")), cel) != 0)
                return blad(klient.bledy().join(QLatin1Char(' ')));
            klient.rozlacz();
        }
        // Decimal megabytes per second: 64 MiB in 0.5 s gives about 134 MB/s. The clock is read
        // before the digest is computed, so hashing isn't counted.
        nasze.push_back(rozmiar / (zegar.nsecsElapsed() / 1e9) / 1e6);
        if (skrot(cel) != wzorzec)
            return blad(QStringLiteral("SftpDownloader's copy differs"));

        QFile::remove(cel);
        QProcess proces;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("SSH_ASKPASS"), askpass);
        // Makes ssh ask the askpass program even when a terminal is available.
        srodowisko.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
        proces.setProcessEnvironment(srodowisko);
        proces.setStandardInputFile(QProcess::nullDevice());
        // Restarted before the launch, so sftp's process start counts in its time.
        zegar.restart();
        proces.start(sftp, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                            QStringLiteral("-P"), QString::number(serwer.port()),
                            QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=") + serwer.plikZnanychHostow(),
                            QStringLiteral("-o"), QStringLiteral("GlobalKnownHostsFile=/dev/null"),
                            QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=accept-new"),
                            QStringLiteral("-o"), QStringLiteral("PreferredAuthentications=password"),
                            serwer.uzytkownik() + QLatin1Char('@') + serwer.host() + QLatin1Char(':')
                                + serwer.sciezka(QStringLiteral("duzy.bin")),
                            cel});
        // Also false when sftp couldn't be started or runs past two minutes.
        if (!proces.waitForFinished(120000) || proces.exitCode() != 0)
            return blad(QStringLiteral("sftp failed: ") + QString::fromLocal8Bit(proces.readAllStandardError()));
        openssh.push_back(rozmiar / (zegar.nsecsElapsed() / 1e9) / 1e6);
        if (skrot(cel) != wzorzec)
            return blad(QStringLiteral("sftp's copy differs"));
        std::fprintf(stdout, "run %d: SftpDownloader %.0f MB/s, OpenSSH sftp %.0f MB/s\n", i + 1,
                     nasze.back(), openssh.back());
    }
    const double m1 = mediana(nasze);
    const double m2 = mediana(openssh);
    // A ratio above 1 means SftpDownloader was faster: 150 against 120 MB/s prints 1.25.
    std::fprintf(stdout,
                 "64 MiB, %d runs each, median (connection included):\n"
                 "  SftpDownloader  %.0f MB/s\n  OpenSSH sftp    %.0f MB/s\n  ratio           %.2f\n",
                 przebiegi, m1, m2, m1 / m2);
    return 0;
}

#ifndef SERWERSFTP_H
#define SERWERSFTP_H

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/uprawnienia.h"

// A real OpenSSH server for the update tests: sshd on 127.0.0.1 on a free
// port with its own generated host key and configuration (the machine's sshd
// configuration is never read), password authentication for a throw-away
// account, and the SFTP subsystem in-process. The served files live in a
// scratch directory that the account can read.
//
// The account ("lumenotest", no shell) is created on first use; its random
// password is kept in a root-only file so that test programs running at the
// same time share it. Only root may create it and read that file: for an
// ordinary user the server does not start (brakUprawnien(), said before
// anything else is looked for), and URUCHOM_SERWER_SFTP skips the row that
// needs it (uprawnienia.h).
class SerwerSftp
{
public:
    // zakazaneZadania: SFTP requests the server refuses ("stat", "read", ...),
    // to make a request fail at a chosen point of a download.
    explicit SerwerSftp(const QStringList &zakazaneZadania = {});
    ~SerwerSftp();
    SerwerSftp(const SerwerSftp &) = delete;
    SerwerSftp &operator=(const SerwerSftp &) = delete;

    // Starts sshd and waits until it listens; false with blad() otherwise.
    bool uruchom();
    void zatrzymaj();
    QString blad() const { return opisBledu; }
    // Whether uruchom() failed only because the test does not run as root.
    bool brakUprawnien() const { return brakRoota; }

    static QString host() { return QStringLiteral("127.0.0.1"); }
    static QString uzytkownik() { return QStringLiteral("lumenotest"); }
    int port() const { return numerPortu; }
    QString haslo() const { return hasloKonta; }

    // The served directory (absolute, no trailing slash) and a path in it.
    QString katalog() const;
    QString sciezka(const QString &nazwa) const;
    bool zapisz(const QString &nazwa, const QByteArray &dane) const;

    // A scratch known-hosts file, absent until a client writes it.
    QString plikZnanychHostow() const;
    // "[127.0.0.1]:port" as known-hosts files name this server.
    QString nazwaWZnanychHostach() const;

    // Whether some server process holds this served file open (/proc).
    static bool plikOtwarty(const QString &sciezka);

    // A known-hosts line for this server with a freshly generated key of the
    // given type ("ed25519", "ecdsa"): the server seen with another key.
    QString obcaLiniaZnanegoHosta(const QString &typKlucza);

    // The update check's connection table pointing at this server.
    QHash<int, QString> tabelaPolaczenia(const QString &katalogZdalny) const;

private:
    bool zapewnijKonto();
    int otworzKatalogKonta();
    bool uruchomNaPorcie(int port, bool *zajety);
    bool wykonaj(const QString &program, const QStringList &argumenty,
                 const QByteArray &wejscie = QByteArray());

    QStringList zakazane;
    QTemporaryDir roboczy;
    QProcess sshd;
    int numerPortu = 0;
    QString hasloKonta;
    QString opisBledu;
    int licznikKluczy = 0;
    bool brakRoota = false;
};

// Starts `serwer` in a test function: a row that needs it fails at once
// when it cannot start, and is skipped for an ordinary user.
#define URUCHOM_SERWER_SFTP(serwer)                                                     \
    do {                                                                                \
        if (!(serwer).uruchom()) {                                                      \
            if ((serwer).brakUprawnien())                                               \
                POMIN_BEZ_UPRAWNIEN((serwer).blad());                                   \
            QFAIL(qPrintable((serwer).blad()));                                         \
        }                                                                               \
    } while (false)

#endif // SERWERSFTP_H

#ifndef SFTPDOWNLOADER_H
#define SFTPDOWNLOADER_H

#include "update/sftpaio.h"

#include <QFile>
#include <QMultiHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The program's SFTP client: one SSH session with password authentication,
// the server's key checked against the known-hosts file (an unknown server is
// trusted on first use and remembered), and downloads that keep up to 20
// reads in flight. Every call blocks. A failure is a non-zero result plus one
// English text in bledy(), which every operation empties when it starts.
class SftpDownloader : public QObject
{
    Q_OBJECT

public:
    // Reads kept in flight by pobierz.
    static constexpr int maksOdczytowWToku = 20;

    // What a connection does with a known-hosts state of libssh.
    enum class DecyzjaHosta { Przyjmij, Zapamietaj, Odrzuc };
    static DecyzjaHosta decyzjaHosta(int stanZnanegoHosta);

    explicit SftpDownloader(QObject *parent = nullptr);
    ~SftpDownloader() override;

    // 0, or -1, or the status of the libssh call that failed (1 for a refused
    // password); the session is closed again after any failure.
    int polacz(const QString &host, int port, const QString &uzytkownik, const QString &haslo);
    // Remote file (path as the server understands it) into the local file,
    // created (owner-only) or truncated; a symbolic link of that name is
    // replaced, never written through. 0 or -1.
    int pobierz(const QString &sciezkaZdalna, const QString &sciezkaLokalna);
    // The same into a file the caller has made and opened for writing,
    // empty. The handle stays open and the caller's, so that what was
    // written can be read and checked through it; sciezkaLokalna only names
    // the file in the error texts.
    int pobierz(const QString &sciezkaZdalna, int uchwytLokalny, const QString &sciezkaLokalna);
    // Ends both sessions; safe at any time and repeatedly.
    void rozlacz();
    const QStringList &bledy() const { return listaBledow; }

    // The same download with one blocking read of 16 KiB at a time.
    int pobierzSynchronicznie(const QString &sciezkaZdalna, const QString &sciezkaLokalna);
    // Names of the remote directory's entries: key 0 directories, key 1
    // regular files; other kinds are left out.
    int listujKatalog(const QString &sciezkaZdalna, QMultiHash<int, QString> *lista);

    // For the tests: the known-hosts file to check and extend instead of the
    // user's (libssh's default), with the machine's ssh configuration left
    // out so that it cannot name another one.
    void ustawPlikZnanychHostow(const QString &plik) { plikZnanychHostow = plik; }

signals:
    void progress(qlonglong downloaded, qlonglong total);

private:
    struct OdczytWToku
    {
        sftp_aio uchwyt;
        quint32 dlugosc; // what was asked for: a shorter answer leaves a hole
    };

    int sprawdzZnanyHost();
    int pobierzDo(const QString &sciezkaZdalna, const QString &sciezkaLokalna, int uchwytLokalny);
    int rozpocznijPobieranie(const QString &sciezkaZdalna, const QString &sciezkaLokalna, int uchwytLokalny);
    int zamowOdczyt();
    void przerwijPobieranie();
    QString bladSesji() const;

    ssh_session sesja = nullptr;
    sftp_session sesjaSftp = nullptr;
    sftp_file plikZdalny = nullptr;
    QFile plikLokalny;
    int status = 0;
    char *buforOdczytu = nullptr;
    quint64 rozmiarPliku = 0;
    quint32 rozmiarPorcji = 0;
    // 64-bit: an installer of 4 GiB or more must not wrap the counters.
    quint64 odebrano = 0;
    quint64 zamowiono = 0;
    QVector<OdczytWToku> oczekujaceOdczyty;
    QStringList listaBledow;
    QString plikZnanychHostow;
};

#endif // SFTPDOWNLOADER_H

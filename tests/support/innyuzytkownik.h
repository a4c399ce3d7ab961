#ifndef INNYUZYTKOWNIK_H
#define INNYUZYTKOWNIK_H

// Other local users of the machine. Root passes every permission check, so
// what must hold for an ordinary user runs as one of these, started through
// setpriv (util-linux). Only root may start a process as another user: the
// rows that do are skipped for an ordinary user (WYMAGA_ROOTA,
// uprawnienia.h) and run in CI, which runs as root. The ids need no entry
// in /etc/passwd.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// nobody: the other user of the update tests, and the technician of the
// saved-file pages.
constexpr uid_t obcyUzytkownik = 65534;
constexpr gid_t grupaObcego = 65534;
// A colleague of the technician, and the group the two share.
constexpr uid_t kolega = 65533;
constexpr gid_t grupaZespolu = 65533;

// setpriv's arguments that run what follows them as uzytkownik, with grupa
// as the group and grupy as the only supplementary groups.
inline QStringList jakoUzytkownik(uid_t uzytkownik, gid_t grupa, const QList<gid_t>& grupy = {})
{
    QStringList argumenty{QStringLiteral("--reuid=%1").arg(uzytkownik), QStringLiteral("--regid=%1").arg(grupa)};
    if (grupy.isEmpty()) {
        argumenty << QStringLiteral("--clear-groups");
    } else {
        QStringList lista;
        for (gid_t g : grupy)
            lista << QString::number(g);
        argumenty << QStringLiteral("--groups=") + lista.join(QLatin1Char(','));
    }
    return argumenty;
}

// Runs a shell command as the other user; true when it succeeded.
inline bool jakoObcy(const QString& polecenie, const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral("setpriv"), jakoUzytkownik(obcyUzytkownik, grupaObcego)
                                           + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), polecenie,
                                                         QStringLiteral("sh")}
                                           + argumenty);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

#endif

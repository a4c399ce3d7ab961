// A test program that hangs on purpose, for sprawdzstraznika.sh, which runs
// it as CTest runs a test and checks that the watchdog names the function
// and row it hung in, fails it before CTest's time-out and leaves nothing
// behind. Like a link or update test, it has started processes by then (a
// child, a child's own child, and one whose parent has already ended).
//
// It hangs in the second row of its first function. The first row ends at
// LUMENO_ZAWIES_O (milliseconds since the epoch): set late, the hang comes
// late in the run, as in a long test, where a deadline timed from the hang's
// start, as Qt's may be, would come after CTest's time-out; unset, the hang
// comes at once, and Qt's deadline, timed in effect from the start of the
// function (a row that follows another at once seldom restarts it), comes
// as near after the watchdog's as it ever does. Nearer still with
// LUMENO_BEZ_OKIEN set: a test without windows (QTEST_GUILESS_MAIN)
// reaches its first function within a millisecond or two of its start.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

class Zawieszony : public QObject
{
    Q_OBJECT

private slots:
    void praca_data()
    {
        QTest::addColumn<bool>("zawies");
        QTest::newRow("pierwszy") << false;
        QTest::newRow("drugi wiersz") << true;
    }

    // A hang as a test hangs most often: waiting in the event loop for
    // something that never comes.
    void praca()
    {
        QFETCH(bool, zawies);
        if (!zawies) {
            const qint64 o = qgetenv("LUMENO_ZAWIES_O").toLongLong();
            while (QDateTime::currentMSecsSinceEpoch() < o)
                QTest::qWait(20);
            return;
        }
        dziecko.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(dziecko.waitForStarted());
        // A child that has a child of its own, as sshd has one a connection.
        wnuk.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 600 & wait")});
        QVERIFY(wnuk.waitForStarted());
        // A child's own child that outlives it, as a daemon's worker or an
        // installer started detached does: no longer below the test by its
        // parent.
        QProcess rodzic;
        rodzic.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                           QStringLiteral("sleep 600 </dev/null >/dev/null 2>&1 &")});
        QVERIFY(rodzic.waitForFinished());
        QCOMPARE(rodzic.exitCode(), 0);
        // What Qt may leave in the configuration folder, which the
        // watchdog's way out must take with it.
        const QString konfiguracja = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir(konfiguracja).mkpath(QStringLiteral("QtProject")));
        QFile plik(konfiguracja + QStringLiteral("/QtProject/QtProject.conf"));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write("[FileDialog]\n");
        plik.close();
        // The deadline as Qt got it: the scripts that start the program
        // shorten it by the time they took.
        std::printf("hangs at %lld, Qt's deadline %s ms\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                    qgetenv("QTEST_FUNCTION_TIMEOUT").constData());
        std::fflush(stdout);
        QVERIFY2(QTest::qWaitFor([] { return false; }, 3600 * 1000), "no watchdog ended the hang");
    }

    // Left out of the split runs, as the functions that need root are.
    void osobna() {}

private:
    QProcess dziecko;
    QProcess wnuk;
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("LUMENO_BEZ_OKIEN")) {
        QCoreApplication aplikacja(argc, argv);
        Zawieszony test;
        return QTest::qExec(&test, argc, argv);
    }
    QApplication aplikacja(argc, argv);
    Zawieszony test;
    return QTest::qExec(&test, argc, argv);
}

#include "zawieszony.moc"

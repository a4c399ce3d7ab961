// A test program that hangs on purpose, for sprawdzstraznika.sh, which runs
// it as CTest runs a test and checks that the watchdog names the function
// and row it hung in, fails it before CTest's time-out and leaves nothing
// behind. Like a link or update test, it has started processes by then (a
// child, a child's own child, and one whose parent has already ended). Its
// first row ends at LUMENO_ZAWIES_O (milliseconds since the epoch), so that
// the second row hangs late in the run: too late for Qt's deadline, which
// runs from the row's start.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

class Zawieszony : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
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
    }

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
        const qint64 o = qgetenv("LUMENO_ZAWIES_O").toLongLong();
        if (!zawies) {
            while (QDateTime::currentMSecsSinceEpoch() < o)
                QTest::qWait(20);
            return;
        }
        std::printf("hangs at %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QVERIFY2(QTest::qWaitFor([] { return false; }, 3600 * 1000), "no watchdog ended the hang");
    }

    // Left out of the split runs, as the functions that need root are.
    void osobna() {}

private:
    QProcess dziecko;
    QProcess wnuk;
};

QTEST_MAIN(Zawieszony)
#include "zawieszony.moc"

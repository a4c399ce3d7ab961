// The engine lock that windows take around writes to command objects: it
// must keep the worker thread out, and a helper shared by a button slot and
// the window's update (which already runs under the lock) must not hang.
#include "app/blokadasilnika.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

#include <atomic>

class TestBlokadaSilnika : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { BlokadaSilnika::ustawMutex(nullptr); }

    void trzymaMutexIZwalnia()
    {
        QMutex mutex;
        BlokadaSilnika::ustawMutex(&mutex);
        {
            BlokadaSilnika blokada;
            QVERIFY(BlokadaSilnika::trzymana());
            QVERIFY(!mutex.tryLock());
        }
        QVERIFY(!BlokadaSilnika::trzymana());
        QVERIFY(mutex.tryLock());
        mutex.unlock();
    }

    void zagniezdzonaNieZawiesza()
    {
        QMutex mutex;
        BlokadaSilnika::ustawMutex(&mutex);
        BlokadaSilnika zewnetrzna;
        {
            BlokadaSilnika wewnetrzna;
            QVERIFY(BlokadaSilnika::trzymana());
        }
        // The inner guard must not have released the outer one's lock.
        QVERIFY(!mutex.tryLock());
    }

    void watekCzekaNaZwolnienie()
    {
        QMutex mutex;
        BlokadaSilnika::ustawMutex(&mutex);
        std::atomic<int> etap{0};
        std::atomic<bool> obcyTrzyma{true};
        auto* blokada = new BlokadaSilnika;
        QThread* watek = QThread::create([&etap, &obcyTrzyma] {
            obcyTrzyma = BlokadaSilnika::trzymana();
            etap = 1;
            BlokadaSilnika wlasna;
            etap = 2;
        });
        watek->start();
        QTRY_COMPARE(etap.load(), 1);
        // Another thread is not "inside" the GUI thread's guard.
        QVERIFY(!obcyTrzyma.load());
        QTest::qWait(50);
        QCOMPARE(etap.load(), 1);
        delete blokada;
        QTRY_COMPARE(etap.load(), 2);
        watek->wait();
        delete watek;
    }

    void bezMutexuNicNieBlokuje()
    {
        BlokadaSilnika blokada;
        QVERIFY(BlokadaSilnika::trzymana());
    }
};

QTEST_GUILESS_MAIN(TestBlokadaSilnika)
#include "test_blokadasilnika.moc"

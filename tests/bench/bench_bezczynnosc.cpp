// What the program costs while it only waits: CPU of the running program (as
// % of one core over a measured span) against the simulated tester on a
// pseudo-terminal pair, and the cost of one 100 ms refresh. Every tool window
// is open in every case. Prints its figures; it asserts nothing.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/bin/bench_bezczynnosc [seconds]
//
// Needs root (the pair is bound over /dev/ttyS0 in a private mount namespace,
// as in the link tests) and socat. The program runs in a child process of
// its own, so the simulated tester's work in this process is not counted:
//   link     the tester answers at once; the line panel shows a 250-element
//            line read by an autoconfiguration
//   no port  "NULL" accepted in the port dialog
//   garbage  the link running while the tester also sends a steady stream of
//            frames with a broken checksum (one every 20 ms)
//   bare     a bare Qt Widgets main window, for reference
//   periods  the same window with the program's fixed periods and nothing
//            to do (timers of 20, 50 and 100 ms, a thread passing every
//            10 ms): the floor that waking up costs on this machine
// BENCH_PRZED="valgrind --tool=callgrind" runs the child under a profiler.
// After the link case the child times the refresh (onTimerTick_1) with the
// 250-element line and every window open, between passes of its event loop.

#include "app/mainwindow.h"
#include "app/pomocnicyokna.h"
#include "app/ustawieniaprogramu.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetlinia.h"
#include "support/laczetestowe.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int liczbaElementow = 250;
// The first element of the simulated line (a detector, type 3).
const char numerPierwszego[6] = {3, 0x12, 7, 0, 0, 0x01};

void wypisz(const QString& tekst)
{
    std::printf("%s\n", qPrintable(tekst));
    std::fflush(stdout);
}

// ---- the child: the program (or the bare window) ----

// BENCH_MALOWANIE=1: the child counts the paint events of each widget and
// prints the busiest to stderr every 10 s, to find what is drawn for nothing.
class LicznikMalowania : public QObject
{
public:
    LicznikMalowania()
    {
        connect(&m_zegar, &QTimer::timeout, this, [this] {
            QVector<QPair<int, QString>> lista;
            for (auto it = m_liczby.cbegin(); it != m_liczby.cend(); ++it)
                lista << qMakePair(it.value(), it.key());
            std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            std::fprintf(stderr, "paint events in 10 s:\n");
            for (int i = 0; i < qMin(15, lista.size()); ++i)
                std::fprintf(stderr, "  %6d %s\n", lista.at(i).first, qPrintable(lista.at(i).second));
            m_liczby.clear();
        });
        m_zegar.start(10000);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            QString nazwa = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(':') + o->objectName();
            for (QObject* r = o->parent(); r && nazwa.size() < 160; r = r->parent())
                nazwa += QLatin1Char('<') + QString::fromLatin1(r->metaObject()->className());
            ++m_liczby[nazwa];
        }
        return false;
    }

private:
    QHash<QString, int> m_liczby;
    QTimer m_zegar;
};

UstawieniaProgramu ustawieniaWszystkichOkien(const QString& port)
{
    UstawieniaProgramu u;
    for (const NazwanaFlagaOkien& f : nazwaneFlagiOkien)
        u.flagi.*(f.pole) = 1;
    u.konfig_port = port;
    u.konfig_transFile_filename = QStringLiteral("lumeno_pl.qm");
    u.konfig_transFile_directory = QStringLiteral(LUMENO_KATALOG_PROGRAMU);
    return u;
}

// "Uruchom" of the element configuration window until the line panel lists
// the whole line, then the busy dialog confirmed once the tester is idle.
QString autokonfiguracja(MainWindow* okno)
{
    auto* autokonfiguracja = okno->findChild<WidgetAutokonfiguracja*>();
    auto* panel = okno->findChild<WidgetLinia*>();
    if (!autokonfiguracja || !panel)
        return QStringLiteral("no element configuration window or line panel");
    auto* lista = panel->findChild<QTableView*>(QStringLiteral("tableView"));
    auto* uruchom = autokonfiguracja->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij"));
    for (int proba = 0; proba < 5 && lista->model()->rowCount() < liczbaElementow; ++proba) {
        if (uruchom->isEnabled() && ileWidocznych<DialogZajety>(okno) == 0)
            QTest::mouseClick(uruchom, Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return lista->model()->rowCount() >= liczbaElementow; }, 30000);
    }
    if (lista->model()->rowCount() < liczbaElementow)
        return QStringLiteral("the line panel lists %1 elements").arg(lista->model()->rowCount());
    DialogZajety* zajety = czekajNaOkno<DialogZajety>(okno, 1000);
    if (zajety) {
        QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        if (!QTest::qWaitFor([&] { return ok->isEnabled(); }, 30000))
            return QStringLiteral("the busy dialog never let the user confirm");
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    return QString();
}

// Refreshes timed between passes of the event loop, so that they meet what
// the link brings as the program's own refresh does. Timed twice: on the
// thread's CPU clock, which a busy machine's preemption does not stretch, and
// on the wall clock.
void zmierzOdswiezenie(MainWindow* okno, int ile)
{
    auto czasWatku = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1000.0;
    };
    QVector<double> procesor;
    QVector<double> sciana;
    for (int i = 0; i < ile; ++i) {
        QTest::qWait(10);
        QElapsedTimer t;
        const double przed = czasWatku();
        t.start();
        QMetaObject::invokeMethod(okno, "onTimerTick_1", Qt::DirectConnection);
        sciana << double(t.nsecsElapsed()) / 1000.0;
        procesor << czasWatku() - przed;
    }
    auto centyl = [](QVector<double> v, int c) {
        std::sort(v.begin(), v.end());
        return QString::number(v.at(qMin(v.size() - 1, v.size() * c / 100)), 'f', 1);
    };
    wypisz(QStringLiteral("ODSWIEZENIE %1 %2 %3 %4")
               .arg(centyl(procesor, 50), centyl(procesor, 99), centyl(sciana, 50), centyl(sciana, 99)));
}

int dziecko(const QString& przypadek)
{
    std::unique_ptr<LicznikMalowania> licznik;
    if (qEnvironmentVariableIsSet("BENCH_MALOWANIE")) {
        licznik = std::make_unique<LicznikMalowania>();
        qApp->installEventFilter(licznik.get());
    }
    if (przypadek == QLatin1String("goly") || przypadek == QLatin1String("zegary")) {
        QMainWindow okno;
        okno.resize(1600, 1000);
        okno.show();
        // The program's fixed periods doing nothing: the three timers of the
        // main window and a worker passing every 10 ms. What waking up that
        // often costs on this machine, below which the program cannot go.
        QTimer zegary[3];
        std::unique_ptr<QThread> watek;
        std::atomic<bool> dziala{true};
        if (przypadek == QLatin1String("zegary")) {
            const int okresy[3] = {20, 50, 100};
            for (int i = 0; i < 3; ++i) {
                zegary[i].setTimerType(Qt::PreciseTimer);
                QObject::connect(&zegary[i], &QTimer::timeout, &okno, [] {});
                zegary[i].start(okresy[i]);
            }
            watek.reset(QThread::create([&dziala] {
                while (dziala)
                    QThread::usleep(10000);
            }));
            watek->start(QThread::TimeCriticalPriority);
        }
        QTimer::singleShot(500, [] { wypisz(QStringLiteral("GOTOWY")); });
        QSocketNotifier wejscie(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&wejscie, &QSocketNotifier::activated, &okno, [&] {
            wejscie.setEnabled(false);
            QCoreApplication::quit();
        });
        const int wynik = QApplication::exec();
        dziala = false;
        if (watek)
            watek->wait();
        return wynik;
    }

    KatalogRoboczy katalog;
    const bool zPortem = przypadek != QLatin1String("brak");
    zapiszKonfiguracjeTestu(ustawieniaWszystkichOkien(
        zPortem ? QFileInfo(lacze::portMaszyny()).fileName() : QStringLiteral("NULL")));
    MainWindow okno;
    okno.resize(1600, 1000);
    okno.show();
    QString blad = zPortem ? przejdzStartZPortem(&okno) : zamknijDialogiStartu(&okno);
    if (blad.isEmpty() && przypadek == QLatin1String("lacze"))
        blad = autokonfiguracja(&okno);
    // The element test window with the line's first element chosen, as a
    // technician leaves it between tests.
    if (blad.isEmpty() && przypadek == QLatin1String("lacze")
        && !wybierzElement(okno.findChild<WidgetTestyElementu*>(), QByteArray::fromRawData(numerPierwszego, 6),
                           QStringLiteral("  1")))
        blad = QStringLiteral("the element test window did not find the first element");
    if (!blad.isEmpty()) {
        wypisz(QStringLiteral("BLAD ") + blad);
        return 1;
    }
    // Whatever the start-up left to settle (layout, the first status replies).
    QTest::qWait(2000);
    wypisz(QStringLiteral("GOTOWY"));

    // Orders from the parent on stdin: time the refresh, or end.
    QSocketNotifier wejscie(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&wejscie, &QSocketNotifier::activated, &okno, [&] {
        char bufor[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, bufor, sizeof bufor - 1);
        if (n <= 0 || QByteArray(bufor).startsWith("KONIEC")) {
            wejscie.setEnabled(false);
            QCoreApplication::quit();
        } else if (QByteArray(bufor).startsWith("ODSWIEZENIE")) {
            zmierzOdswiezenie(&okno, 1000);
        }
    });
    return QApplication::exec();
}

// ---- the parent: the tester and the measurements ----

// utime + stime of a process in clock ticks, -1 when it cannot be read.
qint64 czasProcesora(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    const QList<QByteArray> pola = s.mid(s.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, utime 14 and stime 15.
    if (pola.size() < 13)
        return -1;
    return pola.at(11).toLongLong() + pola.at(12).toLongLong();
}

class Dziecko
{
public:
    QString uruchom(const QString& przypadek)
    {
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // BENCH_PRZED, when set, is put before the child's command line (a
        // profiler: valgrind --tool=callgrind ...).
        QStringList polecenie = qEnvironmentVariable("BENCH_PRZED").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        polecenie << QCoreApplication::applicationFilePath() << QStringLiteral("--dziecko") << przypadek;
        m_proces.start(polecenie.takeFirst(), polecenie);
        if (!m_proces.waitForStarted(10000))
            return QStringLiteral("the child did not start");
        const QString linia = czekajNaLinie(120000);
        if (linia != QLatin1String("GOTOWY"))
            return linia.isEmpty() ? QStringLiteral("the child did not get ready") : linia;
        return QString();
    }

    // CPU of the child over `sekundy`, as % of one core.
    double procesor(int sekundy)
    {
        const qint64 pid = m_proces.processId();
        QElapsedTimer zegar;
        const qint64 przed = czasProcesora(pid);
        zegar.start();
        QTest::qWait(sekundy * 1000);
        const qint64 po = czasProcesora(pid);
        const double sciana = double(zegar.nsecsElapsed()) / 1e9;
        return double(po - przed) / double(sysconf(_SC_CLK_TCK)) / sciana * 100.0;
    }

    QString polecenie(const QByteArray& tekst, int czekajMs)
    {
        m_proces.write(tekst + '\n');
        return czekajMs > 0 ? czekajNaLinie(czekajMs) : QString();
    }

    void zakoncz()
    {
        if (m_proces.state() == QProcess::NotRunning)
            return;
        m_proces.write("KONIEC\n");
        if (!m_proces.waitForFinished(10000)) {
            m_proces.kill();
            m_proces.waitForFinished(5000);
        }
    }

    ~Dziecko() { zakoncz(); }

private:
    QString czekajNaLinie(int ms)
    {
        (void)QTest::qWaitFor(
            [&] {
                m_bufor += m_proces.readAllStandardOutput();
                return m_bufor.contains('\n') || m_proces.state() == QProcess::NotRunning;
            },
            ms);
        const int k = m_bufor.indexOf('\n');
        if (k < 0)
            return QString();
        const QString linia = QString::fromUtf8(m_bufor.left(k));
        m_bufor.remove(0, k + 1);
        return linia;
    }

    QProcess m_proces;
    QByteArray m_bufor;
};

QVector<symulator::ElementSymulowany> liniaDluga()
{
    QVector<symulator::ElementSymulowany> linia;
    for (int i = 0; i < liczbaElementow; ++i) {
        symulator::ElementSymulowany e;
        e.numer = {3, 0x12, 7, quint8(i >> 8), quint8(i), 0x01};
        e.tryb[0] = 0x21;
        linia << e;
    }
    return linia;
}

struct Wynik
{
    QString nazwa;
    double procent = -1;
    QString blad;
};

Wynik zmierz(const QString& nazwa, const QString& przypadek, int sekundy, QString* odswiezenie = nullptr)
{
    Wynik w{nazwa, -1, QString()};
    lacze::ParaLacza para;
    QTimer smieci;
    if (przypadek == QLatin1String("lacze") || przypadek == QLatin1String("smieci")) {
        w.blad = para.uruchom();
        if (!w.blad.isEmpty())
            return w;
        para.strona.sim.ustawLinie(liniaDluga());
        // A real line takes its time to be read, as in the link tests.
        para.strona.sim.ustawCzasOdczytu(1000);
        if (przypadek == QLatin1String("smieci")) {
            QObject::connect(&smieci, &QTimer::timeout, [&para] {
                para.strona.sim.zepsujNastepnaRamke();
                para.strona.sim.wyslijStatus();
            });
        }
    }
    Dziecko d;
    w.blad = d.uruchom(przypadek);
    if (!w.blad.isEmpty())
        return w;
    std::fprintf(stderr, "measuring: %s\n", qPrintable(nazwa));
    const int odebranePrzed = para.strona.liczba();
    smieci.start(20);
    w.procent = d.procesor(sekundy);
    smieci.stop();
    // What the program asked of the tester meanwhile, by the first data bytes.
    QMap<QByteArray, int> zadania;
    const QVector<symulator::RamkaSymulatora>& odebrane = para.strona.sim.odebrane();
    for (int i = odebranePrzed; i < odebrane.size(); ++i)
        ++zadania[odebrane.at(i).dane.left(3).toHex(' ')];
    for (auto it = zadania.cbegin(); it != zadania.cend(); ++it)
        std::fprintf(stderr, "  requests %s: %d\n", it.key().constData(), it.value());
    if (odswiezenie)
        *odswiezenie = d.polecenie("ODSWIEZENIE", 120000);
    d.zakoncz();
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "--dziecko") {
        QApplication aplikacja(argc, argv);
        return dziecko(QString::fromLatin1(argv[2]));
    }
    lacze::bladPrzestrzeni() = lacze::prywatnaPrzestrzenMontowania();
    QApplication aplikacja(argc, argv);
    const int sekundy = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 30;
    if (!lacze::bladPrzestrzeni().isEmpty()) {
        wypisz(lacze::bladPrzestrzeni());
        return 1;
    }

    QString odswiezenie;
    const QVector<Wynik> wyniki = {
        zmierz(QStringLiteral("link, 250 elements"), QStringLiteral("lacze"), sekundy, &odswiezenie),
        zmierz(QStringLiteral("no port (NULL)"), QStringLiteral("brak"), sekundy),
        zmierz(QStringLiteral("malformed frames"), QStringLiteral("smieci"), sekundy),
        zmierz(QStringLiteral("bare Qt window"), QStringLiteral("goly"), sekundy),
        zmierz(QStringLiteral("the periods, idle"), QStringLiteral("zegary"), sekundy),
    };
    wypisz(QStringLiteral("CPU of the process over %1 s, % of one core:").arg(sekundy));
    for (const Wynik& w : wyniki) {
        if (w.blad.isEmpty())
            wypisz(QStringLiteral("  %1 %2").arg(w.nazwa + QLatin1Char(':'), -22).arg(w.procent, 6, 'f', 2));
        else
            wypisz(QStringLiteral("  %1 failed: %2").arg(w.nazwa + QLatin1Char(':'), -22).arg(w.blad));
    }
    const QStringList czesci = odswiezenie.split(QLatin1Char(' '));
    if (czesci.size() == 5 && czesci.at(0) == QLatin1String("ODSWIEZENIE")) {
        wypisz(QStringLiteral("One 100 ms refresh, 250 elements, every window open, in us:"));
        wypisz(QStringLiteral("  CPU time:  median %1, 99th percentile %2").arg(czesci.at(1), czesci.at(2)));
        wypisz(QStringLiteral("  wall time: median %1, 99th percentile %2").arg(czesci.at(3), czesci.at(4)));
    } else {
        wypisz(QStringLiteral("One 100 ms refresh: not measured (%1)").arg(odswiezenie));
    }
    return 0;
}

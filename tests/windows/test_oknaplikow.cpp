// The text file windows as real widgets: the file-open bar adding files to the
// file list, and a page showing, saving and removing one entry's file.

#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/narzedzia.h"
#include "app/plikielementow.h"
#include "app/plikiustawien.h"
#include "app/stanprogramu.h"
#include "app/straznikfifo.h"
#include "app/wierszpodstrace.h"
#include "link/kvt.h"
#include "oknafunkcji.h"
#include "support/innyuzytkownik.h"
#include "support/uprawnienia.h"
#include "windows/eksportlogu.h"
#include "windows/widgetplikotworz.h"
#include "windows/widgetplikzapis.h"

#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <linux/magic.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

ino_t wezel(const QString& sciezka)
{
    struct stat st;
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 ? st.st_ino : 0;
}

// The text as a Windows editor saves it as "Unicode": UTF-16 of either byte
// order, the mark first (unless bez znacznika).
QByteArray utf16(const QString& tekst, bool malyKoniec, bool zeZnacznikiem = true)
{
    QByteArray b;
    const QString calosc = zeZnacznikiem ? QChar(QChar::ByteOrderMark) + tekst : tekst;
    for (QChar z : calosc) {
        const char mlodszy = char(z.unicode() & 0xff);
        const char starszy = char(z.unicode() >> 8);
        b.append(malyKoniec ? mlodszy : starszy);
        b.append(malyKoniec ? starszy : mlodszy);
    }
    return b;
}

// What stands under a name: a link's target, or a file's bytes.
QByteArray coJestPod(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    if (info.isSymLink())
        return "link -> " + QFile::encodeName(info.symLinkTarget());
    if (!info.exists())
        return "brak";
    if (!info.isFile())
        return "nie plik";
    return wczytaj(sciezka);
}

// One page of a listed file, as the main window builds it.
struct Strona
{
    ListaPlikow pliki;
    WidgetPlikZapis okno;
    QTextEdit* tekst;
    QPushButton* zapisz;
    explicit Strona(const QString& sciezka)
    {
        pliki.dodaj(sciezka);
        okno.wczytajPlik(sciezka);
        okno.ustawWpis(&pliki, 0);
        tekst = okno.findChild<QTextEdit*>(QStringLiteral("textEdit"));
        zapisz = okno.findChild<QPushButton*>(QStringLiteral("pushButton"));
    }
    // Types at the end of the text, as the user does.
    void dopisz(const QString& t)
    {
        tekst->moveCursor(QTextCursor::End);
        QTest::keyClicks(tekst, t);
    }
};

// Every file opened in a folder, seen at the moment it is opened: fanotify
// holds the opener until the file has been looked at (it needs root, as CI
// has), so a mode that a file has only for a moment is seen all the same.
class PodgladOtwarc
{
public:
    explicit PodgladOtwarc(const QString& folder)
    {
        uchwyt = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
        if (uchwyt < 0 || ::fanotify_mark(uchwyt, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                                          QFile::encodeName(folder).constData())
                              != 0) {
            blad = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        watek = std::thread([this] { patrz(); });
    }
    ~PodgladOtwarc()
    {
        koniec = true;
        if (watek.joinable())
            watek.join();
        if (uchwyt >= 0)
            ::close(uchwyt);
    }
    QString bladStartu() const { return blad; }
    // "name mode" of every open, in order; the mode in octal.
    QStringList widziane() const
    {
        std::lock_guard<std::mutex> blokada(mutex);
        return otwarcia;
    }

private:
    void patrz()
    {
        alignas(fanotify_event_metadata) char bufor[4096];
        while (!koniec) {
            pollfd p{uchwyt, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(uchwyt, bufor, sizeof bufor);
            if (n <= 0)
                continue;
            ssize_t reszta = n;
            for (auto* z = reinterpret_cast<fanotify_event_metadata*>(bufor); FAN_EVENT_OK(z, reszta);
                 z = FAN_EVENT_NEXT(z, reszta)) {
                if (z->fd < 0)
                    continue;
                struct stat st;
                QByteArray cel(4096, '\0');
                const ssize_t d = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(z->fd)).constData(),
                                             cel.data(), size_t(cel.size()));
                if (::fstat(z->fd, &st) == 0 && d > 0) {
                    std::lock_guard<std::mutex> blokada(mutex);
                    otwarcia << QStringLiteral("%1 %2").arg(QFile::decodeName(cel.left(int(d))).section(QLatin1Char('/'), -1))
                                    .arg(st.st_mode & 07777, 0, 8);
                }
                fanotify_response odpowiedz{z->fd, FAN_ALLOW};
                if (::write(uchwyt, &odpowiedz, sizeof odpowiedz) < 0) {
                    // Nothing to do: the opener is let through when the group closes.
                }
                ::close(z->fd);
            }
        }
    }

    int uchwyt = -1;
    QString blad;
    std::atomic<bool> koniec{false};
    mutable std::mutex mutex;
    QStringList otwarcia;
    std::thread watek;
};

// The technician of the permission rows: another user of the machine, in the
// group they share with a colleague.
QStringList technik()
{
    return jakoUzytkownik(obcyUzytkownik, grupaObcego, {grupaZespolu});
}

bool postaw(const QString& sciezka, uid_t wlasciciel, gid_t grupa, int tryb)
{
    const QByteArray s = QFile::encodeName(sciezka);
    return ::chown(s.constData(), wlasciciel, grupa) == 0 && ::chmod(s.constData(), mode_t(tryb)) == 0;
}

// What a file is, beside its text: the file itself, its owner, group and
// mode, and its extended attributes (its ACL among them), "name=value" each.
struct CzymJestPlik
{
    struct stat st{};
    QStringList atrybuty;
    bool czytaj(const QString& sciezka)
    {
        const QByteArray s = QFile::encodeName(sciezka);
        atrybuty.clear();
        if (::lstat(s.constData(), &st) != 0)
            return false;
        QByteArray nazwy(65536, '\0');
        const ssize_t n = ::llistxattr(s.constData(), nazwy.data(), size_t(nazwy.size()));
        if (n < 0)
            return errno == ENOTSUP;
        for (const QByteArray& nazwa : nazwy.left(int(n)).split('\0')) {
            if (nazwa.isEmpty())
                continue;
            QByteArray wartosc(65536, '\0');
            const ssize_t w = ::lgetxattr(s.constData(), nazwa.constData(), wartosc.data(), size_t(wartosc.size()));
            if (w < 0)
                return false;
            atrybuty << QString::fromLatin1(nazwa + '=' + wartosc.left(int(w)).toHex());
        }
        atrybuty.sort();
        return true;
    }
};

} // namespace

class TestOknaPlikow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void otworz_data();
    void otworz();
    void otworzPelnaLista();
    void otworzTylkoZwyklyPlik_data();
    void otworzTylkoZwyklyPlik();
    void zamknijPanel();
    void stronaPokazujePlik();
    void stronaTylkoZwyklyPlik_data();
    void stronaTylkoZwyklyPlik();
    void zapiszUsun();
    void zapisNieudany();
    void zapisNaPelnymDysku_data();
    void zapisNaPelnymDysku();
    void zapisNaPelnymDyskuCudzego_data();
    void zapisNaPelnymDyskuCudzego();
    void zapisNaMalymDysku();
    void zapisBezUtrwaleniaFolderu_data();
    void zapisBezUtrwaleniaFolderu();
    void zapisUtrwalaFolder_data();
    void zapisUtrwalaFolder();
    void zapisTylkoGdzieWolno_data();
    void zapisTylkoGdzieWolno();
    void plikTymczasowyPrywatny();
    void zapisZachowujeBajty_data();
    void zapisZachowujeBajty();
    void edycjaZmieniaTylkoEdytowane_data();
    void edycjaZmieniaTylkoEdytowane();
    void znakSpozaStronyKodowej();
    void kodowanie_data();
    void kodowanie();
    void zmianaPoOtwarciu_data();
    void zmianaPoOtwarciu();
    void dowiazanieOtwarteCelowo();
    void zapisProgramuNadStrona_data();
    void zapisProgramuNadStrona();
    void zapisProgramuNieGubiEdycji();
    void przebudowaNieGubiEdycji();
    void bladOdczytuPoZwolnieniuBlokady();

private:
    static void kolumnyPelnegoDysku();
    QString plik(const QString& nazwa, const QByteArray& tresc);
    // This row again, in a test program started as the technician; its
    // output when it did not pass.
    QString wierszJakoTechnik(const QString& folder, const QStringList& zmienne);

    QTemporaryDir katalog;
    ZamykaczKomunikatu komunikat;
};

QString TestOknaPlikow::plik(const QString& nazwa, const QByteArray& tresc)
{
    const QString s = katalog.filePath(nazwa);
    zapisz(s, tresc);
    return s;
}

void TestOknaPlikow::init()
{
    // A closer armed by an earlier row is still watching: it must not close
    // this row's boxes first, nor count them.
    komunikat.rozbroj();
}

void TestOknaPlikow::otworz_data()
{
    QTest::addColumn<QStringList>("wybory"); // one per click; empty: cancelled
    QTest::addColumn<QStringList>("lista");

    QTest::newRow("anulowany") << QStringList{QString()} << QStringList{};
    QTest::newRow("jeden plik") << QStringList{"log.txt"} << QStringList{"log.txt"};
    // The same file twice takes two entries.
    QTest::newRow("dwa razy ten sam") << QStringList{"log.txt", "log.txt"} << QStringList{"log.txt", "log.txt"};
    QTest::newRow("dwa pliki i anulowanie") << QStringList{"a.txt", QString(), "b.txt"}
                                            << QStringList{"a.txt", "b.txt"};
}

void TestOknaPlikow::otworz()
{
    QFETCH(QStringList, wybory);
    QFETCH(QStringList, lista);

    plik(QStringLiteral("log.txt"), "ramki\n");
    plik(QStringLiteral("a.txt"), "a\n");
    plik(QStringLiteral("b.txt"), "b\n");
    ListaPlikow pliki;
    StanProgramu stan;
    WidgetPlikOtworz okno;
    okno.ustawListePlikow(&pliki);
    okno.odswiezZModulu(nullptr, &stan);
    okno.show();
    for (const QString& w : wybory) {
        OdpowiedzPliku odpowiedz;
        odpowiedz.sciezka = w.isEmpty() ? QString() : katalog.filePath(w);
        odpowiedz.uzbroj();
        okno.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
        QVERIFY(odpowiedz.widziany);
        QCOMPARE(odpowiedz.podpis, QStringLiteral("Otwórz"));
    }
    QStringList nazwy;
    for (int i = 0; i < ListaPlikow::pojemnosc; ++i) {
        if (!pliki.sciezka(i).isEmpty())
            nazwy << pliki.nazwaPliku(i);
    }
    QCOMPARE(nazwy, lista);
    QCOMPARE(pliki.zmieniona(), !lista.isEmpty());
    // What the dialog keeps of itself is the test program's own, for this
    // run: never the user's configuration.
    const QString konfiguracja = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!konfiguracja.isEmpty());
    QVERIFY2(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName().startsWith(konfiguracja + QLatin1Char('/')),
             qPrintable(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()));
    QVERIFY(!konfiguracja.startsWith(QDir::homePath() + QStringLiteral("/.config")));
}

void TestOknaPlikow::otworzPelnaLista()
{
    const QString s = plik(QStringLiteral("setny.txt"), "x");
    ListaPlikow pliki;
    for (int i = 0; i < ListaPlikow::pojemnosc; ++i)
        pliki.dodaj(QStringLiteral("/tmp/%1.txt").arg(i));
    WidgetPlikOtworz okno;
    okno.ustawListePlikow(&pliki);
    OdpowiedzPliku odpowiedz;
    odpowiedz.sciezka = s;
    odpowiedz.uzbroj();
    okno.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    QVERIFY(odpowiedz.widziany);
    QCOMPARE(pliki.liczba(), ListaPlikow::pojemnosc);
    for (int i = 0; i < ListaPlikow::pojemnosc; ++i)
        QVERIFY(pliki.sciezka(i) != s);
}

void TestOknaPlikow::otworzTylkoZwyklyPlik_data()
{
    wierszeRodzajowPliku();
    // Gone between the choice and its opening.
    QTest::newRow("znika") << "znika" << false;
}

void TestOknaPlikow::otworzTylkoZwyklyPlik()
{
    QFETCH(QString, rodzaj);
    QFETCH(bool, czytany);

    const QString zwykly = plik(QStringLiteral("log.txt"), "ramki\n");
    const QString s = katalog.filePath(QStringLiteral("wybrany.txt"));
    // The dialog opens a folder it is given instead of returning it: the
    // file the user picks becomes one between the choice and its opening.
    const bool znika = rodzaj == QLatin1String("znika");
    const bool poWyborze = znika || rodzaj == QLatin1String("katalog");
    QVERIFY(postawRodzajPliku(poWyborze ? QStringLiteral("zwykly") : rodzaj, s, zwykly));
    ListaPlikow pliki;
    WidgetPlikOtworz okno;
    okno.ustawListePlikow(&pliki);
    okno.show();
    OdpowiedzPliku odpowiedz;
    odpowiedz.sciezka = s;
    bool zmieniony = false;
    if (poWyborze) {
        odpowiedz.poWyborze = [&] {
            zmieniony = QFile::remove(s) && (znika || QDir().mkpath(s));
        };
    }
    odpowiedz.uzbroj();
    komunikat.uzbroj();
    StraznikFifo straznik(s);
    okno.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    QVERIFY2(!straznik.zakoncz(), "the window waited on the FIFO");
    QVERIFY(odpowiedz.widziany);
    QCOMPARE(zmieniony, poWyborze);
    if (czytany) {
        QCOMPARE(komunikat.ile, 0);
        QCOMPARE(pliki.liczba(), 1);
        QCOMPARE(pliki.sciezka(0), s);
    } else {
        QCOMPARE(komunikat.ile, 1);
        QCOMPARE(komunikat.tytul, QStringLiteral("Recent Files"));
        QCOMPARE(komunikat.tekst, QStringLiteral("Cannot read file %1:\n%2.")
                                      .arg(s, znika ? QStringLiteral("No such file or directory")
                                                    : QStringLiteral("Not a regular file")));
        QCOMPARE(pliki.liczba(), 0);
        QVERIFY(!pliki.zmieniona());
    }
}

void TestOknaPlikow::zamknijPanel()
{
    StanProgramu stan;
    stan.pokazOknoZapisow = 1;
    WidgetPlikOtworz okno;
    okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click(); // before any refresh: nothing to clear
    okno.odswiezZModulu(nullptr, &stan);
    okno.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(stan.pokazOknoZapisow, quint8(0));
}

void TestOknaPlikow::stronaPokazujePlik()
{
    const QString s = plik(QStringLiteral("ramki wysłane.txt"), "    1 31 20\n    2 30 21\nzażółć\n");
    WidgetPlikZapis strona;
    strona.wczytajPlik(s);
    QCOMPARE(strona.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText(),
             QStringLiteral("    1 31 20\n    2 30 21\nzażółć\n"));
    QCOMPARE(strona.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("PLIK: ramki wysłane.txt"));
    QVERIFY(!QApplication::overrideCursor());
    strona.show();
    QVERIFY(!strona.findChild<QWidget*>(QStringLiteral("frame"))->isVisible());
}

void TestOknaPlikow::stronaTylkoZwyklyPlik_data()
{
    wierszeRodzajowPliku();
}

void TestOknaPlikow::stronaTylkoZwyklyPlik()
{
    // The saved-files list is kept in the settings: an entry may have become
    // anything since, and its page is built at start-up.
    QFETCH(QString, rodzaj);
    QFETCH(bool, czytany);

    const QString zwykly = plik(QStringLiteral("log.txt"), "ramki\n");
    const QString s = katalog.filePath(QStringLiteral("zapisany.txt"));
    QVERIFY(postawRodzajPliku(rodzaj, s, zwykly));
    WidgetPlikZapis strona;
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    tekst->setPlainText(QStringLiteral("poprzedni"));
    komunikat.uzbroj();
    StraznikFifo straznik(s);
    strona.wczytajPlik(s);
    QVERIFY2(!straznik.zakoncz(), "the page waited on the FIFO");
    QVERIFY(!QApplication::overrideCursor());
    if (czytany) {
        QCOMPARE(komunikat.ile, 0);
        QCOMPARE(tekst->toPlainText(), QStringLiteral("ramki\n"));
    } else {
        QCOMPARE(komunikat.ile, 1);
        QCOMPARE(komunikat.tekst, QStringLiteral("Cannot read file %1:\nNot a regular file.").arg(s));
        QCOMPARE(tekst->toPlainText(), QStringLiteral("poprzedni"));
    }
}

void TestOknaPlikow::zapiszUsun()
{
    const QString s = plik(QStringLiteral("log.txt"), "stary\n");
    ListaPlikow pliki;
    pliki.dodaj(QStringLiteral("/inny.txt"));
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    strona.wczytajPlik(s);
    strona.ustawWpis(&pliki, 1);
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    tekst->setPlainText(QStringLiteral("nowy\ndrugi wiersz"));
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(wczytaj(s), QByteArray("nowy\ndrugi wiersz"));
    QCOMPARE(komunikat.ile, 0);

    pliki.ustawZmieniona(false);
    strona.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    QVERIFY(pliki.sciezka(1).isEmpty());
    QCOMPARE(pliki.sciezka(0), QStringLiteral("/inny.txt"));
    QVERIFY(pliki.zmieniona());
    QVERIFY(QFile::exists(s));
    // The page stays until the next rebuild; saving it writes nowhere.
    tekst->setPlainText(QStringLiteral("po usunięciu"));
    komunikat.uzbroj();
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(komunikat.ile, 0);
    QCOMPARE(wczytaj(s), QByteArray("nowy\ndrugi wiersz"));
    // Nor once the same file, opened again, has taken the entry back before
    // that rebuild: the file gets a page of its own; this one asks nothing.
    pliki.dodaj(s);
    QCOMPARE(pliki.sciezka(1), s);
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(komunikat.ile, 0);
    QCOMPARE(wczytaj(s), QByteArray("nowy\ndrugi wiersz"));
}

void TestOknaPlikow::zapisNieudany()
{
    const QString s = katalog.filePath(QStringLiteral("brak/log.txt"));
    ListaPlikow pliki;
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    strona.ustawWpis(&pliki, 0);
    strona.findChild<QTextEdit*>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("tekst"));
    komunikat.uzbroj();
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QTRY_COMPARE(komunikat.ile, 1);
    QCOMPARE(komunikat.tytul, QStringLiteral("Recent Files"));
    QVERIFY2(komunikat.tekst.startsWith(QStringLiteral("Cannot write file %1:\n").arg(s)), qPrintable(komunikat.tekst));
    QVERIFY(komunikat.tekst.endsWith(QLatin1Char('.')));
    QVERIFY(!QFile::exists(s));
    // The edits are still there to save elsewhere.
    QCOMPARE(strona.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText(), QStringLiteral("tekst"));

    // A page whose file's folder is gone since it read it: no question
    // whose "Tak" could only fail, the write's own word at once.
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("znika")));
    const QString z = katalog.filePath(QStringLiteral("znika/log.txt"));
    QVERIFY(zapisz(z, "stary\n"));
    Strona czytana(z);
    QVERIFY(QDir(katalog.filePath(QStringLiteral("znika"))).removeRecursively());
    czytana.dopisz(QStringLiteral("nowy"));
    komunikat.uzbroj();
    czytana.zapisz->click();
    QTRY_COMPARE(komunikat.ile, 2);
    QVERIFY2(komunikat.tekst.startsWith(QStringLiteral("Cannot write file %1:\n").arg(z)), qPrintable(komunikat.tekst));
    QTest::qWait(50);
    QCOMPARE(komunikat.ile, 2);
    QVERIFY(!QFileInfo::exists(z));
}

void TestOknaPlikow::kolumnyPelnegoDysku()
{
    // What else the file is: nothing, a second name in another folder,
    // another user's.
    QTest::addColumn<QString>("rodzaj");
    // The old text: "stary\n", or longer than the limit.
    QTest::addColumn<bool>("dlugi");
    // Why the save failed, as the page says it; empty: any reason.
    QTest::addColumn<QString>("powod");
    // Another program writes the file while the page says the save failed.
    QTest::addColumn<bool>("obcaZmiana");
}

// Another user's file: a test function of its own, since only root can give
// a file away.
void TestOknaPlikow::zapisNaPelnymDyskuCudzego_data()
{
    kolumnyPelnegoDysku();
    QTest::newRow("w miejscu, plik innego uzytkownika") << QStringLiteral("cudzy") << false
                                                        << "File too large; the file was put back as it was" << false;
}

void TestOknaPlikow::zapisNaPelnymDyskuCudzego()
{
    zapisNaPelnymDysku();
}

void TestOknaPlikow::zapisNaPelnymDysku_data()
{
    kolumnyPelnegoDysku();
    QTest::newRow("przez nowy plik") << QString() << false << QString() << false;
    QTest::newRow("w miejscu, drugie dowiazanie") << QStringLiteral("dowiazanie") << false
                                                  << "File too large; the file was put back as it was" << false;
    // No room even for the copy of the old text: the file is not touched.
    QTest::newRow("w miejscu, bez miejsca na kopie") << QStringLiteral("dowiazanie") << true
                                                     << "the old text could not be kept aside (File too large); "
                                                        "the file was left as it was"
                                                     << false;
    // The page keeps the file as its failed write left it, not as it finds
    // it later: a change made after that is still asked about.
    QTest::newRow("w miejscu, zmiana obcego programu po bledzie")
        << QStringLiteral("dowiazanie") << false << "File too large; the file was put back as it was" << true;
}

// A page's write that runs out of room (the file-size limit stands in for a
// full disk: root passes every permission check) leaves the old file whole,
// no temporary file beside it, and says so; the page keeps its edits. A file
// rewritten in place gets its old text back, under every name it has. Once
// there is room, "Zapisz" saves the edits without asking whether the file
// changed: only the program touched it.
void TestOknaPlikow::zapisNaPelnymDysku()
{
    QFETCH(QString, rodzaj);
    QFETCH(bool, dlugi);
    QFETCH(QString, powod);
    QFETCH(bool, obcaZmiana);
    const QByteArray stary = dlugi ? QByteArray(1500, 'o') + '\n' : QByteArray("stary\n");
    QDir(katalog.filePath(QStringLiteral("pelny"))).removeRecursively();
    QDir(katalog.filePath(QStringLiteral("do wyslania"))).removeRecursively();
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("pelny")));
    const QString s = katalog.filePath(QStringLiteral("pelny/log.txt"));
    const QString drugaNazwa = katalog.filePath(QStringLiteral("do wyslania/log.txt"));
    QVERIFY(zapisz(s, stary));
    if (rodzaj == QLatin1String("dowiazanie")) {
        QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("do wyslania")));
        QCOMPARE(::link(QFile::encodeName(s).constData(), QFile::encodeName(drugaNazwa).constData()), 0);
    } else if (rodzaj == QLatin1String("cudzy")) {
        WYMAGA_ROOTA("gives the file to another user");
        QVERIFY(postaw(s, obcyUzytkownik, grupaObcego, 0666));
    }
    const ino_t przed = wezel(s);
    ListaPlikow pliki;
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    strona.wczytajPlik(s);
    strona.ustawWpis(&pliki, 0);
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    tekst->moveCursor(QTextCursor::End);
    tekst->insertPlainText(QString(5000, QLatin1Char('x')));

    rlimit przedLimitem{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &przedLimitem), 0);
    const auto staryHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = przedLimitem;
    maly.rlim_cur = 1000;
    const QByteArray obcy("z innego programu\n");
    bool zmieniony = false;
    komunikat.uzbroj();
    if (obcaZmiana)
        komunikat.przyKomunikacie = [&] { zmieniony = zapisz(s, obcy); };
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    setrlimit(RLIMIT_FSIZE, &przedLimitem);
    std::signal(SIGXFSZ, staryHandler);
    QTRY_COMPARE(komunikat.ile, 1);
    QCOMPARE(zmieniony, obcaZmiana);
    const QByteArray poBledzie = obcaZmiana ? obcy : stary;
    if (powod.isEmpty())
        QVERIFY2(komunikat.tekst.startsWith(QStringLiteral("Cannot write file %1:\n").arg(s)), qPrintable(komunikat.tekst));
    else
        QCOMPARE(komunikat.tekst, QStringLiteral("Cannot write file %1:\n%2.").arg(s, powod));
    if (!rodzaj.isEmpty())
        QCOMPARE(wezel(s), przed);
    QCOMPARE(wczytaj(s), poBledzie);
    if (rodzaj == QLatin1String("dowiazanie"))
        QCOMPARE(wczytaj(drugaNazwa), poBledzie);
    QCOMPARE(QDir(katalog.filePath(QStringLiteral("pelny"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("log.txt")});
    QVERIFY(tekst->document()->isModified());
    QCOMPARE(tekst->toPlainText().size(), stary.size() + 5000);

    // Room again. Every box counts: a warning would be one more.
    komunikat.rozbroj();
    OdpowiedzNaPytanie odpowiedz;
    odpowiedz.uzbroj(QMessageBox::No);
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    if (obcaZmiana) {
        QCOMPARE(odpowiedz.ile, 1);
        QVERIFY2(odpowiedz.tekst.contains(QStringLiteral("został zmieniony")), qPrintable(odpowiedz.tekst));
        QCOMPARE(wczytaj(s), obcy);
        QVERIFY(tekst->document()->isModified());
        return;
    }
    QTest::qWait(50);
    QVERIFY2(odpowiedz.ile == 0, qPrintable(odpowiedz.tekst));
    const QByteArray zapisany = stary + QByteArray(5000, 'x');
    QCOMPARE(wczytaj(s), zapisany);
    if (rodzaj == QLatin1String("dowiazanie"))
        QCOMPARE(wczytaj(drugaNazwa), zapisany);
    if (!rodzaj.isEmpty())
        QCOMPARE(wezel(s), przed);
    QVERIFY(!tekst->document()->isModified());
}

// A report with a second name ("to send") on a small disk that has filled
// up: "Zapisz" fails, says so, and the report keeps its text under both
// names. Once room is made, "Zapisz" saves the edits without asking whether
// the file changed: only the failed save touched it. A real disk (tmpfs,
// mounted in a mount namespace of the row's own run) fails as a full one
// does, where the file-size limit above only stands in for it.
void TestOknaPlikow::zapisNaMalymDysku()
{
    const QString dysk = qEnvironmentVariable("LUMENO_MALY_DYSK");
    if (dysk.isEmpty()) {
        WYMAGA_ROOTA("mounts a small disk");
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QVERIFY2(!unshare.isEmpty(), "needs unshare (util-linux)");
        QTemporaryDir punkt;
        QVERIFY(punkt.isValid());
        QProcess proces;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("LUMENO_MALY_DYSK"), punkt.path());
        proces.setProcessEnvironment(srodowisko);
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(unshare, {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                               QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                               QStringLiteral("mount -t tmpfs -o size=256k lumeno-maly \"$0\" && exec \"$@\""),
                               punkt.path(), QCoreApplication::applicationFilePath(),
                               QString::fromLatin1(QTest::currentTestFunction())});
        const QString wynik = wynikWiersza(proces, QString::fromLatin1(metaObject()->className()));
        QVERIFY2(wynik.isEmpty(), qPrintable(wynik));
        return;
    }

    struct statfs system;
    QCOMPARE(::statfs(QFile::encodeName(dysk).constData(), &system), 0);
    QCOMPARE(quint64(system.f_type), quint64(TMPFS_MAGIC));
    QVERIFY(QDir(dysk).mkpath(QStringLiteral("pomiary")));
    QVERIFY(QDir(dysk).mkpath(QStringLiteral("do wysłania")));
    const QString s = dysk + QStringLiteral("/pomiary/raport.txt");
    const QString drugaNazwa = dysk + QStringLiteral("/do wysłania/raport.txt");
    QByteArray stary;
    for (int i = 1; i <= 100; ++i)
        stary += "pomiar " + QByteArray::number(i) + ": 23,5 V\n";
    QVERIFY(zapisz(s, stary));
    QCOMPARE(::link(QFile::encodeName(s).constData(), QFile::encodeName(drugaNazwa).constData()), 0);
    const ino_t przed = wezel(s);
    Strona strona(s);
    strona.tekst->moveCursor(QTextCursor::End);
    strona.tekst->insertPlainText(QString(8192, QLatin1Char('x')));

    // The disk filled to its last byte.
    const QString wypelniacz = dysk + QStringLiteral("/wypelniacz");
    {
        QFile plik(wypelniacz);
        QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blok(4096, 'w');
        while (plik.write(blok) > 0) {
        }
        QCOMPARE(plik.error(), QFileDevice::ResourceError);
    }
    QCOMPARE(::statfs(QFile::encodeName(dysk).constData(), &system), 0);
    QCOMPARE(quint64(system.f_bavail), quint64(0));

    komunikat.uzbroj();
    strona.zapisz->click();
    QTRY_COMPARE(komunikat.ile, 1);
    QCOMPARE(komunikat.tytul, QStringLiteral("Recent Files"));
    QCOMPARE(komunikat.tekst, QStringLiteral("Cannot write file %1:\nNo space left on device; the file was put "
                                             "back as it was.").arg(s));
    QCOMPARE(wczytaj(s), stary);
    QCOMPARE(wczytaj(drugaNazwa), stary);
    QCOMPARE(wezel(s), przed);
    QVERIFY(strona.tekst->document()->isModified());

    QVERIFY(QFile::remove(wypelniacz));
    komunikat.rozbroj();
    OdpowiedzNaPytanie odpowiedz;
    odpowiedz.uzbroj(QMessageBox::No);
    strona.zapisz->click();
    QTest::qWait(50);
    QVERIFY2(odpowiedz.ile == 0, qPrintable(odpowiedz.tekst));
    const QByteArray nowy = stary + QByteArray(8192, 'x');
    QCOMPARE(wczytaj(s), nowy);
    QCOMPARE(wczytaj(drugaNazwa), nowy);
    QCOMPARE(wezel(s), przed);
    QVERIFY(!strona.tekst->document()->isModified());
    QCOMPARE(QDir(dysk + QStringLiteral("/pomiary")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("raport.txt")});
}

// The folder is synced after the rename that puts the new file in place:
// else a power cut soon after the save may bring the old text back. Seen
// from outside, in this row run again under strace.
void TestOknaPlikow::zapisUtrwalaFolder_data()
{
    QTest::addColumn<bool>("strona"); // else a file the program writes whole (settings, project, export)

    QTest::newRow("strona") << true;
    QTest::newRow("plik programu") << false;
}

void TestOknaPlikow::zapisUtrwalaFolder()
{
    QFETCH(bool, strona);
    const QString wPrzebiegu = qEnvironmentVariable("LUMENO_PLIK_UTRWALANY");
    if (!wPrzebiegu.isEmpty()) {
        if (strona) {
            Strona okno(wPrzebiegu);
            okno.dopisz(QStringLiteral("nowy"));
            komunikat.uzbroj();
            okno.zapisz->click();
            QVERIFY2(komunikat.ile == 0, qPrintable(komunikat.tekst));
        } else {
            const WynikZapisu w = zapiszPlikBezpiecznie(wPrzebiegu, {}, [](QIODevice* plik) { plik->write("stary\nnowy"); });
            QVERIFY2(w.ok, qPrintable(w.komunikat));
        }
        QCOMPARE(wczytaj(wPrzebiegu), QByteArray("stary\nnowy"));
        return;
    }

    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    QVERIFY2(!strace.isEmpty(), "needs strace (scripts/setup.sh installs it)");
    QDir(katalog.filePath(QStringLiteral("utrwalany"))).removeRecursively();
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("utrwalany")));
    const QString folder = QFileInfo(katalog.filePath(QStringLiteral("utrwalany"))).canonicalFilePath();
    const QString s = folder + QStringLiteral("/log.txt");
    QVERIFY(zapisz(s, "stary\n"));
    const QString slad = katalog.filePath(QStringLiteral("slad"));

    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LUMENO_PLIK_UTRWALANY"), s);
    proces.setProcessEnvironment(srodowisko);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"),
                          QStringLiteral("-e"), QStringLiteral("trace=rename,renameat,renameat2,fsync,fdatasync"),
                          QStringLiteral("-o"), slad, QCoreApplication::applicationFilePath(),
                          QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                      QString::fromUtf8(QTest::currentDataTag()))});
    const QString wynik = wynikWiersza(proces, QString::fromLatin1(metaObject()->className()));
    QVERIFY2(wynik.isEmpty(), qPrintable(wynik));
    QCOMPARE(wczytaj(s), QByteArray("stary\nnowy"));

    // "renameat(5</folder>, "log.txt.x1y2", 5</folder>, "log.txt") = 0",
    // then "fsync(7</folder>) = 0".
    const QStringList linie = QString::fromLocal8Bit(wczytaj(slad)).split(QLatin1Char('\n'));
    int zmianaNazwy = -1;
    int synchronizacja = -1;
    for (int i = 0; i < linie.size(); ++i) {
        const QString& l = linie.at(i);
        if (l.contains(QLatin1String("rename")) && l.contains(QLatin1String("log.txt\")"))
            && l.endsWith(QLatin1String(" = 0")))
            zmianaNazwy = i;
        if (zmianaNazwy >= 0 && synchronizacja < 0 && l.contains(QStringLiteral("sync("))
            && l.contains(QStringLiteral("<%1>)").arg(folder)) && l.endsWith(QLatin1String(" = 0")))
            synchronizacja = i;
    }
    const QString caly = linie.join(QLatin1Char('\n'));
    QVERIFY2(zmianaNazwy >= 0, qPrintable(caly));
    QVERIFY2(synchronizacja > zmianaNazwy, qPrintable(caly));
}

void TestOknaPlikow::zapisBezUtrwaleniaFolderu_data()
{
    QTest::addColumn<bool>("strona"); // else a file the program writes whole (settings, project, export)

    QTest::newRow("strona") << true;
    QTest::newRow("plik programu") << false;
}

// A save whose rename worked but whose folder could not be synced has put
// the text under the name: it is said to be saved, with the risk and its
// reason, never as a failed save. The page takes the new file as its own,
// so its next "Zapisz" asks nothing about a file "replaced" by its own save;
// a page showing a file the program wrote reads it again.
void TestOknaPlikow::zapisBezUtrwaleniaFolderu()
{
    QFETCH(bool, strona);
    const QString folder = folderNieutrwalony();
    const QString ostrzezenie = QStringLiteral("Plik %1 został zapisany, ale może nie przetrwać zaniku zasilania:\n"
                                               "folderu pliku nie udało się utrwalić na dysku (Input/output error).");
    if (!folder.isEmpty()) {
        const QString s = folder + QStringLiteral("/log.txt");
        Strona okno(s);
        if (strona) {
            okno.dopisz(QStringLiteral("nowy"));
            komunikat.uzbroj();
            okno.zapisz->click();
            QCOMPARE(komunikat.ile, 1);
            QCOMPARE(komunikat.tytul, QStringLiteral("Recent Files"));
            QCOMPARE(komunikat.tekst, ostrzezenie.arg(s));
            QCOMPARE(wczytaj(s), QByteArray("stary\nnowy"));
            QVERIFY(!okno.tekst->document()->isModified());
            // The same word again, and no question about the file.
            komunikat.rozbroj();
            OdpowiedzNaPytanie odpowiedz;
            odpowiedz.uzbroj(QMessageBox::No);
            okno.dopisz(QStringLiteral("!"));
            okno.zapisz->click();
            QCOMPARE(odpowiedz.ile, 1);
            QCOMPARE(odpowiedz.tekst, ostrzezenie.arg(s));
            QCOMPARE(wczytaj(s), QByteArray("stary\nnowy!"));
        } else {
            const WynikZapisu w = zapiszPlikBezpiecznie(s, {}, [](QIODevice* plik) { plik->write("stary\nnowy!"); });
            QVERIFY(w.ok);
            QCOMPARE(w.komunikat, ostrzezenie.arg(s));
            QCOMPARE(wczytaj(s), QByteArray("stary\nnowy!"));
            QCOMPARE(okno.tekst->toPlainText(), QStringLiteral("stary\nnowy!"));
        }
        return;
    }

    QDir(katalog.filePath(QStringLiteral("nieutrwalony"))).removeRecursively();
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("nieutrwalony")));
    const QString s = katalog.filePath(QStringLiteral("nieutrwalony/log.txt"));
    QVERIFY(zapisz(s, "stary\n"));
    const QString wynik = wierszZNieutrwalonymFolderem(katalog.filePath(QStringLiteral("nieutrwalony")),
                                                       QString::fromLatin1(metaObject()->className()));
    QVERIFY2(wynik.isEmpty(), qPrintable(wynik));
    QCOMPARE(wczytaj(s), QByteArray("stary\nnowy!"));
}

QString TestOknaPlikow::wierszJakoTechnik(const QString& folder, const QStringList& zmienne)
{
    // What the program keeps for itself (Qt's runtime and settings folders,
    // its temporary files) goes into a folder of the technician's own.
    const QString dom = folder + QStringLiteral("/dom technika");
    if (!QDir().mkpath(dom) || !postaw(dom, obcyUzytkownik, grupaObcego, 0700))
        return QStringLiteral("no home for the technician");
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const QString& z : zmienne)
        srodowisko.insert(z.section(QLatin1Char('='), 0, 0), z.section(QLatin1Char('='), 1));
    for (const char* zmienna : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        srodowisko.insert(QString::fromLatin1(zmienna), dom);
    QProcess proces;
    proces.setProcessEnvironment(srodowisko);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(QStringLiteral("setpriv"),
                 technik() + QStringList{QCoreApplication::applicationFilePath(),
                                         QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                                     QString::fromUtf8(QTest::currentDataTag()))});
    return wynikWiersza(proces, QString::fromLatin1(metaObject()->className()));
}

void TestOknaPlikow::zapisTylkoGdzieWolno_data()
{
    // The folder and the file as root sets them up: owner, group, mode.
    QTest::addColumn<uint>("wlascicielFolderu");
    QTest::addColumn<uint>("grupaFolderu");
    QTest::addColumn<int>("trybFolderu");
    QTest::addColumn<uint>("wlascicielPliku");
    QTest::addColumn<uint>("grupaPliku");
    QTest::addColumn<int>("trybPliku");
    // What else the file has: "dowiazanie" (a second name in another
    // folder), "acl" (the colleague may write it), "atrybut" (an extended
    // attribute), or nothing.
    QTest::addColumn<QString>("dodatek");
    // Empty: the technician's "Zapisz" writes the file; else the reason the
    // save names.
    QTest::addColumn<QString>("powod");
    // The file keeps its inode: it was written in place (or not at all).
    QTest::addColumn<bool>("wMiejscu");

    const uint t = obcyUzytkownik;
    const uint tg = grupaObcego;
    const uint k = kolega;
    const uint z = grupaZespolu;
    QTest::newRow("plik tylko do odczytu") << t << tg << 0755 << t << tg << 0444 << QString()
                                           << "the file is read-only" << true;
    // The folder is the group's, so the technician may make and rename
    // files in it; the file is the colleague's alone.
    QTest::newRow("plik kolegi w folderze grupy") << k << z << 0775 << k << z << 0644 << QString()
                                                  << "the file belongs to another user and you may not write it"
                                                  << true;
    // The ordinary save: a new file renamed over the old one, with its group.
    QTest::newRow("wlasny plik dla grupy") << t << tg << 0755 << t << z << 0640 << QString() << QString() << false;
    // A new file would be the technician's, and the colleague could lose
    // their own report.
    QTest::newRow("plik kolegi zapisywalny dla grupy") << k << z << 0775 << k << z << 0664 << QString() << QString()
                                                       << true;
    // A new file in a set-group-ID folder takes the folder's group, and the
    // file's mode would let the whole team write it.
    QTest::newRow("plik kolegi dla wszystkich w folderze set-group-ID") << k << z << 02775 << k << 4242u << 0666
                                                                         << QString() << QString() << true;
    // A group the technician is not in cannot be given to a new file.
    QTest::newRow("grupa spoza grup technika") << t << tg << 0755 << t << 4242u << 0604 << QString() << QString()
                                               << true;
    // A report kept under a second name too, in a "to send" folder.
    QTest::newRow("drugie dowiazanie") << t << tg << 0755 << t << tg << 0644 << "dowiazanie" << QString() << true;
    QTest::newRow("acl dla kolegi") << t << tg << 0755 << t << tg << 0640 << "acl" << QString() << true;
    QTest::newRow("atrybut rozszerzony") << t << tg << 0755 << t << tg << 0644 << "atrybut" << QString() << true;
    // Shared logs: no new file can be made beside the file.
    QTest::newRow("folder tylko do odczytu") << k << z << 0755 << t << tg << 0644 << QString() << QString() << true;
    QTest::newRow("plik kolegi dla wszystkich w folderze tylko do odczytu") << k << z << 0755 << k << z << 0666
                                                                             << QString() << QString() << true;
}

// A page writes a file only where its user may write it: a file the user may
// not write is refused with the save's own message, and nothing is replaced.
// A file the user may write stays what it was: the same file under every
// name it has, with its owner, group, mode, ACL and extended attributes. Run
// as a technician, not root: root may write anything.
void TestOknaPlikow::zapisTylkoGdzieWolno()
{
    QFETCH(uint, wlascicielFolderu);
    QFETCH(uint, grupaFolderu);
    QFETCH(int, trybFolderu);
    QFETCH(uint, wlascicielPliku);
    QFETCH(uint, grupaPliku);
    QFETCH(int, trybPliku);
    QFETCH(QString, dodatek);
    QFETCH(QString, powod);
    QFETCH(bool, wMiejscu);
    const QByteArray tresc("pomiar pierwszy\n");

    const QString jakoTechnik = qEnvironmentVariable("LUMENO_PLIK_TECHNIKA");
    if (!jakoTechnik.isEmpty()) {
        QVERIFY(::geteuid() != 0);
        Strona strona(jakoTechnik);
        QCOMPARE(strona.tekst->toPlainText(), QString::fromLatin1(tresc));
        strona.dopisz(QStringLiteral("Q"));
        komunikat.uzbroj();
        strona.zapisz->click();
        if (powod.isEmpty()) {
            QVERIFY2(komunikat.ile == 0, qPrintable(komunikat.tekst));
            QCOMPARE(wczytaj(jakoTechnik), tresc + "Q");
            QVERIFY(!strona.tekst->document()->isModified());
        } else {
            QCOMPARE(komunikat.ile, 1);
            QCOMPARE(komunikat.tytul, QStringLiteral("Recent Files"));
            QCOMPARE(komunikat.tekst, QStringLiteral("Cannot write file %1:\n%2.").arg(jakoTechnik, powod));
            QCOMPARE(wczytaj(jakoTechnik), tresc);
            QVERIFY(strona.tekst->document()->isModified());
        }
        return;
    }

    WYMAGA_ROOTA("sets up other users' files");
    QTemporaryDir wspolny;
    QVERIFY(wspolny.isValid());
    QVERIFY(::chmod(QFile::encodeName(wspolny.path()).constData(), 0755) == 0);
    const QString folder = wspolny.filePath(QStringLiteral("pomiary linii"));
    const QString s = folder + QStringLiteral("/raport.txt");
    const QString drugaNazwa = wspolny.filePath(QStringLiteral("do wysłania/raport.txt"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(zapisz(s, tresc));
    QVERIFY(postaw(s, wlascicielPliku, grupaPliku, trybPliku));
    if (dodatek == QLatin1String("dowiazanie")) {
        QVERIFY(QDir().mkpath(QFileInfo(drugaNazwa).path()));
        QCOMPARE(::link(QFile::encodeName(s).constData(), QFile::encodeName(drugaNazwa).constData()), 0);
    } else if (dodatek == QLatin1String("acl")) {
        const int wynik = QProcess::execute(QStringLiteral("setfacl"),
                                            {QStringLiteral("-m"), QStringLiteral("u:%1:rw").arg(kolega), s});
        QVERIFY2(wynik == 0, "needs setfacl (the acl package; scripts/setup.sh installs it)");
    } else if (dodatek == QLatin1String("atrybut")) {
        const QByteArray zrodlo("https://serwis.example/raporty/7");
        QCOMPARE(::setxattr(QFile::encodeName(s).constData(), "user.xdg.origin.url", zrodlo.constData(),
                            size_t(zrodlo.size()), 0),
                 0);
    }
    QVERIFY(postaw(folder, wlascicielFolderu, grupaFolderu, trybFolderu));
    CzymJestPlik przed;
    QVERIFY(przed.czytaj(s));
    QCOMPARE(przed.atrybuty.isEmpty(), dodatek != QLatin1String("acl") && dodatek != QLatin1String("atrybut"));

    const QString wynik = wierszJakoTechnik(wspolny.path(), {QStringLiteral("LUMENO_PLIK_TECHNIKA=") + s});
    QVERIFY2(wynik.isEmpty(), qPrintable(wynik));

    CzymJestPlik po;
    QVERIFY(po.czytaj(s));
    QCOMPARE(wczytaj(s), powod.isEmpty() ? tresc + "Q" : tresc);
    QCOMPARE(po.st.st_uid, przed.st.st_uid);
    QCOMPARE(po.st.st_gid, przed.st.st_gid);
    QCOMPARE(po.st.st_mode, przed.st.st_mode);
    QCOMPARE(po.atrybuty, przed.atrybuty);
    QCOMPARE(po.st.st_ino == przed.st.st_ino, wMiejscu);
    if (dodatek == QLatin1String("dowiazanie")) {
        QCOMPARE(wczytaj(drugaNazwa), tresc + "Q");
        QCOMPARE(wezel(drugaNazwa), po.st.st_ino);
        QCOMPARE(po.st.st_nlink, nlink_t(2));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("raport.txt")});
}

// The text of a private file is never, not even for a moment, in a file
// others may read: the temporary file is the user's alone from its creation
// and takes the old file's mode only when the text is complete.
void TestOknaPlikow::plikTymczasowyPrywatny()
{
    WYMAGA_ROOTA("watches the opens in a folder (fanotify)");
    QDir(katalog.filePath(QStringLiteral("prywatny"))).removeRecursively();
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("prywatny")));
    const QString s = katalog.filePath(QStringLiteral("prywatny/notatki.txt"));
    QVERIFY(zapisz(s, "haslo do centrali\n"));
    QVERIFY(::chmod(QFile::encodeName(s).constData(), 0640) == 0);
    Strona strona(s);
    strona.dopisz(QStringLiteral("1234"));

    // The usual umask: a file made with the default mode is readable by all.
    const mode_t maska = ::umask(022);
    QStringList widziane;
    {
        PodgladOtwarc podglad(katalog.filePath(QStringLiteral("prywatny")));
        if (podglad.bladStartu().isEmpty()) {
            komunikat.uzbroj();
            strona.zapisz->click();
            widziane = podglad.widziane();
        }
        ::umask(maska);
        QVERIFY2(podglad.bladStartu().isEmpty(), qPrintable(podglad.bladStartu()));
    }
    QCOMPARE(komunikat.ile, 0);
    QCOMPARE(wczytaj(s), QByteArray("haslo do centrali\n1234"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(s).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0640);
    // The temporary file, made beside the file under a name of its own.
    QStringList tymczasowe;
    for (const QString& w : widziane) {
        if (!w.startsWith(QLatin1String("notatki.txt ")))
            tymczasowe << w;
    }
    QCOMPARE(tymczasowe.size(), 1);
    QVERIFY2(tymczasowe.constFirst().endsWith(QLatin1String(" 600")), qPrintable(tymczasowe.join(QLatin1Char(','))));
}

void TestOknaPlikow::zapisZachowujeBajty_data()
{
    QTest::addColumn<QByteArray>("tresc");
    // What typing "ł" and Enter at the start of the text puts before it.
    QTest::addColumn<QByteArray>("przedrostek");

    QTest::newRow("CR LF") << QByteArray("    1 31 20\r\n    2 30 21\r\n") << QByteArray("\xC5\x82\r\n");
    QTest::newRow("LF") << QByteArray("    1 31 20\n    2 30 21\n") << QByteArray("\xC5\x82\n");
    QTest::newRow("Windows-1250") << QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n\xA3\xD3" "D\x8F\r\n")
                                  << QByteArray("\xB3\r\n");
    QTest::newRow("Windows-1250 bez CR") << QByteArray("\xB3\xB9ka\n") << QByteArray("\xB3\n");
    // Bytes the code page leaves undefined, and its no-break space.
    QTest::newRow("Windows-1250 niezdefiniowane") << QByteArray("\x81\x83\x88\x90\x98|\xA0|\x80\n")
                                                  << QByteArray("\xB3\n");
    QTest::newRow("UTF-8") << QByteArray("zażółć gęślą jaźń\r\n€ \xC2\xA0|\r\n") << QByteArray("\xC5\x82\r\n");
    // The mark is no character of the text: the edit goes after it.
    QTest::newRow("UTF-8 z BOM") << QByteArray("\xEF\xBB\xBFlinia\n") << QByteArray("\xC5\x82\n");
    QTest::newRow("bez konca linii") << QByteArray("ostatnia linia") << QByteArray("\xC5\x82\n");
    QTest::newRow("pusty") << QByteArray() << QByteArray("\xC5\x82\n");
    // What Windows editors save as "Unicode", with and without a line end at
    // the end, a character beyond the 16-bit range among the rest.
    for (const bool malyKoniec : {true, false}) {
        const QString kolejnosc = malyKoniec ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
        QTest::newRow(qPrintable(kolejnosc + QStringLiteral(" CR LF")))
            << utf16(QStringLiteral("Zakłócenia linii 3\r\n€ 𝄞 gęślą\r\n"), malyKoniec)
            << utf16(QStringLiteral("ł\r\n"), malyKoniec, false);
        QTest::newRow(qPrintable(kolejnosc + QStringLiteral(" bez konca linii")))
            << utf16(QStringLiteral("Zakłócenia\nostatnia"), malyKoniec) << utf16(QStringLiteral("ł\n"), malyKoniec, false);
    }
    QTest::newRow("UTF-16LE pusty") << utf16(QString(), true) << utf16(QStringLiteral("ł\n"), true, false);
}

// "Zapisz" without an edit leaves the file alone; an edit is written back in
// the file's own code page and line ends, the rest of it byte for byte.
void TestOknaPlikow::zapisZachowujeBajty()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QByteArray, przedrostek);

    const QString s = plik(QStringLiteral("z innego programu.txt"), tresc);
    ListaPlikow pliki;
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    strona.wczytajPlik(s);
    strona.ustawWpis(&pliki, 0);
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    auto* zapiszPrzycisk = strona.findChild<QPushButton*>(QStringLiteral("pushButton"));
    strona.show();

    komunikat.uzbroj();
    const ino_t przed = wezel(s);
    zapiszPrzycisk->click();
    QCOMPARE(wczytaj(s), tresc);
    QCOMPARE(wezel(s), przed);
    QCOMPARE(komunikat.ile, 0);

    tekst->setFocus();
    tekst->moveCursor(QTextCursor::Start);
    // Typed as a Polish keyboard sends it (QTest's key helpers know ASCII only).
    QKeyEvent l(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ł"));
    QApplication::sendEvent(tekst, &l);
    QTest::keyClick(tekst, Qt::Key_Return);
    zapiszPrzycisk->click();
    QCOMPARE(komunikat.ile, 0);
    const int znacznik = tresc.startsWith("\xEF\xBB\xBF") ? 3
                       : tresc.startsWith("\xFF\xFE") || tresc.startsWith("\xFE\xFF") ? 2
                                                                                   : 0;
    const QByteArray oczekiwane = tresc.left(znacznik) + przedrostek + tresc.mid(znacznik);
    QCOMPARE(wczytaj(s), oczekiwane);

    // Loaded again, the page shows what it wrote, and an unedited save is
    // again no write.
    strona.wczytajPlik(s);
    const ino_t poZapisie = wezel(s);
    zapiszPrzycisk->click();
    QCOMPARE(wczytaj(s), oczekiwane);
    QCOMPARE(wezel(s), poZapisie);
}

void TestOknaPlikow::edycjaZmieniaTylkoEdytowane_data()
{
    QTest::addColumn<QByteArray>("tresc");
    // Edits typed one after another, each on a line of the text as it then
    // stands (from 0): "Zn" types Q over the first letter of line n, "Kn"
    // types Q at its end, "Nn" presses Enter at its end and types N, "Un"
    // deletes line n with its line break, "Pn" presses Delete at its end
    // (joining it to the next line); "C" is Ctrl+Z.
    QTest::addColumn<QStringList>("edycje");
    QTest::addColumn<QByteArray>("oczekiwane");

    const QByteArray mieszane("a1\r\nb2\nc3\rd4\n");
    QTest::newRow("mieszane, pierwsza litera") << mieszane << QStringList{"Z0"} << QByteArray("Q1\r\nb2\nc3\rd4\n");
    QTest::newRow("mieszane, linia po samym CR") << mieszane << QStringList{"Z3"} << QByteArray("a1\r\nb2\nc3\rQ4\n");
    QTest::newRow("mieszane, nowa linia") << mieszane << QStringList{"N1"} << QByteArray("a1\r\nb2\nN\nc3\rd4\n");
    QTest::newRow("mieszane, usunieta linia") << mieszane << QStringList{"U1"} << QByteArray("a1\r\nc3\rd4\n");
    // Only the deleted line break goes.
    QTest::newRow("mieszane, polaczone linie") << mieszane << QStringList{"P1"} << QByteArray("a1\r\nb2c3\rd4\n");
    QTest::newRow("mieszane, cofnieta edycja") << mieszane << QStringList{"Z0", "U2", "C"}
                                               << QByteArray("Q1\r\nb2\nc3\rd4\n");
    // Two edits apart, with a line gone between them: the lines in between
    // keep their own ends too.
    QTest::newRow("mieszane, dwie edycje i usunieta linia")
        << QByteArray("a\r\nb\nc\rd\r\ne\n") << QStringList{"Z0", "U2", "K3"} << QByteArray("Q\r\nb\nd\r\neQ\n");
    QTest::newRow("same CR") << QByteArray("x\ry\rz") << QStringList{"Z1"} << QByteArray("x\rQ\rz");
    // The same text on lines with different ends: each keeps its own.
    QTest::newRow("powtorzone linie") << QByteArray("x\r\nx\nx\rx") << QStringList{"U1"} << QByteArray("x\r\nx\rx");
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("BOM, pierwsza litera") << bom + "BOM linia\r\ndruga\n" << QStringList{"Z0"}
                                          << bom + "QOM linia\r\ndruga\n";
    QTest::newRow("BOM, linia dopisana na poczatku") << bom + "linia\r\n" << QStringList{"N0", "U0"}
                                                     << bom + "N\r\n";
    // U+2029 breaks the line in the editor and stays U+2029 in the file;
    // U+2028 is within a line.
    QTest::newRow("U+2029") << QByteArray("a\xE2\x80\xA9" "b\nc") << QStringList{"Z1"}
                            << QByteArray("a\xE2\x80\xA9Q\nc");
    QTest::newRow("U+2029 i nowa linia") << QByteArray("a\xE2\x80\xA9" "b") << QStringList{"N0"}
                                         << QByteArray("a\xE2\x80\xA9N\xE2\x80\xA9" "b");
    QTest::newRow("U+2028") << QByteArray("a\xE2\x80\xA8" "b\r\nc") << QStringList{"Z1"}
                            << QByteArray("a\xE2\x80\xA8" "b\r\nQ");
    QTest::newRow("bez konca na koncu") << QByteArray("a\r\nb") << QStringList{"Z0", "K1"} << QByteArray("Q\r\nbQ");
    QTest::newRow("bez konca, nowa ostatnia linia") << QByteArray("a\rb") << QStringList{"N1"} << QByteArray("a\rb\rN");
    QTest::newRow("Windows-1250 mieszane") << QByteArray("\xB3" "a\r\nb\n\xB9\r") << QStringList{"Z1"}
                                           << QByteArray("\xB3" "a\r\nQ\n\xB9\r");
    for (const bool m : {true, false}) {
        const QByteArray k = m ? "UTF-16LE" : "UTF-16BE";
        QTest::newRow(k + ", pierwsza litera") << utf16("ł1\r\nb2\n", m) << QStringList{"Z0"}
                                               << utf16("Q1\r\nb2\n", m);
        QTest::newRow(k + ", mieszane, usunieta linia")
            << utf16("a1\r\nb2\nc3\rd4", m) << QStringList{"U1"} << utf16("a1\r\nc3\rd4", m);
        QTest::newRow(k + ", polaczone linie") << utf16("a1\r\nb2\nc3\n", m) << QStringList{"P1"}
                                               << utf16("a1\r\nb2c3\n", m);
        QTest::newRow(k + ", bez konca, nowa ostatnia linia") << utf16("a\r\nb", m) << QStringList{"N1"}
                                                              << utf16("a\r\nb\r\nN", m);
    }
}

// After an edit each untouched line keeps its own end byte for byte, the file
// its encoding and its mark, and only the edited text changes.
void TestOknaPlikow::edycjaZmieniaTylkoEdytowane()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QStringList, edycje);
    QFETCH(QByteArray, oczekiwane);

    const QString s = plik(QStringLiteral("z innego programu.txt"), tresc);
    ListaPlikow pliki;
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    strona.wczytajPlik(s);
    strona.ustawWpis(&pliki, 0);
    strona.show();
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    tekst->setFocus();
    for (const QString& edycja : edycje) {
        if (edycja == QLatin1String("C")) {
            QTest::keyClick(tekst, Qt::Key_Z, Qt::ControlModifier);
            continue;
        }
        QTextCursor kursor(tekst->document()->findBlockByNumber(edycja.mid(1).toInt()));
        QVERIFY(kursor.block().isValid());
        switch (edycja.at(0).toLatin1()) {
        case 'Z':
            tekst->setTextCursor(kursor);
            QTest::keyClick(tekst, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClicks(tekst, QStringLiteral("Q"));
            break;
        case 'P':
            kursor.movePosition(QTextCursor::EndOfBlock);
            tekst->setTextCursor(kursor);
            QTest::keyClick(tekst, Qt::Key_Delete);
            break;
        case 'K':
        case 'N':
            kursor.movePosition(QTextCursor::EndOfBlock);
            tekst->setTextCursor(kursor);
            if (edycja.at(0) == QLatin1Char('N'))
                QTest::keyClick(tekst, Qt::Key_Return);
            QTest::keyClicks(tekst, edycja.at(0) == QLatin1Char('N') ? QStringLiteral("N") : QStringLiteral("Q"));
            break;
        default:
            kursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            tekst->setTextCursor(kursor);
            QTest::keyClick(tekst, Qt::Key_Delete);
        }
    }
    komunikat.uzbroj();
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(komunikat.ile, 0);
    QCOMPARE(wczytaj(s), oczekiwane);

    // The mark is no character of the text, loaded again either.
    strona.wczytajPlik(s);
    QVERIFY(!tekst->toPlainText().contains(QChar(0xFEFF)));
}

void TestOknaPlikow::znakSpozaStronyKodowej()
{
    const QByteArray tresc("Zak\xB3\xF3" "cenia\r\n");
    const QString s = plik(QStringLiteral("cp1250.txt"), tresc);
    ListaPlikow pliki;
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    strona.wczytajPlik(s);
    strona.ustawWpis(&pliki, 0);
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    QCOMPARE(tekst->toPlainText(), QStringLiteral("Zakłócenia\n"));
    tekst->moveCursor(QTextCursor::End);
    tekst->insertPlainText(QStringLiteral("Ω"));
    komunikat.uzbroj();
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    // Said, and nothing replaced: the file keeps its bytes, the page the edit.
    QTRY_COMPARE(komunikat.ile, 1);
    QCOMPARE(komunikat.tekst,
             QStringLiteral("Cannot write file %1:\nthe text has characters that Windows-1250 cannot hold.").arg(s));
    QCOMPARE(wczytaj(s), tresc);
    QCOMPARE(tekst->toPlainText(), QStringLiteral("Zakłócenia\nΩ"));
}

void TestOknaPlikow::kodowanie_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("pokazany");
    // Empty: the page writes the file back; else a word of why it does not.
    QTest::addColumn<QString>("powod");

    const QString tekst = QStringLiteral("Zakłócenia 𝄞\r\nlinia 2");
    QTest::newRow("UTF-16LE") << utf16(tekst, true) << QStringLiteral("Zakłócenia 𝄞\nlinia 2") << QString();
    QTest::newRow("UTF-16BE") << utf16(tekst, false) << QStringLiteral("Zakłócenia 𝄞\nlinia 2") << QString();
    QTest::newRow("UTF-8 z BOM") << QByteArray("\xEF\xBB\xBFz BOM") << QStringLiteral("z BOM") << QString();
    // No encoding here gives these bytes back as they are.
    QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0A\0\0\0\xF3\0\0\0", 12) << QStringLiteral("Aó")
                              << QStringLiteral("UTF-32");
    QTest::newRow("UTF-32BE") << QByteArray("\0\0\xFE\xFF\0\0\0A", 8) << QStringLiteral("A") << QStringLiteral("UTF-32");
    QTest::newRow("UTF-16LE, nieparzysty bajt") << utf16(QStringLiteral("ab"), true) + 'c'
                                                << QStringLiteral("ab\uFFFD") << QStringLiteral("UTF-16");
    QTest::newRow("UTF-16LE, pol znaku na koncu") << utf16(QStringLiteral("ab"), true) + QByteArray("\x34\xD8")
                                                  << QStringLiteral("ab\uFFFD") << QStringLiteral("UTF-16");
    QTest::newRow("UTF-16BE, druga polowa bez pierwszej") << utf16(QStringLiteral("a"), false) + QByteArray("\xDD\x1E")
                                                          << QStringLiteral("a\uFFFD") << QStringLiteral("UTF-16");
    // NUL bytes and no mark: most likely UTF-16 saved without one. Shown as
    // well as it goes (no text given here), never written: one letter typed
    // would shift every byte after it.
    QTest::newRow("UTF-16LE bez znacznika") << utf16(tekst, true, false) << QString() << QStringLiteral("NUL");
    QTest::newRow("UTF-16BE bez znacznika") << utf16(QStringLiteral("linia 1\r\nlinia 2"), false, false) << QString()
                                            << QStringLiteral("NUL");
    QTest::newRow("bajty NUL w tekscie") << QByteArray("a\0b\n\0\n", 7) << QString() << QStringLiteral("NUL");
}

// A UTF-16 file shows as its text; a file whose bytes the page would not give
// back exactly is shown read-only, with a word of why, and never written.
void TestOknaPlikow::kodowanie()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QString, pokazany);
    QFETCH(QString, powod);

    const QString s = plik(QStringLiteral("kodowanie.txt"), tresc);
    Strona strona(s);
    strona.okno.show();
    const QString naPoczatku = strona.tekst->toPlainText();
    if (!pokazany.isNull())
        QCOMPARE(naPoczatku, pokazany);
    auto* uwaga = strona.okno.findChild<QLabel*>(QStringLiteral("labelTylkoOdczyt"));
    QVERIFY(uwaga);
    QCOMPARE(strona.tekst->isReadOnly(), !powod.isEmpty());
    QCOMPARE(strona.zapisz->isEnabled(), powod.isEmpty());
    QCOMPARE(uwaga->isVisible(), !powod.isEmpty());
    if (!powod.isEmpty()) {
        QVERIFY2(uwaga->text().startsWith(QStringLiteral("Tylko do odczytu")) && uwaga->text().contains(powod),
                 qPrintable(uwaga->text()));
        // What the user can still do changes nothing, and raises no box.
        OdpowiedzNaPytanie odpowiedz;
        strona.tekst->setFocus();
        strona.dopisz(QStringLiteral("Q"));
        strona.zapisz->click();
        QTest::mouseClick(strona.zapisz, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(odpowiedz.ile, 0);
        QCOMPARE(wczytaj(s), tresc);
        QCOMPARE(strona.tekst->toPlainText(), naPoczatku);
        // Back to a file it can write, the page is writable again.
        zapisz(s, "zwykly\n");
        strona.okno.wczytajPlik(s);
        QVERIFY(!strona.tekst->isReadOnly());
        QVERIFY(strona.zapisz->isEnabled());
        QVERIFY(!uwaga->isVisible());
    }
}

void TestOknaPlikow::zmianaPoOtwarciu_data()
{
    // What happens to the page's file after the page has read it.
    QTest::addColumn<QString>("zmiana");
    // What the question must name.
    QTest::addColumn<QString>("opis");

    QTest::newRow("inny program pisze w plik") << "w miejscu" << "został zmieniony";
    // Of the same size, with its modification time put back (cp -p, rsync
    // -t, an editor keeping the time stamp): only the change time tells.
    QTest::newRow("przepisany z zachowanym czasem") << "z zachowanym czasem" << "został zmieniony";
    QTest::newRow("inny program zapisuje przez zmiane nazwy") << "zmiana nazwy" << "zastąpiony innym plikiem";
    QTest::newRow("plik usuniety") << "usuniety" << "już nie ma";
    QTest::newRow("plik podmieniony na dowiazanie") << "dowiazanie" << "jest teraz dowiązaniem do ";
    QTest::newRow("plik podmieniony na FIFO") << "fifo" << "nie jest zwykłym plikiem";
    QTest::newRow("folder podmieniony") << "folder" << "Folder pliku";
}

// "Zapisz" never writes silently over a file that is not the one the page
// read as it was: it asks, "Nie" (the default) keeps the file and the
// page's edit, "Tak" puts the page's text under the name, and never through
// a link: the file a link swapped in points to stays as it was.
void TestOknaPlikow::zmianaPoOtwarciu()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, opis);

    for (const char* folder : {"wspolny", "stary"})
        QDir(katalog.filePath(QString::fromLatin1(folder))).removeRecursively();
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("wspolny")));
    const QString s = katalog.filePath(QStringLiteral("wspolny/raport.txt"));
    QVERIFY(zapisz(s, "pierwotny\n"));
    const QString cudzy = plik(QStringLiteral("cudzy.txt"), "cudze dane\n");
    Strona strona(s);
    QCOMPARE(strona.tekst->toPlainText(), QStringLiteral("pierwotny\n"));

    if (zmiana == QLatin1String("w miejscu")) {
        // The same file, another size: what an editor writing in place leaves.
        QVERIFY(zapisz(s, "nowsza tresc z innego programu\n"));
    } else if (zmiana == QLatin1String("z zachowanym czasem")) {
        struct stat przed;
        QCOMPARE(::stat(QFile::encodeName(s).constData(), &przed), 0);
        // Written again until the file system's clock has moved on from the
        // page's read: the change time is what the row is about.
        const bool przesuniety = QTest::qWaitFor([&] {
            const timespec czasy[2] = {przed.st_atim, przed.st_mtim};
            struct stat po;
            return zapisz(s, "pierwotnX\n")
                && ::utimensat(AT_FDCWD, QFile::encodeName(s).constData(), czasy, 0) == 0
                && ::stat(QFile::encodeName(s).constData(), &po) == 0
                && (po.st_ctim.tv_sec != przed.st_ctim.tv_sec || po.st_ctim.tv_nsec != przed.st_ctim.tv_nsec);
        }, 5000);
        QVERIFY(przesuniety);
        struct stat po;
        QCOMPARE(::stat(QFile::encodeName(s).constData(), &po), 0);
        QCOMPARE(po.st_size, przed.st_size);
        QCOMPARE(po.st_mtim.tv_nsec, przed.st_mtim.tv_nsec);
        QCOMPARE(po.st_mtim.tv_sec, przed.st_mtim.tv_sec);
    } else if (zmiana == QLatin1String("zmiana nazwy")) {
        QVERIFY(zapisz(s + QStringLiteral(".tmp"), "nowsza\n"));
        QVERIFY(::rename(QFile::encodeName(s + QStringLiteral(".tmp")).constData(), QFile::encodeName(s).constData()) == 0);
    } else if (zmiana == QLatin1String("usuniety")) {
        QVERIFY(QFile::remove(s));
    } else if (zmiana == QLatin1String("dowiazanie")) {
        QVERIFY(QFile::remove(s));
        QVERIFY(QFile::link(cudzy, s));
        opis += cudzy;
    } else if (zmiana == QLatin1String("fifo")) {
        QVERIFY(QFile::remove(s));
        QCOMPARE(::mkfifo(QFile::encodeName(s).constData(), 0600), 0);
    } else {
        const QString folder = katalog.filePath(QStringLiteral("wspolny"));
        QVERIFY(QDir(katalog.path()).rename(QStringLiteral("wspolny"), QStringLiteral("stary")));
        QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("wspolny")));
        QVERIFY(zapisz(s, "pierwotny\n"));
        QVERIFY(QFileInfo(folder).isDir());
    }
    const QByteArray naDysku = coJestPod(s);
    const QByteArray cudzyPrzed = wczytaj(cudzy);

    strona.dopisz(QStringLiteral("moja poprawka"));
    // Every box counts: a warning would be one more.
    OdpowiedzNaPytanie odpowiedz;
    odpowiedz.uzbroj(QMessageBox::No);
    strona.zapisz->click();
    QCOMPARE(odpowiedz.ile, 1);
    QVERIFY2(odpowiedz.tekst.contains(opis) && odpowiedz.tekst.contains(s), qPrintable(odpowiedz.tekst));
    QVERIFY(odpowiedz.domyslnieNie);
    QCOMPARE(coJestPod(s), naDysku);
    QCOMPARE(wczytaj(cudzy), cudzyPrzed);
    QCOMPARE(strona.tekst->toPlainText(), QStringLiteral("pierwotny\nmoja poprawka"));
    QVERIFY(strona.tekst->document()->isModified());

    const mode_t maska = ::umask(022);
    odpowiedz.uzbroj(QMessageBox::Yes);
    strona.zapisz->click();
    ::umask(maska);
    QCOMPARE(odpowiedz.ile, 2);
    QVERIFY(!QFileInfo(s).isSymLink());
    QCOMPARE(wczytaj(s), QByteArray("pierwotny\nmoja poprawka"));
    QCOMPARE(wczytaj(cudzy), cudzyPrzed);
    // A file made anew where none stood gets the mode any new file gets,
    // not the temporary file's private one.
    if (naDysku == "brak" || naDysku.startsWith("link") || naDysku == "nie plik") {
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(s).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0644);
    }

    // The page now knows the file it wrote: the next edit is saved at once.
    strona.dopisz(QStringLiteral("!"));
    strona.zapisz->click();
    QCOMPARE(odpowiedz.ile, 2);
    QCOMPARE(wczytaj(s), QByteArray("pierwotny\nmoja poprawka!"));
}

// A link the user opened on purpose is saved through, to the file it leads
// to, and stays a link; once it leads elsewhere the page asks.
void TestOknaPlikow::dowiazanieOtwarteCelowo()
{
    const QString cel = plik(QStringLiteral("cel.txt"), "cel\n");
    const QString inny = plik(QStringLiteral("inny.txt"), "inny\n");
    const QString link = katalog.filePath(QStringLiteral("skrot.txt"));
    QFile::remove(link);
    QVERIFY(QFile::link(cel, link));
    Strona strona(link);
    OdpowiedzNaPytanie odpowiedz;
    odpowiedz.uzbroj(QMessageBox::No);
    strona.dopisz(QStringLiteral("A"));
    strona.zapisz->click();
    QTest::qWait(50);
    QCOMPARE(odpowiedz.ile, 0);
    QCOMPARE(wczytaj(cel), QByteArray("cel\nA"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), cel);
    // Twice: the page knows the file its own save left.
    strona.dopisz(QStringLiteral("B"));
    strona.zapisz->click();
    QTest::qWait(50);
    QCOMPARE(odpowiedz.ile, 0);
    QCOMPARE(wczytaj(cel), QByteArray("cel\nAB"));

    QFile::remove(link);
    QVERIFY(QFile::link(inny, link));
    strona.dopisz(QStringLiteral("C"));
    odpowiedz.uzbroj(QMessageBox::No);
    strona.zapisz->click();
    QCOMPARE(odpowiedz.ile, 1);
    QVERIFY2(odpowiedz.tekst.contains(QStringLiteral("prowadzi teraz do innego pliku: ") + inny), qPrintable(odpowiedz.tekst));
    QCOMPARE(wczytaj(cel), QByteArray("cel\nAB"));
    QCOMPARE(wczytaj(inny), QByteArray("inny\n"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), inny);
}

void TestOknaPlikow::zapisProgramuNadStrona_data()
{
    QTest::addColumn<QString>("zapis");
    // The page shows the file under another name than the one written.
    QTest::addColumn<bool>("przezDowiazanie");
    for (const char* z : {"eksport logu", "plik elementow", "elementy jako tekst", "plik sesji"}) {
        QTest::newRow(z) << QString::fromLatin1(z) << false;
        QTest::newRow((QByteArray(z) + ", strona przez dowiazanie").constData()) << QString::fromLatin1(z) << true;
    }
}

// A file the program itself writes while a page shows it (a log saved over
// it, answered "Tak" to the overwrite question; an element or session file
// saved under its name) is read again by the page, and the file list keeps
// one entry for it. Edited and saved then, the page keeps the new text.
void TestOknaPlikow::zapisProgramuNadStrona()
{
    QFETCH(QString, zapis);
    QFETCH(bool, przezDowiazanie);

    const QString s = plik(QStringLiteral("wspolny.txt"), "stary tekst\n");
    QString strony = s;
    if (przezDowiazanie) {
        strony = katalog.filePath(QStringLiteral("skrot do wspolnego.txt"));
        QFile::remove(strony);
        QVERIFY(QFile::link(s, strony));
    }
    Strona strona(strony);
    QCOMPARE(strona.tekst->toPlainText(), QStringLiteral("stary tekst\n"));

    // Any box, a warning or a question, counts.
    OdpowiedzNaPytanie odpowiedz;
    if (zapis == QLatin1String("eksport logu")) {
        const QString tekst = tekstEksportu(QStringLiteral("Plik: Funkcje Odebrane"), QDateTime::currentDateTime(),
                                            StylDaty::Zwykly, {liniaLogu(1, QStringLiteral("31 20 "))});
        QVERIFY(zapiszEksport(nullptr, s, tekst, &strona.pliki));
    } else if (zapis == QLatin1String("plik sesji")) {
        UstawieniaProgramu ustawienia;
        QVERIFY(zapiszPlikUstawien(s, &ustawienia).ok);
    } else {
        Kvt tester(1);
        QVERIFY(zapis == QLatin1String("plik elementow") ? zapiszPlikElementow(s, &tester).ok
                                                          : zapiszElementyTekst(s, &tester).ok);
    }
    QCOMPARE(odpowiedz.ile, 0);
    const QByteArray nowy = wczytaj(s);
    QVERIFY(nowy != "stary tekst\n");
    QCOMPARE(strona.pliki.liczba(), 1);
    QCOMPARE(strona.pliki.sciezka(0), strony);
    QCOMPARE(strona.tekst->toPlainText(), QString::fromUtf8(nowy));

    strona.dopisz(QStringLiteral("dopisek"));
    strona.zapisz->click();
    QTest::qWait(50);
    QCOMPARE(odpowiedz.ile, 0);
    QCOMPARE(wczytaj(s), nowy + "dopisek");
}

// Unsaved edits are not thrown away by the program's own write: the page
// keeps them, and "Zapisz" asks before it puts them over the new file.
void TestOknaPlikow::zapisProgramuNieGubiEdycji()
{
    const QString s = plik(QStringLiteral("log.txt"), "stary\n");
    Strona strona(s);
    strona.dopisz(QStringLiteral("edycja"));
    const QString tekst = tekstEksportu(QStringLiteral("Plik: Funkcje Auto"), QDateTime::currentDateTime(),
                                        StylDaty::DwieCyfry, {});
    QVERIFY(zapiszEksport(nullptr, s, tekst, &strona.pliki));
    QCOMPARE(strona.pliki.liczba(), 1);
    const QByteArray eksport = wczytaj(s);
    QCOMPARE(strona.tekst->toPlainText(), QStringLiteral("stary\nedycja"));

    OdpowiedzNaPytanie odpowiedz;
    odpowiedz.uzbroj(QMessageBox::No);
    strona.zapisz->click();
    QCOMPARE(odpowiedz.ile, 1);
    QVERIFY2(odpowiedz.tekst.contains(QStringLiteral("zastąpiony innym plikiem")), qPrintable(odpowiedz.tekst));
    QCOMPARE(wczytaj(s), eksport);
    QCOMPARE(strona.tekst->toPlainText(), QStringLiteral("stary\nedycja"));
}

void TestOknaPlikow::przebudowaNieGubiEdycji()
{
    // The main window loads every page again when it rebuilds its layout.
    const QString s = plik(QStringLiteral("log.txt"), "z dysku\n");
    ListaPlikow pliki;
    pliki.dodaj(s);
    WidgetPlikZapis strona;
    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    auto przebuduj = [&] {
        strona.wczytajPlik(pliki.sciezka(0));
        strona.ustawWpis(&pliki, 0);
    };
    przebuduj();
    QCOMPARE(tekst->toPlainText(), QStringLiteral("z dysku\n"));

    // Unedited: follows the file.
    zapisz(s, "zmieniony\n");
    przebuduj();
    QCOMPARE(tekst->toPlainText(), QStringLiteral("zmieniony\n"));

    // Edited and not saved: the edits stay.
    tekst->selectAll();
    QTest::keyClicks(tekst, QStringLiteral("moja poprawka"));
    przebuduj();
    QCOMPARE(tekst->toPlainText(), QStringLiteral("moja poprawka"));

    // Saved: the page follows the file again.
    strona.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    zapisz(s, "z innego okna\n");
    przebuduj();
    QCOMPARE(tekst->toPlainText(), QStringLiteral("z innego okna\n"));

    // Edited, then the entry removed and taken by another file: that file shows.
    QTest::keyClicks(tekst, QStringLiteral("x"));
    strona.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    pliki.dodaj(plik(QStringLiteral("inny.txt"), "inny\n"));
    przebuduj();
    QCOMPARE(tekst->toPlainText(), QStringLiteral("inny\n"));
    // ... and so does the same file opened again.
    QTest::keyClicks(tekst, QStringLiteral("y"));
    strona.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    pliki.dodaj(s);
    przebuduj();
    QCOMPARE(tekst->toPlainText(), QStringLiteral("z innego okna\n"));
}

void TestOknaPlikow::bladOdczytuPoZwolnieniuBlokady()
{
    // A layout rebuild under the engine lock meets a file that is gone. A
    // modal box there would run the engine's timers inside the lock.
    QMutex silnik;
    BlokadaSilnika::ustawMutex(&silnik);
    const QString s = katalog.filePath(QStringLiteral("usuniety.txt"));
    WidgetPlikZapis strona;
    strona.findChild<QTextEdit*>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("poprzedni"));
    bool podBlokada = true;
    QTimer::singleShot(0, [&] {
        // Runs in whatever event loop comes first: the box's own, if the page
        // showed it at once, or the test's after the lock is released.
        podBlokada = BlokadaSilnika::trzymana();
    });
    komunikat.uzbroj();
    {
        BlokadaSilnika blokada;
        strona.wczytajPlik(s);
        QCOMPARE(komunikat.ile, 0);
        QVERIFY(!silnik.tryLock());
    }
    QTRY_COMPARE(komunikat.ile, 1);
    BlokadaSilnika::ustawMutex(nullptr);
    QVERIFY(!podBlokada);
    QCOMPARE(komunikat.tytul, QStringLiteral("Recent Files"));
    QCOMPARE(komunikat.tekst, QStringLiteral("Cannot read file %1:\nNo such file or directory.").arg(s));
    QCOMPARE(strona.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText(), QStringLiteral("poprzedni"));

    // Outside the lock (a page built from the menu) the box comes at once.
    komunikat.uzbroj();
    strona.wczytajPlik(s);
    QCOMPARE(komunikat.ile, 2);
}

LUMENO_TEST_MAIN(TestOknaPlikow)
#include "test_oknaplikow.moc"

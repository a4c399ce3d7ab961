#ifndef PROGRAMNALACZU_H
#define PROGRAMNALACZU_H

// The running program of an end-to-end test on the serial link: a working
// directory of its own, the socat pair with the simulated tester answering,
// the settings of a user's second start naming the pair's port, and
// MainWindow walked through its start-up dialogs to the open port.
//
// With it, the two things a test of a real link must allow for. The engine
// writes one frame at a time and drops a frame that comes up while it still
// awaits a reply; the line panel's periodic status request (every 3 s)
// is such a reply awaited. So a test acts on a free link (czekajNaWolneLacze),
// and where the program's design does not send a lost command again (a
// user's click), it does what the user does: sees that nothing happened, and
// clicks again (powtarzajAzDotrze).

#include "app/blokadasilnika.h"
#include "app/mainwindow.h"
#include "app/pomocnicyokna.h"
#include "link/funkcja.h"
#include "line/dialogzajety.h"
#include "link/modulcentrali.h"
#include "support/laczetestowe.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class ProgramNaLaczu
{
public:
    ProgramNaLaczu() = default;
    ProgramNaLaczu(const ProgramNaLaczu&) = delete;
    ProgramNaLaczu& operator=(const ProgramNaLaczu&) = delete;
    ~ProgramNaLaczu() { zatrzymaj(); }

    // The pair started, `u` written with the pair's end as the stored port,
    // the program shown and through its start-up dialogs with the port open,
    // and the first request arrived at the tester. Empty on success, else
    // where it stopped.
    QString uruchom(UstawieniaProgramu u)
    {
        katalog = std::make_unique<KatalogRoboczy>();
        lacze = std::make_unique<lacze::ParaLacza>();
        const QString blad = lacze->uruchom();
        if (!blad.isEmpty())
            return blad;
        u.konfig_port = QFileInfo(lacze::portMaszyny()).fileName();
        if (!zapiszKonfiguracjeTestu(u))
            return QStringLiteral("config.xml could not be written");
        okno = std::make_unique<MainWindow>();
        okno->show();
        const QString start = przejdzStartZPortem(okno.get());
        if (!start.isEmpty())
            return start;
        if (!QTest::qWaitFor([this] { return strona().liczba() > 0; }, 10000))
            return QStringLiteral("no request reached the tester within 10 s");
        return QString();
    }

    // A start on a machine whose tester is not plugged in: the settings name
    // no port, and the user closes the port dialog with Escape, so the link
    // engine does not run. The pair is not started (see podlaczTester).
    // Empty on success, else where it stopped.
    QString uruchomBezTestera(UstawieniaProgramu u)
    {
        katalog = std::make_unique<KatalogRoboczy>();
        u.konfig_port = QStringLiteral("NULL");
        if (!zapiszKonfiguracjeTestu(u))
            return QStringLiteral("config.xml could not be written");
        okno = std::make_unique<MainWindow>();
        okno->show();
        DialogInfo* info = czekajNaOkno<DialogInfo>(okno.get());
        if (!info)
            return QStringLiteral("the about box did not open");
        info->reject();
        DialogDevices* porty = czekajNaOkno<DialogDevices>(okno.get());
        if (!porty)
            return QStringLiteral("the port dialog did not open");
        QTest::keyClick(porty, Qt::Key_Escape);
        if (!QTest::qWaitFor([this] { return ileWidocznych<DialogDevices>(okno.get()) == 0; }))
            return QStringLiteral("Escape did not close the port dialog");
        return okno->silnikUruchomiony() ? QStringLiteral("the engine runs without a port") : QString();
    }

    // The tester plugged in, and its port chosen as the user chooses it:
    // "Port szeregowy", the way out's warning read (a sounder the program
    // could not switch off) where one comes, the port picked in the list,
    // Ok. Empty once the engine's first frame has reached the tester, else
    // where it stopped.
    QString podlaczTester()
    {
        lacze = std::make_unique<lacze::ParaLacza>();
        const QString blad = lacze->uruchom();
        if (!blad.isEmpty())
            return blad;
        okno->findChild<QAction*>(QStringLiteral("actionDevices"))->trigger();
        QMessageBox* ostrzezenie = nullptr;
        (void)QTest::qWaitFor([&] {
            ostrzezenie = czekajNaOkno<QMessageBox>(okno.get(), 0);
            return ostrzezenie || ileWidocznych<DialogDevices>(okno.get()) > 0;
        });
        if (ostrzezenie)
            QTest::mouseClick(ostrzezenie->button(QMessageBox::Ok), Qt::LeftButton);
        DialogDevices* porty = czekajNaOkno<DialogDevices>(okno.get());
        if (!porty)
            return QStringLiteral("the port dialog did not open");
        auto* lista = porty->findChild<QComboBox*>(QStringLiteral("port"));
        const int i = lista->findText(QFileInfo(lacze::portMaszyny()).fileName());
        if (i < 1)
            return QStringLiteral("the port dialog does not list %1").arg(lacze::portMaszyny());
        lista->setCurrentIndex(i);
        if (!okno->portLacza()->isOpen())
            return QStringLiteral("the port did not open: %1").arg(okno->portLacza()->errorString());
        porty->accept();
        if (!QTest::qWaitFor([this] { return strona().liczba() > 0; }, 10000))
            return QStringLiteral("no request reached the tester within 10 s");
        return QString();
    }

    // The program first, then the windows it left, the link and the directory.
    void zatrzymaj()
    {
        okno.reset();
        sprzatnijOkna();
        lacze.reset();
        katalog.reset();
    }

    StronaTestera& strona() const { return lacze->strona; }

    // Whether the program has taken the last reply or request the tester
    // wrote: its record of the last such frame is that frame.
    bool odpowiedzOdebrana() const
    {
        const QByteArray ostatnia = strona().ostatniaOdpowiedz;
        if (ostatnia.isEmpty())
            return true;
        BlokadaSilnika blokada;
        const ZapisRamki* zapis = okno->biezacyModul()->zapisOdebranych();
        return zapis && QByteArray::fromHex(zapis->ramka().toLatin1()) == ostatnia;
    }

    // Right after the next periodic status request, once the program has its
    // reply: the link is free and the next request a period away. False when
    // no status request came within 30 s, a bound well past the few periods a
    // loaded machine may need: a request that meets another frame's reply
    // still awaited is dropped, and the next comes a period later.
    bool czekajNaWolneLacze() const
    {
        const QByteArray zapytanieOStatus = QByteArray::fromHex("302100");
        const int przed = strona().ile(zapytanieOStatus);
        if (!QTest::qWaitFor([&] { return strona().ile(zapytanieOStatus) > przed; }, 30000))
            return false;
        return QTest::qWaitFor([this] { return odpowiedzOdebrana(); }, 5000);
    }

    // Right after the next frame of any kind has reached the tester, once the
    // program awaits nothing for it: it has its reply, or has waited out the
    // reply time-out of a frame nobody answers (a command to an element gone
    // from the line). A sounder's repeated command then keeps the link busy
    // for most of each period; acting while it still waits, an attempt would
    // be dropped every time.
    bool poKolejnejRamce() const
    {
        const int przed = strona().liczba();
        if (!QTest::qWaitFor([&] { return strona().liczba() > przed; }, 30000))
            return false;
        return QTest::qWaitFor([this] { return odpowiedzOdebrana() && okno->flagaOdebrane == 1; }, 5000);
    }

    // Waits for `ile` of the program's own refreshes, which run every
    // window's update: a check that something is not sent or not shown
    // waits the program's time, however slowly a loaded machine runs it.
    bool czekajOdswiezen(int ile) const
    {
        QSignalSpy odswiezenia(&okno->timerOdswiezania, &QTimer::timeout);
        return QTest::qWaitFor([&] { return odswiezenia.size() >= ile; }, ile * 1000);
    }

    // Sends with `wyslij` on a free link until a frame with these data
    // reaches the tester. An attempt whose frame has not arrived within
    // `czekajMs` met a reply still awaited and was dropped; `wycofaj`, when
    // given, then closes what the attempt left open (a busy dialog waiting
    // for an operation that never started) before the next one. Every other
    // attempt goes after whatever frame comes next instead of after the
    // status request: a window that sends right after each status reply (the
    // sounder test's red indicator) would meet each attempt made there. Only
    // frames after the last attempt count, so a duplicate of an earlier one
    // cannot pass for it. The index of the frame at the tester, or -1 when
    // `proby` attempts did not get it there.
    int powtarzajAzDotrze(const QByteArray& dane, const std::function<void()>& wyslij,
                          const std::function<void()>& wycofaj = {}, int czekajMs = 4000, int proby = 4) const
    {
        for (int p = 0; p < proby; ++p) {
            if (p > 0 && wycofaj)
                wycofaj();
            if (!(p % 2 == 0 ? czekajNaWolneLacze() : poKolejnejRamce()))
                return -1;
            const int od = strona().liczba();
            wyslij();
            if (QTest::qWaitFor([&] { return strona().dotarla(dane, od); }, czekajMs))
                return strona().indeks(dane, od);
        }
        return -1;
    }

    // The current module's first function of this kind (and parameter, when
    // one is given); null when it has none.
    Funkcja* funkcja(int rodzaj, int parametr = -1) const
    {
        ModulCentrali* m = okno->biezacyModul();
        for (int i = 0; m && i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            if (f->rodzaj() == rodzaj && (parametr < 0 || f->parametr() == parametr))
                return f;
        }
        return nullptr;
    }

    // The function of this kind of the current module armed with its slot-0
    // text, as the window that owns it arms it.
    void uzbroj(int rodzaj) const
    {
        BlokadaSilnika blokada;
        if (Funkcja* f = funkcja(rodzaj)) {
            f->daneRamki()->ustawDane(f->daneSlotu(0));
            f->daneRamki()->ustawDoWyslania(true);
        }
    }

    std::unique_ptr<KatalogRoboczy> katalog;
    std::unique_ptr<lacze::ParaLacza> lacze;
    std::unique_ptr<MainWindow> okno;
};

// True once the program ended its own loop (QCoreApplication::exit(0), as
// its way out does) within `ms`. The application's own loop, as main() runs
// it: a plain QEventLoop would return at once once any case before has ended
// the program.
inline bool petlaZakonczona(int ms)
{
    QTimer straz;
    straz.setSingleShot(true);
    QObject::connect(&straz, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    straz.start(ms);
    return QCoreApplication::exec() == 0;
}

// The operation the busy dialog names in its first row.
inline QString operacjaZajetosci(DialogZajety* zajety)
{
    return zajety->findChild<QTableView*>(QStringLiteral("tableView"))->model()->index(0, 1).data().toString();
}

// Ends the busy dialog as the user does: Ok once the dialog offers it (the
// operation over and the tester idle again), after checking the operation it
// names when `operacja` is given; then waits until no busy dialog is left
// over `program`. A failure ends the calling test's row: the caller checks
// QTest::currentTestFailed() where it goes on.
inline void zatwierdzZajetosc(DialogZajety* zajety, QWidget* program, const QString& operacja = {})
{
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 15000);
    if (!operacja.isNull())
        QCOMPARE(operacjaZajetosci(zajety), operacja);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(ileWidocznych<DialogZajety>(program), 0);
}

#endif

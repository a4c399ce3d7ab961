// The main window's life cycle: construction and initialisation, the
// start-up stages, "Restart programu", the 100 ms refresh with the requests
// the windows raise in StanProgramu, and the end of the program.
// The link engine is in mainwindow_lacze.cpp, menus, layout, settings,
// language and files in mainwindow_uklad.cpp.
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/dialogtranslator.h"
#include "app/listaplikow.h"
#include "app/petlamodalna.h"
#include "app/plikiustawien.h"
#include "app/realtime.h"
#include "element/widgettestyelementu.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetlinia.h"
#include "line/widgettesty.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "update/dialogweryfikacja.h"
#include "update/katalogpobierania.h"
#include "link/bufory.h"
#include "link/funkcja.h"
#include "link/kvt.h"
#include "link/operacje.h"
#include "windows/widgetautoodpowiedz.h"
#include "windows/widgetautowlasne.h"
#include "windows/widgetfunkcja.h"
#include "windows/widgetkonfig.h"
#include "windows/widgetmodulfunkcja.h"
#include "windows/widgetodpowiedz.h"
#include "windows/widgetodpytaj.h"
#include "windows/widgetplikotworz.h"
#include "windows/widgetplikzapis.h"
#include "windows/widgetstatus.h"
#include "windows/widgetustawtrybp.h"
#include "windows/widgetwlacznasluch.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <algorithm>

namespace {
const QString plikKonfiguracji = QStringLiteral("config.xml");
// The tester's status request, the command the way out asks it with.
constexpr int rodzajZapytaniaStatusu = 6;

// The frameless sub-window that carries the layout must never close: it
// holds every tool window, which the main window keeps using.
class StrazOknaMdi : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Close) {
            zdarzenie->ignore();
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    BlokadaSilnika::ustawMutex(&mutex);
    ui->setupUi(this);
    inicjuj();
    ui->lineEditWersja->setReadOnly(true);
}

MainWindow::~MainWindow()
{
    usunOknaIObiekty();
    delete ui;
    BlokadaSilnika::ustawMutex(nullptr);
}

ModulCentrali* MainWindow::biezacyModul() const
{
    return aktywneModuly[0];
}

void MainWindow::inicjuj()
{
    wersja.bajt[0] = 0x14;
    wersja.bajt[1] = 0x01;
    wersja.bajt[2] = 0x00;
    wersjaTestera = 0;

    liczbaAktywnych = 0;
    for (int i = 0; i < 100; ++i) {
        moduly64[i] = nullptr;
        moduly65[i] = nullptr;
        moduly69[i] = nullptr;
        stronyZapisow[i] = nullptr;
        sciezkiStron[i].clear();
    }
    // The tester is the one module on the link; the line-module tables stay
    // empty, so the current module is always the tester number 1.
    moduly69[1] = new Kvt(1);
    for (ModulCentrali* m : moduly69) {
        if (m)
            aktywneModuly[liczbaAktywnych++] = m;
    }

    jezyk = UstawieniaJezyka();

    ui->labelWyjscie->hide();
    ui->actionFunkcja_wys_ana->setChecked(false);
    ui->actionFunkcja_odebrana->setChecked(false);
    ui->actionOkno_autozapis_w->setChecked(false);
    ui->actionTest_sygnalizator_w->setChecked(false);
    ui->actionZasi_g_czujek_radiowych->setChecked(false);
    ui->actionKonfiguracjaElementow->setChecked(true);
    ui->actionTesty_linii->setChecked(true);
    ui->actionKonfiguracjaLinii->setChecked(true);
    ui->actionTestyElementu->setChecked(true);

    stan.okresStatusu = OkresPowtarzania();
    stan.licznikCzasuWlaczony = 0;
    stan.czasOperacjiMs = 0;
    stan.taktyBezRamki = 0;
    stan.zadanieResetu = 0;
    stan.resetTrwa = 0;
    stan.testerZajety = 0;
    stan.oknoZajetosciOtwarte = 0;
    stan.zadanieBlokadyNarzedzi = 0;
    stan.potwierdzenieCzyszczenia = 0;
    stan.czyscBuforNadawczy = 0;
    stan.czyscBuforOdbiorczy = 0;
    stan.trybUzytkownika = StanProgramu::trybOdpytywania;
    stan.potrzebyBezOdpytywania = 0;
    stan.laczeKonczone = 0;
    stan.pokazKonfiguracjeLinii = 1;
    stan.pokazKonfiguracjeElementow = 1;
    stan.pokazTestyLinii = 1;
    stan.pokazTestyElementu = 1;
    stan.pokazTestZasiegu = 0;
    stan.pokazFunkcjeWyslana = 0;
    stan.pokazFunkcjeOdebrana = 0;
    stan.pokazAutoWlasne = 0;
    stan.pokazAutoOdpowiedz = 0;
    stan.pokazFunkcjeReczna = 0;
    stan.pokazOknoZapisow = 0;
    stan.pokazWlaczNasluch = 0;
    // A busy dialog asked for before a restart has no window to open on,
    // and the sounder test's flag must agree with its menu entry again.
    stan.zadanieOknaZajetosci = 0;
    stan.pokazTestSygnalizatorow = 0;
    ustawienia.konfig_expert = 0;

    ui->actionFunkcja_wys_ana->setChecked(false);
    ui->actionFunkcja_odebrana->setChecked(false);
    ui->actionFunkcja_auto_w_asne->setChecked(false);
    ui->actionFunkcja_auto_odpowiedz->setChecked(false);

    connect(ui->menuKomunikacja, &QMenu::triggered, this, &MainWindow::onMenuKomunikacja);
    connect(ui->menuKvt_8000, &QMenu::triggered, this, &MainWindow::onMenuKvt_8000);
    connect(ui->menuOkno, &QMenu::triggered, this, &MainWindow::onMenuOkno);
    connect(ui->menuPomoc, &QMenu::triggered, this, &MainWindow::onMenuPomoc);
    connect(ui->menuPlik, &QMenu::triggered, this, &MainWindow::onMenuPlik);

    buforOdbiorczy = new BuforRamek;
    buforNadawczy = new BuforRamek;
    kodeki[0] = new KodekRamek(0);
    kodeki[1] = new KodekRamek(1);

    port = new QSerialPort;
    portUszkodzony = false;
    czekanieMinelo = false;
    testerMilczy = false;
    connect(port, &QSerialPort::errorOccurred, this, &MainWindow::onBladPortu);

    silnikDziala = false;
    watek = new RealTime(this);
    watek->uruchom(QThread::TimeCriticalPriority);

    // The timers outlive a restart; their connections are made once. The
    // reply time-out is counted in transmit ticks, so they must not come
    // early (a coarse timer may, by up to 5 %).
    for (QTimer* t : {&timerNadawania, &timerOdbioru, &timerOdswiezania})
        t->setTimerType(Qt::PreciseTimer);
    timerNadawania.setInterval(okresNadawaniaMs);
    zegarTaktu.invalidate();
    connect(&timerNadawania, &QTimer::timeout, this, &MainWindow::onTimerTick, Qt::UniqueConnection);
    timerOdbioru.setInterval(20);
    connect(&timerOdbioru, &QTimer::timeout, this, &MainWindow::onTimerTick_2, Qt::UniqueConnection);
    timerOdswiezania.setInterval(okresOdswiezaniaMs);
    connect(&timerOdswiezania, &QTimer::timeout, this, &MainWindow::onTimerTick_1, Qt::UniqueConnection);

    listaPlikow = new ListaPlikow;
    utworzOkna();

    QString komunikat;
    QString odrzucenie;
    odrzuconaKonfiguracjaNaMiejscu = false;
    switch (wczytajPlikUstawien(plikKonfiguracji, &ustawienia, &komunikat)) {
    case WynikOdczytu::BladOtwarcia:
        qDebug().noquote() << QStringLiteral("Otwarcie pliku konfiguracji HWZ nie powiodło się.");
        break;
    case WynikOdczytu::BladSkladni:
        odrzucenie = odlozOdrzuconaKonfiguracje(komunikat);
        break;
    case WynikOdczytu::Wczytano:
        zastosujUstawienia();
        break;
    }

    zbudujUklad();
    {
        BlokadaSilnika blokada;
        odswiezWszystko();
    }
    zapiszKonfiguracje(0);

    auto dalej = [this] {
        if (!jezyk.plik.isEmpty()) {
            etapStartu = 2;
            wczytajTlumaczenia(&tlumaczProgramu, jezyk);
        } else {
            otworzDialogJezyka();
        }
    };
    if (odrzucenie.isEmpty()) {
        dalej();
    } else {
        // Said before anything else of the start: without it the language
        // dialog of a first start would be all the user sees. No nested
        // event loop, as for every box of the program; the start goes on
        // once it is closed.
        auto* okno = new QMessageBox(QMessageBox::Warning, tr("Plik ustawień"), odrzucenie, QMessageBox::Ok, this);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        connect(okno, &QDialog::finished, this, dalej);
        okno->open();
    }

    timerOdswiezania.start();
    showMaximized();
}

QString MainWindow::odlozOdrzuconaKonfiguracje(const QString& powod)
{
    // Kept before any write can replace it: the user's hand edit, layout,
    // port and language are all in it.
    const QString sciezka = QFileInfo(plikKonfiguracji).absoluteFilePath();
    QString blad;
    const QString odlozony = odlozOdrzuconyPlik(plikKonfiguracji, &blad);
    if (odlozony.isEmpty()) {
        odrzuconaKonfiguracjaNaMiejscu = true;
        qWarning().noquote() << QStringLiteral("Plik ustawień %1 odrzucony (%2), nie odłożony: %3").arg(sciezka, powod, blad);
        return tr("Plik ustawień %1 jest uszkodzony i nie został wczytany:\n%2\n\n"
                  "Nie udało się go odłożyć (%3), więc program nie zapisze ustawień w jego miejsce.")
            .arg(sciezka, powod, blad);
    }
    qWarning().noquote() << QStringLiteral("Plik ustawień %1 odrzucony (%2), odłożony jako %3").arg(sciezka, powod, odlozony);
    return tr("Plik ustawień %1 jest uszkodzony i nie został wczytany:\n%2\n\n"
              "Zachowano go jako %3. Program zaczyna od ustawień domyślnych.")
        .arg(sciezka, powod, QFileInfo(odlozony).fileName());
}

void MainWindow::utworzOkna()
{
    oknoOdpytaj = new WidgetOdpytaj;
    oknoOdpytaj->ustawListePlikow(listaPlikow);
    oknoOdpytaj->ustawKolejke(&kolejkaWyslanych);
    oknoOdpowiedz = new WidgetOdpowiedz;
    oknoOdpowiedz->ustawListePlikow(listaPlikow);
    oknoOdpowiedz->ustawKolejke(&kolejkaOdebranych);
    oknoAutoOdpowiedz = new WidgetAutoOdpowiedz;
    oknoAutoOdpowiedz->ustawListePlikow(listaPlikow);
    oknoAutoWlasne = new WidgetAutoWlasne;
    oknoAutoWlasne->ustawListePlikow(listaPlikow);
    oknoFunkcja = new WidgetFunkcja(this);
    oknoPlikOtworz = new WidgetPlikOtworz;
    oknoPlikOtworz->ustawListePlikow(listaPlikow);
    oknoWlaczNasluch = new WidgetWlaczNasluch;
    oknoUstawTrybp = new WidgetUstawTrybp;
    oknoModulFunkcja = new WidgetModulFunkcja;
    oknoKonfig = new WidgetKonfig;
    oknoKonfig->ustawListePlikow(listaPlikow);
    oknoTestyElementu = new WidgetTestyElementu;
    oknoTestyElementu->ustawWlaczone(&wlaczone);
    oknoStatus = new WidgetStatus;
    oknoZasiegRAV = new WidgetZasiegRAV;
    oknoTestyAku = new WidgetTestyAku;
    oknoTestyAku->ustawWlaczone(&wlaczone);
    wlaczone.ustawStan(&stan);
    oknoAutokonfiguracja = new WidgetAutokonfiguracja;
    oknoTesty = new WidgetTesty;
    oknoLinia = new WidgetLinia;

    oknoModulFunkcja->wstawOknoFunkcji(oknoFunkcja);

    oknoMdi = new QMdiSubWindow(this, Qt::SubWindow);
    oknoMdi->installEventFilter(new StrazOknaMdi(oknoMdi));
    ui->mdiArea3->addSubWindow(oknoMdi, Qt::FramelessWindowHint);
}

void MainWindow::usunOknaIObiekty()
{
    // The worker touches the module, the rings and this object: its loop
    // must have ended before any of them goes.
    if (watek) {
        watek->zatrzymaj();
        watek->wait();
    }
    timerNadawania.stop();
    timerOdbioru.stop();
    timerOdswiezania.stop();

    delete oknoWlaczNasluch;
    delete oknoUstawTrybp;
    delete oknoOdpytaj;
    delete oknoOdpowiedz;
    delete oknoAutoOdpowiedz;
    delete oknoAutoWlasne;
    delete oknoStatus;
    delete oknoTestyElementu;
    delete oknoAutokonfiguracja;
    delete oknoTesty;
    delete oknoZasiegRAV;
    delete oknoTestyAku;
    delete oknoFunkcja;
    delete oknoKonfig;
    delete oknoLinia;
    delete oknoPlikOtworz;
    delete oknoModulFunkcja;
    oknoWlaczNasluch = nullptr;
    oknoUstawTrybp = nullptr;
    oknoOdpytaj = nullptr;
    oknoOdpowiedz = nullptr;
    oknoAutoOdpowiedz = nullptr;
    oknoAutoWlasne = nullptr;
    oknoStatus = nullptr;
    oknoTestyElementu = nullptr;
    oknoAutokonfiguracja = nullptr;
    oknoTesty = nullptr;
    oknoZasiegRAV = nullptr;
    oknoTestyAku = nullptr;
    oknoFunkcja = nullptr;
    oknoKonfig = nullptr;
    oknoLinia = nullptr;
    oknoPlikOtworz = nullptr;
    oknoModulFunkcja = nullptr;

    delete port;
    port = nullptr;
    for (WidgetPlikZapis*& strona : stronyZapisow) {
        delete strona;
        strona = nullptr;
    }

    delete kodeki[0];
    delete kodeki[1];
    kodeki[0] = kodeki[1] = nullptr;
    // The record outlives the module: what it holds is judged by the next one.
    wlaczone.ustawModul(nullptr);
    for (ModulCentrali** tabela : {moduly69, moduly64, moduly65}) {
        for (int i = 0; i < 100; ++i) {
            delete tabela[i];
            tabela[i] = nullptr;
        }
    }
    liczbaAktywnych = 0;
    aktywneModuly[0] = nullptr;
    delete watek;
    watek = nullptr;
    delete listaPlikow;
    listaPlikow = nullptr;
    delete oknoMdi;
    oknoMdi = nullptr;
    delete buforOdbiorczy;
    delete buforNadawczy;
    buforOdbiorczy = buforNadawczy = nullptr;
    // Frames of the modules just deleted must not reach the new logs.
    kolejkaWyslanych.pobierzWszystkie();
    kolejkaOdebranych.pobierzWszystkie();
    bledyOczekujace.clear();
}

void MainWindow::restartuj()
{
    zamknijDialogiStartu();
    usunOknaIObiekty();
    wyczyscUklad(nullptr);
    ui->setupUi(this);
    // From the first stage, as at start: without a translation named in the
    // settings the language dialog opens, and its acceptance leads on to the
    // about box and the port dialog, which start the link again.
    etapStartu = 1;
    inicjuj();
    ui->lineEditWersja->setReadOnly(true);
    showFullScreen();
    showMaximized();
}

void MainWindow::zakonczPraceNaLinii(void (MainWindow::*dalej)())
{
    auto waga = [](void (MainWindow::*f)()) {
        if (konczyProgram(f))
            return 2;
        return f == &MainWindow::restartuj ? 1 : 0;
    };
    if (krokWyjscia != KrokWyjscia::Brak) {
        // One sequence serves both: the user asked for each, and the end of
        // the program, asked for once, is never lost behind a dialog or a
        // restart.
        const bool koniecDolaczony = konczyProgram(dalej) && !konczyProgram(poWyjsciu);
        if (!poWyjsciu || waga(dalej) > waga(poWyjsciu))
            poWyjsciu = dalej;
        // The end joins a round under way: what earlier rounds reported gets
        // its one last try too.
        if (koniecDolaczony && krokWyjscia == KrokWyjscia::Runda && rundaWyjsciaZadana) {
            BlokadaSilnika blokada;
            wlaczone.wylaczWszystko(true);
            limitWyjscia = taktyWyjscia + limitRundy();
        }
        return;
    }
    poWyjsciu = dalej;
    krokWyjscia = KrokWyjscia::Runda;
    rundaWyjsciaZadana = false;
    taktyWyjscia = 0;
    trybNaWyjsciuZadany = false;
    laczeWyjscia = laczeDziala();
    {
        // The worker's repetition pass reads it.
        BlokadaSilnika blokada;
        stan.wyjscieTrwa = 1;
    }
    wlaczone.ustawZamykanie(true);
    ustawDostepnoscNaWyjsciu(true);
    // (1) What the windows do ends: what they switched on is the round's.
    oknoTestyAku->zatrzymajPrzedWyjsciem();
    oknoTestyElementu->zakonczPrzedWyjsciem();
    prowadzWyjscie();
}

void MainWindow::prowadzWyjscie()
{
    odblokujDialogiOdpowiedzi();
    // The device may go while the way out runs (a USB adapter pulled, a
    // port error): from then on nothing can reach the tester, and nothing is
    // awaited from it.
    if (laczeWyjscia && !laczeDziala())
        laczeWyjscia = false;
    if (krokWyjscia == KrokWyjscia::Runda) {
        BlokadaSilnika blokada;
        // A ring clear a window asked for as it stopped (the sounder test's)
        // would wipe the first switch-off, or the question, from the
        // transmit ring.
        if (laczeWyjscia && !rundaWyjsciaZadana && (stan.czyscBuforNadawczy || stan.czyscBuforOdbiorczy))
            return;
        if (laczeWyjscia) {
            // Before the round is asked: a tester already heard to leave its
            // requests unanswered is asked first, the round held meanwhile,
            // or its first command would take the link for the whole wait
            // before the question.
            sprawdzTestera();
            if (!rundaWyjsciaZadana) {
                rundaWyjsciaZadana = true;
                wlaczone.ustawModul(biezacyModul());
                // What a round reported before is tried once more only when
                // the program ends: a restart or another port keeps it on the
                // record and in the warning, without holding the user again.
                wlaczone.wylaczWszystko(konczyProgram(poWyjsciu));
                limitWyjscia = limitRundy();
            }
            if (wlaczone.rundaTrwa() && taktyWyjscia++ < limitWyjscia)
                return;
            wlaczone.porzucRunde();
        } else {
            // Nothing can reach the tester: the user is told at once.
            wlaczone.porzucWszystko();
        }
        zakonczSprawdzanieTestera();
        krokWyjscia = KrokWyjscia::TrybOdpytywania;
    }
    if (krokWyjscia == KrokWyjscia::TrybOdpytywania) {
        if (!przywrocOdpytywanieNaWyjsciu())
            return;
        krokWyjscia = KrokWyjscia::Ostrzezenie;
        pokazOstrzezenieWyjscia();
    }
    if (krokWyjscia == KrokWyjscia::Dalej)
        wyjscieZakonczone();
}

bool MainWindow::stoiNaLaczu(RuchRozkazu& r, const DaneRamki* d) const
{
    if (!d)
        return false;
    if (r.ramka != d || d->zapisane() != r.zapisane || d->porzucone() != r.porzucone) {
        r.ramka = d;
        r.zapisane = d->zapisane();
        r.porzucone = d->porzucone();
        r.odswiezenie = licznikOdswiezen;
        return false;
    }
    return licznikOdswiezen - r.odswiezenie >= najwiecejOdswiezenBezRuchu;
}

// While the round awaits an element that does not answer, the engine drops
// whatever else comes up and the tester has nothing to say: the silence of
// the link is the round's own. Whether the tester itself still answers is
// asked once a wait has run out: its status request goes out, the round
// holding its next command meanwhile so that neither is dropped behind the
// other. A line loses an answer now and then: one left unanswered is asked
// again at once, and only two running make the tester count as silent,
// until it is heard again; the round then writes each element's command
// once and goes on.
void MainWindow::sprawdzTestera()
{
    ModulCentrali* m = biezacyModul();
    Funkcja* f = m ? m->funkcjaRodzaju(rodzajZapytaniaStatusu) : nullptr;
    DaneRamki* d = f ? f->daneRamki() : nullptr;
    // Any frame heard since the last wait ran out: the tester is there.
    if (!czekanieMinelo) {
        milczenieSprawdzone = false;
        pytaniaBezOdpowiedzi = 0;
    }
    auto zapytaj = [&] {
        sprawdzanieTestera = true;
        zapisaneSprawdzenia = d->zapisane();
        porzuconeSprawdzenia = d->porzucone();
        d->ustawDane(f->daneSlotu(0));
        d->ustawDoWyslania(true);
        stoiNaLaczu(ruchPytania, d);
    };
    if (d && sprawdzanieTestera) {
        const bool zapisane = d->zapisane() != zapisaneSprawdzenia;
        bool rozstrzygniete = false;
        bool bezOdpowiedzi = false;
        if (zapisane && flagaOdebrane == 1) {
            // Answered, or its wait ran out: testerMilczy says which.
            rozstrzygniete = true;
            bezOdpowiedzi = testerMilczy;
        } else if (!zapisane && d->porzucone() != porzuconeSprawdzenia) {
            // Dropped behind a reply still awaited: asked again.
            zapytaj();
        } else if (!zapisane && stoiNaLaczu(ruchPytania, d)) {
            // Neither written nor dropped: nothing takes frames to the wire,
            // and no answer can come.
            d->ustawDoWyslania(false);
            rozstrzygniete = true;
            bezOdpowiedzi = true;
        }
        if (rozstrzygniete) {
            sprawdzanieTestera = false;
            pytaniaBezOdpowiedzi = bezOdpowiedzi ? pytaniaBezOdpowiedzi + 1 : 0;
            milczenieSprawdzone = pytaniaBezOdpowiedzi >= 2;
            // Asked again before the round's next command takes the link.
            if (bezOdpowiedzi && !milczenieSprawdzone)
                zapytaj();
        }
    } else if (d && czekanieMinelo && !milczenieSprawdzone && flagaOdebrane == 1) {
        // Also when the engine already counts the tester as silent: one
        // lost answer to a request of its own (a reset's) must not cost the
        // elements their attempts, so the way out judges by its own question.
        zapytaj();
    }
    wlaczone.ustawSprawdzanieTestera(sprawdzanieTestera);
    wlaczone.ustawMilczenieTestera(milczenieSprawdzone);
}

void MainWindow::zakonczSprawdzanieTestera()
{
    sprawdzanieTestera = false;
    milczenieSprawdzone = false;
    pytaniaBezOdpowiedzi = 0;
    wlaczone.ustawSprawdzanieTestera(false);
    wlaczone.ustawMilczenieTestera(false);
}

int MainWindow::limitRundy() const
{
    // Every element its attempts. An attempt's end waits for the engine's
    // reply time-out (longer than the attempt's own wait), then for the
    // tester's question and the write; a repetition dropped behind another
    // frame waits an attempt's time more. And a little more for the link.
    const auto& wpisy = wlaczone.wpisy();
    const int wRundzie = int(std::count_if(wpisy.begin(), wpisy.end(), [](const WlaczoneNaLinii::Wpis& w) {
        return w.stan == WlaczoneNaLinii::Stan::DoWylaczenia;
    }));
    static_assert(WlaczoneNaLinii::taktyOdpowiedzi * okresOdswiezaniaMs > (taktyOczekiwania + 1) * okresNadawaniaMs,
                  "an attempt's end waits for the link as long as the engine awaits a reply");
    constexpr int proba = std::max(WlaczoneNaLinii::taktyOdpowiedzi, WlaczoneNaLinii::taktyProby) + 4
                        + WlaczoneNaLinii::taktyProby;
    return wRundzie * (proba * WlaczoneNaLinii::probyRozkazu + 2) + 20;
}

bool MainWindow::konczyProgram(void (MainWindow::*dalej)())
{
    return dalej == &MainWindow::zakoncz || dalej == &MainWindow::zamknijOkno;
}

bool MainWindow::przywrocOdpytywanieNaWyjsciu()
{
    // From here on the user's choice holds, whatever the windows still
    // need: the line panel sends it on its next update where the tester
    // may be in the other mode.
    if (!trybNaWyjsciuZadany) {
        trybNaWyjsciuZadany = true;
        stan.laczeKonczone = 1;
        odswiezenieTrybuNaWyjsciu = licznikOdswiezen;
    }
    if (!laczeWyjscia)
        return true;
    const quint32 minelo = licznikOdswiezen - odswiezenieTrybuNaWyjsciu;
    // The panel has not looked at the request yet.
    if (minelo == 0)
        return false;
    // Written, and its reply taken or waited out: the tester has had it. A
    // tester that left a request of its own unanswered is not waited for,
    // but the command is still written first: the engine may have dropped
    // it, still awaiting the reply to the round's last command, and a tester
    // that only lost its voice still hears it. A command that never got out
    // in the time allowed holds the user no longer.
    BlokadaSilnika blokada;
    const bool zapisany = oknoLinia->trybWyslany();
    const bool wyslany = zapisany && (flagaOdebrane == 1 || testerMilczy);
    // Neither written nor dropped for a while: nothing takes frames to the
    // wire any more.
    const bool stoi = !zapisany && stoiNaLaczu(ruchTrybu, oknoLinia->ramkaTrybu());
    return wyslany || stoi || minelo >= najwiecejOdswiezenTrybu;
}

void MainWindow::pokazOstrzezenieWyjscia()
{
    const auto nazwaOkna = [](WlaczoneNaLinii::Okno o) {
        return o == WlaczoneNaLinii::Okno::TestSygnalizatorow ? tr("Test sygnalizatorów") : tr("Testy elementu");
    };
    // The windows in the order of the Okna menu, each with its elements.
    const WlaczoneNaLinii::Okno kolejnosc[] = {WlaczoneNaLinii::Okno::TestSygnalizatorow,
                                              WlaczoneNaLinii::Okno::TestyElementu};
    QStringList okna;
    for (WlaczoneNaLinii::Okno o : kolejnosc) {
        for (const WlaczoneNaLinii::Wpis& w : wlaczone.wpisy()) {
            if (w.okno == o && !okna.contains(nazwaOkna(o)))
                okna << nazwaOkna(o);
        }
    }
    if (okna.isEmpty()) {
        // Queued: what follows may delete the menu whose action asked for it.
        QMetaObject::invokeMethod(this, &MainWindow::wyjscieZakonczone, Qt::QueuedConnection);
        return;
    }
    // One line each; with elements of two windows each line names its own.
    QStringList linie;
    for (WlaczoneNaLinii::Okno o : kolejnosc) {
        for (const WlaczoneNaLinii::Wpis& w : wlaczone.wpisy()) {
            if (w.okno != o)
                continue;
            const QString linia = WlaczoneNaLinii::linia(w.rodzaj, w.tekst);
            linie << (okna.size() > 1 ? QStringLiteral("%1: %2").arg(nazwaOkna(o), linia) : linia);
        }
    }
    // Without a nested event loop: the engine goes on meanwhile. A request
    // made while it is read still joins the sequence. The box wraps its
    // lines: an empty line keeps each element apart.
    auto* okno = new QMessageBox(QMessageBox::Warning, okna.join(QStringLiteral(", ")),
                                 linie.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    connect(okno, &QDialog::finished, this, &MainWindow::wyjscieZakonczone, Qt::QueuedConnection);
    okno->open();
}

void MainWindow::wyjscieZakonczone()
{
    // A dialog's own event loop runs (a file dialog a window opened before
    // the way out began, a box it shows): what comes next may delete the
    // window below it on the stack, or the module whose file it is about to
    // write. It comes once the dialog has been answered, from the refresh.
    if (PetlaModalna::trwa()) {
        krokWyjscia = KrokWyjscia::Dalej;
        ui->labelWyjscie->setText(tr("Program czeka na zamknięcie otwartego okna dialogowego."));
        return;
    }
    const auto dalej = poWyjsciu;
    krokWyjscia = KrokWyjscia::Brak;
    poWyjsciu = nullptr;
    {
        BlokadaSilnika blokada;
        stan.wyjscieTrwa = 0;
    }
    wlaczone.ustawZamykanie(false);
    ustawDostepnoscNaWyjsciu(false);
    if (dalej)
        (this->*dalej)();
}

void MainWindow::ustawDostepnoscNaWyjsciu(bool wyjscie)
{
    ui->labelWyjscie->setText(wyjscie ? tr("Wyłączanie tego, co program włączył na linii...") : QString());
    ui->labelWyjscie->setVisible(wyjscie);
    // The menus: what the busy dialog leaves when the way out ends.
    ustawDostepnoscMenu(!wyjscie && !stan.oknoZajetosciOtwarte);
    // Every window: its commands would fight the round, or be torn down
    // with the window by a restart. Its contents stay on show.
    for (QWidget* okno : std::initializer_list<QWidget*>{
             oknoFunkcja, oknoModulFunkcja, oknoOdpytaj, oknoOdpowiedz, oknoAutoOdpowiedz, oknoAutoWlasne,
             oknoPlikOtworz, oknoWlaczNasluch, oknoUstawTrybp, oknoKonfig, oknoLinia})
        okno->setEnabled(!wyjscie);
    for (WidgetPlikZapis* strona : stronyZapisow) {
        if (strona)
            strona->setEnabled(!wyjscie);
    }
    ustawDostepnoscNarzedzi(!wyjscie && !stan.oknoZajetosciOtwarte);
    for (DialogInfo* info : findChildren<DialogInfo*>())
        info->ustawSprawdzanieDostepne(!wyjscie && !instalatorUruchomiony);
    if (wyjscie) {
        // Dialogs open before it began (a reset, an operating mode, an
        // output test, the busy dialog) likewise.
        for (QDialog* d : findChildren<QDialog*>()) {
            if (d->isVisible() && d->isEnabled() && !dialogOdpowiedzi(d)) {
                d->setEnabled(false);
                wylaczoneNaWyjsciu << d;
            }
        }
        odblokujDialogiOdpowiedzi();
    } else {
        for (const QPointer<QWidget>& d : wylaczoneNaWyjsciu) {
            if (d)
                d->setEnabled(true);
        }
        wylaczoneNaWyjsciu.clear();
    }
}

// The about box's update check may end the program, which joins the way
// out. A file dialog or a box starts nothing, and the way out waits for the
// user to answer it.
bool MainWindow::dialogOdpowiedzi(const QDialog* d)
{
    return qobject_cast<const DialogInfo*>(d) || qobject_cast<const DialogInfo*>(d->parentWidget())
        || qobject_cast<const QFileDialog*>(d) || qobject_cast<const QMessageBox*>(d);
}

void MainWindow::odblokujDialogiOdpowiedzi()
{
    // A window greys its dialogs with it, also one it opens meanwhile (a
    // box saying that its file could not be written); being windows of
    // their own, these take input again whatever their owner's state.
    for (QDialog* d : findChildren<QDialog*>()) {
        if (d->isVisible() && !d->isEnabled() && dialogOdpowiedzi(d))
            d->setEnabled(true);
    }
}

void MainWindow::zamknijDialogiStartu()
{
    // The windows' own dialogs go with them; these would outlive them: a
    // reset dialog ticking on into the module the restart deletes, an about
    // box whose close steps the new start-up on. The about box is closed as
    // the user closes it, so that its download folder goes as it would.
    for (QDialog* d : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        disconnect(d, nullptr, this, nullptr);
        if (qobject_cast<DialogInfo*>(d) && d->isVisible())
            infoZamkniete();
        delete d;
    }
    wylaczoneNaWyjsciu.clear();
}

bool MainWindow::wyjscieWymagaLacza() const
{
    // The tester out of polling, or perhaps so: it gets the user's choice
    // back before the program goes.
    const bool odpytywanie = laczeDziala() && oknoLinia
        && (stan.potrzebyBezOdpytywania || !oknoLinia->testerWTrybie(stan.trybUzytkownika));
    return krokWyjscia != KrokWyjscia::Brak || !wlaczone.pusty() || odpytywanie;
}

bool MainWindow::laczeDziala() const
{
    return silnikDziala && port && port->isOpen() && !portUszkodzony;
}

void MainWindow::zakoncz()
{
    QCoreApplication::exit(0);
}

void MainWindow::zamknijOkno()
{
    zamkniecieDozwolone = true;
    close();
}

// The window's close button and the window manager's close (Alt+F4, the
// session's end) take the way out that "Zakończ" takes whenever something
// may still be on at the line. A sequence under way for something else is
// joined: the close takes the place of what it was for.
void MainWindow::closeEvent(QCloseEvent* zdarzenie)
{
    if (zamkniecieDozwolone || !wyjscieWymagaLacza()) {
        QMainWindow::closeEvent(zdarzenie);
        return;
    }
    zdarzenie->ignore();
    zakonczPraceNaLinii(&MainWindow::zamknijOkno);
}

void MainWindow::otworzDialogInfo()
{
    quint8 wersjaModulu = 0;
    {
        BlokadaSilnika blokada;
        wersjaModulu = biezacyModul()->wersjaOprogramowania();
    }
    auto* okno = new DialogInfo(this);
    connect(okno, &QDialog::finished, this, &MainWindow::infoZamkniete);
    // Every opening builds a new box; it goes, with an update dialog it may
    // have opened, once it is closed.
    connect(okno, &QDialog::finished, okno, &QObject::deleteLater);
    okno->ustawWersjeProgramu(wersja);
    okno->ustawWersjeTestera(wersjaModulu);
    // The installer has started: the program ends as "Zakończ" ends it, so
    // a sounder left on is switched off first.
    okno->ustawKoniecProgramu([this] {
        instalatorUruchomiony = true;
        for (DialogInfo* info : findChildren<DialogInfo*>())
            info->ustawSprawdzanieDostepne(false);
        for (DialogWeryfikacja* aktualizacja : findChildren<DialogWeryfikacja*>())
            aktualizacja->zablokujInstalacje();
        zakonczPraceNaLinii(&MainWindow::zakoncz);
    });
    okno->ustawSprawdzanieDostepne(krokWyjscia == KrokWyjscia::Brak && !instalatorUruchomiony);
    okno->show();
}

void MainWindow::otworzDialogPortu()
{
    // A port closed after a failure may be chosen again: its next failure is
    // reported again.
    portUszkodzony = false;
    auto* okno = new DialogDevices(this);
    connect(okno, &QDialog::accepted, this, &MainWindow::portWybrany);
    // The old link has had the user's polling choice; what the windows need
    // holds again on the link the dialog leaves open, once it has closed.
    connect(okno, &QDialog::finished, this, [this] { stan.laczeKonczone = 0; });
    okno->ustawPort(port);
    // May show "Unable to open port." in a nested event loop, so the engine
    // lock is not held here.
    okno->zaznaczZapisanyPort(ustawienia.konfig_port);
    okno->show();
}

void MainWindow::otworzDialogJezyka()
{
    auto* okno = new DialogTranslator(this);
    connect(okno, &QDialog::accepted, this, &MainWindow::jezykWybrany);
    okno->ustawJezyk(&jezyk);
    okno->show();
    okno->zaznaczJezyk(angielski);
}

void MainWindow::infoZamkniete()
{
    // The box may be closed while the program waits for the sounders before
    // it ends: the installer it started may still need its folder.
    if (!instalatorUruchomiony)
        usunKatalogPobierania(katalogPobierania());
    if (etapStartu != 0)
        etapStartu = 3;
}

void MainWindow::jezykWybrany()
{
    wczytajTlumaczenia(&tlumaczProgramu, jezyk);
    if (etapStartu != 0)
        etapStartu = 2;
    zapiszKonfiguracje(1);
}

void MainWindow::portWybrany()
{
    if (port->isOpen()) {
        connect(port, &QSerialPort::readyRead, this, &MainWindow::onReadyRead, Qt::UniqueConnection);
        zapiszKonfiguracje(1);
    }
    silnikDziala = true;
    timerNadawania.start();
    zegarTaktu.start();
    timerOdbioru.start();
}

void MainWindow::onTimerTick_1()
{
    // A nested event loop under the lock would bring us here again; skip
    // the tick rather than run in the middle of another handler.
    if (BlokadaSilnika::trzymana())
        return;
    {
        BlokadaSilnika blokada;
        przeniesBledy();
    }
    if (krokWyjscia != KrokWyjscia::Brak)
        prowadzWyjscie();

    if (etapStartu != 0) {
        // The start-up dialogs are opened outside the engine lock: the port
        // dialog may show a message box.
        switch (etapStartu) {
        case 1:
            etapStartu = 255;
            break;
        case 2:
            etapStartu = 255;
            otworzDialogInfo();
            break;
        case 3:
            etapStartu = 0;
            otworzDialogPortu();
            break;
        default:
            break;
        }
        return;
    }

    bool przebuduj = false;
    {
        BlokadaSilnika blokada;
        for (int a = 0; a < liczbaAktywnych; ++a) {
            ModulCentrali* m = aktywneModuly[a];
            oknoKonfig->wyczyscPowtarzane();
            for (int i = 0; i < m->liczbaFunkcji(); ++i) {
                Funkcja* f = m->funkcja(i);
                for (int k = 0; k < Funkcja::liczbaSlotow; ++k) {
                    if (!f->powtarzanie(k))
                        continue;
                    const QLatin1Char zero('0');
                    oknoKonfig->dodajPowtarzana(f->nazwa(), tr("%1:%2:%3")
                                                               .arg(f->minuty(k), 2, 10, zero)
                                                               .arg(f->sekundy(k), 2, 10, zero)
                                                               .arg(f->milisekundy(k), 2, 10, zero));
                }
            }
        }
        if (listaPlikow->zmieniona()) {
            listaPlikow->ustawZmieniona(false);
            przebuduj = ustawienia.konfig_expert != 0;
        }
        // Until the engine starts its timers do not serve a ring clear, and
        // nothing is queued to clear: done at once, or the window that asked
        // would wait for it until a port is chosen.
        if (!silnikDziala) {
            wyczyscNaZadanie(&stan.czyscBuforNadawczy, buforNadawczy);
            wyczyscNaZadanie(&stan.czyscBuforOdbiorczy, buforOdbiorczy);
        }
        odswiezWszystko();
        ++licznikOdswiezen;
        // The switch-off round has the link to itself: the tester's status
        // is asked by the way out when it needs it (sprawdzTestera).
        StanProgramu s = stan;
        if (krokWyjscia == KrokWyjscia::Runda)
            s.okresStatusu.wlaczone = 0;
        oknoLinia->ustawPowtarzanieStatusu(s);
        oknoAutoOdpowiedz->obsluzCzyszczenie();
        oknoAutoWlasne->obsluzCzyszczenie();
        oknoKonfig->obsluzCzyszczenie();
    }
    // The layout is rebuilt outside the lock: a new saved-file page loads
    // its file and may say that it cannot.
    if (przebuduj) {
        zbudujUklad();
        zapiszKonfiguracje(1);
    }
}

void MainWindow::odswiezWszystko()
{
    ModulCentrali* m = biezacyModul();
    wyslijZadanyReset(m);
    // The switch-off round first: a window waiting for it goes on in this
    // same refresh once it is over.
    wlaczone.ustawModul(m);
    // Only a way out's round has the link to itself. Outside one, attempts
    // that waited for the link would follow each other back to back behind
    // an element that never answers, the periodic status request would
    // never get through, and the windows would take the tester for lost.
    wlaczone.ustawOczekiwanieOdpowiedzi(krokWyjscia == KrokWyjscia::Runda && flagaOdebrane != 1);
    wlaczone.takt();

    if (stan.zadanieBlokadyNarzedzi) {
        ustawDostepnoscNarzedzi(false);
        oknoTestyElementu->wyczyscNumerElementu();
        stan.zadanieBlokadyNarzedzi = 0;
        ustawDostepnoscMenu(false);
    }
    if (stan.zadanieOknaZajetosci && !stan.oknoZajetosciOtwarte) {
        ustawDostepnoscMenu(false);
        stan.zadanieOknaZajetosci = 0;
        stan.oknoZajetosciOtwarte = 1;
        otworzDialogZajety();
    }

    oknoAutokonfiguracja->odswiezZModulu(m, &stan);
    oknoWlaczNasluch->odswiezZModulu(m, &stan);
    oknoUstawTrybp->odswiezZModulu(m);
    oknoFunkcja->odswiezZModulu(m, &stan);
    oknoStatus->odswiezZModulu(m, &stan);
    oknoTesty->odswiezZModulu(m, &stan);
    oknoZasiegRAV->odswiezZModulu(m, &stan);
    oknoTestyAku->odswiezZModulu(m, &stan);
    oknoTestyElementu->odswiezZModulu(m, &stan);
    oknoLinia->odswiezZModulu(m, &stan, ustawienia.konfig_expert);
    oknoPlikOtworz->odswiezZModulu(m, &stan);
    oknoOdpytaj->odswiezZModulu(m, &stan);
    oknoOdpowiedz->odswiezZModulu(m, &stan);
    oknoAutoOdpowiedz->odswiezZModulu(m, &stan, false);
    oknoAutoWlasne->odswiezZModulu(m, &stan, false);
    oknoKonfig->odswiezZModulu(m);
}

void MainWindow::wyslijZadanyReset(ModulCentrali* m)
{
    if (!stan.zadanieResetu)
        return;
    m->ustawZresetowany(0);
    stan.zadanieResetu = 0;
    if (m->typ() != 69)
        return;
    for (int i = 0; i < m->liczbaFunkcji(); ++i) {
        Funkcja* f = m->funkcja(i);
        if (f->rodzaj() != 16)
            continue;
        f->daneRamki()->ustawDane(f->daneSlotu(0));
        f->daneRamki()->ustawDoWyslania(true);
    }
}

void MainWindow::ustawDostepnoscNarzedzi(bool dostepne)
{
    for (QWidget* okno : std::initializer_list<QWidget*>{oknoTestyElementu, oknoStatus, oknoZasiegRAV,
                                                         oknoTestyAku, oknoAutokonfiguracja, oknoTesty})
        okno->setEnabled(dostepne && krokWyjscia == KrokWyjscia::Brak);
}

void MainWindow::otworzDialogZajety()
{
    auto* okno = new DialogZajety(oknoLinia);
    connect(okno, &QDialog::accepted, this, &MainWindow::zajetyZatwierdzony);
    // Abort ends the operation at once; the dialog's own rejected() comes
    // once Abort or a reset ends the dialog.
    connect(okno, &DialogZajety::przerwano, this, &MainWindow::zajetyPrzerwany);
    connect(okno, &DialogZajety::rejected, this, &MainWindow::zajetyOdrzucony);
    ustawDostepnoscNarzedzi(false);
    okno->ustawStanIModul(&stan, biezacyModul());
    okno->show();
}

void MainWindow::zajetyZatwierdzony()
{
    stan.testerZajety = 0;
    if (stan.kodOperacji == OperacjaAutokonfiguracja)
        oknoAutokonfiguracja->zatwierdzonoOknoZajetosci();
    else
        oknoTesty->zatwierdzonoOknoZajetosci();
    zajetyOdrzucony();
}

void MainWindow::zajetyPrzerwany()
{
    if (stan.kodOperacji == OperacjaAutokonfiguracja)
        oknoAutokonfiguracja->przerwijOperacje();
    else
        oknoTesty->przerwijTest();
    // The window no longer tries to get its command through: a dialog the
    // user keeps (a reset offered and cancelled) waits for its word no
    // more, and ends on the tester's busy flag alone.
    if (stan.potwierdzenieOperacji == StanProgramu::CzekaNaPotwierdzenie)
        stan.potwierdzenieOperacji = StanProgramu::Niepotwierdzona;
}

void MainWindow::zajetyOdrzucony()
{
    // The operation's need of the tester without polling ends with its
    // dialog; a window still running keeps the tester out of polling.
    stan.ustawBezOdpytywania(StanProgramu::OperacjaZajetosci, false);
    ustawDostepnoscNarzedzi(true);
    stan.oknoZajetosciOtwarte = 0;
    ustawDostepnoscMenu(true);
}

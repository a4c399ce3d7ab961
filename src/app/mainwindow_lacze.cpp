// The link engine of the main window: queueing flagged commands as frames
// (worker thread), the 50 ms transmit tick with one frame in flight and the
// reply time-out, the port's ready-read handler feeding the codec, and the
// 20 ms dispatch of received frames to the module.
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/blokadasilnika.h"
#include "line/widgetlinia.h"
#include "link/bufory.h"
#include "link/danetestera.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/logitestow.h"
#include "link/modulcentrali.h"
#include "link/rozdzielanieramek.h"
#include "windows/widgetautoodpowiedz.h"
#include "windows/widgetautowlasne.h"
#include "windows/widgetkonfig.h"

#include <QAction>

namespace {
// How late a transmit tick may come before the next one is counted from it
// rather than from the timer's own grid.
constexpr int spoznienieTaktuMs = 5;
}

void MainWindow::taktPowtorzen()
{
    BlokadaSilnika blokada;
    if (stan.licznikCzasuWlaczony)
        stan.czasOperacjiMs += 50;
    // A way out has the link to itself: the repetitions the user and the
    // windows set (the periodic status request among them) stand still
    // until its end, and go on from there if the link stays.
    if (stan.wyjscieTrwa)
        return;
    for (int a = 0; a < liczbaAktywnych; ++a) {
        ModulCentrali* m = aktywneModuly[a];
        for (int i = 0; i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            for (int k = 0; k < Funkcja::liczbaSlotow; ++k) {
                // Only running slots advance.
                if (f->powtarzanie(k) && f->takt(k))
                    f->odpalSlot(k);
            }
        }
    }
}

void MainWindow::wyslijOczekujace()
{
    BlokadaSilnika blokada;
    for (int a = 0; a < liczbaAktywnych; ++a) {
        ModulCentrali* m = aktywneModuly[a];
        for (int i = 0; i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            DaneRamki* dane = f->daneRamki();
            if (!dane->doWyslania())
                continue;
            if (dane->dlugosc() == 0) {
                // A text that did not parse leaves no data: a frame without
                // data is refused by every receiver, so it is not sent.
                dane->ustawDoWyslania(false);
                zglosBlad(tr("Error brak danych: %1 ").arg(f->nazwa()));
                continue;
            }
            kolejkujFunkcje(m, 0, dane, zrodloRamki(a, i));
        }
    }
}

void MainWindow::kolejkujFunkcje(ModulCentrali* modul, quint8 kanal, DaneRamki* dane, int zrodlo)
{
    const int n = dane->dlugosc();
    wypelnijNaglowekRamki(kanal, modul, 0, n, dane->bajty());
    RamkaWychodzaca& r = ramkiWychodzace[kanal];
    quint8 ramka[DaneRamki::pojemnosc + KodekRamek::narzutRamki];
    const int dlugosc = kodeki[kanal]->koduj(r.naglowek, r.liczbaDanych, r.dane, ramka, int(sizeof ramka));
    dane->ustawDoWyslania(false);
    if (dlugosc == 0)
        return;
    // Queued is not sent: the transmit tick may still drop the frame. What
    // the sent-frames log shows is recorded when the frame is written.
    buforNadawczy->dodajWysylana(ramka, dlugosc, dane->bajty(), n, zrodlo);
}

int MainWindow::zrodloRamki(int modul, int funkcja)
{
    return modul * ModulCentrali::maksFunkcji + funkcja + 1;
}

ModulCentrali* MainWindow::modulZrodla(int zrodlo, DaneRamki** dane) const
{
    const int modul = (zrodlo - 1) / ModulCentrali::maksFunkcji;
    const int funkcja = (zrodlo - 1) % ModulCentrali::maksFunkcji;
    if (zrodlo <= 0 || modul >= liczbaAktywnych || funkcja >= aktywneModuly[modul]->liczbaFunkcji())
        return nullptr;
    *dane = aktywneModuly[modul]->funkcja(funkcja)->daneRamki();
    return aktywneModuly[modul];
}

void MainWindow::zapiszWyslana(int zrodlo, const quint8* ramka, int n, const quint8* dane, int m)
{
    DaneRamki* d = nullptr;
    ModulCentrali* adresat = modulZrodla(zrodlo, &d);
    if (!adresat)
        return;
    d->ustawDaneTekst(tekstHex(dane, m));
    d->ustawRamkeTekst(tekstHex(ramka, n));
    d->ustawWyslana(true);
    d->dodajZapisana();
    // What each element still owes an answer for is counted per element.
    adresat->zapisanoRamke(dane, m);
    // A function can send again before the log's next refresh; the queue
    // keeps each frame for it, in the order they went out.
    if (d->rejestrowanie())
        kolejkaWyslanych.dodaj(adresat, d->daneTekst(), d->ramkaTekst());
}

void MainWindow::wypelnijNaglowekRamki(quint8 kanal, ModulCentrali* modul, quint8 sterowanie, int n,
                                       const quint8* dane)
{
    ++sekwencje[kanal];
    modul->ustawFlageSterowania(1);
    if (modul->flagaSterowania())
        sterowanie |= 0x10;
    RamkaWychodzaca& r = ramkiWychodzace[kanal];
    r.naglowek.znacznik = 2;
    // The program's own address: 01, device type 18, the version byte, 1.
    r.naglowek.nadawca = zlozU32(1, 18, wersja.bajt[0], 1);
    r.naglowek.odbiorca = modul->adres();
    r.naglowek.sterowanie = sterowanie;
    r.naglowek.sekwencja = sekwencje[kanal];
    r.naglowek.dlugoscDanych = quint16(n);
    r.modul = modul;
    r.liczbaDanych = quint16(n);
    memcpy(r.dane, dane, size_t(n));
}

bool MainWindow::zapiszDoPortu(const quint8* ramka, int dlugosc)
{
    if (!port || !port->isOpen())
        return false;
    if (port->write(reinterpret_cast<const char*>(ramka), dlugosc) != dlugosc)
        return false;
    // Out now, not when the event loop next gets to the port: a frame held
    // back behind a busy handler would reach the line close behind the next.
    // A device gone meanwhile says so from here (onBladPortu): that frame
    // did not go out.
    port->flush();
    return !portUszkodzony;
}

void MainWindow::onTimerTick()
{
    // A repeating timer keeps its own grid: after a tick that came late (a
    // busy event loop, as when the port dialog closes at the engine's start)
    // the next one comes early, and two frames would go out well within one
    // period. A late tick starts the grid again from itself; ticks that keep
    // to the grid leave it alone, so the pace stays 20 ticks a second.
    if (timerNadawania.isActive()) {
        if (zegarTaktu.isValid() && zegarTaktu.elapsed() > okresNadawaniaMs + spoznienieTaktuMs)
            timerNadawania.start();
        zegarTaktu.start();
    }
    if (BlokadaSilnika::trzymana())
        return;
    BlokadaSilnika blokada;
    ModulCentrali* m = biezacyModul();

    // Ticks since the last line-element frame, held at 200 (the line panel
    // shows it).
    StatusTestera* status = m->status();
    if (m->nowaRamkaLinii()) {
        if (status)
            status->taktyBezRamkiLinii = 0;
        licznikStatusu = 0;
    } else {
        if (licznikStatusu > 200) {
            licznikStatusu = 0;
            if (status)
                status->taktyBezRamkiLinii = 200;
        } else {
            ++licznikStatusu;
        }
        if (status && status->taktyBezRamkiLinii < 200)
            ++status->taktyBezRamkiLinii;
    }
    if (stan.taktyBezRamki <= 100)
        ++stan.taktyBezRamki;

    wyczyscNaZadanie(&stan.czyscBuforNadawczy, buforNadawczy);

    // One frame leaves the ring per tick. While a reply is awaited, or with
    // no open port, it is dropped: the windows that need a command to get
    // through send it again.
    quint8 ramka[BuforRamek::rozmiarSlotu + 1];
    quint8 dane[BuforRamek::rozmiarSlotu + 1];
    int n = 0;
    int m2 = 0;
    int zrodlo = 0;
    if (buforNadawczy->pobierzWysylana(ramka, &n, dane, &m2, &zrodlo) != 0) {
        if (flagaOdebrane != 1) {
            // Counted for its command: it never reached the tester, and
            // the window that sent it may send it again without using up
            // one of its attempts.
            DaneRamki* d = nullptr;
            if (modulZrodla(zrodlo, &d))
                d->dodajPorzucona();
        } else if (zapiszDoPortu(ramka, n)) {
            flagaOdebrane = 0;
            // The wait is counted from the write: a frame written just before
            // a check must get its full time.
            licznikOczekiwania = 0;
            ramkaDoTestera = !m->rozkazDlaElementu(dane, m2);
            zapiszWyslana(zrodlo, ramka, n, dane, m2);
        }
    }

    if (flagaOdebrane == 0) {
        if (licznikOczekiwania < taktyOczekiwania) {
            ++licznikOczekiwania;
        } else {
            licznikOczekiwania = 0;
            flagaOdebrane = 1;
            czekanieMinelo = true;
            if (ramkaDoTestera)
                testerMilczy = true;
            ++licznikBledowOdpowiedzi;
            zglosBlad(tr("Error FlagaOdebrane, ilość: %1 ").arg(licznikBledowOdpowiedzi));
            kodeki[0]->resetuj();
        }
    }
}

void MainWindow::onReadyRead()
{
    if (BlokadaSilnika::trzymana()) {
        // Bytes left unread raise no new signal: come back once out of the
        // nested event loop.
        QMetaObject::invokeMethod(this, &MainWindow::onReadyRead, Qt::QueuedConnection);
        return;
    }
    BlokadaSilnika blokada;
    if (!port || !port->isOpen())
        return;
    // Read in pieces the working buffer holds; each piece goes through the
    // codec on its own.
    quint8 bufor[2048];
    for (;;) {
        const qint64 n = port->read(reinterpret_cast<char*>(bufor), qint64(sizeof bufor));
        if (n <= 0)
            break;
        odbierzBajty(bufor, int(n));
    }
}

void MainWindow::odbierzBajty(const quint8* bajty, int n)
{
    KodekRamek* kodek = kodeki[0];
    static_assert(BuforRamek::rozmiarSlotu > KodekRamek::narzutRamki, "a slot holds a frame's overhead");
    int wynik = kodek->odbierz(n, bajty);
    for (;;) {
        if (wynik != 0) {
            ++licznikBledowDekodowania;
            zglosBlad(tr("Error nr %1, ilość: %2, ileRamka: %3 ")
                          .arg(wynik)
                          .arg(licznikBledowDekodowania)
                          .arg(n));
            // Garbage does not end the wait for a reply: only a complete
            // frame or the time-out does, so steady noise cannot hold the
            // link forever.
            kodek->resetuj();
            return;
        }
        wersjaTestera = kodek->wersjaNadawcy();
        if (!kodek->czyRamkaGotowa())
            return;
        const int dlugosc = kodek->dlugoscRamki();
        if (dlugosc > BuforRamek::rozmiarSlotu) {
            // The tester's frames are far shorter; a longer one would be cut
            // by the ring and decoded from a truncated copy.
            ++licznikBledowDekodowania;
            zglosBlad(tr("Error ramka za długa: %1 B, ilość: %2 ").arg(dlugosc).arg(licznikBledowDekodowania));
        } else {
            quint8 dane[BuforRamek::rozmiarSlotu];
            const int m = kodek->dane(dane, int(sizeof dane));
            buforOdbiorczy->dodajOdebrana(kodek->ramka(), dlugosc, dane, m);
        }
        kodek->zwolnijRamke();
        // Any complete frame frees the link for the next transmission, and
        // tells that the tester is there.
        flagaOdebrane = 1;
        licznikOczekiwania = 0;
        czekanieMinelo = false;
        testerMilczy = false;
        // A further frame may already be buffered behind this one.
        n = 0;
        wynik = kodek->odbierz(0, nullptr);
    }
}

void MainWindow::onTimerTick_2()
{
    if (BlokadaSilnika::trzymana())
        return;
    bool zmiana = false;
    {
        BlokadaSilnika blokada;
        quint8 ramka[BuforRamek::rozmiarSlotu + 1];
        quint8 dane[BuforRamek::rozmiarSlotu + 1];
        int n = 0;
        int m = 0;
        // The frames a window asked to be cleared away: an element's answer
        // among them still came, and what it owes is reckoned by it.
        while (stan.czyscBuforOdbiorczy && buforOdbiorczy->pobierzOdebrana(ramka, &n, dane, &m) != 0) {
            for (int a = 0; a < liczbaAktywnych; ++a)
                pominietoRamkeModulu(aktywneModuly[a], dane, m);
        }
        wyczyscNaZadanie(&stan.czyscBuforOdbiorczy, buforOdbiorczy);
        while (buforOdbiorczy->pobierzOdebrana(ramka, &n, dane, &m) != 0) {
            stan.taktyBezRamki = 0;
            rozdzielRamke(ramka, n, dane, m);
            // The module's records hold only the latest frame: the message
            // window and, in expert mode, the automatic logs take each one
            // before the next overwrites it.
            oknoKonfig->odswiezZModulu(biezacyModul());
            if (ustawienia.konfig_expert) {
                oknoAutoOdpowiedz->odswiezZModulu(biezacyModul(), &stan, true);
                oknoAutoWlasne->odswiezZModulu(biezacyModul(), &stan, true);
                zmiana |= odzwierciedlFlagi(true);
            }
        }
        zmiana |= odzwierciedlFlagi(false);
    }
    // A window's close button cleared its flag: the layout follows, outside
    // the lock (a rebuild may load saved files).
    if (zmiana) {
        zbudujUklad();
        zapiszKonfiguracje(1);
    }
}

void MainWindow::rozdzielRamke(const quint8* ramka, int n, quint8* dane, int m)
{
    if (n < 7 || m < 1)
        return;
    if (zlozU32(ramka[3], ramka[4], ramka[5], ramka[6]) == 0)
        return;
    const QString tekstRamki = tekstHex(ramka, n);
    const QString tekstDanych = tekstHex(dane, m);
    for (int a = 0; a < liczbaAktywnych; ++a) {
        ModulCentrali* modul = aktywneModuly[a];
        modul->ustawWersjeOprogramowania(wersjaTestera);
        if (przekazRamkeModulowi(modul, tekstRamki, tekstDanych, dane, m))
            kolejkaOdebranych.dodaj(modul, tekstDanych, tekstRamki);
    }
}

void MainWindow::wyczyscNaZadanie(quint8* zadanie, BuforRamek* bufor)
{
    if (!*zadanie)
        return;
    bufor->wyczysc();
    *zadanie = 0;
    // The window that asked starts its operation once it sees this.
    stan.potwierdzenieCzyszczenia = 1;
}

bool MainWindow::odzwierciedlFlagi(bool funkcyjne)
{
    struct Para
    {
        quint8 StanProgramu::*flaga;
        QAction* akcja;
    };
    const Para funkcji[] = {
        {&StanProgramu::pokazFunkcjeWyslana, ui->actionFunkcja_wys_ana},
        {&StanProgramu::pokazFunkcjeOdebrana, ui->actionFunkcja_odebrana},
        {&StanProgramu::pokazAutoWlasne, ui->actionFunkcja_auto_w_asne},
        {&StanProgramu::pokazAutoOdpowiedz, ui->actionFunkcja_auto_odpowiedz},
        {&StanProgramu::pokazOknoZapisow, ui->actionOkno_autozapis_w},
        {&StanProgramu::pokazFunkcjeReczna, ui->actionFunkcja_r_czna},
        {&StanProgramu::pokazWlaczNasluch, ui->actionW_cz_nas_uch_5},
    };
    const Para narzedzi[] = {
        {&StanProgramu::pokazKonfiguracjeElementow, ui->actionKonfiguracjaElementow},
        {&StanProgramu::pokazKonfiguracjeLinii, ui->actionKonfiguracjaLinii},
        {&StanProgramu::pokazTestyLinii, ui->actionTesty_linii},
        {&StanProgramu::pokazTestyElementu, ui->actionTestyElementu},
        {&StanProgramu::pokazTestZasiegu, ui->actionZasi_g_czujek_radiowych},
        {&StanProgramu::pokazTestSygnalizatorow, ui->actionTest_sygnalizator_w},
    };
    bool zmiana = false;
    auto odzwierciedl = [&](const Para& p) {
        const bool flaga = stan.*p.flaga != 0;
        if (p.akcja->isChecked() != flaga) {
            p.akcja->setChecked(flaga);
            zmiana = true;
        }
    };
    if (funkcyjne) {
        for (const Para& p : funkcji)
            odzwierciedl(p);
    } else {
        for (const Para& p : narzedzi)
            odzwierciedl(p);
    }
    return zmiana;
}

void MainWindow::onBladPortu(QSerialPort::SerialPortError blad)
{
    if (blad == QSerialPort::NoError || blad == QSerialPort::TimeoutError)
        return;
    // Errors of a closed port come from the port dialog's own attempts to
    // open it, which it reports itself.
    if (portUszkodzony || !port || !port->isOpen())
        return;
    // A device that went away (a USB adapter pulled, the far end of a
    // pseudo-terminal closed) makes Qt repeat its read error at full speed
    // until the port is closed: one line, one close, and the link goes on
    // without a port until the user picks one in the port dialog. The close
    // waits for the event loop, out of the port's own notification.
    portUszkodzony = true;
    {
        BlokadaSilnika blokada;
        zglosBlad(tr("Error port %1: %2 ").arg(port->portName(), port->errorString()));
        przeniesBledy();
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (port && portUszkodzony && port->isOpen())
                port->close();
        },
        Qt::QueuedConnection);
}

void MainWindow::zglosBlad(const QString& tekst)
{
    bledyOczekujace.append(tekst);
}

void MainWindow::przeniesBledy()
{
    if (!oknoKonfig || bledyOczekujace.isEmpty())
        return;
    oknoKonfig->dodajBledy(bledyOczekujace);
    bledyOczekujace.clear();
}

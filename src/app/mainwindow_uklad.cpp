// The main window's menus, window layout and settings record, the language
// switch and the file commands.
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/listaplikow.h"
#include "app/minimumokna.h"
#include "app/plikielementow.h"
#include "app/plikiustawien.h"
#include "app/wyborpliku.h"
#include "element/widgettestyelementu.h"
#include "help/dialoggenialnapomoc.h"
#include "line/dialogreset.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetlinia.h"
#include "line/widgettesty.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "windows/dialogczypowtorz.h"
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

#include <QCoreApplication>
#include <QDebug>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString plikKonfiguracji = QStringLiteral("config.xml");
const QString plikAngielski = QStringLiteral("lumeno_en.qm");
}

// The thirteen entries of the Okna menu with the status flags of their windows.
QList<MainWindow::WpisOkna> MainWindow::wpisyOkien() const
{
    return {
        {ui->actionKonfiguracjaLinii, &StanProgramu::pokazKonfiguracjeLinii},
        {ui->actionKonfiguracjaElementow, &StanProgramu::pokazKonfiguracjeElementow},
        {ui->actionTesty_linii, &StanProgramu::pokazTestyLinii},
        {ui->actionTestyElementu, &StanProgramu::pokazTestyElementu},
        {ui->actionZasi_g_czujek_radiowych, &StanProgramu::pokazTestZasiegu},
        {ui->actionTest_sygnalizator_w, &StanProgramu::pokazTestSygnalizatorow},
        {ui->actionFunkcja_wys_ana, &StanProgramu::pokazFunkcjeWyslana},
        {ui->actionFunkcja_odebrana, &StanProgramu::pokazFunkcjeOdebrana},
        {ui->actionFunkcja_auto_w_asne, &StanProgramu::pokazAutoWlasne},
        {ui->actionFunkcja_auto_odpowiedz, &StanProgramu::pokazAutoOdpowiedz},
        {ui->actionFunkcja_r_czna, &StanProgramu::pokazFunkcjeReczna},
        {ui->actionOkno_autozapis_w, &StanProgramu::pokazOknoZapisow},
        {ui->actionW_cz_nas_uch_5, &StanProgramu::pokazWlaczNasluch},
    };
}

bool MainWindow::menuDostepne(QAction* akcja) const
{
    // A disabled entry still triggers when called from code: while a way out
    // runs only the end of the program is taken.
    return krokWyjscia == KrokWyjscia::Brak || akcja == ui->actionZako_cz;
}

void MainWindow::onMenuPlik(QAction* akcja)
{
    if (!menuDostepne(akcja))
        return;
    if (akcja == ui->actionOtw_rz_schemat) {
        otworzSesje();
    } else if (akcja == ui->actionZapisz_schemat) {
        zapiszSesje();
    } else if (akcja == ui->actionZapisz_elementy) {
        zapiszElementy();
    } else if (akcja == ui->actionZapisz_elementy_txt) {
        zapiszElementyTekst();
    } else if (akcja == ui->actionReset_programu) {
        // The restart replaces the menu whose signal is being delivered:
        // it runs once the event loop has finished with it. What the
        // windows switched on at the line is switched off first, while the
        // link still exists.
        zakonczPraceNaLinii(&MainWindow::restartuj);
    } else if (akcja == ui->actionZako_cz) {
        zakonczPraceNaLinii(&MainWindow::zakoncz);
    }
}

void MainWindow::onMenuKomunikacja(QAction* akcja)
{
    if (!menuDostepne(akcja))
        return;
    // The dialog closes the port the moment another one is picked.
    if (akcja == ui->actionDevices)
        zakonczPraceNaLinii(&MainWindow::otworzDialogPortu);
    else if (akcja == ui->actionWyb_r_jezyka)
        otworzDialogJezyka();
}

void MainWindow::onMenuKvt_8000(QAction* akcja)
{
    if (!menuDostepne(akcja))
        return;
    if (akcja == ui->actionOd_wie_status)
        otworzDialogPowtarzania();
    else if (akcja == ui->actionReset_KVT_8000)
        otworzDialogResetu();
}

void MainWindow::onMenuOkno(QAction* akcja)
{
    // The check mark the trigger moved goes back from the flags (odzwierciedlFlagi).
    if (!menuDostepne(akcja))
        return;
    for (const WpisOkna& w : wpisyOkien())
        stan.*w.flaga = w.akcja->isChecked() ? 1 : 0;
    zbudujUklad();
    zapiszKonfiguracje(1);
}

void MainWindow::onMenuPomoc(QAction* akcja)
{
    if (!menuDostepne(akcja))
        return;
    if (akcja == ui->actionInfo)
        otworzDialogInfo();
    else if (akcja == ui->actionPomoc)
        otworzPomoc();
}

void MainWindow::otworzDialogPowtarzania()
{
    auto* okno = new DialogCzyPowtorz(this);
    connect(okno, &QDialog::accepted, this, &MainWindow::okresyZatwierdzone);
    okno->ustawOkres(&stan.okresStatusu);
    okno->show();
}

void MainWindow::okresyZatwierdzone()
{
    ui->actionOd_wie_status->setChecked(stan.okresStatusu.wlaczone != 0);
}

void MainWindow::otworzDialogResetu()
{
    auto* okno = new DialogReset(this);
    connect(okno, &QDialog::accepted, this, &MainWindow::resetZatwierdzony);
    connect(okno, &QDialog::rejected, this, &MainWindow::resetOdrzucony);
    okno->ustawStanIModul(&stan, biezacyModul());
    okno->show();
}

void MainWindow::otworzPomoc()
{
    auto* okno = new DialogGenialnaPomoc(this, angielski ? QStringLiteral("gb") : QStringLiteral("pl"));
    okno->show();
}

void MainWindow::zbierzUstawienia()
{
    FlagiOkien& f = ustawienia.flagi;
    f.oknoAutokonfiguracja = ui->actionKonfiguracjaElementow->isChecked();
    f.oknoTestyLinii = ui->actionTesty_linii->isChecked();
    f.oknoStatus = ui->actionKonfiguracjaLinii->isChecked();
    f.oknoZasiegRAV = ui->actionZasi_g_czujek_radiowych->isChecked();
    f.oknoFunkcjaSerwisowa = ui->actionTestyElementu->isChecked();
    f.oknoTestySygnalizatorow = ui->actionTest_sygnalizator_w->isChecked();
    ustawienia.konfig_port = port->portName();
    ustawienia.konfig_transFile_filename = jezyk.plik;
    ustawienia.konfig_transFile_directory = jezyk.katalog;
    if (ustawienia.konfig_expert) {
        f.funkcjaWyslana = ui->actionFunkcja_wys_ana->isChecked();
        f.funkcjaOdebrana = ui->actionFunkcja_odebrana->isChecked();
        f.funkcjaAutoWlasne = ui->actionFunkcja_auto_w_asne->isChecked();
        f.funkcjaAutoOdpowiedz = ui->actionFunkcja_auto_odpowiedz->isChecked();
        f.funkcjaReczna = ui->actionFunkcja_r_czna->isChecked();
        f.wlaczNasluch = ui->actionW_cz_nas_uch_5->isChecked();
        f.oknoZapis = ui->actionOkno_autozapis_w->isChecked();
        f.odpowiedz_ramka = oknoOdpowiedz->ramkiWidoczne();
        f.odpytaj_ramka = oknoOdpytaj->ramkiWidoczne();
    }
    f.autoodpowiedz_ramka = oknoAutoOdpowiedz->ramkiWidoczne();
    f.autowlasne_ramka = oknoAutoWlasne->ramkiWidoczne();
    ustawienia.zrzutAutokonfiguracji = oknoAutokonfiguracja->zrzutAutokonfiguracji();
}

void MainWindow::zastosujUstawienia()
{
    const FlagiOkien& f = ustawienia.flagi;
    ui->actionKonfiguracjaElementow->setChecked(f.oknoAutokonfiguracja);
    ui->actionTesty_linii->setChecked(f.oknoTestyLinii);
    ui->actionKonfiguracjaLinii->setChecked(f.oknoStatus);
    ui->actionZasi_g_czujek_radiowych->setChecked(f.oknoZasiegRAV);
    ui->actionTestyElementu->setChecked(f.oknoFunkcjaSerwisowa);
    ui->actionTest_sygnalizator_w->setChecked(f.oknoTestySygnalizatorow);

    stan.pokazKonfiguracjeElementow = f.oknoAutokonfiguracja;
    stan.pokazKonfiguracjeLinii = f.oknoStatus;
    stan.pokazTestyElementu = f.oknoFunkcjaSerwisowa;
    stan.pokazTestyLinii = f.oknoTestyLinii;
    stan.pokazTestZasiegu = f.oknoZasiegRAV;
    stan.pokazTestSygnalizatorow = f.oknoTestySygnalizatorow;
    stan.pokazFunkcjeWyslana = f.funkcjaWyslana;
    stan.pokazFunkcjeOdebrana = f.funkcjaOdebrana;
    stan.pokazFunkcjeReczna = f.funkcjaReczna;
    stan.pokazWlaczNasluch = f.wlaczNasluch;
    stan.pokazOknoZapisow = f.oknoZapis;
    // The automatic logs too: in expert mode the dispatch mirrors these flags
    // into their menu entries at the first frame, and left at 0 they would
    // untick the windows the file ticked (and lose the setting on the next write).
    stan.pokazAutoWlasne = f.funkcjaAutoWlasne;
    stan.pokazAutoOdpowiedz = f.funkcjaAutoOdpowiedz;

    jezyk.plik = ustawienia.konfig_transFile_filename;
    jezyk.katalog = ustawienia.konfig_transFile_directory;

    const QList<QPair<QAction*, unsigned char>> funkcyjne = {
        {ui->actionOkno_autozapis_w, f.oknoZapis},
        {ui->actionFunkcja_wys_ana, f.funkcjaWyslana},
        {ui->actionFunkcja_odebrana, f.funkcjaOdebrana},
        {ui->actionFunkcja_auto_w_asne, f.funkcjaAutoWlasne},
        {ui->actionFunkcja_auto_odpowiedz, f.funkcjaAutoOdpowiedz},
        {ui->actionFunkcja_r_czna, f.funkcjaReczna},
        {ui->actionW_cz_nas_uch_5, f.wlaczNasluch},
    };
    for (const auto& para : funkcyjne) {
        if (ustawienia.konfig_expert)
            para.first->setChecked(para.second);
        else
            ui->menuOkno->removeAction(para.first);
    }

    oknoAutoOdpowiedz->ustawRamkiWidoczne(f.autoodpowiedz_ramka != 0);
    oknoAutoWlasne->ustawRamkiWidoczne(f.autowlasne_ramka != 0);
    oknoOdpowiedz->ustawRamkiWidoczne(f.odpowiedz_ramka != 0);
    oknoOdpytaj->ustawRamkiWidoczne(f.odpytaj_ramka != 0);
}

void MainWindow::przeniesOkna()
{
    // Out of the old tree before it is deleted: the windows live on.
    const QList<QWidget*> okna = {oknoStatus, oknoAutokonfiguracja, oknoTesty, oknoTestyElementu,
                                  oknoZasiegRAV, oknoTestyAku, oknoOdpytaj, oknoOdpowiedz,
                                  oknoAutoWlasne, oknoAutoOdpowiedz, oknoFunkcja, oknoWlaczNasluch,
                                  oknoKonfig, oknoLinia, oknoPlikOtworz};
    for (QWidget* okno : okna) {
        if (okno->parentWidget())
            okno->setParent(nullptr);
    }
    for (WidgetPlikZapis* strona : stronyZapisow) {
        if (strona && strona->parentWidget())
            strona->setParent(nullptr);
    }
}

void MainWindow::zbudujUklad()
{
    QWidget* stary = oknoMdi->widget();
    przeniesOkna();

    auto dodaj = [](QSplitter* s, QWidget* w, int rozciagniecie) {
        s->addWidget(w);
        s->setStretchFactor(s->count() - 1, rozciagniecie);
        w->show();
    };

    auto* lewa = new QSplitter(Qt::Vertical);
    dodaj(lewa, oknoLinia, 1);

    auto* narzedzia = new QSplitter(Qt::Horizontal);
    const QList<QPair<QAction*, QWidget*>> wierszNarzedzi = {
        {ui->actionKonfiguracjaLinii, oknoStatus},
        {ui->actionKonfiguracjaElementow, oknoAutokonfiguracja},
        {ui->actionTesty_linii, oknoTesty},
        {ui->actionTestyElementu, oknoTestyElementu},
        {ui->actionZasi_g_czujek_radiowych, oknoZasiegRAV},
        {ui->actionTest_sygnalizator_w, oknoTestyAku},
    };
    for (const auto& p : wierszNarzedzi) {
        if (p.first->isChecked())
            dodaj(narzedzia, p.second, 1);
    }
    if (narzedzia->count() > 0)
        narzedzia->setStretchFactor(narzedzia->count() - 1, 5);

    auto* funkcje = new QSplitter(Qt::Horizontal);
    if (ui->actionOkno_autozapis_w->isChecked())
        dodaj(funkcje, panelZapisanychPlikow(), 1);
    const QList<QPair<QAction*, QWidget*>> wierszFunkcji = {
        {ui->actionFunkcja_wys_ana, oknoOdpytaj},
        {ui->actionFunkcja_odebrana, oknoOdpowiedz},
        {ui->actionFunkcja_auto_w_asne, oknoAutoWlasne},
        {ui->actionFunkcja_auto_odpowiedz, oknoAutoOdpowiedz},
        {ui->actionFunkcja_r_czna, oknoFunkcja},
        {ui->actionW_cz_nas_uch_5, oknoWlaczNasluch},
    };
    for (const auto& p : wierszFunkcji) {
        if (p.first->isChecked())
            dodaj(funkcje, p.second, 1);
    }

    auto* komunikaty = new QSplitter(Qt::Horizontal);
    dodaj(komunikaty, oknoKonfig, 1);

    for (QSplitter* s : {lewa, narzedzia, funkcje, komunikaty})
        pilnujMinimumOkien(s);

    auto* prawa = new QSplitter(Qt::Vertical);
    prawa->addWidget(narzedzia);
    prawa->addWidget(funkcje);
    prawa->addWidget(komunikaty);

    auto* korzen = new QSplitter(Qt::Horizontal);
    korzen->setObjectName(QStringLiteral("ukladOkien"));
    korzen->addWidget(lewa);
    korzen->addWidget(prawa);
    korzen->setStretchFactor(0, 1);
    korzen->setStretchFactor(1, 1);

    // The windows keep the room their contents need: what does not fit
    // beside each other scrolls, instead of being squeezed until lists are
    // a few pixels high and texts are cut.
    auto* przewijanie = new QScrollArea;
    przewijanie->setObjectName(QStringLiteral("przewijanieOkien"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(korzen);

    oknoMdi->setWidget(przewijanie);
    oknoMdi->setOption(QMdiSubWindow::RubberBandResize);
    // At once, not when the sub-window's layout gets round to it.
    korzen->show();
    przewijanie->show();
    oknoMdi->show();
    delete stary;
}

QWidget* MainWindow::panelZapisanychPlikow()
{
    auto* zakladki = new QTabWidget;
    zakladki->setObjectName(QStringLiteral("tabWidgetZapisy"));
    zakladki->setTabPosition(QTabWidget::North);
    // A page whose entry "Usuń" freed goes with it, even when the entry has
    // been taken again since (the same file opened anew, to drop the page's
    // edits): a file listed anew gets a page of its own that reads it.
    for (int i = 0; i < ListaPlikow::pojemnosc; ++i) {
        if (stronyZapisow[i] && (stronyZapisow[i]->zwolniona() || listaPlikow->sciezka(i).isEmpty())) {
            delete stronyZapisow[i];
            stronyZapisow[i] = nullptr;
            sciezkiStron[i].clear();
        }
    }
    const int uzyte = listaPlikow->liczba();
    int strony = 0;
    for (int i = 0; i < ListaPlikow::pojemnosc && strony < uzyte; ++i) {
        const QString sciezka = listaPlikow->sciezka(i);
        if (sciezka.isEmpty())
            continue;
        // A page is loaded when it is made (or its entry now names another
        // file), not on every rebuild: a rebuild must not throw away what
        // the user typed into a page and has not saved yet.
        if (!stronyZapisow[i])
            stronyZapisow[i] = new WidgetPlikZapis;
        if (sciezkiStron[i] != sciezka) {
            sciezkiStron[i] = sciezka;
            stronyZapisow[i]->wczytajPlik(sciezka);
        }
        stronyZapisow[i]->ustawWpis(listaPlikow, i);
        ++strony;
        zakladki->addTab(stronyZapisow[i], listaPlikow->nazwaPliku(i) + QStringLiteral(",%1").arg(strony));
    }
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panelZapisanychPlikow"));
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(1);
    uklad->addWidget(oknoPlikOtworz);
    oknoPlikOtworz->show();
    uklad->addWidget(zakladki);
    return panel;
}

bool MainWindow::zapiszKonfiguracje(int zapis)
{
    ui->mdiArea3->tileSubWindows();
    if (zapis != 1)
        return true;
    if (odrzuconaKonfiguracjaNaMiejscu)
        return false;
    zbierzUstawienia();
    const WynikZapisu wynik = zapiszPlikUstawien(plikKonfiguracji, &ustawienia);
    if (!wynik.ok) {
        qDebug().noquote() << QStringLiteral("Otwarcie pliku konfiguracji HWZ nie powiodło się.");
        pokazOstrzezenie(tr("Recent Files"), wynik.komunikat);
        return false;
    }
    if (!wynik.komunikat.isEmpty())
        pokazOstrzezenie(tr("Recent Files"), wynik.komunikat);
    return true;
}

void MainWindow::ustawDostepnoscMenu(bool w)
{
    // "Zakończ" is always on offer: the end joins whatever runs. While a way
    // out runs nothing else is, whatever the busy dialog's end gives back.
    const bool dostepne = w && krokWyjscia == KrokWyjscia::Brak;
    const QList<QAction*> akcje = {
        ui->actionKonfiguracjaElementow, ui->actionKonfiguracjaLinii, ui->actionTestyElementu,
        ui->actionTesty_linii, ui->actionZasi_g_czujek_radiowych, ui->actionTest_sygnalizator_w,
        ui->actionInfo, ui->actionPomoc, ui->actionOd_wie_status, ui->actionReset_KVT_8000,
        ui->actionDevices, ui->actionWyb_r_jezyka, ui->actionOtw_rz_schemat, ui->actionZapisz_schemat,
        ui->actionZapisz_elementy, ui->actionZapisz_elementy_txt, ui->actionReset_programu,
    };
    for (QAction* a : akcje)
        a->setEnabled(dostepne);
}

void MainWindow::wyczyscUklad(QLayout* uklad)
{
    if (!uklad) {
        // The main window's own frame: the central widget, the menu bar and
        // the tool bar go, so that the form can be set up again.
        delete takeCentralWidget();
        if (QMenuBar* pasek = menuWidget() ? qobject_cast<QMenuBar*>(menuWidget()) : nullptr) {
            setMenuWidget(nullptr);
            pasek->deleteLater();
        }
        for (QToolBar* pasek : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            removeToolBar(pasek);
            delete pasek;
        }
        return;
    }
    while (QLayoutItem* element = uklad->takeAt(0)) {
        if (QWidget* w = element->widget())
            delete w;
        else if (QLayout* zagniezdzony = element->layout())
            wyczyscUklad(zagniezdzony);
        delete element;
    }
}

void MainWindow::paintEvent(QPaintEvent* zdarzenie)
{
    // Keeps the one sub-window spread over the whole MDI area.
    zapiszKonfiguracje(0);
    QMainWindow::paintEvent(zdarzenie);
}

void MainWindow::wczytajTlumaczenia(QTranslator* tlumacz, UstawieniaJezyka j)
{
    QCoreApplication::removeTranslator(tlumacz);
    QCoreApplication::removeTranslator(&tlumaczQt);
    const QString katalog = j.katalog + QStringLiteral("/translations");
    if (tlumacz->load(j.plik, katalog))
        QCoreApplication::installTranslator(tlumacz);
    else
        qDebug().noquote() << QStringLiteral("Nie udało się załadować pliku tlumaczeń ") + j.plik;
    const QString plikQt = QStringLiteral("qtbase_") + j.plik.right(5);
    if (tlumaczQt.load(plikQt, katalog))
        QCoreApplication::installTranslator(&tlumaczQt);
    else
        qDebug().noquote() << QStringLiteral("Nie udało się załadowac pliku tlumaczen ") + plikQt;
}

void MainWindow::changeEvent(QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::LanguageChange && oknoKonfig && !BlokadaSilnika::trzymana()) {
        BlokadaSilnika blokada;
        angielski = jezyk.plik == plikAngielski ? 1 : 0;
        // The status request tells the tester which language to use.
        ModulCentrali* m = biezacyModul();
        for (int i = 0; i < m->liczbaFunkcji(); ++i) {
            Funkcja* f = m->funkcja(i);
            if (f->rodzaj() == 6)
                f->ustawDaneSlotu(f->daneDomyslne() + QStringLiteral(" %1").arg(angielski, 0, 16), 0);
        }
        oknoOdpytaj->przetlumacz();
        oknoOdpowiedz->przetlumacz();
        oknoAutoOdpowiedz->przetlumacz();
        oknoAutoWlasne->przetlumacz();
        oknoWlaczNasluch->przetlumacz();
        oknoUstawTrybp->przetlumacz();
        oknoModulFunkcja->przetlumacz();
        oknoKonfig->przetlumacz();
        oknoTestyElementu->przetlumacz();
        oknoStatus->przetlumacz();
        oknoZasiegRAV->przetlumacz();
        oknoTestyAku->przetlumacz();
        oknoAutokonfiguracja->przetlumacz();
        oknoTesty->przetlumacz();
        oknoLinia->przetlumacz();
        oknoFunkcja->przetlumacz();
        oknoPlikOtworz->przetlumacz();
        for (WidgetPlikZapis* strona : stronyZapisow) {
            if (strona)
                strona->przetlumacz();
        }
        ui->retranslateUi(this);
        const QLatin1Char zero('0');
        const QString tekstWersji = tr("KORVO.Tester v %1.%2.%3.%4")
                                        .arg(wersja.bajt[0] >> 4)
                                        .arg(wersja.bajt[0] & 0x0f)
                                        .arg(wersja.bajt[1], 2, 10, zero)
                                        .arg(wersja.bajt[2], 2, 10, zero);
        ui->lineEditWersja->setText(tekstWersji);
        // 150 px hold the text in the tester's usual small font; a larger
        // font must not cut its beginning off.
        const int potrzebne = ui->lineEditWersja->fontMetrics().horizontalAdvance(tekstWersji) + 12;
        ui->lineEditWersja->setMinimumWidth(qMin(potrzebne, 400));
        ui->lineEditWersja->setMaximumWidth(qMax(150, potrzebne));
    }
    if (zdarzenie->type() == QEvent::LanguageChange) {
        // A help window left open reads its pages again in the new language;
        // it shares nothing with the link, so not under the engine lock.
        const QString kodPomocy = jezyk.plik == plikAngielski ? QStringLiteral("gb") : QStringLiteral("pl");
        for (QObject* dziecko : children()) {
            if (auto* pomoc = dynamic_cast<DialogGenialnaPomoc*>(dziecko))
                pomoc->ustawJezyk(kodPomocy);
        }
    }
    QMainWindow::changeEvent(zdarzenie);
}

int MainWindow::otworzSesje()
{
    const QString nazwa = wybierzPlikDoOtwarcia(this, tr("Otwórz"), QStringLiteral("*.xml"));
    if (nazwa.isEmpty())
        return 0;
    return wczytajSesje(nazwa);
}

int MainWindow::wczytajSesje(const QString& nazwa)
{
    QString komunikat;
    switch (wczytajPlikUstawien(nazwa, &ustawienia, &komunikat)) {
    case WynikOdczytu::BladOtwarcia:
        pokazOstrzezenie(tr("Recent Files"), komunikat);
        return 0;
    case WynikOdczytu::BladSkladni:
        // Nothing of it was taken: the user must not take that for a load.
        pokazOstrzezenie(tr("Recent Files"), tr("Nie można otworzyć sesji z pliku %1:\n%2").arg(nazwa, komunikat));
        return 0;
    case WynikOdczytu::Wczytano:
        break;
    }
    zastosujUstawienia();
    zbudujUklad();
    zapiszKonfiguracje(1);
    return 1;
}

int MainWindow::zapiszSesje()
{
    const QString nazwa = wybierzPlikDoZapisu(this, tr("Zapisz"), tr("project file") + QStringLiteral(" (*.xml)"));
    return nazwa.isEmpty() ? 0 : zapiszSesjeDo(nazwa);
}

int MainWindow::zapiszSesjeDo(const QString& nazwa)
{
    zbierzUstawienia();
    return pokazWynikZapisu(zapiszPlikUstawien(nazwa, &ustawienia));
}

int MainWindow::zapiszElementy()
{
    const QString nazwa = wybierzPlikDoZapisu(this, tr("Zapisz"), tr("configuration file") + QStringLiteral(" (*.kvt)"));
    return nazwa.isEmpty() ? 0 : zapiszElementyDo(nazwa);
}

int MainWindow::zapiszElementyDo(const QString& nazwa)
{
    WynikZapisu wynik;
    {
        BlokadaSilnika blokada;
        wynik = zapiszPlikElementow(nazwa, biezacyModul());
    }
    return pokazWynikZapisu(wynik);
}

int MainWindow::zapiszElementyTekst()
{
    const QString nazwa = wybierzPlikDoZapisu(this, tr("Zapisz"), tr("configuration file") + QStringLiteral(" (*.txt)"));
    return nazwa.isEmpty() ? 0 : zapiszElementyTekstDo(nazwa);
}

int MainWindow::zapiszElementyTekstDo(const QString& nazwa)
{
    WynikZapisu wynik;
    {
        BlokadaSilnika blokada;
        wynik = ::zapiszElementyTekst(nazwa, biezacyModul());
    }
    return pokazWynikZapisu(wynik);
}

int MainWindow::pokazWynikZapisu(const WynikZapisu& wynik)
{
    // A saved file can have its word too (a folder not synced).
    if (!wynik.komunikat.isEmpty())
        pokazOstrzezenie(tr("Recent Files"), wynik.komunikat);
    return wynik.ok ? 1 : 0;
}

void MainWindow::pokazOstrzezenie(const QString& tytul, const QString& tekst)
{
    auto* okno = new QMessageBox(QMessageBox::Warning, tytul, tekst, QMessageBox::Ok, this);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->open();
}

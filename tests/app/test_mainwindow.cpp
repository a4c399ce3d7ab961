// The main window as the user meets it: the start-up dialogs one after the
// other, "Restart programu", the Okna menu with its settings and layout,
// expert mode, the language switch, the refresh's requests and the file
// commands. Real widgets under the offscreen platform; the link is idle.
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/blokadasilnika.h"
#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/dialogtranslator.h"
#include "app/listaplikow.h"
#include "app/realtime.h"
#include "element/widgettestyelementu.h"
#include "help/dialoggenialnapomoc.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgetlinia.h"
#include "line/widgettesty.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "link/bufory.h"
#include "link/funkcja.h"
#include "link/konwersje.h"
#include "link/modulcentrali.h"
#include "pomocnicyokna.h"
#include "straznikfifo.h"
#include "narzedzia.h"
#include "support/ramkisymulatora.h"
#include "support/uprawnienia.h"
#include "wierszpodstrace.h"
#include "windows/widgetautoodpowiedz.h"
#include "windows/widgetautowlasne.h"
#include "windows/widgetfunkcja.h"
#include "windows/widgetkonfig.h"
#include "windows/widgetodpowiedz.h"
#include "windows/widgetodpytaj.h"
#include "windows/widgetplikotworz.h"
#include "windows/widgetplikzapis.h"
#include "windows/widgetstatus.h"
#include "windows/oknafunkcji.h"
#include "windows/widgetwlacznasluch.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// How many slots a signal reaches: a handler connected twice would run twice
// per period. QObject::receivers is protected; naming it through a derived
// class gives a pointer that works on any object.
struct Odbiorcy : QObject
{
    static int ile(const QObject* o, const char* sygnal)
    {
        return (o->*(&Odbiorcy::receivers))(sygnal);
    }
};

// The windows of one row of the layout, by class (the saved-files panel by
// its object name).
QStringList oknaWiersza(QSplitter* wiersz)
{
    QStringList nazwy;
    for (int i = 0; i < wiersz->count(); ++i) {
        QWidget* w = wiersz->widget(i);
        nazwy << (w->objectName() == QLatin1String("panelZapisanychPlikow")
                      ? w->objectName()
                      : QString::fromLatin1(w->metaObject()->className()));
    }
    return nazwy;
}

// The data blocks waiting in the transmit ring, oldest first (taken out).
QStringList wKolejce(BuforRamek* bufor)
{
    QStringList dane;
    quint8 ramka[BuforRamek::rozmiarSlotu + 1];
    quint8 d[BuforRamek::rozmiarSlotu + 1];
    int n = 0;
    int m = 0;
    while (bufor->pobierzWysylana(ramka, &n, d, &m) != 0) {
        // A whole frame of the program around its data.
        if (n != m + 16 || ramka[0] != 0x02 || memcmp(ramka + 13, d, size_t(m)) != 0)
            dane << QStringLiteral("(not a frame of its data)");
        else
            dane << tekstHex(d, m);
    }
    return dane;
}

// A frame of the tester into the receive ring, as the port handler puts it.
void dodajOdebrana(BuforRamek* bufor, const QByteArray& dane)
{
    symulator::RamkaSymulatora r;
    r.nadawca = symulator::adresTestera(0x23);
    r.odbiorca = symulator::adresProgramu;
    r.dane = dane;
    const QByteArray ramka = symulator::zbudujRamke(r);
    bufor->dodajOdebrana(reinterpret_cast<const quint8*>(ramka.constData()), ramka.size(),
                         reinterpret_cast<const quint8*>(dane.constData()), dane.size());
}
}

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void etapyStartu_data();
    void etapyStartu();
    void startZKonfiguracjaFifo();
    void odrzuconaKonfiguracja_data();
    void odrzuconaKonfiguracja();
    void dialogPortuDwaRazy();
    void restart();
    void restartBezTlumaczenia();

    void ustawieniaIUklad_data();
    void ustawieniaIUklad();
    void odznaczenieOknaZMenu();
    void zbieranieUstawien_data();
    void zbieranieUstawien();
    void oknaAutomatyczneZPlikuEksperta();
    void przyciskZamknijUsuwaOkno();
    void zamkniecieOknaMdiNieUsuwaOkien();
    void panelZapisanychPlikow();
    void usunIOtworzTenSamPlik();

    void zmianaJezyka();
    void pomocIInfo();

    void zadanieResetu();
    void blokadaNarzedziIOknoZajetosci();
    void koniecOknaZajetosci_data();
    void koniecOknaZajetosci();
    void czyszczenieBuforow();
    void listaPowtarzanychIOkresStatusu();
    void blokadaOkienWstrzymujeWatek();
    void kolejkowanieOdStartuSilnika();

    void katalogPobieranUsuwany();
    void plikiSesjiIElementow();
    void zapisBezUtrwaleniaFolderu_data();
    void zapisBezUtrwaleniaFolderu();
    void odrzuconaSesja_data();
    void odrzuconaSesja();
    void zakonczenie();


private:
    MainWindow* uruchom(const UstawieniaProgramu* u);
    bool przejdzStart();
    QSplitter* wiersz(int i) const;
    bool wUkladzie(QWidget* w) const;
    Funkcja* funkcjaRodzaju(int rodzaj) const;
    void zatrzymajSilnik();

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<MainWindow> m_okno;
};

void TestMainWindow::init()
{
    m_katalog = std::make_unique<KatalogRoboczy>();
}

void TestMainWindow::cleanup()
{
    m_okno.reset();
    sprzatnijOkna();
    m_katalog.reset();
}

MainWindow* TestMainWindow::uruchom(const UstawieniaProgramu* u)
{
    if (u && !zapiszKonfiguracjeTestu(*u))
        return nullptr;
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    return m_okno.get();
}

// From a settings file that names a translation to the running link.
bool TestMainWindow::przejdzStart()
{
    const QString powod = zamknijDialogiStartu(m_okno.get());
    if (!powod.isEmpty())
        qWarning("%s", qPrintable(powod));
    return powod.isEmpty() && m_okno->timerNadawania.isActive();
}

QSplitter* TestMainWindow::wiersz(int i) const
{
    auto* korzen = m_okno->oknoMdi->findChild<QSplitter*>(QStringLiteral("ukladOkien"));
    auto* prawa = qobject_cast<QSplitter*>(korzen->widget(1));
    return qobject_cast<QSplitter*>(prawa->widget(i));
}

bool TestMainWindow::wUkladzie(QWidget* w) const
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (p == m_okno->oknoMdi)
            return w->isVisible();
    }
    return false;
}

Funkcja* TestMainWindow::funkcjaRodzaju(int rodzaj) const
{
    ModulCentrali* m = m_okno->biezacyModul();
    for (int i = 0; i < m->liczbaFunkcji(); ++i) {
        if (m->funkcja(i)->rodzaj() == rodzaj)
            return m->funkcja(i);
    }
    return nullptr;
}

// The worker and the timers stop, so a test can drive the handlers itself.
void TestMainWindow::zatrzymajSilnik()
{
    m_okno->watek->zatrzymaj();
    m_okno->watek->wait();
    m_okno->timerNadawania.stop();
    m_okno->timerOdbioru.stop();
    m_okno->timerOdswiezania.stop();
}

void TestMainWindow::etapyStartu_data()
{
    QTest::addColumn<bool>("zKonfiguracja");
    QTest::addColumn<bool>("jezykZaakceptowany");

    QTest::newRow("bez config.xml, język wybrany") << false << true;
    QTest::newRow("bez config.xml, wybór języka anulowany") << false << false;
    QTest::newRow("tłumaczenie w config.xml") << true << true;
}

void TestMainWindow::etapyStartu()
{
    QFETCH(bool, zKonfiguracja);
    QFETCH(bool, jezykZaakceptowany);
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(zKonfiguracja ? &u : nullptr);
    QVERIFY(okno);

    if (!zKonfiguracja) {
        DialogTranslator* jezyk = czekajNaOkno<DialogTranslator>(okno);
        QVERIFY(jezyk);
        QTest::qWait(300);
        QCOMPARE(ileWidocznych<DialogInfo>(okno), 0);
        if (!jezykZaakceptowany) {
            jezyk->reject();
            QTest::qWait(400);
            QCOMPARE(okno->etapStartu, 255);
            QCOMPARE(ileWidocznych<DialogInfo>(okno), 0);
            QCOMPARE(ileWidocznych<DialogDevices>(okno), 0);
            QVERIFY(!okno->timerNadawania.isActive());
            QVERIFY(!okno->timerOdbioru.isActive());
            QVERIFY(!QFile::exists(QStringLiteral("config.xml")));
            return;
        }
        jezyk->accept();
        // The choice is saved at once.
        QTRY_VERIFY(QFile::exists(QStringLiteral("config.xml")));
        QCOMPARE(wczytajKonfiguracjeTestu().konfig_transFile_filename, QStringLiteral("lumeno_pl.qm"));
    } else {
        QCOMPARE(ileWidocznych<DialogTranslator>(okno), 0);
    }

    DialogInfo* info = czekajNaOkno<DialogInfo>(okno);
    QVERIFY(info);
    QCOMPARE(okno->etapStartu, 255);
    QCOMPARE(ileWidocznych<DialogDevices>(okno), 0);
    info->reject();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(okno);
    QVERIFY(porty);
    QCOMPARE(okno->etapStartu, 0);
    QVERIFY(!okno->timerNadawania.isActive());
    porty->accept();
    QVERIFY(okno->timerNadawania.isActive());
    QVERIFY(okno->timerOdbioru.isActive());
    QCOMPARE(okno->timerNadawania.interval(), 50);
    QCOMPARE(okno->timerOdbioru.interval(), 20);
    QCOMPARE(okno->timerOdswiezania.interval(), 100);

    // "Info" from the menu later: closing it does not open the port dialog.
    okno->ui->actionInfo->trigger();
    info = czekajNaOkno<DialogInfo>(okno);
    QVERIFY(info);
    info->accept();
    QTest::qWait(400);
    QCOMPARE(ileWidocznych<DialogDevices>(okno), 0);
    QCOMPARE(okno->etapStartu, 0);
}

void TestMainWindow::dialogPortuDwaRazy()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    okno->ui->actionDevices->trigger();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(okno);
    QVERIFY(porty);
    porty->accept();

    for (const QTimer* t : {&okno->timerNadawania, &okno->timerOdbioru, &okno->timerOdswiezania})
        QCOMPARE(Odbiorcy::ile(t, SIGNAL(timeout())), 1);
    // One transmit tick per period: every timeout adds exactly one to the
    // ticks without a frame.
    {
        BlokadaSilnika blokada;
        okno->stan.taktyBezRamki = 0;
    }
    QSignalSpy takty(&okno->timerNadawania, &QTimer::timeout);
    QTRY_VERIFY(takty.count() >= 10);
    QTest::qWait(0);
    BlokadaSilnika blokada;
    QCOMPARE(okno->stan.taktyBezRamki, takty.count());
}

void TestMainWindow::restart()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    const int pelneMenu = 19;
    // Not in expert mode: the function entries are gone from Okna.
    QCOMPARE(okno->ui->menuOkno->actions().size(), pelneMenu - 7);
    {
        BlokadaSilnika blokada;
        okno->biezacyModul()->ustawWersjeOprogramowania(0x23);
        const quint8 bajty[] = {1, 2, 3};
        okno->buforNadawczy->dodajWysylana(bajty, 3, bajty, 3);
        okno->buforOdbiorczy->dodajOdebrana(bajty, 3, bajty, 3);
    }
    QPointer<WidgetKonfig> stareOkno = okno->oknoKonfig;
    // Expert mode switched on in the file by hand: the restart brings the
    // removed entries back.
    UstawieniaProgramu ekspert = ustawieniaDomyslne();
    ekspert.konfig_expert = 1;
    QVERIFY(zapiszKonfiguracjeTestu(ekspert));

    okno->ui->actionReset_programu->trigger();
    // Deferred out of the menu's own signal.
    QVERIFY(stareOkno);
    QTRY_VERIFY(!stareOkno);
    QVERIFY(okno->krokWyjscia == MainWindow::KrokWyjscia::Brak);

    QCOMPARE(okno->ui->menuOkno->actions().size(), pelneMenu);
    ModulCentrali* m = okno->biezacyModul();
    QCOMPARE(m->typ(), 69);
    QCOMPARE(int(m->numer()), 1);
    QCOMPARE(int(m->wersjaOprogramowania()), 0);
    QCOMPARE(okno->liczbaAktywnych, 1);
    {
        // New rings: the old frames are gone. The transmit ring may already
        // hold what the new line panel sent from its first refresh.
        BlokadaSilnika blokada;
        quint8 ramka[BuforRamek::rozmiarSlotu + 1];
        quint8 dane[BuforRamek::rozmiarSlotu + 1];
        int n = 0;
        int m = 0;
        while (okno->buforNadawczy->pobierzWysylana(ramka, &n, dane, &m) != 0)
            QVERIFY(!(m == 3 && dane[0] == 1 && dane[1] == 2 && dane[2] == 3));
        QCOMPARE(okno->buforOdbiorczy->indeksy().zapis(), 0);
    }
    QVERIFY(!okno->kodeki[0]->czyRamkaGotowa());
    QVERIFY(okno->isMaximized());
    QTRY_VERIFY(okno->oknoKonfig && wUkladzie(okno->oknoKonfig));

    // The translation is named: the stages run again from the about box.
    QVERIFY(przejdzStart());
    for (const QTimer* t : {&okno->timerNadawania, &okno->timerOdbioru, &okno->timerOdswiezania})
        QCOMPARE(Odbiorcy::ile(t, SIGNAL(timeout())), 1);
    QCOMPARE(Odbiorcy::ile(okno->port, SIGNAL(readyRead())), 0);
}

void TestMainWindow::restartBezTlumaczenia()
{
    MainWindow* okno = uruchom(nullptr);
    DialogTranslator* jezyk = czekajNaOkno<DialogTranslator>(okno);
    QVERIFY(jezyk);
    jezyk->reject();
    // Out of the stalled start through "Info", then the port dialog.
    okno->ui->actionInfo->trigger();
    QVERIFY(przejdzStart());

    okno->ui->actionReset_programu->trigger();
    jezyk = czekajNaOkno<DialogTranslator>(okno);
    QVERIFY(jezyk);
    QVERIFY(!okno->timerNadawania.isActive());
    jezyk->accept();
    // The stages run again: about box, port dialog, and the link starts.
    QVERIFY(przejdzStart());
    QVERIFY(okno->timerOdbioru.isActive());
}

void TestMainWindow::ustawieniaIUklad_data()
{
    QTest::addColumn<int>("ekspert");
    QTest::addColumn<QStringList>("flagi");
    QTest::addColumn<QStringList>("wierszNarzedzi");
    QTest::addColumn<QStringList>("wierszFunkcji");

    const QStringList domyslne{"oknoStatus", "oknoAutokonfiguracja", "oknoTestyLinii", "oknoFunkcjaSerwisowa"};
    QTest::newRow("domyślne okna")
        << 0 << domyslne
        << QStringList{"WidgetStatus", "WidgetAutokonfiguracja", "WidgetTesty", "WidgetTestyElementu"}
        << QStringList{};
    QTest::newRow("wszystkie narzędzia")
        << 0 << domyslne + QStringList{"oknoZasiegRAV", "oknoTestySygnalizatorow"}
        << QStringList{"WidgetStatus", "WidgetAutokonfiguracja", "WidgetTesty", "WidgetTestyElementu",
                       "WidgetZasiegRAV", "WidgetTestyAku"}
        << QStringList{};
    QTest::newRow("bez narzędzi") << 0 << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("funkcja wysłana bez trybu eksperta")
        << 0 << QStringList{"oknoTestyLinii", "funkcjaWyslana"} << QStringList{"WidgetTesty"} << QStringList{};
    QTest::newRow("ekspert, wszystkie okna funkcji")
        << 1
        << QStringList{"oknoTestyLinii", "oknoZapis", "funkcjaWyslana", "funkcjaOdebrana", "funkcjaAutoWlasne",
                       "funkcjaAutoOdpowiedz", "funkcjaReczna", "wlaczNasluch"}
        << QStringList{"WidgetTesty"}
        << QStringList{"panelZapisanychPlikow", "WidgetOdpytaj", "WidgetOdpowiedz", "WidgetAutoWlasne",
                       "WidgetAutoOdpowiedz", "WidgetFunkcja", "WidgetWlaczNasluch"};
    QTest::newRow("ekspert, dwa okna funkcji")
        << 1 << QStringList{"oknoStatus", "funkcjaOdebrana", "wlaczNasluch"} << QStringList{"WidgetStatus"}
        << QStringList{"WidgetOdpowiedz", "WidgetWlaczNasluch"};
}

void TestMainWindow::ustawieniaIUklad()
{
    QFETCH(int, ekspert);
    QFETCH(QStringList, flagi);
    QFETCH(QStringList, wierszNarzedzi);
    QFETCH(QStringList, wierszFunkcji);
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = quint8(ekspert);
    ustawFlagi(&u, flagi);
    MainWindow* okno = uruchom(&u);

    QCOMPARE(oknaWiersza(wiersz(0)), wierszNarzedzi);
    QCOMPARE(oknaWiersza(wiersz(1)), wierszFunkcji);
    QCOMPARE(oknaWiersza(wiersz(2)), QStringList{"WidgetKonfig"});
    auto* korzen = okno->oknoMdi->findChild<QSplitter*>(QStringLiteral("ukladOkien"));
    QCOMPARE(oknaWiersza(qobject_cast<QSplitter*>(korzen->widget(0))), QStringList{"WidgetLinia"});
    for (int i = 0; i < wiersz(0)->count(); ++i)
        QCOMPARE(wiersz(0)->widget(i)->sizePolicy().horizontalStretch(), i == wiersz(0)->count() - 1 ? 5 : 1);

    // Check marks and status flags of every Okna entry follow the file.
    const QList<MainWindow::WpisOkna> wpisy = okno->wpisyOkien();
    for (int i = 0; i < wpisy.size(); ++i) {
        // The six tool windows come first, the seven function windows after.
        const bool wMenu = okno->ui->menuOkno->actions().contains(wpisy[i].akcja);
        QCOMPARE(wMenu, i < 6 || ekspert == 1);
    }
    QCOMPARE(okno->stan.pokazFunkcjeWyslana, quint8(flagi.contains("funkcjaWyslana")));
    QCOMPARE(okno->stan.pokazTestyLinii, quint8(flagi.contains("oknoTestyLinii")));
    QCOMPARE(okno->stan.pokazKonfiguracjeLinii, quint8(flagi.contains("oknoStatus")));
    QCOMPARE(okno->ui->actionFunkcja_wys_ana->isChecked(), ekspert == 1 && flagi.contains("funkcjaWyslana"));
    QCOMPARE(okno->ui->actionTesty_linii->isChecked(), flagi.contains("oknoTestyLinii"));
}

void TestMainWindow::odznaczenieOknaZMenu()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    okno->ui->actionTesty_linii->trigger();
    QCOMPARE(okno->stan.pokazTestyLinii, quint8(0));
    QCOMPARE(oknaWiersza(wiersz(0)),
             (QStringList{"WidgetStatus", "WidgetAutokonfiguracja", "WidgetTestyElementu"}));
    QCOMPARE(okno->oknoTestyElementu->sizePolicy().horizontalStretch(), 5);
    QVERIFY(!okno->oknoTesty->isVisible());
    const UstawieniaProgramu zapisane = wczytajKonfiguracjeTestu();
    QCOMPARE(int(zapisane.flagi.oknoTestyLinii), 0);
    QCOMPARE(int(zapisane.flagi.oknoStatus), 1);
}

void TestMainWindow::zbieranieUstawien_data()
{
    QTest::addColumn<int>("ekspert");
    QTest::newRow("zwykły tryb") << 0;
    QTest::newRow("tryb eksperta") << 1;
}

void TestMainWindow::zbieranieUstawien()
{
    QFETCH(int, ekspert);
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = quint8(ekspert);
    u.flagi.oknoStanLinii = 1;
    u.flagi.okno[2][7] = 1;
    MainWindow* okno = uruchom(&u);
    okno->oknoOdpytaj->ustawRamkiWidoczne(false);
    okno->oknoOdpowiedz->ustawRamkiWidoczne(false);
    okno->oknoAutoOdpowiedz->ustawRamkiWidoczne(false);
    okno->oknoAutoWlasne->ustawRamkiWidoczne(false);
    okno->ui->actionFunkcja_wys_ana->setChecked(true);
    okno->ui->actionW_cz_nas_uch_5->setChecked(true);
    okno->ui->actionZasi_g_czujek_radiowych->setChecked(true);
    QVERIFY(okno->zapiszKonfiguracje(1));

    const UstawieniaProgramu z = wczytajKonfiguracjeTestu();
    QCOMPARE(int(z.konfig_expert), ekspert);
    QCOMPARE(z.konfig_transFile_filename, QStringLiteral("lumeno_pl.qm"));
    QCOMPARE(z.konfig_transFile_directory, katalogProgramu());
    QCOMPARE(int(z.flagi.oknoZasiegRAV), 1);
    // The automatic logs' switches always; the other two and the function
    // entries only in expert mode (otherwise the file's values stay).
    QCOMPARE(int(z.flagi.autoodpowiedz_ramka), 0);
    QCOMPARE(int(z.flagi.autowlasne_ramka), 0);
    QCOMPARE(int(z.flagi.odpytaj_ramka), ekspert ? 0 : 1);
    QCOMPARE(int(z.flagi.odpowiedz_ramka), ekspert ? 0 : 1);
    QCOMPARE(int(z.flagi.funkcjaWyslana), ekspert);
    QCOMPARE(int(z.flagi.wlaczNasluch), ekspert);
    // Never touched: kept as the file had them.
    QCOMPARE(int(z.flagi.oknoStanLinii), 1);
    QCOMPARE(int(z.flagi.okno[2][7]), 1);
}

void TestMainWindow::oknaAutomatyczneZPlikuEksperta()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    ustawFlagi(&u, {"oknoStatus", "funkcjaAutoWlasne", "funkcjaAutoOdpowiedz"});
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    QVERIFY(wUkladzie(okno->oknoAutoWlasne));
    {
        BlokadaSilnika blokada;
        dodajOdebrana(okno->buforOdbiorczy, QByteArray::fromHex("3342"));
    }
    // The first received frame mirrors the flags into the menu: the windows
    // the file ticked stay, and so does the setting.
    QTRY_COMPARE(okno->stan.taktyBezRamki < 3, true);
    QTest::qWait(100);
    QVERIFY(okno->ui->actionFunkcja_auto_w_asne->isChecked());
    QVERIFY(okno->ui->actionFunkcja_auto_odpowiedz->isChecked());
    QVERIFY(wUkladzie(okno->oknoAutoWlasne));
    QVERIFY(wUkladzie(okno->oknoAutoOdpowiedz));
    okno->zapiszKonfiguracje(1);
    QCOMPARE(int(wczytajKonfiguracjeTestu().flagi.funkcjaAutoWlasne), 1);
}

void TestMainWindow::przyciskZamknijUsuwaOkno()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    ustawFlagi(&u, {"oknoStatus", "oknoTestyLinii", "funkcjaWyslana"});
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());

    // A tool window: its flag is mirrored on every dispatch.
    QTest::mouseClick(okno->oknoTesty->findChild<QPushButton*>(QStringLiteral("pushButtonZamknij")), Qt::LeftButton);
    QTRY_VERIFY(!okno->ui->actionTesty_linii->isChecked());
    QVERIFY(!wUkladzie(okno->oknoTesty));
    QCOMPARE(oknaWiersza(wiersz(0)), QStringList{"WidgetStatus"});
    QCOMPARE(int(wczytajKonfiguracjeTestu().flagi.oknoTestyLinii), 0);

    // A function window: only a dispatch that handles a frame mirrors it.
    QTest::mouseClick(okno->oknoOdpytaj->findChild<QPushButton*>(QStringLiteral("pushButtonZamknij")), Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(okno->ui->actionFunkcja_wys_ana->isChecked());
    {
        BlokadaSilnika blokada;
        dodajOdebrana(okno->buforOdbiorczy, QByteArray::fromHex("3142"));
    }
    QTRY_VERIFY(!okno->ui->actionFunkcja_wys_ana->isChecked());
    QVERIFY(!wUkladzie(okno->oknoOdpytaj));
    QCOMPARE(int(wczytajKonfiguracjeTestu().flagi.funkcjaWyslana), 0);
}

void TestMainWindow::zamkniecieOknaMdiNieUsuwaOkien()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QPointer<WidgetKonfig> konfig = okno->oknoKonfig;
    QPointer<WidgetTesty> testy = okno->oknoTesty;
    QVERIFY(!okno->oknoMdi->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(konfig);
    QVERIFY(testy);
    QVERIFY(okno->oknoMdi->isVisible());
    QVERIFY(wUkladzie(konfig));
    // The main window goes on using them.
    okno->ui->actionTesty_linii->trigger();
    QVERIFY(!wUkladzie(testy));
    okno->ui->actionTesty_linii->trigger();
    QVERIFY(wUkladzie(testy));
}

void TestMainWindow::panelZapisanychPlikow()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    ustawFlagi(&u, {"oknoZapis"});
    MainWindow* okno = uruchom(&u);
    auto plik = [this](const QString& nazwa, const QByteArray& tresc) {
        QFile f(m_katalog->sciezka(nazwa));
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
        return f.fileName();
    };
    const QString a = plik(QStringLiteral("a.txt"), "pierwotny a");
    const QString b = plik(QStringLiteral("b.txt"), "pierwotny b");
    for (int i = 0; i < 5; ++i)
        okno->listaPlikow->dodaj(i == 1 ? b : a);
    okno->listaPlikow->usun(2);
    okno->listaPlikow->usun(3);
    okno->zbudujUklad();

    auto* zakladki = okno->findChild<QTabWidget*>(QStringLiteral("tabWidgetZapisy"));
    QVERIFY(zakladki);
    QCOMPARE(zakladki->count(), 3);
    QCOMPARE(zakladki->tabText(0), QStringLiteral("a.txt,1"));
    QCOMPARE(zakladki->tabText(1), QStringLiteral("b.txt,2"));
    QCOMPARE(zakladki->tabText(2), QStringLiteral("a.txt,3"));
    QCOMPARE(zakladki->widget(2), okno->stronyZapisow[4]);

    // An unsaved edit survives a rebuild; the file is not read again.
    auto* edytor = okno->stronyZapisow[1]->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    QCOMPARE(edytor->toPlainText(), QStringLiteral("pierwotny b"));
    edytor->setPlainText(QStringLiteral("edycja"));
    plik(QStringLiteral("b.txt"), "zmieniony na dysku");
    okno->zbudujUklad();
    QCOMPARE(okno->stronyZapisow[1]->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText(), QStringLiteral("edycja"));

    // An entry that now names another file loads that file.
    okno->listaPlikow->usun(1);
    const QString c = plik(QStringLiteral("c.txt"), "plik c");
    okno->listaPlikow->dodaj(c);
    okno->zbudujUklad();
    QCOMPARE(okno->stronyZapisow[1]->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText(), QStringLiteral("plik c"));
}

// The way a user drops unsaved edits: edit the page, "Usuń", "Otwórz" the
// same file. The page that comes back shows the file as it is on disk and
// knows it read it: "Zapisz" (and "Tak", were it asked) leaves the file byte
// for byte, no question comes, and an edit made then is saved at once.
void TestMainWindow::usunIOtworzTenSamPlik()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    ustawFlagi(&u, {"oknoZapis"});
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    const QByteArray naDysku("pomiar pierwszy\r\npomiar drugi\n");
    const QString s = m_katalog->sciezka(QStringLiteral("pomiary.txt"));
    {
        QFile f(s);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(naDysku) == naDysku.size());
    }
    auto wczytajPlik = [&s] {
        QFile f(s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto zakladki = [okno] { return okno->findChild<QTabWidget*>(QStringLiteral("tabWidgetZapisy")); };
    auto otworz = [&] {
        OdpowiedzPliku odpowiedz;
        odpowiedz.sciezka = s;
        odpowiedz.uzbroj();
        okno->oknoPlikOtworz->findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
        return odpowiedz.widziany;
    };
    auto strona = [&] { return qobject_cast<WidgetPlikZapis*>(zakladki()->widget(0)); };
    auto tekst = [&] { return strona()->findChild<QTextEdit*>(QStringLiteral("textEdit")); };

    QVERIFY(otworz());
    QTRY_COMPARE(zakladki()->count(), 1);
    QCOMPARE(tekst()->toPlainText(), QStringLiteral("pomiar pierwszy\npomiar drugi\n"));
    QTextCursor kursor(tekst()->document());
    kursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    tekst()->setTextCursor(kursor);
    QTest::keyClicks(tekst(), QStringLiteral("Q"));
    QCOMPARE(tekst()->toPlainText(), QStringLiteral("Qomiar pierwszy\npomiar drugi\n"));

    strona()->findChild<QPushButton*>(QStringLiteral("pushButton_2"))->click();
    QTRY_COMPARE(zakladki()->count(), 0);
    QVERIFY(otworz());
    QTRY_COMPARE(zakladki()->count(), 1);
    QCOMPARE(tekst()->toPlainText(), QStringLiteral("pomiar pierwszy\npomiar drugi\n"));

    OdpowiedzNaPytanie odpowiedz;
    odpowiedz.uzbroj(QMessageBox::Yes);
    strona()->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(odpowiedz.ile, 0);
    QCOMPARE(wczytajPlik(), naDysku);

    tekst()->moveCursor(QTextCursor::End);
    QTest::keyClicks(tekst(), QStringLiteral("pomiar trzeci"));
    strona()->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    QCOMPARE(odpowiedz.ile, 0);
    QCOMPARE(wczytajPlik(), naDysku + "pomiar trzeci");
}

void TestMainWindow::zmianaJezyka()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    Funkcja* status = funkcjaRodzaju(6);
    QVERIFY(status);
    QTRY_COMPARE(okno->ui->lineEditWersja->text(), QStringLiteral("KORVO.Tester v 1.4.01.00"));
    QCOMPARE(status->daneSlotu(0), QStringLiteral("30 21 0"));

    okno->ui->actionWyb_r_jezyka->trigger();
    DialogTranslator* jezyk = czekajNaOkno<DialogTranslator>(okno);
    QVERIFY(jezyk);
    jezyk->findChild<QAbstractButton*>(QStringLiteral("radioButton_2"))->setChecked(true);
    jezyk->accept();
    // The dialog names the directory of the running program; the test's
    // translations are beside the program.
    okno->jezyk.katalog = katalogProgramu();
    okno->wczytajTlumaczenia(&okno->tlumaczProgramu, okno->jezyk);
    QTRY_COMPARE(status->daneSlotu(0), QStringLiteral("30 21 1"));
    QCOMPARE(okno->angielski, quint8(1));
    QCOMPARE(okno->ui->menuPlik->title(), QStringLiteral("File"));
    QCOMPARE(okno->ui->actionZako_cz->text(), QStringLiteral("Exit"));
    QCOMPARE(okno->ui->lineEditWersja->text(), QStringLiteral("KORVO.Tester v 1.4.01.00"));
    auto* zakladki = okno->oknoKonfig->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(zakladki->tabText(2), QStringLiteral("ERRORS"));
    QCOMPARE(okno->oknoTesty->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("LINE TESTS"));
    // The settings keep the choice.
    QTRY_COMPARE(wczytajKonfiguracjeTestu().konfig_transFile_filename, QStringLiteral("lumeno_en.qm"));

    okno->jezyk.plik = QStringLiteral("lumeno_pl.qm");
    okno->wczytajTlumaczenia(&okno->tlumaczProgramu, okno->jezyk);
    QTRY_COMPARE(status->daneSlotu(0), QStringLiteral("30 21 0"));
    QCOMPARE(okno->ui->menuPlik->title(), QStringLiteral("Plik"));
    QCOMPARE(zakladki->tabText(2), QStringLiteral("BŁĘDY"));
}

void TestMainWindow::pomocIInfo()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    okno->ui->actionPomoc->trigger();
    okno->ui->actionPomoc->trigger();
    // Modeless, one more window per opening, kept by nobody but Qt. (The
    // viewer has no meta-object of its own, so it is told apart by its C++ type.)
    QList<DialogGenialnaPomoc*> pomoc;
    for (QDialog* d : okno->findChildren<QDialog*>()) {
        if (auto* p = dynamic_cast<DialogGenialnaPomoc*>(d))
            pomoc << p;
    }
    QCOMPARE(pomoc.size(), 2);
    for (DialogGenialnaPomoc* p : pomoc) {
        QVERIFY(p->isVisible());
        QVERIFY(!p->isModal());
    }

    {
        BlokadaSilnika blokada;
        okno->biezacyModul()->ustawWersjeOprogramowania(0x23);
    }
    okno->ui->actionInfo->trigger();
    DialogInfo* info = czekajNaOkno<DialogInfo>(okno);
    QVERIFY(info);
    QCOMPARE(info->findChild<QLabel*>(QStringLiteral("label_8"))->text(), DialogInfo::tekstWersjiTestera(0x23));
    QCOMPARE(info->findChild<QLabel*>(QStringLiteral("label_2"))->text(),
             DialogInfo::tekstWersjiProgramu(okno->wersja));
}

void TestMainWindow::zadanieResetu()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    zatrzymajSilnik();
    Funkcja* reset = funkcjaRodzaju(16);
    QVERIFY(reset);
    ModulCentrali* m = okno->biezacyModul();
    m->ustawZresetowany(1);
    okno->stan.zadanieResetu = 1;
    okno->odswiezWszystko();
    QCOMPARE(okno->stan.zadanieResetu, quint8(0));
    QVERIFY(!m->zresetowany());
    QVERIFY(reset->daneRamki()->doWyslania());
    QCOMPARE(tekstHex(reset->daneRamki()->bajty(), reset->daneRamki()->dlugosc()), QStringLiteral("31 90 "));
    // The worker queues it on its next pass.
    {
        BlokadaSilnika blokada;
        okno->buforNadawczy->wyczysc();
    }
    okno->wyslijOczekujace();
    QVERIFY(!reset->daneRamki()->doWyslania());
    BlokadaSilnika blokada;
    // With whatever the start-up refresh flagged.
    QCOMPARE(wKolejce(okno->buforNadawczy).count(QStringLiteral("31 90 ")), 1);
}

void TestMainWindow::blokadaNarzedziIOknoZajetosci()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    zatrzymajSilnik();
    const QList<QWidget*> narzedzia{okno->oknoTestyElementu, okno->oknoStatus, okno->oknoZasiegRAV,
                                    okno->oknoTestyAku, okno->oknoAutokonfiguracja, okno->oknoTesty};
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        const bool zatwierdz = przebieg == 1;
        okno->stan.zadanieBlokadyNarzedzi = 1;
        okno->stan.zadanieOknaZajetosci = 1;
        okno->stan.testerZajety = 1;
        okno->stan.ustawBezOdpytywania(StanProgramu::OperacjaZajetosci, true);
        okno->stan.kodOperacji = 6;
        okno->odswiezWszystko();
        // Both requests in the same refresh, the tools first.
        QCOMPARE(okno->stan.zadanieBlokadyNarzedzi, quint8(0));
        QCOMPARE(okno->stan.zadanieOknaZajetosci, quint8(0));
        QCOMPARE(okno->stan.oknoZajetosciOtwarte, quint8(1));
        for (QWidget* w : narzedzia)
            QVERIFY(!w->isEnabled());
        QVERIFY(!okno->ui->actionInfo->isEnabled());
        QVERIFY(!okno->ui->actionReset_programu->isEnabled());
        QVERIFY(okno->ui->actionZako_cz->isEnabled());
        auto* zajety = czekajNaOkno<DialogZajety>(okno->oknoLinia);
        QVERIFY(zajety);
        QCOMPARE(okno->stan.licznikCzasuWlaczony, quint8(1));
        // A second request while the dialog is open opens no second one.
        okno->stan.zadanieOknaZajetosci = 1;
        okno->odswiezWszystko();
        QCOMPARE(okno->oknoLinia->findChildren<DialogZajety*>().size(), 1);
        okno->stan.zadanieOknaZajetosci = 0;
        // The line panel writes the flag from the tester's status on every
        // refresh; the tester reports itself busy when the dialog closes.
        okno->stan.testerZajety = 1;

        if (zatwierdz) {
            zajety->accept();
        } else {
            // Abort while the tester is busy offers its reset; the busy dialog
            // ends with its own rejected() once the tester has restarted.
            zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort)->click();
            auto* reset = zajety->findChild<DialogReset*>();
            QVERIFY(reset);
            reset->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
            okno->odswiezWszystko();
            okno->stan.testerZajety = 1;
            okno->biezacyModul()->ustawZresetowany(1);
            QVERIFY(QMetaObject::invokeMethod(reset, "onTimerTick"));
        }
        for (QWidget* w : narzedzia)
            QVERIFY(w->isEnabled());
        QVERIFY(okno->ui->actionInfo->isEnabled());
        QCOMPARE(okno->stan.oknoZajetosciOtwarte, quint8(0));
        QCOMPARE(okno->stan.trybAutomatyczny(), 9);
        QCOMPARE(okno->stan.testerZajety, quint8(zatwierdz ? 0 : 1));
        QTRY_COMPARE(okno->oknoLinia->findChildren<DialogZajety*>().size(), 0);
        QCOMPARE(okno->stan.licznikCzasuWlaczony, quint8(0));
    }
}

// However the busy dialog ends, the main window passes it on to the window
// whose operation it covered: Abort of a line test or of an autoconfiguration
// start still awaited, and Ok once the window gave its start up. Until then
// the dialog keeps Abort and offers no Ok; afterwards nothing of the
// operation is flagged again, over more than two of the start's repeat
// periods, and the window says how it ended. The refreshes, the ring clears
// and the dialog's ticks run by hand; with the worker stopped a flagged
// command stays flagged until the test takes it, as the worker would, and
// the tester never answers.
void TestMainWindow::koniecOknaZajetosci_data()
{
    QTest::addColumn<bool>("autokonfiguracja");
    QTest::addColumn<bool>("zatwierdz");
    QTest::newRow("test linii, przerwij") << false << false;
    QTest::newRow("autokonfiguracja, przerwij") << true << false;
    QTest::newRow("autokonfiguracja, ok po rezygnacji") << true << true;
}

void TestMainWindow::koniecOknaZajetosci()
{
    QFETCH(bool, autokonfiguracja);
    QFETCH(bool, zatwierdz);
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    zatrzymajSilnik();
    const QString rozkaz = autokonfiguracja ? QStringLiteral("31 23 08 01 ") : QStringLiteral("31 23 07 ");
    auto wezFlagowane = [okno] {
        QStringList dane;
        BlokadaSilnika blokada;
        ModulCentrali* m = okno->biezacyModul();
        for (int i = 0; i < m->liczbaFunkcji(); ++i) {
            DaneRamki* d = m->funkcja(i)->daneRamki();
            if (!d->doWyslania())
                continue;
            d->ustawDoWyslania(false);
            // Written, as the engine counts it: the window's confirmation
            // goes on to its next attempt only past a written one.
            d->dodajZapisana();
            dane << tekstHex(d->bajty(), d->dlugosc());
        }
        return dane;
    };
    // Commands of the operation among those flagged: the start or the line
    // configuration of a loop reversal, or the test.
    auto operacji = [&](const QStringList& dane) {
        int n = 0;
        for (const QString& d : dane)
            n += d == rozkaz || (autokonfiguracja && d.startsWith(QStringLiteral("31 20 "))) ? 1 : 0;
        return n;
    };
    // One refresh period: the transmit and receive ticks serve the ring
    // clears, frames keep coming (the link is not lost), then the refresh.
    auto odswiez = [okno] {
        okno->stan.taktyBezRamki = 0;
        okno->onTimerTick();
        okno->onTimerTick_2();
        BlokadaSilnika blokada;
        okno->odswiezWszystko();
    };

    if (autokonfiguracja)
        QTest::mouseClick(okno->oknoAutokonfiguracja->findChild<QPushButton*>(QStringLiteral("pushButtonWyslij")),
                          Qt::LeftButton);
    else
        okno->oknoTesty->findChild<QPushButton*>(QStringLiteral("pushButton_9"))->click();
    QCOMPARE(okno->stan.zadanieOknaZajetosci, quint8(1));
    odswiez();
    auto* zajety = czekajNaOkno<DialogZajety>(okno->oknoLinia);
    QVERIFY(zajety);
    zajety->findChild<QTimer*>(QStringLiteral("zegar"))->stop();
    zajety->findChild<QTimer*>(QStringLiteral("zegarOczekiwania"))->stop();
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QPushButton* przerwij = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort);
    int takty = 0;
    auto taktOkna = [&] {
        QMetaObject::invokeMethod(zajety, "onTimerTick");
        // Its 5 s wait for the tester's report.
        if (++takty == 50)
            QMetaObject::invokeMethod(zajety, "onTimer1Tick");
    };

    int wyslane = 0;
    for (int i = 0; i < 5 && wyslane == 0; ++i) {
        odswiez();
        taktOkna();
        wyslane += operacji(wezFlagowane());
    }
    QCOMPARE(wyslane, 1);
    if (zatwierdz) {
        // Three attempts about 10 s apart, then the verdict.
        while (!ok->isEnabled() && takty < 400) {
            QVERIFY2(przerwij->isEnabled(), qPrintable(QString::number(takty)));
            odswiez();
            taktOkna();
            wyslane += operacji(wezFlagowane());
        }
        QVERIFY(ok->isEnabled());
        QVERIFY(!przerwij->isEnabled());
        QCOMPARE(wyslane, 3);
        QCOMPARE(zajety->findChild<QTableView*>(QStringLiteral("tableView"))->model()->index(0, 1).data().toString(),
                 QStringLiteral("Autokonfiguracja linii  (niepotwierdzona)"));
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        // Past "(W)"; for the start, past the dialog's own end for an
        // operation never reported as well (a line test has its verdict by then).
        for (int i = 0; i < (autokonfiguracja ? 160 : 100); ++i) {
            odswiez();
            taktOkna();
            wyslane += operacji(wezFlagowane());
        }
        QVERIFY(przerwij->isEnabled());
        QVERIFY(!ok->isEnabled());
        QTest::mouseClick(przerwij, Qt::LeftButton);
    }
    QTRY_COMPARE(ileWidocznych<DialogZajety>(okno->oknoLinia), 0);
    QVERIFY(okno->oknoAutokonfiguracja->isEnabled());
    QVERIFY(okno->oknoTesty->isEnabled());

    for (int i = 0; i < 350; ++i) {
        odswiez();
        QVERIFY2(operacji(wezFlagowane()) == 0, qPrintable(QString::number(i)));
    }
    if (autokonfiguracja) {
        QCOMPARE(okno->oknoAutokonfiguracja->findChild<QTextEdit*>(QStringLiteral("textEditInfo"))->toPlainText(),
                 zatwierdz ? QStringLiteral("KVT-8000 nie potwierdził startu.")
                           : QStringLiteral("Autokonfiguracja przerwana."));
    } else {
        QCOMPARE(okno->oknoTesty->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_5"))->toPlainText(),
                 QStringLiteral("Test przerwany."));
    }
}

void TestMainWindow::czyszczenieBuforow()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    zatrzymajSilnik();
    const quint8 bajty[] = {0x02, 0x31, 0x42};
    okno->buforNadawczy->dodajWysylana(bajty, 3, bajty + 1, 2);
    okno->buforNadawczy->dodajWysylana(bajty, 3, bajty + 1, 2);
    dodajOdebrana(okno->buforOdbiorczy, QByteArray::fromHex("3142"));

    okno->stan.czyscBuforNadawczy = 1;
    okno->onTimerTick();
    QCOMPARE(okno->stan.czyscBuforNadawczy, quint8(0));
    QCOMPARE(okno->stan.potwierdzenieCzyszczenia, quint8(1));
    quint8 ramka[BuforRamek::rozmiarSlotu + 1];
    quint8 dane[BuforRamek::rozmiarSlotu + 1];
    int n = 0;
    int m = 0;
    QCOMPARE(okno->buforNadawczy->pobierzWysylana(ramka, &n, dane, &m), 0);

    okno->stan.potwierdzenieCzyszczenia = 0;
    okno->stan.czyscBuforOdbiorczy = 1;
    okno->onTimerTick_2();
    QCOMPARE(okno->stan.czyscBuforOdbiorczy, quint8(0));
    QCOMPARE(okno->stan.potwierdzenieCzyszczenia, quint8(1));
    QVERIFY(!okno->biezacyModul()->zapisOdebranych()->nowaRamka());
}

void TestMainWindow::listaPowtarzanychIOkresStatusu()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    Funkcja* status = funkcjaRodzaju(6);
    Funkcja* reczna = funkcjaRodzaju(12);
    {
        BlokadaSilnika blokada;
        reczna->ustawPowtarzanie(true, 0);
        reczna->ustawMinuty(1, 3);
        reczna->ustawSekundy(30, 3);
        reczna->ustawMilisekundy(900, 3);
        reczna->ustawOkres(90900, 3);
        reczna->ustawPowtarzanie(true, 3);
    }
    auto* nazwy = okno->oknoKonfig->findChild<QListWidget*>(QStringLiteral("listWidgetNazwa"));
    auto* czasy = okno->oknoKonfig->findChild<QListWidget*>(QStringLiteral("listWidgetCzas"));
    // The status request is switched on with 3 s by the line panel.
    QTRY_COMPARE(czasy->count(), 3);
    QStringList wiersze;
    for (int i = 0; i < czasy->count(); ++i)
        wiersze << nazwy->item(i)->text() + QLatin1Char('|') + czasy->item(i)->text();
    QCOMPARE(wiersze, (QStringList{status->nazwa() + "|00:03:00", reczna->nazwa() + "|00:05:00",
                                   reczna->nazwa() + "|01:30:900"}));
    {
        BlokadaSilnika blokada;
        QVERIFY(status->powtarzanie(0));
        QCOMPARE(status->okres(0), 3000);
        okno->stan.okresStatusu = {1, 0, 10, 500};
    }
    QTRY_COMPARE(status->okres(0), 10500);
    {
        BlokadaSilnika blokada;
        okno->stan.okresStatusu.wlaczone = 0;
        reczna->ustawPowtarzanie(false, 0);
        reczna->ustawPowtarzanie(false, 3);
    }
    QTRY_COMPARE(czasy->count(), 0);
    QVERIFY(!status->powtarzanie(0));
}

void TestMainWindow::blokadaOkienWstrzymujeWatek()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    // What is queued stays in the ring for the test to see.
    okno->timerNadawania.stop();
    Funkcja* reczna = funkcjaRodzaju(12);
    DaneRamki* dane = reczna->daneRamki();
    {
        // What a window's button slot does: the worker must not take the
        // command half-written.
        BlokadaSilnika blokada;
        okno->buforNadawczy->wyczysc();
        reczna->ustawDaneSlotu(QStringLiteral("31 43"), 0);
        dane->ustawDane(reczna->daneSlotu(0));
        dane->ustawDoWyslania(true);
        QTest::qWait(100);
        QVERIFY(dane->doWyslania());
        QCOMPARE(okno->buforNadawczy->indeksy().zapis(), 0);
    }
    QTRY_VERIFY(!dane->doWyslania());
    BlokadaSilnika blokada;
    QVERIFY(wKolejce(okno->buforNadawczy).contains(QStringLiteral("31 43 ")));
}

// The windows are refreshed from the moment the port dialog opens and flag
// their commands all the while; no frame is queued until the engine runs.
// Then each flagged command goes into the ring once.
void TestMainWindow::kolejkowanieOdStartuSilnika()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    Funkcja* reczna = funkcjaRodzaju(12);
    // The tester's polling mode, which the line panel flags on every refresh
    // until a status reports it.
    Funkcja* tryb = nullptr;
    for (int i = 0; i < okno->biezacyModul()->liczbaFunkcji(); ++i) {
        Funkcja* f = okno->biezacyModul()->funkcja(i);
        if (f->rodzaj() == 14 && f->parametr() == 9)
            tryb = f;
    }
    QVERIFY(tryb);
    const QString powod = zamknijDialogiStartu(okno, [&] {
        {
            BlokadaSilnika blokada;
            reczna->daneRamki()->ustawDane(QStringLiteral("31 43"));
            reczna->daneRamki()->ustawDoWyslania(true);
        }
        // Many refreshes, each flagging the line panel's mode command.
        QTest::qWait(1000);
        BlokadaSilnika blokada;
        if (okno->buforNadawczy->indeksy().zapis() != 0)
            return QStringLiteral("frames were queued before the engine ran");
        if (!reczna->daneRamki()->doWyslania() || !tryb->daneRamki()->doWyslania())
            return QStringLiteral("a flagged command was taken before the engine ran");
        // No refresh after the start: the line panel would flag its mode
        // command anew, and a slow machine would see it queued a second
        // time by right, not from the backlog this test is about.
        okno->timerOdswiezania.stop();
        return QString();
    });
    QVERIFY2(powod.isEmpty(), qPrintable(powod));
    // Before the first transmit tick: what is queued stays in the ring.
    okno->timerNadawania.stop();
    QTRY_VERIFY(!reczna->daneRamki()->doWyslania());
    BlokadaSilnika blokada;
    const QStringList kolejka = wKolejce(okno->buforNadawczy);
    QCOMPARE(kolejka.count(QStringLiteral("31 43 ")), 1);
    QCOMPARE(kolejka.count(QStringLiteral("31 23 09 ")), 1);
}

void TestMainWindow::startZKonfiguracjaFifo()
{
    // A FIFO named config.xml: before, the start waited on it for ever and
    // no window came. Now it is an unreadable settings file.
    const QString fifo = m_katalog->sciezka(QStringLiteral("config.xml"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    StraznikFifo straznik(fifo);
    MainWindow* okno = uruchom(nullptr);
    QVERIFY2(!straznik.zakoncz(), "the start waited on the FIFO");
    QVERIFY(okno->isVisible());
    QVERIFY(czekajNaOkno<DialogTranslator>(okno));
}

// A settings file the program refuses at start (a hand edit with a slip, a
// copy cut short) is said once, before anything else of the start, with the
// reader's reason and line, and kept byte for byte under a name of its own
// before the program writes a new one; files set aside before stay. With
// every such name taken it stays where it is and nothing is written over it.
// A hand edit that only breaks the CRC is taken, without a word.
void TestMainWindow::odrzuconaKonfiguracja_data()
{
    QTest::addColumn<QByteArray>("dokument");
    QTest::addColumn<int>("wczesniejsze"); // files set aside at earlier starts
    QTest::addColumn<QString>("powod");    // "" when the file is taken

    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString sciezka = katalog.filePath(QStringLiteral("wzor.xml"));
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_port = QStringLiteral("ttyUSB3");
    u.flagi.oknoZasiegRAV = 1;
    QVERIFY(zapiszPlikUstawien(sciezka, &u).ok);
    const QByteArray wzor = wczytaj(sciezka);
    QVERIFY(wzor.contains("<konfig_expert>0</konfig_expert>\n"));

    QByteArray pomylka = wzor;
    pomylka.replace("<konfig_expert>0</konfig_expert>", "<konfig_expert>1<konfig_expert>");
    // The first tag that does not match the one left open.
    const QString niezgodne = QStringLiteral("wiersz 9: Opening and ending tag mismatch.");
    QTest::newRow("pomyłka w znaczniku") << pomylka << 0 << niezgodne;
    const QByteArray uciety = wzor.left(wzor.indexOf("<oknoZapis>") + 5);
    QTest::newRow("plik ucięty, wcześniej odłożony obok")
        << uciety << 1 << QStringLiteral("wiersz %1: Premature end of document.").arg(uciety.count('\n') + 1);
    QTest::newRow("wszystkie nazwy zajęte") << pomylka << 1000 << niezgodne;
    QByteArray reczny = wzor;
    reczny.replace("<konfig_expert>0</konfig_expert>", "<konfig_expert>1</konfig_expert>");
    QTest::newRow("ręczna zmiana z błędnym CRC") << reczny << 0 << QString();
}

void TestMainWindow::odrzuconaKonfiguracja()
{
    QFETCH(QByteArray, dokument);
    QFETCH(int, wczesniejsze);
    QFETCH(QString, powod);
    const QString konfiguracja = m_katalog->sciezka(QStringLiteral("config.xml"));
    auto nazwaOdlozonego = [&](int i) {
        return konfiguracja + QStringLiteral(".odrzucony") + (i > 0 ? QStringLiteral(".%1").arg(i) : QString());
    };
    auto poprzedni = [](int i) { return "<setup>z poprzedniego startu " + QByteArray::number(i) + "</setup>\n"; };
    QVERIFY(zapisz(konfiguracja, dokument));
    for (int i = 0; i < wczesniejsze; ++i)
        QVERIFY(zapisz(nazwaOdlozonego(i), poprzedni(i)));
    auto poprzednieNaMiejscu = [&] {
        for (int i = 0; i < wczesniejsze; ++i) {
            if (wczytaj(nazwaOdlozonego(i)) != poprzedni(i))
                return false;
        }
        return true;
    };
    const bool odlozony = wczesniejsze < 1000;
    const QString odlozonyPlik = nazwaOdlozonego(wczesniejsze);

    MainWindow* okno = uruchom(nullptr);
    QVERIFY(okno);
    if (powod.isEmpty()) {
        // Taken: expert mode is on, nothing is set aside or said.
        QVERIFY(czekajNaOkno<DialogInfo>(okno));
        QCOMPARE(int(okno->ustawienia.konfig_expert), 1);
        QCOMPARE(okno->ui->menuOkno->actions().size(), 19);
        QCOMPARE(ileWidocznych<QMessageBox>(okno), 0);
        QVERIFY(!QFileInfo::exists(nazwaOdlozonego(0)));
        return;
    }

    // Said before the language dialog a first start would open, which comes
    // only once the user has read it.
    auto* okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    QTest::qWait(300);
    QCOMPARE(ileWidocznych<QMessageBox>(okno), 1);
    QCOMPARE(ileWidocznych<DialogTranslator>(okno), 0);
    QVERIFY(!okienko->isModal() || okienko->windowModality() == Qt::WindowModal);
    QVERIFY2(okienko->text().contains(konfiguracja), qPrintable(okienko->text()));
    QVERIFY2(okienko->text().contains(powod), qPrintable(okienko->text()));
    if (odlozony) {
        // Set aside before anything could be written under the name.
        QVERIFY2(okienko->text().contains(QFileInfo(odlozonyPlik).fileName()), qPrintable(okienko->text()));
        QCOMPARE(wczytaj(odlozonyPlik), dokument);
        QVERIFY(!QFileInfo::exists(konfiguracja));
    } else {
        QVERIFY2(okienko->text().contains(QStringLiteral("Nie udało się go odłożyć")), qPrintable(okienko->text()));
        QVERIFY(!QFileInfo::exists(odlozonyPlik));
    }
    QVERIFY(poprzednieNaMiejscu());

    okienko->button(QMessageBox::Ok)->click();
    DialogTranslator* jezyk = czekajNaOkno<DialogTranslator>(okno);
    QVERIFY(jezyk);
    jezyk->accept();
    if (odlozony)
        QTRY_VERIFY(QFileInfo::exists(konfiguracja));
    przejdzDialogiStartu(okno);
    // The settings the choices would write go nowhere while the refused file
    // stands under the name.
    okno->ui->actionTesty_linii->trigger();
    QTest::qWait(300);
    QCOMPARE(ileWidocznych<QMessageBox>(okno), 0);
    QCOMPARE(wczytaj(odlozony ? odlozonyPlik : konfiguracja), dokument);
    QVERIFY(poprzednieNaMiejscu());
    if (!odlozony)
        return;

    // The next start reads the new file and says nothing.
    m_okno.reset();
    sprzatnijOkna();
    okno = uruchom(nullptr);
    QVERIFY(czekajNaOkno<DialogInfo>(okno));
    QCOMPARE(ileWidocznych<QMessageBox>(okno), 0);
    QCOMPARE(wczytaj(odlozonyPlik), dokument);
}

void TestMainWindow::katalogPobieranUsuwany()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    WYMAGA_ROOTA("plants another user's folders");
    QTemporaryDir temp;
    const QByteArray poprzedni = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString pobrane = temp.filePath(QStringLiteral("korvoTester"));
    auto plik = [](const QString& sciezka, const QByteArray& tresc) {
        QFile f(sciezka);
        return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
    };
    auto obcego = [](const QString& sciezka) {
        return ::lchown(QFile::encodeName(sciezka).constData(), 65534, 65534) == 0;
    };
    auto tresc = [](const QString& sciezka) {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    };

    // What the user keeps elsewhere, which links in the folders point at.
    QTemporaryDir cenny;
    const QString dane = cenny.filePath(QStringLiteral("dane.txt"));
    QVERIFY(plik(dane, "pomiary\n"));

    // The user's folder, once open to everybody: a sub-folder, links to the
    // user's folder and file, and another user's folder with a file of theirs.
    QVERIFY(QDir().mkpath(pobrane + QStringLiteral("/pod")));
    QVERIFY(plik(pobrane + QStringLiteral("/pod/instalator.exe"), "stary"));
    QVERIFY(QFile::link(cenny.path(), pobrane + QStringLiteral("/do folderu")));
    QVERIFY(QFile::link(dane, pobrane + QStringLiteral("/pod/do pliku")));
    QVERIFY(QDir().mkpath(pobrane + QStringLiteral("/jego")));
    QVERIFY(plik(pobrane + QStringLiteral("/jego/jego.txt"), "jego\n"));
    QVERIFY(obcego(pobrane + QStringLiteral("/jego")) && obcego(pobrane + QStringLiteral("/jego/jego.txt")));
    QVERIFY(::chmod(QFile::encodeName(pobrane).constData(), 0777) == 0);
    // Folders an update check made beside it when the name was taken go;
    // another user's under such a name, and whatever is no check's, stay.
    const QString zastepczy = temp.filePath(QStringLiteral("korvoTester-a1B2c3"));
    QVERIFY(QDir().mkpath(zastepczy + QStringLiteral("/pod")));
    QVERIFY(plik(zastepczy + QStringLiteral("/korvoTester-setup_1.4.2.0.exe"), "instalator"));
    QVERIFY(QFile::link(cenny.path(), zastepczy + QStringLiteral("/pod/do folderu")));
    const QString obcyZastepczy = temp.filePath(QStringLiteral("korvoTester-Zz9Yy8"));
    QVERIFY(QDir().mkpath(obcyZastepczy));
    QVERIFY(plik(obcyZastepczy + QStringLiteral("/jego.txt"), "jego\n"));
    QVERIFY(obcego(obcyZastepczy) && obcego(obcyZastepczy + QStringLiteral("/jego.txt")));
    const QString inny = temp.filePath(QStringLiteral("korvoTester-notatki"));
    QVERIFY(QDir().mkpath(inny));
    const QString plikZastepczy = temp.filePath(QStringLiteral("korvoTester-q1w2e3"));
    QVERIFY(plik(plikZastepczy, "moje"));

    okno->infoZamkniete();
    // Of the user's folder only the other user's folder is left, as it was.
    QCOMPARE(QDir(pobrane).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("jego")});
    QCOMPARE(tresc(pobrane + QStringLiteral("/jego/jego.txt")), QByteArray("jego\n"));
    QCOMPARE(QFileInfo(pobrane + QStringLiteral("/jego/jego.txt")).ownerId(), 65534u);
    QVERIFY(!QFileInfo::exists(zastepczy));
    QCOMPARE(tresc(obcyZastepczy + QStringLiteral("/jego.txt")), QByteArray("jego\n"));
    QVERIFY(QFileInfo(inny).isDir());
    QCOMPARE(tresc(plikZastepczy), QByteArray("moje"));
    QCOMPARE(tresc(dane), QByteArray("pomiary\n"));
    QDir(pobrane).removeRecursively();

    // A link in the folder's place is no folder the program made: it stays,
    // and so does all it points to.
    QVERIFY(QFile::link(cenny.path(), pobrane));
    okno->infoZamkniete();
    QCOMPARE(QFileInfo(pobrane).symLinkTarget(), cenny.path());
    QCOMPARE(tresc(dane), QByteArray("pomiary\n"));
    QVERIFY(QFile::remove(pobrane));

    // Another user's folder under that name is not the program's to clear.
    QVERIFY(QDir().mkpath(pobrane));
    QVERIFY(plik(pobrane + QStringLiteral("/jego.txt"), "jego\n"));
    QVERIFY(obcego(pobrane));
    okno->infoZamkniete();
    QCOMPARE(tresc(pobrane + QStringLiteral("/jego.txt")), QByteArray("jego\n"));
    QDir(pobrane).removeRecursively();

    if (poprzedni.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", poprzedni);
}

void TestMainWindow::plikiSesjiIElementow()
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    MainWindow* okno = uruchom(&u);
    QCOMPARE(okno->ui->menuOkno->actions().size(), 19);

    // A project saved without ".xml" goes under the name as typed.
    const QString projekt = m_katalog->sciezka(QStringLiteral("projekt"));
    QCOMPARE(okno->zapiszSesjeDo(projekt), 1);
    QVERIFY(QFile::exists(projekt));

    // Opened again with expert mode switched off in it: the function entries
    // go, and the project becomes "config.xml".
    UstawieniaProgramu p = ustawieniaDomyslne();
    p.flagi.oknoZasiegRAV = 1;
    QVERIFY(zapiszPlikUstawien(projekt, &p).ok);
    QCOMPARE(okno->wczytajSesje(projekt), 1);
    QCOMPARE(okno->ui->menuOkno->actions().size(), 12);
    QVERIFY(okno->ui->actionZasi_g_czujek_radiowych->isChecked());
    QVERIFY(wUkladzie(okno->oknoZasiegRAV));
    QCOMPARE(int(wczytajKonfiguracjeTestu().flagi.oknoZasiegRAV), 1);

    const QString kvt = m_katalog->sciezka(QStringLiteral("linia.kvt"));
    const QString txt = m_katalog->sciezka(QStringLiteral("linia.txt"));
    QCOMPARE(okno->zapiszElementyDo(kvt), 1);
    QCOMPARE(okno->zapiszElementyTekstDo(txt), 1);
    QFile plikKvt(kvt);
    QVERIFY(plikKvt.open(QIODevice::ReadOnly));
    QVERIFY(plikKvt.readAll().contains("<setup>"));

    // Failures are said in a box, and nothing is changed.
    const QString brak = m_katalog->sciezka(QStringLiteral("nie ma/projekt.xml"));
    QCOMPARE(okno->wczytajSesje(brak), 0);
    auto* okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    QVERIFY2(okienko->text().startsWith(QStringLiteral("Cannot read file %1:\n").arg(brak)), qPrintable(okienko->text()));
    okienko->close();
    QTRY_COMPARE(ileWidocznych<QMessageBox>(okno), 0);
    // A FIFO chosen as the project: before, "Otwórz sesje" waited on it.
    const QString fifo = m_katalog->sciezka(QStringLiteral("potok.xml"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    {
        StraznikFifo straznik(fifo);
        QCOMPARE(okno->wczytajSesje(fifo), 0);
        QVERIFY2(!straznik.zakoncz(), "the session open waited on the FIFO");
    }
    okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    QCOMPARE(okienko->text(), QStringLiteral("Cannot read file %1:\nNot a regular file.").arg(fifo));
    okienko->close();
    QTRY_COMPARE(ileWidocznych<QMessageBox>(okno), 0);
    QCOMPARE(okno->zapiszSesjeDo(brak), 0);
    okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    QVERIFY2(okienko->text().startsWith(QStringLiteral("Cannot write file %1:\n").arg(brak)), qPrintable(okienko->text()));
    okienko->close();
    QCOMPARE(okno->zapiszElementyDo(brak), 0);
    okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    okienko->close();
    QTRY_COMPARE(ileWidocznych<QMessageBox>(okno), 0);

    // "config.xml" that cannot be replaced: the user is told, without a
    // nested event loop (the write may come from a timer handler).
    QVERIFY(QFile::remove(QStringLiteral("config.xml")));
    QVERIFY(QDir().mkdir(QStringLiteral("config.xml")));
    okno->ui->actionTesty_linii->trigger();
    okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    QVERIFY2(okienko->text().startsWith(QStringLiteral("Cannot write file config.xml:\n")), qPrintable(okienko->text()));
    QVERIFY(!okienko->isModal() || okienko->windowModality() == Qt::WindowModal);
}

// Each file the program writes: a project, an element file, its text
// export and "config.xml" itself, with the box in Polish; the project's
// also in English.
void TestMainWindow::zapisBezUtrwaleniaFolderu_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<bool>("angielski");

    QTest::newRow("projekt") << QStringLiteral("projekt.xml") << false;
    QTest::newRow("plik elementow") << QStringLiteral("linia.kvt") << false;
    QTest::newRow("elementy jako tekst") << QStringLiteral("linia.txt") << false;
    QTest::newRow("config.xml") << QStringLiteral("config.xml") << false;
    QTest::newRow("projekt, po angielsku") << QStringLiteral("projekt.xml") << true;
}

// A file of the program whose folder could not be synced once the new file
// was renamed into place is saved: the command says so (1), and the box
// says it may not survive a power cut and why, not "Cannot write file".
void TestMainWindow::zapisBezUtrwaleniaFolderu()
{
    QFETCH(QString, plik);
    QFETCH(bool, angielski);
    const QString folder = folderNieutrwalony();
    if (folder.isEmpty()) {
        const QString nieutrwalony = m_katalog->sciezka(QStringLiteral("nieutrwalony"));
        QVERIFY(QDir().mkpath(nieutrwalony));
        // The settings the program starts with, in the folder it works in.
        UstawieniaProgramu u = ustawieniaDomyslne(angielski ? QStringLiteral("lumeno_en.qm") : QStringLiteral("lumeno_pl.qm"));
        QVERIFY(zapiszPlikUstawien(nieutrwalony + QStringLiteral("/config.xml"), &u).ok);
        const QString wynik = wierszZNieutrwalonymFolderem(nieutrwalony, QString::fromLatin1(metaObject()->className()));
        QVERIFY2(wynik.isEmpty(), qPrintable(wynik));
        QVERIFY(QFileInfo::exists(nieutrwalony + QLatin1Char('/') + plik));
        return;
    }

    QVERIFY(QDir::setCurrent(folder));
    MainWindow* okno = uruchom(nullptr);
    QVERIFY(okno);
    const QString sciezka = folder + QLatin1Char('/') + plik;
    QString nazwa = sciezka;
    if (plik == QLatin1String("projekt.xml")) {
        QCOMPARE(okno->zapiszSesjeDo(sciezka), 1);
    } else if (plik == QLatin1String("linia.kvt")) {
        QCOMPARE(okno->zapiszElementyDo(sciezka), 1);
    } else if (plik == QLatin1String("linia.txt")) {
        QCOMPARE(okno->zapiszElementyTekstDo(sciezka), 1);
    } else {
        // Any change of the window menu writes the settings.
        const QByteArray przed = wczytaj(plik);
        okno->ui->actionTesty_linii->trigger();
        QVERIFY(wczytaj(plik) != przed);
        nazwa = plik;
    }
    auto* okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY(okienko);
    QCOMPARE(okienko->windowTitle(), QStringLiteral("Recent Files"));
    QCOMPARE(okienko->icon(), QMessageBox::Warning);
    const QString tekst = angielski ? QStringLiteral("The file %1 is saved, but it may not survive a power cut:\n"
                                                     "its folder could not be synced to disk (Input/output error).")
                                    : QStringLiteral("Plik %1 został zapisany, ale może nie przetrwać zaniku "
                                                     "zasilania:\nfolderu pliku nie udało się utrwalić na dysku "
                                                     "(Input/output error).");
    QCOMPARE(okienko->text(), tekst.arg(nazwa));
    okienko->close();
    QTRY_COMPARE(ileWidocznych<QMessageBox>(okno), 0);
}

// "Otwórz sesje" on a file it refuses (an element file picked under "All
// files", a project with a slip or cut short): a box names the file and the
// reader's reason, and nothing changes, neither the menus nor "config.xml".
void TestMainWindow::odrzuconaSesja_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("linia"); // 0: any
    QTest::addColumn<QString>("powod"); // the XML reader's in its own translation
    QTest::newRow("plik elementów") << QStringLiteral("kvt") << 0 << QStringLiteral("<system>");
    QTest::newRow("projekt z pomyłką") << QStringLiteral("pomylka") << 9
                                       << QStringLiteral("Opening and ending tag mismatch.");
    QTest::newRow("projekt ucięty") << QStringLiteral("uciety") << 0 << QStringLiteral("Premature end of document.");
}

void TestMainWindow::odrzuconaSesja()
{
    QFETCH(QString, rodzaj);
    QFETCH(int, linia);
    QFETCH(QString, powod);
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    const QByteArray konfiguracja = wczytaj(QStringLiteral("config.xml"));
    QVERIFY(!konfiguracja.isEmpty());

    QString plik;
    if (rodzaj == QLatin1String("kvt")) {
        plik = m_katalog->sciezka(QStringLiteral("linia.kvt"));
        QCOMPARE(okno->zapiszElementyDo(plik), 1);
        QVERIFY(wczytaj(plik).contains("<setup>"));
    } else {
        // Another project, with expert mode off and the radio-range window on.
        plik = m_katalog->sciezka(QStringLiteral("projekt.xml"));
        UstawieniaProgramu p = ustawieniaDomyslne();
        p.flagi.oknoZasiegRAV = 1;
        QVERIFY(zapiszPlikUstawien(plik, &p).ok);
        QByteArray d = wczytaj(plik);
        if (rodzaj == QLatin1String("pomylka"))
            d.replace("<konfig_expert>0</konfig_expert>", "<konfig_expert>1<konfig_expert>");
        else
            d = d.left(d.indexOf("</okna>"));
        QVERIFY(zapisz(plik, d));
    }

    QCOMPARE(okno->wczytajSesje(plik), 0);
    auto* okienko = czekajNaOkno<QMessageBox>(okno);
    QVERIFY2(okienko, "the refused file was taken for a load");
    QVERIFY2(okienko->text().contains(plik), qPrintable(okienko->text()));
    // The settings name the Polish translation, Qt's own included.
    powod = QCoreApplication::translate("QXmlStream", qPrintable(powod));
    if (linia > 0)
        powod = QStringLiteral("wiersz %1: %2").arg(linia).arg(powod);
    QVERIFY2(okienko->text().contains(powod), qPrintable(okienko->text()));
    QVERIFY(!okienko->isModal() || okienko->windowModality() == Qt::WindowModal);
    okienko->close();
    QTRY_COMPARE(ileWidocznych<QMessageBox>(okno), 0);
    QCOMPARE(okno->ui->menuOkno->actions().size(), 19);
    QVERIFY(!okno->ui->actionZasi_g_czujek_radiowych->isChecked());
    QVERIFY(!wUkladzie(okno->oknoZasiegRAV));
    QCOMPARE(int(okno->ustawienia.konfig_expert), 1);
    QCOMPARE(wczytaj(QStringLiteral("config.xml")), konfiguracja);
}

void TestMainWindow::zakonczenie()
{
    const UstawieniaProgramu u = ustawieniaDomyslne();
    MainWindow* okno = uruchom(&u);
    QVERIFY(przejdzStart());
    // "Zakończ" ends the event loop the program runs in; the window is then
    // destroyed with the worker still running until it is told to stop.
    QEventLoop petla;
    QTimer::singleShot(0, okno->ui->actionZako_cz, &QAction::trigger);
    QTimer::singleShot(5000, &petla, [&petla] { petla.exit(1); });
    QCOMPARE(petla.exec(), 0);
    m_okno.reset();
}

LUMENO_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"

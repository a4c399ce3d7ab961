// Every file dialog of the running program on a real X display, used with
// the keyboard and the mouse as a technician uses it: the name field left as
// the dialog opens, names typed as technicians type them (without their
// suffix, with a date in them, with blanks at the ends, a folder's name, a
// path from a sub-folder, a pattern), the boxes that come up answered; then
// what was written (or opened) where. The program runs against the simulated
// tester on a serial link, so its logs and element table hold what a session
// leaves in them.
//
// Under the offscreen platform a test picks files through the dialog's API
// and never sees the name field as the user meets it; here the dialog is
// Qt's own on xcb, keys go to the widget that has the focus (or to the open
// completion popup, which grabs the keyboard as it does on a display).
// With LUMENO_ZRZUTY naming a folder, every box met is saved there as a
// picture, for a look by eye.

#include "app/mainwindow.h"

#include "app/dialogtranslator.h"
#include "app/plikiustawien.h"
#include "line/widgetzasiegrav.h"
#include "support/programnalaczu.h"
#include "windows/widgetplikzapis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>


namespace {

enum class Rodzaj { Zapis, Otwarcie };

// One file dialog of the program: where the user opens it (a button of a
// window, by class and object name, or an entry of the "Plik" menu), the
// filter it offers, and what its file must begin with.
struct Dialog
{
    const char* nazwa;
    const char* klasa;  // window class; empty for a menu entry
    const char* obiekt; // button, or the menu entry's action
    Rodzaj rodzaj;
    const char* filtr;
    const char* poczatek; // a saved file's first bytes
    bool naLiscie;        // a saved file joins the saved-files panel
};

const Dialog dialogi[] = {
    {"FUNKCJE WYSŁANE", "WidgetOdpytaj", "pushButton", Rodzaj::Zapis, "*.txt", "Plik: Funkcje Wys", true},
    {"FUNKCJE ODEBRANE", "WidgetOdpowiedz", "pushButton", Rodzaj::Zapis, "*.txt", "Plik: Funkcje Odebrane\n", true},
    {"FUNKCJE AUTO ODPOWIEDŹ", "WidgetAutoOdpowiedz", "pushButton", Rodzaj::Zapis, "*.txt", "Plik: Funkcje Auto\n",
     true},
    {"FUNKCJE AUTO RAMKI", "WidgetAutoWlasne", "pushButton", Rodzaj::Zapis, "*.txt", "Plik: Funkcje Auto\n", true},
    {"KOMUNIKATY TESTERA", "WidgetKonfig", "pushButtonZapisz", Rodzaj::Zapis, "*.txt", "Plik: Funkcje Auto\n", true},
    {"dziennik zasięgu", "WidgetZasiegRAV", "pushButtonZapisz", Rodzaj::Zapis, "*.csv", "- Nr ---", false},
    {"Zapisz sesje", "", "actionZapisz_schemat", Rodzaj::Zapis, "project file (*.xml)", "<?xml", false},
    {"Zapisz elementy (*.kvt)", "", "actionZapisz_elementy", Rodzaj::Zapis, "configuration file (*.kvt)", "<?xml",
     false},
    {"Zapisz elementy (*.txt)", "", "actionZapisz_elementy_txt", Rodzaj::Zapis, "configuration file (*.txt)",
     "Data: ", false},
    {"Otwórz sesje", "", "actionOtw_rz_schemat", Rodzaj::Otwarcie, "*.xml", "", false},
    {"OKNO ZAPISANYCH PLIKÓW", "WidgetPlikOtworz", "pushButton_2", Rodzaj::Otwarcie, "*.txt", "", false},
};

// What the user does in the name field of every dialog.
enum class Przypadek { JakOtwarty, BezRozszerzenia, ZRozszerzeniem, Wzorzec };

const QString wszystkiePliki = QStringLiteral("Wszystkie pliki (*)");
const QByteArray stareBajty("stare dane\n");

// One thing the user does, in the file dialog or in a box over it.
struct Krok
{
    enum Co {
        Wpisz,          // replaces the name field's text with `tekst` and presses Enter
        PustaNazwa,     // Enter, then the accept button, on the empty name field
        Odpowiedz,      // clicks `przycisk` of the box that came up
        WszystkiePliki, // picks the every-file filter, clicks the file `tekst`, then the accept button
        Anuluj,         // Escape
    };
    Co co = Anuluj;
    QString tekst;
    QMessageBox::StandardButton przycisk = QMessageBox::NoButton;
};

Krok wpisz(const QString& tekst)
{
    return {Krok::Wpisz, tekst};
}

Krok odpowiedz(QMessageBox::StandardButton przycisk)
{
    return {Krok::Odpowiedz, QString(), przycisk};
}

Krok anuluj()
{
    return {Krok::Anuluj, QString()};
}

// What the user met.
struct Przebieg
{
    int dialogi = 0;
    QString tytul;
    QString katalog;
    QStringList filtry;
    QString nazwaNaStarcie = QStringLiteral("(not seen)");
    bool fokusWNazwie = false;
    bool otwartyPoEnter = false;
    bool otwartyPoKliknieciu = false;
    QStringList katalogi;  // the folder shown as each name was typed, from the working folder
    QStringList pytania;   // the boxes' texts
    QStringList przyciski; // the boxes' button texts, "&" left out
    QStringList uciete;    // texts a box did not show whole
    QString nazwaPrzyAnulowaniu;
    QStringList wLiscie;   // files the dialog listed under the every-file filter
    QString blad;
};

QFileDialog* otwartyDialog()
{
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return d && d->isVisible() && QApplication::activeWindow() == d ? d : nullptr;
}

QLineEdit* poleNazwy(QFileDialog* d)
{
    return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Keys go where the display sends them: to an open popup (the name field's
// completion list grabs the keyboard), else to the focus widget.
QWidget* celKlawiszy()
{
    if (QWidget* p = QApplication::activePopupWidget())
        return p;
    return QApplication::focusWidget();
}

void nacisnij(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier)
{
    if (QWidget* w = celKlawiszy())
        QTest::keyClick(w, klawisz, modyfikatory);
}

void pisz(const QString& tekst)
{
    for (const QChar z : tekst) {
        if (QWidget* w = celKlawiszy())
            QTest::keyClicks(w, QString(z));
    }
}

// Enter as the user presses it: once more when the first one only closed the
// completion list.
void zatwierdzKlawiatura()
{
    const bool lista = QApplication::activePopupWidget() != nullptr;
    nacisnij(Qt::Key_Return);
    if (lista && QTest::qWaitFor([] { return otwartyDialog() != nullptr; }, 200))
        nacisnij(Qt::Key_Return);
}

QAbstractButton* przyciskAkceptacji(QFileDialog* d)
{
    auto* przyciski = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!przyciski)
        return nullptr;
    return przyciski->button(d->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
}

QString wzgledna(const QString& sciezka)
{
    const QString w = QDir::current().relativeFilePath(sciezka);
    return w.isEmpty() ? QStringLiteral(".") : w;
}

// Every file under the working folder but the settings the program rewrites
// by itself, by path from there.
QStringList plikiKatalogu()
{
    QStringList nazwy;
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        nazwy << wzgledna(it.next());
    nazwy.removeAll(QStringLiteral("config.xml"));
    nazwy.sort();
    return nazwy;
}

QByteArray wczytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool zapisz(const QString& sciezka, const QByteArray& bajty)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
}

// A box's text whole in its label: wrapped where it has blanks, no word
// wider than the label, no line below its bottom.
bool tekstCaly(QMessageBox* box)
{
    auto* etykieta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etykieta)
        return false;
    const QRect r = etykieta->contentsRect();
    const QRect potrzeba = etykieta->fontMetrics().boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap,
                                                                etykieta->text());
    return potrzeba.width() <= r.width() && potrzeba.height() <= r.height();
}

void zrzut(QWidget* w, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (katalog.isEmpty())
        return;
    QString plik = nazwa;
    plik.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    w->grab().save(katalog + QLatin1Char('/') + plik + QStringLiteral(".png"));
}

} // namespace

Q_DECLARE_METATYPE(QList<Krok>)
Q_DECLARE_METATYPE(Przypadek)

class TestDialogiPlikow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialog_data();
    void dialog();
    void nazwaWpisana_data();
    void nazwaWpisana();
    void pytaniePoAngielsku();

private:
    const Dialog* dialogONazwie(const QString& nazwa) const;
    QWidget* oknoKlasy(const char* klasa) const;
    bool wybierzZMenu(QAction* akcja);
    bool otworzDialog(const Dialog& d);
    Przebieg przejdz(const Dialog& d, const QList<Krok>& kroki);
    void wykonaj(QFileDialog* okno, const Krok& k, Przebieg* o);
    QTabWidget* zakladkiZapisow() const;
    QCheckBox* ramkaFunkcjiWyslanych() const;
    bool przywrocRamki();
    void sprawdzZakladke(const QString& plik, int zakladkiPrzed);
    void sprawdzOtwarty(const Dialog& d, const QString& plik, int zakladkiPrzed);

    ProgramNaLaczu m_program;
    int m_numer = 0;
    // The environment as it was before the test moved the home folder.
    struct Zmienna
    {
        const char* nazwa;
        QByteArray wartosc;
        bool ustawiona;
    };
    QList<Zmienna> m_srodowisko;
};

void TestDialogiPlikow::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Run again as on a desktop whose platform has file dialogs of its own
    // (GNOME, through Qt's GTK theme): a dialog left to Qt's choice is the
    // platform's there, and the program's must still be Qt's own.
    if (qEnvironmentVariableIsSet("LUMENO_DIALOG_PLATFORMY")) {
        QFileDialog zwykly;
        zwykly.show();
        const bool platformy = zwykly.testAttribute(Qt::WA_DontShowOnScreen);
        zwykly.hide();
        QVERIFY2(platformy, "this desktop offers no file dialog of its own (is qt5-gtk-platformtheme installed?)");
    }
    // Every window that has a file dialog on screen, in expert mode.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    for (const NazwanaFlagaOkien& f : nazwaneFlagiOkien)
        u.flagi.*f.pole = 1;
    QCOMPARE(m_program.uruchom(u), QString());
    m_program.okno->showMaximized();
    m_program.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_program.okno.get()));

    // The radio-range window offers "Zapisz" once a test has run: one
    // started and stopped, on the concentrator of the line the tester read
    // (without one, Start starts nothing).
    auto* zasieg = qobject_cast<WidgetZasiegRAV*>(oknoKlasy("WidgetZasiegRAV"));
    QVERIFY(zasieg);
    QVERIFY(m_program.powtarzajAzDotrze(QByteArray::fromHex("31230801"), [this] { m_program.uzbroj(8); }) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_program.okno->biezacyModul()->stanOdczytu()[0], 4, 10000);
    zasieg->findChild<QTableWidget*>(QStringLiteral("tableWidgetNrFabryczny"))
        ->item(0, 0)
        ->setText(QStringLiteral(" 10 99 5Y 00 00 01"));
    auto* start = zasieg->findChild<QPushButton*>(QStringLiteral("pushButtonStart"));
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_COMPARE(start->text(), QStringLiteral("Stop"));
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY(zasieg->findChild<QPushButton*>(QStringLiteral("pushButtonZapisz"))->isVisible());

    // The sessions the open dialog is to find differ from the running one
    // in what a user sees: "Ramka" of the sent-frames log unticked. One was
    // saved by an earlier version, which kept the name as typed, without
    // ".xml"; beside it a session of the same name with the suffix that
    // leaves "Ramka" ticked.
    UstawieniaProgramu sesja = wczytajKonfiguracjeTestu();
    UstawieniaProgramu zRamka = sesja;
    sesja.flagi.odpytaj_ramka = 0;
    QVERIFY(zapiszPlikUstawien(QStringLiteral("sesja.xml"), &sesja).ok);
    QVERIFY(zapiszPlikUstawien(QStringLiteral("projekt"), &sesja).ok);
    QVERIFY(zapiszPlikUstawien(QStringLiteral("projekt.xml"), &zRamka).ok);
    QVERIFY(zapisz(QStringLiteral("notatki.txt"), "pomiary linii 3\n"));
    QVERIFY(zapisz(QStringLiteral("odczyt 12.03.2025.txt"), "odczyt z 12 marca\n"));
    QVERIFY(zapisz(QStringLiteral("odczyt.log"), "dziennik serwisowy\n"));
    QVERIFY(QDir::current().mkpath(QStringLiteral("dane/lipiec")));
    QVERIFY(QDir::current().mkpath(QStringLiteral("wyniki")));
    QVERIFY(zapisz(QStringLiteral("dane/lipiec/zapiski.txt"), "zapiski z lipca\n"));
    // The user's home folder, where "~" leads. What Qt keeps under the home
    // folder (the file dialog's own settings) stays where it was.
    QVERIFY(QDir::current().mkpath(QStringLiteral("dom")));
    QVERIFY(zapisz(QStringLiteral("dom/dziennik.txt"), "dziennik z domu\n"));
    const std::pair<const char*, QStandardPaths::StandardLocation> poDomu[] = {
        {"XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation},
        {"XDG_CACHE_HOME", QStandardPaths::GenericCacheLocation},
        {"XDG_DATA_HOME", QStandardPaths::GenericDataLocation}};
    for (const auto& [zmienna, miejsce] : poDomu) {
        m_srodowisko.append({zmienna, qgetenv(zmienna), qEnvironmentVariableIsSet(zmienna)});
        qputenv(zmienna, QFile::encodeName(QStandardPaths::writableLocation(miejsce)));
    }
    m_srodowisko.append({"HOME", qgetenv("HOME"), qEnvironmentVariableIsSet("HOME")});
    qputenv("HOME", QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("dom"))));
    QCOMPARE(QDir::homePath(), QDir::current().absoluteFilePath(QStringLiteral("dom")));
}

void TestDialogiPlikow::cleanupTestCase()
{
    for (const Zmienna& z : qAsConst(m_srodowisko)) {
        if (z.ustawiona)
            qputenv(z.nazwa, z.wartosc);
        else
            qunsetenv(z.nazwa);
    }
    m_program.zatrzymaj();
}

const Dialog* TestDialogiPlikow::dialogONazwie(const QString& nazwa) const
{
    for (const Dialog& d : dialogi) {
        if (nazwa == QString::fromUtf8(d.nazwa))
            return &d;
    }
    return nullptr;
}

QWidget* TestDialogiPlikow::oknoKlasy(const char* klasa) const
{
    for (QWidget* w : m_program.okno->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), klasa) == 0)
            return w;
    }
    return nullptr;
}

QTabWidget* TestDialogiPlikow::zakladkiZapisow() const
{
    return m_program.okno->findChild<QTabWidget*>(QStringLiteral("tabWidgetZapisy"));
}

QCheckBox* TestDialogiPlikow::ramkaFunkcjiWyslanych() const
{
    return oknoKlasy("WidgetOdpytaj")->findChild<QCheckBox*>(QStringLiteral("checkBoxRamka"));
}

// The entry picked from its menu with the mouse.
bool TestDialogiPlikow::wybierzZMenu(QAction* akcja)
{
    QMenuBar* pasek = m_program.okno->menuBar();
    QMenu* menu = nullptr;
    for (QAction* a : pasek->actions()) {
        if (a->menu() && a->menu()->actions().contains(akcja))
            menu = a->menu();
    }
    if (!akcja || !menu)
        return false;
    QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(akcja).center());
    return true;
}

// The button clicked, or the entry picked from the "Plik" menu with the
// mouse. Returns once the dialog has closed; false when there was nothing
// to click.
bool TestDialogiPlikow::otworzDialog(const Dialog& d)
{
    if (*d.klasa) {
        QWidget* okno = oknoKlasy(d.klasa);
        auto* przycisk = okno ? okno->findChild<QPushButton*>(QString::fromLatin1(d.obiekt)) : nullptr;
        if (!przycisk || !przycisk->isVisible())
            return false;
        QTest::mouseClick(przycisk, Qt::LeftButton);
        return true;
    }
    return wybierzZMenu(m_program.okno->findChild<QAction*>(QString::fromLatin1(d.obiekt)));
}

// One step in the dialog, by keyboard and mouse.
void TestDialogiPlikow::wykonaj(QFileDialog* okno, const Krok& k, Przebieg* o)
{
    QLineEdit* pole = poleNazwy(okno);
    switch (k.co) {
    case Krok::Wpisz:
        o->katalogi << wzgledna(okno->directory().absolutePath());
        if (QApplication::focusWidget() != pole && !QApplication::activePopupWidget()) {
            o->blad = QStringLiteral("the keyboard is not in the name field before \"%1\"").arg(k.tekst);
            okno->reject();
            return;
        }
        nacisnij(Qt::Key_A, Qt::ControlModifier);
        pisz(k.tekst);
        zatwierdzKlawiatura();
        break;
    case Krok::PustaNazwa:
        nacisnij(Qt::Key_Return);
        QTest::qWait(300);
        o->otwartyPoEnter = otwartyDialog() == okno;
        if (QAbstractButton* b = przyciskAkceptacji(okno))
            QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(300);
        o->otwartyPoKliknieciu = otwartyDialog() == okno;
        break;
    case Krok::WszystkiePliki: {
        auto* filtry = okno->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* lista = okno->findChild<QListView*>(QStringLiteral("listView"));
        const int numer = filtry ? filtry->findText(wszystkiePliki) : -1;
        if (numer < 0 || !lista) {
            o->blad = QStringLiteral("no every-file filter to pick");
            okno->reject();
            return;
        }
        QTest::mouseClick(filtry, Qt::LeftButton);
        QAbstractItemView* rozwiniete = filtry->view();
        if (!QTest::qWaitFor([rozwiniete] { return rozwiniete->isVisible(); }, 2000)) {
            o->blad = QStringLiteral("the filter list did not open");
            okno->reject();
            return;
        }
        // Picked with the keys in the open list (its view holds the
        // keyboard): a click right after the one
        // that opened it is taken for the end of that click.
        for (int i = filtry->currentIndex(); i < numer; ++i)
            QTest::keyClick(rozwiniete, Qt::Key_Down);
        QTest::keyClick(rozwiniete, Qt::Key_Return);
        if (filtry->currentIndex() != numer) {
            o->blad = QStringLiteral("the every-file filter was not picked");
            okno->reject();
            return;
        }
        // The folder's model fills in the background.
        QModelIndex plik;
        (void)QTest::qWaitFor(
            [&] {
                o->wLiscie.clear();
                plik = QModelIndex();
                const QModelIndex korzen = lista->rootIndex();
                for (int i = 0; i < lista->model()->rowCount(korzen); ++i) {
                    const QModelIndex x = lista->model()->index(i, 0, korzen);
                    o->wLiscie << x.data().toString();
                    if (x.data().toString() == k.tekst)
                        plik = x;
                }
                return plik.isValid();
            },
            2000);
        if (!plik.isValid()) {
            o->blad = QStringLiteral("%1 not listed: %2").arg(k.tekst, o->wLiscie.join(QLatin1Char(' ')));
            okno->reject();
            return;
        }
        lista->scrollTo(plik);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(plik).center());
        zrzut(okno, QString::fromLatin1(QTest::currentDataTag()));
        if (QAbstractButton* b = przyciskAkceptacji(okno))
            QTest::mouseClick(b, Qt::LeftButton);
        break;
    }
    case Krok::Anuluj:
        o->nazwaPrzyAnulowaniu = pole ? pole->text() : QString();
        nacisnij(Qt::Key_Escape);
        if (QTest::qWaitFor([okno] { return otwartyDialog() == okno; }, 200))
            nacisnij(Qt::Key_Escape);
        break;
    case Krok::Odpowiedz:
        break;
    }
}

// Opens the dialog and takes the steps as they come due: the dialog's steps
// when it holds the keyboard, a box's answer when the box is up. Each step
// returns to the event loop of the dialog (or box) open then, so a dialog a
// step accepted can close and the program go on. A box comes up within a
// step, from the key that accepted the dialog, where that step's own timer
// cannot fire again (Qt does not fire a timer while its handler runs): the
// boxes have a timer of their own. Anything else that comes up, or a dialog
// left open when the steps are done, is noted and closed.
Przebieg TestDialogiPlikow::przejdz(const Dialog& d, const QList<Krok>& kroki)
{
    Przebieg o;
    int nastepny = 0;
    QList<QPointer<QFileDialog>> widziane;
    QElapsedTimer odKroku;
    odKroku.start();
    QTimer straz;
    straz.setInterval(20);
    QObject::connect(&straz, &QTimer::timeout, [&] {
        auto* modalny = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!modalny || !modalny->isVisible())
            return;
        QFileDialog* okno = otwartyDialog();
        if (!okno && widziane.contains(modalny)) {
            // A box closed over the dialog: a window manager gives the
            // keyboard back to the dialog under it, and Xvfb runs none.
            modalny->activateWindow();
            return;
        }
        if (!okno) {
            // Generous: under the sanitizers, with every core busy, Xvfb has
            // been seen to take over 5 s to hand a new dialog the keyboard.
            if (odKroku.hasExpired(15000)) {
                o.blad = QStringLiteral("a dialog never got the keyboard");
                modalny->reject();
            }
            return;
        }
        if (!widziane.contains(okno)) {
            widziane << okno;
            if (widziane.size() == 1) {
                QLineEdit* pole = poleNazwy(okno);
                o.tytul = okno->windowTitle();
                o.katalog = okno->directory().absolutePath();
                o.filtry = okno->nameFilters();
                o.nazwaNaStarcie = pole ? pole->text() : QStringLiteral("(no name field)");
                o.fokusWNazwie = pole && QApplication::focusWidget() == pole;
            }
        }
        if (nastepny >= kroki.size() || kroki.at(nastepny).co == Krok::Odpowiedz) {
            if (odKroku.hasExpired(3000)) {
                o.blad = nastepny >= kroki.size() ? QStringLiteral("a dialog stayed open after the user was done with it")
                                                  : QStringLiteral("the box the user waited for did not come");
                okno->reject();
            }
            return;
        }
        wykonaj(okno, kroki.at(nastepny++), &o);
        odKroku.start();
    });
    QTimer strazPytan;
    strazPytan.setInterval(50);
    QObject::connect(&strazPytan, &QTimer::timeout, [&] {
        auto* pytanie = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pytanie || !pytanie->isVisible() || qobject_cast<QFileDialog*>(pytanie))
            return;
        auto* box = qobject_cast<QMessageBox*>(pytanie);
        if (!box || nastepny >= kroki.size() || kroki.at(nastepny).co != Krok::Odpowiedz) {
            o.blad = QStringLiteral("a box came up: ") + (box ? box->text() : pytanie->windowTitle());
            pytanie->reject();
            return;
        }
        const Krok k = kroki.at(nastepny++);
        if (!QTest::qWaitForWindowExposed(box))
            o.blad = QStringLiteral("a box was never shown");
        o.pytania << box->text();
        if (!tekstCaly(box))
            o.uciete << box->text();
        for (QAbstractButton* b : box->buttons())
            o.przyciski << b->text().remove(QLatin1Char('&'));
        zrzut(box, QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(" box %1").arg(o.pytania.size()));
        QAbstractButton* przycisk = box->button(k.przycisk);
        if (przycisk)
            QTest::mouseClick(przycisk, Qt::LeftButton);
        else
            box->reject();
        odKroku.start();
    });
    straz.start();
    strazPytan.start();
    if (!otworzDialog(d))
        o.blad = QStringLiteral("nothing to open the dialog with");
    straz.stop();
    strazPytan.stop();
    o.dialogi = widziane.size();
    if (o.blad.isEmpty() && nastepny < kroki.size())
        o.blad = QStringLiteral("the dialog closed before step %1").arg(nastepny + 1);
    return o;
}

// Puts "Ramka" of the sent-frames log back after a session opened with it
// unticked.
bool TestDialogiPlikow::przywrocRamki()
{
    QCheckBox* ramka = ramkaFunkcjiWyslanych();
    if (!ramka->isChecked())
        QTest::mouseClick(ramka, Qt::LeftButton);
    return ramka->isChecked();
}

// A saved log and an opened text file join the saved-files panel under
// their own names, and the page reads the file back.
void TestDialogiPlikow::sprawdzZakladke(const QString& plik, int zakladkiPrzed)
{
    QTRY_COMPARE(zakladkiZapisow()->count(), zakladkiPrzed + 1);
    QCOMPARE(zakladkiZapisow()->tabText(zakladkiPrzed),
             QStringLiteral("%1,%2").arg(QFileInfo(plik).fileName()).arg(zakladkiPrzed + 1));
    auto* strona = qobject_cast<WidgetPlikZapis*>(zakladkiZapisow()->widget(zakladkiPrzed));
    QVERIFY(strona);
    QCOMPARE(strona->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText().toLocal8Bit(), wczytaj(plik));
}

// An opened session is applied: its "Ramka" is unticked.
void TestDialogiPlikow::sprawdzOtwarty(const Dialog& d, const QString& plik, int zakladkiPrzed)
{
    if (QString::fromLatin1(d.filtr).endsWith(QLatin1String(".xml"))) {
        QVERIFY(!ramkaFunkcjiWyslanych()->isChecked());
        QVERIFY(przywrocRamki());
    } else {
        sprawdzZakladke(plik, zakladkiPrzed);
    }
}


void TestDialogiPlikow::dialog_data()
{
    QTest::addColumn<QString>("nazwaDialogu");
    QTest::addColumn<Przypadek>("przypadek");
    for (const Dialog& d : dialogi) {
        const QByteArray n(d.nazwa);
        QTest::newRow((n + ": nazwa jak przy otwarciu").constData()) << QString::fromUtf8(n) << Przypadek::JakOtwarty;
        QTest::newRow((n + ": nazwa bez rozszerzenia").constData()) << QString::fromUtf8(n) << Przypadek::BezRozszerzenia;
        QTest::newRow((n + ": nazwa z rozszerzeniem").constData()) << QString::fromUtf8(n) << Przypadek::ZRozszerzeniem;
        QTest::newRow((n + ": wzorzec jako nazwa").constData()) << QString::fromUtf8(n) << Przypadek::Wzorzec;
    }
}

// Every dialog of the program as it opens, with a plain name and with a
// pattern.
void TestDialogiPlikow::dialog()
{
    QFETCH(QString, nazwaDialogu);
    QFETCH(Przypadek, przypadek);
    const Dialog* d = dialogONazwie(nazwaDialogu);
    QVERIFY(d);
    const QString filtr = QString::fromLatin1(d->filtr);
    const QString rozszerzenie = filtr.mid(filtr.indexOf(QStringLiteral("*.")) + 1).remove(QLatin1Char(')'));
    const bool zapis = d->rodzaj == Rodzaj::Zapis;

    // A save gets a name no earlier case used; an open names the file that
    // waits for it.
    const QString rdzen = zapis ? QStringLiteral("zapis%1").arg(++m_numer, 2, 10, QLatin1Char('0'))
                                : (rozszerzenie == QLatin1String(".xml") ? QStringLiteral("sesja")
                                                                          : QStringLiteral("notatki"));
    const QString wzorzec = QLatin1Char('*') + rozszerzenie;
    QList<Krok> kroki;
    switch (przypadek) {
    case Przypadek::JakOtwarty:
        kroki = {{Krok::PustaNazwa, QString()}, anuluj()};
        break;
    case Przypadek::BezRozszerzenia:
        kroki = {wpisz(rdzen)};
        break;
    case Przypadek::ZRozszerzeniem:
        kroki = {wpisz(rdzen + rozszerzenie)};
        break;
    case Przypadek::Wzorzec:
        kroki = {wpisz(wzorzec), odpowiedz(QMessageBox::Ok), anuluj()};
        break;
    }
    // A file literally named after the pattern, as the old dialogs left one,
    // is no file to open either.
    if (!zapis) {
        QFile::remove(wzorzec);
        QVERIFY(QFile::copy(rdzen + rozszerzenie, wzorzec));
    }
    const QStringList przed = plikiKatalogu();
    const int zakladkiPrzed = zakladkiZapisow()->count();

    const Przebieg o = przejdz(*d, kroki);
    if (!zapis)
        QFile::remove(wzorzec);
    QVERIFY2(o.blad.isEmpty(), qPrintable(o.blad));

    // What was written where: a save writes the one file named, under the
    // name with its suffix, in the working folder; an open writes nothing.
    const bool wybrany = przypadek == Przypadek::BezRozszerzenia || przypadek == Przypadek::ZRozszerzeniem;
    const QString plik = rdzen + rozszerzenie;
    QStringList oczekiwane = przed;
    if (!zapis)
        oczekiwane.removeAll(wzorzec);
    if (zapis && wybrany)
        oczekiwane << plik;
    oczekiwane.sort();
    QCOMPARE(plikiKatalogu(), oczekiwane);

    if (zapis && wybrany) {
        const QByteArray tresc = wczytaj(plik);
        QVERIFY2(tresc.startsWith(d->poczatek), tresc.left(80).constData());
    }
    if (zapis && d->naLiscie) {
        if (wybrany) {
            sprawdzZakladke(plik, zakladkiPrzed);
        } else {
            QTest::qWait(300);
            QCOMPARE(zakladkiZapisow()->count(), zakladkiPrzed);
        }
    }
    if (!zapis && wybrany)
        sprawdzOtwarty(*d, plik, zakladkiPrzed);
    if (!zapis && !wybrany && rozszerzenie == QLatin1String(".xml"))
        QVERIFY(ramkaFunkcjiWyslanych()->isChecked());

    // As it opened: the working folder, the pattern as the filter (and every
    // file beside it, to open), an empty name field with the keyboard in it.
    // Left empty, neither Enter nor the button takes it; a pattern typed as
    // a name is refused with the reason, and stays in the field to be mended.
    QCOMPARE(o.tytul, zapis ? QStringLiteral("Zapisz") : QStringLiteral("Otwórz"));
    QCOMPARE(o.katalog, QDir::currentPath());
    QCOMPARE(o.filtry, (zapis ? QStringList{filtr} : QStringList{filtr, wszystkiePliki}));
    QCOMPARE(o.nazwaNaStarcie, QString());
    QVERIFY(o.fokusWNazwie);
    QCOMPARE(o.dialogi, 1);
    if (przypadek == Przypadek::JakOtwarty) {
        QVERIFY2(o.otwartyPoEnter, "Enter on the empty name closed the dialog");
        QVERIFY2(o.otwartyPoKliknieciu, "the accept button took the empty name");
    }
    if (przypadek == Przypadek::Wzorzec) {
        QCOMPARE(o.pytania,
                 QStringList{wzorzec + QStringLiteral("\nNazwa pliku nie może zawierać znaków * ani ?.")});
        QCOMPARE(o.nazwaPrzyAnulowaniu, wzorzec);
    } else {
        QCOMPARE(o.pytania, QStringList());
    }
}

void TestDialogiPlikow::nazwaWpisana_data()
{
    QTest::addColumn<QString>("nazwaDialogu");
    QTest::addColumn<QString>("stary"); // a file there before, with stareBajty
    QTest::addColumn<QList<Krok>>("kroki");
    QTest::addColumn<QString>("plik"); // written or opened; empty: none
    QTest::addColumn<QStringList>("katalogi");
    QTest::addColumn<QStringList>("pytania");

    const QString log = QStringLiteral("FUNKCJE WYSŁANE");
    const QString tekst = QStringLiteral("OKNO ZAPISANYCH PLIKÓW");
    const QString sesja = QStringLiteral("Otwórz sesje");
    const QString kropka = QStringLiteral(".");
    const QString gwiazdka = QStringLiteral("\nNazwa pliku nie może zawierać znaków * ani ?.");
    const QString pytanie = QStringLiteral("Plik %1 już istnieje.\nCzy go zastąpić?");
    const QStringList zadnych;

    // Save: the suffix for every name the filter does not allow, blanks at
    // the ends dropped.
    QTest::newRow("zapis: data w nazwie") << log << QString() << QList<Krok>{wpisz("pomiar 12.03.2025")}
                                          << "pomiar 12.03.2025.txt" << QStringList{kropka} << zadnych;
    QTest::newRow("zapis: odstępy na końcu") << log << QString() << QList<Krok>{wpisz("raport  ")} << "raport.txt"
                                             << QStringList{kropka} << zadnych;
    QTest::newRow("zapis: odstępy z obu stron i rozszerzenie")
        << log << QString() << QList<Krok>{wpisz("  odczyt 2.txt ")} << "odczyt 2.txt" << QStringList{kropka}
        << zadnych;
    QTest::newRow("zapis: rozszerzenie, którego filtr nie zna")
        << log << QString() << QList<Krok>{wpisz("pomiar.csv")} << "pomiar.csv.txt" << QStringList{kropka}
        << zadnych;
    QTest::newRow("zapis: rozszerzenie wielkimi literami")
        << log << QString() << QList<Krok>{wpisz("RAPORT.TXT")} << "RAPORT.TXT" << QStringList{kropka} << zadnych;
    QTest::newRow("zapis: sesja z datą") << QStringLiteral("Zapisz sesje") << QString()
                                         << QList<Krok>{wpisz("linia 3 z 04.2025")} << "linia 3 z 04.2025.xml"
                                         << QStringList{kropka} << zadnych;

    // Folders: a folder's name enters it, also inside a sub-folder; a path
    // is read from the folder shown.
    QTest::newRow("zapis: folder w podfolderze")
        << log << QString() << QList<Krok>{wpisz("dane"), wpisz("lipiec"), wpisz("raport")}
        << "dane/lipiec/raport.txt" << QStringList{kropka, "dane", "dane/lipiec"} << zadnych;
    QTest::newRow("zapis: ścieżka z podfolderu")
        << log << QString() << QList<Krok>{wpisz("dane"), wpisz("../wyniki/pomiar")} << "wyniki/pomiar.txt"
        << QStringList{kropka, "dane"} << zadnych;
    QTest::newRow("zapis: ścieżka folderu z podfolderu")
        << log << QString() << QList<Krok>{wpisz("dane"), wpisz("lipiec/.."), wpisz("raport 1.5")}
        << "dane/raport 1.5.txt" << QStringList{kropka, "dane", "dane"} << zadnych;

    // A pattern is refused with the reason; the name is mended in the field.
    QTest::newRow("zapis: gwiazdka, potem nazwa")
        << log << QString() << QList<Krok>{wpisz("rap*rt"), odpowiedz(QMessageBox::Ok), wpisz("raport 7")}
        << "raport 7.txt" << QStringList{kropka, kropka} << QStringList{"rap*rt" + gwiazdka};
    QTest::newRow("zapis: znak zapytania")
        << log << QString() << QList<Krok>{wpisz("rap?rt"), odpowiedz(QMessageBox::Ok), anuluj()} << QString()
        << QStringList{kropka} << QStringList{"rap?rt" + gwiazdka};

    // Replacing a file: asked about the name that will be written.
    QTest::newRow("zastąpienie: nie") << log << "stary.txt"
                                      << QList<Krok>{wpisz("stary"), odpowiedz(QMessageBox::No), anuluj()}
                                      << QString() << QStringList{kropka} << QStringList{pytanie.arg("stary.txt")};
    QTest::newRow("zastąpienie: tak") << log << "stary.txt"
                                      << QList<Krok>{wpisz("stary"), odpowiedz(QMessageBox::Yes)} << "stary.txt"
                                      << QStringList{kropka} << QStringList{pytanie.arg("stary.txt")};
    QTest::newRow("zastąpienie: nazwa z datą")
        << log << "pomiar 01.02.2025.txt"
        << QList<Krok>{wpisz("pomiar 01.02.2025"), odpowiedz(QMessageBox::No), anuluj()} << QString()
        << QStringList{kropka} << QStringList{pytanie.arg("pomiar 01.02.2025.txt")};
    QTest::newRow("zastąpienie: w podfolderze, nie, potem inna nazwa")
        << log << "dane/stary.txt"
        << QList<Krok>{wpisz("dane/stary  "), odpowiedz(QMessageBox::No), wpisz("dane/nowy")} << "dane/nowy.txt"
        << QStringList{kropka, kropka} << QStringList{pytanie.arg("dane/stary.txt")};

    // Open: as typed when there is such a file, else with the suffix.
    QTest::newRow("otwarcie: sesja bez rozszerzenia") << sesja << QString() << QList<Krok>{wpisz("projekt")}
                                                      << "projekt" << QStringList{kropka} << zadnych;
    QTest::newRow("otwarcie: data w nazwie") << tekst << QString() << QList<Krok>{wpisz("odczyt 12.03.2025")}
                                             << "odczyt 12.03.2025.txt" << QStringList{kropka} << zadnych;
    QTest::newRow("otwarcie: odstępy") << tekst << QString() << QList<Krok>{wpisz(" notatki ")} << "notatki.txt"
                                       << QStringList{kropka} << zadnych;
    QTest::newRow("otwarcie: folder w podfolderze")
        << tekst << QString() << QList<Krok>{wpisz("dane"), wpisz("lipiec"), wpisz("zapiski")}
        << "dane/lipiec/zapiski.txt" << QStringList{kropka, "dane", "dane/lipiec"} << zadnych;
    QTest::newRow("otwarcie: ścieżka z podfolderu")
        << tekst << QString() << QList<Krok>{wpisz("dane"), wpisz("../notatki")} << "notatki.txt"
        << QStringList{kropka, "dane"} << zadnych;
    QTest::newRow("otwarcie: wszystkie pliki")
        << tekst << QString() << QList<Krok>{{Krok::WszystkiePliki, "odczyt.log"}} << "odczyt.log" << QStringList()
        << zadnych;
    QTest::newRow("otwarcie: gwiazdka")
        << tekst << QString() << QList<Krok>{wpisz("not*tki"), odpowiedz(QMessageBox::Ok), anuluj()} << QString()
        << QStringList{kropka} << QStringList{"not*tki" + gwiazdka};
    QTest::newRow("otwarcie: brak pliku")
        << tekst << QString() << QList<Krok>{wpisz("brak"), odpowiedz(QMessageBox::Ok), anuluj()} << QString()
        << QStringList{kropka}
        << QStringList{QStringLiteral("brak\nNie ma takiego pliku.\nSprawdź, czy nazwa jest poprawna.")};

    // Dots at the end of a name are no part of it: the suffix comes once.
    QTest::newRow("zapis: kropka na końcu") << log << QString() << QList<Krok>{wpisz("raport 3.")} << "raport 3.txt"
                                            << QStringList{kropka} << zadnych;
    QTest::newRow("zapis: rozszerzenie i kropka na końcu")
        << log << QString() << QList<Krok>{wpisz("odczyt 4.txt.")} << "odczyt 4.txt" << QStringList{kropka}
        << zadnych;
    QTest::newRow("otwarcie: kropka na końcu") << tekst << QString() << QList<Krok>{wpisz("notatki.")}
                                               << "notatki.txt" << QStringList{kropka} << zadnych;

    // No name, or a folder that is not there: said at once, and the dialog
    // stays for another name.
    const QString bezNazwy = QStringLiteral("Nazwa pliku nie może składać się z samych odstępów i kropek.");
    const QString brakFolderu = QStringLiteral("%1\nNie ma takiego folderu.\nSprawdź, czy nazwa jest poprawna.");
    QTest::newRow("zapis: same odstępy, potem nazwa")
        << log << QString() << QList<Krok>{wpisz("   "), odpowiedz(QMessageBox::Ok), wpisz("raport 8")}
        << "raport 8.txt" << QStringList{kropka, kropka} << QStringList{bezNazwy};
    QTest::newRow("zapis: same kropki") << log << QString()
                                        << QList<Krok>{wpisz("..."), odpowiedz(QMessageBox::Ok), anuluj()}
                                        << QString() << QStringList{kropka} << QStringList{bezNazwy};
    QTest::newRow("otwarcie: same odstępy") << tekst << QString()
                                            << QList<Krok>{wpisz("  "), odpowiedz(QMessageBox::Ok), anuluj()}
                                            << QString() << QStringList{kropka} << QStringList{bezNazwy};
    QTest::newRow("zapis: folder, którego nie ma")
        << log << QString() << QList<Krok>{wpisz("nowy/"), odpowiedz(QMessageBox::Ok), anuluj()} << QString()
        << QStringList{kropka} << QStringList{brakFolderu.arg("nowy")};
    QTest::newRow("zapis: plik w folderze, którego nie ma, potem w istniejącym")
        << log << QString()
        << QList<Krok>{wpisz("nowy/raport"), odpowiedz(QMessageBox::Ok), wpisz("dane/raport 9")}
        << "dane/raport 9.txt" << QStringList{kropka, kropka} << QStringList{brakFolderu.arg("nowy")};
    QTest::newRow("zapis: sesja w folderze, którego nie ma")
        << QStringLiteral("Zapisz sesje") << QString()
        << QList<Krok>{wpisz("wyniki/lipiec/sesja"), odpowiedz(QMessageBox::Ok), anuluj()} << QString()
        << QStringList{kropka} << QStringList{brakFolderu.arg("wyniki/lipiec")};
    QTest::newRow("otwarcie: folder, którego nie ma")
        << tekst << QString() << QList<Krok>{wpisz("nowy/"), odpowiedz(QMessageBox::Ok), anuluj()} << QString()
        << QStringList{kropka} << QStringList{brakFolderu.arg("nowy")};

    // "~" at the start is the home folder ("dom" here).
    QTest::newRow("zapis: w folderze domowym") << log << QString() << QList<Krok>{wpisz("~/raport 10")}
                                               << "dom/raport 10.txt" << QStringList{kropka} << zadnych;
    QTest::newRow("zapis: folder domowy, potem nazwa")
        << log << QString() << QList<Krok>{wpisz("~"), wpisz("raport 11")} << "dom/raport 11.txt"
        << QStringList{kropka, "dom"} << zadnych;
    QTest::newRow("otwarcie: w folderze domowym") << tekst << QString() << QList<Krok>{wpisz("~/dziennik")}
                                                  << "dom/dziennik.txt" << QStringList{kropka} << zadnych;
}

// Names as technicians type them, in a log's "Zapisz do pliku", the session
// dialogs and the saved-files panel's "Otwórz".
void TestDialogiPlikow::nazwaWpisana()
{
    QFETCH(QString, nazwaDialogu);
    QFETCH(QString, stary);
    QFETCH(QList<Krok>, kroki);
    QFETCH(QString, plik);
    QFETCH(QStringList, katalogi);
    QFETCH(QStringList, pytania);
    const Dialog* d = dialogONazwie(nazwaDialogu);
    QVERIFY(d);
    const bool zapis = d->rodzaj == Rodzaj::Zapis;
    if (!stary.isEmpty())
        QVERIFY(zapisz(stary, stareBajty));
    const QStringList przed = plikiKatalogu();
    const int zakladkiPrzed = zakladkiZapisow()->count();

    const Przebieg o = przejdz(*d, kroki);
    QVERIFY2(o.blad.isEmpty(), qPrintable(o.blad));
    QCOMPARE(o.dialogi, 1);
    if (!katalogi.isEmpty())
        QCOMPARE(o.katalogi, katalogi);
    QCOMPARE(o.pytania, pytania);
    QVERIFY2(o.uciete.isEmpty(), qPrintable(o.uciete.join(QLatin1Char('\n'))));

    // The one file named, and nothing else, written; a file there before
    // keeps its bytes unless it was the one written. (Files stay: the
    // saved-files panel reads its files again at every layout change.)
    QStringList oczekiwane = przed;
    if (zapis && !plik.isEmpty() && !oczekiwane.contains(plik))
        oczekiwane << plik;
    oczekiwane.sort();
    QCOMPARE(plikiKatalogu(), oczekiwane);
    if (!stary.isEmpty() && stary != plik)
        QCOMPARE(wczytaj(stary), stareBajty);
    if (zapis && !plik.isEmpty()) {
        const QByteArray tresc = wczytaj(plik);
        QVERIFY2(tresc.startsWith(d->poczatek), tresc.left(80).constData());
        if (d->naLiscie)
            sprawdzZakladke(plik, zakladkiPrzed);
    } else if (!plik.isEmpty()) {
        sprawdzOtwarty(*d, plik, zakladkiPrzed);
    } else {
        QTest::qWait(300);
        QCOMPARE(zakladkiZapisow()->count(), zakladkiPrzed);
        QVERIFY(ramkaFunkcjiWyslanych()->isChecked());
    }
    if (kroki.last().co == Krok::WszystkiePliki) {
        QVERIFY2(o.wLiscie.contains(QStringLiteral("projekt")), qPrintable(o.wLiscie.join(QLatin1Char(' '))));
        QVERIFY(o.wLiscie.contains(QStringLiteral("notatki.txt")));
    }
}

// In English the question names the same file, with English words and
// buttons; the open dialogs offer every file in English.
void TestDialogiPlikow::pytaniePoAngielsku()
{
    QVERIFY(wybierzZMenu(m_program.okno->findChild<QAction*>(QStringLiteral("actionWyb_r_jezyka"))));
    QVERIFY(wybierzAngielskiWDialogu(m_program.okno.get()));
    m_program.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_program.okno.get()));

    QVERIFY(zapisz(QStringLiteral("pomiar 01.02.2025.txt"), stareBajty));
    const Przebieg o = przejdz(*dialogONazwie(QStringLiteral("FUNKCJE WYSŁANE")),
                               {wpisz(QStringLiteral("pomiar 01.02.2025 ")), odpowiedz(QMessageBox::No), anuluj()});
    QVERIFY2(o.blad.isEmpty(), qPrintable(o.blad));
    QCOMPARE(o.pytania,
             QStringList{QStringLiteral("pomiar 01.02.2025.txt already exists.\nDo you want to replace it?")});
    QVERIFY2(o.uciete.isEmpty(), qPrintable(o.uciete.join(QLatin1Char('\n'))));
    QCOMPARE(o.przyciski.size(), 2);
    QVERIFY2(o.przyciski.contains(QStringLiteral("Yes")) && o.przyciski.contains(QStringLiteral("No")),
             qPrintable(o.przyciski.join(QLatin1Char(' '))));
    QCOMPARE(wczytaj(QStringLiteral("pomiar 01.02.2025.txt")), stareBajty);

    const Przebieg otwarcie = przejdz(*dialogONazwie(QStringLiteral("OKNO ZAPISANYCH PLIKÓW")), {anuluj()});
    QVERIFY2(otwarcie.blad.isEmpty(), qPrintable(otwarcie.blad));
    QCOMPARE(otwarcie.filtry, (QStringList{QStringLiteral("*.txt"), QStringLiteral("All files (*)")}));
}

LACZE_TEST_MAIN(TestDialogiPlikow)

#include "test_dialogiplikow.moc"

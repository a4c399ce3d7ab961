// Every file dialog of the running program on a real X display, used with
// the keyboard and the mouse as a technician uses it: the name field left as
// the dialog opens, a name typed without its suffix, one typed with it, and a
// pattern typed as a name; then what was written (or opened) where. The
// program runs against the simulated tester on a serial link, so its logs
// and element table hold what a session leaves in them.
//
// Under the offscreen platform a test picks files through the dialog's API
// and never sees the name field as the user meets it; here the dialog is
// Qt's own on xcb, keys go to the widget that has the focus (or to the open
// completion popup, which grabs the keyboard as it does on a display).

#include "app/mainwindow.h"

#include "app/plikiustawien.h"
#include "line/widgetzasiegrav.h"
#include "support/programnalaczu.h"
#include "windows/widgetplikzapis.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

// What the user does in the name field.
enum class Przypadek { JakOtwarty, BezRozszerzenia, ZRozszerzeniem, Wzorzec };

// What the user met in the dialog.
struct Obserwacja
{
    int otwarcia = 0;
    QString tytul;
    QString katalog;
    QStringList filtry;
    QString nazwaNaStarcie = QStringLiteral("(not seen)");
    bool fokusWNazwie = false;
    bool otwartyPoEnter = false;
    bool otwartyPoKliknieciu = false;
    QString nazwaPoWzorcu = QStringLiteral("(not seen)");
    QString katalogPoWzorcu;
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

void nacisnij(Qt::Key klawisz)
{
    if (QWidget* w = celKlawiszy())
        QTest::keyClick(w, klawisz);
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

QStringList plikiKatalogu()
{
    QStringList nazwy = QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    nazwy.removeAll(QStringLiteral("config.xml"));
    return nazwy;
}

QByteArray wczytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Przypadek)

class TestDialogiPlikow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialog_data();
    void dialog();

private:
    const Dialog* dialogONazwie(const QString& nazwa) const;
    QWidget* oknoKlasy(const char* klasa) const;
    bool otworzDialog(const Dialog& d);
    Obserwacja uzyj(const Dialog& d, Przypadek p, const QString& nazwa);
    QTabWidget* zakladkiZapisow() const;
    bool przywrocRamki();

    ProgramNaLaczu m_program;
    int m_numer = 0;
};

void TestDialogiPlikow::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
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

    // The session the open dialog is to find differs from the running one
    // in what a user sees: "Ramka" of the sent-frames log unticked.
    UstawieniaProgramu sesja = wczytajKonfiguracjeTestu();
    sesja.flagi.odpytaj_ramka = 0;
    QVERIFY(zapiszPlikUstawien(QStringLiteral("sesja.xml"), &sesja).ok);
    QFile notatki(QStringLiteral("notatki.txt"));
    QVERIFY(notatki.open(QIODevice::WriteOnly));
    notatki.write("pomiary linii 3\n");
}

void TestDialogiPlikow::cleanupTestCase()
{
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
    auto* akcja = m_program.okno->findChild<QAction*>(QString::fromLatin1(d.obiekt));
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

// Opens the dialog and acts in every dialog that comes up with the keyboard,
// as the case says; the dialogs are gone when this returns. Each step
// returns to the dialog's own event loop, so a dialog the step accepted can
// close and the program can go on (and open the next one). Qt does not fire
// a timer again while its handler runs, so a step is never re-entered.
Obserwacja TestDialogiPlikow::uzyj(const Dialog& d, Przypadek p, const QString& nazwa)
{
    Obserwacja o;
    QList<QPointer<QFileDialog>> widziane;
    QElapsedTimer poKroku;
    QElapsedTimer bezKlawiatury;
    bezKlawiatury.start();
    QTimer straz;
    straz.setInterval(20);
    QObject::connect(&straz, &QTimer::timeout, [&] {
        auto* modalny = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!modalny || !modalny->isVisible())
            return;
        // Still open long after the last step, which meant it to close; or
        // a new one that never gets the keyboard.
        if (widziane.contains(modalny) ? poKroku.elapsed() > 3000 : bezKlawiatury.hasExpired(5000)) {
            o.blad = widziane.contains(modalny) ? QStringLiteral("a dialog stayed open after the user was done with it")
                                                : QStringLiteral("a dialog never got the keyboard");
            modalny->reject();
            return;
        }
        QFileDialog* okno = otwartyDialog();
        if (!okno || widziane.contains(okno))
            return;
        widziane << okno;
        bezKlawiatury.start();
        QLineEdit* pole = poleNazwy(okno);
        if (widziane.size() == 1) {
            o.tytul = okno->windowTitle();
            o.katalog = okno->directory().absolutePath();
            o.filtry = okno->nameFilters();
            o.nazwaNaStarcie = pole ? pole->text() : QStringLiteral("(no name field)");
            o.fokusWNazwie = pole && QApplication::focusWidget() == pole;
            switch (p) {
            case Przypadek::JakOtwarty:
                nacisnij(Qt::Key_Return);
                QTest::qWait(300);
                o.otwartyPoEnter = otwartyDialog() == okno;
                if (QAbstractButton* b = przyciskAkceptacji(okno))
                    QTest::mouseClick(b, Qt::LeftButton);
                QTest::qWait(300);
                o.otwartyPoKliknieciu = otwartyDialog() == okno;
                if (o.otwartyPoKliknieciu)
                    nacisnij(Qt::Key_Escape);
                break;
            case Przypadek::BezRozszerzenia:
            case Przypadek::ZRozszerzeniem:
            case Przypadek::Wzorzec:
                pisz(nazwa);
                zatwierdzKlawiatura();
                break;
            }
        } else {
            // Refused, the pattern brings the dialog again: the user looks
            // and leaves it.
            o.katalogPoWzorcu = okno->directory().absolutePath();
            o.nazwaPoWzorcu = pole ? pole->text() : QStringLiteral("(no name field)");
            nacisnij(Qt::Key_Escape);
        }
        poKroku.start();
    });
    // No box belongs in these cases (a question whether to replace a file, a
    // warning): noted, and answered "no". It comes up within a step, from
    // the key that accepted the dialog, where the step's own timer cannot
    // fire again.
    QTimer strazPytan;
    strazPytan.setInterval(50);
    QObject::connect(&strazPytan, &QTimer::timeout, [&] {
        auto* pytanie = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (pytanie && pytanie->isVisible() && !qobject_cast<QFileDialog*>(pytanie)) {
            auto* box = qobject_cast<QMessageBox*>(pytanie);
            o.blad = QStringLiteral("a box came up: ") + (box ? box->text() : pytanie->windowTitle());
            pytanie->reject();
        }
    });
    straz.start();
    strazPytan.start();
    if (!otworzDialog(d))
        o.blad = QStringLiteral("nothing to open the dialog with");
    straz.stop();
    strazPytan.stop();
    o.otwarcia = widziane.size();
    return o;
}

// Puts "Ramka" of the sent-frames log back after a session opened with it
// unticked.
bool TestDialogiPlikow::przywrocRamki()
{
    auto* ramka = oknoKlasy("WidgetOdpytaj")->findChild<QCheckBox*>(QStringLiteral("checkBoxRamka"));
    if (!ramka->isChecked())
        QTest::mouseClick(ramka, Qt::LeftButton);
    return ramka->isChecked();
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
    QString wpisana;
    switch (przypadek) {
    case Przypadek::JakOtwarty:
        break;
    case Przypadek::BezRozszerzenia:
        wpisana = rdzen;
        break;
    case Przypadek::ZRozszerzeniem:
        wpisana = rdzen + rozszerzenie;
        break;
    case Przypadek::Wzorzec:
        wpisana = QLatin1Char('*') + rozszerzenie;
        break;
    }
    // A file literally named after the pattern, as the old dialogs left one,
    // is no file to open either.
    const QStringList przed = plikiKatalogu();
    const QString plikWzorca = QLatin1Char('*') + rozszerzenie;
    if (!zapis) {
        QFile::remove(plikWzorca);
        QVERIFY(QFile::copy(rdzen + rozszerzenie, plikWzorca));
    }
    const int zakladkiPrzed = zakladkiZapisow()->count();

    const Obserwacja o = uzyj(*d, przypadek, wpisana);
    if (!zapis)
        QFile::remove(plikWzorca);
    QVERIFY2(o.blad.isEmpty(), qPrintable(o.blad));

    // What was written where: a save writes the one file named, under the
    // name with its suffix, in the working folder; an open writes nothing.
    const bool wybrany = przypadek == Przypadek::BezRozszerzenia || przypadek == Przypadek::ZRozszerzeniem;
    const QString plik = rdzen + rozszerzenie;
    QStringList oczekiwane = przed;
    if (zapis && wybrany)
        oczekiwane << plik;
    oczekiwane.sort();
    QCOMPARE(plikiKatalogu(), oczekiwane);

    if (zapis && wybrany) {
        const QByteArray tresc = wczytaj(plik);
        QVERIFY2(tresc.startsWith(d->poczatek), tresc.left(80).constData());
    }
    // A saved log and an opened text file join the saved-files panel under
    // their own names, and the page reads the file back.
    if ((zapis && d->naLiscie) || (!zapis && rozszerzenie == QLatin1String(".txt"))) {
        if (wybrany) {
            QTRY_COMPARE(zakladkiZapisow()->count(), zakladkiPrzed + 1);
            QCOMPARE(zakladkiZapisow()->tabText(zakladkiPrzed),
                     QStringLiteral("%1,%2").arg(plik).arg(zakladkiPrzed + 1));
            auto* strona = qobject_cast<WidgetPlikZapis*>(zakladkiZapisow()->widget(zakladkiPrzed));
            QVERIFY(strona);
            QCOMPARE(strona->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText().toLocal8Bit(),
                     wczytaj(plik));
        } else {
            QTest::qWait(300);
            QCOMPARE(zakladkiZapisow()->count(), zakladkiPrzed);
        }
    }
    // An opened session is applied: its "Ramka" is unticked.
    if (!zapis && rozszerzenie == QLatin1String(".xml")) {
        auto* ramka = oknoKlasy("WidgetOdpytaj")->findChild<QCheckBox*>(QStringLiteral("checkBoxRamka"));
        QCOMPARE(!ramka->isChecked(), wybrany);
        QVERIFY(przywrocRamki());
    }

    // As it opened: the working folder, the pattern as the filter, an empty
    // name field with the keyboard in it. Left empty, neither Enter nor the
    // button takes it; a pattern typed as a name brings the dialog again.
    QCOMPARE(o.tytul, zapis ? QStringLiteral("Zapisz") : QStringLiteral("Otwórz"));
    QCOMPARE(o.katalog, QDir::currentPath());
    QCOMPARE(o.filtry, QStringList{filtr});
    QCOMPARE(o.nazwaNaStarcie, QString());
    QVERIFY(o.fokusWNazwie);
    if (przypadek == Przypadek::JakOtwarty) {
        QVERIFY2(o.otwartyPoEnter, "Enter on the empty name closed the dialog");
        QVERIFY2(o.otwartyPoKliknieciu, "the accept button took the empty name");
    }
    if (przypadek == Przypadek::Wzorzec) {
        QCOMPARE(o.otwarcia, 2);
        QCOMPARE(o.nazwaPoWzorcu, QString());
        QCOMPARE(o.katalogPoWzorcu, QDir::currentPath());
    } else {
        QCOMPARE(o.otwarcia, 1);
    }
}

LACZE_TEST_MAIN(TestDialogiPlikow)

#include "test_dialogiplikow.moc"

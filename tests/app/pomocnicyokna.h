#ifndef POMOCNICYOKNA_H
#define POMOCNICYOKNA_H

// What the main window's tests share: a working directory of their own (the
// program keeps "config.xml" in the current directory), settings records to
// start from, waiting for the windows the program opens by itself, and the
// way through the start-up dialogs.

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/dialogtranslator.h"
#include "app/mainwindow.h"
#include "app/plikiustawien.h"
#include "app/ustawieniaprogramu.h"
#include "link/bufory.h"
#include "link/funkcja.h"
#include "link/modulcentrali.h"
#include "windows/widoklogu.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

class KatalogRoboczy
{
public:
    KatalogRoboczy()
        : m_poprzedni(QDir::currentPath())
    {
        QDir::setCurrent(m_katalog.path());
    }
    ~KatalogRoboczy() { QDir::setCurrent(m_poprzedni); }
    KatalogRoboczy(const KatalogRoboczy&) = delete;
    KatalogRoboczy& operator=(const KatalogRoboczy&) = delete;

    QString sciezka(const QString& plik) const { return m_katalog.filePath(plik); }

private:
    QString m_poprzedni;
    QTemporaryDir m_katalog;
};

// After a test: every window the program left (dialogs, parentless tool
// windows) goes.
inline void sprzatnijOkna()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The line status panel arms commands of its own from the start-up refresh
// on (the tester's polling mode, the status and listening requests), and the
// worker may have queued them already. A test that drives the engine by hand
// drops them, under the engine lock, to start from an idle link.
inline void odrzucOczekujace(ModulCentrali* modul, BuforRamek* nadawczy)
{
    for (int i = 0; i < modul->liczbaFunkcji(); ++i)
        modul->funkcja(i)->daneRamki()->ustawDoWyslania(false);
    nadawczy->wyczysc();
}

// The directory whose "translations" subdirectory the build fills.
inline QString katalogProgramu()
{
    return qEnvironmentVariable("LUMENO_BIN_DIR");
}

// Settings as the program writes them after a first start with the default
// windows, naming a translation (empty: none, so the language dialog opens).
inline UstawieniaProgramu ustawieniaDomyslne(const QString& tlumaczenie = QStringLiteral("lumeno_pl.qm"))
{
    UstawieniaProgramu u;
    u.flagi.oknoStatus = 1;
    u.flagi.oknoAutokonfiguracja = 1;
    u.flagi.oknoTestyLinii = 1;
    u.flagi.oknoFunkcjaSerwisowa = 1;
    u.flagi.autoodpowiedz_ramka = 1;
    u.flagi.autowlasne_ramka = 1;
    u.flagi.odpowiedz_ramka = 1;
    u.flagi.odpytaj_ramka = 1;
    u.konfig_port = QStringLiteral("NULL");
    if (!tlumaczenie.isEmpty()) {
        u.konfig_transFile_filename = tlumaczenie;
        u.konfig_transFile_directory = katalogProgramu();
    }
    return u;
}

// Only the named windows on (by their names in the settings file); the
// "Ramka" switches stay as they are. A name the settings do not know fails
// the test, in every build: a misspelt window would otherwise go unchecked.
inline bool ustawFlagi(UstawieniaProgramu* u, const QStringList& nazwy)
{
    bool wszystkie = true;
    for (const NazwanaFlagaOkien& f : nazwaneFlagiOkien) {
        if (f.nazwa != QByteArrayLiteral("autoodpowiedz_ramka") && f.nazwa != QByteArrayLiteral("autowlasne_ramka")
            && f.nazwa != QByteArrayLiteral("odpowiedz_ramka") && f.nazwa != QByteArrayLiteral("odpytaj_ramka"))
            u->flagi.*f.pole = 0;
    }
    for (const QString& nazwa : nazwy) {
        bool jest = false;
        for (const NazwanaFlagaOkien& f : nazwaneFlagiOkien) {
            if (nazwa == QLatin1String(f.nazwa)) {
                u->flagi.*f.pole = 1;
                jest = true;
            }
        }
        if (!jest) {
            QTest::qFail(qPrintable(QStringLiteral("no window flag named %1").arg(nazwa)), __FILE__, __LINE__);
            wszystkie = false;
        }
    }
    return wszystkie;
}

inline bool zapiszKonfiguracjeTestu(UstawieniaProgramu u)
{
    return zapiszPlikUstawien(QStringLiteral("config.xml"), &u).ok;
}

inline UstawieniaProgramu wczytajKonfiguracjeTestu()
{
    UstawieniaProgramu u;
    wczytajPlikUstawien(QStringLiteral("config.xml"), &u);
    return u;
}

// The visible child of type T that the program opened, once it is there.
template<class T>
T* czekajNaOkno(QWidget* rodzic, int ms = 5000)
{
    T* znalezione = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (T* t : rodzic->findChildren<T*>()) {
                if (t->isVisible()) {
                    znalezione = t;
                    return true;
                }
            }
            return false;
        },
        ms);
    return znalezione;
}

// Chooses English with the mouse in the language dialog the program has just
// opened over `okno`, as a user does, and waits for the menus to follow.
inline bool wybierzAngielskiWDialogu(QMainWindow* okno)
{
    auto* jezyk = czekajNaOkno<DialogTranslator>(okno);
    if (!jezyk || !QTest::qWaitForWindowExposed(jezyk))
        return false;
    auto* angielski = jezyk->findChild<QRadioButton*>(QStringLiteral("radioButton_2"));
    // On its round mark: the button is wider than its text.
    QTest::mouseClick(angielski, Qt::LeftButton, {}, QPoint(8, angielski->height() / 2));
    if (!angielski->isChecked())
        return false;
    QTest::mouseClick(jezyk->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return QTest::qWaitFor([okno] { return okno->menuBar()->actions().first()->text() == QLatin1String("File"); });
}

template<class T>
int ileWidocznych(QWidget* rodzic)
{
    int n = 0;
    for (T* t : rodzic->findChildren<T*>())
        n += t->isVisible() ? 1 : 0;
    return n;
}

// The lines of one of the log lists (by object name) below `okno`, top to
// bottom as shown.
inline QStringList linieListy(QWidget* okno, const char* nazwa)
{
    auto* lista = okno->findChild<WidokLogu*>(QString::fromLatin1(nazwa));
    return lista ? lista->wszystkie() : QStringList{QStringLiteral("(no list %1)").arg(QLatin1String(nazwa))};
}

// Through the start-up dialogs as a user goes: the about box closed, the port
// dialog (which has opened the stored port by itself) accepted. Empty when
// both came and went, else where the walk stopped. `przyDialoguPortu`, when
// given, looks at the open port dialog before it is accepted; a reason it
// returns stops the walk there.
inline QString zamknijDialogiStartu(QWidget* okno, const std::function<QString()>& przyDialoguPortu = {})
{
    DialogInfo* info = czekajNaOkno<DialogInfo>(okno);
    if (!info)
        return QStringLiteral("the about box did not open");
    info->reject();
    DialogDevices* porty = czekajNaOkno<DialogDevices>(okno);
    if (!porty)
        return QStringLiteral("the port dialog did not open");
    if (przyDialoguPortu) {
        const QString powod = przyDialoguPortu();
        if (!powod.isEmpty())
            return powod;
    }
    porty->accept();
    return QString();
}

inline void przejdzDialogiStartu(QWidget* okno)
{
    const QString powod = zamknijDialogiStartu(okno);
    QVERIFY2(powod.isEmpty(), qPrintable(powod));
}

// Through the start-up dialogs as zamknijDialogiStartu, for a start whose
// settings name a serial port: the port dialog must have opened it. Empty
// when so, else where it stopped. A port that does not open brings a message
// box in a nested event loop; it is answered here, so that the test fails
// with its text instead of hanging.
inline QString przejdzStartZPortem(MainWindow* okno)
{
    QString okienko;
    QTimer straz;
    QObject::connect(&straz, &QTimer::timeout, okno, [&] {
        for (QMessageBox* b : okno->findChildren<QMessageBox*>()) {
            if (b->isVisible()) {
                okienko = b->text();
                b->accept();
            }
        }
    });
    straz.start(100);
    return zamknijDialogiStartu(okno, [&] {
        if (!okno->portLacza()->isOpen())
            return QStringLiteral("the port did not open: %1 %2").arg(okienko, okno->portLacza()->errorString());
        return QString();
    });
}

#endif

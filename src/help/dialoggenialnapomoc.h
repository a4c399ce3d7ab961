#ifndef DIALOGGENIALNAPOMOC_H
#define DIALOGGENIALNAPOMOC_H

#include "help/sekcjagenialnejpomocy.h"

#include <QDialog>
#include <QFont>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class QEvent;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTextBrowser;
class QUrl;
class QVBoxLayout;
class ManipulatorPrzeszloscia;
class ZmutowanyQFrame;

// The help window: every page of one language read at construction, a
// numbered section list with back/forward frames on the left, the current
// section on the right. Non-modal, deletes itself on close; each opening of
// the help menu makes an independent window.
//
// No Q_OBJECT on purpose: its texts live in the translation context "QDialog",
// and its connections are made to member functions directly.
class DialogGenialnaPomoc : public QDialog
{
public:
    // kodJezyka is "pl" or "gb". The pages are read from <katalogProgramu>/pomoc;
    // an empty katalogProgramu means the directory of the running program.
    DialogGenialnaPomoc(QWidget *rodzic, const QString &kodJezyka,
                        const QString &katalogProgramu = QString());

    void pokazSekcje(int n);

    // The pages of another language ("pl" or "gb"), read at once in place of
    // the ones shown: the main window calls it on a language switch. The
    // section and its scroll position stay, as do the history and the list's
    // highlight: both languages hold the same pages in the same order.
    void ustawJezyk(const QString &kodJezyka);

    // Read-only views of the viewer's state, for the tests.
    QTextBrowser *widokStrony() const { return przegladarka; }
    const QVector<QSharedPointer<SekcjaGenialnejPomocy>> &listaSekcji() const { return sekcje; }
    const QVector<QPair<QLabel *, ZmutowanyQFrame *>> &wpisy() const { return wpisyListy; }
    const QMap<QString, int> &mapaKotwic() const { return kotwice; }
    int sekcjaAktualna() const { return aktualnaSekcja; }
    ManipulatorPrzeszloscia *historiaNawigacji() const { return historia; }
    ZmutowanyQFrame *ramkaWstecz() const { return przyciskWstecz; }
    ZmutowanyQFrame *ramkaNaprzod() const { return przyciskNaprzod; }

protected:
    void changeEvent(QEvent *zdarzenie) override;

private:
    bool wczytajStrony();
    void zbudujWidok();
    void przetlumacz();
    void budujListeSekcji();
    void podswietlSekcje(int n);
    void otworzOdnosnik(const QUrl &adres);
    void zapamietajPozycje();
    void wstecz();
    void naprzod();
    void budujNawigacje();
    ZmutowanyQFrame *ramkaNawigacji(const QString &strzalka);
    void przejdzDo(int sekcja, int przewiniecie);

    QTextBrowser *przegladarka = nullptr;
    QHBoxLayout *ukladGlowny = nullptr;
    QHBoxLayout *ukladNawigacji = nullptr;
    QVBoxLayout *ukladPrzyciskow = nullptr;
    QVBoxLayout *ukladLewy = nullptr;
    ZmutowanyQFrame *przyciskWstecz = nullptr;
    ZmutowanyQFrame *przyciskNaprzod = nullptr;
    QVector<QSharedPointer<SekcjaGenialnejPomocy>> sekcje;
    QVBoxLayout *ukladListy = nullptr;
    QScrollArea *obszarListy = nullptr;
    QWidget *panelListy = nullptr;
    QVector<QPair<QLabel *, ZmutowanyQFrame *>> wpisyListy;
    int aktualnaSekcja = 0;
    QFont czcionkaListy;
    QFont czcionkaStrzalek;
    QMap<QString, int> kotwice;
    ManipulatorPrzeszloscia *historia = nullptr;
    QString katalogProgramu;
    QString kodJezyka;
};

#endif

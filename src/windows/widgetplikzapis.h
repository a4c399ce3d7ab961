#ifndef WIDGETPLIKZAPIS_H
#define WIDGETPLIKZAPIS_H

#include "app/zapisbezpieczny.h"
#include "windows/tekstpliku.h"

#include <QWidget>

class ListaPlikow;

namespace Ui {
class WidgetPlikZapis;
}

// One page of the saved-files panel: the text of one entry of the file list
// in an editor, "Zapisz" to write the edited text back into the file, "Usuń"
// to drop the entry (the file stays on disk).
//
// The files often lie in folders others write to, and other programs (and
// this one's own exports) rewrite them while a page shows them. "Zapisz"
// therefore writes only over the very file the page read, unchanged: when the
// name now leads to another file or through a link, or the file changed, it
// asks first and names what changed. Nor does it replace a file its user may
// not write (read-only, or a colleague's in a folder the group shares): it
// says so, as any failed save. A file that is more than its text (a second
// name, a colleague's owner, an ACL) stays that file after a save. A file the
// program itself rewrites is read again, unless the page holds unsaved edits.
class WidgetPlikZapis : public QWidget, private SluchaczZapisow
{
    Q_OBJECT

public:
    explicit WidgetPlikZapis(QWidget* parent = nullptr);
    ~WidgetPlikZapis() override;

    // The entry this page shows.
    void ustawWpis(ListaPlikow* lista, int indeks);
    // True once "Usuń" has freed the page's entry: the page is done with. A
    // file listed anew under that index, the same file included, gets a page
    // of its own that reads it afresh; this one writes nothing any more.
    bool zwolniona() const { return zwolniona_; }
    // Loads the file into the editor. The main window calls it on every
    // layout rebuild: a page whose text the user has edited and not saved
    // keeps the edits as long as it shows the same file. A file that cannot
    // be read leaves the editor as it was and says so.
    void wczytajPlik(const QString& sciezka);
    void przetlumacz();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    void ostrzez(const QString& tekst);
    void wczytaj(const QString& sciezka);
    void plikZapisany(const QString& sciezka, quint64 urzadzenie, quint64 wezel) override;
    bool zapytajOZapis(ZmianaPliku zmiana, const QString& sciezka, const QString& cel, const QString& miejsce);
    void pokazTylkoDoOdczytu();

    Ui::WidgetPlikZapis* ui;
    ListaPlikow* lista = nullptr;
    int indeks = -1;
    QStringList linieEdytora(QVector<int>* pochodzenie) const;
    void oznaczAkapity();

    // The file the editor's text was read from; empty when none.
    QString wczytana;
    // What that name led to as it was read, or last written.
    StanPliku stan;
    bool pyta = false; // "Zapisz" asks whether to write over a changed file
    bool zwolniona_ = false;
    // The file as loaded or last saved, with its line ends, mark and
    // encoding: "Zapisz" without an edit leaves the file untouched, and an
    // edit changes only what was edited.
    TekstPliku plik;
};

#endif

#ifndef WIDGETPLIKZAPIS_H
#define WIDGETPLIKZAPIS_H

#include "windows/tekstpliku.h"

#include <QWidget>

class ListaPlikow;

namespace Ui {
class WidgetPlikZapis;
}

// One page of the saved-files panel: the text of one entry of the file list
// in an editor, "Zapisz" to write the edited text back into the file, "Usuń"
// to drop the entry (the file stays on disk).
class WidgetPlikZapis : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetPlikZapis(QWidget* parent = nullptr);
    ~WidgetPlikZapis() override;

    void ustawWpis(ListaPlikow* lista, int indeks);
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

    Ui::WidgetPlikZapis* ui;
    ListaPlikow* lista = nullptr;
    int indeks = -1;
    QStringList linieEdytora(QVector<int>* pochodzenie) const;
    void oznaczAkapity();

    // The file the editor's text was read from; empty when none.
    QString wczytana;
    // The file as loaded or last saved, with its line ends, mark and
    // encoding: "Zapisz" without an edit leaves the file untouched, and an
    // edit changes only what was edited.
    TekstPliku plik;
};

#endif

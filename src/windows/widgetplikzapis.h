#ifndef WIDGETPLIKZAPIS_H
#define WIDGETPLIKZAPIS_H

#include <QWidget>

class ListaPlikow;
class QPlainTextEdit;

// One page of the saved-files panel: the text of one file of the file list.
// For now it shows the text; writing back and dropping the entry follow.
class WidgetPlikZapis : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetPlikZapis(QWidget* parent = nullptr);

    void ustawWpis(ListaPlikow* lista, int indeks);
    // Loads the file into the editor; a file that cannot be read leaves the
    // editor as it was and says so.
    void wczytajPlik(const QString& sciezka);

private:
    QPlainTextEdit* m_tekst = nullptr;
    ListaPlikow* m_lista = nullptr;
    int m_indeks = -1;
};

#endif

#ifndef WIDOKLOGU_H
#define WIDOKLOGU_H

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QStringList>

#include <deque>

// The lines of one log list. A log runs for hours and can reach hundreds of
// thousands of lines, so a line is stored once as the text it shows, lines
// are only ever added at one end or all removed, and a batch of new lines is
// announced to the view with one insertion.
//
// With noweNaGorze the newest line is row 0 (the errors list); the lines are
// still kept in arrival order and the row is mapped, so a line added on top
// does not move the others in memory.
class ModelLogu : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ModelLogu(bool noweNaGorze = false, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Adds the lines in the given order: at the bottom, or (noweNaGorze) each
    // above the previous one, so the last of them ends up in row 0.
    void dodaj(const QStringList& linie);
    void dodaj(const QString& linia);
    void wyczysc();

    int liczba() const { return int(m_linie.size()); }
    QString tekst(int wiersz) const;
    // The rows top to bottom, as shown.
    QStringList wszystkie() const;

private:
    int indeks(int wiersz) const;

    std::deque<QString> m_linie;
    bool m_noweNaGorze;
};

// A list view for logs: every row has the same height, so finding, painting
// and scrolling to a row costs the same however long the log is. Qt's own
// list views lay out every row again whenever rows are added, which makes a
// log of 100,000 lines take milliseconds per new line.
//
// It shows one column of text with the current row selected, scrolls in both
// directions and moves with the keyboard like a QListWidget; it owns a
// ModelLogu and offers the few list operations the log windows use.
class WidokLogu : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit WidokLogu(QWidget* parent = nullptr);

    ModelLogu* modelLogu() const { return m_model; }
    // Builds the model anew; the errors list shows the newest line on top.
    void ustawNoweNaGorze(bool tak);

    void dodaj(const QStringList& linie) { m_model->dodaj(linie); }
    void dodaj(const QString& linia) { m_model->dodaj(linia); }
    void wyczysc() { m_model->wyczysc(); }
    int liczba() const { return m_model->liczba(); }
    QString tekst(int wiersz) const { return m_model->tekst(wiersz); }
    QStringList wszystkie() const { return m_model->wszystkie(); }
    // Selects the row and scrolls it into view; a row outside the list
    // leaves no current row.
    void ustawBiezacyWiersz(int wiersz);
    int biezacyWiersz() const;
    // One row's height: every row has the same.
    int wysokoscWiersza() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& punkt) const override;

protected:
    QModelIndex moveCursor(CursorAction akcja, Qt::KeyboardModifiers modyfikatory) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& prostokat, QItemSelectionModel::SelectionFlags flagi) override;
    QRegion visualRegionForSelection(const QItemSelection& zaznaczenie) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

public slots:
    void reset() override;

private:
    int szerokoscLinii(const QString& tekst) const;
    QRect prostokatWiersza(int wiersz) const;

    ModelLogu* m_model = nullptr;
    mutable int m_wysokosc = 0; // 0: not measured since the last font change
    int m_szerokosc = 0;        // widest line so far, in pixels
};

#endif

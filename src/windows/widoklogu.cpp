/*
 * Draws a log as rows of one common height, so a row's place is plain arithmetic: row times height
 * minus the scroll offset, and the reverse for a point. Lines enter through the model, whose
 * insertion signal leads to rowsInserted; that widens the horizontal range, updates the scroll
 * bars and repaints if needed. Row height and widest line are cached: a font or style change
 * renews both, a model reset drops only the width.
 */
#include "windows/widoklogu.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

ModelLogu::ModelLogu(bool noweNaGorze, QObject* parent)
    : QAbstractListModel(parent)
    , m_noweNaGorze(noweNaGorze)
{
}

int ModelLogu::rowCount(const QModelIndex& parent) const
{
    // A list has no tree below it, so a valid parent has no rows.
    return parent.isValid() ? 0 : liczba();
}

QVariant ModelLogu::data(const QModelIndex& index, int role) const
{
    // checkIndex also refuses a row out of range or an index of another model, which keeps the
    // deque access below within bounds.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    return m_linie[size_t(indeks(index.row()))];
}

int ModelLogu::indeks(int wiersz) const
{
    // With five lines and the newest on top, row 0 maps to index 4 and row 4 to index 0. The
    // result depends on the current count, so a row's index must not be kept across an insertion.
    return m_noweNaGorze ? liczba() - 1 - wiersz : wiersz;
}

void ModelLogu::dodaj(const QStringList& linie)
{
    // An empty batch would announce a range ending before it starts (n to n - 1), which
    // beginInsertRows does not accept.
    if (linie.isEmpty())
        return;
    const int n = liczba();
    const int k = linie.size();
    // The announced rows are places on screen, not in the deque. With three lines stored and two
    // added on top, rows 0 and 1 are announced while the lines go to indexes 3 and 4; row 0 then
    // reads index 4, the last one added.
    if (m_noweNaGorze)
        beginInsertRows(QModelIndex(), 0, k - 1);
    else
        beginInsertRows(QModelIndex(), n, n + k - 1);
    for (const QString& linia : linie)
        m_linie.push_back(linia);
    endInsertRows();
}

void ModelLogu::dodaj(const QString& linia)
{
    dodaj(QStringList{linia});
}

void ModelLogu::wyczysc()
{
    if (m_linie.empty())
        return;
    // The end of the reset makes the view run its own reset(), which also drops the widest line.
    beginResetModel();
    // Swapped out, not cleared in place: a cleared deque keeps its blocks.
    std::deque<QString>().swap(m_linie);
    endResetModel();
}

QString ModelLogu::tekst(int wiersz) const
{
    if (wiersz < 0 || wiersz >= liczba())
        return QString();
    return m_linie[size_t(indeks(wiersz))];
}

QStringList ModelLogu::wszystkie() const
{
    QStringList wynik;
    wynik.reserve(liczba());
    for (int w = 0; w < liczba(); ++w)
        wynik.append(tekst(w));
    return wynik;
}

WidokLogu::WidokLogu(QWidget* parent)
    : QAbstractItemView(parent)
    , m_model(new ModelLogu(false, this))
{
    // The model comes first: the settings below already ask for geometry.
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void WidokLogu::ustawNoweNaGorze(bool tak)
{
    ModelLogu* stary = m_model;
    // m_model must point to the new model before setModel, which calls reset() and so reads it
    // through updateGeometries. The old model goes only once the view has left it; its lines are
    // not carried over, and pointers got from modelLogu() before are dead.
    m_model = new ModelLogu(tak, this);
    setModel(m_model);
    delete stary;
    m_szerokosc = 0;
    updateGeometries();
}

void WidokLogu::ustawBiezacyWiersz(int wiersz)
{
    const QModelIndex i = m_model->index(wiersz, 0);
    if (!i.isValid()) {
        selectionModel()->clear();
        return;
    }
    // As QListWidget::setCurrentRow: the row becomes current and the only
    // selected one, and is scrolled into view.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

int WidokLogu::biezacyWiersz() const
{
    // Without a current row the index is invalid and this gives -1.
    return currentIndex().row();
}

int WidokLogu::wysokoscWiersza() const
{
    if (m_wysokosc > 0)
        return m_wysokosc;
    // An empty list has no row to measure. The estimate is not cached, so the first line added
    // brings the real height.
    if (m_model->liczba() == 0)
        return fontMetrics().height() + 2;
    // Every row shows one line in the same font, so the first row's height
    // serves them all until the font or style changes.
    m_wysokosc = qMax(1, itemDelegate()->sizeHint(viewOptions(), m_model->index(0, 0)).height());
    return m_wysokosc;
}

int WidokLogu::szerokoscLinii(const QString& tekst) const
{
    // The delegate adds a small margin on both sides of the text.
    return fontMetrics().horizontalAdvance(tekst) + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
}

QRect WidokLogu::prostokatWiersza(int wiersz) const
{
    const int h = wysokoscWiersza();
    // The width reaches the viewport's right edge even when scrolled. With a viewport of 200, an
    // offset of 30 and a widest line of 500, the row is 500 wide and starts at -30.
    const int szer = qMax(viewport()->width() + horizontalOffset(), m_szerokosc);
    return QRect(-horizontalOffset(), wiersz * h - verticalOffset(), szer, h);
}

QRect WidokLogu::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != m_model)
        return QRect();
    return prostokatWiersza(index.row());
}

void WidokLogu::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int h = wysokoscWiersza();
    const int gora = index.row() * h;
    const int wysokosc = viewport()->height();
    QScrollBar* pasek = verticalScrollBar();
    // The range may still be the one from before the rows were added.
    updateGeometries();
    // setValue clamps to the range, so a target past either end stops there.
    switch (hint) {
    case PositionAtTop:
        pasek->setValue(gora);
        break;
    case PositionAtBottom:
        pasek->setValue(gora + h - wysokosc);
        break;
    case PositionAtCenter:
        pasek->setValue(gora - (wysokosc - h) / 2);
        break;
    // Scrolls no further than needed. With rows of 20 in a viewport of 100 at offset 0, row 6 ends
    // at 140, so the offset becomes 40; a row already in full view moves nothing.
    case EnsureVisible:
        if (gora < pasek->value())
            pasek->setValue(gora);
        else if (gora + h > pasek->value() + wysokosc)
            pasek->setValue(gora + h - wysokosc);
        break;
    }
}

QModelIndex WidokLogu::indexAt(const QPoint& punkt) const
{
    const int wiersz = (punkt.y() + verticalOffset()) / wysokoscWiersza();
    // Tested on the sum, since integer division rounds towards zero: -5 / 18 is 0 and would name
    // the first row. A point below the last row gets an invalid index from the model.
    if (punkt.y() + verticalOffset() < 0)
        return QModelIndex();
    return m_model->index(wiersz, 0);
}

QModelIndex WidokLogu::moveCursor(CursorAction akcja, Qt::KeyboardModifiers)
{
    const int n = m_model->liczba();
    if (n == 0)
        return QModelIndex();
    const int biezacy = currentIndex().isValid() ? currentIndex().row() : -1;
    const int naStrone = qMax(1, viewport()->height() / wysokoscWiersza());
    int wiersz = biezacy;
    switch (akcja) {
    case MoveUp:
    case MovePrevious:
        // With no current row, up and down both lead to row 0.
        wiersz = biezacy < 0 ? 0 : biezacy - 1;
        break;
    case MoveDown:
    case MoveNext:
        wiersz = biezacy + 1;
        break;
    case MovePageUp:
        wiersz = biezacy - naStrone;
        break;
    case MovePageDown:
        wiersz = biezacy + naStrone;
        break;
    case MoveHome:
        wiersz = 0;
        break;
    case MoveEnd:
        wiersz = n - 1;
        break;
    case MoveLeft:
    case MoveRight:
        return currentIndex();
    }
    // Moves stop at the first and last row instead of wrapping: a page up from row 2 with five
    // rows to a page gives -3, hence row 0.
    return m_model->index(qBound(0, wiersz, n - 1), 0);
}

int WidokLogu::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int WidokLogu::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool WidokLogu::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void WidokLogu::setSelection(const QRect& prostokat, QItemSelectionModel::SelectionFlags flagi)
{
    const int n = m_model->liczba();
    if (n == 0)
        return;
    const QRect r = prostokat.normalized();
    const int h = wysokoscWiersza();
    // The rectangle is in viewport coordinates, and each row it touches counts. With rows of 20
    // and no scrolling, 30 to 69 selects rows 1 to 3.
    const int pierwszy = (r.top() + verticalOffset()) / h;
    const int ostatni = (r.bottom() + verticalOffset()) / h;
    if (ostatni < 0 || pierwszy >= n) {
        // The empty selection still carries the flags, so a clearing flag takes effect on a click
        // below the last row.
        selectionModel()->select(QItemSelection(), flagi);
        return;
    }
    selectionModel()->select(
        QItemSelection(m_model->index(qMax(0, pierwszy), 0), m_model->index(qMin(n - 1, ostatni), 0)), flagi);
}

QRegion WidokLogu::visualRegionForSelection(const QItemSelection& zaznaczenie) const
{
    QRegion obszar;
    for (const QItemSelectionRange& zakres : zaznaczenie) {
        if (!zakres.isValid())
            continue;
        // A range's rows are contiguous, so joining the first and last rectangles covers those
        // between.
        obszar += prostokatWiersza(zakres.top()).united(prostokatWiersza(zakres.bottom()));
    }
    return obszar;
}

void WidokLogu::updateGeometries()
{
    const int h = wysokoscWiersza();
    const QSize okno = viewport()->size();
    QScrollBar* pion = verticalScrollBar();
    pion->setSingleStep(h);
    pion->setPageStep(okno.height());
    // The largest offset puts the last row at the bottom edge: 100 rows of 18 in a viewport of 300
    // give 1500. A log that fits gives 0.
    pion->setRange(0, qMax(0, m_model->liczba() * h - okno.height()));
    QScrollBar* poziom = horizontalScrollBar();
    poziom->setSingleStep(qMax(1, fontMetrics().averageCharWidth()));
    poziom->setPageStep(okno.width());
    poziom->setRange(0, qMax(0, m_szerokosc - okno.width()));
    QAbstractItemView::updateGeometries();
}

void WidokLogu::paintEvent(QPaintEvent* zdarzenie)
{
    const int n = m_model->liczba();
    if (n == 0)
        return;
    QPainter malarz(viewport());
    const int h = wysokoscWiersza();
    const QRect obszar = zdarzenie->rect();
    // Only rows touching the exposed area are painted. With rows of 18 at offset 40, an area from
    // 0 to 99 needs rows 2 to 7.
    const int pierwszy = qMax(0, (obszar.top() + verticalOffset()) / h);
    const int ostatni = qMin(n - 1, (obszar.bottom() + verticalOffset()) / h);
    QStyleOptionViewItem opcje = viewOptions();
    const QModelIndex biezacy = currentIndex();
    for (int w = pierwszy; w <= ostatni; ++w) {
        const QModelIndex i = m_model->index(w, 0);
        // A fresh copy for each row, or the selected and focus bits would carry over to the rows
        // after it.
        QStyleOptionViewItem o = opcje;
        o.rect = prostokatWiersza(w);
        if (selectionModel()->isSelected(i))
            o.state |= QStyle::State_Selected;
        if (i == biezacy && hasFocus())
            o.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&malarz, o, i);
    }
}

void WidokLogu::resizeEvent(QResizeEvent* zdarzenie)
{
    QAbstractItemView::resizeEvent(zdarzenie);
    updateGeometries();
}

void WidokLogu::changeEvent(QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::FontChange || zdarzenie->type() == QEvent::StyleChange) {
        // The height must be dropped before updateGeometries, which measures it again. Widths are
        // taken anew for all lines, as a smaller font would otherwise leave the old maximum; this
        // takes time in proportion to the log.
        m_wysokosc = 0;
        int szerokosc = 0;
        for (int w = 0; w < m_model->liczba(); ++w)
            szerokosc = qMax(szerokosc, szerokoscLinii(m_model->tekst(w)));
        m_szerokosc = szerokosc;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(zdarzenie);
}

void WidokLogu::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    // Only the new lines are measured: the widest so far is kept.
    for (int w = start; w <= end; ++w)
        m_szerokosc = qMax(m_szerokosc, szerokoscLinii(m_model->tekst(w)));
    // With the newest line on top, start is 0 and its top is never below the viewport's, so the
    // test below repaints.
    updateGeometries();
    // Rows added below the visible ones (a technician reading older lines
    // while the log grows) change nothing on screen but the scroll bar.
    if (prostokatWiersza(start).top() < viewport()->height())
        viewport()->update();
}

void WidokLogu::reset()
{
    QAbstractItemView::reset();
    // The width is not measured again here, which suits an empty model; one already holding lines
    // would get no horizontal range for them. The height stays, as it depends on font and style,
    // not on the lines.
    m_szerokosc = 0;
    updateGeometries();
    viewport()->update();
}

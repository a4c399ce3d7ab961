#include "windows/szerokoscstron.h"

#include <QEvent>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QToolBox>

int szerokoscStron(const QToolBox* skrzynka)
{
    // What the style takes from a title button's width around the text: its
    // tab decoration, and the 4 px before and 8 px after the text it keeps
    // when it draws the label.
    QStyleOptionToolBox opt;
    opt.initFrom(skrzynka);
    opt.rect = QRect(0, 0, 1000, 25);
    const int obramowanie = opt.rect.width()
        - skrzynka->style()->subElementRect(QStyle::SE_ToolBoxTabContents, &opt, skrzynka).width() + 4 + 8;
    const QFontMetrics fm = skrzynka->fontMetrics();
    const int ikona = skrzynka->style()->pixelMetric(QStyle::PM_SmallIconSize, &opt, skrzynka) + 4;
    // A long page may scroll down: its scroll bar takes width too.
    const int pasek = skrzynka->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, skrzynka);
    int szerokosc = 0;
    for (int i = 0; i < skrzynka->count(); ++i) {
        const int tytul = fm.size(Qt::TextShowMnemonic, skrzynka->itemText(i)).width() + obramowanie
            + (skrzynka->itemIcon(i).isNull() ? 0 : ikona);
        const QWidget* strona = skrzynka->widget(i);
        // The page's scroll area narrows a page no further than this (a page
        // that may not shrink keeps its size hint).
        int tresc = 0;
        if (strona) {
            const bool kurczy = strona->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag;
            tresc = qMax(kurczy ? strona->minimumSizeHint().width() : strona->sizeHint().width(), strona->minimumWidth());
            // A page its scroll area does not resize keeps the size its form gave it.
            const QWidget* okno = strona->parentWidget();
            const auto* obszar = qobject_cast<const QScrollArea*>(okno ? okno->parentWidget() : nullptr);
            if (obszar && !obszar->widgetResizable())
                tresc = qMax(tresc, strona->width());
            tresc += pasek;
        }
        szerokosc = qMax(szerokosc, qMax(tytul, tresc));
    }
    const QMargins m = skrzynka->contentsMargins();
    return szerokosc + m.left() + m.right() + 2 * skrzynka->frameWidth();
}

namespace {

class StrazSzerokosci : public QObject
{
public:
    explicit StrazSzerokosci(QToolBox* skrzynka)
        : QObject(skrzynka)
        , m_skrzynka(skrzynka)
    {
    }

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::LayoutRequest)
            m_skrzynka->setMinimumWidth(szerokoscStron(m_skrzynka));
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QToolBox* m_skrzynka;
};

} // namespace

void pilnujSzerokosciStron(QToolBox* skrzynka)
{
    auto* straz = new StrazSzerokosci(skrzynka);
    for (int i = 0; i < skrzynka->count(); ++i)
        skrzynka->widget(i)->installEventFilter(straz);
    skrzynka->setMinimumWidth(szerokoscStron(skrzynka));
}

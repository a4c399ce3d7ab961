#include "app/minimumokna.h"

#include <QEvent>
#include <QSplitter>
#include <QVariant>

namespace {

// The minimum a window's form gave it, kept on the window the first time a
// splitter takes it: later minimums are this program's own.
const char* const minimumFormularza = "minimumFormularza";

void ustawMinima(QSplitter* splitter)
{
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget* okno = splitter->widget(i);
        if (!okno->property(minimumFormularza).isValid())
            okno->setProperty(minimumFormularza, okno->minimumSize());
        const QSize minimum = okno->property(minimumFormularza).toSize().expandedTo(okno->minimumSizeHint());
        if (minimum != okno->minimumSize())
            okno->setMinimumSize(minimum);
    }
}

class StrazMinimow : public QObject
{
public:
    explicit StrazMinimow(QSplitter* splitter)
        : QObject(splitter)
        , m_splitter(splitter)
    {
        splitter->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // A window whose needs changed asks its splitter to lay it out
        // again; the minimums are set before the splitter does.
        if (obiekt == m_splitter && zdarzenie->type() == QEvent::LayoutRequest)
            ustawMinima(m_splitter);
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QSplitter* m_splitter;
};

}

void pilnujMinimumOkien(QSplitter* splitter)
{
    new StrazMinimow(splitter);
    ustawMinima(splitter);
}

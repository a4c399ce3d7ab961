// What a user reads on a real X display: every text of every window and
// dialog shown whole, and no Polish text left in English mode where the
// translation has one. Runs on an Xvfb screen of 1920x1080 with the real xcb
// platform, whose fonts and metrics are what the user gets (offscreen measures
// differently and shows nothing of what is cut).
//
// One walk over the widget tree serves every window: tab, tool-box and stacked
// pages are opened in turn, so texts on pages that are not in front are read
// too. With LUMENO_ZRZUTY set, every window checked is also saved there as a
// picture (tools/zrzuty.sh), for a look by eye.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>
#include <QRegularExpression>
#include <QTableView>
#include <QXmlStreamReader>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/blokadasilnika.h"
#include "app/dialogtranslator.h"
#include "app/mainwindow.h"
#include "app/stanprogramu.h"
#include "element/dialogtestwyjsc.h"
#include "element/dialogtrybgub7001.h"
#include "element/dialogtrybguz7001.h"
#include "element/dialogtrybpracy.h"
#include "element/dialogtrybvom7001.h"
#include "element/dialogtrybvom8000.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "help/dialoggenialnapomoc.h"
#include "liniawoknie.h"
#include "line/dialogdodajfunkcje.h"
#include "line/dialogreset.h"
#include "line/dialogzajety.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgettesty.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "link/konwersje.h"
#include "link/kvt.h"
#include "link/operacje.h"
#include "pomocnicyokna.h"
#include "support/angielski.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"
#include "support/symulatortestera.h"
#include "update/dialogweryfikacja.h"
#include "support/uprawnienia.h"
#include "update/serwersftp.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/dialogczypowtorz.h"
#include "windows/widgetkonfig.h"
#include "windows/widgetplikotworz.h"
#include "windows/widgetplikzapis.h"
#include "windows/widgetstatus.h"
#include "windows/widgetustawtrybp.h"
#include "windows/widgetwlacznasluch.h"

namespace {

// Protected members of Qt's widgets that say what a text needs, reached
// through pointers to members (a cast of the widget itself would not be one).
struct PrzyciskJawny : QPushButton {
    using QPushButton::initStyleOption;
};
struct PoleJawne : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct RadioJawne : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct GrupaJawna : QGroupBox {
    using QGroupBox::initStyleOption;
};
struct ListaJawna : QComboBox {
    using QComboBox::initStyleOption;
};
struct ZakladkiJawne : QTabBar {
    using QTabBar::tabSizeHint;
};
struct NaglowekJawny : QHeaderView {
    using QHeaderView::sectionSizeFromContents;
};

// The Polish texts that have an English translation different from
// themselves, from the translation source: shown in English mode, each is
// a text the user was meant to read in English. Texts that are also some
// other text's translation ("Status") are left out.
QSet<QString> polskieZTlumaczeniem(QString* blad)
{
    QFile ts(qEnvironmentVariable("LUMENO_SOURCE_DIR") + QStringLiteral("/translations/lumeno_en.ts"));
    if (!ts.open(QIODevice::ReadOnly)) {
        *blad = ts.errorString();
        return {};
    }
    QSet<QString> polskie;
    QSet<QString> angielskie;
    QString zrodlo;
    QXmlStreamReader r(&ts);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("source")) {
            zrodlo = r.readElementText().trimmed();
        } else if (r.name() == QLatin1String("translation")) {
            const auto rodzaj = r.attributes().value(QStringLiteral("type"));
            const QString angielski = r.readElementText().trimmed();
            if (rodzaj == QLatin1String("vanished") || rodzaj == QLatin1String("obsolete") || angielski.isEmpty())
                continue;
            angielskie.insert(angielski);
            if (angielski != zrodlo && !zrodlo.isEmpty())
                polskie.insert(zrodlo);
        }
    }
    if (r.hasError())
        *blad = r.errorString();
    return polskie - angielskie;
}

// The Polish texts of polskieZTlumaczeniem that the program fills in or
// continues at run time, as patterns of the whole text shown: "%1" stands
// for any value, and a text ending in ':' for a caption followed by one.
QVector<QRegularExpression> wzorySkladane(const QSet<QString>& polskie)
{
    QVector<QRegularExpression> wzory;
    static const QRegularExpression znacznik(QStringLiteral("%L?\\d"));
    for (const QString& p : polskie) {
        const bool zWartoscia = p.contains(znacznik);
        if (!zWartoscia && !p.endsWith(QLatin1Char(':')))
            continue;
        // A pattern that is all value says nothing of its language.
        static const QRegularExpression litera(QStringLiteral("\\p{L}"));
        if (!QString(p).remove(znacznik).contains(litera))
            continue;
        QString wzor;
        int od = 0;
        for (auto i = znacznik.globalMatch(p); i.hasNext();) {
            const auto m = i.next();
            wzor += QRegularExpression::escape(p.mid(od, m.capturedStart() - od)) + QStringLiteral(".*");
            od = m.capturedEnd();
        }
        wzor += QRegularExpression::escape(p.mid(od));
        if (!zWartoscia)
            wzor += QStringLiteral("\\s+\\S.*");
        wzory << QRegularExpression(QStringLiteral("^") + wzor + QStringLiteral("$"),
                                    QRegularExpression::DotMatchesEverythingOption);
    }
    return wzory;
}

QString bezZnacznikow(const QString& tekst)
{
    return Qt::mightBeRichText(tekst) ? QTextDocumentFragment::fromHtml(tekst).toPlainText() : tekst;
}

// Width of the widest line of a text as drawn (mnemonic '&' not drawn).
int szerokoscTekstu(const QFontMetrics& fm, const QString& tekst)
{
    return fm.size(Qt::TextShowMnemonic, tekst).width();
}

// The nearest enclosing widget of type T, if any.
template<typename T>
T* przodek(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* t = qobject_cast<T*>(w))
            return t;
    return nullptr;
}

class Sprawdzanie
{
public:
    Sprawdzanie(bool angielski, bool miejsce, const QSet<QString>* polskie, const QVector<QRegularExpression>* wzory)
        : m_angielski(angielski)
        , m_miejsce(miejsce)
        , m_polskie(polskie)
        , m_wzory(wzory)
    {
    }

    void okno(QWidget* okno)
    {
        m_okno = okno;
        ustal();
        odwiedz(okno);
        if (auto* pasek = okno->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (QAction* menu : pasek->actions()) {
                tekst(pasek, menu->text(), QStringLiteral("menu"));
                if (menu->menu()) {
                    for (QAction* a : menu->menu()->actions())
                        tekst(pasek, a->text(), QStringLiteral("menu entry"));
                }
            }
        }
    }

    QStringList bledy() const { return m_bledy; }

    // How many texts the walk read in `w` and the widgets inside it.
    int ile(const QWidget* w) const
    {
        int n = 0;
        for (const QPointer<QWidget>& z : m_zmierzone)
            n += z && (z == w || w->isAncestorOf(z)) ? 1 : 0;
        return n;
    }

private:
    // The windows place some of their children by hand when they paint: the
    // geometry is the user's only after a paint.
    void ustal()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            // A page just brought to the front lays itself out when the
            // event loop gets to it; the user sees it laid out.
            for (QLayout* l : m_okno->findChildren<QLayout*>())
                l->activate();
            m_okno->repaint();
        }
        QApplication::processEvents();
    }

    QString opis(QWidget* w) const
    {
        QStringList droga;
        for (QWidget* p = w; p && p != m_okno->parentWidget(); p = p->parentWidget()) {
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                droga.prepend(p->objectName());
            if (p->isWindow())
                break;
        }
        return QStringLiteral("%1 (%2)").arg(droga.join(QLatin1Char('/')), QLatin1String(w->metaObject()->className()));
    }

    void blad(QWidget* w, const QString& co)
    {
        const QString linia = opis(w) + QStringLiteral(": ") + co;
        if (!m_bledy.contains(linia))
            m_bledy << linia;
    }

    // In English mode, a text the user reads in Polish although it has a translation.
    void tekst(QWidget* w, const QString& t, const QString& gdzie)
    {
        m_zmierzone << w;
        if (!m_angielski)
            return;
        QString czysty = bezZnacznikow(t).trimmed();
        czysty.remove(QLatin1Char('&'));
        if (m_polskie->contains(czysty) || m_polskie->contains(bezZnacznikow(t).trimmed())) {
            blad(w, QStringLiteral("%1 \"%2\" left in Polish").arg(gdzie, t));
            return;
        }
        // Texts put together at run time: a Polish pattern with its values
        // filled in ("Liczba elementów: 3", "PLIK: raport.txt").
        for (const QRegularExpression& wzor : *m_wzory) {
            if (wzor.match(czysty).hasMatch()) {
                blad(w, QStringLiteral("%1 \"%2\" left in Polish (pattern %3)").arg(gdzie, t, wzor.pattern()));
                return;
            }
        }
    }

    // The part of the widget not hidden by the edges of the widgets it sits
    // in, up to its window; a scroll area's contents count whole, as the user
    // scrolls to them.
    QRect widocznaCzesc(QWidget* w) const
    {
        QRect r = w->rect();
        QWidget* dziecko = w;
        for (QWidget* p = w->parentWidget(); p && !dziecko->isWindow(); dziecko = p, p = p->parentWidget()) {
            r.translate(dziecko->pos());
            if (qobject_cast<QAbstractScrollArea*>(p->parentWidget()) && p->objectName() == QLatin1String("qt_scrollarea_viewport"))
                return w->rect();
            r &= p->rect();
        }
        return r;
    }

    // The text needs `szer` x `wys` pixels of the widget `obszar`, a rectangle of w.
    void miejsce(QWidget* w, const QString& t, const QRect& obszar, int szer, int wys)
    {
        if (!m_miejsce)
            return;
        // Qt centres a line in a box a pixel or two lower than the font's
        // full line height (which includes its leading) without cutting any
        // of its strokes; less than that loses the tops and tails of letters.
        wys -= 2;
        if (obszar.width() < szer || obszar.height() < wys) {
            blad(w, QStringLiteral("\"%1\" cut: needs %2x%3, has %4x%5")
                        .arg(t)
                        .arg(szer)
                        .arg(wys)
                        .arg(obszar.width())
                        .arg(obszar.height()));
            return;
        }
        const QRect widac = widocznaCzesc(w);
        if (widac.width() < qMin(szer, w->width()) || widac.height() < qMin(wys, w->height()))
            blad(w, QStringLiteral("\"%1\" cut by the edge of its window: %2x%3 of %4x%5 in sight")
                        .arg(t)
                        .arg(widac.width())
                        .arg(widac.height())
                        .arg(w->width())
                        .arg(w->height()));
    }

    void przycisk(QAbstractButton* b)
    {
        const QString t = b->text();
        if (t.isEmpty())
            return;
        tekst(b, t, QStringLiteral("button"));
        const QFontMetrics fm = b->fontMetrics();
        const int ikona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const int wys = fm.height();
        QStyle* s = b->style();
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton opt;
            (p->*(&PrzyciskJawny::initStyleOption))(&opt);
            const QRect r = s->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
            miejsce(b, t, r, szerokoscTekstu(fm, t) + ikona, wys);
        } else if (auto* c = qobject_cast<QCheckBox*>(b)) {
            QStyleOptionButton opt;
            (c->*(&PoleJawne::initStyleOption))(&opt);
            const QRect r = s->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
            miejsce(b, t, r, szerokoscTekstu(fm, t) + ikona, wys);
        } else if (auto* r = qobject_cast<QRadioButton*>(b)) {
            QStyleOptionButton opt;
            (r->*(&RadioJawne::initStyleOption))(&opt);
            const QRect o = s->subElementRect(QStyle::SE_RadioButtonContents, &opt, r);
            miejsce(b, t, o, szerokoscTekstu(fm, t) + ikona, wys);
        } else if (qobject_cast<QToolButton*>(b)) {
            const QSize h = b->sizeHint();
            miejsce(b, t, b->rect(), h.width(), wys);
        } else {
            // A tool box's page button: the style draws the text in the
            // tab's contents less 4 px before and 8 after it.
            QStyleOptionToolBox opt;
            opt.initFrom(b);
            opt.text = t;
            opt.icon = b->icon();
            const QRect r = s->subElementRect(QStyle::SE_ToolBoxTabContents, &opt, b).adjusted(4, 0, -8, 0);
            miejsce(b, t, r, szerokoscTekstu(fm, t) + ikona, wys);
        }
    }

    void etykieta(QLabel* l)
    {
        if (l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull())
            return;
        const QString t = bezZnacznikow(l->text());
        tekst(l, l->text(), QStringLiteral("label"));
        if (t.trimmed().isEmpty())
            return;
        const QFontMetrics fm = l->fontMetrics();
        const int m = l->margin();
        const QRect r = l->contentsRect().adjusted(m, m, -m, -m);
        if (l->wordWrap()) {
            // Wrapped to the label's width: the lines as wrapped must be in
            // sight too (a label wider than its window wraps past its edge),
            // and a word longer than the line is cut.
            const QRect potrzeba = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, t);
            miejsce(l, t, r, potrzeba.width(), potrzeba.height() - fm.leading());
            return;
        }
        const QStringList linie = t.split(QLatin1Char('\n'));
        int szer = 0;
        for (const QString& linia : linie)
            szer = qMax(szer, szerokoscTekstu(fm, linia));
        const int wys = (linie.size() - 1) * fm.lineSpacing() + fm.height();
        miejsce(l, t, r, szer, wys);
    }

    void grupa(QGroupBox* g)
    {
        if (g->title().isEmpty())
            return;
        tekst(g, g->title(), QStringLiteral("group title"));
        QStyleOptionGroupBox opt;
        (g->*(&GrupaJawna::initStyleOption))(&opt);
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const QFontMetrics fm = g->fontMetrics();
        miejsce(g, g->title(), r.intersected(g->rect()), szerokoscTekstu(fm, g->title()), fm.height());
    }

    void lista(QComboBox* c)
    {
        for (int i = 0; i < c->count(); ++i)
            tekst(c, c->itemText(i), QStringLiteral("combo item"));
        if (c->currentText().isEmpty() || c->isEditable())
            return;
        QStyleOptionComboBox opt;
        (c->*(&ListaJawna::initStyleOption))(&opt);
        const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm = c->fontMetrics();
        const int ikona = c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4;
        miejsce(c, c->currentText(), r, szerokoscTekstu(fm, c->currentText()) + ikona, fm.height());
    }

    void zakladki(QTabBar* b)
    {
        for (int i = 0; i < b->count(); ++i) {
            if (!b->isTabVisible(i))
                continue;
            const QString t = b->tabText(i);
            tekst(b, t, QStringLiteral("tab"));
            if (t.isEmpty())
                continue;
            const QSize potrzeba = (b->*(&ZakladkiJawne::tabSizeHint))(i);
            const QRect r = b->tabRect(i);
            const bool pionowo = b->shape() == QTabBar::RoundedWest || b->shape() == QTabBar::RoundedEast
                || b->shape() == QTabBar::TriangularWest || b->shape() == QTabBar::TriangularEast;
            if (m_miejsce && ((pionowo ? r.height() < potrzeba.height() : r.width() < potrzeba.width()) || !b->rect().contains(r)))
                blad(b, QStringLiteral("tab \"%1\" cut: needs %2, has %3 at %4 in a bar of %5")
                            .arg(t)
                            .arg(pionowo ? potrzeba.height() : potrzeba.width())
                            .arg(pionowo ? r.height() : r.width())
                            .arg(pionowo ? r.y() : r.x())
                            .arg(pionowo ? b->height() : b->width()));
        }
    }

    void naglowek(QHeaderView* h)
    {
        QAbstractItemModel* m = h->model();
        if (!m || h->isHidden())
            return;
        const int n = h->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
        for (int i = 0; i < n; ++i) {
            const QString t = m->headerData(i, h->orientation()).toString();
            if (t.trimmed().isEmpty() || h->isSectionHidden(i) || h->sectionSize(i) == 0)
                continue;
            tekst(h, t, QStringLiteral("header"));
            const QSize potrzeba = (h->*(&NaglowekJawny::sectionSizeFromContents))(i);
            const int ma = h->sectionSize(i);
            const int trzeba = h->orientation() == Qt::Horizontal ? potrzeba.width() : potrzeba.height();
            if (ma < trzeba && m_miejsce)
                blad(h, QStringLiteral("header \"%1\" cut: needs %2, has %3").arg(t).arg(trzeba).arg(ma));
        }
    }

    // A text area the program writes (a state, a test's result): its
    // language, line by line; the area scrolls, so nothing in it is cut.
    void obszar(QWidget* w, const QString& t)
    {
        for (const QString& linia : t.split(QLatin1Char('\n'))) {
            if (!linia.trimmed().isEmpty())
                tekst(w, linia, QStringLiteral("text area line"));
        }
    }

    // The cells in sight: a text the view elides is cut for the user.
    void komorki(QAbstractItemView* v)
    {
        QAbstractItemModel* m = v->model();
        if (!m)
            return;
        const int wiersze = qMin(m->rowCount(v->rootIndex()), 200);
        const int kolumny = m->columnCount(v->rootIndex());
        for (int w = 0; w < wiersze; ++w) {
            for (int k = 0; k < kolumny; ++k) {
                const QModelIndex i = m->index(w, k, v->rootIndex());
                const QString t = i.data(Qt::DisplayRole).toString();
                if (t.trimmed().isEmpty())
                    continue;
                const QRect r = v->visualRect(i);
                if (!r.isValid() || !v->viewport()->rect().intersects(r))
                    continue;
                tekst(v, t, QStringLiteral("cell"));
                QStyleOptionViewItem opt;
                opt.initFrom(v);
                opt.font = v->font();
                opt.rect = r;
                const QVariant f = i.data(Qt::FontRole);
                if (f.isValid())
                    opt.font = f.value<QFont>();
                opt.fontMetrics = QFontMetrics(opt.font);
                const int trzeba = v->itemDelegate(i)->sizeHint(opt, i).width();
                // Elided by the view: the delegate draws the text in the
                // cell's width less its margins, as the size hint adds them.
                if (m_miejsce && r.width() < trzeba && opt.fontMetrics.horizontalAdvance(t) > r.width() - 6)
                    blad(v, QStringLiteral("cell %1,%2 \"%3\" cut: needs %4, has %5")
                                .arg(w)
                                .arg(k)
                                .arg(t)
                                .arg(trzeba)
                                .arg(r.width()));
            }
        }
    }

    void sprawdz(QWidget* w)
    {
        // A window's contents wider than the window: the user scrolls
        // sideways to read what the window was laid out to show at once.
        if (auto* p = qobject_cast<QScrollArea*>(w); p && m_miejsce && p->horizontalScrollBar()->isVisible())
            blad(w, QStringLiteral("contents %1 px wide in %2 px: a scroll bar to read them")
                        .arg(p->widget() ? p->widget()->width() : 0)
                        .arg(p->viewport()->width()));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            przycisk(b);
        else if (auto* l = qobject_cast<QLabel*>(w))
            etykieta(l);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            grupa(g);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            lista(c);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            zakladki(t);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            naglowek(h);
        else if (auto* e = qobject_cast<QTextEdit*>(w))
            obszar(e, e->toPlainText());
        else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            obszar(e, e->toPlainText());
        if (qobject_cast<QGroupBox*>(w) && qobject_cast<QAbstractButton*>(w) == nullptr)
            return;
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w))
            komorki(v);
    }

    void dzieci(QWidget* w)
    {
        for (QObject* o : w->children()) {
            auto* d = qobject_cast<QWidget*>(o);
            if (d && !d->isWindow())
                odwiedz(d);
        }
    }

    void odwiedz(QWidget* w)
    {
        if (!w->isVisible())
            return;
        if (w->isWindow() && w != m_okno)
            return;
        if (w != m_okno && !w->windowTitle().isEmpty() && w->isWindow())
            tekst(w, w->windowTitle(), QStringLiteral("title"));
        if (w == m_okno)
            tekst(w, w->windowTitle(), QStringLiteral("title"));
        sprawdz(w);
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            strony(w, t->count(), t->currentIndex(), [t](int i) { t->setCurrentIndex(i); });
        } else if (auto* t = qobject_cast<QToolBox*>(w)) {
            strony(w, t->count(), t->currentIndex(), [t](int i) { t->setCurrentIndex(i); });
        } else if (auto* s = qobject_cast<QStackedWidget*>(w);
                   s && !qobject_cast<QTabWidget*>(w->parentWidget())) {
            strony(w, s->count(), s->currentIndex(), [s](int i) { s->setCurrentIndex(i); });
        } else {
            dzieci(w);
        }
    }

    // The page the user has first, as it stands, then each other page in
    // front in turn, then the user's page again. (Bringing a page to the
    // front may rebuild another: the element test window chooses its
    // element anew for its mode page.)
    void strony(QWidget* w, int ile, int biezaca, const std::function<void(int)>& pokaz)
    {
        QVector<int> kolejnosc{biezaca};
        for (int i = 0; i < ile; ++i) {
            if (i != biezaca)
                kolejnosc << i;
        }
        for (int i : kolejnosc) {
            if (i < 0)
                continue;
            pokaz(i);
            // The element test window builds its mode page anew at its next
            // 100 ms update after the page comes to the front: the walk reads
            // the page the user is left with, not the one about to go.
            if (qobject_cast<QToolBox*>(w) && przodek<WidgetTestyElementu>(w))
                QTest::qWait(300);
            ustal();
            dzieci(w);
        }
        pokaz(biezaca);
        ustal();
    }

    bool m_angielski;
    bool m_miejsce;
    const QSet<QString>* m_polskie;
    const QVector<QRegularExpression>* m_wzory;
    QWidget* m_okno = nullptr;
    QStringList m_bledy;
    QVector<QPointer<QWidget>> m_zmierzone;
};

void zapiszObraz(QWidget* okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (katalog.isEmpty())
        return;
    QDir().mkpath(katalog);
    okno->grab().save(katalog + QLatin1Char('/') + nazwa + QStringLiteral(".png"));
}

// A row's tag: what it shows, in which language.
QByteArray nazwaWiersza(const char* nazwa, bool angielski)
{
    return QByteArray(nazwa) + (angielski ? " en" : " pl");
}

// The tool windows of the default layout.
const QStringList oknaDomyslne{"oknoStatus", "oknoAutokonfiguracja", "oknoTestyLinii", "oknoFunkcjaSerwisowa"};

// The tool window each flag of the settings shows, by class.
const QHash<QString, const char*> klasyOkien{
    {"oknoStatus", "WidgetStatus"},
    {"oknoAutokonfiguracja", "WidgetAutokonfiguracja"},
    {"oknoTestyLinii", "WidgetTesty"},
    {"oknoFunkcjaSerwisowa", "WidgetTestyElementu"},
    {"oknoZasiegRAV", "WidgetZasiegRAV"},
    {"oknoTestySygnalizatorow", "WidgetTestyAku"},
    {"funkcjaWyslana", "WidgetOdpytaj"},
    {"funkcjaOdebrana", "WidgetOdpowiedz"},
    {"funkcjaAutoWlasne", "WidgetAutoWlasne"},
    {"funkcjaAutoOdpowiedz", "WidgetAutoOdpowiedz"},
    {"funkcjaReczna", "WidgetFunkcja"},
    {"wlaczNasluch", "WidgetWlaczNasluch"},
    {"oknoZapis", "WidgetPlikOtworz"},
};

using Tworzenie = std::function<QDialog*(StanProgramu*, ModulCentrali*, bool)>;
// Brings the started program into the state a row shows.
using Stan = std::function<void(MainWindow*)>;

// The line a state needs: a detector, a CUV-8001 sounder, a VOM-8022 and a
// RAV-7001 radio concentrator.
void podajLinie(MainWindow* okno)
{
    podajLinie(okno, {elementNaLinii(3, 1), elementNaLinii(81, 2), elementNaLinii(69, 3), elementNaLinii(16, 4)});
}

template<class T>
T* wOknie(QWidget* okno, const char* nazwa)
{
    auto* t = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!t)
        QTest::qFail(qPrintable(QStringLiteral("no %1").arg(QLatin1String(nazwa))), __FILE__, __LINE__);
    return t;
}

// Checks a window a row has brought into a state, and saves its picture,
// under a name of its own.
using Sprawdz = std::function<void(QWidget*, const QString&)>;
// Brings the started program through states that only a fault brings,
// checking each as it shows.
using Przebieg = std::function<void(MainWindow*, const Sprawdz&)>;

// A visible widget of type T anywhere in the program (the busy dialog and the
// mode switch window are not the main window's children).
template<class T>
T* widoczny()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

// The user at dialogs that run modal in nested event loops: each step looks
// at the modal widget in front and returns true once it has done its part.
// A step that brings up another modal widget does it queued, so that its
// loop does not run inside the step. `akcja` opens the first dialog. True
// when every step was done in time; else every dialog is rejected.
using Krok = std::function<bool(QWidget*)>;
bool przezDialogi(const std::function<void()>& akcja, const QVector<Krok>& kroki, int ms = 30000)
{
    int i = 0;
    bool wKroku = false;
    QElapsedTimer czas;
    czas.start();
    QTimer uzytkownik;
    QObject::connect(&uzytkownik, &QTimer::timeout, [&] {
        QWidget* modalny = QApplication::activeModalWidget();
        if (czas.elapsed() > ms) {
            if (auto* d = qobject_cast<QDialog*>(modalny))
                d->reject();
            return;
        }
        if (wKroku || i >= kroki.size() || !modalny || !modalny->isVisible())
            return;
        wKroku = true;
        if (kroki.at(i)(modalny))
            ++i;
        wKroku = false;
    });
    uzytkownik.start(50);
    akcja();
    (void)QTest::qWaitFor([&] { return i >= kroki.size() || czas.elapsed() > ms; }, ms);
    uzytkownik.stop();
    return i >= kroki.size();
}

// In the file dialog in front: the name typed and Enter pressed.
Krok wpiszNazwe(const QString& nazwa)
{
    return [nazwa](QWidget* modalny) {
        auto* d = qobject_cast<QFileDialog*>(modalny);
        auto* pole = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!pole)
            return false;
        // Typed once the field has the keyboard, as a user types: while it
        // has not, the dialog puts the name of the file it selects for a
        // typed path into the field, the path's folders dropped.
        if (!pole->hasFocus()) {
            d->activateWindow();
            pole->setFocus(Qt::OtherFocusReason);
            return false;
        }
        pole->setText(nazwa);
        // Queued: the box it may bring runs a loop of its own.
        QTimer::singleShot(0, pole, [pole] { QTest::keyClick(pole, Qt::Key_Return); });
        return true;
    };
}

// The message box in front checked, then closed as Escape closes it.
Krok sprawdzPudelko(const Sprawdz* sprawdz, const QString& co)
{
    return [sprawdz, co](QWidget* modalny) {
        auto* b = qobject_cast<QMessageBox*>(modalny);
        if (!b)
            return false;
        (*sprawdz)(b, co);
        if (QAbstractButton* wyjscie = b->escapeButton())
            wyjscie->click();
        else
            b->reject();
        return true;
    };
}

// The busy dialog the main window opens for an operation a tool window
// started, aborted with its button: no tester answers, so it closes at once.
void przerwijZajety()
{
    DialogZajety* zajety = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((zajety = widoczny<DialogZajety>()), 10000);
    QTest::mouseClick(zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Abort), Qt::LeftButton);
    QTRY_VERIFY(!zajety->isVisible());
}

QString tlumaczenie(const char* kontekst, const char* tekst)
{
    return QCoreApplication::translate(kontekst, tekst);
}

// The element test window switches on a sounder that never answers, so it
// does not confirm its switch-off when another element is chosen, and drives
// a GUZ-7001's output (both at once, while the window still counts the link
// as up). The sounder test on the same line then has two sounders that never
// answer: the first confirms neither its switch-on nor, after "Następny",
// its switch-off, and the second not its switch-on, so the narrow panel says
// two things at once. The port dialog asked for then warns of all four, one
// line each, each naming its window.
void niepotwierdzoneSygnalizatory(MainWindow* o, const Sprawdz& sprawdz)
{
    podajLinie(o, {elementNaLinii(3, 1), elementNaLinii(81, 2), elementNaLinii(88, 3), elementNaLinii(82, 4),
                   elementNaLinii(65, 5)});
    auto* element = o->findChild<WidgetTestyElementu*>();
    QVERIFY(element);
    wOknie<QToolBox>(element, "toolBox")->setCurrentIndex(0);
    QVERIFY(wybierzElement(element, QByteArray::fromHex("520004010203"), QStringLiteral("  4")));
    auto* sygnalizacja = wOknie<QCheckBox>(element, "checkBox");
    QTRY_VERIFY(sygnalizacja && sygnalizacja->isVisible());
    sygnalizacja->click();
    QVERIFY(sygnalizacja->isChecked());
    QVERIFY(wybierzElement(element, QByteArray::fromHex("410005010203"), QStringLiteral("  5")));
    wOknie<QToolBox>(element, "toolBox")->setCurrentIndex(2);
    QSlider* suwak = nullptr;
    QTRY_VERIFY((suwak = element->findChild<QSlider*>(QStringLiteral("wyjscie0Suwak"))) && suwak->isEnabled());
    suwak->setValue(1);
    QTest::mouseClick(wOknie<QPushButton>(element, "pushButtonWyslij_5"), Qt::LeftButton);
    DialogTestWyjsc* test = nullptr;
    QTRY_VERIFY((test = widoczny<DialogTestWyjsc>()));
    test->reject();
    auto* komunikatElementu = wOknie<QLabel>(element, "labelKomunikat");
    QTRY_VERIFY_WITH_TIMEOUT(komunikatElementu->isVisible(), 40000);

    auto* aku = o->findChild<WidgetTestyAku*>();
    QVERIFY(aku);
    auto* tabela = wOknie<QTableView>(aku, "tableView");
    QTRY_VERIFY(tabela && tabela->model() && tabela->model()->rowCount() == 5);
    auto* komunikat = wOknie<QLabel>(aku, "labelKomunikat");
    auto* nastepny = wOknie<QPushButton>(aku, "pushButtonNatepny");
    QVERIFY(komunikat && nastepny);
    QTest::mouseClick(wOknie<QPushButton>(aku, "pushButtonStart"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(komunikat->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(nastepny->isEnabled(), 5000);
    QTest::mouseClick(nastepny, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(komunikat->text().count(QLatin1Char('\n')) == 1, 40000);
    sprawdz(aku, QStringLiteral("komunikat"));

    o->findChild<QAction*>(QStringLiteral("actionDevices"))->trigger();
    QMessageBox* ostrzezenie = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((ostrzezenie = widoczny<QMessageBox>()), 5000);
    QCOMPARE(ostrzezenie->text().split(QStringLiteral("\n\n")).size(), 4);
    QCOMPARE(ostrzezenie->windowTitle(), tlumaczenie("MainWindow", "Test sygnalizatorów") + QStringLiteral(", ")
                                             + tlumaczenie("MainWindow", "Testy elementu"));
    sprawdz(ostrzezenie, QStringLiteral("ostrzezenie"));
    QTest::mouseClick(ostrzezenie->button(QMessageBox::Ok), Qt::LeftButton);
    auto* porty = czekajNaOkno<DialogDevices>(o);
    QVERIFY(porty);
    porty->reject();
    // The element test window names its two, the outputs too.
    QTRY_COMPARE(komunikatElementu->text().count(QLatin1Char('\n')), 1);
    sprawdz(element, QStringLiteral("komunikat okna elementu"));
}

// Commands no tester confirms: the line configuration (with a report of
// another configuration after its frame went out, so the window shows the
// tester's), the yellow LED of the element test window and the mode switch,
// the window the main window keeps apart.
void niepotwierdzoneRozkazy(MainWindow* o, const Sprawdz& sprawdz)
{
    podajLinie(o);
    auto* status = o->findChild<WidgetStatus*>();
    auto* element = o->findChild<WidgetTestyElementu*>();
    WidgetUstawTrybp* tryb = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* t = qobject_cast<WidgetUstawTrybp*>(w))
            tryb = t;
    }
    QVERIFY(status && element && tryb);

    QVERIFY(wybierzElement(element, QByteArray::fromHex("030001010203"), QStringLiteral("  1")));
    wOknie<QToolBox>(element, "toolBox")->setCurrentIndex(3);
    auto* dioda = wOknie<QPushButton>(element, "pushButtonWyslij_1");
    QTRY_VERIFY(dioda && dioda->isVisible() && dioda->isEnabled());
    QTest::mouseClick(dioda, Qt::LeftButton);

    tryb->show();
    QVERIFY(QTest::qWaitForWindowExposed(tryb));
    QTest::mouseClick(wOknie<QPushButton>(tryb, "pushButtonWyslij"), Qt::LeftButton);

    auto* uruchom = wOknie<QPushButton>(status, "pushButtonWyslij");
    QVERIFY(uruchom);
    uruchom->click();
    {
        // The engine wrote the frame (as it records a write), and the tester,
        // set up otherwise meanwhile, reports its own configuration.
        BlokadaSilnika blokada;
        ModulCentrali* m = o->biezacyModul();
        DaneRamki* d = nullptr;
        for (int i = 0; i < m->liczbaFunkcji(); ++i) {
            if (m->funkcja(i)->rodzaj() == 7)
                d = m->funkcja(i)->daneRamki();
        }
        QVERIFY(d);
        d->ustawDaneTekst(tekstHex(d->bajty(), d->dlugosc()));
        d->dodajZapisana();
        symulator::SymulatorTestera tester;
        for (const QByteArray& r : tester.odpowiedzNaDane(symulator::bajty({0x31, 0x20, 0, 0, 0, 1, 1, 1, 1, 1, 3, 0, 1})))
            podajModulowi(*m, symulator::daneRamki(r));
    }

    auto* zolta = wOknie<QLabel>(element, "labelKomunikat");
    auto* trybu = wOknie<QLabel>(tryb, "labelKomunikat");
    auto* konfiguracji = wOknie<QLabel>(status, "labelKomunikat");
    QVERIFY(zolta && trybu && konfiguracji);
    QTRY_VERIFY_WITH_TIMEOUT(zolta->isVisible() && trybu->isVisible() && konfiguracji->isVisible(), 40000);
    QCOMPARE(konfiguracji->text(),
             tlumaczenie("WidgetStatus", "Tester nie potwierdził konfiguracji linii (rozkaz wysłany dwa razy).")
                 + QLatin1Char(' ') + tlumaczenie("WidgetStatus", "Przyciski pokazują konfigurację zgłoszoną przez tester."));
    sprawdz(status, QStringLiteral("konfiguracja"));
    sprawdz(element, QStringLiteral("dioda"));
    sprawdz(tryb, QStringLiteral("tryb"));
    tryb->hide();
}

// Operations the user aborts in the busy dialog before the tester started
// them: the autoconfiguration, a line test, and the write of the sixteen
// radio slots.
void przerwaneOperacje(MainWindow* o, const Sprawdz& sprawdz)
{
    podajLinie(o);
    auto* autokonfiguracja = o->findChild<WidgetAutokonfiguracja*>();
    auto* testy = o->findChild<WidgetTesty*>();
    QVERIFY(autokonfiguracja && testy);

    QTest::mouseClick(wOknie<QPushButton>(autokonfiguracja, "pushButtonWyslij"), Qt::LeftButton);
    przerwijZajety();
    auto* info = wOknie<QTextEdit>(autokonfiguracja, "textEditInfo");
    QTRY_COMPARE(info->toPlainText(), tlumaczenie("WidgetAutokonfiguracja", "Autokonfiguracja przerwana."));
    sprawdz(autokonfiguracja, QStringLiteral("autokonfiguracja"));

    wOknie<QToolBox>(testy, "toolBox")->setCurrentIndex(0);
    QTest::mouseClick(wOknie<QPushButton>(testy, "pushButton_4"), Qt::LeftButton);
    przerwijZajety();
    QTRY_COMPARE(wOknie<QPlainTextEdit>(testy, "plainTextEdit_0")->toPlainText(),
                 tlumaczenie("WidgetTesty", "Test przerwany."));
    sprawdz(testy, QStringLiteral("test"));

    QTest::mouseClick(wOknie<QRadioButton>(autokonfiguracja, "radioButtonRadio"), Qt::LeftButton);
    auto* numer = wOknie<QTableWidget>(autokonfiguracja, "tableWidgetNrFabryczny");
    QVERIFY(numer);
    {
        const symulator::ElementSymulowany rav = elementNaLinii(16, 4);
        ElementLinii e;
        for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
            e.ustawNumerFabryczny(i, rav.numer[i]);
        numer->item(0, 0)->setText(numerFabrycznyTekst(&e));
    }
    auto* zapisz = wOknie<QPushButton>(autokonfiguracja, "pushButtonWyslij");
    QTRY_VERIFY(zapisz->isEnabled());
    QTest::mouseClick(zapisz, Qt::LeftButton);
    przerwijZajety();
    QStringList pozycje;
    for (int p = 1; p <= 16; ++p)
        pozycje << QString::number(p);
    QTRY_COMPARE(wOknie<QLabel>(autokonfiguracja, "labelRadio")->text(),
                 tlumaczenie("WidgetAutokonfiguracja", "Zapis przerwany. Nie zapisano pozycji: %1.")
                     .arg(pozycje.join(QStringLiteral(", "))));
    sprawdz(autokonfiguracja, QStringLiteral("zapis"));
}

// "Uruchom" that no tester confirms: after its last attempt the window says
// the autoconfiguration did not start, and the busy dialog that the operation
// was not confirmed. With no port nothing is ever written: each attempt is
// given a second wait before it counts, six waits in all.
void niepotwierdzonyStart(MainWindow* o, const Sprawdz& sprawdz)
{
    auto* autokonfiguracja = o->findChild<WidgetAutokonfiguracja*>();
    QVERIFY(autokonfiguracja);
    QTest::mouseClick(wOknie<QPushButton>(autokonfiguracja, "pushButtonWyslij"), Qt::LeftButton);
    DialogZajety* zajety = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((zajety = widoczny<DialogZajety>()), 10000);
    QPushButton* ok = zajety->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 75000);
    auto* info = wOknie<QTextEdit>(autokonfiguracja, "textEditInfo");
    QCOMPARE(info->toPlainText(), tlumaczenie("WidgetAutokonfiguracja", "KVT-8000 nie potwierdził startu."));
    sprawdz(zajety, QStringLiteral("zajety"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!zajety->isVisible());
    sprawdz(autokonfiguracja, QStringLiteral("autokonfiguracja"));
    // The state line is one line high: a text that wraps loses its end.
    const int szerokosc = info->fontMetrics().horizontalAdvance(info->toPlainText());
    const int miejsce = info->viewport()->width() - int(2 * info->document()->documentMargin());
    QVERIFY2(szerokosc <= miejsce, qPrintable(QStringLiteral("%1 px in %2 px").arg(szerokosc).arg(miejsce)));
}

// The cell editor the view opened (the keyboard focus is the window
// manager's to give, and Xvfb runs none).
QLineEdit* widocznePole(QAbstractItemView* widok)
{
    for (auto* p : widok->viewport()->findChildren<QLineEdit*>()) {
        if (p->isVisible())
            return p;
    }
    return nullptr;
}

// The declared-list editor of the radio-range window refusing each kind of
// number the user may type, through the table's own editor.
void odrzuconeNumery(MainWindow* o, const Sprawdz& sprawdz)
{
    auto* zasieg = o->findChild<WidgetZasiegRAV*>();
    QVERIFY(zasieg);
    podajLinie(o);
    wOknie<QComboBox>(zasieg, "comboBox")->setCurrentIndex(1);
    auto* edytor = wOknie<QTableView>(zasieg, "tableViewZasieg");
    auto* komunikat = wOknie<QLabel>(zasieg, "labelKomunikat");
    QVERIFY(edytor && komunikat);
    QTRY_VERIFY(edytor->model() && edytor->model()->rowCount() == 16);
    const struct {
        const char* co;
        const char* wpisany;
    } odrzucone[] = {
        {"pusta_komorka", ""},
        {"dwie_cyfry", "12"},
        {"numer_zerowy", "00 00 00 00 00 00"},
        {"znak_spoza_heksu", "36 00 6A 00 0g 12"},
        {"kod_produkcji", "36 00 1f 00 00 12"},
        {"nieznany_typ", "7f 00 6A 00 00 12"},
        {"siedem_grup", "36 00 6A 00 00 12 00"},
    };
    for (const auto& n : odrzucone) {
        const QString przed = komunikat->text();
        const QModelIndex komorka = edytor->model()->index(1, 0);
        edytor->setCurrentIndex(komorka);
        edytor->edit(komorka);
        QLineEdit* pole = nullptr;
        QTRY_VERIFY((pole = widocznePole(edytor)));
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, QString::fromLatin1(n.wpisany));
        QTest::keyClick(pole, Qt::Key_Return);
        QTRY_VERIFY2(!komunikat->text().isEmpty() && komunikat->text() != przed, n.co);
        sprawdz(zasieg, QString::fromLatin1(n.co));
    }
}

QString zapiszBajty(const QString& sciezka, const QByteArray& bajty)
{
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
        return sciezka + QStringLiteral(": ") + f.errorString();
    return QString();
}

// The saved-files page of a file, brought to the front, once the main
// window has made it.
WidgetPlikZapis* stronaPliku(MainWindow* o, const QString& nazwa)
{
    WidgetPlikZapis* strona = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (auto* s : o->findChildren<WidgetPlikZapis*>()) {
                auto* l = s->findChild<QLabel*>(QStringLiteral("label"));
                if (l && l->text().endsWith(QLatin1Char(' ') + nazwa))
                    strona = s;
            }
            return strona != nullptr;
        },
        10000);
    if (auto* zakladki = strona ? przodek<QTabWidget>(strona) : nullptr)
        zakladki->setCurrentWidget(strona);
    if (!strona) {
        // What there is instead, for the failure's reader.
        QStringList strony;
        for (auto* s : o->findChildren<WidgetPlikZapis*>())
            if (auto* l = s->findChild<QLabel*>(QStringLiteral("label")))
                strony << l->text();
        QWidget* modalny = QApplication::activeModalWidget();
        auto* pole = modalny ? modalny->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        qWarning().noquote() << "no page of" << nazwa << "among" << strony << "; in front:"
                             << (modalny ? modalny->metaObject()->className() : "nothing")
                             << (pole ? pole->text() : QString());
    }
    return strona;
}

// A sounder switched on in the element test window, then another element
// chosen: no tester answers its " D2", and once the window has given up it
// names the sounder as one that may still sound.
void niewylaczonySygnalizator(MainWindow* o, const Sprawdz& sprawdz)
{
    podajLinie(o);
    auto* element = o->findChild<WidgetTestyElementu*>();
    QVERIFY(element);
    wOknie<QToolBox>(element, "toolBox")->setCurrentIndex(0);
    const QByteArray cuv = QByteArray::fromHex("510002010203");
    QVERIFY(wybierzElement(element, cuv, QStringLiteral("  2")));
    auto* sygnalizacja = wOknie<QCheckBox>(element, "checkBox");
    QTRY_VERIFY(sygnalizacja && sygnalizacja->isVisible());
    QVERIFY(wOknie<QRadioButton>(element, "radioButtonWlaczSygnalizcja")->isChecked());
    sygnalizacja->click();
    QVERIFY(wybierzElement(element, QByteArray::fromHex("030001010203"), QStringLiteral("  1")));
    ElementLinii wybrany;
    for (int i = 0; i < ElementLinii::dlugoscNumeru; ++i)
        wybrany.ustawNumerFabryczny(i, quint8(cuv.at(i)));
    auto* komunikat = wOknie<QLabel>(element, "labelKomunikat");
    QTRY_VERIFY_WITH_TIMEOUT(komunikat->isVisible() && komunikat->text().contains(numerFabrycznyTekst(&wybrany).trimmed()), 40000);
    QCOMPARE(komunikat->text(),
             tlumaczenie("WlaczoneNaLinii", "Sygnalizator %1 nie potwierdził wyłączenia i może nadal sygnalizować.")
                 .arg(numerFabrycznyTekst(&wybrany).trimmed()));
    sprawdz(element, QStringLiteral("sygnalizator"));
}

// "Otwórz sesje" on a project file the reader refuses (a tag left open by a
// hand edit): the box names the file and the reason.
void odrzuconaSesja(MainWindow* o, const Sprawdz& sprawdz)
{
    const QString plik = QDir::current().filePath(QStringLiteral("projekt_po_recznej_edycji.xml"));
    const QString blad = zapiszBajty(plik, QByteArray("<setup>\n<system>\n<konfig_expert>1<konfig_expert>\n</system>\n</setup>\n"));
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    auto* otworz = o->findChild<QAction*>(QStringLiteral("actionOtw_rz_schemat"));
    QVERIFY(otworz);
    const Sprawdz* s = &sprawdz;
    QVERIFY(przezDialogi([otworz] { otworz->trigger(); }, {wpiszNazwe(plik), sprawdzPudelko(s, QStringLiteral("sesja"))}));
}

// Expert mode: the listening switch no tester confirms; the file dialog of
// the saved-files panel refusing names; a page of each file it can only
// show; and "Zapisz" on a page whose file (deep in folders with long names)
// changed on the disk since it was read.
void plikiINasluch(MainWindow* o, const Sprawdz& sprawdz)
{
    auto* nasluch = o->findChild<WidgetWlaczNasluch*>();
    auto* otworz = o->findChild<WidgetPlikOtworz*>();
    QVERIFY(nasluch && otworz);
    QTest::mouseClick(wOknie<QPushButton>(nasluch, "pushButtonWyslij"), Qt::LeftButton);

    const QString utf32 = QDir::current().filePath(QStringLiteral("pomiar utf32.txt"));
    const QString utf16 = QDir::current().filePath(QStringLiteral("pomiar utf16.txt"));
    const QString bezZnacznika = QDir::current().filePath(QStringLiteral("pomiar bez znacznika.txt"));
    // Named as many technicians name folders, without a blank to wrap at.
    const QString dlugi = QDir::current().filePath(
        QStringLiteral("Pomiary_CentrumHandlowe_GaleriaPolnocna/linia_dozorowa_3_budynek_B_pietro_2/"
                       "raport_z_testu_linii_dozorowej_nr_3_2025-03-12_po_wymianie_czujek_w_strefie_4_i_5_wersja_poprawiona.txt"));
    for (const auto& [sciezka, bajty] : {std::make_pair(utf32, QByteArray("\xFF\xFE\0\0A\0\0\0", 8)),
                                         std::make_pair(utf16, QByteArray("\xFF\xFE" "A\0B", 5)),
                                         std::make_pair(bezZnacznika, QByteArray("A\0B\0", 4)),
                                         std::make_pair(dlugi, QByteArray("Linia 3: 12 elementow\r\n"))}) {
        const QString blad = zapiszBajty(sciezka, bajty);
        QVERIFY2(blad.isEmpty(), qPrintable(blad));
    }

    auto* przycisk = wOknie<QPushButton>(otworz, "pushButton_2");
    QVERIFY(przycisk);
    const Sprawdz* s = &sprawdz;
    QVERIFY(przezDialogi([przycisk] { QTest::mouseClick(przycisk, Qt::LeftButton); },
                         {wpiszNazwe(QStringLiteral("nowy folder/")), sprawdzPudelko(s, QStringLiteral("brak_folderu")),
                          wpiszNazwe(QStringLiteral("   ")), sprawdzPudelko(s, QStringLiteral("bez_nazwy")),
                          wpiszNazwe(QStringLiteral("pomiar*.txt")), sprawdzPudelko(s, QStringLiteral("wzorzec")),
                          wpiszNazwe(QStringLiteral("pomiar utf8")), sprawdzPudelko(s, QStringLiteral("brak_pliku")),
                          wpiszNazwe(utf32)}));
    for (const QString& plik : {utf16, bezZnacznika, dlugi})
        QVERIFY(przezDialogi([przycisk] { QTest::mouseClick(przycisk, Qt::LeftButton); }, {wpiszNazwe(plik)}));

    for (const auto& [plik, co] : {std::make_pair(utf32, "utf32"), std::make_pair(utf16, "utf16"),
                                   std::make_pair(bezZnacznika, "bajty_nul")}) {
        WidgetPlikZapis* strona = stronaPliku(o, QFileInfo(plik).fileName());
        QVERIFY(strona);
        auto* uwaga = wOknie<QLabel>(strona, "labelTylkoOdczyt");
        QTRY_VERIFY(uwaga->isVisible());
        sprawdz(strona, QStringLiteral("tylko_do_odczytu_") + QLatin1String(co));
    }

    WidgetPlikZapis* strona = stronaPliku(o, QFileInfo(dlugi).fileName());
    QVERIFY(strona);
    auto* tekst = wOknie<QTextEdit>(strona, "textEdit");
    tekst->moveCursor(QTextCursor::End);
    QTest::keyClicks(tekst, QStringLiteral(" sprawdzona"));
    // Another program writes the file meanwhile.
    const QString blad = zapiszBajty(dlugi, QByteArray("Linia 3: 13 elementow\r\n"));
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QVERIFY(przezDialogi([&] { QTest::mouseClick(wOknie<QPushButton>(strona, "pushButton"), Qt::LeftButton); },
                         {sprawdzPudelko(s, QStringLiteral("pytanie_zapisz"))}));

    auto* komunikat = wOknie<QLabel>(nasluch, "labelKomunikat");
    QTRY_VERIFY_WITH_TIMEOUT(komunikat->isVisible(), 30000);
    sprawdz(nasluch, QStringLiteral("nasluch"));
}

} // namespace

Q_DECLARE_METATYPE(Tworzenie)
Q_DECLARE_METATYPE(Stan)
Q_DECLARE_METATYPE(Przebieg)

class TestTeksty : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oknoGlowne_data();
    void oknoGlowne();
    void oknoElementu_data();
    void oknoElementu();
    void dialogi_data();
    void dialogi();
    void pytanieONadpisanie_data();
    void pytanieONadpisanie();
    // The error states in Polish and in English: each takes minutes of the
    // windows' own waits, so each runs as a test of its own (CMakeLists.txt).
    void komunikatyBledow_data() { wierszeBledow(false); }
    void komunikatyBledow() { sprawdzBledy(); }
    void komunikatyBledowPoAngielsku_data() { wierszeBledow(true); }
    void komunikatyBledowPoAngielsku() { sprawdzBledy(); }
    void odrzuconaKonfiguracja();
    void instalatorNieUruchomiony_data();
    void instalatorNieUruchomiony();

private:
    void wierszeBledow(bool angielski);
    void sprawdzBledy();
    void sprawdzOkno(QWidget* okno, bool angielski, bool miejsce, const QString& nazwa,
                     const QStringList& flagi = {});
    std::unique_ptr<MainWindow> uruchom(const QStringList& flagi, bool ekspert);
    void naAngielski(MainWindow* okno);

    QSet<QString> m_polskie;
    QVector<QRegularExpression> m_wzory;
    // The update server, started by the first test that needs it.
    std::unique_ptr<SerwerSftp> m_serwer;
};

void TestTeksty::initTestCase()
{
    QString blad;
    m_polskie = polskieZTlumaczeniem(&blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QVERIFY(m_polskie.contains(QStringLiteral("Numer fabryczny:")));
    m_wzory = wzorySkladane(m_polskie);
    // The texts the program composes, as the check must know them.
    for (const QString& t : {QStringLiteral("Liczba elementów: 12"), QStringLiteral("PLIK: raport.txt")}) {
        QVERIFY2(std::any_of(m_wzory.cbegin(), m_wzory.cend(), [&t](const QRegularExpression& w) { return w.match(t).hasMatch(); }),
                 qPrintable(t));
    }
    QVERIFY(std::none_of(m_wzory.cbegin(), m_wzory.cend(), [](const QRegularExpression& w) {
        return w.match(QStringLiteral("Number of elements: 12")).hasMatch();
    }));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The language dialog names the folder of the running program, as the
    // program keeps its translations beside itself; the build has them
    // beside the program, not beside the tests.
    const QString tutaj = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (!QFileInfo::exists(tutaj))
        QVERIFY(QFile::link(katalogProgramu() + QStringLiteral("/translations"), tutaj));
}

void TestTeksty::cleanup()
{
    sprzatnijOkna();
}

void TestTeksty::sprawdzOkno(QWidget* okno, bool angielski, bool miejsce, const QString& nazwa, const QStringList& flagi)
{
    zapiszObraz(okno, nazwa);
    QVERIFY2(okno->isVisible(), qPrintable(nazwa + QStringLiteral(" not shown")));
    Sprawdzanie s(angielski, miejsce, &m_polskie, &m_wzory);
    s.okno(okno);
    const QStringList bledy = s.bledy();
    for (const QString& b : bledy)
        qWarning().noquote() << b;
    // A walk that read nothing checked nothing: every window named must be
    // on the screen and give its texts.
    QVERIFY2(s.ile(okno) > 0, qPrintable(nazwa + QStringLiteral(": no text read")));
    for (const QString& flaga : flagi) {
        const char* klasa = klasyOkien.value(flaga);
        QVERIFY2(klasa, qPrintable(QStringLiteral("no window known for %1").arg(flaga)));
        QWidget* w = nullptr;
        for (QWidget* d : okno->findChildren<QWidget*>()) {
            if (d->inherits(klasa))
                w = d;
        }
        QVERIFY2(w && w->isVisible(), qPrintable(QStringLiteral("%1 (%2) not shown").arg(flaga, QLatin1String(klasa))));
        const int n = s.ile(w);
        qInfo().noquote() << QStringLiteral("%1: %2 texts").arg(QLatin1String(klasa)).arg(n);
        QVERIFY2(n > 0, qPrintable(QStringLiteral("%1: no text read").arg(QLatin1String(klasa))));
    }
    QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("%1 texts not shown as they should be").arg(bledy.size())));
}

void TestTeksty::oknoGlowne_data()
{
    QTest::addColumn<QStringList>("flagi");
    QTest::addColumn<bool>("ekspert");
    QTest::addColumn<bool>("angielski");
    // The state the windows are brought into, before the language switch
    // or after it, and what it must show once the walk begins.
    QTest::addColumn<Stan>("stan");
    QTest::addColumn<bool>("stanPrzedZmiana");
    QTest::addColumn<Stan>("potem");
    const QStringList& domyslne = oknaDomyslne;
    const QStringList funkcje = domyslne
        + QStringList{"funkcjaWyslana", "funkcjaOdebrana", "funkcjaAutoWlasne", "funkcjaAutoOdpowiedz", "funkcjaReczna",
                      "wlaczNasluch", "oknoZapis"};
    for (bool en : {false, true}) {
        const char* j = en ? " en" : " pl";
        const Stan spoczynek;
        QTest::newRow(qPrintable(QStringLiteral("domyslny") + j)) << domyslne << false << en << spoczynek << true << spoczynek;
        // The radio-range window in place of the element tests: all five
        // tool windows side by side need more than 1920 px.
        const QStringList zasieg{"oknoStatus", "oknoAutokonfiguracja", "oknoTestyLinii", "oknoZasiegRAV"};
        QTest::newRow(qPrintable(QStringLiteral("z testem zasiegu") + j))
            << zasieg << false << en << spoczynek << true << spoczynek;
        QTest::newRow(qPrintable(QStringLiteral("z testem sygnalizatorow") + j))
            << domyslne + QStringList{"oknoTestySygnalizatorow"} << false << en << spoczynek << true << spoczynek;
        // Expert mode adds seven windows to one row, far wider than the
        // screen: its texts are checked for their language only.
        QTest::newRow(qPrintable(QStringLiteral("ekspert") + j))
            << funkcje << true << en << spoczynek << true << spoczynek;

        // States reached only while something runs or in another mode,
        // entered before the language switch as a user may.
        QTest::newRow(qPrintable(QStringLiteral("test sygnalizatorow w toku") + j))
            << domyslne + QStringList{"oknoTestySygnalizatorow"} << false << en
            << Stan([](MainWindow* o) {
                   podajLinie(o);
                   auto* tabela = wOknie<QTableView>(o->findChild<WidgetTestyAku*>(), "tableView");
                   QTRY_VERIFY(tabela && tabela->model() && tabela->model()->rowCount() == 4);
                   wOknie<QPushButton>(o->findChild<WidgetTestyAku*>(), "pushButtonStart")->click();
               })
            << true << Stan([](MainWindow* o) {
                   QCOMPARE(wOknie<QPushButton>(o->findChild<WidgetTestyAku*>(), "pushButtonStart")->text(),
                            QStringLiteral("Stop"));
               });
        QTest::newRow(qPrintable(QStringLiteral("konfiguracja czujek radiowych") + j))
            << domyslne << false << en
            << Stan([](MainWindow* o) {
                   podajLinie(o);
                   wOknie<QRadioButton>(o->findChild<WidgetAutokonfiguracja*>(), "radioButtonRadio")->click();
               })
            << true << Stan([en](MainWindow* o) {
                   QCOMPARE(wOknie<QPushButton>(o->findChild<WidgetAutokonfiguracja*>(), "pushButtonWyslij")->text(),
                            en ? QStringLiteral("Save") : QStringLiteral("Zapisz"));
               });
        // A switch brings the radio-range window back to its in-range view:
        // the declared view is chosen in the language in force.
        QTest::newRow(qPrintable(QStringLiteral("zasieg, elementy zadeklarowane") + j))
            << zasieg << false << en
            << Stan([](MainWindow* o) {
                   podajLinie(o);
                   wOknie<QComboBox>(o->findChild<WidgetZasiegRAV*>(), "comboBox")->setCurrentIndex(1);
               })
            << false << Stan([](MainWindow* o) {
                   QCOMPARE(wOknie<QComboBox>(o->findChild<WidgetZasiegRAV*>(), "comboBox")->currentIndex(), 1);
               });
        // The I/O page of a VOM-8022 chosen before the switch; the walk
        // reads the page in front first, as the switch left it.
        QTest::newRow(qPrintable(QStringLiteral("element, strona wejsc i wyjsc") + j))
            << domyslne << false << en
            << Stan([](MainWindow* o) {
                   podajLinie(o);
                   auto* w = o->findChild<WidgetTestyElementu*>();
                   QVERIFY(wybierzElement(w, QByteArray::fromHex("450003010203"), QStringLiteral("  3")));
                   wOknie<QToolBox>(w, "toolBox")->setCurrentIndex(2);
                   QTRY_VERIFY(w->findChild<QLabel*>(QStringLiteral("wejscie0Nazwa")));
               })
            << true << Stan([](MainWindow* o) {
                   auto* w = o->findChild<WidgetTestyElementu*>();
                   QCOMPARE(wOknie<QToolBox>(w, "toolBox")->currentIndex(), 2);
                   QVERIFY(w->findChild<QLabel*>(QStringLiteral("wejscie0Nazwa")));
               });
    }
}

// The program as a user starts it with the windows of `flagi`, maximised on
// the screen.
std::unique_ptr<MainWindow> TestTeksty::uruchom(const QStringList& flagi, bool ekspert)
{
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = ekspert ? 1 : 0;
    if (!ustawFlagi(&u, flagi))
        return nullptr;
    if (!zapiszKonfiguracjeTestu(u)) {
        QTest::qFail("config.xml could not be written", __FILE__, __LINE__);
        return nullptr;
    }
    auto okno = std::make_unique<MainWindow>();
    okno->show();
    przejdzDialogiStartu(okno.get());
    // Xvfb runs no window manager to honour the maximised state.
    okno->setGeometry(okno->screen()->availableGeometry());
    if (!QTest::qWaitFor([&okno] { return okno->size() == okno->screen()->availableGeometry().size(); }))
        QTest::qFail("the main window did not take the whole screen", __FILE__, __LINE__);
    return okno;
}

// English chosen in the language dialog, as a user does, so the texts come
// from the windows' language change, not from their forms.
void TestTeksty::naAngielski(MainWindow* okno)
{
    auto* wybor = okno->findChild<QAction*>(QStringLiteral("actionWyb_r_jezyka"));
    QVERIFY(wybor);
    wybor->trigger();
    auto* jezyk = czekajNaOkno<DialogTranslator>(okno);
    QVERIFY(jezyk);
    jezyk->findChild<QRadioButton*>(QStringLiteral("radioButton_2"))->click();
    jezyk->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(okno->findChild<QAction*>(QStringLiteral("actionWyb_r_jezyka"))->text()
                != QStringLiteral("Wybór języka"));
}

void TestTeksty::oknoGlowne()
{
    QFETCH(QStringList, flagi);
    QFETCH(bool, ekspert);
    QFETCH(bool, angielski);
    QFETCH(Stan, stan);
    QFETCH(bool, stanPrzedZmiana);
    QFETCH(Stan, potem);
    KatalogRoboczy katalog;
    auto okno = uruchom(flagi, ekspert);
    QVERIFY(okno && !QTest::currentTestFailed());
    if (stan && stanPrzedZmiana)
        stan(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    if (angielski)
        naAngielski(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    if (stan && !stanPrzedZmiana)
        stan(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    // A few refreshes, so that the windows show what they show at rest.
    QTest::qWait(500);
    if (potem)
        potem(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    sprawdzOkno(okno.get(), angielski, !ekspert,
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), flagi);
    okno.reset();
}

void TestTeksty::oknoElementu_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("angielski");
    // One element of every kind of mode page and I/O page, the multi-channel
    // modules with each mix of inputs, HV inputs and outputs.
    const struct {
        int typ;
        const char* nazwa;
    } typy[] = {
        {3, "czujka z numerem trybu"}, {12, "czujka A"}, {17, "czujka B"}, {20, "czujka C"}, {24, "czujka D"},
        {16, "koncentrator radiowy"}, {80, "sygnalizator 80"}, {81, "sygnalizator 81"}, {83, "sygnalizator 83"},
        {64, "VOM-7001"}, {65, "GUZ-7001"}, {66, "GUB-7001"}, {67, "VOM-8040"}, {68, "VOM-8004"},
        {69, "VOM-8022"}, {70, "VOM-8044"}, {71, "VOM-8202"}, {72, "VOM-8400"}, {73, "VOM-8080"},
        {74, "VOM-8008"}, {75, "VOM-8021"}, {78, "VOM-5222P"}, {112, "VOM-8222P"},
    };
    for (bool en : {false, true}) {
        for (const auto& t : typy)
            QTest::newRow(nazwaWiersza(t.nazwa, en).constData()) << t.typ << en;
    }
}

// The element test window of the default layout with an element of the line
// chosen by its number and its mode page open, as the autoconfiguration left
// the element's mode bytes; English is chosen first, in the language dialog.
void TestTeksty::oknoElementu()
{
    QFETCH(int, typ);
    QFETCH(bool, angielski);
    KatalogRoboczy katalog;
    auto okno = uruchom(oknaDomyslne, false);
    QVERIFY(okno && !QTest::currentTestFailed());
    auto* testy = okno->findChild<WidgetTestyElementu*>();
    QVERIFY(testy && testy->isVisible());

    symulator::ElementSymulowany e;
    e.numer = {quint8(typ), 0x00, 10, 0x01, 0x02, 0x03};
    e.bajtyStanu = 2;
    for (int i = 0; i < 36; ++i)
        e.tryb[i] = quint8(0x40 + i);
    symulator::SymulatorTestera tester;
    tester.ustawLinie({e});
    {
        BlokadaSilnika blokada;
        for (const QByteArray& r : tester.odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x08})))
            podajModulowi(*okno->biezacyModul(), symulator::daneRamki(r));
    }
    const QByteArray numer(reinterpret_cast<const char*>(e.numer.data()), int(e.numer.size()));
    auto* ramka = testy->findChild<QFrame*>(QStringLiteral("frameTrybPracy"));
    auto* strony = testy->findChild<QToolBox*>(QStringLiteral("toolBox"));
    QVERIFY(ramka && strony);
    // The element chosen, then its mode page opened: the window builds the
    // page anew at its next update.
    auto otworzStrone = [&] {
        QVERIFY(wybierzElement(testy, numer, QStringLiteral("  1")));
        QPointer<QLayout> pierwsza(ramka->layout());
        QVERIFY(pierwsza);
        strony->setCurrentIndex(0);
        strony->setCurrentIndex(1);
        QTRY_VERIFY(pierwsza.isNull() && ramka->layout());
    };
    if (angielski)
        naAngielski(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    otworzStrone();
    QVERIFY(!QTest::currentTestFailed());
    QTest::qWait(500);
    sprawdzOkno(testy, angielski, true, QStringLiteral("element_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    okno.reset();
}

void TestTeksty::dialogi_data()
{
    QTest::addColumn<Tworzenie>("tworz");
    QTest::addColumn<bool>("angielski");
    const struct {
        const char* nazwa;
        Tworzenie tworz;
    } dialogi[] = {
        {"DialogCzasPowtorz",
         [](StanProgramu*, ModulCentrali* m, bool) {
             auto* d = new DialogCzasPowtorz;
             d->ustawFunkcje(m->funkcja(0));
             return d;
         }},
        {"DialogCzyPowtorz",
         [](StanProgramu* s, ModulCentrali*, bool) {
             auto* d = new DialogCzyPowtorz;
             d->ustawOkres(&s->okresStatusu);
             return d;
         }},
        {"DialogDevices", [](StanProgramu*, ModulCentrali*, bool) { return new DialogDevices; }},
        {"DialogDodajFunkcje",
         [](StanProgramu*, ModulCentrali*, bool) {
             auto* d = new DialogDodajFunkcje;
             d->ustawTekst(QStringLiteral("Element: CUV-8001   Nr.fabryczny:  51 00 b3 00 00 07  (t: 3s)"));
             return d;
         }},
        {"DialogInfo", [](StanProgramu*, ModulCentrali*, bool) { return new DialogInfo; }},
        {"DialogReset",
         [](StanProgramu* s, ModulCentrali* m, bool) {
             auto* d = new DialogReset;
             d->ustawStanIModul(s, m);
             return d;
         }},
        {"DialogTestWyjsc", [](StanProgramu*, ModulCentrali*, bool) { return new DialogTestWyjsc; }},
        {"DialogTranslator", [](StanProgramu*, ModulCentrali*, bool) { return new DialogTranslator; }},
        {"DialogTrybGub7001",
         [](StanProgramu*, ModulCentrali*, bool) {
             auto* d = new DialogTrybGub7001;
             d->ustawTryb(0x81);
             return d;
         }},
        {"DialogTrybGuz7001", [](StanProgramu*, ModulCentrali*, bool) { return new DialogTrybGuz7001; }},
        {"DialogTrybPracy", [](StanProgramu*, ModulCentrali*, bool) { return new DialogTrybPracy; }},
        {"DialogTrybVom7001", [](StanProgramu*, ModulCentrali*, bool) { return new DialogTrybVom7001; }},
        {"DialogTrybVom8000 wyjscie",
         [](StanProgramu*, ModulCentrali*, bool) {
             static quint8 bufor[72] = {0x80, 0x80, 0x70, 0x00, 0x00, 0x05, 0x92, 0x1e, 0x03};
             auto* d = new DialogTrybVom8000;
             d->ustaw(DialogTrybVom8000::Wyjscie, 1, bufor);
             return d;
         }},
        {"DialogTrybVom8000 wejscie",
         [](StanProgramu*, ModulCentrali*, bool) {
             static quint8 bufor[72] = {0x00, 0x80, 0x80};
             auto* d = new DialogTrybVom8000;
             d->ustaw(DialogTrybVom8000::Wejscie, 1, bufor);
             return d;
         }},
        {"DialogZajety",
         [](StanProgramu* s, ModulCentrali* m, bool) {
             auto* d = new DialogZajety;
             d->ustawStanIModul(s, m);
             return d;
         }},
        {"DialogGenialnaPomoc",
         [](StanProgramu*, ModulCentrali*, bool en) {
             return new DialogGenialnaPomoc(nullptr, en ? QStringLiteral("gb") : QStringLiteral("pl"), katalogProgramu());
         }},
        {"DialogWeryfikacja", [](StanProgramu*, ModulCentrali*, bool) { return new DialogWeryfikacja; }},
    };
    for (bool en : {false, true}) {
        for (const auto& d : dialogi)
            QTest::newRow(nazwaWiersza(d.nazwa, en).constData()) << d.tworz << en;
        // The busy dialog names the operation the tester reported, once its
        // next tick has seen the report.
        for (int kod : {2, 3, 4, 5, 6, 7, 8, 11, 12, 16}) {
            const QByteArray nazwa = "DialogZajety operacja " + QByteArray::number(kod);
            QTest::newRow(nazwaWiersza(nazwa.constData(), en).constData())
                << Tworzenie([kod](StanProgramu* s, ModulCentrali* m, bool) {
                       auto* d = new DialogZajety;
                       d->ustawStanIModul(s, m);
                       s->kodOperacji = kod;
                       s->potwierdzenieOperacji = StanProgramu::Potwierdzona;
                       return d;
                   })
                << en;
        }
    }
}

// Each dialog at its own size, built with the language in force as the
// program builds it when it opens it.
void TestTeksty::dialogi()
{
    QFETCH(Tworzenie, tworz);
    QFETCH(bool, angielski);
    std::optional<AngielskiNaCzas> tlumacz;
    if (angielski) {
        tlumacz.emplace();
        QVERIFY(tlumacz->zaladowany());
    }
    StanProgramu stan;
    Kvt modul(1);
    QPointer<QDialog> d = tworz(&stan, &modul, angielski);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    if (auto* zajety = qobject_cast<DialogZajety*>(d.data())) {
        auto* tabela = zajety->findChild<QTableView*>();
        QVERIFY(tabela);
        if (stan.kodOperacji != 0)
            QTRY_VERIFY(tabela->model()->index(0, 1).data().toString().startsWith(nazwaOperacji(stan.kodOperacji)));
    }
    sprawdzOkno(d, angielski, true, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    delete d.data();
}

void TestTeksty::pytanieONadpisanie_data()
{
    QTest::addColumn<bool>("angielski");
    QTest::newRow("pl") << false;
    QTest::newRow("en") << true;
}

// A log saved over a file that is there: the question asked before anything
// is written, whole and in the language in force; No keeps the file as it
// was (the dialog stays for another name), Yes replaces it.
void TestTeksty::pytanieONadpisanie()
{
    QFETCH(bool, angielski);
    std::optional<AngielskiNaCzas> tlumacz;
    if (angielski) {
        tlumacz.emplace();
        QVERIFY(tlumacz->zaladowany());
    }
    KatalogRoboczy katalog;
    const QString sciezka = katalog.sciezka(QStringLiteral("stary.txt"));
    const QByteArray stare("stare bajty\n");
    {
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(stare), qint64(stare.size()));
    }
    WidgetKonfig okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* zapisz = okno.findChild<QPushButton*>(QStringLiteral("pushButtonZapisz"));
    QVERIFY(zapisz);

    for (const bool tak : {false, true}) {
        // The dialogs run modal in nested loops: a timer plays the user.
        int krok = 0;
        QString pytanie;
        QStringList bledy;
        int przeczytane = 0;
        QElapsedTimer czas;
        czas.start();
        QTimer uzytkownik;
        connect(&uzytkownik, &QTimer::timeout, this, [&] {
            QWidget* modalny = QApplication::activeModalWidget();
            if (czas.elapsed() > 15000) {
                // Something else came up: out of every dialog, and fail.
                if (auto* d = qobject_cast<QDialog*>(modalny))
                    d->reject();
                krok = 9;
                return;
            }
            if (krok == 0) {
                auto* d = qobject_cast<QFileDialog*>(modalny);
                auto* pole = d && d->isVisible() ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!pole)
                    return;
                krok = 1;
                pole->setText(QStringLiteral("stary"));
                // Queued: the question it brings runs a loop of its own.
                QTimer::singleShot(0, pole, [pole] { QTest::keyClick(pole, Qt::Key_Return); });
            } else if (krok == 1) {
                auto* b = qobject_cast<QMessageBox*>(modalny);
                if (!b || !b->isVisible())
                    return;
                krok = 2;
                pytanie = b->text();
                Sprawdzanie sprawdzanie(angielski, true, &m_polskie, &m_wzory);
                sprawdzanie.okno(b);
                bledy = sprawdzanie.bledy();
                przeczytane = sprawdzanie.ile(b);
                zapiszObraz(b, QStringLiteral("nadpisanie_") + QString::fromLatin1(QTest::currentDataTag()));
                b->button(tak ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (krok == 2 && !tak) {
                auto* d = qobject_cast<QFileDialog*>(modalny);
                if (d && d->isVisible()) {
                    krok = 3;
                    d->reject();
                }
            }
        });
        uzytkownik.start(50);
        zapisz->click();
        uzytkownik.stop();
        QVERIFY2(krok == (tak ? 2 : 3), qPrintable(QStringLiteral("stopped at step %1").arg(krok)));
        for (const QString& b : bledy)
            qWarning().noquote() << b;
        QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("%1 texts of the question not shown as they should be").arg(bledy.size())));
        QVERIFY(przeczytane > 0);
        QCOMPARE(pytanie, angielski ? QStringLiteral("stary.txt already exists.\nDo you want to replace it?")
                                    : QStringLiteral("Plik stary.txt już istnieje.\nCzy go zastąpić?"));
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray teraz = f.readAll();
        if (tak) {
            QVERIFY2(teraz != stare, teraz.constData());
            QVERIFY2(teraz.startsWith(angielski ? QByteArray("File: Automatic functions") : QByteArray("Plik: Funkcje Auto")), teraz.constData());
        } else {
            QCOMPARE(teraz, stare);
        }
    }
    okno.close();
}

void TestTeksty::wierszeBledow(bool en)
{
    QTest::addColumn<QStringList>("flagi");
    QTest::addColumn<bool>("ekspert");
    QTest::addColumn<bool>("angielski");
    QTest::addColumn<Przebieg>("przebieg");
    const QStringList zasieg{"oknoStatus", "oknoAutokonfiguracja", "oknoTestyLinii", "oknoZasiegRAV"};
    QTest::newRow(nazwaWiersza("sygnalizatory niepotwierdzone", en).constData())
        << oknaDomyslne + QStringList{"oknoTestySygnalizatorow"} << false << en
        << Przebieg(niepotwierdzoneSygnalizatory);
    QTest::newRow(nazwaWiersza("rozkazy niepotwierdzone", en).constData())
        << oknaDomyslne << false << en << Przebieg(niepotwierdzoneRozkazy);
    QTest::newRow(nazwaWiersza("operacje przerwane", en).constData())
        << oknaDomyslne << false << en << Przebieg(przerwaneOperacje);
    QTest::newRow(nazwaWiersza("start niepotwierdzony", en).constData())
        << oknaDomyslne << false << en << Przebieg(niepotwierdzonyStart);
    QTest::newRow(nazwaWiersza("numery odrzucone", en).constData())
        << zasieg << false << en << Przebieg(odrzuconeNumery);
    QTest::newRow(nazwaWiersza("sygnalizator niewylaczony", en).constData())
        << oknaDomyslne << false << en << Przebieg(niewylaczonySygnalizator);
    QTest::newRow(nazwaWiersza("sesja odrzucona", en).constData())
        << oknaDomyslne << false << en << Przebieg(odrzuconaSesja);
    // Expert mode, with only the two windows the states need: they fit
    // the screen, so their texts are checked for their place too.
    QTest::newRow(nazwaWiersza("pliki i nasluch", en).constData())
        << QStringList{"wlaczNasluch", "oknoZapis"} << true << en << Przebieg(plikiINasluch);
}

// What the windows say only when something went wrong: the program brought
// into each such state through the windows' own controls, with no tester
// answering (or the tester's reports handed to it as the link would), each
// window checked as it then shows, in the language chosen first.
void TestTeksty::sprawdzBledy()
{
    QFETCH(QStringList, flagi);
    QFETCH(bool, ekspert);
    QFETCH(bool, angielski);
    QFETCH(Przebieg, przebieg);
    KatalogRoboczy katalog;
    auto okno = uruchom(flagi, ekspert);
    QVERIFY(okno && !QTest::currentTestFailed());
    if (angielski)
        naAngielski(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    // A few refreshes: the windows that follow the switch on their own tick
    // (the radio-range window's captions) have followed it.
    QTest::qWait(1000);
    const QString wiersz = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QStringList sprawdzone;
    const Sprawdz sprawdz = [&](QWidget* w, const QString& co) {
        sprawdzone << co;
        // As the user sees it once the window has laid itself out anew.
        QTest::qWait(300);
        sprawdzOkno(w, angielski, true, wiersz + QLatin1Char('_') + co);
    };
    przebieg(okno.get(), sprawdz);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!sprawdzone.isEmpty());
    okno.reset();
}

// A damaged config.xml at start: the box that says so comes before the
// settings, and with them the language, are known, so it speaks the
// program's own words.
void TestTeksty::odrzuconaKonfiguracja()
{
    KatalogRoboczy katalog;
    const QString blad = zapiszBajty(QDir::current().filePath(QStringLiteral("config.xml")),
                                     QByteArray("<setup>\n<system>\n<konfig_expert>1<konfig_expert>\n</system>\n</setup>\n"));
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    auto okno = std::make_unique<MainWindow>();
    okno->show();
    QMessageBox* pudelko = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pudelko = widoczny<QMessageBox>()), 10000);
    QVERIFY2(pudelko->text().contains(QStringLiteral("config.xml.odrzucony")), qPrintable(pudelko->text()));
    QTest::qWait(300);
    sprawdzOkno(pudelko, false, true, QStringLiteral("konfiguracja_odrzucona"));
    QTest::mouseClick(pudelko->button(QMessageBox::Ok), Qt::LeftButton);
    okno.reset();
}

void TestTeksty::instalatorNieUruchomiony_data()
{
    QTest::addColumn<QByteArray>("program");
    // A shell command on the downloaded installer "$1", with "$1.nowy"
    // another script beside it.
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<bool>("angielski");
    const QByteArray skrypt("#!/bin/sh\nexit 0\n");
    for (bool en : {false, true}) {
        QTest::newRow(nazwaWiersza("zmieniony", en).constData()) << skrypt << "cat \"$1.nowy\" >> \"$1\"" << en;
        QTest::newRow(nazwaWiersza("podmieniony", en).constData()) << skrypt << "mv -f \"$1.nowy\" \"$1\"" << en;
        QTest::newRow(nazwaWiersza("folder nie prywatny", en).constData())
            << skrypt << "chmod 777 \"$(dirname \"$1\")\"" << en;
        // The system's own reason (ENOEXEC, "Exec format error").
        QTest::newRow(nazwaWiersza("nie program", en).constData())
            << QByteArray("MZ not a program here\n") << QString() << en;
    }
}

// "Tak" of the update dialog on an installer that cannot be started: the
// reason said below the question, whole, in the language in force.
void TestTeksty::instalatorNieUruchomiony()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, zmiana);
    QFETCH(bool, angielski);
    // One server for all rows; once it has failed to start, every later row
    // ends at once with its reason rather than wait on a server that is not
    // there.
    if (!m_serwer) {
        m_serwer = std::make_unique<SerwerSftp>();
        m_serwer->uruchom();
    }
    if (m_serwer->port() == 0) {
        if (m_serwer->brakUprawnien())
            POMIN_BEZ_UPRAWNIEN(m_serwer->blad());
        QFAIL(qPrintable(m_serwer->blad()));
    }
    QVERIFY(QDir().mkpath(m_serwer->sciezka(QStringLiteral("aktualizacje"))));
    const QString zdalny = m_serwer->sciezka(QStringLiteral("aktualizacje")) + QLatin1Char('/');
    QVERIFY(m_serwer->zapisz(QStringLiteral("aktualizacje/wersja.txt"), "1.4.2.0\n"));
    QVERIFY(m_serwer->zapisz(QStringLiteral("aktualizacje/korvoTester-setup_1.4.2.0.exe"), program));
    // The downloads go to a folder of this row's, with blanks in its path.
    QTemporaryDir pobrane(QStringLiteral("/tmp/lumeno teksty XXXXXX"));
    QVERIFY(pobrane.isValid());
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(pobrane.path()));
    const auto przywroc = qScopeGuard([&tmp] {
        if (tmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
    });
    std::optional<AngielskiNaCzas> tlumacz;
    if (angielski) {
        tlumacz.emplace();
        QVERIFY(tlumacz->zaladowany());
    }
    DialogWeryfikacja d;
    WersjaProgramu wersja;
    wersja.bajt[0] = 0x14;
    wersja.bajt[1] = 0x01;
    wersja.bajt[2] = 0x00;
    d.ustawWersje(wersja);
    d.ustawSerwer(m_serwer->tabelaPolaczenia(zdalny), m_serwer->port(), m_serwer->plikZnanychHostow());
    bool uruchomiony = false;
    d.ustawKoniecProgramu([&uruchomiony] { uruchomiony = true; });
    d.show();
    auto* tak = d.findChild<QPushButton*>(QStringLiteral("pushButtonTak"));
    auto* kom = d.findChild<QLabel*>(QStringLiteral("labelKom"));
    QVERIFY(tak && kom);
    QTRY_VERIFY_WITH_TIMEOUT(tak->isVisible(), 30000);
    if (!zmiana.isEmpty()) {
        const QString sciezka = pobrane.path() + QStringLiteral("/korvoTester/korvoTester-setup_1.4.2.0.exe");
        QVERIFY(QFileInfo::exists(sciezka));
        QFile nowy(sciezka + QStringLiteral(".nowy"));
        QVERIFY(nowy.open(QIODevice::WriteOnly) && nowy.write(program) == program.size());
        nowy.close();
        QProcess zmien;
        zmien.start(QStringLiteral("sh"), {QStringLiteral("-c"), zmiana, QStringLiteral("sh"), sciezka});
        QVERIFY(zmien.waitForFinished(20000) && zmien.exitCode() == 0);
    }
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Nie mozna uruchomic ")));
    QTest::mouseClick(tak, Qt::LeftButton);
    QVERIFY(!uruchomiony);
    QVERIFY2(kom->text().startsWith(QCoreApplication::translate("DialogWeryfikacja", "Nie można uruchomić instalatora: %1").arg(QString())),
             qPrintable(kom->text()));
    sprawdzOkno(&d, angielski, true, QStringLiteral("weryfikacja_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
}

LUMENO_TEST_MAIN(TestTeksty)
#include "test_teksty.moc"

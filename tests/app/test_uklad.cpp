// The window layout on a user's screen: every combination of tool windows
// that the Okna menu opens, on an Xvfb screen of 1920x1080 with the real xcb
// platform, the main window given the 1920x1020 a window manager leaves it.
// Whatever is open, every list shows a few rows and every text is whole; what
// cannot fit side by side scrolls, it is never squeezed. The default windows
// with the radio-range test fit without scrolling as the program starts (each
// tool box on its first page).
//
// With LUMENO_ZRZUTY set, the layout of every row is also saved there as a
// picture, for a look by eye.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/dialogtranslator.h"
#include "app/mainwindow.h"
#include "line/widgetlinia.h"
#include "pomocnicyokna.h"

namespace {

// The thirteen entries of the Okna menu in expert mode, by object name: the
// six tool windows, then the seven function windows.
const char* const wpisyOkien[] = {
    "actionKonfiguracjaLinii",   "actionKonfiguracjaElementow", "actionTesty_linii",
    "actionTestyElementu",       "actionZasi_g_czujek_radiowych", "actionTest_sygnalizator_w",
    "actionFunkcja_wys_ana",     "actionFunkcja_odebrana",      "actionFunkcja_auto_w_asne",
    "actionFunkcja_auto_odpowiedz", "actionFunkcja_r_czna",     "actionW_cz_nas_uch_5",
    "actionOkno_autozapis_w",
};
constexpr int liczbaWpisow = int(sizeof wpisyOkien / sizeof wpisyOkien[0]);
const QStringList domyslne{"actionKonfiguracjaLinii", "actionKonfiguracjaElementow", "actionTesty_linii",
                           "actionTestyElementu"};

// The window area a window manager leaves a maximised window on a 1920x1080
// screen, once its title bar and a panel are taken.
const QSize obszarOkna(1920, 1020);

struct ZakladkiJawne : QTabBar {
    using QTabBar::tabSizeHint;
};

// Lines a list must show at least: fewer, and a log cannot be followed.
constexpr int czytelneWiersze = 3;

class Uklad
{
public:
    explicit Uklad(QWidget* okno)
        : m_okno(okno)
    {
    }

    QStringList bledy(QWidget* korzen)
    {
        odwiedz(korzen);
        return m_bledy;
    }

private:
    QString opis(QWidget* w) const
    {
        QStringList droga;
        for (QWidget* p = w; p && p != m_okno; p = p->parentWidget()) {
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                droga.prepend(p->objectName());
        }
        return QStringLiteral("%1 (%2)").arg(droga.join(QLatin1Char('/')), QLatin1String(w->metaObject()->className()));
    }

    void blad(QWidget* w, const QString& co) { m_bledy << opis(w) + QStringLiteral(": ") + co; }

    // The part of the widget that its ancestors leave in sight, up to the main
    // window; a scroll area's contents count whole, as the user scrolls to them.
    QRect widocznaCzesc(QWidget* w) const
    {
        QRect r = w->rect();
        QWidget* dziecko = w;
        for (QWidget* p = w->parentWidget(); p && dziecko != m_okno; dziecko = p, p = p->parentWidget()) {
            r.translate(dziecko->pos());
            if (p->objectName() == QLatin1String("qt_scrollarea_viewport")
                && qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
                return w->rect();
            r &= p->rect();
        }
        return r;
    }

    void calyWidoczny(QWidget* w)
    {
        const QRect widac = widocznaCzesc(w);
        if (widac.size() != w->size())
            blad(w, QStringLiteral("cut by the edge of what holds it: %1x%2 of %3x%4 in sight")
                        .arg(widac.width())
                        .arg(widac.height())
                        .arg(w->width())
                        .arg(w->height()));
    }

    // Narrower than its text needs, or lower than its lines. A form may make
    // a widget smaller than its text on purpose (a 20x20 close button): its
    // maximum counts. Qt centres a line a pixel or two lower than the font's
    // full height without cutting any of its strokes.
    void niezgnieciony(QWidget* w, const QString& tekst)
    {
        const QFontMetrics fm = w->fontMetrics();
        const int linie = qobject_cast<QLabel*>(w) ? int(tekst.count(QLatin1Char('\n'))) + 1 : 1;
        QSize potrzeba(w->minimumSizeHint().width(), (linie - 1) * fm.lineSpacing() + fm.height() - 2);
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap())
            potrzeba = QSize(0, l->heightForWidth(l->width()) - 2);
        potrzeba = potrzeba.boundedTo(w->maximumSize());
        if (w->width() < potrzeba.width() || w->height() < potrzeba.height())
            blad(w, QStringLiteral("\"%1\" cut: needs %2x%3, has %4x%5")
                        .arg(tekst)
                        .arg(potrzeba.width())
                        .arg(potrzeba.height())
                        .arg(w->width())
                        .arg(w->height()));
    }

    void zakladki(QTabBar* b)
    {
        for (int i = 0; i < b->count(); ++i) {
            if (!b->isTabVisible(i) || b->tabText(i).isEmpty())
                continue;
            const int potrzeba = (b->*(&ZakladkiJawne::tabSizeHint))(i).width();
            if (b->tabRect(i).width() < potrzeba)
                blad(b, QStringLiteral("tab \"%1\" cut: needs %2, has %3").arg(b->tabText(i)).arg(potrzeba).arg(b->tabRect(i).width()));
        }
    }

    // A list or text box: at least a few lines high and some words wide, or
    // all the rows it has when its form sizes it for fewer.
    void lista(QAbstractScrollArea* v)
    {
        const QFontMetrics fm = v->fontMetrics();
        int wiersz = fm.height();
        int wiersze = czytelneWiersze;
        int naglowki = 0;
        if (auto* widok = qobject_cast<QAbstractItemView*>(v); widok && widok->model()) {
            const int liczba = widok->model()->rowCount(widok->rootIndex());
            if (liczba > 0) {
                wiersz = qMax(1, widok->sizeHintForRow(0));
                wiersze = qMin(wiersze, liczba);
            }
        }
        if (auto* t = qobject_cast<QTableView*>(v); t && t->horizontalHeader()->isVisible())
            naglowki = t->horizontalHeader()->height();
        const int potrzebaWys = qMin(wiersze * wiersz + naglowki, v->maximumHeight());
        const int potrzebaSzer = qMin(10 * fm.averageCharWidth(), v->maximumWidth());
        const QSize ma(v->viewport()->width(), v->viewport()->height() + naglowki);
        if (ma.height() < potrzebaWys - 2 * v->frameWidth() || ma.width() < potrzebaSzer - 2 * v->frameWidth())
            blad(v, QStringLiteral("list too small to read: %1x%2, needs %3x%4")
                        .arg(ma.width())
                        .arg(ma.height())
                        .arg(potrzebaSzer)
                        .arg(potrzebaWys));
        calyWidoczny(v);
    }

    void sprawdz(QWidget* w)
    {
        if (qobject_cast<QHeaderView*>(w))
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().isEmpty()) {
                niezgnieciony(b, b->text());
                calyWidoczny(b);
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().trimmed().isEmpty() && l->pixmap(Qt::ReturnByValue).isNull()) {
                niezgnieciony(l, l->text());
                calyWidoczny(l);
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            niezgnieciony(c, c->currentText());
            calyWidoczny(c);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty())
                niezgnieciony(g, g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            zakladki(t);
        } else if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w)
                   || qobject_cast<QPlainTextEdit*>(w)) {
            lista(static_cast<QAbstractScrollArea*>(w));
        }
    }

    void odwiedz(QWidget* w)
    {
        if (!w->isVisible())
            return;
        sprawdz(w);
        for (QObject* o : w->children()) {
            if (auto* d = qobject_cast<QWidget*>(o); d && !d->isWindow())
                odwiedz(d);
        }
    }

    QWidget* m_okno;
    QStringList m_bledy;
};

QString nazwaZestawu(const QStringList& wpisy)
{
    QStringList krotkie;
    for (const QString& w : wpisy)
        krotkie << QString(w).remove(QStringLiteral("action"));
    return krotkie.join(QLatin1Char('+'));
}

} // namespace

class TestUklad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zestawyOkien_data();
    void zestawyOkien();
    void poAngielsku_data();
    void poAngielsku();
    // Last: a page once in front keeps the room it needed, and the widest
    // page of the line configuration window needs more than the start leaves
    // (the default windows with the radio-range test then scroll a little).
    void stronyOkien();

private:
    void otworzOkna(const QStringList& wpisy);
    void ustal();
    QStringList bledyUkladu(bool miesciSie);
    QWidget* korzen() const;

    std::unique_ptr<KatalogRoboczy> m_katalog;
    std::unique_ptr<MainWindow> m_okno;
    bool m_angielski = false;
};

void TestUklad::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    m_katalog = std::make_unique<KatalogRoboczy>();
    // Expert mode: the Okna menu offers every window.
    UstawieniaProgramu u = ustawieniaDomyslne();
    u.konfig_expert = 1;
    QVERIFY(zapiszKonfiguracjeTestu(u));
    m_okno = std::make_unique<MainWindow>();
    m_okno->show();
    przejdzDialogiStartu(m_okno.get());
    // Xvfb runs no window manager: the window takes the area one would leave it.
    m_okno->setGeometry(QRect(QPoint(0, 0), obszarOkna));
    QTRY_COMPARE(m_okno->size(), obszarOkna);
    for (const char* nazwa : wpisyOkien)
        QVERIFY2(m_okno->findChild<QAction*>(QLatin1String(nazwa)), nazwa);
}

void TestUklad::cleanupTestCase()
{
    m_okno.reset();
    sprzatnijOkna();
    m_katalog.reset();
}

QWidget* TestUklad::korzen() const
{
    return m_okno->findChild<QSplitter*>(QStringLiteral("ukladOkien"));
}

// The entries ticked as a user leaves them, the layout rebuilt by the last
// click as by any click in the Okna menu.
void TestUklad::otworzOkna(const QStringList& wpisy)
{
    QAction* ostatnia = nullptr;
    for (const char* nazwa : wpisyOkien) {
        auto* a = m_okno->findChild<QAction*>(QLatin1String(nazwa));
        a->setChecked(wpisy.contains(QLatin1String(nazwa)));
        ostatnia = a;
    }
    ostatnia->setChecked(!ostatnia->isChecked());
    ostatnia->trigger();
    ustal();
}

void TestUklad::ustal()
{
    // The splitters and the scroll bars settle over a few passes of the event
    // loop, and some windows place their lists by hand when they paint: the
    // layout is read once a pass changes nothing.
    QString poprzedni;
    for (int i = 0; i < 50; ++i) {
        QApplication::processEvents();
        m_okno->repaint();
        QString stan;
        QDebug d(&stan);
        for (QSplitter* s : m_okno->findChildren<QSplitter*>())
            d << s->geometry() << s->sizes();
        for (QScrollBar* b : m_okno->findChildren<QScrollBar*>())
            d << b->isVisible() << b->maximum();
        if (stan == poprzedni)
            return;
        poprzedni = stan;
    }
    QFAIL("the layout never settled");
}

void TestUklad::zestawyOkien_data()
{
    QTest::addColumn<QStringList>("wpisy");
    QTest::addColumn<bool>("miesciSie");
    QTest::newRow("domyslne") << domyslne << true;
    QTest::newRow("domyslne+TestZasiegu") << domyslne + QStringList{"actionZasi_g_czujek_radiowych"} << true;
    // Every pair of windows: two that each fit alone may not fit together.
    for (int i = 0; i < liczbaWpisow; ++i) {
        for (int j = i + 1; j < liczbaWpisow; ++j) {
            const QStringList para{QLatin1String(wpisyOkien[i]), QLatin1String(wpisyOkien[j])};
            QTest::newRow(qPrintable(nazwaZestawu(para))) << para << false;
        }
    }
    QStringList narzedzia;
    QStringList funkcje;
    for (int i = 0; i < liczbaWpisow; ++i)
        (i < 6 ? narzedzia : funkcje) << QLatin1String(wpisyOkien[i]);
    QTest::newRow("wszystkie narzedzia") << narzedzia << false;
    QTest::newRow("wszystkie funkcje") << funkcje << false;
    QTest::newRow("wszystkie") << narzedzia + funkcje << false;
}

// What the user finds wrong in the layout as it stands: lists too small to
// read, texts cut, the line panel squeezed; and where the layout should fit
// the screen, a scroll bar.
QStringList TestUklad::bledyUkladu(bool miesciSie)
{
    QWidget* uklad = korzen();
    if (!uklad)
        return {QStringLiteral("no layout")};
    QStringList bledy = Uklad(m_okno.get()).bledy(uklad);
    // The line panel beside the tool windows at the width its texts need.
    auto* linia = m_okno->findChild<WidgetLinia*>();
    if (!linia || !linia->isVisible())
        bledy << QStringLiteral("no line panel");
    else if (linia->width() < linia->minimumSizeHint().width())
        bledy << QStringLiteral("line panel squeezed to %1 px of %2").arg(linia->width()).arg(linia->minimumSizeHint().width());
    if (miesciSie) {
        for (QWidget* p = uklad->parentWidget(); p; p = p->parentWidget()) {
            auto* obszar = qobject_cast<QAbstractScrollArea*>(p);
            if (!obszar)
                continue;
            for (QScrollBar* pasek : {obszar->horizontalScrollBar(), obszar->verticalScrollBar()}) {
                if (pasek->isVisible())
                    bledy << QStringLiteral("the layout does not fit: it scrolls %1 px").arg(pasek->maximum());
            }
        }
    }
    return bledy;
}

void TestUklad::zestawyOkien()
{
    QFETCH(QStringList, wpisy);
    QFETCH(bool, miesciSie);
    otworzOkna(wpisy);
    const QString obraz = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (!obraz.isEmpty()) {
        QDir().mkpath(obraz);
        m_okno->grab().save(obraz + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
    }
    const QStringList bledy = bledyUkladu(miesciSie);
    for (const QString& b : bledy)
        qWarning().noquote() << b;
    QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("%1 faults in the layout").arg(bledy.size())));
}

// A page shown for the first time may need more room than the window had:
// with every window open, every page of every tool box and tab widget is
// brought to the front in turn, and the layout makes room for it.
void TestUklad::stronyOkien()
{
    QStringList wszystkie;
    for (const char* nazwa : wpisyOkien)
        wszystkie << QLatin1String(nazwa);
    otworzOkna(wszystkie);
    QStringList bledy;
    int strony = 0;
    const auto pokaz = [&](QWidget* w, int i, const std::function<void(int)>& ustaw) {
        ustaw(i);
        ustal();
        ++strony;
        for (const QString& b : bledyUkladu(false))
            bledy << QStringLiteral("%1 page %2: %3").arg(w->objectName()).arg(i).arg(b);
    };
    // Every page of a tool box or tab widget in turn, then back to the
    // page the user had.
    const auto kazdaStrona = [&](auto* t) {
        if (!t->isVisible())
            return;
        const int biezaca = t->currentIndex();
        for (int i = 0; i < t->count(); ++i)
            pokaz(t, i, [t](int n) { t->setCurrentIndex(n); });
        t->setCurrentIndex(biezaca);
    };
    for (QToolBox* t : korzen()->findChildren<QToolBox*>())
        kazdaStrona(t);
    for (QTabWidget* t : korzen()->findChildren<QTabWidget*>())
        kazdaStrona(t);
    ustal();
    // Tool boxes in the line configuration, line tests and element tests
    // windows, tabs in the radio-range and tester-messages windows.
    QVERIFY2(strony >= 20, qPrintable(QStringLiteral("only %1 pages shown").arg(strony)));
    bledy.removeDuplicates();
    for (const QString& b : bledy)
        qWarning().noquote() << b;
    QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("%1 faults in the layout").arg(bledy.size())));
}

void TestUklad::poAngielsku_data()
{
    QTest::addColumn<QStringList>("wpisy");
    QTest::addColumn<bool>("miesciSie");
    QStringList wszystkie;
    for (const char* nazwa : wpisyOkien)
        wszystkie << QLatin1String(nazwa);
    QTest::newRow("domyslne+TestZasiegu") << domyslne + QStringList{"actionZasi_g_czujek_radiowych"} << true;
    QTest::newRow("KonfiguracjaLinii+Funkcja_wys_ana") << QStringList{"actionKonfiguracjaLinii", "actionFunkcja_wys_ana"} << false;
    QTest::newRow("wszystkie") << wszystkie << false;
}

// English texts differ in length: the layout makes room for them as it does
// for the Polish ones, the default windows with the radio-range test still
// fitting the screen.
void TestUklad::poAngielsku()
{
    QFETCH(QStringList, wpisy);
    QFETCH(bool, miesciSie);
    if (!m_angielski) {
        auto* wybor = m_okno->findChild<QAction*>(QStringLiteral("actionWyb_r_jezyka"));
        QVERIFY(wybor);
        wybor->trigger();
        auto* jezyk = czekajNaOkno<DialogTranslator>(m_okno.get());
        QVERIFY(jezyk);
        jezyk->findChild<QRadioButton*>(QStringLiteral("radioButton_2"))->click();
        jezyk->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(wybor->text() != QStringLiteral("Wybór języka"));
        m_angielski = true;
    }
    otworzOkna(wpisy);
    const QStringList bledy = bledyUkladu(miesciSie);
    for (const QString& b : bledy)
        qWarning().noquote() << b;
    QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("%1 faults in the layout").arg(bledy.size())));
}

QTEST_MAIN(TestUklad)
#include "test_uklad.moc"

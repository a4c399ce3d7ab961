// The manual function window as a real widget on a tester module: what the
// user types and clicks, what lands in the manual command's slots and frame
// data, and what the simulated tester answers.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include "app/narzedzia.h"
#include "app/stanprogramu.h"
#include "link/kvt.h"
#include "link/qnt.h"
#include "oknafunkcji.h"
#include "windows/dialogczaspowtorz.h"
#include "windows/widgetfunkcja.h"
#include "windows/widgetmodulfunkcja.h"

namespace {

constexpr int rodzajReczny = 12;

QString nazwaLinii(int j)
{
    return j == 0 ? QStringLiteral("lineEditRozkazy") : QStringLiteral("lineEditRozkazy_%1").arg(j);
}

QString nazwaWyslij(int j)
{
    return j == 0 ? QStringLiteral("pushButtonWyslij") : QStringLiteral("pushButtonWyslij_%1").arg(j);
}

// 0x41 repeated: a frame of n data bytes as hex text.
QString bajtow(int n)
{
    QStringList g;
    for (int i = 0; i < n; ++i)
        g << QStringLiteral("41");
    return g.join(QLatin1Char(' '));
}

// The window on a fresh tester, updated once as the main window does before
// it shows anything.
struct Stanowisko
{
    Kvt kvt{1};
    StanProgramu stan;
    WidgetFunkcja okno;
    Funkcja* f = funkcjaRodzaju(kvt, rodzajReczny);

    Stanowisko()
    {
        okno.odswiezZModulu(&kvt, &stan);
        okno.resize(860, 429);
        okno.show();
        QApplication::setActiveWindow(&okno);
    }
    template<class T>
    T* w(const QString& nazwa) const
    {
        return okno.findChild<T*>(nazwa);
    }
    QString etykietyCzasu() const
    {
        return w<QLabel>(QStringLiteral("labelCzas_min"))->text() + QLatin1Char('|') +
               w<QLabel>(QStringLiteral("labelCzas_s"))->text() + QLatin1Char('|') +
               w<QLabel>(QStringLiteral("labelCzas_ms"))->text();
    }
    // Types into line j, then clicks its "Wyślij" with the mouse: the click
    // takes the focus from the line, which finishes its edit first.
    void wpiszIWyslij(int j, const QString& tekst)
    {
        auto* linia = w<QLineEdit>(nazwaLinii(j));
        linia->setFocus();
        QTRY_VERIFY(linia->hasFocus());
        QTest::keyClicks(linia, tekst);
        QTest::mouseClick(w<QPushButton>(nazwaWyslij(j)), Qt::LeftButton);
    }
};

} // namespace

class TestWidgetFunkcja : public QObject
{
    Q_OBJECT

private slots:
    void pierwszaAktualizacja();
    void linie_data();
    void linie();
    void wyslijWysylaZapisanyTekst();
    void odpowiedzTestera();
    void powtarzanie();
    void powtarzanieOdznaczone_data();
    void powtarzanieOdznaczone();
    void powtarzanieLiniiBezRamki_data();
    void powtarzanieLiniiBezRamki();
    void okresPowtarzania_data();
    void okresPowtarzania();
    void zamkniecie();
    void modulLiniowy();
    void kontener();
};

void TestWidgetFunkcja::pierwszaAktualizacja()
{
    Kvt kvt(1);
    Funkcja* f = funkcjaRodzaju(kvt, rodzajReczny);
    f->daneRamki()->ustawRejestrowanie(false);
    StanProgramu stan;
    WidgetFunkcja okno;
    okno.odswiezZModulu(&kvt, &stan);
    okno.show();

    // The lines win over the command: five empty texts replace the default.
    for (int j = 0; j < 5; ++j)
        QCOMPARE(f->daneSlotu(j), QString());
    QVERIFY(!okno.findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked());
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("widgetCzas"))->isEnabled());
    for (int j = 1; j < 5; ++j)
        QVERIFY(okno.findChild<QWidget*>(QStringLiteral("widget_r_%1").arg(j))->isVisible());
    for (const char* ukryta : {"frame1_1", "frame1_3", "frame_3", "frame1_4"})
        QVERIFY(!okno.findChild<QWidget*>(QLatin1String(ukryta))->isVisible());
    QVERIFY(!okno.findChild<QCheckBox*>(QStringLiteral("checkBoxWyslane"))->isChecked());
    QVERIFY(okno.findChild<QCheckBox*>(QStringLiteral("checkBoxOdbrane"))->isChecked());
    QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("labelCzas_min"))->text(), QStringLiteral("0"));
    QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("labelCzas_s"))->text(), QStringLiteral("5"));
    QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("labelCzas_ms"))->text(), QStringLiteral("0"));
    QVERIFY(flagowane(kvt).isEmpty());
}

void TestWidgetFunkcja::linie_data()
{
    QTest::addColumn<int>("linia");
    QTest::addColumn<QString>("wpisany");
    QTest::addColumn<QString>("ramka"); // hex of the data sent; empty: nothing sent

    QTest::newRow("jeden bajt") << 0 << "41" << "41";
    QTest::newRow("status testera") << 0 << "30 21" << "30 21";
    QTest::newRow("cyfry pojedyncze") << 1 << "31 22 1 0 1" << "31 22 01 00 01";
    QTest::newRow("wielkie litery") << 2 << "3A Ff 0b" << "3a ff 0b";
    QTest::newRow("spacje na brzegach") << 3 << "  31 43 " << "31 43";
    QTest::newRow("100 bajtow") << 4 << bajtow(100) << hex(QByteArray(100, 'A'));
    QTest::newRow("pusta") << 0 << "" << "";
    QTest::newRow("nie hex") << 0 << "zz" << "";
    QTest::newRow("trzy cyfry") << 1 << "123" << "";
    QTest::newRow("blad w srodku") << 2 << "31 2x 00" << "";
    QTest::newRow("101 bajtow") << 4 << bajtow(101) << "";
}

void TestWidgetFunkcja::linie()
{
    QFETCH(int, linia);
    QFETCH(QString, wpisany);
    QFETCH(QString, ramka);

    Stanowisko s;
    const QByteArray przed = bajtyDanych(s.f->daneRamki());
    s.wpiszIWyslij(linia, wpisany);

    // The text is stored as typed, whatever it holds.
    QCOMPARE(s.f->daneSlotu(linia), wpisany);
    QCOMPARE(s.w<QLineEdit>(nazwaLinii(linia))->text(), wpisany);
    if (ramka.isEmpty()) {
        // Nothing goes out, and the frame data of the last command stays.
        QVERIFY(flagowane(s.kvt).isEmpty());
        QCOMPARE(bajtyDanych(s.f->daneRamki()), przed);
    } else {
        QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajReczny});
        QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), ramka);
    }
    // A line that will not send is marked, an empty one is not.
    const bool czerwona = !s.w<QLineEdit>(nazwaLinii(linia))->styleSheet().isEmpty();
    QCOMPARE(czerwona, ramka.isEmpty() && !wpisany.isEmpty());
}

void TestWidgetFunkcja::wyslijWysylaZapisanyTekst()
{
    // "Wyślij" sends the slot, which is the line as of its last finished edit.
    Stanowisko s;
    auto* linia = s.w<QLineEdit>(QStringLiteral("lineEditRozkazy_2"));
    linia->setText(QStringLiteral("31 90"));
    s.w<QPushButton>(QStringLiteral("pushButtonWyslij_2"))->click();
    QVERIFY(flagowane(s.kvt).isEmpty()); // slot 2 still holds the empty text
    QMetaObject::invokeMethod(linia, "editingFinished");
    s.w<QPushButton>(QStringLiteral("pushButtonWyslij_2"))->click();
    QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), QStringLiteral("31 90"));
    // Finishing one line stores all five.
    s.w<QLineEdit>(QStringLiteral("lineEditRozkazy_4"))->setText(QStringLiteral("41"));
    QMetaObject::invokeMethod(s.w<QLineEdit>(QStringLiteral("lineEditRozkazy")), "editingFinished");
    QCOMPARE(s.f->daneSlotu(4), QStringLiteral("41"));
}

void TestWidgetFunkcja::odpowiedzTestera()
{
    // A manual status request reaches the simulated tester and its reply the module.
    Stanowisko s;
    symulator::SymulatorTestera tester;
    tester.ustawPomiary(0, 0x37);
    s.kvt.nowyStatus();
    s.wpiszIWyslij(0, QStringLiteral("30 21"));
    QCOMPARE(przeslijFlagowane(s.kvt, tester), QByteArray::fromHex("3021"));
    QCOMPARE(tester.odebrane().size(), 1);
    QCOMPARE(tester.odebrane().at(0).dane, QByteArray::fromHex("3021"));
    QVERIFY(s.kvt.nowyStatus());
}

void TestWidgetFunkcja::powtarzanie()
{
    Stanowisko s;
    auto* linia = s.w<QLineEdit>(QStringLiteral("lineEditRozkazy"));
    linia->setText(QStringLiteral("30 21"));
    auto* powtarzaj = s.w<QCheckBox>(QStringLiteral("checkBox"));

    // Ticking stores the lines, sends slot 0 once and switches it on.
    powtarzaj->click();
    QVERIFY(s.f->powtarzanie(0));
    QCOMPARE(s.f->daneSlotu(0), QStringLiteral("30 21"));
    QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajReczny});
    QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), QStringLiteral("30 21"));
    QVERIFY(s.w<QWidget>(QStringLiteral("widgetCzas"))->isEnabled());
    s.f->daneRamki()->ustawDoWyslania(false);

    // Unticking only switches it off.
    powtarzaj->click();
    QVERIFY(!s.f->powtarzanie(0));
    QVERIFY(flagowane(s.kvt).isEmpty());
    QVERIFY(!s.w<QWidget>(QStringLiteral("widgetCzas"))->isEnabled());
    for (int j = 1; j < 5; ++j)
        QVERIFY(!s.f->powtarzanie(j));

    // A module change mirrors the slot into the box without sending.
    s.f->ustawPowtarzanie(true, 0);
    Kvt inny(1);
    s.okno.odswiezZModulu(&inny, &s.stan);
    QVERIFY(!powtarzaj->isChecked());
    funkcjaRodzaju(inny, rodzajReczny)->ustawPowtarzanie(true, 0);
    s.okno.odswiezZModulu(&s.kvt, &s.stan);
    QVERIFY(powtarzaj->isChecked());
    QVERIFY(flagowane(s.kvt).isEmpty());
}

// "Powtarzaj" ticked and unticked while the engine does not run (no port
// chosen): the frame the tick sent, a new period's, and every firing of the
// repetition stay flagged until a port is. Unticked, nothing of the
// repetition is left flagged; a "Wyślij" the user pressed since stays.
// Each row: what happens between the tick and the untick.
void TestWidgetFunkcja::powtarzanieOdznaczone_data()
{
    QTest::addColumn<QString>("miedzy");
    QTest::addColumn<bool>("flagaZostaje");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("the repetition fired") << "odpal" << false;
    QTest::newRow("a new period set") << "okres" << false;
    QTest::newRow("Wyślij pressed after the repetition fired") << "wyslij" << true;
}

void TestWidgetFunkcja::powtarzanieOdznaczone()
{
    QFETCH(QString, miedzy);
    QFETCH(bool, flagaZostaje);
    Stanowisko s;
    s.w<QLineEdit>(QStringLiteral("lineEditRozkazy"))->setText(QStringLiteral("31 24 55"));
    auto* powtarzaj = s.w<QCheckBox>(QStringLiteral("checkBox"));
    powtarzaj->click();
    QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajReczny});
    if (miedzy == QLatin1String("odpal") || miedzy == QLatin1String("wyslij")) {
        s.f->odpalSlot(0);
        s.okno.odswiezZModulu(&s.kvt, &s.stan);
    }
    if (miedzy == QLatin1String("wyslij"))
        s.w<QPushButton>(QStringLiteral("pushButtonWyslij"))->click();
    if (miedzy == QLatin1String("okres")) {
        s.w<QPushButton>(QStringLiteral("pushButton"))->click();
        auto* dialog = qobject_cast<DialogCzasPowtorz*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->setValue(1);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(s.f->okres(0), 1000);
    }
    QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajReczny});
    powtarzaj->click();
    QVERIFY(!s.f->powtarzanie(0));
    QCOMPARE(!flagowane(s.kvt).isEmpty(), flagaZostaje);
    QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), QStringLiteral("31 24 55"));
}

void TestWidgetFunkcja::powtarzanieLiniiBezRamki_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::newRow("pusta") << "";
    QTest::newRow("nie hex") << "zz";
    QTest::newRow("blad w srodku") << "31 2x 00";
    QTest::newRow("101 bajtow") << bajtow(101);
}

// A line that gives no frame is not repeated: the engine would only log
// "Error brak danych" every period. Neither by a tick on it nor by an edit
// of a line already repeated.
void TestWidgetFunkcja::powtarzanieLiniiBezRamki()
{
    QFETCH(QString, wpisany);
    Stanowisko s;
    auto* linia = s.w<QLineEdit>(QStringLiteral("lineEditRozkazy"));
    auto* powtarzaj = s.w<QCheckBox>(QStringLiteral("checkBox"));
    auto* czas = s.w<QWidget>(QStringLiteral("widgetCzas"));
    auto sprawdzWylaczone = [&] {
        QVERIFY(!s.f->powtarzanie(0));
        QVERIFY(!powtarzaj->isChecked());
        QVERIFY(!czas->isEnabled());
        QVERIFY(flagowane(s.kvt).isEmpty());
        QCOMPARE(s.f->daneSlotu(0), wpisany);
        // Marked as a line that will not send, unless it is empty.
        QCOMPARE(!linia->styleSheet().isEmpty(), !wpisany.isEmpty());
    };

    linia->setText(wpisany);
    QTest::mouseClick(powtarzaj, Qt::LeftButton);
    sprawdzWylaczone();

    // Mended, it repeats; edited back, it stops.
    linia->setText(QStringLiteral("30 21"));
    QTest::mouseClick(powtarzaj, Qt::LeftButton);
    QVERIFY(s.f->powtarzanie(0));
    QVERIFY(powtarzaj->isChecked());
    QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajReczny});
    s.f->daneRamki()->ustawDoWyslania(false);
    linia->setText(wpisany);
    QMetaObject::invokeMethod(linia, "editingFinished");
    sprawdzWylaczone();
    QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), QStringLiteral("30 21"));
}

void TestWidgetFunkcja::okresPowtarzania_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Anuluj") << false;
}

void TestWidgetFunkcja::okresPowtarzania()
{
    QFETCH(bool, ok);
    Stanowisko s;
    s.w<QLineEdit>(QStringLiteral("lineEditRozkazy"))->setText(QStringLiteral("30 22"));
    auto* ustaw = s.w<QPushButton>(QStringLiteral("pushButton"));
    ustaw->click();
    auto* dialog = qobject_cast<DialogCzasPowtorz*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_min"))->setValue(1);
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_s"))->setValue(0);
    dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_ms"))->setValue(500);
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    if (!ok) {
        QVERIFY(flagowane(s.kvt).isEmpty());
        QCOMPARE(s.f->okres(0), 5000);
        return;
    }
    QCOMPARE(flagowane(s.kvt), QVector<int>{rodzajReczny});
    QCOMPARE(hex(bajtyDanych(s.f->daneRamki())), QStringLiteral("30 22"));
    QCOMPARE(s.f->okres(0), 60500);
    QCOMPARE(s.etykietyCzasu(), QStringLiteral("0|5|0"));
    s.okno.odswiezZModulu(&s.kvt, &s.stan);
    QCOMPARE(s.etykietyCzasu(), QStringLiteral("1|0|500"));
    // Every "Ustaw" opens a dialog of its own.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    ustaw->click();
    QVERIFY(qobject_cast<DialogCzasPowtorz*>(QApplication::activeModalWidget()));
    QVERIFY(QApplication::activeModalWidget() != dialog);
    QApplication::activeModalWidget()->close();
}

void TestWidgetFunkcja::zamkniecie()
{
    Stanowisko s;
    s.stan.pokazFunkcjeReczna = 1;
    s.f->ustawPowtarzanie(true, 0);
    s.w<QPushButton>(QStringLiteral("pushButtonZamknij_3"))->click();
    QCOMPARE(s.stan.pokazFunkcjeReczna, quint8(0));
    QVERIFY(s.f->powtarzanie(0));
    QVERIFY(flagowane(s.kvt).isEmpty());
}

void TestWidgetFunkcja::modulLiniowy()
{
    Qnt qnt(1, 64);
    QVERIFY(qnt.dodajFunkcje(1));
    QVERIFY(qnt.dodajFunkcje(rodzajReczny));
    StanProgramu stan;
    WidgetFunkcja okno;
    okno.odswiezZModulu(&qnt, &stan);
    okno.show();
    QVERIFY(okno.findChild<QWidget*>(QStringLiteral("widget_r_4"))->isVisible());
    okno.findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy_1"))->setText(QStringLiteral("42"));
    QMetaObject::invokeMethod(okno.findChild<QLineEdit*>(QStringLiteral("lineEditRozkazy_1")), "editingFinished");
    okno.findChild<QPushButton*>(QStringLiteral("pushButtonWyslij_1"))->click();
    QCOMPARE(flagowane(qnt), QVector<int>{rodzajReczny});
    QCOMPARE(hex(bajtyDanych(funkcjaRodzaju(qnt, rodzajReczny)->daneRamki())), QStringLiteral("42"));
}

void TestWidgetFunkcja::kontener()
{
    // The container takes the window in; placing the window elsewhere takes it out.
    WidgetModulFunkcja kontener;
    WidgetFunkcja okno;
    kontener.wstawOknoFunkcji(&okno);
    QCOMPARE(okno.parentWidget(), kontener.findChild<QWidget*>(QStringLiteral("widget2")));
    kontener.wstawOknoFunkcji(&okno);
    QCOMPARE(okno.parentWidget(), kontener.findChild<QWidget*>(QStringLiteral("widget2")));
    kontener.resize(751, 400);
    kontener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kontener));
    QTRY_COMPARE(kontener.findChild<QWidget*>(QStringLiteral("widget2"))->geometry(), QRect(0, 60, 751, 340));
    QWidget obcy;
    auto* uklad = new QVBoxLayout(&obcy);
    uklad->addWidget(&okno);
    QCOMPARE(okno.parentWidget(), &obcy);
    uklad->removeWidget(&okno);
    okno.setParent(nullptr);
}

QTEST_MAIN(TestWidgetFunkcja)
#include "test_widgetfunkcja.moc"

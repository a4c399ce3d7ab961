// The language chosen while a window is in a state of its own: the running
// sounder test, the radio mode of the element configuration window, the
// errors tab of the tester messages, an input/output element chosen in the
// element test window, the element test window's mode page with changes the
// user has not written yet. The whole program, on the simulated tester's line,
// switched through its language dialog as a user does; each text is read
// right after the switch, before any refresh could write it again.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBox>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/blokadasilnika.h"
#include "app/dialogtranslator.h"
#include "app/mainwindow.h"
#include "element/stankanalow.h"
#include "element/widgettestyelementu.h"
#include "element/wyborelementu.h"
#include "line/widgetautokonfiguracja.h"
#include "line/widgettesty.h"
#include "line/widgettestyaku.h"
#include "line/widgetzasiegrav.h"
#include "line/silniktestow.h"
#include "liniawoknie.h"
#include "pomocnicyokna.h"
#include "support/podajmodulowi.h"
#include "support/ramkisymulatora.h"
#include "support/symulatortestera.h"
#include "windows/widgetkonfig.h"

namespace {

// Brings the started program's window into the state of the row.
using Przygotowanie = std::function<void(MainWindow*)>;
// The text the row looks at.
using Odczyt = std::function<QString(MainWindow*)>;

template<class T>
T* dziecko(QWidget* w, const char* nazwa)
{
    T* t = w ? w->findChild<T*>(QString::fromLatin1(nazwa)) : nullptr;
    if (!t)
        QTest::qFail(qPrintable(QStringLiteral("no %1").arg(QLatin1String(nazwa))), __FILE__, __LINE__);
    return t;
}

// A detector, a CUV-8001 sounder and a VOM-8022 (two inputs, two outputs).
void podajLinie(MainWindow* okno)
{
    podajLinie(okno, {elementNaLinii(3, 1), elementNaLinii(81, 2), elementNaLinii(69, 3)});
}

// A second line with elements whose mode pages differ: a ZAF-8046 detector
// (type 12, with its sensor controls), a CUV-8001 sounder and a VOM-5222P
// module with inputs, HV inputs and outputs (type 78), each with mode bytes
// of its own, bytes the page has no control for included.
void podajLinieTrybow(MainWindow* okno)
{
    podajLinie(okno, {elementNaLinii(12, 4, QByteArray::fromHex("21")), elementNaLinii(81, 5, QByteArray::fromHex("05")),
                      elementNaLinii(78, 6, QByteArray::fromHex("604020112205140033" "80808000000000005a"))});
}

// What the mode page would write now, channel by channel.
QString zapisTrybu(WidgetTestyElementu* w, quint8 typ)
{
    QStringList kanaly;
    for (int c = 0; c < StanKanalow::kanalyTypu(typ); ++c)
        kanaly << w->kodujTrybPracy(c, false).trimmed();
    return kanaly.join(QLatin1Char('/'));
}

// Captions of the mode page that their column cut short.
QString uciete(WidgetTestyElementu* w)
{
    QStringList t;
    for (QLabel* l : w->findChild<QFrame*>(QStringLiteral("frameTrybPracy"))->findChildren<QLabel*>()) {
        if (l->maximumWidth() < QWIDGETSIZE_MAX && l->maximumWidth() < l->sizeHint().width())
            t << l->text();
    }
    return t.isEmpty() ? QString() : QStringLiteral(" | cut: ") + t.join(QLatin1Char(','));
}

QString komorka(QTableView* v, int wiersz, int kolumna)
{
    return v && v->model() ? v->model()->index(wiersz, kolumna).data().toString() : QString();
}

} // namespace

Q_DECLARE_METATYPE(Przygotowanie)
Q_DECLARE_METATYPE(Odczyt)

class TestZmianaJezyka : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void slowaStanu_data();
    void slowaStanu();

private:
    void wybierzJezyk(MainWindow* okno, bool angielski);
};

void TestZmianaJezyka::initTestCase()
{
    // The language dialog names the folder of the running program; the
    // build keeps the translations beside the program, not the tests.
    const QString tutaj = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (!QFileInfo::exists(tutaj))
        QVERIFY(QFile::link(katalogProgramu() + QStringLiteral("/translations"), tutaj));
}

void TestZmianaJezyka::cleanup()
{
    sprzatnijOkna();
}

void TestZmianaJezyka::wybierzJezyk(MainWindow* okno, bool angielski)
{
    auto* wybor = okno->findChild<QAction*>(QStringLiteral("actionWyb_r_jezyka"));
    QVERIFY(wybor && wybor->isEnabled());
    const QString przed = wybor->text();
    wybor->trigger();
    auto* jezyk = czekajNaOkno<DialogTranslator>(okno);
    QVERIFY(jezyk);
    jezyk->findChild<QRadioButton*>(angielski ? QStringLiteral("radioButton_2") : QStringLiteral("radioButton"))->click();
    jezyk->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // The menu is retranslated last, after every window.
    QTRY_VERIFY(okno->findChild<QAction*>(QStringLiteral("actionWyb_r_jezyka"))->text() != przed);
}

void TestZmianaJezyka::slowaStanu_data()
{
    QTest::addColumn<QStringList>("okna");
    QTest::addColumn<Przygotowanie>("przygotuj");
    QTest::addColumn<Odczyt>("odczyt");
    QTest::addColumn<QString>("polski");
    QTest::addColumn<QString>("angielski");

    const QStringList domyslne{"oknoStatus", "oknoAutokonfiguracja", "oknoTestyLinii", "oknoFunkcjaSerwisowa"};

    const Przygotowanie trybRadiowy = [](MainWindow* o) {
        auto* w = o->findChild<WidgetAutokonfiguracja*>();
        if (auto* b = dziecko<QRadioButton>(w, "radioButtonRadio"))
            b->click();
    };
    QTest::newRow("konfiguracja elementow, tryb radiowy: przycisk zapisu")
        << domyslne << trybRadiowy
        << Odczyt([](MainWindow* o) {
               auto* b = dziecko<QPushButton>(o->findChild<WidgetAutokonfiguracja*>(), "pushButtonWyslij");
               return b ? b->text() : QString();
           })
        << QStringLiteral("Zapisz") << QStringLiteral("Save");
    QTest::newRow("konfiguracja elementow: opisy koncentratora")
        << domyslne << trybRadiowy
        << Odczyt([](MainWindow* o) {
               return komorka(dziecko<QTableView>(o->findChild<WidgetAutokonfiguracja*>(), "tableViewElement"), 0, 0);
           })
        << QStringLiteral("Numer fabryczny:") << QStringLiteral("Factory number:");

    QTest::newRow("test sygnalizatorow w toku: Stop")
        << domyslne + QStringList{"oknoTestySygnalizatorow"}
        << Przygotowanie([](MainWindow* o) {
               auto* w = o->findChild<WidgetTestyAku*>();
               auto* tabela = dziecko<QTableView>(w, "tableView");
               // The table comes with the refresh after the line's report.
               QTRY_VERIFY(tabela && tabela->model() && tabela->model()->rowCount() == 3);
               if (auto* b = dziecko<QPushButton>(w, "pushButtonStart"))
                   b->click();
           })
        << Odczyt([](MainWindow* o) {
               auto* b = dziecko<QPushButton>(o->findChild<WidgetTestyAku*>(), "pushButtonStart");
               return b ? b->text() : QString();
           })
        << QStringLiteral("Stop") << QStringLiteral("Stop");

    QTest::newRow("komunikaty testera, zakladka bledow: naglowek")
        << domyslne
        << Przygotowanie([](MainWindow* o) {
               auto* zakladki = dziecko<QTabWidget>(o->findChild<WidgetKonfig*>(), "tabWidget");
               if (!zakladki)
                   return;
               QTabBar* pasek = zakladki->tabBar();
               QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(2).center());
               QCOMPARE(zakladki->currentIndex(), 2);
           })
        << Odczyt([](MainWindow* o) {
               auto* l = dziecko<QLabel>(o->findChild<WidgetKonfig*>(), "label");
               return l ? l->text() : QString();
           })
        << QStringLiteral("BŁĘDY") << QStringLiteral("ERRORS");

    QTest::newRow("test zasiegu: komunikat o braku koncentratora")
        << QStringList{"oknoStatus", "oknoAutokonfiguracja", "oknoTestyLinii", "oknoZasiegRAV"}
        << Przygotowanie([](MainWindow* o) {
               // Start with no concentrator named: the window says why not.
               if (auto* b = dziecko<QPushButton>(o->findChild<WidgetZasiegRAV*>(), "pushButtonStart"))
                   b->click();
           })
        << Odczyt([](MainWindow* o) {
               auto* l = dziecko<QLabel>(o->findChild<WidgetZasiegRAV*>(), "labelKomunikat");
               return l ? l->text() : QString();
           })
        << QStringLiteral("Nie znaleziono koncentratora RAV-7001: wpisz numer fabryczny koncentratora z linii.")
        << QStringLiteral("No RAV-7001 concentrator found: type the factory number of a concentrator on the line.");

    // A line test's result on its page, as the tester reported it: the
    // page's headings follow the language with the next refresh, the
    // tester's own lines stay.
    QTest::newRow("testy linii: wynik testu")
        << domyslne
        << Przygotowanie([](MainWindow* o) {
               symulator::SymulatorTestera tester;
               tester.ustawTekstyTestu({QStringLiteral("Ciaglosc L-: OK")});
               {
                   BlokadaSilnika blokada;
                   for (const QByteArray& r : tester.odpowiedzNaDane(symulator::bajty({0x31, 0x23, 0x02})))
                       odbierzJakSilnik(*o->biezacyModul(), symulator::daneRamki(r));
               }
               auto* pole = dziecko<QPlainTextEdit>(o->findChild<WidgetTesty*>(), "plainTextEdit_0");
               QTRY_VERIFY(pole && pole->toPlainText().contains(QStringLiteral("Ciaglosc L-: OK")));
           })
        << Odczyt([](MainWindow* o) {
               auto* pole = dziecko<QPlainTextEdit>(o->findChild<WidgetTesty*>(), "plainTextEdit_0");
               QTest::qWait(250);
               if (!pole)
                   return QString();
               // The headings and the tester's line; the date and time change.
               const QStringList linie = pole->toPlainText().split(QLatin1Char('\n'));
               QStringList slowa;
               for (const QString& l : linie)
                   slowa << l.section(QLatin1Char(' '), 0, 0);
               return slowa.join(QLatin1Char('|'));
           })
        << QStringLiteral("Data:|Czas:||Ciaglosc|") << QStringLiteral("Date:|Time:||Ciaglosc|");

    // The detector chosen, its status page in front with the labels of its
    // status bits.
    QTest::newRow("test elementu, stan elementu: opis bitu")
        << domyslne
        << Przygotowanie([](MainWindow* o) {
               auto* w = o->findChild<WidgetTestyElementu*>();
               QVERIFY(w);
               QVERIFY(wybierzElement(w, QByteArray::fromHex("030001010203"), QStringLiteral("  1")));
               auto* tabela = dziecko<QTableView>(w, "tableViewStanElementu");
               QTRY_VERIFY(tabela && tabela->model() && tabela->model()->rowCount() > 3);
           })
        << Odczyt([](MainWindow* o) {
               return komorka(dziecko<QTableView>(o->findChild<WidgetTestyElementu*>(), "tableViewStanElementu"), 3, 0);
           })
        << QStringLiteral("Blokowanie przerwań alarmowych:") << QStringLiteral("Alarm interrupts blocked:");

    // The VOM-8022 chosen and its input/output page open.
    const Przygotowanie stronaWeWy = [](MainWindow* o) {
        auto* w = o->findChild<WidgetTestyElementu*>();
        QVERIFY(w);
        QVERIFY(wybierzElement(w, QByteArray::fromHex("450003010203"), QStringLiteral("  3")));
        dziecko<QToolBox>(w, "toolBox")->setCurrentIndex(2);
        QTRY_VERIFY(w->findChild<QLabel*>(QStringLiteral("wejscie0Nazwa")));
    };
    auto etykieta = [](const char* nazwa) {
        return Odczyt([nazwa](MainWindow* o) {
            auto* l = dziecko<QLabel>(o->findChild<WidgetTestyElementu*>(), nazwa);
            return l ? l->text() : QString();
        });
    };
    QTest::newRow("test elementu, strona wejsc i wyjsc: wiersz wejscia")
        << domyslne << stronaWeWy << etykieta("wejscie0Nazwa") << QStringLiteral("Wejście 1")
        << QStringLiteral("Input 1");
    QTest::newRow("test elementu, strona wejsc i wyjsc: naglowek")
        << domyslne << stronaWeWy << etykieta("naglowekWeWy0") << QStringLiteral("Numer")
        << QStringLiteral("Number");
    QTest::newRow("test elementu, strona wejsc i wyjsc: wiersz wyjscia")
        << domyslne << stronaWeWy << etykieta("wyjscie1Nazwa") << QStringLiteral("Wyjście 2")
        << QStringLiteral("Output 2");
    // Still the element chosen: its number and the page stay, a refresh later.
    QTest::newRow("test elementu: wybrany element zostaje")
        << domyslne << stronaWeWy
        << Odczyt([](MainWindow* o) {
               auto* w = o->findChild<WidgetTestyElementu*>();
               QTest::qWait(300);
               auto* nr = dziecko<QTableWidget>(w, "tableWidgetNrFabryczny");
               const bool strona = w->findChild<QLabel*>(QStringLiteral("wejscie0Nazwa")) != nullptr;
               return (nr && nr->item(0, 0) ? nr->item(0, 0)->text() : QString())
                   + (strona ? QStringLiteral(" | page") : QStringLiteral(" | no page"));
           })
        << QStringLiteral(" 45 00 0C 01 02 03 | page") << QStringLiteral(" 45 00 0C 01 02 03 | page");

    // The mode page of each kind of element, one change made and not yet
    // written: the words follow the language, the change stays, and what
    // the page would write is what it would have written before the switch.
    auto stronaTrybu = [](const char* numer, const char* krotki, std::function<void(WidgetTestyElementu*)> zmiana) {
        return Przygotowanie([=](MainWindow* o) {
            auto* w = o->findChild<WidgetTestyElementu*>();
            QVERIFY(w);
            podajLinieTrybow(o);
            QVERIFY(wybierzElement(w, QByteArray::fromHex(numer), QString::fromLatin1(krotki)));
            // Opening the page reads the element again; the user's change
            // comes on the page that reading leaves.
            dziecko<QToolBox>(w, "toolBox")->setCurrentIndex(1);
            QTRY_COMPARE(w->wybierzPonownie, quint8(0));
            QVERIFY(w->labelAktualnyTryb || w->tabWidgetTrybPracy);
            zmiana(w);
        });
    };
    QTest::newRow("test elementu, tryb pracy czujki")
        << domyslne << stronaTrybu("0c0004010203", "  1", [](WidgetTestyElementu* w) {
               w->checkBoxSensorIR->click();
               w->comboBoxKlasaCiepla->setCurrentIndex(2);
           })
        << Odczyt([](MainWindow* o) {
               auto* w = o->findChild<WidgetTestyElementu*>();
               return QStringList{w->labelAktualnyTryb->text(), w->labelSensorIR->text(),
                                  w->labelSensorCiepla->text(), w->labelInterakcja->text(),
                                  w->labelCzulosc->text(), w->comboBoxKlasaCiepla->currentText(),
                                  w->comboBoxCzulosc->currentText(),
                                  w->checkBoxSensorIR->isChecked() ? QStringLiteral("IR") : QStringLiteral("-"),
                                  zapisTrybu(w, 12)}
                          .join(QStringLiteral(" | "))
                   + uciete(w);
           })
        << QStringLiteral("Aktualny tryb pracy (21) | Sensor dymu IR | Sensor ciepła | Interakcja sensorów | "
                          "Czułość sensorów | A2R |  -20%  | IR | 2b")
        << QStringLiteral("Current operating mode (21) | IR smoke sensor | Heat sensor | Sensor interaction | "
                          "Sensor sensitivity | A2R |  -20%  | IR | 2b");

    QTest::newRow("test elementu, tryb pracy sygnalizatora")
        << domyslne << stronaTrybu("510005010203", "  2", [](WidgetTestyElementu* w) {
               w->comboBoxGlosnosc->setCurrentIndex(2);
               w->checkBoxZasilanieBateryjne->click();
           })
        << Odczyt([](MainWindow* o) {
               auto* w = o->findChild<WidgetTestyElementu*>();
               return QStringList{w->labelAktualnyTryb->text(), w->labelSekwencja->text(), w->labelGlosnosc->text(),
                                  w->labelZasilanieBateryjne->text(), w->comboBoxGlosnosc->currentText(),
                                  w->checkBoxZasilanieBateryjne->isChecked() ? QStringLiteral("bat")
                                                                             : QStringLiteral("-"),
                                  zapisTrybu(w, 81)}
                          .join(QStringLiteral(" | "))
                   + uciete(w);
           })
        << QStringLiteral("Aktualny tryb pracy (05) | Sekwencja: | Głośność: | Kontrola zasilania bateryjnego: | "
                          " 3  | bat | 65")
        << QStringLiteral("Current operating mode (05) | Sequence: | Volume: | Battery supply check: | "
                          " 3  | bat | 65");

    QTest::newRow("test elementu, tryb pracy modulu z kanalami")
        << domyslne << stronaTrybu("4e0006010203", "  3", [](WidgetTestyElementu* w) {
               w->spinBoxCzas2Sek[0]->setValue(30);
               w->comboBoxTrybPracyWyj[1]->setCurrentIndex(2);
           })
        << Odczyt([](MainWindow* o) {
               auto* w = o->findChild<WidgetTestyElementu*>();
               QStringList zakladki;
               for (int i = 0; i < w->tabWidgetTrybPracy->count(); ++i)
                   zakladki << w->tabWidgetTrybPracy->tabText(i);
               return QStringList{zakladki.join(QLatin1Char(',')), w->labelAktualnyTrybWyj[0]->text(),
                                  w->comboBoxTrybPracyWejHV[0]->currentText(),
                                  w->comboBoxTrybPracyWej[0]->currentText(),
                                  w->comboBoxTrybPracyWyj[1]->currentText(), w->labelCzas2[1]->text(),
                                  w->labelCzas2Sek[0]->text(), QString::number(w->spinBoxCzas2Sek[0]->value()),
                                  zapisTrybu(w, 78)}
                          .join(QStringLiteral(" | "))
                   + uciete(w);
           })
        << QStringLiteral("Wejścia HV,Wejścia,Wyjścia | Aktualny tryb pracy (20 11 22 05 14 00 33) | Alarmowe | "
                          "Alarmowe | Czasowy | Czas wysterowania: | Sek. | 30 | "
                          "60 40 20 11 22 05 1e 00 33/80 80 20 00 00 00 00 00 00")
        << QStringLiteral("HV inputs,Inputs,Outputs | Current operating mode (20 11 22 05 14 00 33) | Alarm | "
                          "Alarm | Timed | Activation time: | Sec. | 30 | "
                          "60 40 20 11 22 05 1e 00 33/80 80 20 00 00 00 00 00 00");
}

// Polish, the state, English, Polish again: the state's word each time.
void TestZmianaJezyka::slowaStanu()
{
    QFETCH(QStringList, okna);
    QFETCH(Przygotowanie, przygotuj);
    QFETCH(Odczyt, odczyt);
    QFETCH(QString, polski);
    QFETCH(QString, angielski);

    KatalogRoboczy katalog;
    UstawieniaProgramu u = ustawieniaDomyslne();
    QVERIFY(ustawFlagi(&u, okna));
    QVERIFY(zapiszKonfiguracjeTestu(u));
    auto okno = std::make_unique<MainWindow>();
    okno->show();
    przejdzDialogiStartu(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    podajLinie(okno.get());
    przygotuj(okno.get());
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(odczyt(okno.get()), polski);

    wybierzJezyk(okno.get(), true);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(odczyt(okno.get()), angielski);

    wybierzJezyk(okno.get(), false);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(odczyt(okno.get()), polski);
    okno.reset();
}

QTEST_MAIN(TestZmianaJezyka)
#include "test_zmianajezyka.moc"

// A page of the saved-files panel on a real X screen, edited as a user does:
// a click into the text, the keyboard to the first letter, a letter typed
// over it, a click on "Zapisz". The file must then differ from what it was by
// that letter alone, whatever its line ends, its byte-order mark and its
// encoding. And when the file is no longer what the page read, the question
// "Zapisz" raises takes the keyboard, and Enter keeps the file.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "app/listaplikow.h"
#include "app/narzedzia.h"
#include "windows/widgetplikzapis.h"

namespace {

// With LUMENO_ZRZUTY naming a folder, what the row shows is saved there for a
// look; otherwise no picture is made.
void zrzut(QWidget* w, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("LUMENO_ZRZUTY");
    if (katalog.isEmpty())
        return;
    QDir().mkpath(katalog);
    w->grab().save(katalog + QLatin1Char('/') + QString(nazwa).replace(QLatin1Char(' '), QLatin1Char('_'))
                   + QStringLiteral(".png"));
}

} // namespace

class TestEdycjaTekstu : public QObject
{
    Q_OBJECT

private slots:
    void pierwszaLitera_data();
    void pierwszaLitera();
    void pytanie_data();
    void pytanie();

private:
    QTemporaryDir katalog;
};

void TestEdycjaTekstu::pierwszaLitera_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<int>("litera"); // byte offset of the first letter

    QTest::newRow("mieszane konce linii") << QByteArray("a1\r\nb2\nc3\rd4\n") << 0;
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF" "BOM linia\r\ndruga\n") << 3;
    QTest::newRow("BOM i mieszane konce linii, bez konca na koncu")
        << QByteArray("\xEF\xBB\xBF" "zażółć\rgęślą\r\n\njaźń\nkoniec") << 3;
    // Windows "Unicode": "Zł\r\nx" and "Zł\nx\n" in UTF-16, the letter Z
    // after the two bytes of the mark, in either byte order.
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFEZ\0\x42\x01\r\0\n\0x\0", 12) << 2;
    QTest::newRow("UTF-16BE z koncem linii na koncu") << QByteArray("\xFE\xFF\0Z\x01\x42\0\n\0x\0\n", 12) << 3;
}

void TestEdycjaTekstu::pierwszaLitera()
{
    QFETCH(QByteArray, tresc);
    QFETCH(int, litera);

    const QString sciezka = katalog.filePath(QStringLiteral("%1.txt").arg(QTest::currentDataTag()));
    QVERIFY(zapisz(sciezka, tresc));
    ListaPlikow pliki;
    pliki.dodaj(sciezka);
    WidgetPlikZapis strona;
    strona.resize(420, 300);
    strona.wczytajPlik(sciezka);
    strona.ustawWpis(&pliki, 0);
    strona.show();
    strona.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&strona));

    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    // A click at the start of the first line, then to the very start and
    // over the first letter as the keyboard goes.
    const QRect poczatek = tekst->cursorRect(QTextCursor(tekst->document()));
    QTest::mouseClick(tekst->viewport(), Qt::LeftButton, Qt::NoModifier, poczatek.center() + QPoint(1, 0));
    QTRY_VERIFY(tekst->hasFocus());
    QTest::keyClick(tekst, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(tekst, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(tekst, QStringLiteral("Q"));

    zrzut(&strona, QStringLiteral("edycjatekstu_") + QString::fromUtf8(QTest::currentDataTag()));
    QTest::mouseClick(strona.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);

    QByteArray oczekiwane = tresc;
    oczekiwane[litera] = 'Q';
    QCOMPARE(wczytaj(sciezka), oczekiwane);
}

void TestEdycjaTekstu::pytanie_data()
{
    QTest::addColumn<bool>("dowiazanie"); // else another program rewrites the file
    QTest::newRow("plik zmieniony przez inny program") << false;
    QTest::newRow("plik podmieniony na dowiazanie") << true;
}

// The question comes up over the page with the keyboard on "Nie": Enter
// keeps the file (and a link's target) as it is and the page as edited; a
// click on "Tak" writes the page's text under the name, never through the
// link.
void TestEdycjaTekstu::pytanie()
{
    QFETCH(bool, dowiazanie);

    const QString sciezka = katalog.filePath(QStringLiteral("pytanie.txt"));
    const QString cudzy = katalog.filePath(QStringLiteral("cudzy.txt"));
    QFile::remove(sciezka);
    QVERIFY(zapisz(sciezka, "pierwotny\n"));
    QVERIFY(zapisz(cudzy, "cudze dane\n"));
    ListaPlikow pliki;
    pliki.dodaj(sciezka);
    WidgetPlikZapis strona;
    strona.resize(420, 300);
    strona.wczytajPlik(sciezka);
    strona.ustawWpis(&pliki, 0);
    strona.show();
    strona.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&strona));

    QByteArray naDysku;
    if (dowiazanie) {
        QVERIFY(QFile::remove(sciezka));
        QVERIFY(QFile::link(cudzy, sciezka));
    } else {
        naDysku = "nowsze dane z innego programu\n";
        QVERIFY(zapisz(sciezka, naDysku));
    }

    auto* tekst = strona.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    QTest::mouseClick(tekst->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTRY_VERIFY(tekst->hasFocus());
    QTest::keyClick(tekst, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(tekst, QStringLiteral("Q"));

    // The box runs its own event loop under the click; what it shows is
    // taken, and its answer given, from within it.
    struct Widziane {
        int ile = 0;
        bool aktywne = false;
        bool klawiaturaNaNie = false;
        QString tekst;
    } widziane;
    auto odpowiedz = [&](bool enter) {
        QTimer::singleShot(0, [&, enter] {
            QMessageBox* box = nullptr;
            if (!QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                                 5000))
                return;
            ++widziane.ile;
            widziane.aktywne = QTest::qWaitForWindowActive(box);
            widziane.tekst = box->text();
            // The keyboard moves into the box once the window manager has
            // made it active.
            const bool wPudelku = QTest::qWaitFor([&] { return box->isAncestorOf(QApplication::focusWidget()); }, 3000);
            widziane.klawiaturaNaNie = wPudelku && QApplication::focusWidget() == box->button(QMessageBox::No);
            zrzut(box, QStringLiteral("pytanie_%1").arg(dowiazanie ? "dowiazanie" : "zmieniony"));
            if (enter)
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            else
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
    };
    auto* zapiszPrzycisk = strona.findChild<QPushButton*>(QStringLiteral("pushButton"));
    odpowiedz(true);
    QTest::mouseClick(zapiszPrzycisk, Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(widziane.ile, 1);
    QVERIFY(widziane.aktywne);
    QVERIFY(widziane.klawiaturaNaNie);
    QVERIFY2(widziane.tekst.contains(dowiazanie ? QStringLiteral("dowiązaniem do ") + cudzy
                                                 : QStringLiteral("został zmieniony")),
             qPrintable(widziane.tekst));
    QCOMPARE(QFileInfo(sciezka).isSymLink(), dowiazanie);
    QCOMPARE(wczytaj(cudzy), QByteArray("cudze dane\n"));
    if (!dowiazanie)
        QCOMPARE(wczytaj(sciezka), naDysku);
    QCOMPARE(tekst->toPlainText(), QStringLiteral("pierwotny\nQ"));

    odpowiedz(false);
    QTest::mouseClick(zapiszPrzycisk, Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(widziane.ile, 2);
    QVERIFY(!QFileInfo(sciezka).isSymLink());
    QCOMPARE(wczytaj(sciezka), QByteArray("pierwotny\nQ"));
    QCOMPARE(wczytaj(cudzy), QByteArray("cudze dane\n"));
}

QTEST_MAIN(TestEdycjaTekstu)
#include "test_edycjatekstu.moc"

// A page of the saved-files panel on a real X screen, edited as a user does:
// a click into the text, the keyboard to the first letter, a letter typed
// over it, a click on "Zapisz". The file must then differ from what it was by
// that letter alone, whatever its line ends and its byte-order mark.

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "app/listaplikow.h"
#include "app/narzedzia.h"
#include "windows/widgetplikzapis.h"

class TestEdycjaTekstu : public QObject
{
    Q_OBJECT

private slots:
    void pierwszaLitera_data();
    void pierwszaLitera();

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

    QVERIFY(strona.grab().save(
        QStringLiteral("edycjatekstu_%1.png").arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_'))));
    QTest::mouseClick(strona.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);

    QByteArray oczekiwane = tresc;
    oczekiwane[litera] = 'Q';
    QCOMPARE(wczytaj(sciezka), oczekiwane);
}

QTEST_MAIN(TestEdycjaTekstu)
#include "test_edycjatekstu.moc"

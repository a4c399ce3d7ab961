// The real-display tests rely on three things of their screen: the xcb
// platform (not offscreen), a user's screen size, and a shown window that
// becomes active and takes the keyboard focus, with no window manager. Checked here once, so that a broken X set-up
// fails loudly instead of making every dialog test pass for the wrong reason.
#include <QtTest>
#include <QtWidgets>

class TestEkran : public QObject
{
    Q_OBJECT
private slots:
    void ekranUzytkownika()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    }

    void oknoBierzeFokus()
    {
        QWidget okno;
        auto *pole = new QLineEdit(&okno);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pole->setFocus();
        QTRY_VERIFY(pole->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(pole->text(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(TestEkran)
#include "test_ekran.moc"

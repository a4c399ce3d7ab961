// The port and language dialogs as real widgets: what they list and show, and
// what they write into the main window's port object and language record.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/dialogtranslator.h"
#include "narzedzia.h"

namespace {

// Closes the next message box that pops up and remembers its texts.
struct ZamykaczKomunikatu {
    // Both texts stay empty until a box has been caught, so a comparison with the expected wording
    // fails when none appeared. The timers below hold a bare pointer to this object, which
    // therefore has to live until the box is caught.
    QString tytul;
    QString tekst;
    // Call it before the code that opens the box: a modal box blocks its caller, and the timer
    // then fires inside the box's own event loop.
    void uzbroj()
    {
        QTimer::singleShot(0, [this] { sprawdz(); });
    }
    void sprawdz()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // No modal widget yet, or one that is not a message box: look again in 10 ms. The
            // polling ends only when a box is found.
            QTimer::singleShot(10, [this] { sprawdz(); });
            return;
        }
        // The texts are read before accept(), because closing the box may let its owner destroy
        // it.
        tytul = box->windowTitle();
        tekst = box->text();
        box->accept();
    }
};

// A connected pair of pseudo-terminals from socat; the tests open one end.
class ParaTerminali {
public:
    // Returns false when socat cannot be started or when its two links do not appear in time. The
    // names in a and b are set in either case, but they lead to terminals only after true.
    bool uruchom()
    {
        a = katalog.filePath(QStringLiteral("a"));
        b = katalog.filePath(QStringLiteral("b"));
        // Raw mode without echo passes every byte through unchanged, control codes included, and
        // sends nothing back to the writer. The link option gives each terminal a name known
        // beforehand, while the system picks the real device number.
        socat.start(QStringLiteral("socat"),
                    {QStringLiteral("pty,raw,echo=0,link=") + a, QStringLiteral("pty,raw,echo=0,link=") + b});
        if (!socat.waitForStarted(5000))
            return false;
        // A started process has not necessarily created its links yet, so both are polled for: 500
        // rounds of 10 ms, about 5 s at most.
        for (int i = 0; i < 500 && !(QFile::exists(a) && QFile::exists(b)); ++i)
            QTest::qWait(10);
        return QFile::exists(a) && QFile::exists(b);
    }
    // Ends socat while the process object and the directory still exist, waiting up to 3 s for it
    // to exit.
    ~ParaTerminali()
    {
        socat.terminate();
        socat.waitForFinished(3000);
    }
    QString a;
    QString b;

private:
    // Members are destroyed in reverse order, so with the directory declared first it is removed
    // last, after the process whose links it holds.
    QTemporaryDir katalog;
    QProcess socat;
};

} // namespace

// Each test builds its own dialog and gives it a local port or language record, so nothing carries
// over from one test to the next. A slot ending in _data supplies the rows for the slot it is
// named after.
class TestDialogi : public QObject {
    Q_OBJECT

private slots:
    void portyWyliczone();
    void pierwszyStartBezPortu();
    void wyborPortuOtwieraIZapamietujeNULL();
    void portKtoregoNieMoznaOtworzyc();
    void ponowneOtwarcieZMenu();
    void akceptacjaPortuIZamkniecie();

    void jezykOkBezKlikniecia();
    void jezykAngielskiZaznaczony();
    void jezykKlikniecieIAnuluj();
    void jezykOstatnieKlikniecieLiczySie();
    void jezykWyglad();

    void infoTekstyWersji_data();
    void infoTekstyWersji();
    void infoWyglad();
    void infoZamkniecie_data();
    void infoZamkniecie();
};

// The expected list comes from the same system enumeration that the machine offers at that moment,
// so the test holds with no serial port as well as with several. "NULL" takes entry 0 and shifts
// the rest by one: with two ports the list has three entries, and the second port is at index 2.
void TestDialogi::portyWyliczone()
{
    DialogDevices d;
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("port"));
    QVERIFY(combo);
    const QList<QSerialPortInfo> porty = QSerialPortInfo::availablePorts();
    QCOMPARE(combo->count(), porty.size() + 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("NULL"));
    for (int i = 0; i < porty.size(); ++i)
        QCOMPARE(combo->itemText(i + 1), porty.at(i).portName());
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(d.windowTitle(), QStringLiteral("Podaj port"));
    QCOMPARE(d.size(), QSize(393, 235));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("115 200 kB/s"));
    QVERIFY(!d.windowIcon().isNull());
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    // A dialog with this attribute is deleted when it closes. Those created on the stack, as here,
    // must therefore never be closed by the test; the tests that press a button create theirs with
    // new.
    QVERIFY(d.testAttribute(Qt::WA_DeleteOnClose));

    // Refilling the list does not run the selection (it would close the link's port).
    QSerialPort port;
    d.ustawPort(&port);
    d.wypelnijListePortow();
    // The same count as before shows that refilling replaces the entries instead of appending them
    // a second time.
    QCOMPARE(combo->count(), porty.size() + 1);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
}

void TestDialogi::pierwszyStartBezPortu()
{
    QSerialPort port;
    DialogDevices d;
    d.ustawPort(&port);
    d.zaznaczZapisanyPort(QStringLiteral("NULL"));
    QVERIFY(!port.isOpen());
    // A new QSerialPort has an empty name, so this "NULL" must have been written by the dialog,
    // even though entry 0 was current from the start.
    QCOMPARE(port.portName(), QStringLiteral("NULL"));

    // A stored name that is not in the list changes nothing.
    d.zaznaczZapisanyPort(QStringLiteral("COM77"));
    QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("port"))->currentIndex(), 0);
    QVERIFY(!port.isOpen());
}

void TestDialogi::wyborPortuOtwieraIZapamietujeNULL()
{
    ParaTerminali pty;
    QVERIFY2(pty.uruchom(), "socat did not start");
    QSerialPort port;
    DialogDevices d;
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("port"));
    // System enumeration does not list socat's link, so the test adds it by hand. The entry's text
    // serves as the port name, and QSerialPort takes an absolute path as it stands.
    combo->addItem(pty.a);
    d.ustawPort(&port);
    d.zaznaczZapisanyPort(pty.a);
    QVERIFY(port.isOpen());
    QCOMPARE(port.baudRate(), 115200);
    QCOMPARE(port.dataBits(), QSerialPort::Data8);
    QCOMPARE(port.parity(), QSerialPort::NoParity);
    QCOMPARE(port.stopBits(), QSerialPort::OneStop);
    QCOMPARE(port.flowControl(), QSerialPort::NoFlowControl);

    // The port really carries bytes to the other end.
    QSerialPort drugi;
    drugi.setPortName(pty.b);
    QVERIFY(drugi.open(QIODevice::ReadWrite));
    // The length is given explicitly because the middle byte is zero and would end the data if it
    // were read as a C string.
    port.write("\x02\x00\x03", 3);
    // QSerialPort buffers writes and sends them from the event loop, so the bytes have to be
    // waited for.
    QTRY_COMPARE(drugi.bytesAvailable(), qint64(3));

    // Choosing "NULL" closes the port and is what the settings will store.
    combo->setCurrentIndex(0);
    // Changing the index of the combo box is enough to close the port; no OK is needed.
    QVERIFY(!port.isOpen());
    QCOMPARE(port.portName(), QStringLiteral("NULL"));
}

void TestDialogi::portKtoregoNieMoznaOtworzyc()
{
    QSerialPort port;
    DialogDevices d;
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("port"));
    // A path that cannot exist makes the opening fail on any machine, whatever is plugged in.
    const QString brak = QStringLiteral("/nonexistent/ttyX0");
    combo->addItem(brak);
    d.ustawPort(&port);
    ZamykaczKomunikatu zamykacz;
    // Armed first, since the selection below does not return until the error box has been closed.
    zamykacz.uzbroj();
    d.zaznaczZapisanyPort(brak);
    QCOMPARE(zamykacz.tytul, QStringLiteral("Device error"));
    QCOMPARE(zamykacz.tekst, QStringLiteral("Unable to open port."));
    QVERIFY(!port.isOpen());
    // The failed entry stays selected; the list does not fall back to "NULL".
    QCOMPARE(combo->currentText(), brak);
    // The link parameters wait for the next opening.
    QCOMPARE(port.baudRate(), 115200);
}

void TestDialogi::ponowneOtwarcieZMenu()
{
    ParaTerminali pty;
    QVERIFY2(pty.uruchom(), "socat did not start");
    QSerialPort port;
    {
        DialogDevices d;
        d.findChild<QComboBox*>(QStringLiteral("port"))->addItem(pty.a);
        d.ustawPort(&port);
        d.zaznaczZapisanyPort(pty.a);
        QVERIFY(port.isOpen());
    }
    // The port outlives the dialog; a second dialog finds it open and keeps it.
    QVERIFY(port.isOpen());
    DialogDevices d2;
    auto* combo = d2.findChild<QComboBox*>(QStringLiteral("port"));
    combo->addItem(pty.a);
    d2.ustawPort(&port);
    // The string form picks the signal by its int signature. The spy is attached before the
    // selection so that it counts every index change made by it.
    QSignalSpy zmiany(combo, SIGNAL(currentIndexChanged(int)));
    d2.zaznaczZapisanyPort(port.portName());
    // A new dialog starts on "NULL" even when the port is already open, so moving to the stored
    // name is exactly one change.
    QCOMPARE(zmiany.count(), 1);
    QVERIFY(port.isOpen());
    // The entry already current: nothing happens.
    d2.zaznaczZapisanyPort(port.portName());
    QCOMPARE(zmiany.count(), 1);
    QVERIFY(port.isOpen());
}

void TestDialogi::akceptacjaPortuIZamkniecie()
{
    QSerialPort port;
    // The dialog deletes itself on closing, so it is created with new, and QPointer turns null
    // when that has happened.
    QPointer<DialogDevices> d = new DialogDevices;
    d->ustawPort(&port);
    QSignalSpy przyjete(d.data(), &QDialog::accepted);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(przyjete.count(), 1);
    // Deletion is deferred to the event loop, hence the retrying check.
    QTRY_VERIFY(d.isNull()); // deletes itself when closed
    QCOMPARE(port.portName(), QStringLiteral("NULL"));
}

void TestDialogi::jezykOkBezKlikniecia()
{
    UstawieniaJezyka jezyk;
    QPointer<DialogTranslator> d = new DialogTranslator;
    d->ustawJezyk(&jezyk);
    QSignalSpy przyjete(d.data(), &QDialog::accepted);
    d->show();
    // Index 0 is "polski" and index 1 "english", as the next test shows.
    d->zaznaczJezyk(0);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(przyjete.count(), 1);
    // "polski" shows as selected, so OK chooses it.
    QCOMPARE(jezyk.plik, QStringLiteral("lumeno_pl.qm"));
    QCOMPARE(jezyk.katalog, QCoreApplication::applicationDirPath());
    // The folder is stored without a trailing slash, so whoever joins it with the file name has to
    // add the separator.
    QVERIFY(!jezyk.katalog.endsWith(QLatin1Char('/')));
    QTRY_VERIFY(d.isNull());
}

void TestDialogi::jezykAngielskiZaznaczony()
{
    // "/stary" is a folder the dialog would not write itself, so any change of it reveals a write.
    UstawieniaJezyka jezyk{QStringLiteral("lumeno_en.qm"), QStringLiteral("/stary")};
    QPointer<DialogTranslator> d = new DialogTranslator;
    d->ustawJezyk(&jezyk);
    d->show();
    d->zaznaczJezyk(1);
    QVERIFY(d->findChild<QRadioButton*>(QStringLiteral("radioButton_2"))->isChecked());
    QVERIFY(!d->findChild<QRadioButton*>(QStringLiteral("radioButton"))->isChecked());
    QCOMPARE(jezyk.katalog, QStringLiteral("/stary")); // selecting by program writes nothing
    // Return triggers OK without any radio button having been clicked; only then is the old folder
    // replaced.
    QTest::keyClick(d.data(), Qt::Key_Return);
    QCOMPARE(jezyk.plik, QStringLiteral("lumeno_en.qm"));
    QCOMPARE(jezyk.katalog, QCoreApplication::applicationDirPath());
}

void TestDialogi::jezykKlikniecieIAnuluj()
{
    UstawieniaJezyka jezyk{QStringLiteral("lumeno_pl.qm"), QStringLiteral("/stary")};
    QPointer<DialogTranslator> d = new DialogTranslator;
    d->ustawJezyk(&jezyk);
    QSignalSpy przyjete(d.data(), &QDialog::accepted);
    QSignalSpy odrzucone(d.data(), &QDialog::rejected);
    d->show();
    d->zaznaczJezyk(0);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QVERIFY(d->findChild<QRadioButton*>(QStringLiteral("radioButton_2"))->isChecked());
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(przyjete.count(), 0);
    QCOMPARE(odrzucone.count(), 1);
    // The click had selected the other language, so an unchanged record proves that Cancel
    // discards the choice.
    QCOMPARE(jezyk.plik, QStringLiteral("lumeno_pl.qm"));
    QCOMPARE(jezyk.katalog, QStringLiteral("/stary"));
    QTRY_VERIFY(d.isNull());

    // Esc is Cancel too.
    d = new DialogTranslator;
    d->ustawJezyk(&jezyk);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QTest::keyClick(d.data(), Qt::Key_Escape);
    QCOMPARE(jezyk.plik, QStringLiteral("lumeno_pl.qm"));
    QTRY_VERIFY(d.isNull());
}

void TestDialogi::jezykOstatnieKlikniecieLiczySie()
{
    UstawieniaJezyka jezyk;
    // A plain pointer is enough here: after OK the dialog is due for deletion, and the checks that
    // follow read only the spy and the copied string.
    auto* d = new DialogTranslator;
    d->ustawJezyk(&jezyk);
    QSignalSpy przyjete(d, &QDialog::accepted);
    // The record is already written when accepted() reaches the main window.
    QString wPorzeAkceptacji;
    connect(d, &QDialog::accepted, this, [&] { wPorzeAkceptacji = jezyk.plik; });
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // Going to English, back to Polish and to English again tells the last click apart from the
    // first two: keeping the second one would give lumeno_pl.qm.
    QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("radioButton")), Qt::LeftButton);
    QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("radioButton_2")), Qt::LeftButton);
    QVERIFY(jezyk.plik.isEmpty()); // clicks alone write nothing
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(przyjete.count(), 1);
    QCOMPARE(wPorzeAkceptacji, QStringLiteral("lumeno_en.qm"));
}

void TestDialogi::jezykWyglad()
{
    DialogTranslator d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Wybór języka"));
    QCOMPARE(d.size(), QSize(320, 255));
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    // Without a close button in the title bar, the dialog is left through OK, Cancel or Esc.
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* pl = d.findChild<QRadioButton*>(QStringLiteral("radioButton"));
    auto* en = d.findChild<QRadioButton*>(QStringLiteral("radioButton_2"));
    QCOMPARE(pl->text(), QStringLiteral("polski"));
    QCOMPARE(en->text(), QStringLiteral("english"));
    // Polish is preselected before zaznaczJezyk() has been called.
    QVERIFY(pl->isChecked());
    // The flags come from the compiled-in resources.
    QVERIFY(!pl->icon().isNull());
    QVERIFY(!en->icon().isNull());
    QVERIFY(!d.windowIcon().isNull());
    QVERIFY(!QIcon(QStringLiteral(":/exit/grafika/gray-cross_10_1.png")).isNull());
    QImageReader ikona(QStringLiteral(":/new/prefix4/korvo.ico"));
    // The reader counts the images inside the icon file, so replacing the file with one that lacks
    // some sizes fails here.
    QCOMPARE(ikona.imageCount(), 5);
    QVERIFY(QIcon(QStringLiteral(":/new/prefix4/korvo.ico")).availableSizes().contains(QSize(64, 64)));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
}

// The first byte holds two numbers, one in each half: 0x14 gives 1.4 and 0xA0 gives 10.0. The
// other two are printed in decimal with at least two digits: 0x05 gives 05, 0x7B gives 123. The
// tester's byte is split in halves too, 0x23 giving V2.3, while 0 means that no tester is
// connected. The rows with 0xFF would expose a byte treated as signed.
void TestDialogi::infoTekstyWersji_data()
{
    QTest::addColumn<int>("b0");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("tekstProgramu");
    QTest::addColumn<QString>("tekstTestera");
    QTest::newRow("bez testera") << 0x14 << 0x01 << 0x00 << 0 << "Wersja programu 1.4.01.00"
                                 << "( Brak połączenia z testerem KVT-8000 )";
    QTest::newRow("tester 1.0") << 0x14 << 0x05 << 0x7B << 0x10 << "Wersja programu 1.4.05.123"
                                << "Firmware version V1.0";
    QTest::newRow("tester 2.3") << 0xA0 << 0x0A << 0xFF << 0x23 << "Wersja programu 10.0.10.255"
                                << "Firmware version V2.3";
    QTest::newRow("tester 15.15") << 0x01 << 0x09 << 0x09 << 0xFF << "Wersja programu 0.1.09.09"
                                  << "Firmware version V15.15";
}

void TestDialogi::infoTekstyWersji()
{
    QFETCH(int, b0);
    QFETCH(int, b1);
    QFETCH(int, b2);
    QFETCH(int, firmware);
    QFETCH(QString, tekstProgramu);
    QFETCH(QString, tekstTestera);
    DialogInfo d;
    auto* etykietaProgramu = d.findChild<QLabel*>(QStringLiteral("label_2"));
    auto* etykietaTestera = d.findChild<QLabel*>(QStringLiteral("label_8"));
    // These are the texts before any version is set. The later checks compare whole labels, so the
    // setters must replace this text, not add to it.
    QCOMPARE(etykietaProgramu->text(), QStringLiteral("Wersja programu"));
    QCOMPARE(etykietaTestera->text(), QStringLiteral("Wersja testera KVT-80"));
    WersjaProgramu w;
    w.bajt[0] = static_cast<unsigned char>(b0);
    w.bajt[1] = static_cast<unsigned char>(b1);
    w.bajt[2] = static_cast<unsigned char>(b2);
    d.ustawWersjeProgramu(w);
    d.ustawWersjeTestera(static_cast<unsigned char>(firmware));
    QCOMPARE(etykietaProgramu->text(), tekstProgramu);
    QCOMPARE(etykietaTestera->text(), tekstTestera);
}

void TestDialogi::infoWyglad()
{
    DialogInfo d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Info"));
    // Equal minimum and maximum sizes keep the box from being resized.
    QCOMPARE(d.minimumSize(), QSize(690, 530));
    QCOMPARE(d.maximumSize(), QSize(690, 530));
    // Unlike the port dialog, this one survives being closed, so its owner can show it again and
    // has to delete it.
    QVERIFY(!d.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!d.windowIcon().isNull());
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("Program współpracujący z Vantorem KVT-8000."));
    QCOMPARE(d.findChild<QPushButton*>(QStringLiteral("pushButtonWer"))->text(),
             QStringLiteral("Sprawdź aktualizaję"));
    auto* widok = d.findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
    QVERIFY(widok->scene());
    // With exactly one item in the scene, first() below can only be the picture.
    QCOMPARE(widok->scene()->items().size(), 1);
    auto* obraz = qgraphicsitem_cast<QGraphicsPixmapItem*>(widok->scene()->items().first());
    QVERIFY(obraz);
    QVERIFY(!obraz->pixmap().isNull());

    WersjaProgramu w;
    w.bajt[0] = 0x14;
    w.bajt[1] = 0x01;
    d.ustawWersjeProgramu(w);
    d.ustawWersjeTestera(0);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Changes from no tester to V2.3 while the box is on screen; the text itself is checked in
    // infoTekstyWersji().
    d.ustawWersjeTestera(0x23);
}

void TestDialogi::infoZamkniecie_data()
{
    QTest::addColumn<bool>("przezOk");
    QTest::newRow("OK") << true;
    QTest::newRow("Esc") << false;
}

void TestDialogi::infoZamkniecie()
{
    // At start-up the main window moves on to the port dialog on finished(),
    // however the box was closed.
    QFETCH(bool, przezOk);
    DialogInfo d;
    QSignalSpy zakonczone(&d, &QDialog::finished);
    QSignalSpy przyjete(&d, &QDialog::accepted);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (przezOk)
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    else
        QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(zakonczone.count(), 1);
    // Esc rejects the dialog, so finished() comes without accepted(). Code that waits for
    // accepted() alone would miss this way of closing.
    QCOMPARE(przyjete.count(), przezOk ? 1 : 0);
    // The object may still be asked after closing because it does not delete itself.
    QVERIFY(!d.isVisible());
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestDialogi)
#include "test_dialogi.moc"

// The translations the build puts beside the program: they load from where the
// main window looks (<program dir>/translations) and translate our texts.

#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include "app/dialogdevices.h"
#include "app/dialoginfo.h"
#include "app/dialogtranslator.h"
#include "app/plikiustawien.h"
#include "narzedzia.h"
#include "support/angielski.h"
#include "support/nieprzetlumaczone.h"

namespace {

// The folder comes from the environment, so the test runner must set the variable. If it is unset
// the path shrinks to "/translations", and the failed loads below show that path.
QString katalogTlumaczen()
{
    return qEnvironmentVariable("LUMENO_BIN_DIR") + QStringLiteral("/translations");
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once for each row of
// its "_data" partner. All of them share one application object, so a translator installed by one
// test has to be gone before the next starts.
class TestTlumaczenia : public QObject {
    Q_OBJECT

private slots:
    void plikiNaMiejscu_data();
    void plikiNaMiejscu();
    void angielskieTeksty_data();
    void angielskieTeksty();
    void oknaPoAngielsku();
    void tekstyQtPoPolsku();
    void naszeOknaPrzetlumaczone();
    void kazdyTekstProgramuPrzetlumaczony();
};

void TestTlumaczenia::plikiNaMiejscu_data()
{
    QTest::addColumn<QString>("plik");
    // The file name serves as both row tag and value, so a failing row names the missing file. Our
    // own texts and Qt's own are separate files, and each language needs both.
    for (const char* p : {"lumeno_pl.qm", "lumeno_en.qm", "qtbase_pl.qm", "qtbase_en.qm"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestTlumaczenia::plikiNaMiejscu()
{
    QFETCH(QString, plik);
    QTranslator t;
    QVERIFY2(t.load(plik, katalogTlumaczen()), qPrintable(katalogTlumaczen() + QLatin1Char('/') + plik));
}

void TestTlumaczenia::angielskieTeksty_data()
{
    // Column names must match the QFETCH names in angielskieTeksty(), and each row fills them in
    // this order.
    QTest::addColumn<QString>("kontekst");
    QTest::addColumn<QString>("zrodlo");
    QTest::addColumn<QString>("angielski");
    // The Polish text is the lookup key, so it must repeat the program's source text letter for
    // letter; a changed spelling finds no translation.
    QTest::newRow("przycisk aktualizacji") << "DialogInfo" << "Sprawdź aktualizaję" << "Check for updates";
    QTest::newRow("brak testera") << "DialogInfo" << "( Brak połączenia z testerem KVT-8000 )"
                                  << "( No connection to the KVT-8000 tester )";
    // The row compares the text before any numbers are filled in, so the translation has to keep
    // all four placeholders.
    QTest::newRow("wersja programu") << "DialogInfo" << "Wersja programu %1.%2.%3.%4"
                                     << "Software version %1.%2.%3.%4";
    QTest::newRow("tytul portu") << "DialogDevices" << "Podaj port" << "Serial port";
    QTest::newRow("szybkosc") << "DialogDevices" << "Szybkość portu:" << "Baud rate:";
    QTest::newRow("wybor jezyka") << "DialogTranslator" << "Wybierz język:" << "Choose the language:";
    QTest::newRow("eksport elementow") << "GeneratorXML_kvt" << "KVT 8000. Elementy liniowe:"
                                       << "KVT 8000. Line elements:";
}

void TestTlumaczenia::angielskieTeksty()
{
    QFETCH(QString, kontekst);
    QFETCH(QString, zrodlo);
    QFETCH(QString, angielski);
    QTranslator t;
    QVERIFY(t.load(QStringLiteral("lumeno_en.qm"), katalogTlumaczen()));
    // The translator is asked directly and never installed, so no other test is affected. A
    // missing entry gives a null string, which differs from the expected English and fails the
    // row.
    QCOMPARE(t.translate(kontekst.toUtf8().constData(), zrodlo.toUtf8().constData()), angielski);
}

void TestTlumaczenia::oknaPoAngielsku()
{
    // Stands before the windows are built, so that they take their texts with English in force.
    const AngielskiNaCzas angielski;
    QVERIFY(angielski.zaladowany());
    {
        DialogDevices porty;
        QCOMPARE(porty.windowTitle(), QStringLiteral("Serial port"));
        QCOMPARE(porty.findChild<QLabel*>(QStringLiteral("ile"))->text(), QStringLiteral("Port:"));
        DialogTranslator jezyk;
        QCOMPARE(jezyk.windowTitle(), QStringLiteral("Language"));
        QCOMPARE(jezyk.findChild<QRadioButton*>(QStringLiteral("radioButton_2"))->text(),
                 QStringLiteral("English"));
        DialogInfo info;
        WersjaProgramu w;
        w.bajt[0] = 0x14;
        w.bajt[1] = 0x01;
        info.ustawWersjeProgramu(w);
        // Zero stands for no tester version, which label_8 must report as a missing connection.
        info.ustawWersjeTestera(0);
        QCOMPARE(info.windowTitle(), QStringLiteral("About"));
        QCOMPARE(info.findChild<QLabel*>(QStringLiteral("label_2"))->text(),
                 QStringLiteral("Software version 1.4.01.00"));
        QCOMPARE(info.findChild<QLabel*>(QStringLiteral("label_8"))->text(),
                 QStringLiteral("( No connection to the KVT-8000 tester )"));
        QCOMPARE(info.findChild<QPushButton*>(QStringLiteral("pushButtonWer"))->text(),
                 QStringLiteral("Check for updates"));
        // The list type is spelled out because the three pointers have different classes and would
        // not deduce to a common one.
        for (QWidget* okno : std::initializer_list<QWidget*>{&porty, &jezyk, &info}) {
            okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
        }

        QString komunikat;
        UstawieniaProgramu u;
        // The path must not exist, since the error message is what is tested. Only its start is
        // compared; what follows the line break is left open.
        wczytajPlikUstawien(QStringLiteral("/nie/ma/takiego.xml"), &u, &komunikat);
        QVERIFY(komunikat.startsWith(QStringLiteral("Cannot read file /nie/ma/takiego.xml:\n")));
    }
}

void TestTlumaczenia::tekstyQtPoPolsku()
{
    // Qt's own buttons follow the chosen language through qtbase_pl.qm.
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral("qtbase_pl.qm"), katalogTlumaczen()));
    // Installed before the dialog is built, so that its Cancel button is created with the Polish
    // text.
    QCoreApplication::installTranslator(&qt);
    {
        DialogTranslator jezyk;
        auto* anuluj = jezyk.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                           ->button(QDialogButtonBox::Cancel);
        QCOMPARE(anuluj->text(), QStringLiteral("Anuluj"));
    }
    // The inner block has already destroyed the dialog. If a check above fails, this line is
    // skipped, but the destructor of QTranslator removes it from the application as well.
    QCoreApplication::removeTranslator(&qt);
}

void TestTlumaczenia::naszeOknaPrzetlumaczone()
{
    // Every text of these contexts has its English translation; a new text
    // left untranslated would show in Polish in the English program.
    const QStringList nasze{QStringLiteral("DialogDevices"), QStringLiteral("DialogInfo"),
                            QStringLiteral("DialogTranslator"), QStringLiteral("GeneratorXML_kvt"), QStringLiteral("MainWindow"),
                            QStringLiteral("PlikiProgramu")};
    // The list is kept by hand: a context not named in it is not passed to this check. The next
    // test passes no such list.
    sprawdzTlumaczenia(nasze);
}

void TestTlumaczenia::kazdyTekstProgramuPrzetlumaczony()
{
    // The English file must hold every text the sources and forms offer for
    // translation today, each translated: lupdate run over the tree into a
    // scratch file that starts as a copy of ours finds the texts nobody added,
    // which then arrive in it untranslated.
    const QString zrodla = qEnvironmentVariable("LUMENO_SOURCE_DIR");
    // Holds the scratch copy and deletes it on leaving the test, so lupdate never writes to the
    // source tree.
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString kopia = katalog.filePath(QStringLiteral("lumeno_en.ts"));
    QVERIFY(QFile::copy(zrodla + QStringLiteral("/translations/lumeno_en.ts"), kopia));
    // QFile::copy carries the permissions over, so a read-only source file would give a copy that
    // lupdate could not update.
    QFile::setPermissions(kopia, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // Error output joins standard output, so the readAll() below shows both when lupdate fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(qEnvironmentVariable("LUMENO_LUPDATE"),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("pl_PL"), zrodla + QStringLiteral("/src"),
                   zrodla + QStringLiteral("/forms"), QStringLiteral("-ts"), kopia});
    // Allows two minutes. A program that could not be started also ends up here, with the reason
    // in errorString().
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QSet<QString> znalezione;
    QString blad;
    const QStringList brakujace = nieprzetlumaczone({}, &znalezione, &blad, kopia);
    // Checked before the result is used, because an empty list after a failed read would look like
    // a complete translation.
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    // Guards against an empty pass: had almost nothing been found, nothing would be missing
    // either. Ten is still too few, eleven is enough.
    QVERIFY(znalezione.size() > 10);
    QVERIFY2(brakujace.isEmpty(),
             qPrintable(QStringLiteral("run the lumeno_lupdate target and translate:\n") + brakujace.join(QLatin1Char('\n'))));
}

// Supplies main() with the application object that the dialogs need. The include after it brings
// in the meta-object code for the class declared in this source file.
QTEST_MAIN(TestTlumaczenia)
#include "test_tlumaczenia.moc"

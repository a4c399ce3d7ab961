#include "app/wyborpliku.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Given as the dialog's start path, a pattern stood in the name field, and
// "Zapisz" pressed at once wrote a file literally named "*.txt". Windows holds
// no such name at all, and its own dialog takes a typed pattern as a filter.
bool jestWzorcem(const QString& nazwa)
{
    return nazwa.contains(QLatin1Char('*')) || nazwa.contains(QLatin1Char('?'));
}

QString wybierz(QWidget* rodzic, const QString& tytul, const QString& filtr, QFileDialog::AcceptMode tryb)
{
    static const QRegularExpression rozszerzenie(QStringLiteral("\\*\\.(\\w+)"));
    QString katalog = QDir::currentPath();
    // Checked after the dialog, not inside it: a platform's native dialog
    // closes before the program sees the name. A refused name is not kept:
    // the next dialog starts empty, in the folder the user went to.
    for (;;) {
        QFileDialog okno(rodzic, tytul, katalog, filtr);
        okno.setAcceptMode(tryb);
        okno.setFileMode(tryb == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        okno.setDefaultSuffix(rozszerzenie.match(filtr).captured(1));
        if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
            return QString();
        const QString nazwa = okno.selectedFiles().first();
        if (!jestWzorcem(QFileInfo(nazwa).fileName()))
            return nazwa;
        katalog = okno.directory().absolutePath();
    }
}
}

QString wybierzPlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr)
{
    return wybierz(rodzic, tytul, filtr, QFileDialog::AcceptSave);
}

QString wybierzPlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& filtr)
{
    return wybierz(rodzic, tytul, filtr, QFileDialog::AcceptOpen);
}

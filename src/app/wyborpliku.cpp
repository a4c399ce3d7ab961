#include "app/wyborpliku.h"

#include "app/petlamodalna.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Windows holds no file named with * or ?, and a name typed so is meant as a
// pattern; created literally here, it would be a file no technician can
// open again there.
bool jestWzorcem(const QString& nazwa)
{
    return nazwa.contains(QLatin1Char('*')) || nazwa.contains(QLatin1Char('?'));
}

// "opis (*.txt *.log)" gives *.txt and *.log; a bare "*.txt" gives itself.
QStringList wzorceFiltra(const QString& filtr)
{
    QString wzorce = filtr;
    const int poczatek = filtr.lastIndexOf(QLatin1Char('('));
    const int koniec = filtr.lastIndexOf(QLatin1Char(')'));
    if (poczatek >= 0 && koniec > poczatek)
        wzorce = filtr.mid(poczatek + 1, koniec - poczatek - 1);
    return wzorce.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// ".txt" of the first pattern "*.txt"; nothing for "*".
QString rozszerzenieFiltra(const QString& filtr)
{
    for (const QString& wzorzec : wzorceFiltra(filtr)) {
        const QString rozszerzenie = wzorzec.mid(1);
        if (wzorzec.startsWith(QLatin1String("*.")) && rozszerzenie.size() > 1 && !jestWzorcem(rozszerzenie))
            return rozszerzenie;
    }
    return QString();
}

// Letter case aside, as the dialog lists files and as Windows names them:
// "RAPORT.TXT" is a text file already.
bool pasujeDoFiltra(const QString& nazwaPliku, const QString& filtr)
{
    for (const QString& wzorzec : wzorceFiltra(filtr)) {
        const QRegularExpression wyrazenie(QRegularExpression::wildcardToRegularExpression(wzorzec),
                                           QRegularExpression::CaseInsensitiveOption);
        if (wyrazenie.match(nazwaPliku).hasMatch())
            return true;
    }
    return false;
}

// What a name typed in the dialog stands for.
struct Wybor
{
    enum Rodzaj { Nic, Plik, Katalog, Wzorzec, BrakPliku, BrakKatalogu, BezNazwy };
    Rodzaj rodzaj = Nic;
    QString sciezka;
};

// "~" alone or before a "/" is the user's home folder, as in every shell and
// in the paths technicians copy from one.
QString rozwinDom(const QString& nazwa)
{
    if (nazwa == QLatin1String("~") || nazwa.startsWith(QLatin1String("~/")))
        return QDir::homePath() + nazwa.mid(1);
    return nazwa;
}

// `katalog` is the folder the dialog shows: a relative name is read against
// it, not against the program's working folder, which the dialog may have
// left long ago.
Wybor rozstrzygnij(const QString& wpisana, const QString& katalog, const QString& filtr, const QString& rozszerzenie,
                   bool zapis)
{
    // Nothing typed: the dialog keeps its accept button off, and Enter does
    // nothing either.
    if (wpisana.isEmpty())
        return {};
    const QString nazwa = wpisana.trimmed();
    if (nazwa.isEmpty())
        return {Wybor::BezNazwy, wpisana};
    if (jestWzorcem(nazwa))
        return {Wybor::Wzorzec, nazwa};
    const QDir folder(katalog);
    const auto sciezka = [&folder](const QString& n) {
        return QDir::cleanPath(folder.absoluteFilePath(rozwinDom(QDir::fromNativeSeparators(n))));
    };
    const QString jakWpisana = sciezka(wpisana);
    const QString bezOdstepow = sciezka(nazwa);
    for (const QString& s : {jakWpisana, bezOdstepow}) {
        if (QFileInfo(s).isDir())
            return {Wybor::Katalog, s};
    }
    // "nowy/", "nowy/." name a folder, and that folder is not there.
    const QString ostatni = QFileInfo(rozwinDom(QDir::fromNativeSeparators(nazwa))).fileName();
    if (ostatni.isEmpty() || ostatni == QLatin1String(".") || ostatni == QLatin1String(".."))
        return {Wybor::BrakKatalogu, bezOdstepow};
    if (!zapis) {
        // As typed first: earlier versions kept a session under the name
        // the user gave it, suffix or none. Whatever is there is the
        // caller's to open or refuse (a pipe, a device), with its reason.
        for (const QString& s : {jakWpisana, bezOdstepow}) {
            if (QFileInfo::exists(s))
                return {Wybor::Plik, s};
        }
    }
    // A file goes into a folder that is there: said now, while the name can
    // still be mended, not by a failed write once the dialog has closed.
    const QString rodzic = QFileInfo(bezOdstepow).absolutePath();
    if (!QFileInfo(rodzic).isDir())
        return {Wybor::BrakKatalogu, rodzic};
    // Dots and blanks at the end of a name are no part of it (Windows drops
    // them too): "raport." is "raport", and "a.txt." is "a.txt", which then
    // gets its suffix once, or not at all.
    QString rdzen = ostatni;
    while (rdzen.endsWith(QLatin1Char('.')) || rdzen.endsWith(QLatin1Char(' ')))
        rdzen.chop(1);
    if (rdzen.isEmpty())
        return {Wybor::BezNazwy, wpisana};
    const QString bezKropek = QDir(rodzic).filePath(rdzen);
    if (!zapis) {
        if (QFileInfo::exists(bezKropek) && !QFileInfo(bezKropek).isDir())
            return {Wybor::Plik, bezKropek};
        if (!rozszerzenie.isEmpty() && !rdzen.endsWith(rozszerzenie, Qt::CaseInsensitive)) {
            const QString zRozszerzeniem = bezKropek + rozszerzenie;
            if (QFileInfo::exists(zRozszerzeniem) && !QFileInfo(zRozszerzeniem).isDir())
                return {Wybor::Plik, zRozszerzeniem};
        }
        return {Wybor::BrakPliku, bezKropek};
    }
    // A dot in a name is no suffix: technicians name measurements by their
    // date ("pomiar 12.03.2025"), and a session saved so without ".xml" is
    // not listed by the open dialog again.
    QString plik = bezKropek;
    if (!pasujeDoFiltra(rdzen, filtr))
        plik += rozszerzenie;
    if (QFileInfo(plik).isDir())
        return {Wybor::Katalog, plik};
    return {Wybor::Plik, plik};
}

// The file as the user finds it in the dialog: its path from the folder
// shown, or the whole path when it lies elsewhere.
QString nazwaWFolderze(const QString& sciezka, const QString& katalog)
{
    const QString wzgledna = QDir(katalog).relativeFilePath(sciezka);
    const bool obok = !wzgledna.startsWith(QLatin1String("../")) && !QDir::isAbsolutePath(wzgledna);
    return QDir::toNativeSeparators(obok ? wzgledna : sciezka);
}

void odmowWzorca(QWidget* rodzic, const QString& tytul, const QString& nazwa)
{
    const QString powod =
        QCoreApplication::translate("WyborPliku", "%1\nNazwa pliku nie może zawierać znaków * ani ?.");
    QMessageBox::warning(rodzic, tytul, powod.arg(nazwa));
}

void brakPliku(QWidget* rodzic, const QString& tytul, const QString& nazwa)
{
    const QString powod =
        QCoreApplication::translate("WyborPliku", "%1\nNie ma takiego pliku.\nSprawdź, czy nazwa jest poprawna.");
    QMessageBox::warning(rodzic, tytul, powod.arg(nazwa));
}

void brakKatalogu(QWidget* rodzic, const QString& tytul, const QString& nazwa)
{
    const QString powod =
        QCoreApplication::translate("WyborPliku", "%1\nNie ma takiego folderu.\nSprawdź, czy nazwa jest poprawna.");
    QMessageBox::warning(rodzic, tytul, powod.arg(nazwa));
}

void bezNazwy(QWidget* rodzic, const QString& tytul)
{
    QMessageBox::warning(rodzic, tytul,
                         QCoreApplication::translate("WyborPliku",
                                                     "Nazwa pliku nie może składać się z samych odstępów i kropek."));
}

// Asked about the name that will be written, the suffix included.
bool zgodaNaZastapienie(QWidget* rodzic, const QString& tytul, const QString& sciezka, const QString& katalog)
{
    const QString pytanie = QCoreApplication::translate("WyborPliku", "Plik %1 już istnieje.\nCzy go zastąpić?")
                                .arg(nazwaWFolderze(sciezka, katalog));
    return QMessageBox::warning(rodzic, tytul, pytanie, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

class DialogPliku : public QFileDialog
{
public:
    DialogPliku(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr, bool zapis)
        : QFileDialog(rodzic, tytul, katalog)
        , m_rozszerzenie(rozszerzenieFiltra(filtr))
        , m_zapis(zapis)
    {
        // Qt's own dialog on every desktop: a platform's (KDE's, GNOME's)
        // hands back a name only once it has closed, past every rule below,
        // and each desktop's would be another dialog to test.
        setOption(DontUseNativeDialog);
        QStringList filtry{filtr};
        if (!zapis)
            filtry << QCoreApplication::translate("WyborPliku", "Wszystkie pliki") + QStringLiteral(" (*)");
        setNameFilters(filtry);
        setAcceptMode(zapis ? AcceptSave : AcceptOpen);
        // Whether a file is there, under which name, and whether to replace
        // it is settled by rozstrzygnij: Qt's own lookup adds the suffix only
        // to names without a dot, and would ask about the name as typed.
        setFileMode(AnyFile);
        setOption(DontConfirmOverwrite);
    }

    // The file settled while the dialog was open.
    QString wybrany() const { return m_wybrany; }

protected:
    void accept() override
    {
        auto* pole = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!pole)
            return;
        const QString katalog = directory().absolutePath();
        const Wybor w = rozstrzygnij(pole->text(), katalog, selectedNameFilter(), m_rozszerzenie, m_zapis);
        // Whatever is refused stays in the field, to be mended.
        switch (w.rodzaj) {
        case Wybor::Nic:
            return;
        case Wybor::Katalog:
            setDirectory(w.sciezka);
            pole->clear();
            return;
        case Wybor::Wzorzec:
            odmowWzorca(this, windowTitle(), w.sciezka);
            return;
        case Wybor::BezNazwy:
            bezNazwy(this, windowTitle());
            return;
        case Wybor::BrakKatalogu:
            brakKatalogu(this, windowTitle(), nazwaWFolderze(w.sciezka, katalog));
            return;
        case Wybor::BrakPliku:
            brakPliku(this, windowTitle(), nazwaWFolderze(w.sciezka, katalog));
            return;
        case Wybor::Plik:
            if (m_zapis && QFileInfo::exists(w.sciezka) && !zgodaNaZastapienie(this, windowTitle(), w.sciezka, katalog))
                return;
            m_wybrany = w.sciezka;
            // As QFileDialog::accept() tells whoever listens.
            emit filesSelected({m_wybrany});
            emit fileSelected(m_wybrany);
            QDialog::accept();
            return;
        }
    }

private:
    QString m_rozszerzenie;
    bool m_zapis;
    QString m_wybrany;
};

QString wybierz(QWidget* rodzic, const QString& tytul, const QString& filtr, bool zapis)
{
    DialogPliku okno(rodzic, tytul, QDir::currentPath(), filtr, zapis);
    const PetlaModalna petla;
    if (okno.exec() != QDialog::Accepted)
        return QString();
    return okno.wybrany();
}

} // namespace

QString wybierzPlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr)
{
    return wybierz(rodzic, tytul, filtr, true);
}

QString wybierzPlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& filtr)
{
    return wybierz(rodzic, tytul, filtr, false);
}

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

struct stat;

// Result of writing one of the files the user keeps. The writers never show a
// message box themselves: the caller may hold the engine's mutex, and a modal
// box would let a timer handler run into it. The caller shows `komunikat`.
struct WynikZapisu {
    bool ok = true;
    // "Cannot write file %1:\n%2." when ok is false. With ok, what the user
    // must still hear of a file that is in place under its name, or nothing:
    // a folder that could not be synced after the rename
    // (komunikatZapisuNietrwalego).
    QString komunikat;
};

// Writes a file so that it is either complete or not replaced at all: `pisz`
// fills an in-memory device (opened with `tryb` added to WriteOnly, so
// QIODevice::Text gives the platform's line ends), then every byte goes into a
// temporary file that replaces the old one only when all of it was written.
// Whoever shows the file hears of it (SluchaczZapisow).
WynikZapisu zapiszPlikBezpiecznie(const QString& sciezka, QIODevice::OpenMode tryb,
                                  const std::function<void(QIODevice*)>& pisz);

QString komunikatBleduZapisu(const QString& sciezka, const QString& blad);
// The file is saved, but a power cut soon after may bring the old one back.
QString komunikatZapisuNietrwalego(const QString& sciezka, const QString& blad);
QString komunikatBleduOdczytu(const QString& sciezka, const QString& blad);

// True when both names lead, through any links, to one existing file.
bool tenSamPlik(const QString& a, const QString& b);

// A window that shows files (a page of the saved-files panel) hears of every
// file the program has written through the helpers here, once the new file
// is in place, and can read it again. Listeners exist from their construction
// to their destruction. GUI thread only: a write from another thread is told
// to nobody.
class SluchaczZapisow {
public:
    SluchaczZapisow();
    virtual ~SluchaczZapisow();
    SluchaczZapisow(const SluchaczZapisow&) = delete;
    SluchaczZapisow& operator=(const SluchaczZapisow&) = delete;

    // `sciezka` was written; it now leads to the file (urzadzenie, wezel).
    virtual void plikZapisany(const QString& sciezka, quint64 urzadzenie, quint64 wezel) = 0;
};

// What a name led to when a page read it: enough to tell, when the page
// writes its text back, whether the name still leads to that file and the
// file is still what was read.
struct StanPliku {
    bool wczytany = false;        // false: nothing was read under the name
    bool przezDowiazanie = false; // the name was a link: the user opened it so
    // Where the file itself lies: the name made absolute, or where its links
    // led. A write goes there and replaces whatever stands there then.
    QString miejsce;
    quint64 katalogUrzadzenie = 0; // the folder of `miejsce`
    quint64 katalogWezel = 0;
    quint64 urzadzenie = 0;
    quint64 wezel = 0;
    qint64 rozmiar = 0;
    qint64 czas = 0; // last modification, ns since the epoch
    // Last change of the file or its status (ctime), ns since the epoch: a
    // rewrite in place that puts the modification time back (cp -p, rsync
    // -t, an editor keeping the time stamp) still moves it.
    qint64 czasStanu = 0;
};

// Reads a regular file (as otworzPlikZwykly) and what it was as it was read.
bool wczytajPlikZeStanem(const QString& sciezka, QByteArray* tresc, StanPliku* stan, QString* blad);

enum class ZmianaPliku {
    Brak,
    Zmieniony,   // the same file, another size, modification or change time
    Zastapiony,  // another file under the name (saved by renaming, deleted and made anew)
    Usuniety,    // nothing under the name
    Dowiazanie,  // the name is now a link (`cel`: where it points)
    InnyCel,     // the name the user opened as a link now leads elsewhere (`cel`)
    NieZwykly,   // something that is not a regular file under the name
    InnyKatalog, // the name's folder is another folder now
    Nieczytany,  // the page read nothing, yet something stands under the name
};

// A page's text written back in place of the file it read. The folder is
// opened once, and both the check and the write work in it: a folder or a
// link swapped in between them cannot send the bytes elsewhere. The file is
// replaced whole (a temporary file beside it, every byte checked, synced,
// renamed over the name, the folder synced), so whatever stands under the
// name by then, a link included, is replaced and never written through.
// Only a file the user may write is written; the new file keeps its mode and
// group. Where a new file could not be what the old one was (a file with
// other names, another user's, one whose group, ACL or extended attributes
// the user cannot give a new file, one in a folder the user may not write),
// the file itself is rewritten in place, its old text kept aside until the
// new one is synced and put back if the write fails.
class ZapisWMiejscePliku {
public:
    // sciezka: the listed name; stan: what the page read under it (or a
    // default StanPliku when it read nothing).
    ZapisWMiejscePliku(const QString& sciezka, const StanPliku& stan);
    ~ZapisWMiejscePliku();
    ZapisWMiejscePliku(const ZapisWMiejscePliku&) = delete;
    ZapisWMiejscePliku& operator=(const ZapisWMiejscePliku&) = delete;

    // What is different since the read; *cel gets, for a link, where it now
    // leads. Brak also when the folder cannot be opened: zapisz then fails
    // and says why.
    ZmianaPliku zmiana(QString* cel) const;
    // The file zapisz replaces.
    QString miejsce() const { return miejsce_; }
    // *nowy: what the name leads to after the write. Listeners but `autor`
    // hear of it. A write in place that failed and put the old text back
    // has still moved the file's times: *nowy is then the file as that
    // left it (nowy->wczytany), else it stays as it was.
    WynikZapisu zapisz(const QByteArray& tresc, StanPliku* nowy, const SluchaczZapisow* autor = nullptr);

private:
    // What the page keeps of the file written, told to the listeners.
    WynikZapisu zapisany(const struct stat& plik, StanPliku* nowy, const SluchaczZapisow* autor);
    StanPliku stanPo(const struct stat& plik) const;

    QString sciezka_;
    StanPliku stan_;
    QString miejsce_;
    QString nazwa_; // the last part of miejsce_
    int katalog_ = -1;
    int bladKatalogu_ = 0;
};

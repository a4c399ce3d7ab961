#ifndef TEKSTPLIKU_H
#define TEKSTPLIKU_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A text file as a page of the saved-files panel shows it and writes it back.
// The files come from other programs as often as from this one: lines ending
// in CR LF, LF or a lone CR, mixed in one file, a byte-order mark, UTF-8,
// UTF-16 (what Windows editors save as "Unicode") or the technicians'
// Windows-1250. The editor sees only the lines; the endings, the mark and the
// encoding stay here, so that an edit changes the edited text and nothing
// else of the file.
class TekstPliku
{
public:
    // An empty UTF-8 file.
    TekstPliku();

    // UTF-16 of the byte order its mark names; else UTF-8 when every byte
    // after a UTF-8 mark is UTF-8 that gives the same bytes back; else
    // Windows-1250, where every byte is a character. A file whose bytes no
    // encoding here gives back exactly (a UTF-32 mark, UTF-16 cut in the
    // middle of a character) is shown as well as it goes and is not writable;
    // nor is a file with NUL bytes and no mark, most likely UTF-16 without
    // one, which reads as UTF-8 or Windows-1250 but where one typed letter
    // would shift every byte after it.
    static TekstPliku zBajtow(const QByteArray& bajty);

    // The lines, joined by "\n", as the editor shows them; without the mark.
    QString tekst() const;
    const QStringList& linie() const { return linie_; }
    // False when writing the text back would not give the file's bytes back;
    // dlaczegoTylkoDoOdczytu() then says why, in the user's language.
    bool zapisywalny() const { return przeszkoda == Przeszkoda::Brak; }
    QString dlaczegoTylkoDoOdczytu() const;

    // The same file with the editor's lines (its paragraphs, in order).
    // pochodzenie gives, where the editor still knows it, the number of the
    // line each paragraph was loaded as (-1 for a paragraph it made anew).
    // A line the edit left alone keeps its own ending; an edited line keeps
    // the ending of the line it took the place of; a new line break takes
    // the ending of the line before it (else after it, else "\n"). The last
    // line ends the file without one, as it does in the editor.
    TekstPliku poEdycji(const QStringList& noweLinie, const QVector<int>& pochodzenie = {}) const;

    // The file's bytes: the mark as it was, then every line and its ending in
    // the file's encoding. False when a character has no byte in
    // Windows-1250, or the file is not writable; *bajty is then undefined.
    bool doBajtow(QByteArray* bajty) const;

    // For each of noweLinie, the line of stare it is unchanged from, or -1:
    // the longest run of lines common to both, in order.
    static QVector<int> niezmienione(const QStringList& stare, const QStringList& noweLinie);

private:
    enum class Kodowanie { Utf8, Cp1250, Utf16LE, Utf16BE };
    enum class Przeszkoda { Brak, Utf32, NiepelnyUtf16, BajtyNul };

    QByteArray znacznik; // the byte-order mark, or nothing
    Kodowanie kodowanie = Kodowanie::Utf8;
    Przeszkoda przeszkoda = Przeszkoda::Brak;
    QStringList linie_;
    // What ends each line: "\r\n", "\n", "\r" or a character the editor takes
    // as a paragraph break (U+2029 in UTF-8). The last is always empty.
    QStringList konce;
};

#endif

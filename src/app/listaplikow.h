#pragma once

#include <QString>

// One entry of the file list: a path, or nothing when the entry is free.
class WpisPliku {
public:
    WpisPliku() = default;

    // The name is the part after the last "/" (the whole path without one).
    void ustawSciezke(const QString& sciezka);
    // Replaces the file's content with tekst. The file is written through a
    // temporary file, so a failed write leaves the old content; false then.
    bool zapiszTekst(const QString& tekst);

    QString sciezka() const { return sciezka_; }
    QString nazwa() const { return nazwa_; }

private:
    QString sciezka_;
    QString nazwa_;
};

// The text files the user saved from a log window or opened in the file-open
// bar; the saved-files panel shows one page per used entry. Only names are kept.
class ListaPlikow {
public:
    static constexpr int pojemnosc = 100;

    ListaPlikow();
    ~ListaPlikow();
    ListaPlikow(const ListaPlikow&) = delete;
    ListaPlikow& operator=(const ListaPlikow&) = delete;

    // Takes the lowest free entry; a full list ignores the call. The same path
    // added twice takes two entries.
    void dodaj(const QString& sciezka);
    // The lowest used entry that names sciezka, or the file it leads to
    // (through another spelling of its path or a link); -1 when none does.
    int znajdz(const QString& sciezka) const;
    // Frees entry i (the file itself stays); always raises the change flag.
    void usun(int i);
    bool zapiszTekst(int i, const QString& tekst);

    int liczba() const;
    QString sciezka(int i) const;
    QString nazwaPliku(int i) const;

    bool zmieniona() const;
    void ustawZmieniona(bool z);

private:
    static bool poprawny(int i) { return i >= 0 && i < pojemnosc; }

    bool zmieniona_ = false;
    int liczba_ = 0;
    WpisPliku* wpisy[pojemnosc];
};

/*
 * Keeps a fixed table of file paths in which an empty path marks a free entry. The entries are
 * allocated once and reused, so an index stays valid for its file until usun frees it, and used
 * entries may have gaps between them. Adding and removing raise a change flag that stays up until
 * the caller lowers it.
 */
#include "app/listaplikow.h"

#include "app/zapisbezpieczny.h"

#include <QTextStream>

void WpisPliku::ustawSciezke(const QString& sciezka)
{
    sciezka_ = sciezka;
    nazwa_ = sciezka.section(QLatin1Char('/'), -1);
}

bool WpisPliku::zapiszTekst(const QString& tekst)
{
    if (sciezka_.isEmpty())
        return false;
    // Text mode applies the platform's line endings to the line feeds in tekst.
    return zapiszPlikBezpiecznie(sciezka_, QIODevice::Text, [&tekst](QIODevice* plik) {
               QTextStream strumien(plik);
               strumien << tekst;
           }).ok;
}

ListaPlikow::ListaPlikow()
{
    for (WpisPliku*& w : wpisy)
        w = new WpisPliku;
}

ListaPlikow::~ListaPlikow()
{
    for (WpisPliku* w : wpisy)
        delete w;
}

void ListaPlikow::dodaj(const QString& sciezka)
{
    for (WpisPliku* w : wpisy) {
        if (w->sciezka().isEmpty()) {
            w->ustawSciezke(sciezka);
            // The count and the flag change only when an entry was found.
            ++liczba_;
            zmieniona_ = true;
            return;
        }
    }
}

int ListaPlikow::znajdz(const QString& sciezka) const
{
    for (int i = 0; i < pojemnosc; ++i) {
        const QString s = wpisy[i]->sciezka();
        // Free entries are skipped first, so an empty sciezka never matches one.
        if (!s.isEmpty() && (s == sciezka || tenSamPlik(s, sciezka)))
            return i;
    }
    return -1;
}

void ListaPlikow::usun(int i)
{
    // Freeing an entry that is already free must not lower the count again.
    if (poprawny(i) && !wpisy[i]->sciezka().isEmpty()) {
        wpisy[i]->ustawSciezke(QString());
        --liczba_;
    }
    zmieniona_ = true;
}

bool ListaPlikow::zapiszTekst(int i, const QString& tekst)
{
    return poprawny(i) && wpisy[i]->zapiszTekst(tekst);
}

int ListaPlikow::liczba() const
{
    return liczba_;
}

QString ListaPlikow::sciezka(int i) const
{
    return poprawny(i) ? wpisy[i]->sciezka() : QString();
}

QString ListaPlikow::nazwaPliku(int i) const
{
    return poprawny(i) ? wpisy[i]->nazwa() : QString();
}

bool ListaPlikow::zmieniona() const
{
    return zmieniona_;
}

void ListaPlikow::ustawZmieniona(bool z)
{
    zmieniona_ = z;
}

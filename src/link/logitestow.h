#ifndef LOGITESTOW_H
#define LOGITESTOW_H

#include <QString>
#include <QtGlobal>

// The tester's progress messages of one operation.
class LogTestu
{
public:
    static constexpr int pojemnosc = 300;

    LogTestu() = default;

    int liczba() const { return m_liczba; }
    // Line i; above 299 reads the last line, a negative index reads nothing.
    QString linia(int i) const;
    // Read-and-clear.
    quint8 zmieniony();
    // Forgets the lines for the next run; the texts and the flag stay.
    void wyczysc() { m_liczba = 0; }

private:
    friend class LogiTestow;
    // A full log keeps its first 299 lines and overwrites only the last one.
    void dodaj(const QString& tekst);

    QString m_linie[pojemnosc];
    int m_liczba = 0;
    quint8 m_zmieniony = 0;
};

// One log per operation number 0 to 16; only the operations whose progress
// the tester reports (operacje.h) are ever written.
class LogiTestow
{
public:
    static constexpr int liczbaLogow = 17;

    LogiTestow() = default;

    // Appends a message of operation `rodzaj`; other operations are ignored.
    void dodaj(const QString& tekst, int rodzaj);
    // Log k, 0 <= k <= 16; null outside.
    LogTestu* log(int k);
    // Read-and-clear; independent of the logs' own flags.
    quint8 zmienione();

private:
    LogTestu m_log[liczbaLogow];
    quint8 m_zmienione = 0;
};

#endif

#pragma once

// Collects the program's qDebug lines during a test, so a test can check which
// lines a parser or writer logged (and that it logged no others).

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Dziennik {
public:
    Dziennik() { poprzedni = qInstallMessageHandler(&Dziennik::zbierz); linie().clear(); }
    ~Dziennik() { qInstallMessageHandler(poprzedni); }
    Dziennik(const Dziennik&) = delete;
    Dziennik& operator=(const Dziennik&) = delete;

    static QStringList& linie()
    {
        static QStringList l;
        return l;
    }
    bool zawiera(const QString& tekst) const { return linie().contains(tekst); }
    int ile(const QString& tekst) const { return linie().count(tekst); }

private:
    static void zbierz(QtMsgType typ, const QMessageLogContext&, const QString& tekst)
    {
        if (typ == QtDebugMsg)
            linie().append(tekst);
    }
    QtMessageHandler poprzedni;
};

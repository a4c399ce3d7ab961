#ifndef NARZEDZIALOGOW_H
#define NARZEDZIALOGOW_H

// Helpers of the log-window tests.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

inline QByteArray wczytajPlik(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Answers the next message box the code under test opens: runs `wewnatrz`
// while the box is up (to look at the program's state then), keeps its text
// and closes it. Stops looking when it goes out of scope.
class OdpowiedzNaOkno
{
public:
    explicit OdpowiedzNaOkno(std::function<void()> wewnatrz = {})
        : m_wewnatrz(std::move(wewnatrz))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!okno)
                return;
            m_timer.stop();
            m_bylo = true;
            m_tekst = okno->text();
            m_tytul = okno->windowTitle();
            if (m_wewnatrz)
                m_wewnatrz();
            okno->accept();
        });
        m_timer.start();
    }

    bool bylo() const { return m_bylo; }
    QString tekst() const { return m_tekst; }
    QString tytul() const { return m_tytul; }

private:
    std::function<void()> m_wewnatrz;
    QTimer m_timer;
    bool m_bylo = false;
    QString m_tekst;
    QString m_tytul;
};

#endif

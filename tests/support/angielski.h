#ifndef ANGIELSKI_H
#define ANGIELSKI_H

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Our English for part of a test, taken off however the test ends so the next one reads Polish.
class AngielskiNaCzas
{
public:
    AngielskiNaCzas()
    {
        m_zaladowany = m_tlumacz.load(QStringLiteral("lumeno_en.qm"),
                                      qEnvironmentVariable("LUMENO_BIN_DIR") + QStringLiteral("/translations"));
        if (m_zaladowany) {
            QCoreApplication::installTranslator(&m_tlumacz);
            m_zalozony = true;
        }
    }
    ~AngielskiNaCzas() { zdejmij(); }
    AngielskiNaCzas(const AngielskiNaCzas&) = delete;
    AngielskiNaCzas& operator=(const AngielskiNaCzas&) = delete;

    bool zaladowany() const { return m_zaladowany; }

    void zdejmij()
    {
        if (!m_zalozony)
            return;
        QCoreApplication::removeTranslator(&m_tlumacz);
        m_zalozony = false;
    }

private:
    QTranslator m_tlumacz;
    bool m_zaladowany = false;
    bool m_zalozony = false;
};

#endif

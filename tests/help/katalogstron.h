/*
 * Gives a test real files on disk to open the help window on: the constructor makes the language
 * folder, dodaj fills it, and the directory goes with the object.
 */
#ifndef KATALOGSTRON_H
#define KATALOGSTRON_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// A throw-away program directory with help pages under pomoc/<language>.
class KatalogStron
{
public:
    explicit KatalogStron(const QString &jezyk = QStringLiteral("pl"))
        : jezyk(jezyk)
    {
        QVERIFY(katalog.isValid());
        QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("pomoc/") + jezyk));
    }

    QString program() const { return katalog.path(); }
    QString strony() const { return katalog.path() + QStringLiteral("/pomoc/") + jezyk; }

    void dodaj(const QString &nazwa, const QByteArray &tresc) const
    {
        // The local file closes on return, so the page is on disk before a test opens the window.
        QFile plik(strony() + QLatin1Char('/') + nazwa);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        QCOMPARE(plik.write(tresc), qint64(tresc.size()));
    }

    void dodaj(const QString &nazwa, const QString &tresc) const { dodaj(nazwa, tresc.toUtf8()); }

private:
    QString jezyk;
    QTemporaryDir katalog;
};

#endif

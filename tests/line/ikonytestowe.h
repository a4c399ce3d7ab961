#ifndef IKONYTESTOWE_H
#define IKONYTESTOWE_H

// Which compiled-in image an icon shows: the tests compare what a user sees.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

inline QImage obrazZasobu(const QString& sciezka)
{
    return QImage(sciezka).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The name of the level image an icon shows: "85", "80", "75", "70" (the
// level in -dBm), "brak" (no level), "krzyzyk" (the delete cross); "" for an
// icon without an image, "?" for any other picture.
inline QString obrazIkony(const QIcon& ikona)
{
    if (ikona.isNull())
        return QString();
    const QImage obraz = ikona.pixmap(ikona.availableSizes().value(0, QSize(20, 20))).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    for (const QString& nazwa : {QStringLiteral("85"), QStringLiteral("80"), QStringLiteral("75"),
                                 QStringLiteral("70"), QStringLiteral("brak")}) {
        const QImage wzor = obrazZasobu(QStringLiteral(":/new/prefix5/grafika/list_icons/%1_.png").arg(nazwa));
        if (!wzor.isNull() && obraz == wzor)
            return nazwa;
    }
    const QImage krzyzyk = obrazZasobu(QStringLiteral(":/exit/grafika/dgray-cross_20_15.png"));
    if (!krzyzyk.isNull() && obraz == krzyzyk)
        return QStringLiteral("krzyzyk");
    return QStringLiteral("?");
}

#endif

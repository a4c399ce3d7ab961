/*
 * Stores one help page's title and HTML at construction and logs the object's destruction.
 */
#include "sekcjagenialnejpomocy.h"

#include <QDebug>

SekcjaGenialnejPomocy::SekcjaGenialnejPomocy(QObject *rodzic)
    : QObject(rodzic)
{
}

SekcjaGenialnejPomocy::SekcjaGenialnejPomocy(const QString &tytulStrony, const QString &html, QObject *rodzic)
    : QObject(rodzic)
    , tytul(tytulStrony + QLatin1String("\n"))
    , tresc(html)
{
}

SekcjaGenialnejPomocy::~SekcjaGenialnejPomocy()
{
    // The class lacks Q_OBJECT, so the pointer prints as QObject(address); the literal supplies
    // the type name.
    qDebug().nospace() << "Obiekt typu SekcjaGenialnejPomocy: " << static_cast<QObject *>(this)
                       << " zostal ewaporowany.";
}

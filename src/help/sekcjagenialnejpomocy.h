#ifndef SEKCJAGENIALNEJPOMOCY_H
#define SEKCJAGENIALNEJPOMOCY_H

#include <QObject>
#include <QString>

// One help page held in memory: its title (as the section list shows it) and
// its HTML after the rewrites done while loading.
class SekcjaGenialnejPomocy : public QObject
{
public:
    explicit SekcjaGenialnejPomocy(QObject *rodzic = nullptr);
    SekcjaGenialnejPomocy(const QString &tytulStrony, const QString &html, QObject *rodzic);
    ~SekcjaGenialnejPomocy() override;

    QString tytul; // ends with "\n"
    QString tresc;
};

#endif

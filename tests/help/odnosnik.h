#pragma once

// Where a help page's link stands on the screen, for tests that follow it
// with the mouse as a user does.
#include <QPoint>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

// The viewport point of the first character of the link whose href is `cel`.
inline QPoint punktOdnosnika(QTextBrowser* przegladarka, const QString& cel)
{
    for (QTextBlock b = przegladarka->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() == cel) {
                QTextCursor c(przegladarka->document());
                c.setPosition(f.position() + 1);
                return przegladarka->cursorRect(c).center();
            }
        }
    }
    return QPoint(-1, -1);
}

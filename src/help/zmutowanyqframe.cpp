#include "zmutowanyqframe.h"

ZmutowanyQFrame::ZmutowanyQFrame(int id, QWidget *rodzic, Qt::WindowFlags flagi)
    : QFrame(rodzic, flagi)
    , id(id)
{
}

// Any button selects: a technician with a left-handed mouse or a touch pad
// that reports a right click still gets the section.
void ZmutowanyQFrame::mousePressEvent(QMouseEvent *zdarzenie)
{
    emit klik(id);
    emit dus();
    QFrame::mousePressEvent(zdarzenie);
}

void ZmutowanyQFrame::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    emit oddus();
    QFrame::mouseReleaseEvent(zdarzenie);
}

void ZmutowanyQFrame::enterEvent(QEvent *zdarzenie)
{
    setCursor(Qt::PointingHandCursor);
    QFrame::enterEvent(zdarzenie);
}

void ZmutowanyQFrame::leaveEvent(QEvent *zdarzenie)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(zdarzenie);
}

#ifndef ZMUTOWANYQFRAME_H
#define ZMUTOWANYQFRAME_H

#include <QFrame>

// A frame that behaves like a button: it reports every press with its id, and
// the moments the mouse button goes down and up, so that its owner can colour it.
class ZmutowanyQFrame : public QFrame
{
    Q_OBJECT

public:
    ZmutowanyQFrame(int id, QWidget *rodzic = nullptr, Qt::WindowFlags flagi = Qt::WindowFlags());

    int id;

signals:
    void klik(int id);
    void dus();
    void oddus();

protected:
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;
    void enterEvent(QEvent *zdarzenie) override;
    void leaveEvent(QEvent *zdarzenie) override;
};

#endif

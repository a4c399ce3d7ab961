#ifndef PANELNARZEDZIA_H
#define PANELNARZEDZIA_H

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The frame shared by the tool windows that do not show their own content
// yet: a grey header bar with the window's title and, where the window has
// one, its close button, above an empty body. The object names are the ones
// the finished windows' forms use, so code that looks a button up by name
// keeps working when a window gets its full form.
struct PanelNarzedzia
{
    QLabel* tytul = nullptr;
    QPushButton* zamknij = nullptr; // null when the window has no close button
    QVBoxLayout* tresc = nullptr;   // the body, below the header bar
};

// nazwaZamknij: object name of the close button; null for none.
PanelNarzedzia zbudujPanel(QWidget* okno, const char* nazwaZamknij);

#endif

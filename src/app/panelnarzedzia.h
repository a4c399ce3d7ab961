#ifndef PANELNARZEDZIA_H
#define PANELNARZEDZIA_H

#include <QWidget>

class ModulCentrali;
struct StanProgramu;
class QLabel;
class QPushButton;
class QVBoxLayout;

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

// A tool window that shows no content yet: the panel above, and the window
// update that keeps the module and the status record. Its close button only
// clears the window's flag in that record; the main window's dispatch
// unticks the menu entry and rebuilds the layout.
class OknoNarzedzia : public QWidget
{
public:
    void odswiezZModulu(ModulCentrali* modul, StanProgramu* stan);

protected:
    OknoNarzedzia(QWidget* parent, const char* nazwaZamknij, quint8 StanProgramu::*flaga);
    // The title, translated in the derived window's context.
    void ustawTytul(const QString& tytul);

    PanelNarzedzia m_panel;
    ModulCentrali* m_modul = nullptr;
    StanProgramu* m_stan = nullptr;
};

#endif

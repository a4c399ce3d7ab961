#ifndef DIALOGRESET_H
#define DIALOGRESET_H

#include <QDialog>

class ModulCentrali;
struct StanProgramu;

// "Resetuj KVT-8000": asks the main window to reset the tester. For now its
// button raises the request; the dialog does not yet close itself when the
// tester reports the restart.
class DialogReset : public QDialog
{
    Q_OBJECT

public:
    explicit DialogReset(QWidget* parent = nullptr);

    void ustawStanIModul(StanProgramu* stan, ModulCentrali* modul);

private:
    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif

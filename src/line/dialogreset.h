#ifndef DIALOGRESET_H
#define DIALOGRESET_H

#include <QDialog>

class ModulCentrali;
struct StanProgramu;

// "Resetuj KVT-8000": asks the main window to reset the tester and closes
// (accepted) once the tester reports that it has restarted. For now only its
// reset button and a cancel button.
class DialogReset : public QDialog
{
    Q_OBJECT

public:
    explicit DialogReset(QWidget* parent = nullptr);

    void ustawStanIModul(StanProgramu* stan, ModulCentrali* modul);

private:
    void sprawdzRestart();

    StanProgramu* m_stan = nullptr;
    ModulCentrali* m_modul = nullptr;
};

#endif

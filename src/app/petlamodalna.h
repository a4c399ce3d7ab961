#ifndef PETLAMODALNA_H
#define PETLAMODALNA_H

// Held for as long as a dialog runs its own event loop (exec(), a static
// QMessageBox): every timer of the program keeps running in there, inside
// the call that opened the dialog. What deletes windows (a restart) or the
// port (the port dialog) or ends the program must not run then: the call
// on the stack below would go on in a window or with a dialog that is gone.
class PetlaModalna
{
public:
    PetlaModalna() { ++s_glebokosc; }
    ~PetlaModalna() { --s_glebokosc; }
    PetlaModalna(const PetlaModalna&) = delete;
    PetlaModalna& operator=(const PetlaModalna&) = delete;

    // Whether any dialog's own event loop is running now (GUI thread only).
    static bool trwa() { return s_glebokosc > 0; }

private:
    static inline int s_glebokosc = 0;
};

#endif

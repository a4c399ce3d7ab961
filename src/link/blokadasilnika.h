#ifndef BLOKADASILNIKA_H
#define BLOKADASILNIKA_H

class QMutex;

// The link engine's lock, taken for the lifetime of the object.
//
// The worker thread reads the command objects (Funkcja, DaneRamki) and the
// rings under the main window's mutex. The windows' 100 ms updates already run
// under it, but a button slot or a dialog that writes a command object runs
// outside the update and must take it around its writes:
//
//     {
//         BlokadaSilnika blokada;
//         f->ustawDaneSlotu(tekst, 0);
//         f->daneRamki()->ustawDane(tekst);
//         f->daneRamki()->ustawDoWyslania(true);
//     }
//
// Taking it again in a thread that already holds it (a helper shared by a
// slot and the update) does nothing, so the same helper serves both, and so
// do the link's own records that write a command object, whoever calls
// them. Never
// open a modal dialog or call exec() while holding it: the nested event loop
// would run the engine's timer handlers in the middle of the writes.
class BlokadaSilnika
{
public:
    BlokadaSilnika();
    ~BlokadaSilnika();
    BlokadaSilnika(const BlokadaSilnika&) = delete;
    BlokadaSilnika& operator=(const BlokadaSilnika&) = delete;

    // True while the calling thread holds the lock.
    static bool trzymana();

    // The main window registers its mutex for its lifetime (null detaches).
    // Without one the guard locks nothing, so windows work alone in tests.
    static void ustawMutex(QMutex* mutex);

private:
    QMutex* m_wziety = nullptr;
};

#endif

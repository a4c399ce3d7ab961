#include "link/blokadasilnika.h"

#include <QMutex>

#include <atomic>

namespace {
std::atomic<QMutex*> zarejestrowany{nullptr};
// How deep the calling thread is in guards; only the outermost one locks.
thread_local int glebokosc = 0;
}

BlokadaSilnika::BlokadaSilnika()
{
    if (glebokosc++ == 0) {
        m_wziety = zarejestrowany.load();
        if (m_wziety)
            m_wziety->lock();
    }
}

BlokadaSilnika::~BlokadaSilnika()
{
    if (m_wziety)
        m_wziety->unlock();
    --glebokosc;
}

bool BlokadaSilnika::trzymana()
{
    return glebokosc > 0;
}

void BlokadaSilnika::ustawMutex(QMutex* mutex)
{
    zarejestrowany.store(mutex);
}

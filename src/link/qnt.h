#ifndef QNT_H
#define QNT_H

#include "modulcentrali.h"

// A line module (type 64 "QNT-81" or 65 "QNT-82"). It keeps the six bytes of
// its last status message and decodes nothing else. The program creates no
// line module today; the class keeps the protocol's second module type whole.
class Qnt : public ModulCentrali
{
public:
    // Bits of opcjeStatusu: which optional bytes the status message carries.
    static constexpr quint8 opcjaBajt4 = 0x01;
    static constexpr quint8 opcjaBajt5 = 0x02;

    Qnt(quint16 numer, int typ);

    // Kinds 1, 2, 3, 4, 6, 9, 11 and 12; any other kind adds nothing.
    bool dodajFunkcje(int rodzaj);

    quint8 opcjeStatusu() const { return m_opcjeStatusu; }
    void ustawOpcjeStatusu(quint8 v) { m_opcjeStatusu = v; }

    QString nazwaModelu() const override;
    void parsujStatus(const quint8* dane, int dlugosc) override;
    quint8 bajtStatusu6() const override { return m_bajtyStatusu[5]; }
    quint8 bajtStatusu1() const override { return m_bajtyStatusu[0]; }
    quint8 bajtStatusu2() const override { return m_bajtyStatusu[1]; }
    quint8 bajtStatusu3() const override { return m_bajtyStatusu[2]; }
    quint8 bajtStatusu4() const override { return m_bajtyStatusu[3]; }
    quint8 bajtStatusu5() const override { return m_bajtyStatusu[4]; }

private:
    quint8 m_bajtyStatusu[6] = {};
    quint8 m_opcjeStatusu = 0;
};

#endif

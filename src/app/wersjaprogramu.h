#ifndef WERSJAPROGRAMU_H
#define WERSJAPROGRAMU_H

// The running program's version as the about box shows it and the update
// check compares it with the server's:
//   bajt[0]  major number in the high nibble, minor number in the low nibble
//   bajt[1]  third number
//   bajt[2]  fourth number
// so 1.4.1.0 is {0x14, 0x01, 0x00}. Passed by value.
struct WersjaProgramu
{
    unsigned char bajt[3] = {0, 0, 0};
};

#endif // WERSJAPROGRAMU_H

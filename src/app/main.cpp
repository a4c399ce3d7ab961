/*
 * Runs the main window's event loop and returns its exit code.
 */
#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    int wynik = 0;
    {
        MainWindow okno;
        okno.show();
        wynik = aplikacja.exec();
    }
    return wynik;
}

/*
 * Runs korbesk::Form1 as the program's single window.
 */
#include "form1.h"

#include "application.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunSingleWindowProgram<korbesk::Form1>(app);
}

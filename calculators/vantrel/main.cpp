/*
 * Creates the Qt application and runs it with the Vantrel window.
 */
#include "form1.h"

#include "application.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunSingleWindowProgram<vantrel::Form1>(app);
}

/*
 * Creates the Qt application and runs it with the Mirtago window.
 */
#include "application.h"
#include "mirtago.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunSingleWindowProgram<mirtago::Form1>(app);
}

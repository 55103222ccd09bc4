/*
 * Creates the Qt application and runs it with the Pelunda window.
 */
#include "application.h"
#include "pelunda.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunSingleWindowProgram<pelunda::Form1>(app);
}

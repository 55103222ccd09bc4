/*
 * Runs the worked-solution window with Mirtago's design as a program.
 */
#include "design.h"

#include "application.h"
#include "shared/workedsolution/form1.h"

int main(int argc, char *argv[])
{
    // Qt needs the application object before any widget is created.
    QApplication app(argc, argv);
    return RunSingleWindowProgram<workedsolution::Form1>(app, mirtago::Design);
}

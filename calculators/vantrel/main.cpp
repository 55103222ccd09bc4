/*
 * Runs the shared two-method window, built from this program's design, until the event loop ends.
 */
#include "design.h"

#include "application.h"
#include "shared/twomethods/form1.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunSingleWindowProgram<twomethods::Form1>(app, vantrel::Design);
}

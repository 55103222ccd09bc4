#include "application.h"
#include "quizrun.h"
#include "seededgenerator.h"
#include "systemtimeofday.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    // Only one window of the quiz is visible at a time, so closing it closes the last visible
    // window and ends the program: no hidden window could ever be shown again.
    QApplication::setQuitOnLastWindowClosed(true);

    SystemTimeOfDay clock;
    SeededGenerator random;
    QuizRun run(clock, random);
    run.Start();
    return app.exec();
}

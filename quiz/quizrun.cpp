/*
 * Creates the eight windows on demand and hands out the same object on later calls, so flags and
 * counts kept in a window last for the whole run.
 */
#include "quizrun.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"

namespace {

// Fills the slot on the first call only; the window receives the run so that it can reach the
// others.
template <class Window> Window &instance(std::unique_ptr<Window> &slot, QuizRun &run)
{
    if (!slot)
        slot = std::make_unique<Window>(run);
    return *slot;
}

} // namespace

QuizRun::QuizRun(TimeOfDay &clock, RandomGenerator &random) : timeOfDay(clock), generator(random) {}

// Defined here because unique_ptr needs the complete window types to delete them.
QuizRun::~QuizRun() = default;

void QuizRun::Start()
{
    form1().ShowModeless();
}

Form1 &QuizRun::form1()
{
    return instance(registration, *this);
}

Form2 &QuizRun::form2()
{
    return instance(task1, *this);
}

Form3 &QuizRun::form3()
{
    return instance(registrationError, *this);
}

Form4 &QuizRun::form4()
{
    return instance(results, *this);
}

Form5 &QuizRun::form5()
{
    return instance(task2, *this);
}

Form6 &QuizRun::form6()
{
    return instance(task3, *this);
}

Form7 &QuizRun::form7()
{
    return instance(task4, *this);
}

Form8 &QuizRun::form8()
{
    return instance(task5, *this);
}

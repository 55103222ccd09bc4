/*
 * Finds, types into and clicks the quiz's widgets on behalf of the tests. registerPupil starts the
 * quiz proper and answer moves it on by one task, while taskWindow and flagOf turn a task number
 * into its window or flag. visibleWindows and existingWindows share one listing, so a test can
 * tell a hidden window from one not yet created.
 */
#include "quizdriver.h"

#include "form1.h"
#include "form2.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "quizrun.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace quizdriver {

float rGiving(int whole, double scale, double offset)
{
    // A float below 1 holds any multiple of 2^-24 exactly, so the cast loses nothing. For whole 4,
    // scale 10 and offset 1 the middle is (4 - 1 + 0.5) / 10 = 0.35, and 0.35 * 10 + 1 = 4.5
    // floors to 4.
    constexpr double steps = 1 << 24;
    const double middle = (whole - offset + 0.5) / scale;
    return float(std::round(middle * steps) / steps);
}

namespace {

QStringList windowNames(bool visibleOnly)
{
    QStringList names;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName().startsWith(u"Form") && (!visibleOnly || widget->isVisible()))
            names << widget->objectName();
    }
    // Qt promises no order for top-level widgets; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QStringList visibleWindows()
{
    return windowNames(true);
}

QStringList existingWindows()
{
    return windowNames(false);
}

void registerPupil(Form1 &registration, const QString &surname, const QString &name,
                   const QString &form)
{
    type(registration.Text1, surname);
    type(registration.Text2, name);
    type(registration.Text3, form);
    QTest::mouseClick(registration.Command1, Qt::LeftButton);
}

void answer(TaskWindow &task, const QString &typed)
{
    type(task.Text1, typed);
    QTest::mouseClick(task.Command2, Qt::LeftButton);
}

TaskWindow &taskWindow(QuizRun &run, int task)
{
    switch (task) {
    case 1:
        return run.form2();
    case 2:
        return run.form5();
    case 3:
        return run.form6();
    case 4:
        return run.form7();
    default:
        return run.form8();
    }
}

std::uint8_t flagOf(QuizRun &run, int task)
{
    switch (task) {
    case 1:
        return run.form2().Flag1;
    case 2:
        return run.form5().Flag2;
    case 3:
        return run.form6().Flag3;
    case 4:
        return run.form7().Flag4;
    default:
        return run.form8().Flag5;
    }
}

QList<float> drawnValues(QuizRun &run, int task)
{
    return taskWindow(run, task).drawnValues();
}

} // namespace quizdriver

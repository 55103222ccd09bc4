/*
 * Collects the pupil's details and starts the quiz. A press of the button resets the count, copies
 * the three boxes into the fields and opens one of two windows, depending on whether the
 * registration is complete. The window then hides itself, and its fields keep their values.
 */
#include "form1.h"

#include "controls.h"
#include "form2.h"
#include "form3.h"
#include "quizrun.h"
#include "registration.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const look::FontSpec Font{look::ComicSans, 18};

} // namespace

Form1::Form1(QuizRun &run)
    : FormWindow(QStringLiteral("Kvarnis"), {14085, 5595}, Placement::CentredOnScreen),
      Label4(controls::addLabel(this, "Label4", {600, 360, 9135, 735},
                                QStringLiteral("Kvarnis по теме \"Проценты\""), Font, look::Red,
                                Qt::AlignHCenter)),
      Label1(controls::addLabel(this, "Label1", {720, 1560, 2055, 735}, QStringLiteral("Фамилия"),
                                Font, look::Red, Qt::AlignRight)),
      Text1(controls::addTextBox(this, "Text1", {3240, 1440, 3015, 855}, Font, look::Blue,
                                 Qt::AlignHCenter)),
      Label2(controls::addLabel(this, "Label2", {720, 2760, 2055, 735}, QStringLiteral("Имя"), Font,
                                look::Red, Qt::AlignRight)),
      Text2(controls::addTextBox(this, "Text2", {3240, 2640, 3015, 855}, Font, look::Blue,
                                 Qt::AlignHCenter)),
      Label3(controls::addLabel(this, "Label3", {720, 3960, 2055, 735}, QStringLiteral("Класс"),
                                Font, look::Red, Qt::AlignRight)),
      Text3(controls::addTextBox(this, "Text3", {3240, 3840, 3015, 855}, Font, look::Blue,
                                 Qt::AlignHCenter)),
      Command1(
          controls::addButton(this, "Command1", {6600, 3840, 2415, 855}, QStringLiteral("Начать"))),
      Picture1(controls::addPicture(this, "Picture1", {9480, 600, 4065, 4320},
                                    QStringLiteral(":/pictures/kvarnis/registration.svg"))),
      run(run)
{
    setObjectName(QStringLiteral("Form1"));
    // Needs all controls to exist, because it first clears the focus policy of every direct child.
    // That also turns the picture, built without focus, into the last stop.
    setTabStops({Text1, Text2, Text3, Command1, Picture1});
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    // Reset on each press, so registering again does not carry over an earlier count.
    N = 0;
    Fio = Text1->text();
    Nm = Text2->text();
    Cl = Text3->text();
    // The next window is shown while this one is still visible, and this one hidden after.
    if (IsRegistrationIncomplete(Fio, Nm, Cl))
        run.form3().ShowModeless();
    else
        run.form2().ShowModeless();
    hide();
}

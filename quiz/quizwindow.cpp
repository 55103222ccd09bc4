/*
 * Turns the roles of the quiz's controls, such as field label, prompt or answer box, into calls
 * that fix face, colour and alignment. The windows derived from QuizWindow name a role and give
 * only a place and, where needed, a caption. A change to a role here therefore reaches each window
 * that uses it.
 */
#include "quizwindow.h"

#include "controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace look;

namespace {

// The faces of the roles, one row each; every colour is look's red or blue.
constexpr FontSpec RegistrationFont{ComicSans, 18};
// Shared by a task's title and its prompt, which differ in alignment only.
constexpr FontSpec TaskCaptionFont{ComicSans, 14.25};
// Shared by the task's text and the typed answer, told apart by colour: blue for the text, red for
// the answer.
constexpr FontSpec TaskFont{SansSerif, 13.5};
// For the heading alone; the lines below it use RegistrationFont.
constexpr FontSpec ResultsHeadingFont{ComicSans, 24};

} // namespace

QuizWindow::QuizWindow(const QString &caption, TwipsSize clientSize)
    : FormWindow(caption, clientSize, Placement::CentredOnScreen)
{}

QLabel *QuizWindow::heading(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, RegistrationFont, Red, Qt::AlignHCenter);
}

QLabel *QuizWindow::fieldLabel(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, RegistrationFont, Red, Qt::AlignRight);
}

QLineEdit *QuizWindow::entryBox(const char *name, TwipsRect place)
{
    return controls::addTextBox(this, name, place, RegistrationFont, Blue, Qt::AlignHCenter);
}

// Looks the same as heading for now, but is a role of its own, so either can change alone.
QLabel *QuizWindow::message(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, RegistrationFont, Red, Qt::AlignHCenter);
}

QLabel *QuizWindow::taskTitle(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, TaskCaptionFont, Red, Qt::AlignLeft);
}

// Takes no caption, since the text contains numbers that are drawn at run time.
QLabel *QuizWindow::taskText(const char *name, TwipsRect place)
{
    return controls::addLabel(this, name, place, QString(), TaskFont, Blue, Qt::AlignLeft);
}

QLabel *QuizWindow::prompt(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, TaskCaptionFont, Red, Qt::AlignRight);
}

// Smaller and red where entryBox is large and blue, so the two are not interchangeable.
QLineEdit *QuizWindow::answerBox(const char *name, TwipsRect place)
{
    return controls::addTextBox(this, name, place, TaskFont, Red, Qt::AlignHCenter);
}

QLabel *QuizWindow::resultsHeading(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, ResultsHeadingFont, Blue,
                              Qt::AlignHCenter);
}

QLabel *QuizWindow::resultLine(const char *name, TwipsRect place)
{
    // The results repeat the registration in its face.
    return controls::addLabel(this, name, place, QString(), RegistrationFont, Red, Qt::AlignLeft);
}

// Unlike the labels and text boxes, a button gets no face, colour or alignment from this class.
QPushButton *QuizWindow::button(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addButton(this, name, place, caption);
}

QWidget *QuizWindow::picture(const char *name, TwipsRect place, const QString &resource)
{
    return controls::addPicture(this, name, place, resource);
}

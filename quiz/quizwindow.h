#pragma once

#include "formwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The window that all eight quiz windows share: centred on the screen when it first opens, with
// controls in the roles and the look of the quiz.
class QuizWindow : public FormWindow
{
protected:
    // The client area of every quiz window but the registration error.
    static constexpr look::TwipsSize ClientArea{14085, 5595};

    QuizWindow(const QString &caption, look::TwipsSize clientSize);

    // Registration and its error.
    QLabel *heading(const char *name, look::TwipsRect place, const QString &caption);
    QLabel *fieldLabel(const char *name, look::TwipsRect place, const QString &caption);
    QLineEdit *entryBox(const char *name, look::TwipsRect place);
    QLabel *message(const char *name, look::TwipsRect place, const QString &caption);

    // The task windows.
    QLabel *taskTitle(const char *name, look::TwipsRect place, const QString &caption);
    // Empty until the window's Load writes the task.
    QLabel *taskText(const char *name, look::TwipsRect place);
    QLabel *prompt(const char *name, look::TwipsRect place, const QString &caption);
    QLineEdit *answerBox(const char *name, look::TwipsRect place);

    // The results.
    QLabel *resultsHeading(const char *name, look::TwipsRect place, const QString &caption);
    // Empty until the window's Load writes it.
    QLabel *resultLine(const char *name, look::TwipsRect place);

    QPushButton *button(const char *name, look::TwipsRect place, const QString &caption);
    QWidget *picture(const char *name, look::TwipsRect place, const QString &resource);
};

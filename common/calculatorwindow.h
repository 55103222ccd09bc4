#pragma once

#include "formwindow.h"
#include "pressresult.h"

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;

// The window that every calculator shares: opened where the window system places new windows,
// with controls in the roles and the look that all calculators have in common.
class CalculatorWindow : public FormWindow
{
public:
    CalculatorWindow(const QString &caption, look::TwipsSize clientSize);

protected:
    QLabel *heading(const char *name, look::TwipsRect place, const QString &caption);
    QLabel *inputLabel(const char *name, look::TwipsRect place, const QString &caption,
                       Qt::Alignment alignment = Qt::AlignRight);
    QLabel *resultLabel(const char *name, look::TwipsRect place, const QString &caption,
                        Qt::Alignment alignment = Qt::AlignRight);
    QLineEdit *inputBox(const char *name, look::TwipsRect place);
    // Answer boxes are 13.5 points in the worked-solution calculators, 18 in the class ones.
    QLineEdit *answerBox(const char *name, look::TwipsRect place, qreal points = 13.5);
    // A line of the worked solution: an editable box without border, on the window's yellow.
    QLineEdit *solutionLine(const char *name, look::TwipsRect place);
    QPushButton *button(const char *name, look::TwipsRect place, const QString &caption);
    QWidget *image(const char *name, look::TwipsRect place, const QString &resource);

    // Finishes a press: a rejection shows the input-error box and changes no box; otherwise each
    // text replaces the whole text of its box, in order, and shows from its start.
    void showPressResult(const PressResult &result, std::initializer_list<QLineEdit *> outputs);
};

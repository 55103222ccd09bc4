/*
 * Gives windows their controls by role: each role method adds its font and colour to the caller's
 * name and place and passes them on to the builders in controls. The controls are created on this
 * window, and the returned pointers let a derived window read its inputs and list its outputs.
 * Once a press is worked out, showPressResult either reports the rejection or writes the texts
 * into those outputs.
 */
#include "calculatorwindow.h"

#include "controls.h"
#include "inputerror.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace look;

namespace {

// The roles' looks, one row each, as every calculator shares them.
constexpr FontSpec HeadingFont{ComicSans, 18, Bold};
// Prompts and results share this font and differ only in colour, so a change here moves both.
constexpr FontSpec LabelFont{ComicSans, 14.25, Bold};
// Applies to input boxes only; answerBox builds its own font because its size comes from the
// caller.
constexpr FontSpec BoxFont{SansSerif, 13.5};
constexpr FontSpec SolutionFont{ComicSans, 12};

} // namespace

CalculatorWindow::CalculatorWindow(const QString &caption, TwipsSize clientSize)
    : FormWindow(caption, clientSize, Placement::ByWindowSystem)
{}

QLabel *CalculatorWindow::heading(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addLabel(this, name, place, caption, HeadingFont, Red, Qt::AlignHCenter);
}

QLabel *CalculatorWindow::inputLabel(const char *name, TwipsRect place, const QString &caption,
                                     Qt::Alignment alignment)
{
    return controls::addLabel(this, name, place, caption, LabelFont, Blue, alignment);
}

QLabel *CalculatorWindow::resultLabel(const char *name, TwipsRect place, const QString &caption,
                                      Qt::Alignment alignment)
{
    return controls::addLabel(this, name, place, caption, LabelFont, Red, alignment);
}

QLineEdit *CalculatorWindow::inputBox(const char *name, TwipsRect place)
{
    return controls::addTextBox(this, name, place, BoxFont, Blue, Qt::AlignHCenter);
}

QLineEdit *CalculatorWindow::answerBox(const char *name, TwipsRect place, qreal points)
{
    return controls::addTextBox(this, name, place, FontSpec{SansSerif, points}, Red,
                                Qt::AlignHCenter);
}

QLineEdit *CalculatorWindow::solutionLine(const char *name, TwipsRect place)
{
    // The colour is read from the window's palette when the line is created, so solution text
    // looks like ordinary text rather than blue input or a red answer.
    QLineEdit *line = controls::addTextBox(this, name, place, SolutionFont,
                                           palette().color(QPalette::Text), Qt::AlignHCenter);
    line->setFrame(false);
    // Starting from the line's own palette keeps the text colour that addTextBox has just set.
    QPalette yellow = line->palette();
    // A line edit paints its background with the Base role, so setting Window here would not turn
    // it yellow.
    yellow.setColor(QPalette::Base, Yellow);
    line->setPalette(yellow);
    return line;
}

QPushButton *CalculatorWindow::button(const char *name, TwipsRect place, const QString &caption)
{
    return controls::addButton(this, name, place, caption);
}

QWidget *CalculatorWindow::image(const char *name, TwipsRect place, const QString &resource)
{
    return controls::addPicture(this, name, place, resource);
}

void CalculatorWindow::showPressResult(const PressResult &result,
                                       std::initializer_list<QLineEdit *> outputs)
{
    // Leaving before the loop keeps the answers of the previous press on screen.
    if (!result) {
        ShowInputError(this);
        return;
    }
    // Release builds drop this check, and the loop below is bounded by the boxes alone, so callers
    // must list exactly one box per text.
    Q_ASSERT(qsizetype(outputs.size()) == result->size());
    auto text = result->cbegin();
    for (QLineEdit *box : outputs) {
        box->setText(*text++);
        // Written, a text shows its beginning: one longer than its box loses its end from view,
        // never its leading digits. Qt leaves the caret, and so the view, at the end.
        box->setCursorPosition(0);
    }
}

// Builders for the few kinds of control that the windows are designed from, so that a window's
// constructor reads like its design table: one call per row, place and size in twips.
#pragma once

#include "look.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {

// A label shows its caption wrapped at word boundaries within its own area, on the window's
// yellow; labels never take the focus.
QLabel *addLabel(QWidget *window, const char *name, look::TwipsRect place, const QString &caption,
                 const look::FontSpec &font, const QColor &textColour, Qt::Alignment horizontal);

// A single-line text box with the toolkit's border and background, empty, with no length limit.
QLineEdit *addTextBox(QWidget *window, const char *name, look::TwipsRect place,
                      const look::FontSpec &font, const QColor &textColour,
                      Qt::Alignment horizontal);

// A push button in the toolkit's own look, its caption in the designed button face; Space and
// Enter press it when it has the focus, and it is never a default button, so Enter in a text box
// presses nothing.
QPushButton *addButton(QWidget *window, const char *name, look::TwipsRect place,
                       const QString &caption);

// A picture drawn from an SVG resource to the full size of the control: both the image that
// stretches its picture and the picture box that is sized to its picture. It takes the focus only
// where the window puts it in its Tab order.
QWidget *addPicture(QWidget *window, const char *name, look::TwipsRect place,
                    const QString &resource);

} // namespace controls

/*
 * Creates controls with one shared sequence: construct on the given window, name, place in pixels
 * and, for labels and text boxes, style. The window becomes the Qt parent and deletes the control
 * with itself, so callers must not delete the returned pointer while the window still owns it.
 * Controls added before the window is shown appear with it; one added later needs its own show().
 */
#include "controls.h"

#include "picture.h"
#include "pushbutton.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace controls {

namespace {

void setTextColour(QWidget *control, QPalette::ColorRole role, const QColor &colour)
{
    // Editing a copy of the current palette leaves the other roles as they were. The caller picks
    // the role because labels draw text with WindowText and line edits with Text.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace

QLabel *addLabel(QWidget *window, const char *name, look::TwipsRect place, const QString &caption,
                 const look::FontSpec &font, const QColor &textColour, Qt::Alignment horizontal)
{
    auto *label = new QLabel(caption, window);
    label->setObjectName(QLatin1StringView(name));
    // At 15 twips a pixel, a width of 1500 becomes 100 pixels.
    label->setGeometry(place.toPixels());
    label->setFont(font.toFont());
    setTextColour(label, QPalette::WindowText, textColour);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);
    // By default a label guesses the format, and a caption containing tags could be drawn as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLineEdit *addTextBox(QWidget *window, const char *name, look::TwipsRect place,
                      const look::FontSpec &font, const QColor &textColour,
                      Qt::Alignment horizontal)
{
    auto *box = new QLineEdit(window);
    box->setObjectName(QLatin1StringView(name));
    box->setGeometry(place.toPixels());
    box->setFont(font.toFont());
    setTextColour(box, QPalette::Text, textColour);
    box->setAlignment(horizontal | Qt::AlignVCenter);
    // QLineEdit's own limit is 32767 characters; the design sets none, so lift it.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPushButton *addButton(QWidget *window, const char *name, look::TwipsRect place,
                       const QString &caption)
{
    // The button receives its pixel rectangle in the constructor, so no setGeometry call follows.
    auto *button = new PushButton(caption, place.toPixels(), window);
    button->setObjectName(QLatin1StringView(name));
    return button;
}

QWidget *addPicture(QWidget *window, const char *name, look::TwipsRect place,
                    const QString &resource)
{
    auto *picture = new Picture(resource, window);
    picture->setObjectName(QLatin1StringView(name));
    picture->setGeometry(place.toPixels());
    return picture;
}

} // namespace controls

#include "pushbutton.h"

#include "look.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The designs' buttons were sized for their captions in this face.
constexpr look::FontSpec CaptionFont{look::SansSerif, 8};
constexpr qreal FontStep = 0.25;
// Smaller than this a caption is no longer legible; it then stays clipped at this size.
constexpr qreal SmallestPoints = 5;

} // namespace

PushButton::PushButton(const QString &caption, const QRect &place, QWidget *parent)
    : QPushButton(caption, parent)
{
    setGeometry(place);
    fitCaption();
    // Never a default button, so Enter in a text box presses nothing.
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key presses once, as Space does: the next window's button must not be pressed
        // by the same key.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // The room for the caption is the style's to decide.
    if (event->type() == QEvent::StyleChange)
        fitCaption();
}

void PushButton::fitCaption()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QFont caption = CaptionFont.toFont();
    for (;;) {
        const QSize needed = QFontMetrics(caption).size(Qt::TextShowMnemonic, text());
        if ((needed.width() <= room.width() && needed.height() <= room.height()) ||
            caption.pointSizeF() - FontStep < SmallestPoints)
            break;
        caption.setPointSizeF(caption.pointSizeF() - FontStep);
    }
    setFont(caption);
}

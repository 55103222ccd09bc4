#include "textroom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace testsupport {

int textRoom(const QLineEdit &box)
{
    // The option QLineEdit paints with, short of its protected initStyleOption().
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

QString textOverflow(const QLineEdit &box, const QString &text)
{
    const int needed = QFontMetrics(box.font()).horizontalAdvance(text);
    const int room = textRoom(box);
    if (needed <= room)
        return QString();
    // One pass, so that a % in the text is not taken for a place of its own.
    return QStringLiteral("%1 needs %2 px for \"%3\", has %4")
        .arg(box.objectName(), QString::number(needed), text, QString::number(room));
}

QRect captionRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

} // namespace testsupport

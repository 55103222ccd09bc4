// The room that a control gives its text, measured as the control measures it when it paints.
#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;
class QLineEdit;

namespace testsupport {

// The width in which a line box draws its text without scrolling it: its contents inside the
// frame, less the text margins and the 2 px that QLineEdit keeps clear on either side.
int textRoom(const QLineEdit &box);

// Why `text` would not fit unscrolled in `box`, naming the box and both widths; empty when it
// fits. For QVERIFY2.
QString textOverflow(const QLineEdit &box, const QString &text);

// The rectangle that the style draws a button's caption centred in; a wider caption loses its
// first and last letters.
QRect captionRoom(const QAbstractButton &button);

} // namespace testsupport

#pragma once

#include <QMap>
#include <QString>

class QLineEdit;
class QWidget;

namespace testsupport {

// Replaces a box's text the way a user does: click into it, select everything, type the new text
// (any characters, not only those on an American keyboard).
void retype(QLineEdit *box, const QString &text);

// The text of every text box of the window, by object name.
QMap<QString, QString> boxTexts(const QWidget &window);

} // namespace testsupport

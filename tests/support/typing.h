#pragma once

#include <QMap>
#include <QString>

class QLineEdit;
class QWidget;

namespace testsupport {

// Types a text into a box key by key at its cursor, the way a keyboard does: any characters, not
// only those on an American keyboard.
void type(QLineEdit *box, const QString &text);

// Replaces a box's text the way a user does: click into it, select everything, type the new text.
void retype(QLineEdit *box, const QString &text);

// The text of every text box of the window, by object name.
QMap<QString, QString> boxTexts(const QWidget &window);

} // namespace testsupport

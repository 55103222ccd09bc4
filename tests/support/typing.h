#pragma once

#include <QAnyStringView>
#include <QMap>
#include <QString>

class QLineEdit;
class QWidget;

namespace testsupport {

// Texts of a window's boxes by object name.
using BoxTexts = QMap<QString, QString>;

// Types a text into a box key by key at its cursor, the way a keyboard does: any characters, not
// only those on an American keyboard.
void type(QLineEdit *box, const QString &text);

// Replaces a box's text the way a user does: click into it, select everything, type the new text.
void retype(QLineEdit *box, const QString &text);

// The text of every text box of the window, by object name.
BoxTexts boxTexts(const QWidget &window);

// A press as a user makes it: retypes each named box, in the order of the names, then clicks the
// button.
void press(const QWidget &window, const BoxTexts &typed, QAnyStringView button = u"Command1");

// The same for the calculators with two inputs: `first` into Text1, `second` into Text2, then
// Command1.
void press(const QWidget &window, const QString &first, const QString &second);

} // namespace testsupport

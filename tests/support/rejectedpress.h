#pragma once

#include <QAnyStringView>
#include <QString>

class QWidget;

namespace testsupport {

// Why clicking the named button of `window` is not a press that the calculators reject: their
// input-error box over the window (stop icon, the one OK button, its title and prompt, modal),
// dismissed by the user, and every box of the window holding the text it held before. Empty when
// it is. For QVERIFY2.
QString rejectedPressMismatch(const QWidget &window, QAnyStringView button = u"Command1");

} // namespace testsupport

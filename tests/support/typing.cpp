/*
 * Sends synthetic key and mouse events through QTest, so input passes through the widgets' own
 * event handling instead of setText(). press() builds on retype(), which builds on type(), and
 * boxTexts() reads the contents back.
 */
#include "typing.h"

#include "namedcontrol.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

void type(QLineEdit *box, const QString &text)
{
    // QTest::keyClicks takes only ASCII; a key event that carries its text is what a keyboard
    // layout produces for any other character (Cyrillic, «№»).
    for (const QChar character : text) {
        if (character.unicode() < 0x80 && character.isPrint())
            QTest::keyClick(box, char(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

void retype(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    // Needed for an empty text: type() then sends no key at all, and the selected old text would
    // stay in the box.
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, text);
}

BoxTexts boxTexts(const QWidget &window)
{
    BoxTexts texts;
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        texts.insert(box->objectName(), box->text());
    return texts;
}

void press(const QWidget &window, const BoxTexts &typed, QAnyStringView button)
{
    // QMap iterates in key order, so Text1 is typed before Text2 however the caller lists them.
    for (auto [name, text] : typed.asKeyValueRange())
        retype(control<QLineEdit>(window, name), text);
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

void press(const QWidget &window, const QString &first, const QString &second)
{
    press(window, {{QStringLiteral("Text1"), first}, {QStringLiteral("Text2"), second}});
}

} // namespace testsupport

#include "typing.h"

#include <QLineEdit>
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
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, text);
}

QMap<QString, QString> boxTexts(const QWidget &window)
{
    QMap<QString, QString> texts;
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        texts.insert(box->objectName(), box->text());
    return texts;
}

} // namespace testsupport

#include "typing.h"

#include <QLineEdit>
#include <QTest>

namespace testsupport {

void retype(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QMap<QString, QString> boxTexts(const QWidget &window)
{
    QMap<QString, QString> texts;
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        texts.insert(box->objectName(), box->text());
    return texts;
}

} // namespace testsupport

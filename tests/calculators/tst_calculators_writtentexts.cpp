// What a press writes is shown from its start in every calculator: a text wider than its box
// loses its end from view, never its leading digits or words.
#include "application.h"
#include "doravel/design.h"
#include "korbesk/design.h"
#include "lisnoya/form1.h"
#include "mirtago/design.h"
#include "pelunda/design.h"
#include "shared/twomethods/form1.h"
#include "shared/workedsolution/form1.h"
#include "tesmola/form1.h"
#include "vantrel/design.h"

#include "namedcontrol.h"
#include "shownwindow.h"
#include "textroom.h"
#include "typing.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using OpenWindow = std::function<std::unique_ptr<FormWindow>()>;
// Typed texts by box name, in typing order.
using Typed = QList<std::pair<QString, QString>>;

// A window as its program's main() builds it, shown.
template <class Window, const auto &...design> OpenWindow opener()
{
    return testsupport::shownWindow<Window, design...>;
}

} // namespace

Q_DECLARE_METATYPE(OpenWindow)

class CalculatorsWrittenTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(*qApp); }
    void showFromTheirStart_data();
    void showFromTheirStart();
};

void CalculatorsWrittenTextsTest::showFromTheirStart_data()
{
    QTest::addColumn<OpenWindow>("openWindow");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("button");
    // Whether some written text is wider than its box, so that the row shows the cut.
    QTest::addColumn<bool>("overflows");

    const auto two = [](const QString &first, const QString &second) {
        return Typed{{u"Text1"_s, first}, {u"Text2"_s, second}};
    };
    QTest::newRow("Vantrel method 1: answer «1388,8125», a long third line")
        << opener<twomethods::Form1, vantrel::Design>() << two(u"1234.5"_s, u"12.5"_s)
        << u"Command1"_s << true;
    QTest::newRow("Vantrel method 2") << opener<twomethods::Form1, vantrel::Design>()
                                      << two(u"1234.5"_s, u"12.5"_s) << u"Command2"_s << true;
    QTest::newRow("Korbesk method 1: answer «114,19125»")
        << opener<twomethods::Form1, korbesk::Design>() << two(u"123.45"_s, u"7.5"_s)
        << u"Command1"_s << true;
    QTest::newRow("Korbesk method 2") << opener<twomethods::Form1, korbesk::Design>()
                                      << two(u"123.45"_s, u"7.5"_s) << u"Command2"_s << true;
    QTest::newRow("Mirtago: the second line of 1234 and 17")
        << opener<workedsolution::Form1, mirtago::Design>() << two(u"1234"_s, u"17"_s)
        << u"Command1"_s << true;
    QTest::newRow("Pelunda: long typed numbers")
        << opener<workedsolution::Form1, pelunda::Design>() << two(u"123456.789"_s, u"12.3456789"_s)
        << u"Command1"_s << true;
    QTest::newRow("Doravel: long typed numbers")
        << opener<workedsolution::Form1, doravel::Design>()
        << two(u"3.14159265358979323846"_s, u"2.71828182845904523536"_s) << u"Command1"_s << true;
    QTest::newRow("Tesmola") << opener<tesmola::Form1>()
                             << Typed{{u"Text1"_s, u"25"_s},
                                      {u"Text2"_s, u"5"_s},
                                      {u"Text3"_s, u"10"_s},
                                      {u"Text4"_s, u"7"_s},
                                      {u"Text5"_s, u"3"_s}}
                             << u"Command1"_s << false;
    QTest::newRow("Lisnoya") << opener<lisnoya::Form1>()
                             << Typed{{u"Text1"_s, u"30"_s},
                                      {u"Text2"_s, u"12"_s},
                                      {u"Text3"_s, u"10"_s},
                                      {u"Text4"_s, u"8"_s}}
                             << u"Command1"_s << false;
}

void CalculatorsWrittenTextsTest::showFromTheirStart()
{
    QFETCH(OpenWindow, openWindow);
    QFETCH(Typed, typed);
    QFETCH(QString, button);
    QFETCH(bool, overflows);

    const std::unique_ptr<FormWindow> window = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList typedNames;
    for (const auto &[name, text] : typed) {
        testsupport::retype(testsupport::control<QLineEdit>(*window, name), text);
        typedNames << name;
    }
    // Paint once before the press, so that the boxes start from the view a user had.
    window->grab();
    QTest::mouseClick(testsupport::control<QPushButton>(*window, button), Qt::LeftButton);

    bool sawOverflow = false;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (typedNames.contains(box->objectName()) || box->text().isEmpty())
            continue;
        const QByteArray what = (box->objectName() + u": "_s + box->text()).toUtf8();
        QVERIFY2(box->cursorPosition() == 0, what.constData());
        // A box works out which part of its text it shows when it paints.
        box->grab();
        // The caret stands before the first character: that character is the first one drawn.
        const int left = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY2(box->cursorPositionAt(QPoint(left + 1, box->height() / 2)) == 0, what.constData());
        if (QFontMetrics(box->font()).horizontalAdvance(box->text()) >
            testsupport::textRoom(*box)) {
            sawOverflow = true;
            // The end is what is out of view.
            QVERIFY2(box->cursorPositionAt(QPoint(box->width() - 2, box->height() / 2)) <
                         box->text().size(),
                     what.constData());
        }
    }
    QCOMPARE(sawOverflow, overflows);
}

QTEST_MAIN(CalculatorsWrittenTextsTest)
#include "tst_calculators_writtentexts.moc"

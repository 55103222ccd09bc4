// The suite's push button: the keys that press it, and a caption that is drawn smaller only as
// far as it must be to fit.
#include "application.h"
#include "controls.h"
#include "fonts.h"
#include "look.h"
#include "textroom.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::captionRoom;

// The slots work in pairs: each _data slot fills the table whose rows are fed one at a time to the
// slot of the same name.
class LookPushButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // QTEST_MAIN has already built the application that qApp points to; it is prepared once here,
    // before any button is made.
    void initTestCase() { PrepareApplication(*qApp); }
    void keys_data();
    void keys();
    void captionFits_data();
    void captionFits();
};

// The last column is the number of clicks that one press and release must give. The keypad row
// carries KeypadModifier, as a real keypad sends it, so a rule that refuses every modifier because
// of Ctrl+Return would fail there.
void LookPushButtonTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("presses");

    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << 1;
    QTest::newRow("held Return repeats nothing")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false << 0;
}

void LookPushButtonTest::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, presses);

    QWidget window;
    QPushButton *button =
        controls::addButton(&window, "Command1", {240, 240, 1815, 495}, u"Решение"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    // The spy is attached before the first event, so its count starts at zero for each row.
    QSignalSpy clicked(button, &QPushButton::clicked);

    // QTest::keyClick cannot mark a key as held, so the events are sent as the keyboard sends them.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    // A press alone would not do: QPushButton clicks on Space only when the key is released.
    // sendEvent delivers at once, so the count is final when it is compared, and a key handled on
    // both events would show as 2.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    QCOMPARE(clicked.count(), presses);
}

// The last column says whether the caption must drop below 8 points. The same long caption is
// tried at 1500 and 1200 twips, so the shrinking is checked at two widths.
void LookPushButtonTest::captionFits_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<bool>("smaller");

    QTest::newRow("fits at 8 points") << u"Решение"_s << 1815 << false;
    QTest::newRow("a long caption in a narrow button")
        << u"Посмотреть результаты"_s << 1500 << true;
    QTest::newRow("a narrower one still") << u"Посмотреть результаты"_s << 1200 << true;
}

void LookPushButtonTest::captionFits()
{
    QFETCH(QString, caption);
    QFETCH(int, widthTwips);
    QFETCH(bool, smaller);

    QWidget window;
    const look::TwipsRect place{240, 240, widthTwips, 615};
    QPushButton *button = controls::addButton(&window, "Command2", place, caption);
    // The button keeps its designed place and size.
    QCOMPARE(button->geometry(), place.toPixels());
    QCOMPARE(button->font().family(), FamilyFor(look::SansSerif));

    // The room for the text is narrower than or equal to what the button offers, so the caption is
    // measured against captionRoom and with the font the button ended up with.
    const QRect room = captionRoom(*button);
    QVERIFY(button->fontMetrics().horizontalAdvance(caption) <= room.width());
    const qreal points = button->font().pointSizeF();
    // Checks both directions: a caption that fits must not be shrunk, and one that does not fit
    // must be.
    QCOMPARE(points < 8, smaller);
    if (points < 8) {
        // A quarter point larger would not fit: smaller only as far as needed.
        QFont larger = button->font();
        // If the button settled on 6.5 points, for example, the caption at 6.75 must be wider than
        // the room. The button may therefore not shrink in steps coarser than a quarter point.
        larger.setPointSizeF(points + 0.25);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(caption) > room.width());
    }
}

QTEST_MAIN(LookPushButtonTest)
#include "tst_look_pushbutton.moc"

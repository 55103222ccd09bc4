/*
 * Opens the windows of the two calculators and checks them through their named controls. Each test
 * after initTestCase takes a calculator name from its data table and gets a new window from
 * shownWindow, so no typed text carries over between rows. BoxTexts, a map from box name to text,
 * serves both as what to type and as what to expect. The tests cover results and refusals, then
 * whether texts fit, captions, tab order, fonts and colours, window size and the picture.
 */
#include "fonts.h"
#include "lisnoya/form1.h"
#include "look.h"
#include "tesmola/form1.h"

#include "application.h"
#include "lookchecks.h"
#include "modalwatcher.h"
#include "namedcontrol.h"
#include "numbertexts.h"
#include "picture.h"
#include "rejectedpress.h"
#include "shownwindow.h"
#include "textroom.h"
#include "typing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using testsupport::boxTexts;
using testsupport::BoxTexts;
using testsupport::control;
using testsupport::press;

namespace {

// Hands either window over through their common base type. The caller owns it, so the window is
// destroyed when the test function ends. A name other than Tesmola opens Lisnoya.
std::unique_ptr<CalculatorWindow> shownWindow(const QString &calculator)
{
    if (calculator == u"Tesmola")
        return testsupport::shownWindow<tesmola::Form1>();
    return testsupport::shownWindow<lisnoya::Form1>();
}

// A valid entry, since 6 + 9 + 8 + 2 is 25. It is used both as the worked example and as the
// earlier press that comes before a rejected one.
const BoxTexts tesmolaExample{{u"Text1"_s, u"25"_s},
                              {u"Text2"_s, u"6"_s},
                              {u"Text3"_s, u"9"_s},
                              {u"Text4"_s, u"8"_s},
                              {u"Text5"_s, u"2"_s}};
// 12 + 15 + 3 is 30. Text5 is absent because in this window it holds a result, while in Tesmola it
// takes the count of marks 2.
const BoxTexts lisnoyaExample{
    {u"Text1"_s, u"30"_s}, {u"Text2"_s, u"12"_s}, {u"Text3"_s, u"15"_s}, {u"Text4"_s, u"3"_s}};

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data, which supplies its
// rows; renaming one without the other would leave the test without its table.
class ClassStatsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workedExample_data();
    void workedExample();
    void rejects_data();
    void rejects();
    void textsFit_data();
    void textsFit();
    void markAndGroupCaptions_data();
    void markAndGroupCaptions();
    void totalLabelWrapsToTwoLines_data();
    void totalLabelWrapsToTwoLines();
    void tabOrderAndFocus_data();
    void tabOrderAndFocus();
    void rolesLook_data();
    void rolesLook();
    void fixedClientSize_data();
    void fixedClientSize();
    void picture_data();
    void picture();
};

void ClassStatsWindowTest::initTestCase()
{
    // Qt Test runs this slot once, before the other tests and their data functions. The windows,
    // and the fonts and palette that rolesLook_data looks up, are therefore all met after the
    // application has been prepared.
    PrepareApplication(*qApp);
}

void ClassStatsWindowTest::workedExample_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<BoxTexts>("typed");
    QTest::addColumn<BoxTexts>("results");

    // 23 of 25 pupils is 92 % and 15 of 25 is 60 %.
    QTest::newRow("Tesmola") << u"Tesmola"_s << tesmolaExample
                             << BoxTexts{{u"Text6"_s, u" 92 %"_s}, {u"Text7"_s, u" 60 %"_s}};
    // The share of group III goes to Text5, beside its count.
    QTest::newRow("Lisnoya") << u"Lisnoya"_s << lisnoyaExample
                             << BoxTexts{{u"Text6"_s, u" 40 %"_s},
                                         {u"Text7"_s, u" 50 %"_s},
                                         {u"Text5"_s, u" 10 %"_s}};
}

void ClassStatsWindowTest::workedExample()
{
    QFETCH(QString, calculator);
    QFETCH(BoxTexts, typed);
    QFETCH(BoxTexts, results);

    const auto window = shownWindow(calculator);
    press(*window, typed);

    // The whole maps are compared, so besides the results this checks that the press leaves the
    // typed counts as they were. The result boxes have names that do not occur in typed, so insert
    // adds entries and replaces none.
    BoxTexts expected = typed;
    expected.insert(results);
    QCOMPARE(boxTexts(*window), expected);
}

void ClassStatsWindowTest::rejects_data()
{
    QTest::addColumn<QString>("calculator");
    // Texts for a valid press made first; an empty map means that the window is fresh. The typed
    // column then names just the boxes that change.
    QTest::addColumn<BoxTexts>("earlier");
    QTest::addColumn<BoxTexts>("typed");

    QTest::newRow("Tesmola: empty boxes") << u"Tesmola"_s << BoxTexts() << BoxTexts();
    // Text5 alone changes, so the counts become 6 + 9 + 8 + 1 = 24 against a total of 25, while
    // the results of the valid press are still in their boxes.
    QTest::newRow("Tesmola: counts short of the total after a valid press")
        << u"Tesmola"_s << tesmolaExample << BoxTexts{{u"Text5"_s, u"1"_s}};
    // All five inputs are replaced, because a count left from the example would break the sum by
    // itself and hide the rounding case: in double, 0.1 + 0.2 is slightly more than 0.3.
    QTest::newRow("Tesmola: 0.1 + 0.2 is not 0.3 after a valid press")
        << u"Tesmola"_s << tesmolaExample
        << BoxTexts{{u"Text1"_s, u"0.3"_s},
                    {u"Text2"_s, u"0.1"_s},
                    {u"Text3"_s, u"0.2"_s},
                    {u"Text4"_s, u"0"_s},
                    {u"Text5"_s, u"0"_s}};
    QTest::newRow("Lisnoya: total 0")
        << u"Lisnoya"_s << BoxTexts() << BoxTexts{{u"Text1"_s, u"0"_s}};
    // 12 + 15 + 2 is 29, one short of 30.
    QTest::newRow("Lisnoya: counts short of the total after a valid press")
        << u"Lisnoya"_s << lisnoyaExample << BoxTexts{{u"Text4"_s, u"2"_s}};
    // The count in Text2 equals the total, so it is the size of the numbers that matters here and
    // not a wrong sum.
    QTest::newRow("Lisnoya: total beyond the double range after a valid press")
        << u"Lisnoya"_s << lisnoyaExample
        << BoxTexts{{u"Text1"_s, testsupport::powerOfTen(400)},
                    {u"Text2"_s, testsupport::powerOfTen(400)},
                    {u"Text3"_s, u"0"_s},
                    {u"Text4"_s, u"0"_s}};
}

void ClassStatsWindowTest::rejects()
{
    QFETCH(QString, calculator);
    QFETCH(BoxTexts, earlier);
    QFETCH(BoxTexts, typed);

    const auto window = shownWindow(calculator);
    if (!earlier.isEmpty()) {
        // The earlier press has to succeed. A message box here would mean that the setup itself
        // was refused, and the test would then say nothing about a refusal after a valid press.
        const auto seen = testsupport::dismissMessageBoxDuring([&] { press(*window, earlier); });
        QVERIFY(!seen);
    }
    // Boxes not named in typed keep what the earlier press left in them, results included.
    for (auto box = typed.cbegin(); box != typed.cend(); ++box)
        testsupport::retype(control<QLineEdit>(*window, box.key()), box.value());

    // An empty string means that the refusal went as expected; otherwise the text says what
    // differed and becomes the failure message.
    const QString mismatch = testsupport::rejectedPressMismatch(*window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void ClassStatsWindowTest::textsFit_data()
{
    // Borrows the worked example's table, so a column renamed or a row added there takes effect
    // here too.
    workedExample_data();
}

void ClassStatsWindowTest::textsFit()
{
    QFETCH(QString, calculator);
    QFETCH(BoxTexts, typed);
    QFETCH(BoxTexts, results);

    const auto window = shownWindow(calculator);
    // Checked once before the press and again after it, because the result boxes get their texts
    // only from the press.
    QCOMPARE(testsupport::textsThatDoNotFit(*window), QStringList());
    QCOMPARE(testsupport::buttonsOffTheLook(*window, FamilyFor(look::SansSerif)), QStringList());

    press(*window, typed);
    QCOMPARE(testsupport::textsThatDoNotFit(*window), QStringList());
    for (const QString &name : results.keys()) {
        // Only the boxes named in results are measured with a second text; that text is passed to
        // the check and never written into the box.
        const QLineEdit *box = control<QLineEdit>(*window, name);
        // The widest share of a class whose counts are not negative fits as well.
        for (const QString &text : {box->text(), u" 100 %"_s}) {
            const QString overflow = testsupport::textOverflow(*box, text);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        }
    }
}

void ClassStatsWindowTest::markAndGroupCaptions_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    // Straight double quotes around the mark; the group numerals are Latin capital letters I.
    QTest::newRow("Tesmola mark 5") << u"Tesmola"_s << u"Label2"_s << u"\u043d\u0430 \"5\""_s;
    // The two escapes are the Cyrillic letters н and а; the second looks like a Latin a, but a
    // Latin letter there would fail the comparison.
    QTest::newRow("Tesmola mark 4") << u"Tesmola"_s << u"Label3"_s << u"\u043d\u0430 \"4\""_s;
    QTest::newRow("Tesmola mark 3") << u"Tesmola"_s << u"Label4"_s << u"\u043d\u0430 \"3\""_s;
    QTest::newRow("Tesmola mark 2") << u"Tesmola"_s << u"Label5"_s << u"\u043d\u0430 \"2\""_s;
    QTest::newRow("Lisnoya group I") << u"Lisnoya"_s << u"Label2"_s << u"I группа"_s;
    QTest::newRow("Lisnoya group II") << u"Lisnoya"_s << u"Label3"_s << u"II группа"_s;
    QTest::newRow("Lisnoya group III") << u"Lisnoya"_s << u"Label4"_s << u"III группа"_s;
}

void ClassStatsWindowTest::markAndGroupCaptions()
{
    QFETCH(QString, calculator);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    const auto window = shownWindow(calculator);
    QCOMPARE(control<QLabel>(*window, label)->text(), caption);
}

void ClassStatsWindowTest::totalLabelWrapsToTwoLines_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::newRow("Tesmola") << u"Tesmola"_s;
    QTest::newRow("Lisnoya") << u"Lisnoya"_s;
}

// Shows in three steps that the caption needs wrapping, that it breaks between its two words, and
// that both lines fit the height of the label.
void ClassStatsWindowTest::totalLabelWrapsToTwoLines()
{
    QFETCH(QString, calculator);

    const auto window = shownWindow(calculator);
    const QLabel *label = control<QLabel>(*window, u"Label1"_s);
    QCOMPARE(label->text(), u"Всего учащихся"_s);
    QVERIFY(label->wordWrap());
    // Measures with the font the label really has, so the result also holds for a substituted
    // face.
    const QFontMetrics metrics(label->font());
    const QRect area = label->contentsRect();
    // boundingRect takes alignment and text flags together in one int.
    const int alignment = int(label->alignment());
    // On a single line the caption would be wider than the label; without this the wrapping check
    // would prove nothing.
    QVERIFY(metrics.horizontalAdvance(label->text()) > area.width());
    // Compares the rectangle of the automatic wrap with that of the caption broken by hand after
    // the first word. Equal rectangles mean two lines with the break at the blank; a third line
    // would make the first one taller.
    const QRect needed = metrics.boundingRect(area, alignment | Qt::TextWordWrap, label->text());
    QCOMPARE(needed, metrics.boundingRect(area, alignment, u"Всего\nучащихся"_s));
    QVERIFY2(
        needed.height() <= area.height(),
        qPrintable(u"needs %1 px of height, has %2"_s.arg(needed.height()).arg(area.height())));
}

void ClassStatsWindowTest::tabOrderAndFocus_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("order");

    // The result boxes Text6 and Text7 are tab stops too, ahead of the button.
    QTest::newRow("Tesmola") << u"Tesmola"_s
                             << QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s,
                                            u"Text5"_s, u"Text6"_s, u"Text7"_s, u"Command1"_s};
    // The share of group III comes last, after the button.
    QTest::newRow("Lisnoya") << u"Lisnoya"_s
                             << QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s,    u"Text4"_s,
                                            u"Text6"_s, u"Text7"_s, u"Command1"_s, u"Text5"_s};
}

void ClassStatsWindowTest::tabOrderAndFocus()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, order);

    const auto window = shownWindow(calculator);
    // focusWidget() reports a widget only while a window of the application is active, so the
    // window is activated and waited for before the focus is read.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QCOMPARE(QApplication::focusWidget(), control<QWidget>(*window, u"Text1"_s));
    // Compares the complete chain, so a control that is extra, missing or out of place fails the
    // row.
    QCOMPARE(testsupport::namesOf(testsupport::tabChain(*window)), order);
}

void ClassStatsWindowTest::rolesLook_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("control");
    // The palette role differs by kind of control: labels paint their text with WindowText, line
    // edits with Text and buttons with ButtonText. Reading the wrong role would compare a colour
    // that is not on screen.
    QTest::addColumn<QPalette::ColorRole>("textRole");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<Qt::Alignment>("alignment");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // What the controls ask for: the designed face, or its stand-in where it is missing.
    const QString comic = FamilyFor(look::ComicSans);
    const QString sans = FamilyFor(look::SansSerif);
    const auto label = QPalette::WindowText;
    const auto box = QPalette::Text;
    // One row stands for each kind of control rather than for each control. Headings, result
    // labels and answer boxes are red; the other labels and the input boxes are blue.
    QTest::newRow("Tesmola heading") << u"Tesmola"_s << u"Label6"_s << label << red << comic << 18.0
                                     << 700 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("Tesmola total label") << u"Tesmola"_s << u"Label1"_s << label << blue << comic
                                         << 14.25 << 700 << Qt::Alignment(Qt::AlignRight);
    // Tesmola's mark labels are aligned left, unlike Lisnoya's group labels, which are aligned
    // right.
    QTest::newRow("Tesmola mark label") << u"Tesmola"_s << u"Label5"_s << label << blue << comic
                                        << 14.25 << 700 << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("Tesmola result label") << u"Tesmola"_s << u"Label8"_s << label << red << comic
                                          << 14.25 << 700 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("Tesmola input box") << u"Tesmola"_s << u"Text3"_s << box << blue << sans << 13.5
                                       << 400 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("Tesmola answer box") << u"Tesmola"_s << u"Text7"_s << box << red << sans << 18.0
                                        << 400 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("Lisnoya heading") << u"Lisnoya"_s << u"Label6"_s << label << red << comic << 18.0
                                     << 700 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("Lisnoya group label") << u"Lisnoya"_s << u"Label4"_s << label << blue << comic
                                         << 14.25 << 700 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("Lisnoya input box") << u"Lisnoya"_s << u"Text4"_s << box << blue << sans << 13.5
                                       << 400 << Qt::Alignment(Qt::AlignHCenter);
    // Text5 is an answer box in this window, hence red at 18 points; as an input it would be blue
    // at 13.5.
    QTest::newRow("Lisnoya answer box") << u"Lisnoya"_s << u"Text5"_s << box << red << sans << 18.0
                                        << 400 << Qt::Alignment(Qt::AlignHCenter);

    // Buttons: the face the windows were designed with, in the toolkit's colour.
    const QColor buttonText = QApplication::palette("QPushButton").color(QPalette::ButtonText);
    for (const QString &calculator : {u"Tesmola"_s, u"Lisnoya"_s}) {
        // The empty alignment only fills the column; rolesLook compares alignment for labels and
        // line edits, and a button is neither.
        QTest::addRow("%s button", qPrintable(calculator))
            << calculator << u"Command1"_s << QPalette::ButtonText << buttonText << sans << 8.0
            << 400 << Qt::Alignment();
    }
}

void ClassStatsWindowTest::rolesLook()
{
    QFETCH(QString, calculator);
    // This local variable hides the control function brought in by the using declaration, which is
    // why the call below spells out testsupport::control.
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, textRole);
    QFETCH(QColor, textColour);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, weight);
    QFETCH(Qt::Alignment, alignment);

    const auto window = shownWindow(calculator);
    // Fetched as a plain QWidget because the rows mix labels, line edits and buttons; the casts
    // further down pick out the kind.
    const auto *widget = testsupport::control<QWidget>(*window, control);
    QCOMPARE(widget->palette().color(textRole), textColour);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().weight(), weight);
    // Has no column of its own, since upright text is expected in every row.
    QVERIFY(!widget->font().italic());
    // The mask drops the vertical part of the alignment, as the rows state only the horizontal
    // one.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, alignment);
}

void ClassStatsWindowTest::fixedClientSize_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");

    // 8100 x 4845 and 8100 x 4305 twips at 15 twips a pixel.
    QTest::newRow("Tesmola") << u"Tesmola"_s << u"Успеваемость и качество"_s << QSize(540, 323);
    QTest::newRow("Lisnoya") << u"Lisnoya"_s << u"Lisnoya"_s << QSize(540, 287);
}

void ClassStatsWindowTest::fixedClientSize()
{
    QFETCH(QString, calculator);
    QFETCH(QString, caption);
    QFETCH(QSize, size);

    const auto window = shownWindow(calculator);
    // size() leaves out the window frame, so this is the client area.
    QCOMPARE(window->size(), size);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->windowTitle(), caption);
}

void ClassStatsWindowTest::picture_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QRect>("place");

    // 4680, 960, 1920 x 1530 and 5280, 1080, 2160 x 1890 twips.
    QTest::newRow("Tesmola") << u"Tesmola"_s << QRect(312, 64, 128, 102);
    // At 15 twips a pixel, 5280 / 15 is 352, 1080 / 15 is 72, 2160 / 15 is 144 and 1890 / 15 is
    // 126.
    QTest::newRow("Lisnoya") << u"Lisnoya"_s << QRect(352, 72, 144, 126);
}

void ClassStatsWindowTest::picture()
{
    QFETCH(QString, calculator);
    QFETCH(QRect, place);

    const auto window = shownWindow(calculator);
    // Looked up as a QWidget and then cast; the cast gives null if the control is of another type,
    // and the check after it stops the test before image is used.
    const auto *image = dynamic_cast<const Picture *>(control<QWidget>(*window, u"Image1"_s));
    QVERIFY(image);
    // A wrong path would still leave a widget of the right size, so the existence of the picture
    // is checked separately from its place.
    QVERIFY(QFile::exists(image->resource()));
    QCOMPARE(image->geometry(), place);
}

// Creates the QApplication that the widgets need and that initTestCase reaches through qApp.
QTEST_MAIN(ClassStatsWindowTest)
#include "tst_classstats_window.moc"

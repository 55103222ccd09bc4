#include "fonts.h"
#include "korbesk/design.h"
#include "look.h"
#include "lookchecks.h"
#include "picture.h"
#include "shared/twomethods/form1.h"
#include "vantrel/design.h"

#include "application.h"
#include "namedcontrol.h"
#include "numbertexts.h"
#include "rejectedpress.h"
#include "shownwindow.h"
#include "textroom.h"
#include "typing.h"

#include <QApplication>
#include <QFile>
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
using testsupport::retype;

namespace {

const QString formulaName = u"Применим формулу простых процентов"_s;

// The window of the named calculator, built from its design, shown and ready for input.
std::unique_ptr<twomethods::Form1> openWindow(const QString &program)
{
    if (program == u"Vantrel")
        return testsupport::shownWindow<twomethods::Form1, vantrel::Design>();
    return testsupport::shownWindow<twomethods::Form1, korbesk::Design>();
}

// Every box of the window: the typed number and percent and the four texts of a press.
BoxTexts allBoxes(const QString &number, const QString &percent, const QStringList &pressTexts)
{
    BoxTexts boxes{{u"Text1"_s, number}, {u"Text2"_s, percent}};
    for (qsizetype i = 0; i < pressTexts.size(); ++i)
        boxes.insert(u"Text"_s + QString::number(i + 3), pressTexts[i]);
    return boxes;
}

} // namespace

class PercentChangeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presses_data();
    void presses();
    void answerFollowsRegionalSettings_data();
    void answerFollowsRegionalSettings();
    void rejectedPressChangesNoBox_data();
    void rejectedPressChangesNoBox();
    void textsFit_data();
    void textsFit();
    void tabOrder_data();
    void tabOrder();
    void frame_data();
    void frame();
    void roleLooks_data();
    void roleLooks();

private:
    void addPrograms();
    QChar decimalSeparator;
};

void PercentChangeWindowTest::initTestCase()
{
    PrepareApplication(*qApp);
    // The answer box follows the locale that ctest sets; without it the test would prove nothing.
    const QByteArray locale = qgetenv("LC_ALL");
    QVERIFY2(locale.startsWith("ru_RU") || locale.startsWith("en_US"), locale.constData());
    decimalSeparator = locale.startsWith("ru_RU") ? u',' : u'.';
}

void PercentChangeWindowTest::addPrograms()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Vantrel") << u"Vantrel"_s;
    QTest::newRow("Korbesk") << u"Korbesk"_s;
}

void PercentChangeWindowTest::presses_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QStringList>("throughFraction");
    QTest::addColumn<QStringList>("byFormula");

    QTest::newRow("Vantrel 200 and 25")
        << u"Vantrel"_s << u"200"_s << u"25"_s
        << QStringList{u"250"_s, u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Прибавим полученное число 50 к исходному числу:  50 + 200 =  250"_s}
        << QStringList{u"250"_s, formulaName, u"200 * (1 + 25 : 100) =  250"_s, QString()};
    QTest::newRow("Korbesk 200 and 25")
        << u"Korbesk"_s << u"200"_s << u"25"_s
        << QStringList{u"150"_s, u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Вычтем полученное число 50 из исходного числа: 200 -  50 =  150"_s}
        << QStringList{u"150"_s, formulaName, u"200 * (1 - 25 : 100) =  150"_s, QString()};
    QTest::newRow("Vantrel typed texts as they stand")
        << u"Vantrel"_s << u" 200 rub."_s << u"25%"_s
        << QStringList{u"250"_s, u"Превратим 25%% в десятичную дробь: 25% : 100 = 0.25"_s,
                       u"Умножим число  200 rub. на получившуюся дробь:  200 rub. * 0.25 =  50"_s,
                       u"Прибавим полученное число 50 к исходному числу:  50 +  200 rub. =  250"_s}
        << QStringList{u"250"_s, formulaName, u" 200 rub. * (1 + 25% : 100) =  250"_s, QString()};
    QTest::newRow("Korbesk typed texts as they stand")
        << u"Korbesk"_s << u"80 kg"_s << u"-12.5 %"_s
        << QStringList{u"90"_s, u"Превратим -12.5 %% в десятичную дробь: -12.5 % : 100 = -.125"_s,
                       u"Умножим число 80 kg на получившуюся дробь: 80 kg * -.125 = -10"_s,
                       u"Вычтем полученное число-10 из исходного числа: 80 kg - -10 =  90"_s}
        << QStringList{u"90"_s, formulaName, u"80 kg * (1 - -12.5 % : 100) =  90"_s, QString()};
}

void PercentChangeWindowTest::presses()
{
    QFETCH(QString, program);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QFETCH(QStringList, throughFraction);
    QFETCH(QStringList, byFormula);

    const auto window = openWindow(program);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *Command1 = control<QPushButton>(*window, "Command1");
    auto *Command2 = control<QPushButton>(*window, "Command2");

    press(*window, number, percent);
    QCOMPARE(boxTexts(*window), allBoxes(number, percent, throughFraction));
    // Method 2 writes two lines and empties the third, so nothing of method 1 is left.
    QTest::mouseClick(Command2, Qt::LeftButton);
    QCOMPARE(boxTexts(*window), allBoxes(number, percent, byFormula));
    QTest::mouseClick(Command1, Qt::LeftButton);
    QCOMPARE(boxTexts(*window), allBoxes(number, percent, throughFraction));
}

void PercentChangeWindowTest::answerFollowsRegionalSettings_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lastLineOfFraction");
    QTest::addColumn<QString>("lineOfFormula");

    QTest::newRow("Vantrel 2 and 25")
        << u"Vantrel"_s << u"2.5"_s
        << u"Прибавим полученное число .5 к исходному числу:  .5 + 2 =  2.5"_s
        << u"2 * (1 + 25 : 100) =  2.5"_s;
    QTest::newRow("Korbesk 2 and 25")
        << u"Korbesk"_s << u"1.5"_s
        << u"Вычтем полученное число .5 из исходного числа: 2 -  .5 =  1.5"_s
        << u"2 * (1 - 25 : 100) =  1.5"_s;
}

void PercentChangeWindowTest::answerFollowsRegionalSettings()
{
    QFETCH(QString, program);
    QFETCH(QString, answer);
    QFETCH(QString, lastLineOfFraction);
    QFETCH(QString, lineOfFormula);

    const auto window = openWindow(program);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString regionalAnswer = QString(answer).replace(u'.', decimalSeparator);

    press(*window, u"2"_s, u"25"_s);
    QCOMPARE(control<QLineEdit>(*window, "Text3")->text(), regionalAnswer);
    QCOMPARE(control<QLineEdit>(*window, "Text6")->text(), lastLineOfFraction);
    QTest::mouseClick(control<QPushButton>(*window, "Command2"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(*window, "Text3")->text(), regionalAnswer);
    QCOMPARE(control<QLineEdit>(*window, "Text5")->text(), lineOfFormula);
}

void PercentChangeWindowTest::rejectedPressChangesNoBox_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");

    const QString digits201 = testsupport::powerOfTen(200);
    const QString beyondHalfTheRange = testsupport::digitRun(u"15", 307);
    QTest::newRow("Vantrel method 1, number cleared")
        << u"Vantrel"_s << u"Command1"_s << QString() << u"25"_s;
    QTest::newRow("Vantrel method 2, percent abc")
        << u"Vantrel"_s << u"Command2"_s << u"200"_s << u"abc"_s;
    QTest::newRow("Vantrel method 2, result beyond the double range")
        << u"Vantrel"_s << u"Command2"_s << beyondHalfTheRange << u"50"_s;
    QTest::newRow("Korbesk method 1, number and percent of 201 digits")
        << u"Korbesk"_s << u"Command1"_s << digits201 << digits201;
    QTest::newRow("Korbesk method 2, percent 0,5")
        << u"Korbesk"_s << u"Command2"_s << u"200"_s << u"0,5"_s;
}

void PercentChangeWindowTest::rejectedPressChangesNoBox()
{
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(QString, number);
    QFETCH(QString, percent);

    const auto window = openWindow(program);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *Text1 = control<QLineEdit>(*window, "Text1");
    auto *Text2 = control<QLineEdit>(*window, "Text2");
    press(*window, u"200"_s, u"25"_s);
    QVERIFY(!control<QLineEdit>(*window, "Text6")->text().isEmpty());

    retype(Text1, number);
    retype(Text2, percent);

    const QString mismatch = testsupport::rejectedPressMismatch(*window, button);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void PercentChangeWindowTest::textsFit_data()
{
    addPrograms();
}

void PercentChangeWindowTest::textsFit()
{
    QFETCH(QString, program);

    const auto window = openWindow(program);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(testsupport::textsThatDoNotFit(*window), QStringList());
    QCOMPARE(testsupport::buttonsOffTheLook(*window, FamilyFor(look::SansSerif)), QStringList());

    retype(control<QLineEdit>(*window, "Text1"), u"200"_s);
    retype(control<QLineEdit>(*window, "Text2"), u"25"_s);
    for (const char *method : {"Command1", "Command2"}) {
        QTest::mouseClick(control<QPushButton>(*window, method), Qt::LeftButton);
        for (const char *name : {"Text3", "Text4", "Text5", "Text6"}) {
            const QLineEdit &box = *control<QLineEdit>(*window, name);
            const QString overflow = testsupport::textOverflow(box, box.text());
            QVERIFY2(overflow.isEmpty(),
                     qPrintable(overflow + u" after "_s + QLatin1StringView(method)));
        }
    }
    QCOMPARE(testsupport::textsThatDoNotFit(*window), QStringList());
}

void PercentChangeWindowTest::tabOrder_data()
{
    addPrograms();
}

void PercentChangeWindowTest::tabOrder()
{
    QFETCH(QString, program);

    const auto window = openWindow(program);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(*window, "Text1"));
    QCOMPARE(testsupport::namesOf(testsupport::tabChain(*window)),
             QStringList({u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Text4"_s, u"Text5"_s,
                          u"Text6"_s, u"Command2"_s}));
}

void PercentChangeWindowTest::frame_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Vantrel") << u"Vantrel"_s << u"Vantrel"_s << u":/pictures/vantrel/vantrel.svg"_s;
    QTest::newRow("Korbesk") << u"Korbesk"_s << u"Korbesk"_s << u":/pictures/korbesk/korbesk.svg"_s;
}

void PercentChangeWindowTest::frame()
{
    QFETCH(QString, program);
    QFETCH(QString, caption);
    QFETCH(QString, picture);

    const auto window = openWindow(program);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(control<QLabel>(*window, "Label6")->text(), caption);
    // 9135 x 5430 twips, and the user cannot resize it.
    QCOMPARE(window->size(), QSize(609, 362));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 192));

    const auto *image = dynamic_cast<const Picture *>(control<QWidget>(*window, "Image1"));
    QVERIFY(image);
    QCOMPARE(image->resource(), picture);
    QVERIFY(QFile::exists(picture));

    QCOMPARE(testsupport::buttonsOffTheLook(*window, FamilyFor(look::SansSerif)), QStringList());
}

void PercentChangeWindowTest::roleLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("alignment");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // What the controls ask for: the designed face, or its stand-in where it is missing.
    const QString comic = FamilyFor(look::ComicSans);
    const QString sans = FamilyFor(look::SansSerif);
    QTest::newRow("heading") << u"Label6"_s << red << comic << 18.0 << 700 << int(Qt::AlignHCenter);
    QTest::newRow("input label") << u"Label2"_s << blue << comic << 14.25 << 700
                                 << int(Qt::AlignRight);
    QTest::newRow("result label") << u"Label3"_s << red << comic << 14.25 << 700
                                  << int(Qt::AlignRight);
    QTest::newRow("input box") << u"Text2"_s << blue << sans << 13.5 << 400
                               << int(Qt::AlignHCenter);
    QTest::newRow("answer box") << u"Text3"_s << red << sans << 13.5 << 400
                                << int(Qt::AlignHCenter);
    QTest::newRow("solution line") << u"Text5"_s << QApplication::palette().color(QPalette::Text)
                                   << comic << 12.0 << 400 << int(Qt::AlignHCenter);
}

void PercentChangeWindowTest::roleLooks()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, weight);
    QFETCH(int, alignment);

    // Both calculators build the same window; one of them stands for both.
    const auto window = openWindow(u"Korbesk"_s);
    const auto *widget = control<QWidget>(*window, name);
    const auto *label = qobject_cast<const QLabel *>(widget);
    const auto *box = qobject_cast<const QLineEdit *>(widget);
    QVERIFY(label || box);
    QCOMPARE(widget->palette().color(label ? QPalette::WindowText : QPalette::Text), colour);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(int(widget->font().weight()), weight);
    QVERIFY(!widget->font().italic() && !widget->font().underline());
    const Qt::Alignment horizontal =
        (label ? label->alignment() : box->alignment()) & Qt::AlignHorizontal_Mask;
    QCOMPARE(int(horizontal), alignment);

    if (label)
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 192));
    if (name == u"Text5") {
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
    }
}

QTEST_MAIN(PercentChangeWindowTest)
#include "tst_percentchange_window.moc"

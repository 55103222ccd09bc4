#include "doravel/design.h"
#include "fonts.h"
#include "look.h"
#include "shared/workedsolution/form1.h"

#include "application.h"
#include "lookchecks.h"
#include "namedcontrol.h"
#include "numbertexts.h"
#include "picture.h"
#include "rejectedpress.h"
#include "textroom.h"
#include "typing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::boxTexts;
using testsupport::BoxTexts;
using testsupport::press;
using testsupport::retype;

class DoravelWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workedExample();
    void rejects_data();
    void rejects();
    void repeatsTypedTexts_data();
    void repeatsTypedTexts();
    void textsFit_data();
    void textsFit();
    void tabOrderAndFocus();
    void rolesLook_data();
    void rolesLook();
    void yellowBackgrounds();
    void fixedClientSize();
    void picture();
};

void DoravelWindowTest::initTestCase()
{
    PrepareApplication(*qApp);
}

void DoravelWindowTest::workedExample()
{
    workedsolution::Form1 window(doravel::Design);
    window.ShowModeless();
    press(window, u"1"_s, u"4"_s);

    const BoxTexts expected{
        {u"Text1"_s, u"1"_s},
        {u"Text2"_s, u"4"_s},
        {u"Text3"_s, u" 25%"_s},
        {u"Text4"_s, u"Найдем отношение 1 к 4 :  1 : 4 = 0.25"_s},
        {u"Text5"_s, u"Умножим результат на 100: 0.25 * 100% =  25%"_s},
    };
    QCOMPARE(boxTexts(window), expected);
}

void DoravelWindowTest::rejects_data()
{
    QTest::addColumn<bool>("afterValidPress");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("empty boxes") << false << QString() << QString();
    QTest::newRow("second 0 after a valid press") << true << u"3"_s << u"0"_s;
    QTest::newRow("first letters after a valid press") << true << u"abc"_s << u"2"_s;
    QTest::newRow("percent beyond 16 bits after a valid press") << true << u"32768"_s << u"100"_s;
    QTest::newRow("first beyond the double range")
        << false << testsupport::powerOfTen(400) << u"1"_s;
}

void DoravelWindowTest::rejects()
{
    QFETCH(bool, afterValidPress);
    QFETCH(QString, first);
    QFETCH(QString, second);

    workedsolution::Form1 window(doravel::Design);
    window.ShowModeless();
    if (afterValidPress) {
        press(window, u"3"_s, u"2"_s);
        QCOMPARE(window.Text3->text(), u" 150%"_s);
    }
    retype(window.Text1, first);
    retype(window.Text2, second);

    const QString mismatch = testsupport::rejectedPressMismatch(window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void DoravelWindowTest::repeatsTypedTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("ratioLine");

    QTest::newRow("letters after the number")
        << u"2abc"_s << u"5"_s << u"Найдем отношение 2abc к 5 :  2 : 5 = 0.4"_s;
    QTest::newRow("comma and blanks")
        << u" 1,5"_s << u"2 "_s << u"Найдем отношение  1,5 к 2  :  1 : 2 = 0.5"_s;
}

void DoravelWindowTest::repeatsTypedTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, ratioLine);

    workedsolution::Form1 window(doravel::Design);
    window.ShowModeless();
    press(window, first, second);

    QCOMPARE(window.Text1->text(), first);
    QCOMPARE(window.Text2->text(), second);
    QCOMPARE(window.Text4->text(), ratioLine);
}

void DoravelWindowTest::textsFit_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("worked example") << u"1"_s << u"4"_s;
    // The widest answer there is, with long numbers in the lines.
    QTest::newRow("smallest percent") << u"-32768"_s << u"100"_s;
}

void DoravelWindowTest::textsFit()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    workedsolution::Form1 window(doravel::Design);
    window.ShowModeless();
    QCOMPARE(testsupport::textsThatDoNotFit(window), QStringList());
    QCOMPARE(testsupport::buttonsOffTheLook(window, FamilyFor(look::SansSerif)), QStringList());

    press(window, first, second);
    QCOMPARE(testsupport::textsThatDoNotFit(window), QStringList());
    for (const QLineEdit *box : {window.Text3, window.Text4, window.Text5}) {
        const QString overflow = testsupport::textOverflow(*box, box->text());
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }
}

void DoravelWindowTest::tabOrderAndFocus()
{
    workedsolution::Form1 window(doravel::Design);
    window.ShowModeless();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(QApplication::focusWidget(), window.Text1);
    const QStringList order{u"Text1"_s,    u"Text2"_s, u"Text3"_s,
                            u"Command1"_s, u"Text4"_s, u"Text5"_s};
    QCOMPARE(testsupport::namesOf(testsupport::tabChain(window)), order);
}

void DoravelWindowTest::rolesLook_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("textRole");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("weight");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // What the controls ask for: the designed face, or its stand-in where it is missing.
    const QString comic = FamilyFor(look::ComicSans);
    const QString sans = FamilyFor(look::SansSerif);
    QTest::newRow("heading") << u"Label6"_s << QPalette::WindowText << red << comic << 18.0 << 700;
    QTest::newRow("input label") << u"Label1"_s << QPalette::WindowText << blue << comic << 14.25
                                 << 700;
    QTest::newRow("result label") << u"Label3"_s << QPalette::WindowText << red << comic << 14.25
                                  << 700;
    QTest::newRow("input box") << u"Text2"_s << QPalette::Text << blue << sans << 13.5 << 400;
    QTest::newRow("answer box") << u"Text3"_s << QPalette::Text << red << sans << 13.5 << 400;
    QTest::newRow("solution line")
        << u"Text4"_s << QPalette::Text << QApplication::palette().color(QPalette::Text) << comic
        << 12.0 << 400;
    // Buttons: the face the windows were designed with, in the toolkit's colour.
    QTest::newRow("button") << u"Command1"_s << QPalette::ButtonText
                            << QApplication::palette("QPushButton").color(QPalette::ButtonText)
                            << sans << 8.0 << 400;
}

void DoravelWindowTest::rolesLook()
{
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, textRole);
    QFETCH(QColor, textColour);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, weight);

    workedsolution::Form1 window(doravel::Design);
    const auto *widget = testsupport::control<QWidget>(window, control);
    QCOMPARE(widget->palette().color(textRole), textColour);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().weight(), weight);
    QVERIFY(!widget->font().italic());
}

void DoravelWindowTest::yellowBackgrounds()
{
    const QColor yellow(255, 255, 192);
    workedsolution::Form1 window(doravel::Design);
    QCOMPARE(window.palette().color(QPalette::Window), yellow);
    QVERIFY(window.autoFillBackground());
    QVERIFY(!window.Label6->autoFillBackground());
    QVERIFY(!window.Text4->hasFrame());
    QCOMPARE(window.Text4->palette().color(QPalette::Base), yellow);
    QVERIFY(window.Text3->hasFrame());
    QCOMPARE(window.Text3->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
}

void DoravelWindowTest::fixedClientSize()
{
    workedsolution::Form1 window(doravel::Design);
    window.ShowModeless();
    // 8100 x 4620 twips at 15 twips a pixel.
    QCOMPARE(window.size(), QSize(540, 308));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowTitle(), u"Doravel"_s);
}

void DoravelWindowTest::picture()
{
    workedsolution::Form1 window(doravel::Design);
    const auto *image = dynamic_cast<const Picture *>(window.Image1);
    QVERIFY(image);
    QVERIFY(QFile::exists(image->resource()));
    // 4920, 840, 2040 x 1770 twips.
    QCOMPARE(image->geometry(), QRect(328, 56, 136, 118));
}

QTEST_MAIN(DoravelWindowTest)
#include "tst_doravel_window.moc"

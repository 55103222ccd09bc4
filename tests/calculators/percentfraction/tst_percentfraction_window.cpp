#include "application.h"
#include "fonts.h"
#include "look.h"
#include "lookchecks.h"
#include "mirtago/design.h"
#include "numbertexts.h"
#include "pelunda/design.h"
#include "picture.h"
#include "rejectedpress.h"
#include "shared/workedsolution/form1.h"
#include "shownwindow.h"
#include "textroom.h"
#include "typing.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using testsupport::boxTexts;
using testsupport::BoxTexts;
using testsupport::press;
using testsupport::retype;

namespace {

using Window = std::unique_ptr<workedsolution::Form1>;
using OpenWindow = Window (*)();

void addProgramColumn()
{
    QTest::addColumn<OpenWindow>("openWindow");
}

// Each program's window, built from its design as its main() builds it.
constexpr OpenWindow Mirtago = testsupport::shownWindow<workedsolution::Form1, mirtago::Design>;
constexpr OpenWindow Pelunda = testsupport::shownWindow<workedsolution::Form1, pelunda::Design>;

void addProgramRows()
{
    addProgramColumn();
    QTest::newRow("Mirtago") << Mirtago;
    QTest::newRow("Pelunda") << Pelunda;
}

// The answer box writes in the desktop's regional format; `answer` is given with '.' and '-'.
QString regional(QString answer)
{
    const QLocale locale = QLocale::system();
    return answer.replace(u'.', locale.decimalPoint()).replace(u'-', locale.negativeSign());
}

struct FontLook
{
    QString family;
    qreal points;
    int weight;
};

QString describe(const QWidget &control)
{
    const QFont font = control.font();
    const bool plain = !font.italic() && !font.underline() && !font.strikeOut();
    return u"%1 %2 %3 %4"_s.arg(font.family())
               .arg(font.pointSizeF())
               .arg(font.weight())
               .arg(control.palette().color(control.foregroundRole()).name()) +
           (plain ? u""_s : u" styled"_s);
}

QString describe(const FontLook &font, const QColor &colour)
{
    return u"%1 %2 %3 %4"_s.arg(font.family).arg(font.points).arg(font.weight).arg(colour.name());
}

} // namespace

Q_DECLARE_METATYPE(OpenWindow)

class PercentFractionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pressWritesEveryBox_data();
    void pressWritesEveryBox();
    void rejectedPressChangesNoBox_data();
    void rejectedPressChangesNoBox();
    void enterPressesNothing_data();
    void enterPressesNothing();
    void designedLook_data();
    void designedLook();
    void textsFit_data();
    void textsFit();
    void tabOrderAndFocus_data();
    void tabOrderAndFocus();
};

void PercentFractionWindowTest::initTestCase()
{
    PrepareApplication(*qApp);
    // Registered under these two locales; anything else would leave the comma case unchecked.
    QVERIFY2(QStringList({u"ru_RU"_s, u"en_US"_s}).contains(QLocale::system().name()),
             qPrintable(QLocale::system().name()));
}

void PercentFractionWindowTest::pressWritesEveryBox_data()
{
    addProgramColumn();
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    QTest::newRow("Mirtago worked example")
        << Mirtago << u"200"_s << u"25"_s << u"800"_s
        << u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s
        << u"Разделим число 200 на получившуюся дробь:  200 : 0.25 =  800"_s;
    QTest::newRow("Mirtago typed texts kept as typed")
        << Mirtago << u"12abc"_s << u"25%"_s << u"48"_s
        << u"Превратим 25%% в десятичную дробь: 25% : 100 = 0.25"_s
        << u"Разделим число 12 на получившуюся дробь:  12 : 0.25 =  48"_s;
    QTest::newRow("Pelunda worked example")
        << Pelunda << u"80"_s << u"25"_s << u"20"_s
        << u"Переведём 25% в десятичную дробь: 25 : 100 = 0.25"_s
        << u"Умножим число 80 на получившуюся дробь:  80 * 0.25 =  20"_s;
    QTest::newRow("Pelunda hundredths in the regional format")
        << Pelunda << u"50"_s << u"12.5"_s << u"6.25"_s
        << u"Переведём 12.5% в десятичную дробь: 12.5 : 100 = 0.125"_s
        << u"Умножим число 50 на получившуюся дробь:  50 * 0.125 =  6.25"_s;
    QTest::newRow("Pelunda negative fraction in the regional format")
        << Pelunda << u"-2"_s << u"25"_s << u"-0.5"_s
        << u"Переведём 25% в десятичную дробь: 25 : 100 = 0.25"_s
        << u"Умножим число-2 на получившуюся дробь: -2 * 0.25 = -.5"_s;
}

void PercentFractionWindowTest::pressWritesEveryBox()
{
    QFETCH(OpenWindow, openWindow);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QFETCH(QString, answer);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    const Window window = openWindow();
    press(*window, number, percent);

    const BoxTexts expected{{u"Text1"_s, number},
                            {u"Text2"_s, percent},
                            {u"Text3"_s, regional(answer)},
                            {u"Text4"_s, line1},
                            {u"Text5"_s, line2}};
    QCOMPARE(boxTexts(*window), expected);
}

void PercentFractionWindowTest::rejectedPressChangesNoBox_data()
{
    addProgramColumn();
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");

    QTest::newRow("Mirtago empty number") << Mirtago << QString() << u"25"_s;
    QTest::newRow("Mirtago percentage 0,5") << Mirtago << u"200"_s << u"0,5"_s;
    QTest::newRow("Mirtago fraction underflows to 0")
        << Mirtago << u"200"_s << testsupport::tinyFraction(321);
    QTest::newRow("Pelunda number abc") << Pelunda << u"abc"_s << u"25"_s;
    QTest::newRow("Pelunda number beyond the double range")
        << Pelunda << QString(400, u'9') << u"25"_s;
    QTest::newRow("Pelunda product overflows")
        << Pelunda << QString(201, u'9') << QString(201, u'9');
}

void PercentFractionWindowTest::rejectedPressChangesNoBox()
{
    QFETCH(OpenWindow, openWindow);
    QFETCH(QString, number);
    QFETCH(QString, percent);

    const Window window = openWindow();
    press(*window, u"200"_s, u"25"_s);
    retype(window->Text1, number);
    retype(window->Text2, percent);
    QVERIFY(!window->Text5->text().isEmpty());

    const QString mismatch = testsupport::rejectedPressMismatch(*window);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void PercentFractionWindowTest::enterPressesNothing_data()
{
    addProgramRows();
}

void PercentFractionWindowTest::enterPressesNothing()
{
    QFETCH(OpenWindow, openWindow);

    const Window window = openWindow();
    retype(window->Text1, u"200"_s);
    retype(window->Text2, u"25"_s);
    QTest::keyClick(window->Text2, Qt::Key_Return);
    QVERIFY(window->Text3->text().isEmpty());
    QVERIFY(window->Text5->text().isEmpty());
}

void PercentFractionWindowTest::designedLook_data()
{
    addProgramColumn();
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Mirtago") << Mirtago << u"Mirtago"_s << u"Нахождение Mirtago"_s
                             << u":/pictures/mirtago/mirtago.svg"_s;
    QTest::newRow("Pelunda") << Pelunda << u"Pelunda"_s << u"Нахождение Pelunda"_s
                             << u":/pictures/pelunda/pelunda.svg"_s;
}

void PercentFractionWindowTest::designedLook()
{
    QFETCH(OpenWindow, openWindow);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(QString, picture);

    const Window window = openWindow();
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->minimumSize(), QSize(540, 308));
    QCOMPARE(window->maximumSize(), QSize(540, 308));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 192));

    QCOMPARE(window->Label6->text(), heading);
    QCOMPARE(window->Label1->text(), u"Введи число:"_s);
    QCOMPARE(window->Label2->text(), u"Введи процент:"_s);
    QCOMPARE(window->Label3->text(), u"Ответ:"_s);
    QCOMPARE(window->Command1->text(), u"Решение"_s);

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // What the controls ask for: the designed face, or its stand-in where it is missing.
    const QString comic = FamilyFor(look::ComicSans);
    const QString sans = FamilyFor(look::SansSerif);
    QCOMPARE(describe(*window->Label6), describe({comic, 18, 700}, red));
    QCOMPARE(describe(*window->Label1), describe({comic, 14.25, 700}, blue));
    QCOMPARE(describe(*window->Label3), describe({comic, 14.25, 700}, red));
    QCOMPARE(describe(*window->Text1), describe({sans, 13.5, 400}, blue));
    QCOMPARE(describe(*window->Text3), describe({sans, 13.5, 400}, red));
    QCOMPARE(describe(*window->Text4),
             describe({comic, 12, 400}, QApplication::palette().color(QPalette::Text)));
    QCOMPARE(window->Label6->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(window->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(window->Text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    QVERIFY(!window->Text4->hasFrame());
    QCOMPARE(window->Text4->palette().color(QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(window->Text1->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QCOMPARE(testsupport::buttonsOffTheLook(*window, FamilyFor(look::SansSerif)), QStringList());

    const auto *image = dynamic_cast<const Picture *>(window->Image1);
    QVERIFY(image);
    QCOMPARE(image->resource(), picture);
    QVERIFY(QFile::exists(picture));
    QCOMPARE(image->geometry(), QRect(328, 56, 136, 118));
}

void PercentFractionWindowTest::textsFit_data()
{
    addProgramColumn();
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");

    QTest::newRow("Mirtago before a press") << Mirtago << QString() << QString();
    QTest::newRow("Mirtago worked example") << Mirtago << u"200"_s << u"25"_s;
    QTest::newRow("Pelunda before a press") << Pelunda << QString() << QString();
    QTest::newRow("Pelunda worked example") << Pelunda << u"80"_s << u"25"_s;
    // The widest lines among the designed examples.
    QTest::newRow("Mirtago negative number") << Mirtago << u"-200"_s << u"25"_s;
    QTest::newRow("Pelunda hundredths") << Pelunda << u"50"_s << u"12.5"_s;
}

void PercentFractionWindowTest::textsFit()
{
    QFETCH(OpenWindow, openWindow);
    QFETCH(QString, number);
    QFETCH(QString, percent);

    const Window window = openWindow();
    if (!number.isEmpty()) {
        press(*window, number, percent);
        QVERIFY(!window->Text5->text().isEmpty());
    }
    QCOMPARE(testsupport::textsThatDoNotFit(*window), QStringList());
    QCOMPARE(testsupport::buttonsOffTheLook(*window, FamilyFor(look::SansSerif)), QStringList());
    for (const QLineEdit *line : {window->Text4, window->Text5}) {
        const QString overflow = testsupport::textOverflow(*line, line->text());
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }
}

void PercentFractionWindowTest::tabOrderAndFocus_data()
{
    addProgramRows();
}

void PercentFractionWindowTest::tabOrderAndFocus()
{
    QFETCH(OpenWindow, openWindow);

    const Window window = openWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->Text1);
    QCOMPARE(
        testsupport::namesOf(testsupport::tabChain(*window)),
        QStringList({u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Text4"_s, u"Text5"_s}));
}

QTEST_MAIN(PercentFractionWindowTest)
#include "tst_percentfraction_window.moc"

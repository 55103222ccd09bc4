#include "mirtago/division.h"
#include "pelunda/multiplication.h"
#include "shared/percentfraction/solve.h"

#include "numbertexts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using percentfraction::Solution;

Q_DECLARE_METATYPE(const Solution *)

namespace {

// The lines leave the regional format alone; the answer box is checked in it separately.
const QLocale pointLocale = QLocale::c();

} // namespace

class PercentFractionPressTest : public QObject
{
    Q_OBJECT

private slots:
    void writesAnswerAndLines_data();
    void writesAnswerAndLines();
    void rejects_data();
    void rejects();
    void answerFollowsLocale_data();
    void answerFollowsLocale();
};

void PercentFractionPressTest::writesAnswerAndLines_data()
{
    QTest::addColumn<const Solution *>("solution");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    const Solution *m = &mirtago::Division;
    const QString m25 = u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s;
    const QString m50 = u"Превратим 50% в десятичную дробь: 50 : 100 = 0.5"_s;
    QTest::newRow("Mirtago worked example")
        << m << u"200"_s << u"25"_s << u"800"_s << m25
        << u"Разделим число 200 на получившуюся дробь:  200 : 0.25 =  800"_s;
    QTest::newRow("Mirtago tie 2.5 to even")
        << m << u"1.25"_s << u"50"_s << u"2"_s << m50
        << u"Разделим число 1.25 на получившуюся дробь:  1.25 : 0.5 =  2"_s;
    QTest::newRow("Mirtago tie 3.5 to even")
        << m << u"1.75"_s << u"50"_s << u"4"_s << m50
        << u"Разделим число 1.75 на получившуюся дробь:  1.75 : 0.5 =  4"_s;
    QTest::newRow("Mirtago quotient rounded down")
        << m << u"10"_s << u"75"_s << u"13"_s
        << u"Превратим 75% в десятичную дробь: 75 : 100 = 0.75"_s
        << u"Разделим число 10 на получившуюся дробь:  10 : 0.75 =  13"_s;
    QTest::newRow("Mirtago negative number")
        << m << u"-200"_s << u"25"_s << u"-800"_s << m25
        << u"Разделим число-200 на получившуюся дробь: -200 : 0.25 = -800"_s;
    QTest::newRow("Mirtago percentage above 100")
        << m << u"30"_s << u"150"_s << u"20"_s
        << u"Превратим 150% в десятичную дробь: 150 : 100 =  1.5"_s
        << u"Разделим число 30 на получившуюся дробь:  30 :  1.5 =  20"_s;
    QTest::newRow("Mirtago negative percentage")
        << m << u"50"_s << u"-25"_s << u"-200"_s
        << u"Превратим -25% в десятичную дробь: -25 : 100 = -.25"_s
        << u"Разделим число 50 на получившуюся дробь:  50 : -.25 = -200"_s;
    QTest::newRow("Mirtago quotient rounded to 0")
        << m << u"1"_s << u"300"_s << u"0"_s
        << u"Превратим 300% в десятичную дробь: 300 : 100 =  3"_s
        << u"Разделим число 1 на получившуюся дробь:  1 :  3 =  0"_s;
    QTest::newRow("Mirtago percentage of exactly 100")
        << m << u"7"_s << u"100"_s << u"7"_s
        << u"Превратим 100% в десятичную дробь: 100 : 100 =  1"_s
        << u"Разделим число 7 на получившуюся дробь:  7 :  1 =  7"_s;
    QTest::newRow("Mirtago trailing text: percent repeated whole, number as read")
        << m << u"12abc"_s << u"25%"_s << u"48"_s
        << u"Превратим 25%% в десятичную дробь: 25% : 100 = 0.25"_s
        << u"Разделим число 12 на получившуюся дробь:  12 : 0.25 =  48"_s;
    QTest::newRow("Mirtago comma-typed percentage read up to the comma")
        << m << u"200"_s << u"12,5"_s << u"1667"_s
        << u"Превратим 12,5% в десятичную дробь: 12,5 : 100 = 0.12"_s
        << u"Разделим число 200 на получившуюся дробь:  200 : 0.12 =  1667"_s;
    QTest::newRow("Mirtago comma-typed number shown as read")
        << m << u"1,5"_s << u"50"_s << u"2"_s << m50
        << u"Разделим число 1 на получившуюся дробь:  1 : 0.5 =  2"_s;
    QTest::newRow("Mirtago blanks of the percentage repeated")
        << m << u" 200"_s << u" 25 "_s << u"800"_s
        << u"Превратим  25 % в десятичную дробь:  25  : 100 = 0.25"_s
        << u"Разделим число 200 на получившуюся дробь:  200 : 0.25 =  800"_s;
    QTest::newRow("Mirtago huge result still in range")
        << m << testsupport::powerOfTen(306) << u"100"_s << u"1E+306"_s
        << u"Превратим 100% в десятичную дробь: 100 : 100 =  1"_s
        << u"Разделим число 1E+306 на получившуюся дробь:  1E+306 :  1 =  1E+306"_s;

    const Solution *p = &pelunda::Multiplication;
    const QString p25 = u"Переведём 25% в десятичную дробь: 25 : 100 = 0.25"_s;
    const QString p125 = u"Переведём 12.5% в десятичную дробь: 12.5 : 100 = 0.125"_s;
    QTest::newRow("Pelunda worked example")
        << p << u"80"_s << u"25"_s << u"20"_s << p25
        << u"Умножим число 80 на получившуюся дробь:  80 * 0.25 =  20"_s;
    QTest::newRow("Pelunda result below 1")
        << p << u"2"_s << u"25"_s << u"0.5"_s << p25
        << u"Умножим число 2 на получившуюся дробь:  2 * 0.25 = 0.5"_s;
    QTest::newRow("Pelunda result exactly 1")
        << p << u"4"_s << u"25"_s << u"1"_s << p25
        << u"Умножим число 4 на получившуюся дробь:  4 * 0.25 =  1"_s;
    QTest::newRow("Pelunda hundredths")
        << p << u"50"_s << u"12.5"_s << u"6.25"_s << p125
        << u"Умножим число 50 на получившуюся дробь:  50 * 0.125 =  6.25"_s;
    QTest::newRow("Pelunda tie 0.125 to even")
        << p << u"1"_s << u"12.5"_s << u"0.12"_s << p125
        << u"Умножим число 1 на получившуюся дробь:  1 * 0.125 = 0.12"_s;
    QTest::newRow("Pelunda tie 0.375 to even")
        << p << u"3"_s << u"12.5"_s << u"0.38"_s << p125
        << u"Умножим число 3 на получившуюся дробь:  3 * 0.125 = 0.38"_s;
    QTest::newRow("Pelunda tie -0.125 rounded as its magnitude")
        << p << u"-1"_s << u"12.5"_s << u"-0.12"_s << p125
        << u"Умножим число-1 на получившуюся дробь: -1 * 0.125 = -.12"_s;
    QTest::newRow("Pelunda result rounded to 0")
        << p << u"0.01"_s << u"25"_s << u"0"_s << p25
        << u"Умножим число .01 на получившуюся дробь:  .01 * 0.25 =  0"_s;
    QTest::newRow("Pelunda negative number")
        << p << u"-80"_s << u"25"_s << u"-20"_s << p25
        << u"Умножим число-80 на получившуюся дробь: -80 * 0.25 = -20"_s;
    QTest::newRow("Pelunda negative result above -1")
        << p << u"-2"_s << u"25"_s << u"-0.5"_s << p25
        << u"Умножим число-2 на получившуюся дробь: -2 * 0.25 = -.5"_s;
    QTest::newRow("Pelunda negative percentage")
        << p << u"80"_s << u"-25"_s << u"-20"_s
        << u"Переведём -25% в десятичную дробь: -25 : 100 = -.25"_s
        << u"Умножим число 80 на получившуюся дробь:  80 * -.25 = -20"_s;
    QTest::newRow("Pelunda percentage above 100")
        << p << u"40"_s << u"150"_s << u"60"_s
        << u"Переведём 150% в десятичную дробь: 150 : 100 =  1.5"_s
        << u"Умножим число 40 на получившуюся дробь:  40 *  1.5 =  60"_s;
    QTest::newRow("Pelunda percentage 0.01")
        << p << u"80"_s << u"0.01"_s << u"0.01"_s
        << u"Переведём 0.01% в десятичную дробь: 0.01 : 100 = 0.0001"_s
        << u"Умножим число 80 на получившуюся дробь:  80 * 0.0001 = 0.01"_s;
    QTest::newRow("Pelunda fraction in exponent form")
        << p << u"1000"_s << u"0.001"_s << u"0.01"_s
        << u"Переведём 0.001% в десятичную дробь: 0.001 : 100 =  1E-05"_s
        << u"Умножим число 1000 на получившуюся дробь:  1000 *  1E-05 = 0.01"_s;
    QTest::newRow("Pelunda trailing text: percent repeated whole, number as read")
        << p << u"80abc"_s << u"25%"_s << u"20"_s
        << u"Переведём 25%% в десятичную дробь: 25% : 100 = 0.25"_s
        << u"Умножим число 80 на получившуюся дробь:  80 * 0.25 =  20"_s;
    QTest::newRow("Pelunda comma-typed percentage read up to the comma")
        << p << u"50"_s << u"12,5"_s << u"6"_s
        << u"Переведём 12,5% в десятичную дробь: 12,5 : 100 = 0.12"_s
        << u"Умножим число 50 на получившуюся дробь:  50 * 0.12 =  6"_s;
    QTest::newRow("Pelunda huge result still in range")
        << p << testsupport::powerOfTen(300) << u"50"_s << u"5E+299"_s
        << u"Переведём 50% в десятичную дробь: 50 : 100 = 0.5"_s
        << u"Умножим число 1E+300 на получившуюся дробь:  1E+300 * 0.5 =  5E+299"_s;
}

void PercentFractionPressTest::writesAnswerAndLines()
{
    QFETCH(const Solution *, solution);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QFETCH(QString, answer);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    const PressResult texts = percentfraction::Solve(*solution, number, percent, pointLocale);
    QVERIFY(texts);
    QCOMPARE(*texts, QStringList({answer, line1, line2}));
}

void PercentFractionPressTest::rejects_data()
{
    QTest::addColumn<const Solution *>("solution");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");

    for (const auto &[name, solution] : {std::pair{"Mirtago", &mirtago::Division},
                                         std::pair{"Pelunda", &pelunda::Multiplication}}) {
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s %s", name, what) << solution;
        };
        row("empty number") << QString() << u"25"_s;
        row("number 0") << u"0"_s << u"25"_s;
        row("number -0") << u"-0"_s << u"25"_s;
        row("number of blanks") << u"   "_s << u"25"_s;
        row("number abc") << u"abc"_s << u"25"_s;
        row("empty percentage") << u"80"_s << QString();
        row("percentage 0.0") << u"80"_s << u"0.0"_s;
        row("percentage 0,5") << u"80"_s << u"0,5"_s;
        row("percentage below the double range") << u"80"_s << testsupport::tinyFraction(330);
        row("number beyond the double range") << testsupport::powerOfTen(400) << u"25"_s;
        row("negative number beyond the double range")
            << u"-"_s + testsupport::powerOfTen(400) << u"25"_s;
        row("percentage beyond the double range") << u"80"_s << testsupport::powerOfTen(400);
    }
    const Solution *m = &mirtago::Division;
    QTest::newRow("Mirtago fraction underflows to 0")
        << m << u"200"_s << testsupport::tinyFraction(321);
    QTest::newRow("Mirtago quotient overflows") << m << testsupport::powerOfTen(306) << u"0.01"_s;
    QTest::newRow("Mirtago negative quotient overflows")
        << m << u"-"_s + testsupport::powerOfTen(306) << u"0.01"_s;
    const Solution *p = &pelunda::Multiplication;
    QTest::newRow("Pelunda product overflows")
        << p << testsupport::powerOfTen(200) << testsupport::powerOfTen(200);
    QTest::newRow("Pelunda negative product overflows")
        << p << testsupport::powerOfTen(200) << u"-"_s + testsupport::powerOfTen(200);
}

void PercentFractionPressTest::rejects()
{
    QFETCH(const Solution *, solution);
    QFETCH(QString, number);
    QFETCH(QString, percent);

    const PressResult texts = percentfraction::Solve(*solution, number, percent, pointLocale);
    QVERIFY2(!texts, qPrintable(texts.value_or(QStringList()).join(u" | ")));
}

void PercentFractionPressTest::answerFollowsLocale_data()
{
    QTest::addColumn<const Solution *>("solution");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("answer");

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const Solution *m = &mirtago::Division;
    const Solution *p = &pelunda::Multiplication;
    QTest::newRow("Pelunda hundredths, ru") << p << u"50"_s << u"12.5"_s << russian << u"6,25"_s;
    QTest::newRow("Pelunda hundredths, en") << p << u"50"_s << u"12.5"_s << english << u"6.25"_s;
    QTest::newRow("Pelunda negative below 1, ru")
        << p << u"-2"_s << u"25"_s << russian << u"-0,5"_s;
    QTest::newRow("Mirtago negative whole, ru")
        << m << u"-200"_s << u"25"_s << russian << u"-800"_s;
    QTest::newRow("Mirtago huge, ru")
        << m << testsupport::powerOfTen(306) << u"100"_s << russian << u"1E+306"_s;
}

void PercentFractionPressTest::answerFollowsLocale()
{
    QFETCH(const Solution *, solution);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QFETCH(QLocale, locale);
    QFETCH(QString, answer);

    const PressResult regional = percentfraction::Solve(*solution, number, percent, locale);
    const PressResult withPoint = percentfraction::Solve(*solution, number, percent, pointLocale);
    QVERIFY(regional && withPoint);
    QCOMPARE(regional->first(), answer);
    QCOMPARE(regional->mid(1), withPoint->mid(1));
}

QTEST_GUILESS_MAIN(PercentFractionPressTest)
#include "tst_percentfraction_press.moc"

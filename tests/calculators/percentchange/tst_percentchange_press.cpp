#include "korbesk/decrease.h"
#include "shared/percentchange/arithmetic.h"
#include "shared/percentchange/solve.h"
#include "vantrel/increase.h"

#include "exactdouble.h"
#include "numbertexts.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using percentchange::Change;
using percentchange::Operation;
using testsupport::digitRun;
using testsupport::exact;
using testsupport::infinity;

Q_DECLARE_METATYPE(percentchange::Change)
Q_DECLARE_METATYPE(percentchange::Operation)

namespace {

const Change &increase = vantrel::Increase;
const Change &decrease = korbesk::Decrease;

const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

const QString formulaName = u"Применим формулу простых процентов"_s;

} // namespace

class PercentChangePressTest : public QObject
{
    Q_OBJECT

private slots:
    void throughFraction_data();
    void throughFraction();
    void byFormula_data();
    void byFormula();
    void rejectedByBothMethods_data();
    void rejectedByBothMethods();
    void results_data();
    void results();
};

void PercentChangePressTest::throughFraction_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Vantrel 200 and 25")
        << increase << english << u"200"_s << u"25"_s
        << QStringList{u"250"_s, u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Прибавим полученное число 50 к исходному числу:  50 + 200 =  250"_s};
    QTest::newRow("Vantrel 80 and 150, fraction not below 1")
        << increase << english << u"80"_s << u"150"_s
        << QStringList{u"200"_s, u"Превратим 150% в десятичную дробь: 150 : 100 =  1.5"_s,
                       u"Умножим число 80 на получившуюся дробь: 80 *  1.5 =  120"_s,
                       u"Прибавим полученное число 120 к исходному числу:  120 + 80 =  200"_s};
    QTest::newRow("Vantrel 80 and -25, negative amount")
        << increase << english << u"80"_s << u"-25"_s
        << QStringList{u"60"_s, u"Превратим -25% в десятичную дробь: -25 : 100 = -.25"_s,
                       u"Умножим число 80 на получившуюся дробь: 80 * -.25 = -20"_s,
                       u"Прибавим полученное число-20 к исходному числу: -20 + 80 =  60"_s};
    QTest::newRow("Vantrel 2 and 25, decimal comma in the answer only")
        << increase << russian << u"2"_s << u"25"_s
        << QStringList{u"2,5"_s, u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s,
                       u"Умножим число 2 на получившуюся дробь: 2 * 0.25 =  .5"_s,
                       u"Прибавим полученное число .5 к исходному числу:  .5 + 2 =  2.5"_s};
    QTest::newRow("Vantrel 50 and -100, zero")
        << increase << english << u"50"_s << u"-100"_s
        << QStringList{u"0"_s, u"Превратим -100% в десятичную дробь: -100 : 100 = -1"_s,
                       u"Умножим число 50 на получившуюся дробь: 50 * -1 = -50"_s,
                       u"Прибавим полученное число-50 к исходному числу: -50 + 50 =  0"_s};
    QTest::newRow("Vantrel -50 and -100, zero from a negative number")
        << increase << english << u"-50"_s << u"-100"_s
        << QStringList{u"0"_s, u"Превратим -100% в десятичную дробь: -100 : 100 = -1"_s,
                       u"Умножим число -50 на получившуюся дробь: -50 * -1 =  50"_s,
                       u"Прибавим полученное число 50 к исходному числу:  50 + -50 =  0"_s};
    QTest::newRow("Vantrel percent typed with its sign")
        << increase << english << u"200"_s << u"25%"_s
        << QStringList{u"250"_s, u"Превратим 25%% в десятичную дробь: 25% : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Прибавим полученное число 50 к исходному числу:  50 + 200 =  250"_s};
    QTest::newRow("Vantrel percent typed with a decimal comma")
        << increase << english << u"200"_s << u"25,5"_s
        << QStringList{u"250"_s, u"Превратим 25,5% в десятичную дробь: 25,5 : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Прибавим полученное число 50 к исходному числу:  50 + 200 =  250"_s};
    QTest::newRow("Vantrel 11 and 10")
        << increase << russian << u"11"_s << u"10"_s
        << QStringList{u"12,1"_s, u"Превратим 10% в десятичную дробь: 10 : 100 = 0.1"_s,
                       u"Умножим число 11 на получившуюся дробь: 11 * 0.1 =  1.1"_s,
                       u"Прибавим полученное число 1.1 к исходному числу:  1.1 + 11 =  12.1"_s};

    QTest::newRow("Korbesk 200 and 25")
        << decrease << english << u"200"_s << u"25"_s
        << QStringList{u"150"_s, u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Вычтем полученное число 50 из исходного числа: 200 -  50 =  150"_s};
    QTest::newRow("Korbesk 80 and 150, negative answer")
        << decrease << english << u"80"_s << u"150"_s
        << QStringList{u"-40"_s, u"Превратим 150% в десятичную дробь: 150 : 100 =  1.5"_s,
                       u"Умножим число 80 на получившуюся дробь: 80 *  1.5 =  120"_s,
                       u"Вычтем полученное число 120 из исходного числа: 80 -  120 = -40"_s};
    QTest::newRow("Korbesk 80 and -12.5, negative amount")
        << decrease << english << u"80"_s << u"-12.5"_s
        << QStringList{u"90"_s, u"Превратим -12.5% в десятичную дробь: -12.5 : 100 = -.125"_s,
                       u"Умножим число 80 на получившуюся дробь: 80 * -.125 = -10"_s,
                       u"Вычтем полученное число-10 из исходного числа: 80 - -10 =  90"_s};
    QTest::newRow("Korbesk 2 and 25, decimal comma in the answer only")
        << decrease << russian << u"2"_s << u"25"_s
        << QStringList{u"1,5"_s, u"Превратим 25% в десятичную дробь: 25 : 100 = 0.25"_s,
                       u"Умножим число 2 на получившуюся дробь: 2 * 0.25 =  .5"_s,
                       u"Вычтем полученное число .5 из исходного числа: 2 -  .5 =  1.5"_s};
    QTest::newRow("Korbesk 37 and 100, zero")
        << decrease << english << u"37"_s << u"100"_s
        << QStringList{u"0"_s, u"Превратим 100% в десятичную дробь: 100 : 100 =  1"_s,
                       u"Умножим число 37 на получившуюся дробь: 37 *  1 =  37"_s,
                       u"Вычтем полученное число 37 из исходного числа: 37 -  37 =  0"_s};
    QTest::newRow("Korbesk -37 and 100, zero from a negative number")
        << decrease << english << u"-37"_s << u"100"_s
        << QStringList{u"0"_s, u"Превратим 100% в десятичную дробь: 100 : 100 =  1"_s,
                       u"Умножим число -37 на получившуюся дробь: -37 *  1 = -37"_s,
                       u"Вычтем полученное число-37 из исходного числа: -37 - -37 =  0"_s};
    QTest::newRow("Korbesk percent typed with its sign")
        << decrease << english << u"200"_s << u"25%"_s
        << QStringList{u"150"_s, u"Превратим 25%% в десятичную дробь: 25% : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Вычтем полученное число 50 из исходного числа: 200 -  50 =  150"_s};
    QTest::newRow("Korbesk percent typed with a decimal comma")
        << decrease << english << u"200"_s << u"25,5"_s
        << QStringList{u"150"_s, u"Превратим 25,5% в десятичную дробь: 25,5 : 100 = 0.25"_s,
                       u"Умножим число 200 на получившуюся дробь: 200 * 0.25 =  50"_s,
                       u"Вычтем полученное число 50 из исходного числа: 200 -  50 =  150"_s};
    QTest::newRow("Korbesk 50 and -10")
        << decrease << russian << u"50"_s << u"-10"_s
        << QStringList{u"55"_s, u"Превратим -10% в десятичную дробь: -10 : 100 = -.1"_s,
                       u"Умножим число 50 на получившуюся дробь: 50 * -.1 = -5"_s,
                       u"Вычтем полученное число-5 из исходного числа: 50 - -5 =  55"_s};

    // Within the double range nothing is rejected, however long the typed number.
    const QString huge = digitRun(u"1", 300);
    QTest::newRow("Korbesk a number of 301 digits")
        << decrease << russian << huge << u"10"_s
        << QStringList{u"9E+299"_s, u"Превратим 10% в десятичную дробь: 10 : 100 = 0.1"_s,
                       u"Умножим число "_s + huge + u" на получившуюся дробь: "_s + huge +
                           u" * 0.1 =  1E+299"_s,
                       u"Вычтем полученное число 1E+299 из исходного числа: "_s + huge +
                           u" -  1E+299 =  9E+299"_s};
}

void PercentChangePressTest::throughFraction()
{
    QFETCH(Change, change);
    QFETCH(QLocale, locale);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QFETCH(QStringList, expected);

    const PressResult texts = percentchange::SolveThroughFraction(change, number, percent, locale);
    QVERIFY(texts);
    QCOMPARE(*texts, expected);
}

void PercentChangePressTest::byFormula_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QStringList>("expected");

    const auto formula = [](const QString &answer, const QString &working) {
        return QStringList{answer, formulaName, working, QString()};
    };
    QTest::newRow("Vantrel 200 and 25") << increase << english << u"200"_s << u"25"_s
                                        << formula(u"250"_s, u"200 * (1 + 25 : 100) =  250"_s);
    QTest::newRow("Vantrel 80 and 150") << increase << english << u"80"_s << u"150"_s
                                        << formula(u"200"_s, u"80 * (1 + 150 : 100) =  200"_s);
    QTest::newRow("Vantrel 80 and -25") << increase << english << u"80"_s << u"-25"_s
                                        << formula(u"60"_s, u"80 * (1 + -25 : 100) =  60"_s);
    QTest::newRow("Vantrel 2 and 25, decimal comma in the answer only")
        << increase << russian << u"2"_s << u"25"_s
        << formula(u"2,5"_s, u"2 * (1 + 25 : 100) =  2.5"_s);
    QTest::newRow("Vantrel 50 and -100, zero") << increase << english << u"50"_s << u"-100"_s
                                               << formula(u"0"_s, u"50 * (1 + -100 : 100) =  0"_s);
    QTest::newRow("Vantrel -50 and -100, negative zero")
        << increase << russian << u"-50"_s << u"-100"_s
        << formula(u"0"_s, u"-50 * (1 + -100 : 100) =  0"_s);
    QTest::newRow("Vantrel typed texts as they stand")
        << increase << english << u" 200 руб."_s << u"25,5%"_s
        << formula(u"250"_s, u" 200 руб. * (1 + 25,5% : 100) =  250"_s);
    QTest::newRow("Vantrel 11 and 10") << increase << russian << u"11"_s << u"10"_s
                                       << formula(u"12,1"_s, u"11 * (1 + 10 : 100) =  12.1"_s);

    QTest::newRow("Korbesk 200 and 25") << decrease << english << u"200"_s << u"25"_s
                                        << formula(u"150"_s, u"200 * (1 - 25 : 100) =  150"_s);
    QTest::newRow("Korbesk 80 and 150") << decrease << english << u"80"_s << u"150"_s
                                        << formula(u"-40"_s, u"80 * (1 - 150 : 100) = -40"_s);
    QTest::newRow("Korbesk 80 and -12.5") << decrease << english << u"80"_s << u"-12.5"_s
                                          << formula(u"90"_s, u"80 * (1 - -12.5 : 100) =  90"_s);
    QTest::newRow("Korbesk 2 and 25, decimal comma in the answer only")
        << decrease << russian << u"2"_s << u"25"_s
        << formula(u"1,5"_s, u"2 * (1 - 25 : 100) =  1.5"_s);
    QTest::newRow("Korbesk 37 and 100, zero") << decrease << english << u"37"_s << u"100"_s
                                              << formula(u"0"_s, u"37 * (1 - 100 : 100) =  0"_s);
    QTest::newRow("Korbesk -37 and 100, negative zero")
        << decrease << russian << u"-37"_s << u"100"_s
        << formula(u"0"_s, u"-37 * (1 - 100 : 100) =  0"_s);
    QTest::newRow("Korbesk typed texts as they stand")
        << decrease << english << u"80 кг"_s << u"-12.5 %"_s
        << formula(u"90"_s, u"80 кг * (1 - -12.5 % : 100) =  90"_s);
    QTest::newRow("Korbesk 50 and -10") << decrease << russian << u"50"_s << u"-10"_s
                                        << formula(u"55"_s, u"50 * (1 - -10 : 100) =  55"_s);

    const QString huge = digitRun(u"1", 300);
    QTest::newRow("Korbesk a number of 301 digits")
        << decrease << english << huge << u"10"_s
        << formula(u"9E+299"_s, huge + u" * (1 - 10 : 100) =  9E+299"_s);
}

void PercentChangePressTest::byFormula()
{
    QFETCH(Change, change);
    QFETCH(QLocale, locale);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QFETCH(QStringList, expected);

    const PressResult texts = percentchange::SolveByFormula(change, number, percent, locale);
    QVERIFY(texts);
    QCOMPARE(*texts, expected);
}

void PercentChangePressTest::rejectedByBothMethods_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");

    struct Rejection
    {
        const char *name;
        QString number;
        QString percent;
    };
    const Rejection bothCalculators[] = {
        {"empty number", QString(), u"25"_s},
        {"empty percent", u"200"_s, QString()},
        {"number 0", u"0"_s, u"25"_s},
        {"number -0", u"-0"_s, u"25"_s},
        {"percent 0.00", u"200"_s, u"0.00"_s},
        {"number abc", u"abc"_s, u"25"_s},
        {"percent of blanks", u"200"_s, u"   "_s},
        {"percent 0,5", u"200"_s, u"0,5"_s},
        {"number beyond the double range", digitRun(u"1", 400), u"25"_s},
        {"percent beyond the double range", u"200"_s, digitRun(u"-1", 400)},
        // The amount overflows: 10^200 times 10^198.
        {"number and percent of 201 digits", digitRun(u"1", 200), digitRun(u"1", 200)},
    };
    for (const auto &[program, change] :
         {std::pair{"Vantrel", increase}, std::pair{"Korbesk", decrease}}) {
        for (const Rejection &row : bothCalculators)
            QTest::addRow("%s %s", program, row.name) << change << row.number << row.percent;
    }

    // The amount stays in range, only the result leaves it: 1.5 * 10^308 changed by half of it.
    QTest::newRow("Vantrel result beyond the double range")
        << increase << digitRun(u"15", 307) << u"50"_s;
    QTest::newRow("Vantrel negative result beyond the double range")
        << increase << digitRun(u"-15", 307) << u"50"_s;
    QTest::newRow("Korbesk result beyond the double range")
        << decrease << digitRun(u"15", 307) << u"-50"_s;
}

void PercentChangePressTest::rejectedByBothMethods()
{
    QFETCH(Change, change);
    QFETCH(QString, number);
    QFETCH(QString, percent);

    QVERIFY(!percentchange::SolveThroughFraction(change, number, percent, english));
    QVERIFY(!percentchange::SolveByFormula(change, number, percent, english));
}

void PercentChangePressTest::results_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<double>("Num");
    QTest::addColumn<double>("Pct");
    QTest::addColumn<double>("throughFraction");
    QTest::addColumn<double>("byFormula");

    // 1 + 0.1 and 1 - -0.1 are the double nearest to 1.1; the product with the number rounds
    // once more and lands on the double above the value that method 1 reaches.
    QTest::newRow("Vantrel 11 and 10")
        << Operation::Add << 11.0 << 10.0 << 12.1 << std::nextafter(12.1, infinity);
    QTest::newRow("Korbesk 50 and -10")
        << Operation::Subtract << 50.0 << -10.0 << 55.0 << std::nextafter(55.0, infinity);
    // The number times a zero factor keeps the number's sign; the amount plus the number does
    // not.
    QTest::newRow("Vantrel -50 and -100") << Operation::Add << -50.0 << -100.0 << 0.0 << -0.0;
    QTest::newRow("Korbesk -37 and 100") << Operation::Subtract << -37.0 << 100.0 << 0.0 << -0.0;
}

void PercentChangePressTest::results()
{
    QFETCH(Operation, operation);
    QFETCH(double, Num);
    QFETCH(double, Pct);
    QFETCH(double, throughFraction);
    QFETCH(double, byFormula);

    // Exactly: the double above 12.1 is not 12.1, and -0 is not 0.
    QCOMPARE(exact(percentchange::StepsThroughFraction(operation, Num, Pct).Res),
             exact(throughFraction));
    QCOMPARE(exact(percentchange::ResultByFormula(operation, Num, Pct)), exact(byFormula));
}

QTEST_APPLESS_MAIN(PercentChangePressTest)
#include "tst_percentchange_press.moc"

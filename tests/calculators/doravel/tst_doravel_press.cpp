#include "doravel/percentsolution.h"

#include "numbertexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Doravel writes a whole percent and the point in its lines, never the regional format: pressed
// under a decimal-comma locale, its texts are those of any other.
const QLocale commaLocale(QLocale::Russian, QLocale::Russia);

} // namespace

class DoravelPressTest : public QObject
{
    Q_OBJECT

private slots:
    void writesAnswerAndSolution_data();
    void writesAnswerAndSolution();
    void rejects_data();
    void rejects();
};

void DoravelPressTest::writesAnswerAndSolution_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("worked example 1 of 4")
        << u"1"_s << u"4"_s
        << QStringList{u" 25%"_s, u"Найдем отношение 1 к 4 :  1 : 4 = 0.25"_s,
                       u"Умножим результат на 100: 0.25 * 100% =  25%"_s};
    QTest::newRow("ratio above 1")
        << u"3"_s << u"2"_s
        << QStringList{u" 150%"_s, u"Найдем отношение 3 к 2 :  3 : 2 =  1.5"_s,
                       u"Умножим результат на 100:  1.5 * 100% =  150%"_s};
    QTest::newRow("ratio rounded to hundredths")
        << u"1"_s << u"3"_s
        << QStringList{u" 33%"_s, u"Найдем отношение 1 к 3 :  1 : 3 = 0.33"_s,
                       u"Умножим результат на 100: 0.33 * 100% =  33%"_s};
    QTest::newRow("tie 0.125 to even")
        << u"1"_s << u"8"_s
        << QStringList{u" 12%"_s, u"Найдем отношение 1 к 8 :  1 : 8 = 0.12"_s,
                       u"Умножим результат на 100: 0.12 * 100% =  12%"_s};
    QTest::newRow("tie 0.375 to even")
        << u"3"_s << u"8"_s
        << QStringList{u" 38%"_s, u"Найдем отношение 3 к 8 :  3 : 8 = 0.38"_s,
                       u"Умножим результат на 100: 0.38 * 100% =  38%"_s};
    // 0.165 is held a little above the half, while 0.165 * 100 is exactly 16.5.
    QTest::newRow("quotient rounded before the percent")
        << u"0.165"_s << u"1"_s
        << QStringList{u" 17%"_s, u"Найдем отношение 0.165 к 1 :  .165 : 1 = 0.17"_s,
                       u"Умножим результат на 100: 0.17 * 100% =  17%"_s};
    QTest::newRow("negative first number")
        << u"-1"_s << u"4"_s
        << QStringList{u"-25%"_s, u"Найдем отношение -1 к 4 : -1 : 4 = -.25"_s,
                       u"Умножим результат на 100: -.25 * 100% = -25%"_s};
    QTest::newRow("ratio below half a hundredth")
        << u"1"_s << u"1000"_s
        << QStringList{u" 0%"_s, u"Найдем отношение 1 к 1000 :  1 : 1000 =  0"_s,
                       u"Умножим результат на 100:  0 * 100% =  0%"_s};
    // Rounding keeps the sign of -0.001; the zero is written without it.
    QTest::newRow("negative ratio rounded to zero")
        << u"-1"_s << u"1000"_s
        << QStringList{u" 0%"_s, u"Найдем отношение -1 к 1000 : -1 : 1000 =  0"_s,
                       u"Умножим результат на 100:  0 * 100% =  0%"_s};
    QTest::newRow("letters after the number")
        << u"2abc"_s << u"5"_s
        << QStringList{u" 40%"_s, u"Найдем отношение 2abc к 5 :  2 : 5 = 0.4"_s,
                       u"Умножим результат на 100: 0.4 * 100% =  40%"_s};
    QTest::newRow("comma ends the number")
        << u"1,5"_s << u"2"_s
        << QStringList{u" 50%"_s, u"Найдем отношение 1,5 к 2 :  1 : 2 = 0.5"_s,
                       u"Умножим результат на 100: 0.5 * 100% =  50%"_s};
    QTest::newRow("typed blanks kept")
        << u"  3"_s << u"2 "_s
        << QStringList{u" 150%"_s, u"Найдем отношение   3 к 2  :  3 : 2 =  1.5"_s,
                       u"Умножим результат на 100:  1.5 * 100% =  150%"_s};
    QTest::newRow("largest percent")
        << u"32767"_s << u"100"_s
        << QStringList{u" 32767%"_s, u"Найдем отношение 32767 к 100 :  32767 : 100 =  327.67"_s,
                       u"Умножим результат на 100:  327.67 * 100% =  32767%"_s};
    QTest::newRow("smallest percent")
        << u"-32768"_s << u"100"_s
        << QStringList{u"-32768%"_s, u"Найдем отношение -32768 к 100 : -32768 : 100 = -327.68"_s,
                       u"Умножим результат на 100: -327.68 * 100% = -32768%"_s};
    QTest::newRow("hundreds of digits within the range")
        << testsupport::powerOfTen(300) << testsupport::powerOfTen(300)
        << QStringList{u" 100%"_s,
                       u"Найдем отношение "_s + testsupport::powerOfTen(300) + u" к "_s +
                           testsupport::powerOfTen(300) + u" :  1E+300 : 1E+300 =  1"_s,
                       u"Умножим результат на 100:  1 * 100% =  100%"_s};
}

void DoravelPressTest::writesAnswerAndSolution()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, texts);

    const PressResult result = doravel::PercentSolution(first, second, commaLocale);
    QVERIFY(result);
    QCOMPARE(*result, texts);
}

void DoravelPressTest::rejects_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("both empty") << QString() << QString();
    QTest::newRow("first 0") << u"0"_s << u"4"_s;
    QTest::newRow("first 0.0") << u"0.0"_s << u"4"_s;
    QTest::newRow("first -0") << u"-0"_s << u"4"_s;
    QTest::newRow("first blanks") << u"   "_s << u"4"_s;
    QTest::newRow("first letters") << u"abc"_s << u"4"_s;
    QTest::newRow("first 0,5") << u"0,5"_s << u"4"_s;
    QTest::newRow("second empty") << u"1"_s << QString();
    QTest::newRow("second 0") << u"1"_s << u"0"_s;
    QTest::newRow("percent one above 16 bits") << u"32768"_s << u"100"_s;
    QTest::newRow("percent one below 16 bits") << u"-32769"_s << u"100"_s;
    QTest::newRow("percent far beyond 16 bits") << testsupport::powerOfTen(300) << u"1"_s;
    QTest::newRow("first beyond the double range") << testsupport::powerOfTen(400) << u"1"_s;
    QTest::newRow("negative first beyond the double range")
        << u"-"_s + testsupport::powerOfTen(400) << u"1"_s;
    // 1 divided by infinity would be a plain 0 %.
    QTest::newRow("second beyond the double range") << u"1"_s << testsupport::powerOfTen(400);
    QTest::newRow("second below the double range") << u"1"_s << testsupport::tinyFraction(400);
    QTest::newRow("quotient beyond the double range")
        << testsupport::powerOfTen(300) << testsupport::tinyFraction(299);
}

void DoravelPressTest::rejects()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const PressResult result = doravel::PercentSolution(first, second, commaLocale);
    QVERIFY2(!result, qPrintable(result.value_or(QStringList()).join(u" | ")));
}

QTEST_APPLESS_MAIN(DoravelPressTest)
#include "tst_doravel_press.moc"

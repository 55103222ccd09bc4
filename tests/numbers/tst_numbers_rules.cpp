/*
 * Checks the reading of numbers from typed text and the writing of them back, along with rounding
 * a float to a 32-bit whole. NumberFromText is given short texts first and then texts of up to
 * 100000 characters built around the halfway points between doubles. TextFromNumber is tried
 * through its overloads for double, float, byte and 16-bit whole, each with its own table. As in
 * any Qt data-driven test, a _data slot supplies the rows for its namesake, and initTestCase runs
 * ahead of them to confirm the C library's decimal point.
 */
#include "numberrules.h"

#include "exactdouble.h"
#include "numbertexts.h"

#include <QTest>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

using testsupport::exact;
using testsupport::infinity;
using testsupport::powerOfTen;

namespace {

// The exact decimal expansion of a value that long double holds but double does not, such as a
// halfway point between two neighbouring doubles.
QString exactDecimal(long double value, int decimals)
{
    // The longest expansion asked for below is that of 2^-1075: "0." and 1075 decimals, 1077
    // characters. A longer one would need a larger buffer.
    char buffer[2048];
    // The text is exact only if decimals covers every digit: 2^-n needs n of them, and with fewer
    // to_chars would round and the text would no longer be the halfway point.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating zero, so the length is taken from the end pointer.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

class NumbersRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void numberFromText_data();
    void numberFromText();
    void numberFromLongText_data();
    void numberFromLongText();
    void textFromDouble_data();
    void textFromDouble();
    void textFromFloat_data();
    void textFromFloat();
    void textFromByte_data();
    void textFromByte();
    void textFromInt16_data();
    void textFromInt16();
    void int32HalfEven_data();
    void int32HalfEven();
};

// Runs before the tables and stops the whole test if the locale asked for did not take effect, for
// example because it is not installed.
void NumbersRulesTest::initTestCase()
{
    // QCoreApplication hands LC_ALL to the C library. The run under a decimal-comma locale proves
    // the rules independent of it only if the C library really uses that comma.
    const char expected = qgetenv("LC_ALL").startsWith("ru_RU") ? ',' : '.';
    QCOMPARE(*std::localeconv()->decimal_point, expected);
}

// The rows spell out the grammar: blanks and tabs, at most one sign, digits, at most one point,
// digits. Reading ends at the first character that does not fit, what was read up to there counts,
// and no digits at all give 0.
void NumbersRulesTest::numberFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("sign and point") << QStringLiteral("+.") << 0.0;
    // A second sign, or a blank after the sign, ends the reading before any digit, so the result
    // is 0 and not -3.
    QTest::newRow("two signs") << QStringLiteral("--3") << 0.0;
    QTest::newRow("blank after sign") << QStringLiteral("- 3") << 0.0;
    QTest::newRow("leading blanks") << QStringLiteral("  42") << 42.0;
    QTest::newRow("leading tabs") << QStringLiteral("\t\t42") << 42.0;
    QTest::newRow("blanks and tabs") << QStringLiteral(" \t 7.5") << 7.5;
    QTest::newRow("no-break space is no blank") << QStringLiteral("\u00a05") << 0.0;
    QTest::newRow("newline is no blank") << QStringLiteral("\n5") << 0.0;
    QTest::newRow("letters after") << QStringLiteral("42abc") << 42.0;
    QTest::newRow("blank after") << QStringLiteral("42 ") << 42.0;
    // Blanks are skipped only in front of the number. Inside it a blank ends the reading, so "9
    // 700" is 9.
    QTest::newRow("blank inside") << QStringLiteral("9 700") << 9.0;
    // The comma ends the number under every locale, including the one whose decimal separator it
    // is, so "2,5" is 2.
    QTest::newRow("comma ends") << QStringLiteral("2,5") << 2.0;
    QTest::newRow("fraction") << QStringLiteral("2.5") << 2.5;
    QTest::newRow("no whole digits") << QStringLiteral(".5") << 0.5;
    QTest::newRow("no fraction digits") << QStringLiteral("5.") << 5.0;
    QTest::newRow("second point ends") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("minus") << QStringLiteral("-3") << -3.0;
    QTest::newRow("plus") << QStringLiteral("+3") << 3.0;
    QTest::newRow("minus fraction") << QStringLiteral("-.25") << -0.25;
    // The minus is kept on a zero. It does not show when the number is written back, since both
    // zeros are written as " 0".
    QTest::newRow("minus zero") << QStringLiteral("-0") << -0.0;
    QTest::newRow("whole with zero fraction") << QStringLiteral("9700.0") << 9700.0;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7.0;
    // Exponents and radix prefixes are not read: "1e3" stops at the e and is 1, and "0x1A" stops
    // at the x and is 0. A library parser that accepts them cannot be handed the raw text.
    QTest::newRow("no exponent") << QStringLiteral("1e3") << 1.0;
    QTest::newRow("no radix prefix") << QStringLiteral("0x1A") << 0.0;
    // Only the digits 0 to 9 count. A test such as QChar::isDigit would also accept these.
    QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663") << 0.0;
    QTest::newRow("arabic-indic digit after") << QStringLiteral("4\u0663") << 4.0;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uff15") << 0.0;
    QTest::newRow("nearest to a tenth") << QStringLiteral("0.1") << 0.1;
    QTest::newRow("sum of tenths") << QStringLiteral("0.30000000000000004") << 0.1 + 0.2;
    // 9007199254740993 is 2^53 + 1, halfway between the doubles ending in 992 and 994, and goes to
    // the one with the even significand, 992. In the next row a 1 in the fifteenth decimal is
    // enough to tip it to 994.
    QTest::newRow("tie above 2^53 to even")
        << QStringLiteral("9007199254740993") << 9007199254740992.0;
    QTest::newRow("just above tie above 2^53")
        << QStringLiteral("9007199254740993.000000000000001") << 9007199254740994.0;
    QTest::newRow("largest double")
        << QStringLiteral("179769313486231570814527423731704356798070567525844996598917476803157260"
                          "7800285387605895"
                          "586327668781715404589535143824642343213268894641827684675467035375169860"
                          "4991057655128207"
                          "624549009038932894407586850845513394230458323690322294816580855933212334"
                          "8274797826204144"
                          "723168738177180919299881250404026184124858368")
        << std::numeric_limits<double>::max();
    // After the point come 307 zeros, so the first 2 stands at the 308th decimal, which matches
    // the e-308 of the expected value.
    QTest::newRow("smallest normal")
        << QStringLiteral("0.") + QString(307, u'0') + QStringLiteral("22250738585072014")
        << 2.2250738585072014e-308;
    QTest::newRow("subnormal") << QStringLiteral("0.") + QString(307, u'0') +
                                      QStringLiteral("22250738585072011")
                               << 2.2250738585072011e-308;
    QTest::newRow("smallest subnormal")
        << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("5")
        << std::numeric_limits<double>::denorm_min();
    // The smallest subnormal is about 4.94e-324 and half of it about 2.47e-324. This text is
    // 3e-324, above the half, and goes up. The next, 2e-324, is below it and goes to zero.
    QTest::newRow("rounds up to smallest subnormal")
        << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("3")
        << std::numeric_limits<double>::denorm_min();
    QTest::newRow("rounds down to zero")
        << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("2") << 0.0;
    // A negative number too small for a double becomes -0.0, so the sign outlives the underflow.
    QTest::newRow("negative underflow")
        << QStringLiteral("-") + testsupport::tinyFraction(400) << -0.0;
    QTest::newRow("ten to the 308") << powerOfTen(308) << 1e308;
    // A number beyond the largest double gives infinity with its sign. It is not treated as
    // unreadable, which would give 0.
    QTest::newRow("ten to the 400") << powerOfTen(400) << infinity;
    QTest::newRow("400 nines") << QString(400, u'9') << infinity;
    QTest::newRow("minus 400 nines") << QStringLiteral("-") + QString(400, u'9') << -infinity;
}

void NumbersRulesTest::numberFromText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(exact(NumberFromText(text)), exact(expected));
}

// Halfway points between neighbouring doubles decide the rounding of a typed number; those below
// need hundreds of digits, and a digit thousands of places further on must still tip them.
void NumbersRulesTest::numberFromLongText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // 1 + 2^-53 lies halfway between 1 and the next double, 1 + 2^-52. Its last binary place is
    // the 53rd, so 53 decimals write it in full.
    const QString aboveOne = exactDecimal(1.0L + std::ldexp(1.0L, -53), 53);
    // 2^-1075 is half of 2^-1074, the smallest subnormal, and so lies halfway between that and
    // zero.
    const QString halfSmallest = exactDecimal(std::ldexp(1.0L, -1075), 1075);
    // (2^54 - 1) * 2^970 equals 2^1024 - 2^970, halfway between the largest double, 2^1024 -
    // 2^971, and 2^1024, where the range ends. The factor has 54 bits, one more than a double
    // holds, hence the long double.
    const QString aboveLargest =
        exactDecimal(std::ldexp(static_cast<long double>((1ULL << 54) - 1), 970), 0);
    // The next step lowers the number by exactly one by replacing its last digit with 1, which is
    // right only if that digit is 2. If it is not, the slot ends before adding a row.
    QVERIFY(aboveLargest.endsWith(u'2'));
    QString belowAboveLargest = aboveLargest;
    belowAboveLargest.back() = u'1';

    QTest::newRow("tie above one to even") << aboveOne << 1.0;
    // The 1 stands more than 3000 decimals out and still has to move the result to the next
    // double. A reader that cuts the digits off at some length would see the bare tie and answer
    // 1.
    QTest::newRow("tie above one tipped far on")
        << aboveOne + QString(3000, u'0') + QStringLiteral("1") << std::nextafter(1.0, 2.0);
    QTest::newRow("tie at half the smallest subnormal") << halfSmallest << 0.0;
    QTest::newRow("half the smallest subnormal tipped far on")
        << halfSmallest + QString(3000, u'0') + QStringLiteral("1")
        << std::numeric_limits<double>::denorm_min();
    // Of the two neighbours, 2^1024 would be the even one, so the tie goes up and out of the
    // range.
    QTest::newRow("tie above the largest double") << aboveLargest << infinity;
    // The last digit is 1 instead of 2, followed by 3000 nines, so the value stays below the tie
    // by less than 10^-2999 and must still give the largest double.
    QTest::newRow("just below the tie above the largest double")
        << belowAboveLargest + QStringLiteral(".") + QString(3000, u'9')
        << std::numeric_limits<double>::max();
    QTest::newRow("100000 threes") << QStringLiteral("0.") + QString(100000, u'3') << 1.0 / 3.0;
    QTest::newRow("100000 digits") << powerOfTen(99999) << infinity;
    // The text is as long as the huge one above but its value is far below the smallest subnormal,
    // so length alone must not decide between zero and infinity.
    QTest::newRow("100000 zeros before a digit")
        << QStringLiteral(".") + QString(99999, u'0') + QStringLiteral("1") << 0.0;
    // The letters end the number after "12.5", however many follow.
    QTest::newRow("number then 100000 letters")
        << QStringLiteral("12.5") + QString(100000, u'x') << 12.5;
}

void NumbersRulesTest::numberFromLongText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(exact(NumberFromText(text)), exact(expected));
}

// A number that is not negative starts with a blank in the place of the sign, and nothing stands
// before the point of a fraction: 0.25 is " .25" and -0.25 is "-.25". At most 15 significant
// digits are written, and trailing zeros after the point are dropped.
void NumbersRulesTest::textFromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 57.0 << QStringLiteral(" 57");
    QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral(" 0");
    QTest::newRow("negative whole") << -5.0 << QStringLiteral("-5");
    QTest::newRow("hundred") << 100.0 << QStringLiteral(" 100");
    QTest::newRow("fraction") << 1.5 << QStringLiteral(" 1.5");
    QTest::newRow("trailing zero") << 2.50 << QStringLiteral(" 2.5");
    QTest::newRow("below one") << 0.25 << QStringLiteral(" .25");
    QTest::newRow("negative below one") << -0.25 << QStringLiteral("-.25");
    QTest::newRow("mixed") << -1234567.25 << QStringLiteral("-1234567.25");
    // 3 * 0.07 is held as 0.21000000000000002. Rounding to 15 digits removes the tail, where the
    // shortest text that reads back to the same double would show it.
    QTest::newRow("three times 0.07") << 3 * 0.07 << QStringLiteral(" .21");
    QTest::newRow("0.1 plus 0.2") << 0.1 + 0.2 << QStringLiteral(" .3");
    QTest::newRow("one third") << 1.0 / 3.0 << QStringLiteral(" .333333333333333");
    QTest::newRow("two thirds") << 2.0 / 3.0 << QStringLiteral(" .666666666666667");
    QTest::newRow("15 digits") << 999999999999999.0 << QStringLiteral(" 999999999999999");
    QTest::newRow("ten to the 14") << 1e14 << QStringLiteral(" 100000000000000");
    QTest::newRow("ten to the 15") << 1e15 << QStringLiteral(" 1E+15");
    // The form is chosen after rounding: at 15 digits this value becomes 1000000000000000, which
    // has 16 digits and so goes to exponent form, though the number itself is below 1e15.
    QTest::newRow("rounds up to ten to the 15") << 999999999999999.9 << QStringLiteral(" 1E+15");
    // These three have 16 digits, are exact as doubles and end in 5, so cutting to 15 digits is a
    // true tie. The digit before the 5 is 0, 1 and 2 in turn: 0 and 2 are even and stay, and 1
    // goes up to 2.
    QTest::newRow("16-digit tie to even below") << 1000000000000005.0 << QStringLiteral(" 1E+15");
    QTest::newRow("16-digit tie to even above")
        << 1000000000000015.0 << QStringLiteral(" 1.00000000000002E+15");
    QTest::newRow("16-digit tie kept even")
        << 1000000000000025.0 << QStringLiteral(" 1.00000000000002E+15");
    QTest::newRow("large") << 123456789012345678.0 << QStringLiteral(" 1.23456789012346E+17");
    // The exponent has at least two digits, as in 1E+15 and 1E-05, and takes a third when it needs
    // one.
    QTest::newRow("three-digit exponent") << 1e100 << QStringLiteral(" 1E+100");
    QTest::newRow("largest") << std::numeric_limits<double>::max()
                             << QStringLiteral(" 1.79769313486232E+308");
    QTest::newRow("ten to the -4") << 0.0001 << QStringLiteral(" .0001");
    QTest::newRow("rounds up to ten to the -4")
        << 9.9999999999999999e-5 << QStringLiteral(" .0001");
    QTest::newRow("small negative") << -0.00025 << QStringLiteral("-.00025");
    // 0.0001 is the last power of ten written out. From here down the exponent form is used, while
    // -0.00025 above it is still positional.
    QTest::newRow("ten to the -5") << 0.00001 << QStringLiteral(" 1E-05");
    QTest::newRow("small with fraction") << 0.000025 << QStringLiteral(" 2.5E-05");
    QTest::newRow("small negative exponent form") << -2.5e-7 << QStringLiteral("-2.5E-07");
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << QStringLiteral(" 4.94065645841247E-324");
}

void NumbersRulesTest::textFromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(TextFromNumber(value), expected);
}

// Floats are written with 7 significant digits, in the same form as doubles.
void NumbersRulesTest::textFromFloat_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 14900.0f << QStringLiteral(" 14900");
    QTest::newRow("negative zero") << -0.0f << QStringLiteral(" 0");
    QTest::newRow("negative fraction") << -2.5f << QStringLiteral("-2.5");
    // 0.1f is not quite a tenth. Widened to double and written with 15 digits it would be
    // .100000001490116, so the float overload must be the one called and must round to 7 digits.
    QTest::newRow("a tenth") << 0.1f << QStringLiteral(" .1");
    QTest::newRow("three tenths") << 0.3f << QStringLiteral(" .3");
    QTest::newRow("one third") << 1.0f / 3.0f << QStringLiteral(" .3333333");
    QTest::newRow("7 digits") << 9999999.0f << QStringLiteral(" 9999999");
    // 16777216 has eight digits, one more than is written, so it goes to exponent form and rounds
    // to 1.677722.
    QTest::newRow("2 to the 24") << 16777216.0f << QStringLiteral(" 1.677722E+07");
    // Both this value and the next are exact floats ending in 5. Here the digit before the 5 is 0
    // and stays, leaving 1E+07. In the next it is 1 and goes up to 2.
    QTest::newRow("8-digit tie to even") << 10000005.0f << QStringLiteral(" 1E+07");
    QTest::newRow("8-digit tie up to even") << 10000015.0f << QStringLiteral(" 1.000002E+07");
    QTest::newRow("largest") << std::numeric_limits<float>::max()
                             << QStringLiteral(" 3.402823E+38");
    QTest::newRow("ten to the -4") << 0.0001f << QStringLiteral(" .0001");
    QTest::newRow("ten to the -5") << 0.00001f << QStringLiteral(" 1E-05");
}

void NumbersRulesTest::textFromFloat()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(TextFromNumber(value), expected);
}

void NumbersRulesTest::textFromByte_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << QStringLiteral(" 0");
    QTest::newRow("three") << 3 << QStringLiteral(" 3");
    QTest::newRow("largest") << 255 << QStringLiteral(" 255");
}

void NumbersRulesTest::textFromByte()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The column is an int, and the cast selects the byte overload. The value must come out as a
    // number and not as a character code.
    QCOMPARE(TextFromNumber(static_cast<std::uint8_t>(value)), expected);
}

void NumbersRulesTest::textFromInt16_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << QStringLiteral(" 0");
    QTest::newRow("percent") << 25 << QStringLiteral(" 25");
    QTest::newRow("minus one") << -1 << QStringLiteral("-1");
    QTest::newRow("largest") << 32767 << QStringLiteral(" 32767");
    QTest::newRow("smallest") << -32768 << QStringLiteral("-32768");
}

void NumbersRulesTest::textFromInt16()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    // As with the byte, the cast selects the overload under test. -32768 is in the table because
    // its positive counterpart does not fit in 16 bits, so negating it within the type cannot
    // work.
    QCOMPARE(TextFromNumber(static_cast<std::int16_t>(value)), expected);
}

// The result is a plain int with no way to say that a value does not fit, so the rows stay within
// the 32-bit range.
void NumbersRulesTest::int32HalfEven_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << 14900.0f << 14900;
    QTest::newRow("half to even zero") << 0.5f << 0;
    QTest::newRow("minus half to even zero") << -0.5f << 0;
    QTest::newRow("tie down to even") << 2.5f << 2;
    QTest::newRow("tie up to even") << 3.5f << 4;
    QTest::newRow("negative tie down") << -2.5f << -2;
    QTest::newRow("negative tie up") << -3.5f << -4;
    QTest::newRow("just below a tie") << std::nextafter(2.5f, 0.0f) << 2;
    QTest::newRow("just above a tie") << std::nextafter(2.5f, 3.0f) << 3;
    // The largest float below a half. Adding 0.5f to it in float arithmetic gives 1, so rounding
    // that way would answer 1 instead of 0.
    QTest::newRow("just below a half") << std::nextafter(0.5f, 0.0f) << 0;
    // From 2^23 = 8388608 upwards floats have no fraction, so this is the largest tie. 8388607 is
    // odd and it goes up, while 8388606.5 goes down to the even 8388606.
    QTest::newRow("largest tie up") << 8388607.5f << 8388608;
    QTest::newRow("largest tie down") << 8388606.5f << 8388606;
    // Floats just below 2^31 are 128 apart, so the largest is 2147483648 - 128 = 2147483520. The
    // lower end, -2^31, is itself a float and must convert without overflow.
    QTest::newRow("largest below 2^31") << 2147483520.0f << 2147483520;
    QTest::newRow("smallest") << -2147483648.0f << std::numeric_limits<int>::min();
}

void NumbersRulesTest::int32HalfEven()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QCOMPARE(Int32HalfEven(value), expected);
}

QTEST_GUILESS_MAIN(NumbersRulesTest)
#include "tst_numbers_rules.moc"

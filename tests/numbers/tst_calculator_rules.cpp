/*
 * Checks how numbers are rounded and written, table by table: RoundHalfEven at zero and two
 * decimals, Int16HalfEven with its empty result for values that do not fit, and the two writers
 * FractionTextFromNumber and LocaleTextFromNumber. Each _data slot fills the rows that the slot of
 * the same name then takes one by one, and the rows sit on ties, on their nearest neighbours and
 * at the ends of the range. Before them, initTestCase confirms which decimal point the C library
 * uses, so that a run under ru_RU really tests the rules against a comma. The last test depends on
 * the environment and is skipped under locales it has no answer for.
 */
#include "calculatorrules.h"

#include "exactdouble.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using testsupport::exact;
using testsupport::infinity;

namespace {

// The locales are named outright, so the rows that use them give the same text whatever the
// desktop's language.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

class CalculatorRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundHalfEven_data();
    void roundHalfEven();
    void int16HalfEven_data();
    void int16HalfEven();
    void fractionText_data();
    void fractionText();
    void localeText_data();
    void localeText();
    void localeTextOfSystemLocale();
};

// Only the start of LC_ALL is compared, so ru_RU.UTF-8 counts as well. Every other value, or none,
// is expected to give a point, and a run under another comma locale stops here.
void CalculatorRulesTest::initTestCase()
{
    // QCoreApplication hands LC_ALL to the C library; under ru_RU it must really use the comma.
    const char expected = qgetenv("LC_ALL").startsWith("ru_RU") ? ',' : '.';
    QCOMPARE(*std::localeconv()->decimal_point, expected);
}

// The expected value is the double nearest to the decimal result, so a result that is one step off
// fails.
void CalculatorRulesTest::roundHalfEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // 0.125, 0.375 and 0.625 are eighths and exact in binary, so they are true ties: 12.5
    // hundredths go to the even 12, 37.5 to 38 and 62.5 to 62.
    QTest::newRow("0.125 tie to even") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 tie to even") << 0.375 << 2 << 0.38;
    QTest::newRow("0.625 tie to even") << 0.625 << 2 << 0.62;
    // One double above the tie is no tie any more and must go up to 0.13. Scaling by 100 can round
    // such a value back onto 12.5 and lose the difference.
    QTest::newRow("just above 0.125") << std::nextafter(0.125, 1.0) << 2 << 0.13;
    QTest::newRow("just below 0.375") << std::nextafter(0.375, 0.0) << 2 << 0.37;
    QTest::newRow("-0.375 tie to even") << -0.375 << 2 << -0.38;
    QTest::newRow("0.004 to zero") << 0.004 << 2 << 0.0;
    // The double written as 0.165 lies a little above 0.165, so it rounds up. Multiplying it by
    // 100 gives exactly 16.5, which as a tie would go to 16, so the decision has to rest on the
    // value held and not on the scaled product.
    QTest::newRow("0.165 held above the half") << 0.165 << 2 << 0.17;
    QTest::newRow("0.145 held below the half") << 0.145 << 2 << 0.14;
    QTest::newRow("0.015 held below the half") << 0.015 << 2 << 0.01;
    QTest::newRow("0.005 held above the half") << 0.005 << 2 << 0.01;
    QTest::newRow("2.675 held below the half") << 2.675 << 2 << 2.67;
    QTest::newRow("-0.165 held above the half") << -0.165 << 2 << -0.17;
    QTest::newRow("hundredths nearest their double") << 0.57 << 2 << 0.57;
    // The product is 0.21000000000000002, and rounding must bring it to the very double written as
    // 0.21.
    QTest::newRow("computed three times 0.07") << 3 * 0.07 << 2 << 0.21;
    QTest::newRow("large exact tie") << 123456789.125 << 2 << 123456789.12;
    // Doubles this large have no fraction and must come back unchanged. For the largest one,
    // scaling by 100 would overflow to infinity.
    QTest::newRow("huge at two decimals") << 1e300 << 2 << 1e300;
    QTest::newRow("largest at two decimals")
        << -std::numeric_limits<double>::max() << 2 << -std::numeric_limits<double>::max();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << 2 << 0.0;
    QTest::newRow("2.5 tie to even") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 tie to even") << 3.5 << 0 << 4.0;
    QTest::newRow("-2.5 tie to even") << -2.5 << 0 << -2.0;
    QTest::newRow("0.5 tie to zero") << 0.5 << 0 << 0.0;
    // This is the largest double below 0.5. Adding 0.5 to it gives 1.0 in double arithmetic, so
    // rounding by floor(x + 0.5) would answer 1.
    QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0.0;
    QTest::newRow("just above 2.5") << std::nextafter(2.5, 3.0) << 0 << 3.0;
    // Just below 2^52 doubles are half a unit apart, so 4503599627370495.5 is the last tie there
    // is. Its whole part is odd and it goes up, while the tie one lower goes down to the even
    // 4503599627370494.
    QTest::newRow("tie below 2^52 up") << 4503599627370495.5 << 0 << 4503599627370496.0;
    QTest::newRow("tie below 2^52 down") << 4503599627370494.5 << 0 << 4503599627370494.0;
    QTest::newRow("huge whole") << 1e300 << 0 << 1e300;
    QTest::newRow("infinity passes") << infinity << 0 << infinity;
    QTest::newRow("minus infinity passes") << -infinity << 2 << -infinity;
}

// QCOMPARE allows a small difference between plain doubles, so both sides go through exact.
void CalculatorRulesTest::roundHalfEven()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    const double rounded = RoundHalfEven(x, decimals);
    // The sign of a zero result does not matter: both writers show it as 0.
    QCOMPARE(exact(rounded == 0 ? 0.0 : rounded), exact(expected));
}

// Where fits is false an empty result is expected, and the 0 in the last column is a filler that
// the test does not read.
void CalculatorRulesTest::int16HalfEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    QTest::newRow("percent") << 25.0 << true << 25;
    QTest::newRow("tie to even") << 2.5 << true << 2;
    QTest::newRow("minus half to zero") << -0.5 << true << 0;
    QTest::newRow("just below a half") << 0.49999999999999994 << true << 0;
    QTest::newRow("largest") << 32767.0 << true << 32767;
    // The range is judged after rounding. 32767.4 becomes 32767 and fits, while 32767.5 goes to
    // the even 32768 and does not. At the other end -32768.5 goes to the even -32768 and fits, and
    // -32768.6 becomes -32769 and does not.
    QTest::newRow("rounds down to largest") << 32767.4 << true << 32767;
    QTest::newRow("tie below largest") << 32766.5 << true << 32766;
    QTest::newRow("tie above largest") << 32767.5 << false << 0;
    QTest::newRow("smallest") << -32768.0 << true << -32768;
    QTest::newRow("tie at smallest") << -32768.5 << true << -32768;
    QTest::newRow("rounds below smallest") << -32768.6 << false << 0;
    QTest::newRow("below smallest") << -32769.0 << false << 0;
    QTest::newRow("huge") << 1e300 << false << 0;
    // Infinities and NaN have no whole number at all and give the same empty result as a value out
    // of range.
    QTest::newRow("infinity") << infinity << false << 0;
    QTest::newRow("minus infinity") << -infinity << false << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void CalculatorRulesTest::int16HalfEven()
{
    QFETCH(double, x);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const std::optional<std::int16_t> whole = Int16HalfEven(x);
    // A mismatch ends the test here, so the value below is read only from a result that holds one.
    QCOMPARE(whole.has_value(), fits);
    if (fits)
        QCOMPARE(int(*whole), expected);
}

// A positive value written below one gets a 0 before the point and no blank: 0.25 is "0.25". The
// other forms keep the blank in the place of the sign, as in " 1.5", and a negative fraction stays
// "-.25" without the 0.
void CalculatorRulesTest::fractionText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quarter") << 0.25 << QStringLiteral("0.25");
    QTest::newRow("half") << 0.5 << QStringLiteral("0.5");
    QTest::newRow("zero after point") << 0.05 << QStringLiteral("0.05");
    QTest::newRow("smallest positional") << 0.0001 << QStringLiteral("0.0001");
    QTest::newRow("computed") << 3 * 0.07 << QStringLiteral("0.21");
    QTest::newRow("15 nines") << 0.999999999999999 << QStringLiteral("0.999999999999999");
    QTest::newRow("above one") << 1.5 << QStringLiteral(" 1.5");
    QTest::newRow("one") << 1.0 << QStringLiteral(" 1");
    QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral(" 0");
    QTest::newRow("negative") << -0.25 << QStringLiteral("-.25");
    // Positional writing ends at 0.0001. The exponent form has no bare point in front, so it keeps
    // its blank and gets no 0.
    QTest::newRow("exponent form kept") << 0.00001 << QStringLiteral(" 1E-05");
    // Sixteen nines round to 1 at 15 digits, so the text is that of one, blank included, though
    // the number is below one. The fifteen nines above still fit and stay a fraction.
    QTest::newRow("rounded up to one kept") << 0.9999999999999999 << QStringLiteral(" 1");
}

void CalculatorRulesTest::fractionText()
{
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(FractionTextFromNumber(x), expected);
}

// No blank stands in for a plus here, and the 0 before the separator is written for both signs:
// -0.25 is "-0,25" in Russian. Digits are not grouped, and the exponent has at least two digits.
void CalculatorRulesTest::localeText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ru fraction") << 12.5 << russian << QStringLiteral("12,5");
    QTest::newRow("ru whole") << 7.0 << russian << QStringLiteral("7");
    QTest::newRow("ru negative") << -3.0 << russian << QStringLiteral("-3");
    QTest::newRow("ru below one") << 0.5 << russian << QStringLiteral("0,5");
    QTest::newRow("ru negative below one") << -0.25 << russian << QStringLiteral("-0,25");
    QTest::newRow("ru no group separator") << 1234567.5 << russian << QStringLiteral("1234567,5");
    QTest::newRow("ru 15 digits") << 3 * 0.07 << russian << QStringLiteral("0,21");
    QTest::newRow("ru zero") << 0.0 << russian << QStringLiteral("0");
    QTest::newRow("ru negative zero") << -0.0 << russian << QStringLiteral("0");
    QTest::newRow("ru large") << 1.5e20 << russian << QStringLiteral("1,5E+20");
    QTest::newRow("ru small negative") << -2.5e-7 << russian << QStringLiteral("-2,5E-07");
    // Fifteen digits are the most that are written out, and 1e15 needs sixteen.
    QTest::newRow("ru whole exponent form") << 1e15 << russian << QStringLiteral("1E+15");
    QTest::newRow("en fraction") << 12.5 << english << QStringLiteral("12.5");
    QTest::newRow("en no group separator") << 1234567.5 << english << QStringLiteral("1234567.5");
    QTest::newRow("en negative below one") << -0.25 << english << QStringLiteral("-0.25");
    QTest::newRow("en large") << 1.5e20 << english << QStringLiteral("1.5E+20");
    // Swedish writes its minus as U+2212, Arabic in Egypt its separator as U+066B and its digits
    // in another script; only the separator and the minus are taken from the locale.
    QTest::newRow("sv negative") << -2.5 << QLocale(QLocale::Swedish, QLocale::Sweden)
                                 << QStringLiteral("\u22122,5");
    QTest::newRow("sv small negative")
        << -2.5e-7 << QLocale(QLocale::Swedish, QLocale::Sweden) << QStringLiteral("\u22122,5E-07");
    QTest::newRow("ar ascii digits")
        << 12.5 << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringLiteral("12\u066b5");
}

void CalculatorRulesTest::localeText()
{
    QFETCH(double, x);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(LocaleTextFromNumber(x, locale), expected);
}

// Takes the locale from the environment as the program would. With LC_ALL unset the name is empty,
// neither prefix matches and the test is skipped.
void CalculatorRulesTest::localeTextOfSystemLocale()
{
    const QByteArray lcAll = qgetenv("LC_ALL");
    QString expected;
    if (lcAll.startsWith("ru_RU"))
        expected = QStringLiteral("12,5");
    else if (lcAll.startsWith("en_US"))
        expected = QStringLiteral("12.5");
    else
        QSKIP("LC_ALL names neither ru_RU nor en_US");
    QCOMPARE(LocaleTextFromNumber(12.5, QLocale::system()), expected);
}

// Only a QCoreApplication is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(CalculatorRulesTest)
#include "tst_calculator_rules.moc"

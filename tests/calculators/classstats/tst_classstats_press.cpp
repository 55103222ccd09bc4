/*
 * Checks the arithmetic of two percentage calculators without opening a window. Table rows for
 * both share the same first columns, and press sends each row to its calculator by name. One test
 * expects the exact percent texts, the other expects a result that holds no texts at all. The rows
 * pin down the rounding, the demand that the counts add up exactly to the total, and the limits of
 * the double range.
 */
#include "lisnoya/groupshares.h"
#include "tesmola/markrates.h"

#include "numbertexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Both calculators behind one signature: Tesmola takes four counts, Lisnoya three.
PressResult press(const QString &calculator, const QString &total, const QStringList &counts)
{
    // A name other than Tesmola goes to Lisnoya. A row must bring at least four counts for Tesmola
    // and three for Lisnoya, because at() requires a valid index.
    if (calculator == u"Tesmola")
        return tesmola::MarkRates(total, {counts.at(0), counts.at(1), counts.at(2), counts.at(3)});
    return lisnoya::GroupShares(total, {counts.at(0), counts.at(1), counts.at(2)});
}

// Must run before the first row is added. The order of the columns is the order in which the two
// row helpers stream their values.
void addColumns()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("counts");
}

// Tesmola's counts are the marks 5, 4, 3, 2 and its texts pass rate, then quality.
QTestData &tesmolaRow(const char *name, const QString &total, const QStringList &marks)
{
    // The name is an argument and not the format, so "negative count above 100 %" keeps its
    // percent sign. The returned row lets the caller stream further columns.
    return QTest::addRow("Tesmola: %s", name) << u"Tesmola"_s << total << marks;
}

// Lisnoya's counts are the groups I, II, III and its texts their shares in that order.
QTestData &lisnoyaRow(const char *name, const QString &total, const QStringList &groups)
{
    return QTest::addRow("Lisnoya: %s", name) << u"Lisnoya"_s << total << groups;
}

} // namespace

class ClassStatsPressTest : public QObject
{
    Q_OBJECT

private slots:
    void writesShares_data();
    void writesShares();
    void rejects_data();
    void rejects();
};

void ClassStatsPressTest::writesShares_data()
{
    addColumns();
    // Comes after the shared columns, because the helpers fill those first and the expected texts
    // are streamed last.
    QTest::addColumn<QStringList>("texts");

    // Marks 5, 4 and 3 make 23 of 25, which is 92 %; marks 5 and 4 make 15 of 25, which is 60 %.
    tesmolaRow("worked example", u"25"_s, {u"6"_s, u"9"_s, u"8"_s, u"2"_s})
        << QStringList{u" 92 %"_s, u" 60 %"_s};
    tesmolaRow("rounded to whole percents", u"28"_s, {u"5"_s, u"10"_s, u"11"_s, u"2"_s})
        << QStringList{u" 93 %"_s, u" 54 %"_s};
    // 5 / 8 is 62.5 % and 1 / 8 is 12.5 %; rounding halves up would give 63 and 13 instead.
    tesmolaRow("ties 62.5 and 12.5 to even", u"8"_s, {u"1"_s, u"0"_s, u"4"_s, u"3"_s})
        << QStringList{u" 62 %"_s, u" 12 %"_s};
    // 123 / 200 is the tie 61.5, which goes up to the even 62. The quality, 109 / 200, lands just
    // above 54.5 in double and so gives 55.
    tesmolaRow("tie 61.5 to even", u"200"_s, {u"50"_s, u"59"_s, u"14"_s, u"77"_s})
        << QStringList{u" 62 %"_s, u" 55 %"_s};
    // 23 / 40 times 100 falls just below 57.5 in double. Multiplying before dividing would give
    // exactly 57.5, which rounds to 58, so this row fixes the order of the operations.
    tesmolaRow("near-tie 57.49999999999999", u"40"_s, {u"10"_s, u"13"_s, u"0"_s, u"17"_s})
        << QStringList{u" 57 %"_s, u" 57 %"_s};
    // The opposite case: 109 * 100 / 200 would be exactly 54.5 and round to the even 54.
    tesmolaRow("near-tie 54.50000000000001", u"200"_s, {u"50"_s, u"59"_s, u"0"_s, u"91"_s})
        << QStringList{u" 55 %"_s, u" 55 %"_s};
    tesmolaRow("empty counts read as 0", u"30"_s, {u"30"_s, {}, {}, {}})
        << QStringList{u" 100 %"_s, u" 100 %"_s};
    tesmolaRow("only marks 2", u"20"_s, {{}, {}, {}, u"20"_s}) << QStringList{u" 0 %"_s, u" 0 %"_s};
    tesmolaRow("fractions with an exact sum", u"10"_s, {u"2.5"_s, u"7.5"_s, {}, {}})
        << QStringList{u" 100 %"_s, u" 100 %"_s};
    // 12 + 0 + 0 - 2 is 10, so the sum matches; a negative count alone is no reason to refuse.
    tesmolaRow("negative count above 100 %", u"10"_s, {u"12"_s, u"0"_s, u"0"_s, u"-2"_s})
        << QStringList{u" 120 %"_s, u" 120 %"_s};
    // The minus sign takes the place of the leading blank.
    tesmolaRow("negative count below 0 %", u"10"_s, {u"-1"_s, u"0"_s, u"0"_s, u"11"_s})
        << QStringList{u"-10 %"_s, u"-10 %"_s};
    // -8 / -10 is 80 %: the signs cancel.
    tesmolaRow("negative total", u"-10"_s, {u"-5"_s, u"-3"_s, u"0"_s, u"-2"_s})
        << QStringList{u" 80 %"_s, u" 80 %"_s};
    // -0.1 rounds to a zero that keeps its sign; it is written without one.
    tesmolaRow("negative share rounded to zero", u"1000"_s, {u"-1"_s, u"0"_s, u"0"_s, u"1001"_s})
        << QStringList{u" 0 %"_s, u" 0 %"_s};
    tesmolaRow("hundreds of digits within the range", testsupport::powerOfTen(300),
               {testsupport::powerOfTen(300), {}, {}, {}})
        << QStringList{u" 100 %"_s, u" 100 %"_s};

    lisnoyaRow("worked example", u"30"_s, {u"12"_s, u"15"_s, u"3"_s})
        << QStringList{u" 40 %"_s, u" 50 %"_s, u" 10 %"_s};
    // Each share is rounded on its own, and the lost percent is not handed to a group.
    lisnoyaRow("shares adding up to 99", u"3"_s, {u"1"_s, u"1"_s, u"1"_s})
        << QStringList{u" 33 %"_s, u" 33 %"_s, u" 33 %"_s};
    lisnoyaRow("shares adding up to 101", u"6"_s, {u"1"_s, u"1"_s, u"4"_s})
        << QStringList{u" 17 %"_s, u" 17 %"_s, u" 67 %"_s};
    lisnoyaRow("ties 12.5 and 37.5 to even", u"8"_s, {u"1"_s, u"3"_s, u"4"_s})
        << QStringList{u" 12 %"_s, u" 38 %"_s, u" 50 %"_s};
    // 17 / 40 is the tie 42.5 and goes to the even 42, so these shares add up to 99.
    lisnoyaRow("near-tie 57.49999999999999", u"40"_s, {u"23"_s, u"17"_s, u"0"_s})
        << QStringList{u" 57 %"_s, u" 42 %"_s, u" 0 %"_s};
    lisnoyaRow("near-tie 54.50000000000001", u"200"_s, {u"109"_s, u"91"_s, u"0"_s})
        << QStringList{u" 55 %"_s, u" 46 %"_s, u" 0 %"_s};
    lisnoyaRow("empty counts read as 0", u"25"_s, {{}, {}, u"25"_s})
        << QStringList{u" 0 %"_s, u" 0 %"_s, u" 100 %"_s};
    lisnoyaRow("fractions with an exact sum", u"10"_s, {u"2.5"_s, u"7.5"_s, {}})
        << QStringList{u" 25 %"_s, u" 75 %"_s, u" 0 %"_s};
    lisnoyaRow("negative count", u"10"_s, {u"-1"_s, u"11"_s, u"0"_s})
        << QStringList{u"-10 %"_s, u" 110 %"_s, u" 0 %"_s};
    lisnoyaRow("negative share rounded to zero", u"1000"_s, {u"-1"_s, u"1001"_s, u"0"_s})
        << QStringList{u" 0 %"_s, u" 100 %"_s, u" 0 %"_s};
}

void ClassStatsPressTest::writesShares()
{
    QFETCH(QString, calculator);
    QFETCH(QString, total);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, texts);

    const PressResult result = press(calculator, total, counts);
    // Ends the test on an empty result, before the next line dereferences it.
    QVERIFY(result);
    QCOMPARE(*result, texts);
}

void ClassStatsPressTest::rejects_data()
{
    addColumns();

    tesmolaRow("empty total", {}, {{}, {}, {}, {}});
    // The empty counts add up to 0 as well, so the sum matches and the refusal has to come from
    // the zero total.
    tesmolaRow("total 0", u"0"_s, {{}, {}, {}, {}});
    tesmolaRow("total letters", u"abc"_s, {{}, {}, {}, {}});
    tesmolaRow("counts short of the total", u"25"_s, {u"6"_s, u"9"_s, u"8"_s, u"1"_s});
    tesmolaRow("counts beyond the total", u"24"_s, {u"10"_s, u"10"_s, u"5"_s, u"0"_s});
    // In double the sum is 0.30000000000000004; the comparison with the total allows no tolerance.
    tesmolaRow("0.1 + 0.2 is not 0.3", u"0.3"_s, {u"0.1"_s, u"0.2"_s, u"0"_s, u"0"_s});
    // Count and total are the same text, but 10^400 is past the largest double, about 1.8 *
    // 10^308.
    tesmolaRow("total and count beyond the double range", testsupport::powerOfTen(400),
               {testsupport::powerOfTen(400), {}, {}, {}});
    // The counts add up to the total, but the marks 5 and 4 are 10^600 times the total.
    tesmolaRow("quality beyond the double range", testsupport::tinyFraction(299),
               {testsupport::powerOfTen(300),
                {},
                u"-"_s + testsupport::powerOfTen(300),
                testsupport::tinyFraction(299)});
    // 10^300 / 10^-7 still fits a double; multiplied by 100 it does not.
    tesmolaRow("quality times 100 beyond the double range", testsupport::tinyFraction(6),
               {testsupport::powerOfTen(300),
                {},
                u"-"_s + testsupport::powerOfTen(300),
                testsupport::tinyFraction(6)});

    lisnoyaRow("empty total", {}, {{}, {}, {}});
    lisnoyaRow("total 0", u"0"_s, {{}, {}, {}});
    lisnoyaRow("total letters", u"abc"_s, {{}, {}, {}});
    lisnoyaRow("counts short of the total", u"30"_s, {u"12"_s, u"15"_s, u"2"_s});
    lisnoyaRow("0.1 + 0.2 is not 0.3", u"0.3"_s, {u"0.1"_s, u"0.2"_s, u"0"_s});
    // On paper these counts add up to 5; the refusal shows that out-of-range counts do not cancel.
    lisnoyaRow("counts beyond the double range cancelling", u"5"_s,
               {testsupport::powerOfTen(400), u"-"_s + testsupport::powerOfTen(400), u"5"_s});
    // Added left to right, the large counts cancel before the tiny one joins, so the sum equals
    // the total. Group I's share is then 10^307, and times 100 it leaves the range.
    lisnoyaRow("share times 100 beyond the double range", testsupport::tinyFraction(6),
               {testsupport::powerOfTen(300), u"-"_s + testsupport::powerOfTen(300),
                testsupport::tinyFraction(6)});
}

void ClassStatsPressTest::rejects()
{
    QFETCH(QString, calculator);
    QFETCH(QString, total);
    QFETCH(QStringList, counts);

    const PressResult result = press(calculator, total, counts);
    // value_or gives an empty list in the expected case; if texts were written after all, the
    // failure message shows them.
    QVERIFY2(!result, qPrintable(result.value_or(QStringList()).join(u" | ")));
}

// No application object is created; the calculators are called here as plain functions.
QTEST_APPLESS_MAIN(ClassStatsPressTest)
#include "tst_classstats_press.moc"

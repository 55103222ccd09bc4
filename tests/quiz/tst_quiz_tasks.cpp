// The claims the five tasks make over every draw, checked exhaustively on their rules.
#include "tasks/answerscoring.h"
#include "tasks/coffee.h"
#include "tasks/eucalypts.h"
#include "tasks/meat.h"
#include "tasks/school.h"
#include "tasks/tourists.h"

#include "numberrules.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

// QCOMPARE compares floats fuzzily, and would take 454.99997 for 455; these claims are exact.
#define COMPARE_EXACTLY(actual, expected)                                                          \
    QVERIFY2((actual) == (expected),                                                               \
             qPrintable(u"%1 is not exactly %2"_s.arg(double(actual), 0, 'g', 9)                   \
                            .arg(double(expected), 0, 'g', 9)))

namespace {

// A generator value is k / 2^24 with k from 0 to 16777215. Single precision holds all whole
// numbers up to 2^24 exactly, and dividing by a power of two adds no rounding, so looping over k
// visits the generator's values themselves.
constexpr std::int64_t Steps = std::int64_t(1) << 24;
// The largest value the generator returns, 1 - 2^-24.
const float LargestR = float(Steps - 1) / float(Steps);

// Pairs a drawing rule in floating point with the same rule in whole numbers, so that the second
// can serve as the reference for the first.
struct Draw
{
    float (*rule)(float r);
    // The drawn value for r = k / 2^24, in integers: no rounding can hide in it.
    std::int64_t (*exact)(std::int64_t k);
};

// The data rows refer to these entries by position, so a new entry belongs at the end or the rows
// have to be renumbered. The integer forms multiply before they divide, and the division drops the
// fraction: for Wt, k = 8388608 is r = 0.5 and gives 50 + 1 = 51. The visitors' draw is missing
// because it also depends on Pc and has a test of its own.
const Draw Draws[] = {
    {coffee::DrawWt, [](std::int64_t k) { return k * 100 / Steps + 1; }},
    {coffee::DrawP1, [](std::int64_t k) { return k * 50 / Steps + 1; }},
    {coffee::DrawP2, [](std::int64_t k) { return k * 30 / Steps + 1; }},
    {coffee::DrawP3, [](std::int64_t k) { return k * 10 / Steps + 1; }},
    {tourists::DrawPc, [](std::int64_t k) { return 2 * (k * 10 / Steps + 1); }},
    {school::DrawCit, [](std::int64_t k) { return k * 10 / Steps + 2; }},
    {meat::DrawPc, [](std::int64_t k) { return k * 10 / Steps + 2; }},
    {meat::DrawVol, [](std::int64_t k) { return (k * 100 / Steps + 50) * 100; }},
    {eucalypts::DrawPc, [](std::int64_t k) { return k * 10 / Steps + 1; }},
    {eucalypts::DrawTr, [](std::int64_t k) { return (k * 5 / Steps + 1) * 100; }},
};

} // namespace

// The tests build on one another. The draw tests prove which values can come up, and the answer
// tests then loop over just those ranges. If a drawing rule changes, its data row, its integer
// form and the loops of the matching answer test have to change together. Everything is called as
// plain functions, with no window or generator involved.
class QuizTasksTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsOverEveryGeneratorValue_data();
    void drawsOverEveryGeneratorValue();
    void touristsVisitorsOverEveryGeneratorValue();
    void coffeeAnswerOverEveryDraw();
    void touristsAnswerOverEveryDraw();
    void schoolAnswerOverEveryDraw();
    void meatAnswerOverEveryDraw();
    void eucalyptsAnswerOverEveryDraw();
    void taskTexts_data();
    void taskTexts();
    void answerScoring_data();
    void answerScoring();
};

// The first number selects the entry in Draws. Bottom is the value for r = 0, top the one for the
// largest r, and stride the gap between neighbouring values.
void QuizTasksTest::drawsOverEveryGeneratorValue_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<float>("bottom");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("stride");

    QTest::newRow("task 1 Wt") << 0 << 1.0f << 100.0f << 1.0f;
    QTest::newRow("task 1 P1") << 1 << 1.0f << 50.0f << 1.0f;
    QTest::newRow("task 1 P2") << 2 << 1.0f << 30.0f << 1.0f;
    QTest::newRow("task 1 P3") << 3 << 1.0f << 10.0f << 1.0f;
    QTest::newRow("task 2 Pc") << 4 << 2.0f << 20.0f << 2.0f;
    QTest::newRow("task 3 Cit") << 5 << 2.0f << 11.0f << 1.0f;
    QTest::newRow("task 4 Pc") << 6 << 2.0f << 11.0f << 1.0f;
    // The whole part runs from 0 to 99, is raised by 50 and multiplied by 100: (0 + 50) * 100 =
    // 5000 and (99 + 50) * 100 = 14900.
    QTest::newRow("task 4 Vol") << 7 << 5000.0f << 14900.0f << 100.0f;
    QTest::newRow("task 5 Pc") << 8 << 1.0f << 10.0f << 1.0f;
    QTest::newRow("task 5 Tr") << 9 << 100.0f << 500.0f << 100.0f;
}

void QuizTasksTest::drawsOverEveryGeneratorValue()
{
    QFETCH(int, draw);
    QFETCH(float, bottom);
    QFETCH(float, top);
    QFETCH(float, stride);
    const Draw &rule = Draws[draw];

    // The ends come first, so a wrong range is reported as such before the long loop starts.
    COMPARE_EXACTLY(rule.rule(0.0f), bottom);
    COMPARE_EXACTLY(rule.rule(LargestR), top);

    // Rising with r one stride at a time from bottom to top: every value of the range comes up,
    // and nothing else.
    float previous = bottom;
    // Takes 16777216 steps for each data row, so whatever is added to the body is paid for that
    // many times.
    for (std::int64_t k = 0; k < Steps; ++k) {
        const float drawn = rule.rule(float(k) / float(Steps));
        if (drawn != float(rule.exact(k)))
            QFAIL(
                qPrintable(u"k = %1 draws %2, exactly %3"_s.arg(k).arg(drawn).arg(rule.exact(k))));
        // Equal neighbours are normal, since many values of k share one result. A change has to be
        // exactly one stride upwards; a skipped value or a step back fails.
        if (drawn != previous) {
            if (drawn != previous + stride)
                QFAIL(qPrintable(u"k = %1 draws %2 after %3"_s.arg(k).arg(drawn).arg(previous)));
            previous = drawn;
        }
    }
    // Without this the loop would also accept a rule that stops rising before it reaches the top.
    COMPARE_EXACTLY(previous, top);
}

void QuizTasksTest::touristsVisitorsOverEveryGeneratorValue()
{
    // Every generator value with the largest Pc; with every Pc, both ends of each interval of r
    // that gives one multiple, where a rounded inner step would show.
    for (std::int64_t k = 0; k < Steps; ++k) {
        // With Pc = 20 the visitors are 20 times a whole number from 1 to 10, that is 20 to 200.
        const float exact = float((k * 10 / Steps + 1) * 20);
        if (tourists::DrawVs(float(k) / float(Steps), 20) != exact)
            QFAIL(qPrintable(u"Pc 20, k = %1"_s.arg(k)));
    }
    for (int half = 1; half <= 10; ++half) {
        const float Pc = float(2 * half);
        for (std::int64_t times = 1; times <= 10; ++times) {
            // The smallest k whose r gives this multiple. Adding 9 before dividing by 10 rounds
            // up: for times = 2 the bound is 1677721.6 and the first k is 1677722.
            const std::int64_t first = ((times - 1) * Steps + 9) / 10;
            // One below the first k of the next multiple: 1677721 for times = 1. For times = 10 it
            // comes to 2^24 - 1, the largest generator value, so the ten intervals cover the range
            // without a gap.
            const std::int64_t last = (times * Steps + 9) / 10 - 1;
            COMPARE_EXACTLY(tourists::DrawVs(float(first) / float(Steps), Pc), float(times) * Pc);
            COMPARE_EXACTLY(tourists::DrawVs(float(last) / float(Steps), Pc), float(times) * Pc);
        }
    }
    COMPARE_EXACTLY(tourists::DrawVs(LargestR, 20), 200.0f);
}

// Goes through all 100 * 50 * 30 * 10 = 1500000 draws. The three shares add up to 90 percent at
// most, so at least 10 percent is left and the answer stays positive.
void QuizTasksTest::coffeeAnswerOverEveryDraw()
{
    // Start values from the opposite ends of the type, so that the first draw replaces both.
    std::int32_t smallest = INT32_MAX;
    std::int32_t largest = INT32_MIN;
    for (int Wt = 1; Wt <= 100; ++Wt)
        for (int P1 = 1; P1 <= 50; ++P1)
            for (int P2 = 1; P2 <= 30; ++P2)
                for (int P3 = 1; P3 <= 10; ++P3) {
                    // One percent of a tonne is 10 kg, hence the factor 10: 57 t with 60 percent
                    // left is 10 * 57 * 60 = 34200.
                    const std::int32_t exact = 10 * Wt * (100 - P1 - P2 - P3);
                    // The largest intermediate, the weight in kilograms times the share left.
                    QVERIFY(std::int64_t(Wt) * 1000 * (100 - P1 - P2 - P3) < Steps);
                    const float result =
                        coffee::AnswerFormula(float(Wt), float(P1), float(P2), float(P3));
                    // Compares the float itself as well as the converted number, because the
                    // conversion alone would hide a small rounding error.
                    if (result != float(exact) || Int32HalfEven(result) != exact)
                        QFAIL(qPrintable(u"Wt %1, P1 %2, P2 %3, P3 %4 give %5"_s.arg(Wt)
                                             .arg(P1)
                                             .arg(P2)
                                             .arg(P3)
                                             .arg(double(result))));
                    smallest = std::min(smallest, exact);
                    largest = std::max(largest, exact);
                }
    // The extremes fit the ranges: 1 t with 10 percent left is 100 kg, and 100 t with 97 percent
    // left is 97000 kg.
    QCOMPARE(smallest, 100);
    QCOMPARE(largest, 97000);
    QCOMPARE(Int32HalfEven(coffee::AnswerFormula(1, 50, 30, 10)), 100);
    QCOMPARE(Int32HalfEven(coffee::AnswerFormula(100, 1, 1, 1)), 97000);
}

void QuizTasksTest::touristsAnswerOverEveryDraw()
{
    for (int half = 1; half <= 10; ++half)
        for (int times = 1; times <= 10; ++times) {
            const float Pc = float(2 * half);
            // The visitors are a multiple of the percentage, which makes the total a round number:
            // Pc 8 and Vs 56 are 7 times 8, so the answer is 700 and Pc cancels out.
            const float Vs = float(times) * Pc;
            const float result = tourists::AnswerFormula(Pc, Vs);
            COMPARE_EXACTLY(result, float(100 * times));
            QCOMPARE(Int32HalfEven(result), 100 * times);
        }
    QCOMPARE(Int32HalfEven(tourists::AnswerFormula(2, 2)), 100);
    QCOMPARE(Int32HalfEven(tourists::AnswerFormula(20, 200)), 1000);
}

// The number of pupils is five times the number of citizens, so the answer is 20 percent for all
// ten draws; just the numbers in the text vary.
void QuizTasksTest::schoolAnswerOverEveryDraw()
{
    for (int Cit = 2; Cit <= 11; ++Cit) {
        const float Pup = school::PupFromCit(float(Cit));
        COMPARE_EXACTLY(Pup, float(5 * Cit));
        COMPARE_EXACTLY(school::AnswerFormula(float(Cit), Pup), 20.0f);
        QCOMPARE(Int32HalfEven(school::AnswerFormula(float(Cit), Pup)), 20);
    }
}

void QuizTasksTest::meatAnswerOverEveryDraw()
{
    for (int Pc = 2; Pc <= 11; ++Pc)
        for (int Vol = 5000; Vol <= 14900; Vol += 100) {
            // Vol is a multiple of 100, so Vol / 100 leaves no remainder and one percent is a
            // whole number: for 12300 and 7 percent, 24600 + 861 = 25461.
            const std::int32_t exact = 2 * Vol + Vol / 100 * Pc;
            const float result = meat::AnswerFormula(float(Pc), float(Vol));
            if (result != float(exact) || Int32HalfEven(result) != exact)
                QFAIL(qPrintable(u"Pc %1, Vol %2 give %3"_s.arg(Pc).arg(Vol).arg(double(result))));
        }
    QCOMPARE(Int32HalfEven(meat::AnswerFormula(7, 12300)), 25461);
    QCOMPARE(Int32HalfEven(meat::AnswerFormula(2, 5000)), 10100);
    QCOMPARE(Int32HalfEven(meat::AnswerFormula(11, 14900)), 31439);
}

// Unlike the other tasks, this formula is not exact for all draws, so the float may differ
// slightly from the whole number while the converted answer must not.
void QuizTasksTest::eucalyptsAnswerOverEveryDraw()
{
    // Counts the pairs out of 50 whose float misses the whole number. Expecting exactly one below
    // means that a change in the order of the float operations shows up even where the converted
    // answers stay right.
    int inexact = 0;
    for (int Pc = 1; Pc <= 10; ++Pc)
        for (int Tr = 100; Tr <= 500; Tr += 100) {
            const std::int32_t exact = Tr - Tr / 100 * Pc;
            const float result = eucalypts::AnswerFormula(float(Pc), float(Tr));
            // No pair comes near a half, so the tie rule never decides.
            QVERIFY(std::abs(double(result) - exact) < 0.25);
            QCOMPARE(Int32HalfEven(result), exact);
            if (result != float(exact))
                ++inexact;
        }
    QCOMPARE(inexact, 1);
    // Single precision step by step gives the float just below 455, which converts to 455.
    COMPARE_EXACTLY(eucalypts::AnswerFormula(9, 500), std::nextafter(455.0f, 0.0f));
    // The smallest and the largest answer of the range: 100 less 10 percent and 500 less 1
    // percent.
    QCOMPARE(Int32HalfEven(eucalypts::AnswerFormula(10, 100)), 90);
    QCOMPARE(Int32HalfEven(eucalypts::AnswerFormula(1, 500)), 495);
}

// The expected texts are written out in full, with one or two blanks before a number as the task
// has it, so a changed blank fails. The drawn values are floats but have to appear as whole
// numbers without a decimal point.
void QuizTasksTest::taskTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("task 1 worked example")
        << coffee::TaskText(57, 20, 15, 5)
        << u"В четырех провинциях Ondara был собран урожай кофе общим весом  57 т. В провинции Dessavo было собрано  20% всего урожая кофе, в провинции Kurmala -  15%, в провинции Tibbenu -  5%. Сколько килограмм кофе было собрано в провинции Orrasta?"_s;
    QTest::newRow("task 1 largest draw")
        << coffee::TaskText(100, 50, 30, 10)
        << u"В четырех провинциях Ondara был собран урожай кофе общим весом  100 т. В провинции Dessavo было собрано  50% всего урожая кофе, в провинции Kurmala -  30%, в провинции Tibbenu -  10%. Сколько килограмм кофе было собрано в провинции Orrasta?"_s;
    QTest::newRow("task 2 worked example")
        << tourists::TaskText(8, 56)
        << u"По данным министерства туризма Ondara страну посетили  56 граждан Российской Федерации, что составило  8% от общего числа всех туристов, побывавших в Ondara. Сколько всего туристов посетило Ondara?"_s;
    QTest::newRow("task 3 worked example")
        << school::TaskText(4, 20)
        << u"Из  20 учащихся школы при Velmar 4 - граждане Ondara. Сколько процентов учащихся этой школы составляют граждане Ondara?"_s;
    // The second argument follows the rule Pup = 5 * Cit, so 2 goes with 10 here and 11 with 55 in
    // the next row.
    QTest::newRow("task 3 smallest draw")
        << school::TaskText(2, 10)
        << u"Из  10 учащихся школы при Velmar 2 - граждане Ondara. Сколько процентов учащихся этой школы составляют граждане Ondara?"_s;
    QTest::newRow("task 3 largest draw")
        << school::TaskText(11, 55)
        << u"Из  55 учащихся школы при Velmar 11 - граждане Ondara. Сколько процентов учащихся этой школы составляют граждане Ondara?"_s;
    QTest::newRow("task 4 worked example")
        << meat::TaskText(7, 12300)
        << u"За первую половину бюджетного года объем экспорта мяса из Ondara составил  12300 т мяса. Во второй половине года планируется увеличить экспорт мяса на  7%. Сколько тонн мяса составит экспорт за весь бюджетный год?"_s;
    QTest::newRow("task 4 largest draw")
        << meat::TaskText(11, 14900)
        << u"За первую половину бюджетного года объем экспорта мяса из Ondara составил  14900 т мяса. Во второй половине года планируется увеличить экспорт мяса на  11%. Сколько тонн мяса составит экспорт за весь бюджетный год?"_s;
    QTest::newRow("task 5 worked example")
        << eucalypts::TaskText(9, 500)
        << u"На территории Velmar произрастало  500 эвкалипта(ов). Во избежание падения деревьев в период сезона дождей, была произведена вырубка некоторого числа эвкалиптов, в результате чего количество этих деревьев уменьшилось на 9%. Сколько эвкалиптов осталось на территории Velmar?"_s;
    QTest::newRow("task 5 largest draw")
        << eucalypts::TaskText(10, 500)
        << u"На территории Velmar произрастало  500 эвкалипта(ов). Во избежание падения деревьев в период сезона дождей, была произведена вырубка некоторого числа эвкалиптов, в результате чего количество этих деревьев уменьшилось на 10%. Сколько эвкалиптов осталось на территории Velmar?"_s;
}

void QuizTasksTest::taskTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void QuizTasksTest::answerScoring_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("right");

    // An empty text is wrong even when the answer is 0, whereas blanks in the next row read as 0
    // and are right. Emptiness thus has to be decided before the text is turned into a number.
    QTest::newRow("empty, answer 0") << QString() << 0 << false;
    QTest::newRow("blanks, answer 0") << u"   "_s << 0 << true;
    QTest::newRow("blanks") << u"   "_s << 34200 << false;
    QTest::newRow("whole") << u"34200"_s << 34200 << true;
    QTest::newRow("fraction of zeros") << u"34200.0"_s << 34200 << true;
    QTest::newRow("comma ends the number") << u"34200,5"_s << 34200 << true;
    QTest::newRow("fraction") << u"34200.5"_s << 34200 << false;
    // The sign is part of the number, so the right digits with a minus do not count.
    QTest::newRow("negative") << u"-34200"_s << 34200 << false;
    QTest::newRow("no number") << u"кг"_s << 34200 << false;
}

void QuizTasksTest::answerScoring()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, right);
    QCOMPARE(IsRightAnswer(typed, answer), right);
}

// Creates no application object, since these rules need neither windows nor an event loop.
QTEST_APPLESS_MAIN(QuizTasksTest)
#include "tst_quiz_tasks.moc"

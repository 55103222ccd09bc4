// The clock and the generator that a real run of the quiz uses; every other quiz test scripts
// them, so only these cases stand between a broken draw and a task with absurd numbers.
#include "seededgenerator.h"
#include "systemtimeofday.h"

#include <QList>
#include <QTest>
#include <QTime>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int Bits = 24;
constexpr double Steps = 1 << Bits;

// Enough draws that each of the 24 bits of k shows its share of ones: a generator whose top
// value is off by a bit, either way, cannot pass.
constexpr int ManyDraws = 300000;

// The most values a task window draws after re-seeding.
constexpr int DrawsPerWindow = 4;

QList<float> drawsFrom(RandomGenerator &random, float seed, int count)
{
    random.reseed(seed);
    QList<float> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values << random.next();
    return values;
}

float nextAbove(float seed)
{
    return std::nextafter(seed, std::numeric_limits<float>::infinity());
}

float nextBelow(float seed)
{
    return std::nextafter(seed, -std::numeric_limits<float>::infinity());
}

// Seeds as the clock gives them: from midnight to its last representable moment.
void addSeedRows()
{
    QTest::addColumn<float>("seed");
    QTest::newRow("midnight") << 0.0f;
    QTest::newRow("a millisecond after midnight") << 0.001f;
    QTest::newRow("noon") << 43200.0f;
    QTest::newRow("noon and a half second") << 43200.5f;
    QTest::newRow("last moment before midnight") << nextBelow(86400.0f);
}

} // namespace

class QuizGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreWholeStepsBelowOne_data();
    void valuesAreWholeStepsBelowOne();
    void oneSeedOneSequence_data();
    void oneSeedOneSequence();
    void nearbySeedsStartDifferentSequences_data();
    void nearbySeedsStartDifferentSequences();
    void clockReadsSecondsSinceMidnight();
    void clockConvertsMilliseconds_data();
    void clockConvertsMilliseconds();
};

void QuizGeneratorTest::valuesAreWholeStepsBelowOne_data()
{
    addSeedRows();
}

void QuizGeneratorTest::valuesAreWholeStepsBelowOne()
{
    QFETCH(float, seed);
    SeededGenerator random;
    random.reseed(seed);

    std::array<int, Bits> ones{};
    for (int draw = 0; draw < ManyDraws; ++draw) {
        const float value = random.next();
        // Exact in double: a float times a power of two.
        const double k = double(value) * Steps;
        if (!(k >= 0 && k < Steps && k == std::floor(k)))
            QFAIL(
                qPrintable(QStringLiteral("draw %1 is %2, which is not k / 2^24 with 0 <= k < 2^24")
                               .arg(draw)
                               .arg(double(value), 0, 'g', 17)));
        const auto whole = std::uint32_t(k);
        for (int bit = 0; bit < Bits; ++bit)
            ones[bit] += (whole >> bit) & 1;
    }

    // Every bit of k, the top one included, is one in about half the draws.
    for (int bit = 0; bit < Bits; ++bit) {
        const double share = double(ones[bit]) / ManyDraws;
        QVERIFY2(share > 0.49 && share < 0.51,
                 qPrintable(
                     QStringLiteral("bit %1 of k is set in %2 of the draws").arg(bit).arg(share)));
    }
}

void QuizGeneratorTest::oneSeedOneSequence_data()
{
    addSeedRows();
}

void QuizGeneratorTest::oneSeedOneSequence()
{
    QFETCH(float, seed);
    constexpr int Count = 1000;
    SeededGenerator random;
    const QList<float> first = drawsFrom(random, seed, Count);

    // Re-seeding after other draws starts the very same sequence again, as does a fresh generator.
    drawsFrom(random, seed + 1000.0f, Count);
    QCOMPARE(drawsFrom(random, seed, Count), first);
    SeededGenerator fresh;
    QCOMPARE(drawsFrom(fresh, seed, Count), first);
}

void QuizGeneratorTest::nearbySeedsStartDifferentSequences_data()
{
    QTest::addColumn<float>("earlier");
    QTest::addColumn<float>("later");

    QTest::newRow("midnight, a millisecond apart") << 0.0f << 0.001f;
    QTest::newRow("one second, a millisecond apart") << 1.0f << 1.001f;
    QTest::newRow("two hours, a millisecond apart") << 7200.001f << 7200.002f;
    QTest::newRow("noon, the next float") << 43200.0f << nextAbove(43200.0f);
    QTest::newRow("noon, half a second apart") << 43200.0f << 43200.5f;
    QTest::newRow("before midnight, neighbouring floats")
        << nextBelow(nextBelow(86400.0f)) << nextBelow(86400.0f);
}

void QuizGeneratorTest::nearbySeedsStartDifferentSequences()
{
    QFETCH(float, earlier);
    QFETCH(float, later);
    QVERIFY(earlier < later);
    SeededGenerator random;

    const QList<float> one = drawsFrom(random, earlier, DrawsPerWindow);
    const QList<float> other = drawsFrom(random, later, DrawsPerWindow);

    // Each of a window's draws differs, so no number of a task repeats between the two runs.
    for (int draw = 0; draw < DrawsPerWindow; ++draw)
        QVERIFY2(one[draw] != other[draw],
                 qPrintable(QStringLiteral("draw %1 is the same").arg(draw)));
}

void QuizGeneratorTest::clockReadsSecondsSinceMidnight()
{
    // A float near 86400 is a 128th of a second coarse, so it may land that far from the exact
    // reading.
    constexpr double slack = 1.0 / 128;
    SystemTimeOfDay clock;
    bool sawFraction = false;
    for (int read = 0; read < 20 && !sawFraction; ++read) {
        const int before = QTime::currentTime().msecsSinceStartOfDay();
        const float seconds = clock.secondsSinceMidnight();
        const int after = QTime::currentTime().msecsSinceStartOfDay();

        QVERIFY2(seconds >= 0.0f && seconds < 86400.0f, qPrintable(QString::number(seconds)));
        // Unless midnight passed between the reads, the clock read between them.
        if (before <= after) {
            QVERIFY2(seconds >= before / 1000.0 - slack && seconds <= after / 1000.0 + slack,
                     qPrintable(QStringLiteral("%1 s, read between %2 ms and %3 ms")
                                    .arg(double(seconds), 0, 'f', 4)
                                    .arg(before)
                                    .arg(after)));
        }
        sawFraction = seconds != std::floor(seconds);
        QTest::qSleep(7);
    }
    // Whole seconds only would seed every run started within one second alike.
    QVERIFY(sawFraction);
}

void QuizGeneratorTest::clockConvertsMilliseconds_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<float>("seconds");

    const float lastMoment = nextBelow(86400.0f);
    QTest::newRow("midnight") << 0 << 0.0f;
    QTest::newRow("a millisecond after midnight") << 1 << 0.001f;
    QTest::newRow("noon and a half second") << 43200500 << 43200.5f;
    QTest::newRow("a second before midnight") << 86399000 << 86399.0f;
    QTest::newRow("four milliseconds before midnight") << 86399996 << lastMoment;
    QTest::newRow("three milliseconds before midnight") << 86399997 << lastMoment;
    QTest::newRow("the last millisecond of the day") << 86399999 << lastMoment;
}

void QuizGeneratorTest::clockConvertsMilliseconds()
{
    QFETCH(int, ms);
    QFETCH(float, seconds);
    const float read = SecondsFromMilliseconds(ms);
    // Exactly: QCOMPARE would take 86400 for the float just below it.
    QVERIFY2(read == seconds, qPrintable(QStringLiteral("%1 ms read as %2 s, not %3 s")
                                             .arg(ms)
                                             .arg(double(read), 0, 'f', 7)
                                             .arg(double(seconds), 0, 'f', 7)));
    QVERIFY(read < 86400.0f);
}

QTEST_APPLESS_MAIN(QuizGeneratorTest)
#include "tst_quiz_generator.moc"

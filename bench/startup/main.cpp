// Starts each built program of the suite and the baseline under one X server, again and again,
// and measures the time from the start of the process to the map of its first window and its
// resident memory a little later. Prints medians, spread, the ratio to the baseline and whether
// each program meets the targets.
//
//   suite_startup_bench [--warmup N] [--runs N] [--settle MS] [--display :N] [program...]

#include "xserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// The build's table is pasted in as the entries of this initializer, so each one must be a
// complete BuiltProgram with its trailing comma where another follows.
const std::vector<xsession::BuiltProgram> builtPrograms = {
#include "builtprograms.inc"
};

// The targets: no program starts much slower or takes much more memory than the baseline.
constexpr double TimeRatioTarget = 1.2;
// An absolute allowance, not a ratio like the time target: it is subtracted in MiB and applied to
// VmRSS and VmHWM separately.
constexpr double MemoryExcessTargetMiB = 6.0;

// What one start yields; measure() fills it and spreadOf() later reduces one field at a time over
// all samples of a program.
struct Sample
{
    double milliseconds = 0;
    // Read right after the first window is seen, so it covers the same stretch as the wall time
    // above.
    double cpuMilliseconds = 0;
    // Resident memory at the moment of reading, after the settle time.
    double rssMiB = 0;
    // The highest resident memory up to that moment, so a brief peak during start-up shows here
    // even when it has been given back.
    double hwmMiB = 0;
};

// A program under test with its measured starts. main() puts the baseline first in the list, and
// printTable() relies on that place.
struct Subject
{
    QString name;
    QString path;
    std::vector<Sample> samples;
};

struct Spread
{
    double median = 0, lower = 0, upper = 0, min = 0, max = 0;
};

// Interpolates linearly between the two nearest values. The input must be sorted and hold at least
// one value, since size() - 1 would wrap round on an empty one. With 15 values and q = 0.25 the
// position is 3.5, halfway between sorted[3] and sorted[4].
double quantile(const std::vector<double> &sorted, double q)
{
    const double at = q * double(sorted.size() - 1);
    const auto below = size_t(at);
    // Clamped for a position on the last element, where the next index would lie past the end.
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

// The member pointer picks the field, so one function serves all four measures. Needs at least one
// sample, which main() guarantees by refusing fewer than one run.
Spread spreadOf(const std::vector<Sample> &samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(sample.*field);
    std::sort(values.begin(), values.end());
    // The order follows the fields of Spread: median, lower and upper quartile, minimum, maximum.
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75), values.front(),
            values.back()};
}

// VmRSS and VmHWM of a running process, in MiB.
std::optional<std::pair<double, double>> residentMemory(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A negative value means that the line has not been seen, so a status without either line
    // gives no result instead of a misleading 0.
    double rss = -1, hwm = -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // simplified() folds tabs and runs of blanks into single spaces, so "VmRSS:", "51200" and
        // "kB" become three fields, and 51200 / 1024 gives 50 MiB.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "VmRSS:")
            rss = fields[1].toDouble() / 1024;
        else if (fields[0] == "VmHWM:")
            hwm = fields[1].toDouble() / 1024;
    }
    if (rss < 0 || hwm < 0)
        return std::nullopt;
    return std::pair{rss, hwm};
}

// CPU time that all threads of a running process have had so far, in ms: under a busy machine a
// steadier measure of the work done before the first window than the wall time.
double cpuMilliseconds(qint64 pid)
{
    double total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    // Each thread has its own directory here. One that ends between the listing and the open
    // simply adds nothing.
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        // The first field of schedstat is the time spent on the CPU in nanoseconds, hence the
        // division by 1e6.
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return total;
}

// One start of one program: to its first window, then its memory once it has settled, then
// closed as a window manager closes it.
std::optional<Sample> measure(xsession::XServer &x, const Subject &subject, int settleMs,
                              QString *error)
{
    QProcess process;
    process.setProcessEnvironment(x.programEnvironment());
    // Their warnings would only break up the progress line; a failure is reported below.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    // Started before the process, so that creating it and loading its libraries count as start-up
    // time.
    clock.start();
    process.start(subject.path, {});
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("does not start: ") + process.errorString();
        return std::nullopt;
    }
    // The wall time is read as soon as this returns; the /proc reads come after it, so their cost
    // stays out of the figure.
    const xcb_window_t window = x.waitForMappedWindow(process, QDeadlineTimer(30000));
    Sample sample;
    sample.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    if (window != XCB_WINDOW_NONE)
        sample.cpuMilliseconds = cpuMilliseconds(process.processId());

    std::optional<std::pair<double, double>> memory;
    if (window != XCB_WINDOW_NONE) {
        QThread::msleep(ulong(settleMs));
        // Must be read before the window is asked to close, while the process still has its
        // memory.
        memory = residentMemory(process.processId());
        x.sendDeleteWindow(window);
    }
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
        *error = QStringLiteral("does not end when its window is closed");
        return std::nullopt;
    }
    if (window == XCB_WINDOW_NONE) {
        *error =
            QStringLiteral("ended (exit code %1) without mapping a window").arg(process.exitCode());
        return std::nullopt;
    }
    // Looked at only after the program has been closed, so that an unreadable status leaves no
    // program running.
    if (!memory) {
        *error = QStringLiteral("has no readable /proc status");
        return std::nullopt;
    }
    sample.rssMiB = memory->first;
    sample.hwmMiB = memory->second;
    return sample;
}

const char *verdict(bool met)
{
    return met ? "ok" : "MISSED";
}

// Expects the baseline at the front and at least one sample in every subject. All ratios and
// differences are taken between medians, which a single slow start hardly moves.
void printTable(const std::vector<Subject> &subjects, const QString &display, int warmup, int runs,
                int settleMs)
{
    std::printf("\nX display %s; %d warm-up and %d measured starts of each program, interleaved; "
                "memory read %d ms after the first map.\n",
                qPrintable(display), warmup, runs, settleMs);
    std::printf("Targets: median time to first window <= %.2f x baseline; VmRSS and VmHWM <= "
                "baseline + %.1f MiB.\n\n",
                TimeRatioTarget, MemoryExcessTargetMiB);
    // The group widths are the sums of the columns below with their separating blanks: 7 + 1 + 17
    // + 1 + 13 = 39 for the time, 6 + 1 + 7 = 14 for the ratio. A column changed in one format has
    // to change in all three.
    std::printf("%-9s | %-39s | %-14s | %-8s | %-17s | %-17s | %s\n", "",
                "time to first window, ms", "", "CPU, ms", "VmRSS, MiB", "VmHWM, MiB", "");
    std::printf("%-9s | %7s %17s %13s | %6s %-7s | %8s | %8s %8s | %8s %8s | %s\n", "program",
                "median", "IQR", "min-max", "x base", "time", "median", "median", "+base", "median",
                "+base", "memory");
    const Subject &baseline = subjects.front();
    const double baseTime = spreadOf(baseline.samples, &Sample::milliseconds).median;
    const double baseRss = spreadOf(baseline.samples, &Sample::rssMiB).median;
    const double baseHwm = spreadOf(baseline.samples, &Sample::hwmMiB).median;
    for (const Subject &subject : subjects) {
        const Spread time = spreadOf(subject.samples, &Sample::milliseconds);
        const double cpu = spreadOf(subject.samples, &Sample::cpuMilliseconds).median;
        const double rss = spreadOf(subject.samples, &Sample::rssMiB).median;
        const double hwm = spreadOf(subject.samples, &Sample::hwmMiB).median;
        // A baseline of 100 ms and a program of 118 ms give 1.18, which meets the target of 1.2.
        const double ratio = time.median / baseTime;
        // Comparing addresses works because both references point into the same vector. The
        // baseline's own row gets no verdicts.
        const bool isBaseline = &subject == &baseline;
        const bool timeMet = ratio <= TimeRatioTarget;
        const bool memoryMet =
            rss - baseRss <= MemoryExcessTargetMiB && hwm - baseHwm <= MemoryExcessTargetMiB;
        // Returns a byte array by value; the constData() pointers taken from it below stay valid
        // because the temporaries live until the printf call has finished.
        const auto range = [](double low, double high) {
            return QStringLiteral("%1-%2").arg(low, 0, 'f', 1).arg(high, 0, 'f', 1).toLatin1();
        };
        std::printf(
            "%-9s | %7.1f %17s %13s | %6.2f %-7s | %8.1f | %8.1f %+8.1f | %8.1f %+8.1f | %s\n",
            qPrintable(subject.name), time.median, range(time.lower, time.upper).constData(),
            range(time.min, time.max).constData(), ratio, isBaseline ? "" : verdict(timeMet), cpu,
            rss, rss - baseRss, hwm, hwm - baseHwm, isBaseline ? "" : verdict(memoryMet));
    }
}

} // namespace

// Returns 0 once the table is printed, even if a target is missed; 1 when a program fails a start;
// 2 for unusable counts, a program that is not built or an X server that cannot be opened.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Start-up time and memory of the suite's programs against a baseline."));
    parser.addHelpOption();
    const QCommandLineOption warmupOption(QStringLiteral("warmup"),
                                          QStringLiteral("Starts of each program not counted."),
                                          QStringLiteral("count"), QStringLiteral("2"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Measured starts of each program."),
                                        QStringLiteral("count"), QStringLiteral("15"));
    const QCommandLineOption settleOption(
        QStringLiteral("settle"), QStringLiteral("Wait after the map before reading memory."),
        QStringLiteral("ms"), QStringLiteral("300"));
    const QCommandLineOption displayOption(
        QStringLiteral("display"),
        QStringLiteral("X server to use, such as \"$DISPLAY\" (default: an Xvfb of its own)."),
        QStringLiteral("name"));
    parser.addOptions({warmupOption, runsOption, settleOption, displayOption});
    parser.addPositionalArgument(QStringLiteral("program"),
                                 QStringLiteral("Programs to measure (default: all built)."),
                                 QStringLiteral("[program...]"));
    parser.process(app);

    const int warmup = parser.value(warmupOption).toInt();
    const int runs = parser.value(runsOption).toInt();
    const int settleMs = parser.value(settleOption).toInt();
    // toInt() gives 0 for text that is not a number, so a malformed --runs ends here too. At least
    // one run is needed because the statistics cannot work on an empty list.
    if (runs < 1 || warmup < 0 || settleMs < 0)
        parser.showHelp(2);

    // The baseline is measured whatever programs are named, and stays first for printTable().
    std::vector<Subject> subjects{
        {QStringLiteral("baseline"), QStringLiteral(BENCH_BASELINE_PATH), {}}};
    const QStringList wanted = parser.positionalArguments();
    for (const xsession::BuiltProgram &program : builtPrograms) {
        const QString name = QString::fromLatin1(program.name);
        if (wanted.isEmpty() || wanted.contains(name))
            subjects.push_back({name, QString::fromLocal8Bit(program.path), {}});
    }
    // Checked against the collected subjects, not the build table, so "baseline" is accepted as a
    // name too. A misspelt name stops the benchmark before anything is started.
    for (const QString &name : wanted) {
        if (std::none_of(subjects.begin(), subjects.end(),
                         [&](const Subject &subject) { return subject.name == name; })) {
            std::fprintf(stderr, "%s is not built\n", qPrintable(name));
            return 2;
        }
    }
    if (subjects.size() == 1)
        std::fprintf(stderr,
                     "No program of the suite is built yet: measuring the baseline only.\n");

    // Its destructor stops an Xvfb of its own on each return below, including the one after a
    // failed start.
    xsession::XServer x;
    QString error;
    if (!x.open(&error, parser.value(displayOption))) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    // The counter rewrites its line with carriage returns, which would only litter a log file, so
    // it appears on a terminal alone.
    const bool progress = isatty(STDERR_FILENO);
    // Each round starts every subject once, in an order that rotates, so that drift in the
    // machine's load or caches falls on all of them alike.
    for (int round = 0; round < warmup + runs; ++round) {
        if (progress) {
            // Turns the zero-based round into a count within its phase: with 2 warm-ups, round 2
            // shows as run 1.
            std::fprintf(stderr, "\r%s %d/%d ", round < warmup ? "warm-up" : "run",
                         round < warmup ? round + 1 : round - warmup + 1,
                         round < warmup ? warmup : runs);
            std::fflush(stderr);
        }
        for (size_t i = 0; i < subjects.size(); ++i) {
            // With three subjects, round 0 goes 0, 1, 2 and round 1 goes 1, 2, 0, so each takes
            // every place in turn.
            Subject &subject = subjects[(i + size_t(round)) % subjects.size()];
            const std::optional<Sample> sample = measure(x, subject, settleMs, &error);
            // One failed start ends the whole benchmark without a table, as medians over unequal
            // numbers of runs would not compare.
            if (!sample) {
                std::fprintf(stderr, "\n%s %s\n", qPrintable(subject.name), qPrintable(error));
                return 1;
            }
            // Warm-up starts go through the same measurement, and only their samples are dropped.
            if (round >= warmup)
                subject.samples.push_back(*sample);
        }
    }
    // Returns to the line's start and erases it, so that the table does not follow a leftover
    // counter.
    if (progress)
        std::fprintf(stderr, "\r\033[K");
    printTable(subjects, x.display(), warmup, runs, settleMs);
    return 0;
}

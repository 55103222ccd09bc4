// NumberFromText on any text: the number run is found again by hand, and the result must be the
// double nearest to its exact decimal value (judged with big integers, ties to even), infinity
// past the top of the range, zero below half the smallest subnormal.
#include "exact.h"
#include "fuzzing.h"

#include "numberrules.h"

#include <cmath>
#include <string>

namespace {

struct Run
{
    bool found = false;
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Blanks (space, tab), an optional sign, digits with at most one point and at least one digit.
Run readRun(QStringView text)
{
    Run run;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        run.negative = text[i++] == u'-';
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            run.found = true;
            run.digits += char(c);
            if (point)
                --run.exponent;
        } else {
            break;
        }
    }
    return run;
}

void check(const QString &text)
{
    const double value = NumberFromText(text);
    const Run run = readRun(text);
    const auto details = [&] {
        return "text " + fuzzing::shown(text) + " read as " + fuzzing::shown(value);
    };
    if (!run.found) {
        FUZZ_CHECK(value == 0, details());
        return;
    }
    // Zero's sign is left open; every other result has the typed sign.
    FUZZ_CHECK(value == 0 || std::signbit(value) == run.negative, details());
    FUZZ_CHECK(exact::isNearestDouble({exact::Nat::fromDigits(run.digits), run.exponent}, value),
               details());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(fuzzing::decode(data, size, false));
    check(fuzzing::decode(data, size, true));
    return 0;
}

// Texts that users and bad luck produce, pasted through the clipboard into the real windows of all
// eight programs. A calculator either rejects the press with its error box and changes no box, or
// writes finite numbers only and repeats every typed text whole; the quiz registers any text that
// is not empty, scores nonsense as wrong and shows the pupil's texts whole on its results window.
#include "doravel/design.h"
#include "korbesk/design.h"
#include "lisnoya/form1.h"
#include "mirtago/design.h"
#include "pelunda/design.h"
#include "shared/twomethods/form1.h"
#include "shared/workedsolution/form1.h"
#include "tesmola/form1.h"
#include "vantrel/design.h"

#include "form1.h"
#include "form4.h"
#include "quizdriver.h"
#include "quizrun.h"
#include "quizsession.h"
#include "scriptedclock.h"
#include "scriptedgenerator.h"
#include "taskwindow.h"
#include "workedexamples.h"

#include "application.h"
#include "modalwatcher.h"
#include "namedcontrol.h"
#include "numbertexts.h"
#include "shownwindow.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using quizdriver::taskWindow;
using quizdriver::visibleWindows;
using testsupport::boxTexts;
using testsupport::BoxTexts;
using testsupport::control;
using testsupport::powerOfTen;
using testsupport::tinyFraction;

namespace {

// ---- The hostile texts -------------------------------------------------------------------------

QString repeatedTo(QStringView unit, qsizetype length)
{
    // Whole units are appended until the length is reached, so the result can run past it by up to
    // one unit less a character. The 12-unit junk text gives 8,334 × 12 = 100,008 code units, the
    // 4-unit letters exactly 100,000. The reserve covers that overrun. The unit must not be empty,
    // or the loop would not end.
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    return text;
}

// Held as a QChar, so a text built from it has length 1 and does not count as empty.
const QChar Nul(u'\0');
const QChar LoneHigh(char16_t(0xD800));
const QChar LoneLow(char16_t(0xDC00));

QString digits100k()
{
    // Far beyond the double range, whose largest value of about 1.8e308 has 309 digits.
    return QString(100'000, u'9');
}

QString letters100k()
{
    return repeatedTo(u"ЖжQq", 100'000);
}

// Starts with "e9", which would make an exponent of the number before it if one were read.
QString junk100k()
{
    return repeatedTo(u"e9,.-+ xЖ\U0001F600\t", 100'000);
}

QString controls()
{
    // The rows put this after a number or alone in a box, and the check after each paste expects
    // the box to hand every one of these characters back, the line feed and carriage return
    // included.
    return Nul + u"\n\r\x1b\x7f\t\v\f"_s;
}

// Broken UTF-16, right-to-left text, combining marks and emoji in one.
QString scripts()
{
    // The x keeps the two surrogates apart. Side by side, D800 DC00 would be a valid pair, the
    // single character U+10000, and nothing would be broken.
    return LoneHigh + u"x"_s + LoneLow +
           u"\u200F\u05D0\u0627\u0301\u0308\U0001F600\U0001F44D\U0001F3FD\u200D"_s;
}

// 400 digits, 1e399: beyond the double range.
const QString Digits400 = powerOfTen(399);

// 1e-401, below the smallest subnormal.
const QString Tiny400 = tinyFraction(400);

// 5e-321, a subnormal that still reads as a number other than 0.
QString subnormal()
{
    // The smallest subnormal is about 4.9e-324, so this value is roughly a thousand of those steps
    // above 0.
    return u"0."_s + QString(320, u'0') + u"5"_s;
}

QString inDigits(std::int32_t value, char16_t zero)
{
    // Each ASCII digit is moved by its distance from '0': with zero = 0xFF10, the 2 of 25 becomes
    // 0xFF12. The value must not be negative, since a minus sign would be shifted as well. With
    // zero = '0' the text stays as it is.
    QString text = QString::number(value);
    for (QChar &digit : text)
        digit = QChar(char16_t(zero + (digit.unicode() - u'0')));
    return text;
}

// ---- Driving the windows -----------------------------------------------------------------------

// Pastes as a user does: click into the box, select everything, Ctrl+V.
void paste(QLineEdit *box, const QString &text)
{
    // The text goes in through the box's own paste handling rather than setText, so anything that
    // handling changes shows up in the comparison the callers make afterwards.
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(box, Qt::LeftButton);
    // Without the selection the paste would be inserted at the cursor, beside the text the box
    // already holds.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Where two long texts part, for a failure message that does not print them whole.
QByteArray difference(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return {};
    // Ends at the length of the shorter text when that one is a prefix of the other. For abc
    // against abd it stops at 2 and the message quotes «c» against «d».
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    // The two excerpts are passed in one arg call: in separate calls a %5 inside the first excerpt
    // would be taken for a place marker. Twenty characters of each are enough to recognise the
    // spot.
    return u"lengths %1 and %2 (expected), first difference at %3: «%4» against «%5»"_s
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(actual.mid(at, 20), expected.mid(at, 20))
        .toUtf8();
}

// Counted without overlap: QString::count searches again one character after each match, which
// takes seconds on the long repetitive texts here.
qsizetype occurrences(const QString &haystack, const QString &needle)
{
    // Moves on by the needle's whole length after a match, so aa is found twice in aaaa, not three
    // times. The needle must not be empty: an empty one matches at every position without moving
    // on, and the loop would not end. The caller skips empty texts for this reason.
    qsizetype found = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0;
         at = haystack.indexOf(needle, at + needle.size()))
        ++found;
    return found;
}

// A macro, because QVERIFY2 leaves the function it stands in: inside a helper it would end the
// helper while the test ran on. Both arguments are evaluated twice, so they must have no side
// effects.
#define VERIFY_SAME_TEXT(actual, expected)                                                         \
    QVERIFY2((actual) == (expected), difference((actual), (expected)).constData())

// ---- The calculators ---------------------------------------------------------------------------

struct Calculator
{
    // The window as the program's main() builds it, shown.
    std::function<std::unique_ptr<CalculatorWindow>()> open;
    // The inputs with the texts of a valid press; a row pastes over some of them.
    BoxTexts inputs;
    // The boxes a press writes, the answer first.
    QStringList outputs;
    // "button/input" -> the outputs that repeat that input's typed text, once per repetition.
    QMap<QString, QStringList> repeats;
};

// An output named twice must hold the typed text at least twice. calculatorPress reads the
// required number from how often the name occurs in the list.
const QMap<QString, QStringList> fractionRepeats{{u"Command1/Text2"_s, {u"Text4"_s, u"Text4"_s}}};
// The two buttons repeat different texts: the first spreads them over Text4, Text5 and Text6, the
// second puts both into Text5, once apiece.
const QMap<QString, QStringList> changeRepeats{
    {u"Command1/Text1"_s, {u"Text5"_s, u"Text5"_s, u"Text6"_s}},
    {u"Command1/Text2"_s, {u"Text4"_s, u"Text4"_s}},
    {u"Command2/Text1"_s, {u"Text5"_s}},
    {u"Command2/Text2"_s, {u"Text5"_s}}};

Calculator calculator(const QString &program)
{
    // The valid press most worked-solution programs start from. The expected answers in
    // baselineAnswer and in the 1e308 rows are worked out from 200 and 25, so a change here
    // changes those too.
    const BoxTexts twoNumbers{{u"Text1"_s, u"200"_s}, {u"Text2"_s, u"25"_s}};
    const QStringList fractionOutputs{u"Text3"_s, u"Text4"_s, u"Text5"_s};
    const QStringList changeOutputs{u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s};
    // The names are compared one after another and the last return takes whatever is left, so a
    // new program needs its own branch above it, or its rows would open Lisnoya's window.
    if (program == u"Doravel")
        return {testsupport::shownWindow<workedsolution::Form1, doravel::Design>,
                {{u"Text1"_s, u"1"_s}, {u"Text2"_s, u"4"_s}},
                fractionOutputs,
                {{u"Command1/Text1"_s, {u"Text4"_s}}, {u"Command1/Text2"_s, {u"Text4"_s}}}};
    if (program == u"Mirtago")
        return {testsupport::shownWindow<workedsolution::Form1, mirtago::Design>, twoNumbers,
                fractionOutputs, fractionRepeats};
    if (program == u"Pelunda")
        return {testsupport::shownWindow<workedsolution::Form1, pelunda::Design>, twoNumbers,
                fractionOutputs, fractionRepeats};
    if (program == u"Vantrel")
        return {testsupport::shownWindow<twomethods::Form1, vantrel::Design>, twoNumbers,
                changeOutputs, changeRepeats};
    if (program == u"Korbesk")
        return {testsupport::shownWindow<twomethods::Form1, korbesk::Design>, twoNumbers,
                changeOutputs, changeRepeats};
    // The first input is the total of the others, 6 + 9 + 8 + 2 = 25. A row that replaces a single
    // number has to keep that sum if it expects an answer. No typed text is repeated in the
    // outputs, hence the empty map.
    if (program == u"Tesmola")
        return {testsupport::shownWindow<tesmola::Form1>,
                {{u"Text1"_s, u"25"_s},
                 {u"Text2"_s, u"6"_s},
                 {u"Text3"_s, u"9"_s},
                 {u"Text4"_s, u"8"_s},
                 {u"Text5"_s, u"2"_s}},
                {u"Text6"_s, u"Text7"_s},
                {}};
    // The total comes first here as well: 10 + 10 + 5 = 25. The answer stands in Text6, so Text6
    // leads the outputs although Text5 has the lower number.
    return {
        testsupport::shownWindow<lisnoya::Form1>,
        {{u"Text1"_s, u"25"_s}, {u"Text2"_s, u"10"_s}, {u"Text3"_s, u"10"_s}, {u"Text4"_s, u"5"_s}},
        {u"Text6"_s, u"Text7"_s, u"Text5"_s},
        {}};
}

// The valid answer of each calculator's own inputs: what a press shows when a pasted text reads
// as the number it replaced.
QString baselineAnswer(const QString &program)
{
    // From the default inputs: 1 / 4 is 25%, 200 × 100 / 25 = 800, 25% of 200 is 50, 200 + 50 =
    // 250 and 200 − 50 = 150. The spaces belong to the answers, since the comparison is exact. A
    // program not listed here yields a null text, which calculatorPress would take as an expected
    // rejection.
    static const QMap<QString, QString> answers{
        {u"Doravel"_s, u" 25%"_s}, {u"Mirtago"_s, u"800"_s}, {u"Pelunda"_s, u"50"_s},
        {u"Vantrel"_s, u"250"_s},  {u"Korbesk"_s, u"150"_s}, {u"Tesmola"_s, u" 92 %"_s},
        {u"Lisnoya"_s, u" 40 %"_s}};
    return answers.value(program);
}

// The programs whose two inputs are Text1 and Text2 and whose first method is on Command1. The
// shared rows rely on all three names.
const QStringList WorkedSolution{u"Doravel"_s, u"Mirtago"_s, u"Pelunda"_s, u"Vantrel"_s,
                                 u"Korbesk"_s};

void addRow(const QString &program, const QString &button, const QString &what,
            const BoxTexts &pasted, const QString &answer)
{
    // The values must follow the column order of calculatorPress_data. Program and button are both
    // strings, so swapping them would pass Qt Test's type check unnoticed. The button is part of
    // the row name because some cases are added once per button.
    QTest::addRow("%s %s: %s", qPrintable(program), qPrintable(button), qPrintable(what))
        << program << button << pasted << answer;
}

void accepted(const QString &program, const QString &what, const BoxTexts &pasted,
              const QString &answer, const QString &button = u"Command1"_s)
{
    // The answer must not be null, as a null one marks a rejection.
    addRow(program, button, what, pasted, answer);
}

void rejected(const QString &program, const QString &what, const BoxTexts &pasted,
              const QString &button = u"Command1"_s)
{
    // A null text stands for no answer. calculatorPress tests isNull, so an answer that is merely
    // empty would still count as accepted.
    addRow(program, button, what, pasted, QString());
}

// ---- The quiz ----------------------------------------------------------------------------------

// A fresh run, started as the program starts it, whose tasks draw their worked examples.
struct WorkedExampleSession : QuizSession
{
    // Fixed draws make the right answers known beforehand: workedexamples::answer(task) is what
    // quizAnswers types as the correct number in this session.
    WorkedExampleSession() : QuizSession(workedexamples::allDraws()) {}
};

// A registration that passes. quizRegistration pastes its row over some of these fields, while
// quizAnswers uses them unchanged and expects them on the results window.
const BoxTexts Pupil{{u"Text1"_s, u"Иванов"_s}, {u"Text2"_s, u"Иван"_s}, {u"Text3"_s, u"5А"_s}};

} // namespace

// Three data-driven tests, one for the calculators and two for the quiz. Qt Test runs a test once
// for each row of the function with the same name plus _data, and each run builds its own window
// or session, so no row sees what another left behind.
class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calculatorPress_data();
    void calculatorPress();
    void quizRegistration_data();
    void quizRegistration();
    void quizAnswers_data();
    void quizAnswers();
};

void HostileInputTest::initTestCase()
{
    // QTEST_MAIN creates the application object itself, so the preparation is applied here. Qt
    // Test calls initTestCase before the first test, and so before any window opens.
    PrepareApplication(*qApp);
}

void HostileInputTest::calculatorPress_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<BoxTexts>("pasted");
    // The text of the first output after the press; null when the press must be rejected.
    QTest::addColumn<QString>("answer");

    // Both inputs of every worked-solution calculator: texts that read as the number they
    // replace, with everything after it repeated whole, and texts that stress the reading of
    // numbers, which either read as 0 or overflow and so are rejected.
    for (const QString &program : WorkedSolution) {
        // A row replaces one box and leaves the other at its valid text, so the outcome depends on
        // the pasted text alone.
        const BoxTexts inputs = calculator(program).inputs;
        for (const QString &box : {u"Text1"_s, u"Text2"_s}) {
            const QString number = inputs.value(box);
            const QString answer = baselineAnswer(program);
            accepted(program, box + u" = number, 100,000 junk"_s, {{box, number + junk100k()}},
                     answer);
            // The tab before the number is passed over and the number read. A NUL or a line feed
            // in the same place is not, as a later row expects a rejection.
            accepted(program, box + u" = tab, number, control characters"_s,
                     {{box, u"\t"_s + number + controls()}}, answer);
            accepted(program, box + u" = number, broken and mixed scripts"_s,
                     {{box, number + scripts()}}, answer);
            // Both lengths exceed the double range, one box getting the longer text and the other
            // the shorter.
            rejected(program, box + (box == u"Text1" ? u" = 100,000 digits"_s : u" = 400 digits"_s),
                     {{box, box == u"Text1" ? digits100k() : Digits400}});
            // Too small for even a subnormal, so it becomes 0, and neither box accepts 0.
            rejected(program, box + u" = 400 zeros after the point"_s, {{box, Tiny400}});
            // strtod would read this word and the next as infinity and NaN. Here they must count
            // as texts without a number.
            rejected(program, box + u" = inf"_s, {{box, u"inf"_s}});
            rejected(program, box + u" = NaN"_s, {{box, u"NaN"_s}});
        }
    }
    // «1e308» reads as 1: no exponent.
    accepted(u"Doravel"_s, u"Text1 = 1e308"_s, {{u"Text1"_s, u"1e308"_s}}, u" 25%"_s);
    // With 1e308 read as 1, 1 / 1 is 100%.
    accepted(u"Doravel"_s, u"Text2 = 1e308"_s, {{u"Text2"_s, u"1e308"_s}}, u" 100%"_s);
    // 1 × 100 / 25 = 4, and in the next row 200 × 100 / 1 = 20000. An exponent, if read, would
    // give a huge number or a rejection instead.
    accepted(u"Mirtago"_s, u"Text1 = 1e308"_s, {{u"Text1"_s, u"1e308"_s}}, u"4"_s);
    accepted(u"Mirtago"_s, u"Text2 = 1e308"_s, {{u"Text2"_s, u"1e308"_s}}, u"20000"_s);
    // 25% of 1 is 0.25, and 1% of 200 is 2.
    accepted(u"Pelunda"_s, u"Text1 = 1e308"_s, {{u"Text1"_s, u"1e308"_s}}, u"0.25"_s);
    accepted(u"Pelunda"_s, u"Text2 = 1e308"_s, {{u"Text2"_s, u"1e308"_s}}, u"2"_s);
    // 1 + 0.25 = 1.25, then 200 + 2 = 202. The second row presses Command2, so that both methods
    // are tried with such a text.
    accepted(u"Vantrel"_s, u"Text1 = 1e308"_s, {{u"Text1"_s, u"1e308"_s}}, u"1.25"_s);
    accepted(u"Vantrel"_s, u"Text2 = 1e308"_s, {{u"Text2"_s, u"1e308"_s}}, u"202"_s, u"Command2"_s);
    // The same amounts taken away: 1 − 0.25 = 0.75 and 200 − 2 = 198.
    accepted(u"Korbesk"_s, u"Text1 = 1e308"_s, {{u"Text1"_s, u"1e308"_s}}, u"0.75"_s,
             u"Command2"_s);
    accepted(u"Korbesk"_s, u"Text2 = 1e308"_s, {{u"Text2"_s, u"1e308"_s}}, u"198"_s);
    // The second method repeats both typed texts too.
    accepted(u"Vantrel"_s, u"Text2 = number, 100,000 junk"_s, {{u"Text2"_s, u"25"_s + junk100k()}},
             u"250"_s, u"Command2"_s);
    accepted(u"Korbesk"_s, u"Text1 = number, broken and mixed scripts"_s,
             {{u"Text1"_s, u"200"_s + scripts()}}, u"150"_s, u"Command2"_s);

    // Texts that read as 0, each in one box somewhere: they only need to reach the check.
    rejected(u"Doravel"_s, u"Text2 = 100,000 letters"_s, {{u"Text2"_s, letters100k()}});
    rejected(u"Mirtago"_s, u"Text1 = NUL, newline, ESC, number"_s,
             {{u"Text1"_s, Nul + u"\n\x1b"_s + u"200"_s}});
    rejected(u"Pelunda"_s, u"Text2 = right-to-left mark, number"_s, {{u"Text2"_s, u"\u200F25"_s}});
    rejected(u"Vantrel"_s, u"Text1 = lone surrogate, number"_s, {{u"Text1"_s, LoneLow + u"200"_s}});
    rejected(u"Korbesk"_s, u"Text2 = combining mark, number"_s, {{u"Text2"_s, u"\u030125"_s}});
    // Unicode classes these characters as digits too, but a number is read from ASCII digits
    // alone.
    rejected(u"Doravel"_s, u"Text1 = full-width digits"_s, {{u"Text1"_s, u"１２"_s}});
    rejected(u"Mirtago"_s, u"Text2 = Arabic-Indic digits"_s, {{u"Text2"_s, u"١٢"_s}});
    // A sign or a point without a digit is no number. The rows on Command2 make sure the second
    // method checks its inputs as well.
    rejected(u"Pelunda"_s, u"Text1 = lone minus"_s, {{u"Text1"_s, u"-"_s}});
    rejected(u"Vantrel"_s, u"Text2 = lone point"_s, {{u"Text2"_s, u"."_s}}, u"Command2"_s);
    rejected(u"Korbesk"_s, u"Text1 = minus and 400 digits"_s, {{u"Text1"_s, u"-"_s + Digits400}},
             u"Command2"_s);
    // 100,000 digits that do not reach the double range's limits.
    accepted(u"Doravel"_s, u"Text2 = 100,000 zeros, number"_s,
             {{u"Text2"_s, QString(100'000, u'0') + u"4"_s}}, u" 25%"_s);
    // Length by itself is no ground for rejection: the value is still 25, just as the leading
    // zeros above still leave 4.
    accepted(u"Pelunda"_s, u"Text2 = number, point, 100,000 zeros"_s,
             {{u"Text2"_s, u"25."_s + QString(100'000, u'0')}}, u"50"_s);
    // Not a zero as written, but it underflows to 0 and is rejected like one.
    rejected(u"Vantrel"_s, u"Text1 = point, 100,000 zeros, digit"_s,
             {{u"Text1"_s, tinyFraction(100'000)}});

    // Finite inputs whose arithmetic leaves the double range or Doravel's 16-bit percent.
    rejected(u"Doravel"_s, u"quotient beyond the double range"_s,
             {{u"Text1"_s, powerOfTen(300)}, {u"Text2"_s, tinyFraction(20)}});
    // The quotient 1e300 is finite, but as a percentage it is far above 32767.
    rejected(u"Doravel"_s, u"percent beyond 16 bits"_s,
             {{u"Text1"_s, powerOfTen(300)}, {u"Text2"_s, u"1"_s}});
    // 1e306 / 0.01 × 100 = 1e310.
    rejected(u"Mirtago"_s, u"quotient beyond the double range"_s,
             {{u"Text1"_s, powerOfTen(306)}, {u"Text2"_s, u"0.01"_s}});
    // 1e-323 is itself a subnormal other than 0, but a hundredth of it is less than half the
    // smallest subnormal and rounds to 0. Checking the typed number alone would miss this.
    rejected(u"Mirtago"_s, u"fraction underflows to 0"_s, {{u"Text2"_s, tinyFraction(322)}});
    // 17 followed by 307 zeros is 1.7e308, just under the limit. At 100% the answer equals the
    // number, so a formula that multiplied it by 100 first would overflow and reject a valid
    // press.
    accepted(u"Mirtago"_s, u"quotient near the top of the range"_s,
             {{u"Text1"_s, testsupport::digitRun(u"17", 307)}, {u"Text2"_s, u"100"_s}},
             u"1.7E+308"_s);
    // 1e306 × 1e300 is about 1e606, and dividing by 100 afterwards cannot bring it back.
    rejected(u"Pelunda"_s, u"product beyond the double range"_s,
             {{u"Text1"_s, powerOfTen(306)}, {u"Text2"_s, powerOfTen(300)}});
    // Rounding to hundredths must not overflow on the way.
    accepted(u"Pelunda"_s, u"product near the top of the range"_s,
             {{u"Text1"_s, powerOfTen(307)}, {u"Text2"_s, u"100"_s}}, u"1E+307"_s);
    // The input is not 0, so the press goes through although the result is rounded to 0. The next
    // row expects the same of rounding to hundredths.
    accepted(u"Doravel"_s, u"subnormal first number"_s, {{u"Text1"_s, subnormal()}}, u" 0%"_s);
    accepted(u"Pelunda"_s, u"subnormal number"_s, {{u"Text1"_s, subnormal()}}, u"0"_s);
    for (const QString &button : {u"Command1"_s, u"Command2"_s}) {
        // 1e200 × 1e200 = 1e400, which overflows before the result is formed.
        rejected(u"Vantrel"_s, u"amount beyond the double range"_s,
                 {{u"Text1"_s, powerOfTen(200)}, {u"Text2"_s, powerOfTen(200)}}, button);
        // The amount, 100% of 1e308, is still finite, but adding it gives 2e308, above the limit
        // of about 1.8e308. The result needs a check of its own.
        rejected(u"Vantrel"_s, u"result beyond the double range"_s,
                 {{u"Text1"_s, powerOfTen(308)}, {u"Text2"_s, u"100"_s}}, button);
        // Taking away −100% adds the number to itself: 1e308 + 1e308 = 2e308.
        rejected(u"Korbesk"_s, u"result beyond the double range"_s,
                 {{u"Text1"_s, powerOfTen(308)}, {u"Text2"_s, u"-100"_s}}, button);
    }

    // The class calculators: an infinite total equals an infinite sum, which must not pass.
    const BoxTexts tesmolaZeros{
        {u"Text2"_s, u"0"_s}, {u"Text3"_s, u"0"_s}, {u"Text4"_s, u"0"_s}, {u"Text5"_s, u"0"_s}};
    // With the other counts at 0, the total has to equal Text2 alone, so a row can set both to the
    // same extreme text.
    const BoxTexts lisnoyaZeros{{u"Text2"_s, u"0"_s}, {u"Text3"_s, u"0"_s}, {u"Text4"_s, u"0"_s}};
    // Takes the boxes by value, so the shared zeros stay unchanged. Inserting a map replaces the
    // texts of boxes that are in both.
    const auto over = [](BoxTexts boxes, const BoxTexts &pasted) {
        boxes.insert(pasted);
        return boxes;
    };
    for (const QString &program : {u"Tesmola"_s, u"Lisnoya"_s}) {
        const BoxTexts zeros = program == u"Tesmola" ? tesmolaZeros : lisnoyaZeros;
        const QString number = calculator(program).inputs.value(u"Text2"_s);
        rejected(program, u"total and a count of 400 digits"_s,
                 over(zeros, {{u"Text1"_s, Digits400}, {u"Text2"_s, Digits400}}));
        // Both counts are finite, but their sum, 2e308, is not. Here the infinity comes from the
        // addition rather than from reading a count.
        rejected(program, u"total of 400 digits, counts overflow"_s,
                 over(zeros, {{u"Text1"_s, Digits400},
                              {u"Text2"_s, powerOfTen(308)},
                              {u"Text3"_s, powerOfTen(308)}}));
        // 1e308 of 1e308 is 100%, provided that the part is not multiplied by 100 before the
        // division.
        accepted(program, u"total and a count near the top of the range"_s,
                 over(zeros, {{u"Text1"_s, powerOfTen(308)}, {u"Text2"_s, powerOfTen(308)}}),
                 u" 100 %"_s);
        accepted(program, u"subnormal total and count"_s,
                 over(zeros, {{u"Text1"_s, subnormal()}, {u"Text2"_s, subnormal()}}), u" 100 %"_s);
        // Both texts read as 1, so the total still matches and 1 of 1 is 100%.
        accepted(program, u"total and a count of 1e308"_s,
                 over(zeros, {{u"Text1"_s, u"1e308"_s}, {u"Text2"_s, u"1e308"_s}}), u" 100 %"_s);
        rejected(program, u"Text1 = 100,000 digits"_s, {{u"Text1"_s, digits100k()}});
        rejected(program, u"Text1 = 400 zeros after the point"_s, {{u"Text1"_s, Tiny400}});
        rejected(program, u"Text1 = inf"_s, {{u"Text1"_s, u"inf"_s}});
        rejected(program, u"Text2 = NaN"_s, {{u"Text2"_s, u"NaN"_s}});
        // 25 is the valid total of both programs, so the unchanged counts still add up to it.
        accepted(program, u"Text1 = number, 100,000 junk"_s, {{u"Text1"_s, u"25"_s + junk100k()}},
                 baselineAnswer(program));
        accepted(program, u"Text2 = tab, number, control characters"_s,
                 {{u"Text2"_s, u"\t"_s + number + controls()}}, baselineAnswer(program));
        accepted(program, u"Text3 = number, broken and mixed scripts"_s,
                 {{u"Text3"_s, calculator(program).inputs.value(u"Text3"_s) + scripts()}},
                 baselineAnswer(program));
    }
}

void HostileInputTest::calculatorPress()
{
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(BoxTexts, pasted);
    QFETCH(QString, answer);

    const Calculator calc = calculator(program);
    const std::unique_ptr<CalculatorWindow> window = calc.open();
    const auto box = [&](const QString &name) { return control<QLineEdit>(*window, name); };

    // Every input starts with its valid text and the row's texts replace some. All of them are
    // then pasted, not just the replaced ones.
    BoxTexts typed = calc.inputs;
    typed.insert(pasted);
    for (auto [name, text] : typed.asKeyValueRange()) {
        paste(box(name), text);
        // Settles that the box took the text whole before the press, so a later difference can be
        // put down to the press.
        VERIFY_SAME_TEXT(box(name)->text(), text);
    }
    // Earlier results, which a rejected press must leave and an accepted one overwrite.
    for (const QString &name : calc.outputs)
        paste(box(name), u"earlier"_s);

    // Taken after the outputs were filled with the earlier results, so the comparison for a
    // rejected press covers them too.
    const BoxTexts before = boxTexts(*window);
    auto *pressed = control<QPushButton>(*window, button);
    // The click runs inside the helper because a modal box holds the click until something closes
    // it.
    const auto error =
        testsupport::dismissMessageBoxDuring([&] { QTest::mouseClick(pressed, Qt::LeftButton); });
    const BoxTexts after = boxTexts(*window);

    if (answer.isNull()) {
        QVERIFY2(error, "the press was not rejected");
        QCOMPARE(error->title, u"Ошибка ввода"_s);
        // Compares every box at once, typed texts and earlier results alike.
        QVERIFY2(after == before, "a rejected press changed a box");
        return;
    }
    QVERIFY2(!error, "the press was rejected");
    QCOMPARE(after.value(calc.outputs.constFirst()), answer);
    // An accepted press must leave the typed texts as they were, too.
    for (auto [name, text] : typed.asKeyValueRange())
        VERIFY_SAME_TEXT(after.value(name), text);
    for (const QString &output : calc.outputs) {
        QVERIFY2(after.value(output) != u"earlier", qPrintable(output + u" was not written"_s));
        // What the press itself wrote, the typed texts taken out, holds no infinity or NaN.
        QString written = after.value(output);
        // Removes every occurrence, so digits of an answer may go as well: 250 without 25 leaves
        // 0. What remains is fit for the word search below and nothing else.
        for (const QString &text : typed)
            written.remove(text);
        QVERIFY2(!written.contains(u"inf"_s, Qt::CaseInsensitive) &&
                     !written.contains(u"nan"_s, Qt::CaseInsensitive),
                 qPrintable(output + u": "_s + written.left(200)));
    }
    for (auto [input, text] : typed.asKeyValueRange()) {
        // occurrences needs a text that is not empty.
        if (text.isEmpty())
            continue;
        // No entry gives an empty list, so the programs that repeat nothing pass through without a
        // check.
        const QStringList outputs = calc.repeats.value(button + u'/' + input);
        for (const QString &output : outputs) {
            // At least, not exactly: a short text such as 25 can also turn up inside another
            // number, for example 250.
            QVERIFY2(occurrences(after.value(output), text) >= outputs.count(output),
                     qPrintable(output + u" does not repeat "_s + input + u" whole"_s));
        }
    }
}

void HostileInputTest::quizRegistration_data()
{
    QTest::addColumn<BoxTexts>("pasted");
    // False when the press must lead to the refusal window instead of the first task.
    QTest::addColumn<bool>("registers");

    // Blanks are characters: the rule is that a field must not be empty, not that it must be
    // readable.
    QTest::newRow("surname of blanks") << BoxTexts{{u"Text1"_s, u"   "_s}} << true;
    QTest::newRow("class of a tab") << BoxTexts{{u"Text3"_s, u"\t"_s}} << true;
    QTest::newRow("surname of 100,000 letters") << BoxTexts{{u"Text1"_s, letters100k()}} << true;
    QTest::newRow("every field of 100,000 characters") << BoxTexts{{u"Text1"_s, letters100k()},
                                                                   {u"Text2"_s, digits100k()},
                                                                   {u"Text3"_s, junk100k()}}
                                                       << true;
    // One character long, so the field counts as filled even though a C string would end there.
    QTest::newRow("name of a NUL") << BoxTexts{{u"Text2"_s, QString(Nul)}} << true;
    QTest::newRow("surname of control characters") << BoxTexts{{u"Text1"_s, controls()}} << true;
    QTest::newRow("name of broken and mixed scripts") << BoxTexts{{u"Text2"_s, scripts()}} << true;
    QTest::newRow("class of a lone surrogate") << BoxTexts{{u"Text3"_s, QString(LoneHigh)}} << true;
    QTest::newRow("class of full-width and Arabic-Indic digits")
        << BoxTexts{{u"Text3"_s, u"１２ ١٢"_s}} << true;
    QTest::newRow("surname of 400 digits") << BoxTexts{{u"Text1"_s, Digits400}} << true;
    QTest::newRow("surname inf, name NaN, class 1e308")
        << BoxTexts{{u"Text1"_s, u"inf"_s}, {u"Text2"_s, u"NaN"_s}, {u"Text3"_s, u"1e308"_s}}
        << true;
    // Pasting nothing over a selection empties the box.
    QTest::newRow("surname emptied") << BoxTexts{{u"Text1"_s, QString()}} << false;
    // One empty field is enough for a refusal, whatever the other two hold.
    QTest::newRow("name emptied beside 100,000 characters")
        << BoxTexts{{u"Text1"_s, letters100k()}, {u"Text2"_s, QString()}, {u"Text3"_s, junk100k()}}
        << false;
    QTest::newRow("class emptied") << BoxTexts{{u"Text3"_s, QString()}} << false;
    QTest::newRow("every field emptied")
        << BoxTexts{{u"Text1"_s, QString()}, {u"Text2"_s, QString()}, {u"Text3"_s, QString()}}
        << false;
}

void HostileInputTest::quizRegistration()
{
    QFETCH(BoxTexts, pasted);
    QFETCH(bool, registers);

    WorkedExampleSession session;
    Form1 &registration = session.run.form1();
    // Fields the row does not mention keep the valid pupil's texts, so they cannot cause a
    // refusal.
    BoxTexts typed = Pupil;
    typed.insert(pasted);
    for (auto [name, text] : typed.asKeyValueRange()) {
        paste(control<QLineEdit>(registration, name), text);
        VERIFY_SAME_TEXT(control<QLineEdit>(registration, name)->text(), text);
    }
    QTest::mouseClick(registration.Command1, Qt::LeftButton);

    // Checked before the outcome is looked at: the three texts are stored whole even when an empty
    // one leads to a refusal.
    VERIFY_SAME_TEXT(registration.Fio.toString(), typed.value(u"Text1"_s));
    VERIFY_SAME_TEXT(registration.Nm.toString(), typed.value(u"Text2"_s));
    VERIFY_SAME_TEXT(registration.Cl, typed.value(u"Text3"_s));
    if (!registers) {
        QCOMPARE(visibleWindows(), QStringList{u"Form3"_s});
        return;
    }
    QCOMPARE(visibleWindows(), QStringList{u"Form2"_s});
    // Nothing is typed into the tasks. An empty answer still moves the quiz on, so five clicks
    // lead from the first task to the results.
    for (int task = 1; task <= 5; ++task)
        QTest::mouseClick(taskWindow(session.run, task).Command2, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{u"Form4"_s});
    // The results window joins the three texts with single spaces and adds the word for class,
    // with nothing shortened or trimmed.
    const QString pupilLine = typed.value(u"Text1"_s) + u' ' + typed.value(u"Text2"_s) + u' ' +
                              typed.value(u"Text3"_s) + u" класс"_s;
    VERIFY_SAME_TEXT(session.run.form4().Label1->text(), pupilLine);
}

void HostileInputTest::quizAnswers_data()
{
    QTest::addColumn<QString>("before");
    // The digit zero of the script in which the task's right answer stands between `before` and
    // `after`; 0 for no answer.
    QTest::addColumn<int>("zero");
    QTest::addColumn<QString>("after");
    // The expected score of every task in the row, 1 for right and 0 for wrong.
    QTest::addColumn<int>("flag");

    // An int because the column is one and Qt Test checks the types. Its value is 48, so it cannot
    // be confused with the 0 that means no answer.
    const int ascii = u'0';
    QTest::newRow("100,000 digits") << digits100k() << 0 << QString() << 0;
    QTest::newRow("100,000 letters") << letters100k() << 0 << QString() << 0;
    QTest::newRow("400 digits") << Digits400 << 0 << QString() << 0;
    QTest::newRow("400 zeros after the point") << Tiny400 << 0 << QString() << 0;
    QTest::newRow("lone minus") << u"-"_s << 0 << QString() << 0;
    QTest::newRow("lone point") << u"."_s << 0 << QString() << 0;
    QTest::newRow("1e308") << u"1e308"_s << 0 << QString() << 0;
    QTest::newRow("NaN") << u"NaN"_s << 0 << QString() << 0;
    QTest::newRow("inf") << u"inf"_s << 0 << QString() << 0;
    // The right answer is there, but not at the beginning, so it scores as wrong. Blank space such
    // as the tab in a later row may stand before it.
    QTest::newRow("NUL, answer") << QString(Nul) << ascii << QString() << 0;
    QTest::newRow("newline, answer") << u"\n"_s << ascii << QString() << 0;
    QTest::newRow("right-to-left mark, answer") << u"\u200F"_s << ascii << QString() << 0;
    QTest::newRow("lone surrogate, answer") << QString(LoneLow) << ascii << QString() << 0;
    // 0xFF10 is the full-width zero and 0x0660 in the next row the Arabic-Indic one. inDigits
    // writes the answer counting from there, and such digits do not score.
    QTest::newRow("answer in full-width digits") << QString() << 0xFF10 << QString() << 0;
    QTest::newRow("answer in Arabic-Indic digits") << QString() << 0x0660 << QString() << 0;
    // The number a text begins with is the answer however long the text is.
    QTest::newRow("400 zeros, answer") << QString(400, u'0') << ascii << QString() << 1;
    // The zeros after the point leave the value equal to the answer.
    QTest::newRow("answer, point, 400 zeros")
        << QString() << ascii << u"."_s + QString(400, u'0') << 1;
    QTest::newRow("answer, 100,000 junk") << QString() << ascii << junk100k() << 1;
    QTest::newRow("tab, answer, control characters") << u"\t"_s << ascii << controls() << 1;
    QTest::newRow("answer, broken and mixed scripts") << QString() << ascii << scripts() << 1;
}

void HostileInputTest::quizAnswers()
{
    QFETCH(QString, before);
    QFETCH(int, zero);
    QFETCH(QString, after);
    QFETCH(int, flag);

    WorkedExampleSession session;
    Form1 &registration = session.run.form1();
    // The tasks open only after a registration, so the valid pupil is registered first.
    for (auto [name, text] : Pupil.asKeyValueRange())
        paste(control<QLineEdit>(registration, name), text);
    QTest::mouseClick(registration.Command1, Qt::LeftButton);

    // The window that must be visible after each task: the first task is on Form2, the other four
    // on Form5 to Form8, and the results on Form4.
    const QStringList next{u"Form5"_s, u"Form6"_s, u"Form7"_s, u"Form8"_s, u"Form4"_s};
    for (int task = 1; task <= 5; ++task) {
        TaskWindow &window = taskWindow(session.run, task);
        // Each task has its own right answer, so the text is put together inside the loop rather
        // than stored in the row.
        const QString answer =
            zero ? inDigits(workedexamples::answer(task), char16_t(zero)) : QString();
        const QString text = before + answer + after;
        paste(window.Text1, text);
        VERIFY_SAME_TEXT(window.Text1->text(), text);
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(int(quizdriver::flagOf(session.run, task)), flag);
        // The quiz moves on after a wrong answer as well as a right one, so the sequence is the
        // same in every row.
        QCOMPARE(visibleWindows(), QStringList{next[task - 1]});
    }
    // All five tasks score alike within a row, so the total is either 0 or 5.
    QCOMPARE(int(registration.N), 5 * flag);
    const Form4 &results = session.run.form4();
    QCOMPARE(results.Label1->text(), u"Иванов Иван 5А класс"_s);
    QCOMPARE(results.Label2->text(), u"Правильных ответов -  "_s + QString::number(5 * flag));
    const QString f = QString::number(flag);
    // One arg call fills in all five markers, since it replaces every occurrence of the
    // lowest-numbered one.
    QCOMPARE(results.Label4->text(), u"№1 -  %1, №2 -  %1, №3 -  %1, №4 -  %1, №5 -  %1"_s.arg(f));
}

// The test class is defined in this source file, so its moc code has to be included here, after
// the class.
QTEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"

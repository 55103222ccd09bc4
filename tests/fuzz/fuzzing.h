// What the fuzz targets share: how a failed property is reported, and how the fuzzer's bytes
// become typed texts.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace fuzzing {

// A text with every code unit outside printable ASCII escaped, so a report shows exactly what was
// passed, lone surrogates included.
inline std::string shown(const QString &text)
{
    std::string out = "\"";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\') {
            out += char(u);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(u));
            out += buffer;
        }
    }
    return out + "\"";
}

// The shortest text that reads back as x, and its bits in hexadecimal, whatever the C locale.
inline std::string shown(double x)
{
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + 30, x).ptr;
    *end++ = ' ';
    end = std::to_chars(end, buffer + sizeof buffer, x, std::chars_format::hex).ptr;
    return std::string(buffer, end);
}

// Reports a broken property and aborts, which libFuzzer records as a crash with its input.
[[noreturn]] inline void fail(const char *property, const std::string &details)
{
    std::fprintf(stderr, "\n*** %s\n%s\n", property, details.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, details)                                                             \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzzing::fail(#condition, (details));                                                \
    } while (false)

// The rules must not depend on the process locale: run under a decimal-comma one when the C
// library has it, as a user's desktop would set it.
inline void useCommaLocale()
{
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        std::setlocale(LC_ALL, "C.UTF-8");
}

// The bytes as UTF-8 (invalid sequences included), or as UTF-16 code units as they lie in memory.
inline QString decode(const std::uint8_t *data, std::size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

// A value from the first bytes, zeros where the input is shorter.
template <typename T> T fromBytes(const std::uint8_t *data, std::size_t size)
{
    unsigned char bytes[sizeof(T)] = {};
    std::memcpy(bytes, data, std::min(size, sizeof(T)));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// `count` typed texts, separated by line feeds; the last one takes the rest, line feeds included,
// and missing ones are empty.
inline QStringList split(const QString &text, int count)
{
    QStringList texts;
    qsizetype start = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            break;
        texts << text.sliced(start, end - start);
        start = end + 1;
    }
    texts << text.sliced(std::min(start, text.size()));
    while (texts.size() < count)
        texts << QString();
    return texts;
}

// Typed texts from the fuzzer's input: its first byte is the selector (bit 0 picks UTF-16; the
// target uses the other bits), the rest the texts.
struct Press
{
    std::uint8_t selector = 0;
    QStringList texts;
};

inline Press press(const std::uint8_t *data, std::size_t size, int count)
{
    Press p;
    if (size > 0) {
        p.selector = data[0];
        ++data;
        --size;
    }
    p.texts = split(decode(data, size, p.selector & 1), count);
    return p;
}

inline std::string shown(const QStringList &texts)
{
    std::string out;
    for (const QString &text : texts)
        out += "  " + shown(text) + "\n";
    return out;
}

// The regional formats the answer boxes are written in: the point, the comma, and a minus sign
// other than '-' (U+2212 in Swedish).
inline QLocale locale(unsigned index)
{
    switch (index % 4) {
    case 0:
        return QLocale::c();
    case 1:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case 2:
        return QLocale(QLocale::Russian, QLocale::Russia);
    default:
        return QLocale(QLocale::Swedish, QLocale::Sweden);
    }
}

// One press against what its pieces give: the same texts in the same order, or a rejection.
inline void checkPress(const char *press, const std::optional<QStringList> &actual,
                       const std::optional<QStringList> &expected, const QStringList &typed)
{
    const auto details = [&] {
        return std::string(press) + " typed:\n" + shown(typed) + "expected:\n" +
               (expected ? shown(*expected) : "  rejection\n") + "actual:\n" +
               (actual ? shown(*actual) : "  rejection\n");
    };
    FUZZ_CHECK(actual.has_value() == expected.has_value(), details());
    if (!actual)
        return;
    FUZZ_CHECK(*actual == *expected, details());
    // Stated on its own, not only through the expected texts: no number is written as infinity
    // or NaN (unless typed, since typed texts are repeated).
    const QString typedTexts = typed.join(u'\n');
    for (const char16_t *word : {u"inf", u"nan"}) {
        if (typedTexts.contains(word, Qt::CaseInsensitive))
            continue;
        for (const QString &text : *actual)
            FUZZ_CHECK(!text.contains(word, Qt::CaseInsensitive), details());
    }
}

} // namespace fuzzing

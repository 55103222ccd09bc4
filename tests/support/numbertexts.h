#pragma once

#include <QString>
#include <QStringView>

// Numbers typed out digit by digit, for inputs near and beyond the double range: the suite reads
// no exponent, so a user can reach such values only this way.
namespace testsupport {

// `lead` followed by `zeros` zeros: 15 and 307 zeros is 1.5 * 10^308.
inline QString digitRun(QStringView lead, int zeros)
{
    return lead.toString() + QString(zeros, u'0');
}

// 1 followed by `zeros` zeros.
inline QString powerOfTen(int zeros)
{
    return digitRun(u"1", zeros);
}

// A fraction with `zeros` zeros between the point and its final 1.
inline QString tinyFraction(int zeros)
{
    return QStringLiteral("0.") + QString(zeros, u'0') + u'1';
}

} // namespace testsupport

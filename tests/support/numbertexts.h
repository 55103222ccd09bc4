#pragma once

#include <QString>

// Numbers typed out digit by digit, for inputs near and beyond the double range: the suite reads
// no exponent, so a user can reach such values only this way.
namespace testsupport {

// 1 followed by `zeros` zeros.
inline QString powerOfTen(int zeros)
{
    return QString(zeros, u'0').prepend(u'1');
}

// A fraction with `zeros` zeros between the point and its final 1.
inline QString tinyFraction(int zeros)
{
    return QStringLiteral("0.") + QString(zeros, u'0') + u'1';
}

} // namespace testsupport

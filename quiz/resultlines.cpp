/*
 * Builds the result lines by plain joining, so an empty part still leaves its separators in place.
 */
#include "resultlines.h"

#include "numberrules.h"

using namespace Qt::Literals::StringLiterals;

QString PupilLine(const QVariant &Fio, const QVariant &Nm, const QString &Cl)
{
    return Fio.toString() + u" "_s + Nm.toString() + u" "_s + Cl + u" класс"_s;
}

QString CountLine(std::uint8_t N)
{
    // The literal ends with a blank and a number that is not negative brings another in its sign
    // position, so 3 stands two blanks after the dash.
    return u"Правильных ответов - "_s + TextFromNumber(N);
}

QString TasksLine(const std::array<std::uint8_t, 5> &flags)
{
    return u"№1 - "_s + TextFromNumber(flags[0]) + u", "_s + u"№2 - "_s + TextFromNumber(flags[1]) +
           u", "_s + u"№3 - "_s + TextFromNumber(flags[2]) + u", "_s + u"№4 - "_s +
           TextFromNumber(flags[3]) + u", "_s + u"№5 - "_s + TextFromNumber(flags[4]);
}

#include "taskanswer.h"

#include <QList>
#include <QRegularExpression>

namespace {

// The whole numbers of a text, in the order in which it shows them.
QList<int> numbersIn(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QList<int> numbers;
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        numbers.append(match.captured().toInt());
    return numbers;
}

} // namespace

std::optional<int> TaskAnswer(int task, const QString &text)
{
    const QList<int> n = numbersIn(text);
    switch (task) {
    case 1: // the harvest in tonnes, then three provinces' shares: the fourth's share, in kg
        if (n.size() == 4)
            return n[0] * 1000 * (100 - n[1] - n[2] - n[3]) / 100;
        break;
    case 2: // the visitors and the share they make up: all tourists
        if (n.size() == 2)
            return n[0] * 100 / n[1];
        break;
    case 3: // all pupils and the citizens among them: the citizens' share in percent
        if (n.size() == 2)
            return n[1] * 100 / n[0];
        break;
    case 4: // the first half-year's export and the second's rise: the whole year
        if (n.size() == 2)
            return n[0] + n[0] * (100 + n[1]) / 100;
        break;
    case 5: // the trees and the felled share: the trees left
        if (n.size() == 2)
            return n[0] * (100 - n[1]) / 100;
        break;
    }
    return std::nullopt;
}

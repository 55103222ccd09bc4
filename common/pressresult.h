#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

class QLocale;

// The texts that one press of a calculator button writes, in the order its boxes are written, or
// nothing when the press rejects its input. Every calculator computes this in a pure function of
// the typed texts, so the arithmetic is tested without a window.
using PressResult = std::optional<QStringList>;

// A button of a two-number calculator: the two typed texts in, and the regional settings that its
// answer box follows, which the window passes in so that the press reads nothing of the process.
using TwoNumberPress = PressResult (*)(QStringView first, QStringView second,
                                       const QLocale &locale);

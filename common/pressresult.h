#pragma once

#include <QStringList>

#include <optional>

// The texts that one press of a calculator button writes, in the order its boxes are written, or
// nothing when the press rejects its input. Every calculator computes this in a pure function of
// the typed texts, so the arithmetic is tested without a window.
using PressResult = std::optional<QStringList>;

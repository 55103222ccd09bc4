#pragma once

#include <QString>

// Makes the two faces that the designs name, "Comic Sans MS" and "MS Sans Serif", resolve to
// metric-compatible free faces with Cyrillic wherever they are not installed.
void InstallFontStandIns();

// The family that a control asks for to draw the designed face `designed` (look::ComicSans or
// look::SansSerif): the face itself where it is installed, otherwise its stand-in, as decided by
// InstallFontStandIns(). Asking for a missing face by name would make the toolkit search the
// system's fallbacks for every font a window uses, the larger part of a program's start-up beyond
// a bare Qt window.
QString FamilyFor(const char16_t *designed);

#pragma once

// Makes the two faces that the designs name, "Comic Sans MS" and "MS Sans Serif", resolve to
// metric-compatible free faces with Cyrillic wherever they are not installed.
void InstallFontStandIns();

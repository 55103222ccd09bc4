// The suite's visual constants, shared by every window of every program.
//
// Places and sizes of controls are designed in twips (1/1440 inch); all of them are converted by
// `fromTwips`, so the designed tables can be copied into the code unchanged.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace look {

// 1440 twips an inch at the 96 dpi that the windows were designed for.
inline constexpr int TwipsPerPixel = 15;

constexpr int fromTwips(int twips)
{
    // Every designed value is a multiple of 15, so rounding only matters for a typo in a table.
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// A control's place and size, in twips, as the window tables give them: left, top, width, height.
struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;

    constexpr QRect toPixels() const
    {
        return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
    }
};

struct TwipsSize
{
    int width;
    int height;

    constexpr QSize toPixels() const { return {fromTwips(width), fromTwips(height)}; }
};

// Light yellow is the background of every window, label and solution line.
inline const QColor Yellow{255, 255, 192};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};

// The two faces that every label and box asks for by name. Where a face is not installed, a
// metric-compatible free face stands in (see fonts.h), so texts still fit their designed places.
inline constexpr auto ComicSans = u"Comic Sans MS";
inline constexpr auto SansSerif = u"MS Sans Serif";

// Weights as the designs give them: 700 is bold, everything else is regular 400.
inline constexpr int Regular = 400;
inline constexpr int Bold = 700;

// A face, a size in points (fractions such as 14.25 kept) and a weight.
struct FontSpec
{
    const char16_t *family;
    qreal points;
    int weight = Regular;

    // The font a control is given: the designed face, or its stand-in where it is missing
    // (fonts.h).
    QFont toFont() const;
};

} // namespace look

#include "fonts.h"

#include "look.h"

#include <QFont>
#include <QFontDatabase>

#include <string_view>

namespace {

// The families the controls ask for; the designed names until InstallFontStandIns() decides.
struct Families
{
    QString comicSans = QString::fromUtf16(look::ComicSans);
    QString sansSerif = QString::fromUtf16(look::SansSerif);
};

Families &families()
{
    static Families chosen;
    return chosen;
}

// The substitution also serves any font that asks for the designed face by name.
QString standInWhereMissing(const QString &designed, const QString &standIn)
{
    if (QFontDatabase::hasFamily(designed) || !QFontDatabase::hasFamily(standIn))
        return designed;
    QFont::insertSubstitution(designed, standIn);
    return standIn;
}

} // namespace

void InstallFontStandIns()
{
    // Once per run: registering a face again would only cost start-up time.
    static const bool installed = [] {
        Families &chosen = families();
        if (!QFontDatabase::hasFamily(chosen.comicSans)) {
            // One file per weight holds both the Latin and the Cyrillic letters, so that a mixed
            // text is drawn in one face. Built without them, nothing registers and the
            // platform's fallback draws.
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicRelief-Regular.ttf"));
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicRelief-Bold.ttf"));
        }
        chosen.comicSans = standInWhereMissing(chosen.comicSans, QStringLiteral("Comic Relief"));
        chosen.sansSerif = standInWhereMissing(chosen.sansSerif, QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(installed);
}

QString FamilyFor(const char16_t *designed)
{
    return std::u16string_view(designed) == std::u16string_view(look::ComicSans)
               ? families().comicSans
               : families().sansSerif;
}

QFont look::FontSpec::toFont() const
{
    QFont font(FamilyFor(family));
    font.setPointSizeF(points);
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

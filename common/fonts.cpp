#include "fonts.h"

#include "look.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

void InstallFontStandIns()
{
    // Once per run: registering a face again would only cost start-up time.
    static const bool installed = [] {
        const QString comicSans = QString::fromUtf16(look::ComicSans);
        if (!QFontDatabase::hasFamily(comicSans)) {
            // One file per weight holds both the Latin and the Cyrillic letters, so that a mixed
            // text is drawn in one face. Built without them, nothing registers and the
            // platform's fallback draws.
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicRelief-Regular.ttf"));
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicRelief-Bold.ttf"));
            QFont::insertSubstitution(comicSans, QStringLiteral("Comic Relief"));
        }
        const QString sansSerif = QString::fromUtf16(look::SansSerif);
        if (!QFontDatabase::hasFamily(sansSerif))
            QFont::insertSubstitution(sansSerif, QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(installed);
}

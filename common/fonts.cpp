#include "fonts.h"

#include "look.h"

#include <QFont>
#include <QFontDatabase>

void InstallFontStandIns()
{
    const QString sansSerif = QString::fromUtf16(look::SansSerif);
    if (!QFontDatabase::hasFamily(sansSerif))
        QFont::insertSubstitution(sansSerif, QStringLiteral("Liberation Sans"));
}

#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PrepareApplication(QApplication &app)
{
    InstallFontStandIns();

    // Every text of the suite is Russian, whatever the desktop's language, so the toolkit's texts
    // are too. Without the translation package the toolkit's English texts remain.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// The toolkit's own texts (a text box's context menu, the message box's button) are Russian like
// everything else, whatever the desktop's language.
#include "application.h"

#include <QAction>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class LookToolkitTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contextMenuIsRussian();
};

void LookToolkitTextsTest::initTestCase()
{
    // The path is that of the Qt in use. Without qtbase_ru.qm the menu check could not hold, and a
    // skip in initTestCase skips the tests after it too.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + u"/qtbase_ru.qm"_s))
        QSKIP("Qt's Russian translation is not installed (qt6-translations-l10n)");
    PrepareApplication(*qApp);
}

void LookToolkitTextsTest::contextMenuIsRussian()
{
    QLineEdit box;
    box.setText(u"25"_s);
    // The selection makes the copy entry usable, as it is when a user opens the menu on marked
    // text.
    box.selectAll();
    // createStandardContextMenu hands the menu over to the caller, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    QVERIFY(!texts.isEmpty());
    const QString all = texts.join(u", "_s);
    // The joined texts are searched for a part, since an entry may also carry a shortcut. They are
    // printed on failure.
    QVERIFY2(all.contains(u"Копировать"_s) && !all.contains(u"Copy"_s), qPrintable(all));
}

QTEST_MAIN(LookToolkitTextsTest)
#include "tst_look_toolkittexts.moc"

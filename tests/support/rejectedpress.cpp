/*
 * Clicks a button and compares the outcome with how the calculators reject bad input: an error
 * box, and text boxes left as they were. The texts are read on both sides of the click, the
 * message box is captured while the click is still being handled, and the differences are joined
 * into one text.
 */
#include "rejectedpress.h"

#include "modalwatcher.h"
#include "namedcontrol.h"
#include "typing.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace testsupport {

namespace {

QString inputErrorMismatch(const std::optional<SeenMessageBox> &seen, const QWidget *window)
{
    // Without a box there is nothing further to compare; otherwise every mismatch is collected, so
    // one failure shows them all.
    if (!seen)
        return QStringLiteral("no message box was shown");
    QStringList problems;
    if (seen->title != u"Ошибка ввода")
        problems << QStringLiteral("title \"%1\"").arg(seen->title);
    if (seen->text != u"Ошибка ввода исходных данных")
        problems << QStringLiteral("text \"%1\"").arg(seen->text);
    if (seen->icon != QMessageBox::Critical)
        problems << QStringLiteral("icon %1").arg(int(seen->icon));
    // The OK button's caption as the toolkit writes it in the installed translation.
    const QDialogButtonBox standard(QDialogButtonBox::Ok);
    const QString ok = standard.button(QDialogButtonBox::Ok)->text();
    // Comparing whole lists also catches an additional button, not just a wrong caption.
    if (seen->buttons != QStringList{ok})
        problems << QStringLiteral("buttons \"%1\"").arg(seen->buttons.join(u", "));
    if (seen->parent != window)
        problems << QStringLiteral("not parented to the window");
    if (seen->modality == Qt::NonModal)
        problems << QStringLiteral("not modal");
    return problems.join(u"; ");
}

} // namespace

QString rejectedPressMismatch(const QWidget &window, QAnyStringView button)
{
    QPushButton *pressed = control<QPushButton>(window, button);
    const BoxTexts before = boxTexts(window);
    const auto seen = dismissMessageBoxDuring([&] { QTest::mouseClick(pressed, Qt::LeftButton); });
    QStringList problems;
    if (const QString box = inputErrorMismatch(seen, &window); !box.isEmpty())
        problems << box;
    const BoxTexts after = boxTexts(window);
    if (after != before) {
        QStringList changed;
        for (auto [name, text] : after.asKeyValueRange()) {
            // value() gives an empty text for an unknown name, so contains() is needed to tell a
            // new empty box from one that was empty before.
            if (!before.contains(name) || before.value(name) != text)
                changed << QStringLiteral("%1 \"%2\" became \"%3\"")
                               .arg(name, before.value(name), text);
        }
        problems << QStringLiteral("boxes changed: %1").arg(changed.join(u", "));
    }
    return problems.join(u"; ");
}

} // namespace testsupport

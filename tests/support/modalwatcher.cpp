/*
 * Handles a modal message box from inside the blocking call that opens it, then compares what it
 * showed with the expected input error. A timer keeps firing in the box's own event loop, so its
 * callback can record the box and click it shut, letting the action return. The comparison reads
 * only that record.
 */
#include "modalwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

namespace testsupport {

std::optional<SeenMessageBox> dismissMessageBoxDuring(const std::function<void()> &action)
{
    std::optional<SeenMessageBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Another kind of modal widget casts to null, so polling simply goes on.
        if (!box || !box->isVisible())
            return;
        // Filled before the click, since closing the box may end its lifetime.
        SeenMessageBox record;
        record.title = box->windowTitle();
        record.text = box->text();
        record.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            record.buttons << button->text();
        record.parent = box->parentWidget();
        record.modality = box->windowModality();
        seen = record;
        poll.stop();
        box->buttons().constFirst()->click();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

QString inputErrorMismatch(const std::optional<SeenMessageBox> &seen, const QWidget *window)
{
    // Must return here, as the checks below dereference `seen`.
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
    // Comparing whole lists makes an extra or missing button fail too.
    if (seen->buttons != QStringList{ok})
        problems << QStringLiteral("buttons \"%1\"").arg(seen->buttons.join(u", "));
    if (seen->parent != window)
        problems << QStringLiteral("not parented to the window");
    if (seen->modality == Qt::NonModal)
        problems << QStringLiteral("not modal");
    // Joining an empty list gives the empty string that signals a match.
    return problems.join(u"; ");
}

} // namespace testsupport

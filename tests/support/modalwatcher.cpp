/*
 * A modal box runs its own event loop inside action(), so code after that call cannot reach it. A
 * timer served by that nested loop finds the box, copies what it shows and clicks it away, which
 * lets action() return.
 */
#include "modalwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace testsupport {

std::optional<SeenMessageBox> dismissMessageBoxDuring(const std::function<void()> &action)
{
    std::optional<SeenMessageBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenMessageBox record;
        record.title = box->windowTitle();
        record.text = box->text();
        record.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            record.buttons << button->text();
        record.parent = box->parentWidget();
        record.modality = box->windowModality();
        seen = record;
        // Stopped before the click, so one call records and dismisses a single box.
        poll.stop();
        box->buttons().constFirst()->click();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

} // namespace testsupport

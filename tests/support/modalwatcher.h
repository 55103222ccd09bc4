#pragma once

#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <optional>

namespace testsupport {

// What a message box showed while it was open.
struct SeenMessageBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QWidget *parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
};

// Runs `action` (typically a click) and, if it opens a modal message box, records what the box
// shows and dismisses it with its first button, the way a user would. Returns nothing when no box
// opened.
std::optional<SeenMessageBox> dismissMessageBoxDuring(const std::function<void()> &action);

} // namespace testsupport

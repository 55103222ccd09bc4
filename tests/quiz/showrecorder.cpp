/*
 * Installs itself on the application, so it sees events before the widgets they are meant for, and
 * adds one entry per show of a top-level window.
 */
#include "showrecorder.h"

#include "quizdriver.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

ShowRecorder::ShowRecorder()
{
    qApp->installEventFilter(this);
}

ShowRecorder::~ShowRecorder()
{
    qApp->removeEventFilter(this);
}

QStringList ShowRecorder::order() const
{
    QStringList names;
    for (const Shown &entry : shown)
        names << entry.window;
    return names;
}

bool ShowRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        // Child widgets get Show events too and would otherwise be logged as windows.
        if (window->isWindow()) {
            // Qt marks a window visible before sending Show, so the list includes the window
            // itself.
            Shown entry{window->objectName(), {}, quizdriver::visibleWindows()};
            for (const QLabel *label : window->findChildren<QLabel *>())
                entry.labels.insert(label->objectName(), label->text());
            shown << entry;
        }
    }
    return QObject::eventFilter(watched, event);
}

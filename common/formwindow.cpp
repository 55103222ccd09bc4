#include "formwindow.h"

#include "taskbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

FormWindow::FormWindow(const QString &caption, look::TwipsSize clientSize, Placement placement)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      placement(placement)
{
    setWindowTitle(caption);
    setFixedSize(clientSize.toPixels());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::Yellow);
    setPalette(palette);
    setAutoFillBackground(true);
}

void FormWindow::ShowModeless()
{
    if (!loaded) {
        loaded = true;
        Load();
        // Centred when it first opens; shown again, it comes back where the user left it.
        if (placement == Placement::CentredOnScreen) {
            const QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
            if (target) {
                QRect client(QPoint(), size());
                client.moveCenter(target->availableGeometry().center());
                setGeometry(client);
            }
        }
    }
    show();
    // A window manager focuses a new window only where its own rules let it (Openbox never does
    // for one that is kept out of the task bar), so the window asks to be the active one: the keys
    // typed next must reach it. Qt sends the request once the window is mapped, stamped with the
    // server time of the last event, such as the key press that showed the window.
    activateWindow();
}

void FormWindow::setTabStops(std::initializer_list<QWidget *> stops)
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setFocusPolicy(Qt::NoFocus);
    QWidget *previous = nullptr;
    for (QWidget *stop : stops) {
        // Tab and click, as in any dialog; wheel focus would let scrolling steal it.
        stop->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
    if (stops.size() > 0)
        (*stops.begin())->setFocus(Qt::OtherFocusReason);
}

bool FormWindow::event(QEvent *event)
{
    // When a modal box over the window closes, a window manager may hand the focus to nothing
    // (Openbox does for a window kept out of the task bar), so the window takes it back.
    if (event->type() == QEvent::WindowUnblocked && isVisible())
        activateWindow();
    return QWidget::event(event);
}

void FormWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimised by a window manager that ignores the frame's hints, the window could never be
    // brought back: it has no task-bar entry. So it comes straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
}

void FormWindow::showEvent(QShowEvent *event)
{
    // The window manager reads this state when the window is mapped, which follows this event.
    KeepOutOfTaskBar(*this);
    QWidget::showEvent(event);
}

#pragma once

class QWidget;

// Asks the window manager to leave this top-level window out of the task bar. Qt has no flag for
// it short of turning the window into a tool window, which would also change how it closes, so the
// state is written through X11 directly; on other platforms this does nothing.
// Call it before each map of the window: Qt rewrites the state from its own flags on every show.
void KeepOutOfTaskBar(QWidget &window);

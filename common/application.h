#pragma once

#include <QApplication>

// What every program of the suite sets up before its first window: the stand-in fonts and the
// toolkit's own texts (context menus, message box buttons) in Russian.
void PrepareApplication(QApplication &app);

// Runs a program whose only window is `Window`, built from `design` where the window is shared by
// several programs, and shown where the window system places it.
template <class Window, class... Design>
int RunSingleWindowProgram(QApplication &app, const Design &...design)
{
    PrepareApplication(app);
    Window window(design...);
    window.ShowModeless();
    return app.exec();
}

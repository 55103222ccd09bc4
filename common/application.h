#pragma once

#include <QApplication>

// What every program of the suite sets up before its first window: the stand-in fonts and the
// toolkit's own texts (context menus, message box buttons) in Russian.
void PrepareApplication(QApplication &app);

// Runs a program whose only window is `Window`, shown where the window system places it.
template <class Window> int RunSingleWindowProgram(QApplication &app)
{
    PrepareApplication(app);
    Window window;
    window.ShowModeless();
    return app.exec();
}

#pragma once

#include "look.h"

#include <QWidget>

// The frame that every window of the suite shares: a fixed dialog frame with a close box and no
// minimise or maximise button, a client area of a designed size, the light yellow background,
// and no entry in the task bar. A window that is shown, or freed from a modal box, becomes the
// active window, and one that a window manager minimises all the same restores itself.
//
// A window's Load runs once, inside its first ShowModeless() and before it becomes visible, so
// that a window that fills itself in on load is never seen half-filled.
class FormWindow : public QWidget
{
public:
    enum class Placement { CentredOnScreen, ByWindowSystem };

    FormWindow(const QString &caption, look::TwipsSize clientSize, Placement placement);

    // Shows the window without modality, running Load first if this is the first show.
    void ShowModeless();

protected:
    // Windows that fill themselves in when first shown override this; most have no Load.
    virtual void Load() {}

    // Sets the Tab order to the given controls and gives the first of them the focus; every other
    // control of the window takes no focus from the keyboard.
    void setTabStops(std::initializer_list<QWidget *> stops);

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Placement placement;
    bool loaded = false;
};

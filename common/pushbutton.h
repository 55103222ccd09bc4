#pragma once

#include <QPushButton>

// A push button that behaves as on every desktop: with the focus, Space and Enter (Return or the
// keypad's Enter) press it. Qt's own buttons take Enter only as a dialog's default button, and no
// window of the suite has one.
//
// Its caption is drawn in the face that the windows were designed with, "MS Sans Serif" 8 (or its
// stand-in); a caption that the stand-in draws wider than the button's contents is drawn smaller,
// a quarter point at a time, until it fits. The button never moves or grows.
class PushButton : public QPushButton
{
public:
    PushButton(const QString &caption, const QRect &place, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitCaption();
};

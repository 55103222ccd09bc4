// The pupil's keyboard on the test's X server: keys pressed through the XTEST extension reach
// whichever window has the input focus, exactly as typed keys do. Nothing here asks the server or
// the window manager to focus anything.
#pragma once

#include <QHash>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>

namespace xsession {
class XServer;
}

class Keyboard
{
public:
    // Keys that type no character.
    static constexpr xcb_keysym_t Tab = 0xff09;
    static constexpr xcb_keysym_t Return = 0xff0d;
    static constexpr xcb_keysym_t Escape = 0xff1b;
    static constexpr xcb_keysym_t KeypadEnter = 0xff8d;

    explicit Keyboard(xsession::XServer &x) : x(x) {}

    // Reads the server's keyboard and gives each of `characters` (with its other case) a key of
    // its own where the keyboard has none, as a Russian layout would. Call it before the programs
    // start: they read the keyboard once. On failure returns false and says why in `error`.
    bool prepare(const QString &characters, QString *error);

    // Types each character with its key, holding Shift for the upper ones, or presses one key;
    // false when the keyboard has no such key.
    bool type(const QString &text);
    bool press(xcb_keysym_t key, bool shifted = false);

private:
    struct Key
    {
        xcb_keycode_t code = 0;
        bool shifted = false;
    };

    void tap(Key key);
    void send(std::uint8_t type, xcb_keycode_t code);

    xsession::XServer &x;
    QHash<xcb_keysym_t, Key> keys;
    xcb_keycode_t shift = 0;
};

/*
 * Types into an X server by faking key events through XTEST. prepare() reads the server's keyboard
 * mapping into `keys` and gives unused key codes to characters that have none; it must succeed
 * before type() or press(), which look keys up there and nowhere else. Both end in tap(), which
 * holds Shift around a key when its symbol needs it. The mapping is changed on the server itself,
 * so other clients see it too.
 */
#include "keyboard.h"

#include "xserver.h"

#include <xcb/xtest.h>

#include <QList>

#include <cstdlib>
#include <memory>

namespace {

constexpr xcb_keysym_t NoSymbol = 0;
constexpr xcb_keysym_t ShiftLeft = 0xffe1;

// Latin-1 characters are their own keysyms; every other character has one in the Unicode range.
xcb_keysym_t keysymOf(char16_t character)
{
    if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
        return character;
    // U+0416 becomes 0x01000416, while U+00E9 has already been returned above as 0xe9.
    return 0x01000000u + character;
}

} // namespace

bool Keyboard::prepare(const QString &characters, QString *error)
{
    xcb_connection_t *c = x.connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_keycode_t first = setup->min_keycode;
    // Both ends are included. X key codes lie in 8 to 255, so the count is at most 248 and fits
    // the request's single byte.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, uint8_t(count)),
                                       nullptr),
        &std::free);
    if (!mapping) {
        *error = QStringLiteral("cannot read the keyboard mapping");
        return false;
    }
    const int perKey = mapping->keysyms_per_keycode;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());

    // The first two columns are a key's plain and shifted symbols.
    QList<xcb_keycode_t> unused;
    for (int index = 0; index < count; ++index) {
        const auto code = xcb_keycode_t(first + index);
        // The reply is one flat array with perKey symbols for each key: with 7 per key, the row of
        // the fourth key starts at index 21.
        const xcb_keysym_t *row = symbols + index * perKey;
        // A key is free only if all its columns are empty, because assigning it later overwrites
        // the whole row.
        bool empty = true;
        for (int column = 0; column < perKey; ++column)
            empty = empty && row[column] == NoSymbol;
        if (empty) {
            unused.append(code);
            continue;
        }
        for (int column = 0; column < std::min(perKey, 2); ++column) {
            // The first key found for a symbol is kept. The flag records that the symbol sits in
            // the second column and needs Shift.
            if (row[column] != NoSymbol && !keys.contains(row[column]))
                keys.insert(row[column], {code, column == 1});
        }
    }
    // X key codes start at 8, so 0 can stand for "no such key", here and in press().
    shift = keys.value(ShiftLeft).code;
    if (!shift) {
        *error = QStringLiteral("the keyboard has no Shift key");
        return false;
    }

    for (const QChar character : characters) {
        const xcb_keysym_t lower = keysymOf(character.toLower().unicode());
        const xcb_keysym_t upper = keysymOf(character.toUpper().unicode());
        // A letter is skipped only if both its cases can be typed; otherwise one new key takes the
        // pair.
        if (keys.contains(lower) && keys.contains(upper))
            continue;
        if (unused.isEmpty()) {
            *error = QStringLiteral("no free key left for ") + character;
            return false;
        }
        const xcb_keycode_t code = unused.takeFirst();
        QList<xcb_keysym_t> row(perKey, NoSymbol);
        row[0] = lower;
        if (perKey > 1)
            row[1] = upper;
        // The check waits for the server's verdict, so the new mapping is in force before any key
        // is sent. An error it returns belongs to the caller, hence the free().
        const auto cookie =
            xcb_change_keyboard_mapping_checked(c, 1, code, uint8_t(perKey), row.constData());
        if (xcb_generic_error_t *failure = xcb_request_check(c, cookie)) {
            std::free(failure);
            *error = QStringLiteral("cannot give a key to ") + character;
            return false;
        }
        keys.insert(lower, {code, false});
        // For a character without case this replaces the entry just made, so it is typed with
        // Shift; the shifted column holds the same symbol.
        keys.insert(upper, {code, true});
    }
    return true;
}

// Stops at the first character without a key; those before it have already been sent.
bool Keyboard::type(const QString &text)
{
    for (const QChar character : text) {
        const auto key = keys.constFind(keysymOf(character.unicode()));
        if (key == keys.cend())
            return false;
        tap(*key);
    }
    return true;
}

bool Keyboard::press(xcb_keysym_t key, bool shifted)
{
    Key found = keys.value(key);
    if (!found.code)
        return false;
    // The argument can add Shift but not take it away: a symbol from the shifted column gets it
    // either way.
    found.shifted = found.shifted || shifted;
    tap(found);
    return true;
}

void Keyboard::tap(Key key)
{
    // Shift goes down before the key and up after it, or the server would read the plain symbol.
    if (key.shifted)
        send(XCB_KEY_PRESS, shift);
    send(XCB_KEY_PRESS, key.code);
    send(XCB_KEY_RELEASE, key.code);
    if (key.shifted)
        send(XCB_KEY_RELEASE, shift);
    // xcb only queues requests; without the flush the events could sit in the buffer while the
    // test waits for their effect.
    xcb_flush(x.connection());
}

void Keyboard::send(std::uint8_t type, xcb_keycode_t code)
{
    // Time 0 is "now"; no root window or position, since keys have none.
    xcb_test_fake_input(x.connection(), type, code, 0, XCB_WINDOW_NONE, 0, 0, 0);
}

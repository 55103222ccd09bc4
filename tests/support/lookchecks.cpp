/*
 * Walks the child widgets of a finished window and turns each departure from the expected look
 * into one readable line, so an empty list means that nothing was found. The label and button
 * measurements append to a list owned by the caller, and the font check reuses the button
 * measurement on a trial button to learn whether a larger size would have fitted. The tab walk
 * stands apart: it follows Qt's focus chain and yields widgets, which namesOf() turns into names
 * that a test can compare.
 */
#include "lookchecks.h"

#include "textroom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

namespace {

QString describe(const QWidget &control, const QString &problem)
{
    // All three texts go in with one arg() call, so a %1 inside a name or a problem text is not
    // taken for a place marker.
    return QStringLiteral("%1 (%2): %3")
        .arg(control.objectName(), QString::fromLatin1(control.metaObject()->className()), problem);
}

void checkLabel(const QLabel &label, QStringList &problems)
{
    if (label.text().isEmpty())
        return;
    const QFontMetrics metrics(label.font());
    const QRect area = label.contentsRect();
    // With the wrap flag the text is measured as it breaks at the present width: a text that wraps
    // to 39 px in an area 30 px high is reported.
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(area, flags, label.text());
    if (needed.height() > area.height())
        problems << describe(label, QStringLiteral("needs %1 px of height, has %2")
                                        .arg(needed.height())
                                        .arg(area.height()));
    // A single word wider than the label would be cut, not wrapped.
    for (const QString &word : label.text().split(u' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > area.width())
            problems << describe(
                label,
                QStringLiteral("word \"%1\" is wider than %2 px").arg(word).arg(area.width()));
    }
}

void checkButton(const QAbstractButton &button, QStringList &problems)
{
    const QRect room = captionRoom(button);
    // The flag keeps the & of a shortcut out of the measured width, since it is drawn as an
    // underline and not as a letter.
    const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (needed.width() > room.width() || needed.height() > room.height())
        problems << describe(button, QStringLiteral("caption needs %1 x %2 px, has %3 x %4")
                                         .arg(needed.width())
                                         .arg(needed.height())
                                         .arg(room.width())
                                         .arg(room.height()));
}

} // namespace

QStringList textsThatDoNotFit(const QWidget &window)
{
    QStringList problems;
    for (const QLabel *label : window.findChildren<QLabel *>())
        checkLabel(*label, problems);
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        checkButton(*button, problems);
    return problems;
}

QStringList buttonsOffTheLook(const QWidget &window, const QString &family)
{
    QStringList problems;
    // This is the application's palette for the window's class rather than window.palette(), so a
    // colour set on the window itself does not become the yardstick.
    const QPalette toolkit = QApplication::palette(&window);
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        const QFont font = button->font();
        if (font.family() != family || font.pointSizeF() > 8 || font.weight() != QFont::Normal ||
            font.italic() || font.underline() || font.strikeOut())
            problems << describe(*button, QStringLiteral("font %1 %2, weight %3")
                                              .arg(font.family())
                                              .arg(font.pointSizeF())
                                              .arg(font.weight()));
        // Smaller than 8 points only where the caption would not fit otherwise.
        if (font.pointSizeF() < 8) {
            // The trial goes one quarter-point step up. A caption drawn at 7.5 points is tried at
            // 7.75: if that fits, 7.5 was smaller than needed and is reported; if it overflows,
            // the reduced size stands.
            QFont designed = font;
            designed.setPointSizeF(font.pointSizeF() + 0.25);
            QPushButton larger(button->text());
            larger.setFont(designed);
            // The trial button is never shown or laid out, so it needs the real button's size for
            // captionRoom() to measure.
            larger.setGeometry(button->geometry());
            QStringList largerProblems;
            checkButton(larger, largerProblems);
            if (largerProblems.isEmpty())
                problems << describe(*button, QStringLiteral("drawn at %1 points, fits at %2")
                                                  .arg(font.pointSizeF())
                                                  .arg(designed.pointSizeF()));
        }
        if (button->palette().color(QPalette::ButtonText) != toolkit.color(QPalette::ButtonText))
            problems << describe(*button, QStringLiteral("caption not in the toolkit's colour"));
        if (button->isDefault() || button->autoDefault())
            problems << describe(*button, QStringLiteral("is a default button"));
    }
    return problems;
}

QList<QWidget *> tabChain(const QWidget &window)
{
    QList<QWidget *> chain;
    // The window remembers its focus child even while it is not the active window. Without one
    // there is no starting point and the chain stays empty.
    QWidget *start = window.focusWidget();
    if (!start)
        return chain;
    QWidget *current = start;
    do {
        // The focus chain is a ring that also links the window itself, labels and disabled
        // controls, so every entry is filtered before it counts as a Tab stop.
        if (current != &window && (current->focusPolicy() & Qt::TabFocus) && current->isEnabled() &&
            window.isAncestorOf(current))
            chain << current;
        current = current->nextInFocusChain();
    } while (current && current != start);
    return chain;
}

QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}

} // namespace testsupport

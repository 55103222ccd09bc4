/*
 * Inspects a window's widgets and returns plain lists that a test can compare or print. One check
 * measures the texts of labels and buttons against the current widget sizes, so the window must
 * have its final layout before the call; an empty list means that no problem was found. The other
 * follows the focus chain from the widget that has the focus, and namesOf turns its result into
 * object names.
 */
#include "lookchecks.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace testsupport {

namespace {

QString describe(const QWidget &control, const QString &problem)
{
    return QStringLiteral("%1 (%2): %3")
        .arg(control.objectName(), QString::fromLatin1(control.metaObject()->className()), problem);
}

void checkLabel(const QLabel &label, QStringList &problems)
{
    if (label.text().isEmpty())
        return;
    const QFontMetrics metrics(label.font());
    const QRect area = label.contentsRect();
    // Without the wrap flag the text would be measured as a single line, and the height needed by
    // a wrapping label would come out too small.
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
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // With this flag the ampersand that marks a shortcut key is not counted as part of the
    // caption's width.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // Used only in the message, to show what the style would prefer; it does not decide whether
    // the caption fits.
    const QSize needed =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button);
    // The style's size includes its generous default margins; the caption itself must fit
    // inside the frame, so compare the bare text plus the frame's own margin.
    const int frame = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    if (text.width() + frame > button.width())
        problems << describe(button, QStringLiteral("caption needs %1 px, has %2 (style wants %3)")
                                         .arg(text.width() + frame)
                                         .arg(button.width())
                                         .arg(needed.width()));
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

QList<QWidget *> tabChain(const QWidget &window)
{
    QList<QWidget *> chain;
    // The walk needs a starting point, so a window in which no widget has been given the focus
    // yields an empty chain.
    QWidget *start = window.focusWidget();
    if (!start)
        return chain;
    QWidget *current = start;
    // The focus chain is a ring, so coming back to start ends the walk. The body runs before the
    // test because current equals start at first.
    do {
        // The ring also holds the window itself and widgets that Tab passes over, such as labels
        // or disabled buttons. Testing the TabFocus bit accepts StrongFocus too, which includes
        // it, but not ClickFocus.
        if (current != &window && (current->focusPolicy() & Qt::TabFocus) && current->isEnabled() &&
            window.isAncestorOf(current))
            chain << current;
        current = current->nextInFocusChain();
    } while (current && current != start);
    return chain;
}

// A widget without an object name gives an empty string, so the positions still match those in the
// chain.
QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}

} // namespace testsupport

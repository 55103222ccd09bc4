// Checks on a built window that catch a broken look rather than restate the design: texts that
// no longer fit their controls in the face actually drawn, and the keyboard's path through them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// One line per label or button whose text does not fit: a wrapping label must stay within its
// height (and every word within its width), a button's caption within the contents rectangle
// that the style in use draws it in.
QStringList textsThatDoNotFit(const QWidget &window);

// One line per push button that breaks the buttons' look: a caption in `family` 8 points,
// regular, or smaller by quarter points only where 8 would not fit; the toolkit's text colour; no
// default button.
QStringList buttonsOffTheLook(const QWidget &window, const QString &family);

// The controls that Tab walks through, in order, starting at the control that has the focus
// when the window is shown; each control once.
QList<QWidget *> tabChain(const QWidget &window);

// The object names of `widgets`, for readable comparisons.
QStringList namesOf(const QList<QWidget *> &widgets);

} // namespace testsupport

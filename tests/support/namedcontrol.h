#pragma once

#include <QAnyStringView>
#include <QWidget>
#include <QtGlobal>

namespace testsupport {

// The control of that object name and type in `window`. A missing one means the window is not
// the one under test at all, so the test stops there and says which control it looked for,
// rather than failing later on a null pointer.
template <class Control> Control *control(const QWidget &window, QAnyStringView name)
{
    auto *found = window.findChild<Control *>(name.toString());
    if (!found)
        qFatal("%s (%s) has no %s named %s", qPrintable(window.objectName()),
               window.metaObject()->className(), Control::staticMetaObject.className(),
               qPrintable(name.toString()));
    return found;
}

} // namespace testsupport

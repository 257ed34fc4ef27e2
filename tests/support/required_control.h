#pragma once
// A window's control as a test reaches it: by its object name, the name
// accessibility and help are keyed on, never through the window's members.
// A control that is missing ends the test run at once with its name, rather
// than as a null pointer somewhere later.

#include <QLatin1String>
#include <QWidget>
#include <QtGlobal>

namespace gravix::test {

template <class Control>
Control *requiredControl(const QWidget &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("%s has no control named %s", qPrintable(window.objectName()), name);
    return control;
}

}  // namespace gravix::test

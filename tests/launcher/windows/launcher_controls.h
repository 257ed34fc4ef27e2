#pragma once
// The launcher's controls as its tests reach them: by object name, never
// through the window's own members.

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "launcher_window.h"

namespace tsgxlaunch::testing {

template <class Control>
Control *requireControl(const QWidget &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("the launcher has no control named %s", name);
    return control;
}

struct LauncherControls {
    explicit LauncherControls(const LauncherWindow &window)
        : backgroundPicture(requireControl<QLabel>(window, "backgroundPicture")),
          calculatorButton(requireControl<QPushButton>(window, "calculatorButton")),
          addingMachineButton(requireControl<QPushButton>(window, "addingMachineButton")),
          colorTableButton(requireControl<QPushButton>(window, "colorTableButton")),
          routineButton(requireControl<QPushButton>(window, "routineButton")),
          exitButton(requireControl<QPushButton>(window, "exitButton"))
    {
    }

    QLabel *backgroundPicture;
    QPushButton *calculatorButton;
    QPushButton *addingMachineButton;
    QPushButton *colorTableButton;
    QPushButton *routineButton;
    QPushButton *exitButton;
};

}  // namespace tsgxlaunch::testing

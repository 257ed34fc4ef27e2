/*
 * Looks up each launcher control once, by object name, through requiredControl, and keeps typed
 * pointers to them. Tests build this next to a LauncherWindow and reach the background label and
 * the five buttons through it, not through the window's own members.
 */
#pragma once
// The launcher's controls as its tests reach them: by object name, never
// through the window's own members.

#include <QLabel>
#include <QPushButton>

#include "launcher_window.h"
#include "required_control.h"

namespace tsgxlaunch::testing {

using gravix::test::requiredControl;

struct LauncherControls {
    // Every lookup happens here, so the window must already have created its controls; the
    // pointers are never looked up again afterwards.
    explicit LauncherControls(const LauncherWindow &window)
        : backgroundPicture(requiredControl<QLabel>(window, "backgroundPicture")),
          calculatorButton(requiredControl<QPushButton>(window, "calculatorButton")),
          addingMachineButton(requiredControl<QPushButton>(window, "addingMachineButton")),
          colorTableButton(requiredControl<QPushButton>(window, "colorTableButton")),
          routineButton(requiredControl<QPushButton>(window, "routineButton")),
          exitButton(requiredControl<QPushButton>(window, "exitButton"))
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

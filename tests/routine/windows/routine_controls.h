/*
 * Gives the tests typed access to the routine designer's widgets and menu actions. Each helper
 * takes the window and passes a fixed object name to requiredControl, using the class the tests
 * expect. Tests therefore depend only on object names and classes, not on the window's members,
 * and a renamed object breaks every test that uses it in one place.
 */
#pragma once
// The routine designer's controls and menu items as its tests reach them: by
// object name, as a screen reader's lookup would, never through the window's
// own members.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "numeric_edit.h"
#include "panel_status_bar.h"
#include "required_control.h"
#include "thin_slider.h"

namespace routine_test {

using gravix::test::requiredControl;

// The same lookup serves plain widgets and the project's own classes, such as NumericEdit,
// ThinSlider and PanelStatusBar, through the template argument.
inline QWidget *clientArea(const QWidget &w) { return requiredControl<QWidget>(w, "clientArea"); }
inline QLabel *maximumLabel(const QWidget &w) { return requiredControl<QLabel>(w, "maximumLabel"); }
inline gravix::NumericEdit *maximumEdit(const QWidget &w)
{
    return requiredControl<gravix::NumericEdit>(w, "maximumEdit");
}
inline QLabel *instructionsLabel(const QWidget &w) { return requiredControl<QLabel>(w, "instructionsLabel"); }
inline QPushButton *trainingCycleButton(const QWidget &w)
{
    return requiredControl<QPushButton>(w, "trainingCycleButton");
}
inline QPushButton *aboutButton(const QWidget &w) { return requiredControl<QPushButton>(w, "aboutButton"); }
inline QPushButton *exitButton(const QWidget &w) { return requiredControl<QPushButton>(w, "exitButton"); }
inline QGroupBox *settingsGroup(const QWidget &w) { return requiredControl<QGroupBox>(w, "settingsGroup"); }
inline QLabel *springCountCaption(const QWidget &w) { return requiredControl<QLabel>(w, "springCountCaption"); }
inline QLabel *springCountLabel(const QWidget &w) { return requiredControl<QLabel>(w, "springCountLabel"); }
inline QLabel *gripCaption(const QWidget &w) { return requiredControl<QLabel>(w, "gripCaption"); }
inline QLabel *gripLabel(const QWidget &w) { return requiredControl<QLabel>(w, "gripLabel"); }
inline gravix::ThinSlider *intensitySlider(const QWidget &w)
{
    return requiredControl<gravix::ThinSlider>(w, "intensitySlider");
}
inline QLabel *intensityLabel(const QWidget &w) { return requiredControl<QLabel>(w, "intensityLabel"); }
inline tsgxroutine::PanelStatusBar *statusBar(const QWidget &w)
{
    return requiredControl<tsgxroutine::PanelStatusBar>(w, "statusBar");
}

// The menu bar is a widget, but the items below it are QAction objects, so requiredControl is
// asked for QObject types as well as widgets.
inline QMenuBar *mainMenu(const QWidget &w) { return requiredControl<QMenuBar>(w, "mainMenu"); }
inline QAction *printItem(const QWidget &w) { return requiredControl<QAction>(w, "printItem"); }
// The separator is looked up as a named action like the others, so its object name must stay
// stable too.
inline QAction *fileMenuSeparator(const QWidget &w) { return requiredControl<QAction>(w, "fileMenuSeparator"); }
inline QAction *exitItem(const QWidget &w) { return requiredControl<QAction>(w, "exitItem"); }
inline QAction *oneSpringItem(const QWidget &w) { return requiredControl<QAction>(w, "oneSpringItem"); }
inline QAction *twoSpringsItem(const QWidget &w) { return requiredControl<QAction>(w, "twoSpringsItem"); }
inline QAction *threeSpringsItem(const QWidget &w) { return requiredControl<QAction>(w, "threeSpringsItem"); }
inline QAction *innerGripItem(const QWidget &w) { return requiredControl<QAction>(w, "innerGripItem"); }
inline QAction *outerGripItem(const QWidget &w) { return requiredControl<QAction>(w, "outerGripItem"); }
inline QAction *aboutItem(const QWidget &w) { return requiredControl<QAction>(w, "aboutItem"); }

}  // namespace routine_test

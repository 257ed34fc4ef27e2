#pragma once
// The adding machine's controls as its tests reach them: by object name, as
// a screen reader's or the help's lookup would, never through the window's
// own members.

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "adder_window.h"
#include "check_list_box.h"
#include "single_choice_list.h"
#include "text_status_bar.h"

namespace tsgxadd::testing {

template <class Control>
Control *requireControl(const QWidget &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("the adding machine has no control named %s", name);
    return control;
}

struct AdderControls {
    explicit AdderControls(const AdderWindow &window)
        : springPositionList(requireControl<CheckListBox>(window, "springPositionList")),
          gripList(requireControl<SingleChoiceList>(window, "gripList")),
          totalLabel(requireControl<QLabel>(window, "totalLabel")),
          singleTensionsBar(requireControl<TextStatusBar>(window, "singleTensionsBar")),
          clearButton(requireControl<QPushButton>(window, "clearButton")),
          copyButton(requireControl<QPushButton>(window, "copyButton")),
          aboutButton(requireControl<QPushButton>(window, "aboutButton")),
          exitButton(requireControl<QPushButton>(window, "exitButton"))
    {
    }

    CheckListBox *springPositionList;
    SingleChoiceList *gripList;
    QLabel *totalLabel;
    TextStatusBar *singleTensionsBar;
    QPushButton *clearButton;
    QPushButton *copyButton;
    QPushButton *aboutButton;
    QPushButton *exitButton;
};

}  // namespace tsgxadd::testing

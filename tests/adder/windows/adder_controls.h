#pragma once
// The adding machine's controls as its tests reach them: by object name, as
// a screen reader's or the help's lookup would, never through the window's
// own members.

#include <QLabel>
#include <QPushButton>

#include "adder_window.h"
#include "check_list_box.h"
#include "required_control.h"
#include "single_choice_list.h"
#include "text_status_bar.h"

namespace tsgxadd::testing {

using gravix::test::requiredControl;

struct AdderControls {
    explicit AdderControls(const AdderWindow &window)
        : springPositionList(requiredControl<CheckListBox>(window, "springPositionList")),
          gripList(requiredControl<SingleChoiceList>(window, "gripList")),
          totalLabel(requiredControl<QLabel>(window, "totalLabel")),
          singleTensionsBar(requiredControl<TextStatusBar>(window, "singleTensionsBar")),
          clearButton(requiredControl<QPushButton>(window, "clearButton")),
          copyButton(requiredControl<QPushButton>(window, "copyButton")),
          aboutButton(requiredControl<QPushButton>(window, "aboutButton")),
          exitButton(requiredControl<QPushButton>(window, "exitButton"))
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

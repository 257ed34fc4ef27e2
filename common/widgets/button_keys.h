#pragma once
// Enter presses the push button that has the focus, as the focused button of
// the classic toolkit does, also in a window whose buttons never become the
// default by taking the focus.

class QPushButton;

namespace gravix {

void enterPressesWhenFocused(QPushButton *button);

}  // namespace gravix

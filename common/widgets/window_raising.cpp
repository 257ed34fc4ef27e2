#include "window_raising.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace gravix {

namespace {

// Long enough for a window manager to hand over the focus, short enough
// that the user does not wait for the window to come up.
constexpr int kActivationGraceMs = 300;

}  // namespace

void bringToFront(QWidget *window)
{
    if (!window->isVisible()) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    window->raise();
    window->windowHandle()->requestActivate();
    QTimer::singleShot(kActivationGraceMs, window, [window = QPointer<QWidget>(window)] {
        if (window && window->isVisible() && !window->isActiveWindow()) {
            window->hide();
            window->show();
            window->activateWindow();
        }
    });
}

}  // namespace gravix

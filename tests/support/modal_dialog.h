#pragma once
// Drives a handler that shows a dialog modally: trigger() starts it (a click,
// a key, a menu item), act() sees the dialog while its modal loop runs and
// closes it the way the user would. If no such dialog appears in time, or act()
// leaves it open, whatever modal window is up is closed, so a test fails
// instead of hanging in a nested loop.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace gravix::test {

template <class Dialog>
struct ShownDialog {
    bool shown = false;          // a Dialog came up and act() ran
    bool closedByAct = false;    // act() closed it itself
    bool timedOut = false;       // something had to be closed by force
};

template <class Dialog>
ShownDialog<Dialog> whileShown(const std::function<void()> &trigger,
                               const std::function<void(Dialog *)> &act,
                               const std::function<bool(Dialog *)> &ready = {},
                               int timeoutMs = 10000)
{
    ShownDialog<Dialog> result;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (dialog && !result.shown && (!ready || ready(dialog))) {
            result.shown = true;
            QPointer<Dialog> guard(dialog);
            act(dialog);
            result.closedByAct = guard.isNull() || !guard->isVisible();
            if (!result.closedByAct)
                guard->close();
            return;
        }
        if (modal && clock.elapsed() > timeoutMs) {
            result.timedOut = true;
            if (auto *asDialog = qobject_cast<QDialog *>(modal))
                asDialog->reject();
            else
                modal->close();
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return result;
}

}  // namespace gravix::test

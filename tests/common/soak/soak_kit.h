#pragma once
// Random-input soaks: a seeded run that remembers its last steps, and input
// sent the way the window system sends it, to the window and not to a chosen
// widget, so focus, the widget under the pointer, shortcuts and mnemonics all
// take part. Modal dialogs that come up are handled while their loop runs.

#include <QAbstractButton>
#include <QKeySequence>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace gravix::test {

// Steps per seed: GRAVIX_SOAK_STEPS, else the given default; seeds: the one in
// GRAVIX_SOAK_SEED, else the given list.
inline int soakSteps(int byDefault)
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("GRAVIX_SOAK_STEPS", &ok);
    return ok && steps > 0 ? steps : byDefault;
}

inline std::vector<quint32> SoakSeeds(std::vector<quint32> byDefault)
{
    bool ok = false;
    const uint seed = qEnvironmentVariable("GRAVIX_SOAK_SEED").toUInt(&ok);
    return ok ? std::vector<quint32>{seed} : byDefault;
}

class SoakRun {
public:
    explicit SoakRun(quint32 seed, std::size_t remembered = 30) : seed_(seed), random_(seed), remembered_(remembered) {}

    quint32 seed() const { return seed_; }
    int step() const { return step_; }
    void nextStep() { ++step_; }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    template <class T>
    const T &pick(const std::vector<T> &from) { return from[std::size_t(below(int(from.size())))]; }

    void note(const QString &what)
    {
        last_.push_back(QStringLiteral("%1: %2").arg(step_).arg(what));
        if (last_.size() > remembered_)
            last_.pop_front();
    }

    // The failure with what it takes to repeat it.
    QString report(const QString &failure) const
    {
        QStringList lines{QStringLiteral("%1 (seed %2, step %3; repeat with GRAVIX_SOAK_SEED=%2)")
                              .arg(failure)
                              .arg(seed_)
                              .arg(step_),
                          QStringLiteral("last steps:")};
        for (const QString &line : last_)
            lines << QStringLiteral("  ") + line;
        return lines.join('\n');
    }

private:
    quint32 seed_;
    std::mt19937 random_;
    std::size_t remembered_;
    int step_ = 0;
    std::deque<QString> last_;
};

// How a key reads in the log: "Shift+Tab".
inline QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(QKeyCombination(modifiers, key)).toString();
}

// The offscreen platform says at every window what it cannot do; thousands
// of steps would bury a failure under those lines.
inline void quietPlatformNotes()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (previous)
            previous(type, context, text);
    });
}

// The control a widget belongs to, by the name the form gave it.
inline QString controlName(const QWidget *widget)
{
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

// When a dialog closes, a window manager hands the activation back to the
// window beneath; the offscreen platform hands it to nobody, so the soak
// does what the window manager would.
inline void activateLikeAWindowManager(QWidget *window)
{
    if (QApplication::activeWindow() || !window->isVisible() || QApplication::activeModalWidget())
        return;
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, 1000);
}

// A point of the window's client area, as a user's pointer is.
inline void clickAt(QWidget *window, QPoint at, Qt::KeyboardModifiers modifiers = {}, bool twice = false)
{
    QWindow *handle = window->windowHandle();
    if (twice)
        QTest::mouseDClick(handle, Qt::LeftButton, modifiers, at);
    else
        QTest::mouseClick(handle, Qt::LeftButton, modifiers, at);
}

inline void moveTo(QWidget *window, QPoint at) { QTest::mouseMove(window->windowHandle(), at); }

// A key as the window system delivers it: to the focused window, where Qt
// finds the focus widget, shortcuts and mnemonics.
inline void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// A wheel turn over a point, routed by the window to the widget under it.
inline void turnWheel(QWidget *window, QPoint at, int notches, Qt::KeyboardModifiers modifiers = {})
{
    QWindow *handle = window->windowHandle();
    const QPointF local(at);
    QWheelEvent wheel(local, handle->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle, &wheel);
    QCoreApplication::processEvents();
}

// A wheel turn of one to three notches either way over a point, noted.
inline void turnWheelAtRandom(SoakRun &run, QWidget *window, QPoint at)
{
    const int notches = run.chance(0.5) ? -(1 + run.below(3)) : 1 + run.below(3);
    run.note(QStringLiteral("wheel %1 at %2,%3").arg(notches).arg(at.x()).arg(at.y()));
    turnWheel(window, at, notches);
}

// The pointer moved to a point, noted.
inline void moveToNoted(SoakRun &run, QWidget *window, QPoint at)
{
    run.note(QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y()));
    moveTo(window, at);
}

// Where the keyboard's keys go: an open menu or list, else the focus, else
// the given window.
inline QWidget *keyTarget(QWidget *window)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return window;
}

// A random point inside a random visible control of the window, the window
// itself included, in the window's coordinates.
inline QPoint pointOnSomeControl(SoakRun &run, QWidget *window)
{
    std::vector<QWidget *> shown{window};
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->isVisibleTo(window) && !child->isWindow())
            shown.push_back(child);
    QWidget *target = run.pick(shown);
    const QRect area(target->mapTo(window, QPoint(0, 0)), target->size());
    const QRect inside = area.intersected(window->rect());
    if (inside.isEmpty())
        return window->rect().center();
    return {inside.left() + run.below(inside.width()), inside.top() + run.below(inside.height())};
}

// A mnemonic or a key press shown as a press, clicks a moment later: let it,
// so the step lasts until the click.
inline void letAnimatedClicksFinish(QWidget *window)
{
    const auto noneDown = [window] {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isDown())
                return false;
        return true;
    };
    (void)QTest::qWaitFor(noneDown, 1000);
}

// While a modal dialog is up, hands it to act (which does what a user might
// and closes it) from inside the dialog's own loop; counts the dialogs seen.
class ModalGuard : public QObject {
public:
    explicit ModalGuard(std::function<void(QWidget *)> act) : act_(std::move(act))
    {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || busy_ || !modal->isVisible())
                return;
            busy_ = true;
            ++seen_;
            QPointer<QWidget> guard(modal);
            act_(modal);
            // Whatever act left open is closed, so the soak never hangs.
            if (guard && guard->isVisible())
                guard->close();
            busy_ = false;
        });
        timer_.start();
    }

    int seen() const { return seen_; }

private:
    std::function<void(QWidget *)> act_;
    QTimer timer_;
    bool busy_ = false;
    int seen_ = 0;
};

}  // namespace gravix::test

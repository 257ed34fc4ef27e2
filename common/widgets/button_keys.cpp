/*
 * Installs an event filter, owned by the button and freed with it, that turns a plain Enter or
 * Return into a click.
 */
#include "button_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace gravix {

namespace {

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton *button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter counts; any other modifier leaves the key to the button.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key is still consumed, but it clicks only once.
        if (!key->isAutoRepeat())
            button_->click();
        return true;
    }

private:
    QPushButton *button_;
};

}  // namespace

void enterPressesWhenFocused(QPushButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace gravix

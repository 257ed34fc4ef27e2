#include "click_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gravix {

namespace {

QAccessible::Role roleOf(TClickLabel::Kind kind)
{
    switch (kind) {
    case TClickLabel::Kind::Link:
        return QAccessible::Link;
    case TClickLabel::Kind::Choice:
        return QAccessible::RadioButton;
    case TClickLabel::Kind::Button:
        break;
    }
    return QAccessible::Button;
}

// A keyboard-capable label as a screen reader meets it: named by its
// accessible name or else by the text it shows, pressed by its Press action.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    ClickLabelAccessible(TClickLabel *label, TClickLabel::Kind kind)
        : QAccessibleWidget(label, roleOf(kind)), kind_(kind)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            value = label()->text();
        return value;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (kind_ == TClickLabel::Kind::Choice) {
            s.checkable = true;
            s.checked = label()->Checked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            label()->Activate();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TClickLabel *label() const { return static_cast<TClickLabel *>(widget()); }
    TClickLabel::Kind kind_;
};

QAccessibleInterface *clickLabelAccessible(const QString &, QObject *object)
{
    auto *label = qobject_cast<TClickLabel *>(object);
    if (!label || !label->KeyboardKind())
        return nullptr;
    return new ClickLabelAccessible(label, *label->KeyboardKind());
}

bool pressKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

}  // namespace

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void TClickLabel::SetKeyboardCapable(Kind kind)
{
    // A plain label is left to Qt.
    static const bool factoryInstalled = (QAccessible::installFactory(clickLabelAccessible), true);
    Q_UNUSED(factoryInstalled);
    kind_ = kind;
    setFocusPolicy(Qt::TabFocus);
    // Qt makes and keeps a label's interface on its first change of text,
    // screen reader or not; one made before this label was keyboard-capable
    // would go on presenting it as plain text.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(this);
    if (known && known->role() != roleOf(kind))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void TClickLabel::SetFocusFrameColor(const QColor &color)
{
    focusFrame_ = color;
    if (hasFocus())
        update();
}

void TClickLabel::SetChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TClickLabel::Activate() { emit clicked(); }

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    // Judged by key code: what a key types differs from one keyboard to the next.
    if (kind_ && pressKey(event)) {
        event->accept();
        if (!event->isAutoRepeat())
            Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!kind_ || !hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(focusFrame_.value_or(palette().color(QPalette::WindowText)), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gravix

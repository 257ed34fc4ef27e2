#include "click_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace gravix {

namespace {

QAccessible::Role roleOf(std::optional<ClickLabel::Kind> kind)
{
    if (!kind)
        return QAccessible::StaticText;
    switch (*kind) {
    case ClickLabel::Kind::Link:
        return QAccessible::Link;
    case ClickLabel::Kind::Choice:
        return QAccessible::RadioButton;
    case ClickLabel::Kind::Button:
        break;
    }
    return QAccessible::Button;
}

// A keyboard-capable label, or one that offers its click, as a screen reader
// meets it: named by its accessible name or else by the text it shows,
// pressed by its Press action.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    ClickLabelAccessible(ClickLabel *label, std::optional<ClickLabel::Kind> kind)
        : QAccessibleWidget(label, roleOf(kind)), kind_(kind)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A label is named by its text before any buddy it labels.
        if (t == QAccessible::Name && !kind_ && label()->accessibleName().isEmpty())
            return label()->text();
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            value = label()->text();
        if (t == QAccessible::Description && value.isEmpty())
            value = label()->descriptionFromSource();
        return value;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (kind_ == ClickLabel::Kind::Choice) {
            s.checkable = true;
            s.checked = label()->isChecked();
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
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction())
            return QAccessibleWidget::keyBindingsForAction(action);
        QStringList keys;
        if (kind_)
            keys << QStringLiteral("Space");
        if (!label()->clickKey().isEmpty())
            keys << label()->clickKey().toString(QKeySequence::NativeText);
        return keys;
    }

private:
    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }
    std::optional<ClickLabel::Kind> kind_;
};

QAccessibleInterface *clickLabelAccessible(const QString &, QObject *object)
{
    auto *label = qobject_cast<ClickLabel *>(object);
    if (!label || (!label->keyboardKind() && !label->offersClickAction()))
        return nullptr;
    return new ClickLabelAccessible(label, label->keyboardKind());
}

void installClickLabelFactory()
{
    // The factory answers for these labels only; plain ones are left to Qt.
    static const bool installed = (QAccessible::installFactory(clickLabelAccessible), true);
    Q_UNUSED(installed);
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

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::setKeyboardCapable(Kind kind)
{
    installClickLabelFactory();
    kind_ = kind;
    setFocusPolicy(Qt::TabFocus);
    forgetPlainInterface();
}

void ClickLabel::offerClickAction(const QKeySequence &key)
{
    installClickLabelFactory();
    clickOffered_ = true;
    clickKey_ = key;
    forgetPlainInterface();
}

void ClickLabel::forgetPlainInterface()
{
    // Qt makes and keeps a label's interface when a screen reader asks and,
    // screen reader or not, on a change of its text or visibility; one made
    // before this label took its accessible form would go on presenting it
    // as plain text. A label made without text and not shown yet has none,
    // and is spared the cost of making one here.
    if (!QAccessible::isActive() && text().isEmpty() && !isVisible())
        return;
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(this);
    if (known && (!dynamic_cast<ClickLabelAccessible *>(known) || known->role() != roleOf(kind_)))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void ClickLabel::setFocusFrameColor(const QColor &color)
{
    focusFrame_ = color;
    if (hasFocus())
        update();
}

void ClickLabel::setChecked(bool checked)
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

void ClickLabel::activate() { emit clicked(); }

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// QLabel hands a label that can take the focus to a text document of its own
// for drawing and for keys, which costs time and draws the text other than a
// plain label does. A keyboard-capable label goes the plain label's way.

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (!kind_) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Judged by key code: what a key types differs from one keyboard to the next.
    if (pressKey(event)) {
        event->accept();
        if (!event->isAutoRepeat())
            activate();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ClickLabel::focusInEvent(QFocusEvent *event)
{
    if (kind_)
        QFrame::focusInEvent(event);
    else
        QLabel::focusInEvent(event);
}

void ClickLabel::focusOutEvent(QFocusEvent *event)
{
    if (kind_)
        QFrame::focusOutEvent(event);
    else
        QLabel::focusOutEvent(event);
}

void ClickLabel::contextMenuEvent(QContextMenuEvent *event)
{
    // A plain label offers no menu.
    if (kind_)
        event->ignore();
    else
        QLabel::contextMenuEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    if (!kind_) {
        QLabel::paintEvent(event);
        return;
    }
    // A plain text label's drawing, step for step.
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const QString shown = text();
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, alignment()));
    flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), shown, foregroundRole());

    if (hasFocus()) {
        painter.setPen(QPen(focusFrame_.value_or(palette().color(QPalette::WindowText)), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace gravix

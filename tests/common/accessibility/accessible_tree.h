#pragma once
// A window as a screen reader walks it, and the one rule every window of the
// suite keeps: every control a user can reach or operate says what it is, a
// button or menu item with its caption, a group by its title; and no label
// hides the words it shows (a label showing a symbol says what the symbol
// means).

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace gravix::test {

struct AccessibleNode {
    QAccessibleInterface *iface = nullptr;
    QObject *object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

// Every accessible object under window, the window included, depth first in
// reading order: the widgets, items of lists and menus' items.
inline QList<AccessibleNode> AccessibleTree(QWidget *window)
{
    QList<AccessibleNode> nodes;
    QList<QAccessibleInterface *> stack{QAccessible::queryAccessibleInterface(window)};
    while (!stack.isEmpty()) {
        QAccessibleInterface *iface = stack.takeLast();
        if (!iface || !iface->isValid())
            continue;
        nodes.append({iface, iface->object(), iface->role(), iface->text(QAccessible::Name),
                      iface->text(QAccessible::Description)});
        for (int i = iface->childCount() - 1; i >= 0; --i)
            stack << iface->child(i);
    }
    return nodes;
}

// A caption as a screen reader speaks it: "&&" is an ampersand, a single "&"
// only marks the accelerator.
inline QString withoutMnemonic(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
}

// A caption as it is meant: without the accelerator's mark and without the
// dashes that only decorate it ("- E&xit -" is "Exit").
inline QString captionWords(const QString &caption)
{
    QString words = withoutMnemonic(caption);
    while (!words.isEmpty() && (words.front() == '-' || words.front().isSpace()))
        words.remove(0, 1);
    while (!words.isEmpty() && (words.back() == '-' || words.back().isSpace()))
        words.chop(1);
    return words;
}

inline bool hasWords(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

inline QString describeAccessible(const AccessibleNode &node)
{
    return QStringLiteral("%1 %2 (role %3, name \"%4\")")
        .arg(node.object ? QString::fromUtf8(node.object->metaObject()->className()) : QStringLiteral("?"),
             node.object ? node.object->objectName() : QString())
        .arg(int(node.role))
        .arg(node.name);
}

// Whether a user can reach or operate the object: it takes the focus, offers
// an action, or is a control by its role.
inline bool isAccessibleControl(const AccessibleNode &node)
{
    static const QList<QAccessible::Role> kControlRoles{
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::MenuItem,
        QAccessible::ComboBox,   QAccessible::Slider,   QAccessible::ScrollBar,   QAccessible::MenuBar,
        QAccessible::PopupMenu,  QAccessible::EditableText, QAccessible::Link};
    const auto *widget = qobject_cast<const QWidget *>(node.object);
    return node.iface->state().focusable || (widget && (widget->focusPolicy() & Qt::TabFocus)) ||
           (node.iface->actionInterface() && !node.iface->actionInterface()->actionNames().isEmpty()) ||
           kControlRoles.contains(node.role);
}

// What breaks the rule, one line per object: a shown control without a name,
// a button or menu item whose name leaves out its caption ("Page size 2" for
// "2" is fine), a group box not named by
// its title, a label showing words named by anything else.
inline QStringList accessibleNameProblems(const QList<AccessibleNode> &nodes)
{
    QStringList problems;
    for (const AccessibleNode &node : nodes) {
        if (node.iface->state().invisible)
            continue;
        if (isAccessibleControl(node) && node.name.trimmed().isEmpty())
            problems << QStringLiteral("no name: ") + describeAccessible(node);
        if (const auto *button = qobject_cast<const QAbstractButton *>(node.object)) {
            if (!button->text().isEmpty() && !captionWords(node.name).contains(captionWords(button->text())))
                problems << QStringLiteral("not its caption \"%1\": ").arg(button->text()) + describeAccessible(node);
        }
        if (const auto *action = qobject_cast<const QAction *>(node.object)) {
            if (!action->isSeparator() && !captionWords(node.name).contains(captionWords(action->text())))
                problems << QStringLiteral("not its caption \"%1\": ").arg(action->text()) + describeAccessible(node);
        }
        if (const auto *label = qobject_cast<const QLabel *>(node.object)) {
            if (hasWords(label->text()) && node.name != withoutMnemonic(label->text()))
                problems << QStringLiteral("hides its text \"%1\": ").arg(label->text()) + describeAccessible(node);
        }
        if (const auto *group = qobject_cast<const QGroupBox *>(node.object)) {
            if (node.name.trimmed().isEmpty() || captionWords(node.name) != captionWords(group->title()))
                problems << QStringLiteral("not its title \"%1\": ").arg(group->title()) + describeAccessible(node);
        }
    }
    return problems;
}

inline QStringList accessibleNameProblems(QWidget *window) { return accessibleNameProblems(AccessibleTree(window)); }

}  // namespace gravix::test

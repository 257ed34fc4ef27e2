/*
 * Turns a window's accessibility tree into a flat list of plain records, then checks that list for
 * naming faults. AccessibleTree starts at the window's interface and lets CollectAccessible walk
 * the tree depth first. AccessibleNameProblems reads only that list. WithoutMnemonic removes
 * mnemonic markers so captions compare as they are shown, and Describe names a node in each
 * problem line.
 */
#pragma once
// What a screen reader meets in a window: every accessible object under it
// with its role, name and description, and the rule every control keeps: a
// name of its own, its caption where it has one, a label's own text.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

namespace routine_test {

// One visited accessible object, read once during the walk; iface stays the live interface, so the
// check can still ask for its state.
struct AccessibleNode {
    QAccessibleInterface *iface = nullptr;
    QObject *object = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

// Appends the node before its children, so a parent always comes before its subtree in the list.
// Null or invalid interfaces are skipped, and the walk stops below depth 40.
inline void CollectAccessible(QAccessibleInterface *iface, QList<AccessibleNode> &out, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40)
        return;
    out.append({iface, iface->object(), iface->role(), iface->text(QAccessible::Name),
                iface->text(QAccessible::Description)});
    for (int i = 0; i < iface->childCount(); ++i)
        CollectAccessible(iface->child(i), out, depth + 1);
}

inline QList<AccessibleNode> AccessibleTree(QWidget *window)
{
    QList<AccessibleNode> nodes;
    CollectAccessible(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// A doubled "&&" is parked as \x01, single markers are removed, then the pair comes back as one
// "&". For example, "&Save && Exit" becomes "Save \x01 Exit" and then "Save & Exit".
inline QString WithoutMnemonic(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
}

inline QString Describe(const AccessibleNode &node)
{
    return QStringLiteral("%1 %2 (role %3, name \"%4\")")
        .arg(node.object ? QString::fromUtf8(node.object->metaObject()->className()) : QStringLiteral("?"),
             node.object ? node.object->objectName() : QString())
        .arg(int(node.role))
        .arg(node.name);
}

// The problems found: controls a screen reader cannot name, or whose name
// is not their caption, or labels whose name hides what they show.
inline QStringList AccessibleNameProblems(const QList<AccessibleNode> &nodes)
{
    QStringList problems;
    for (const AccessibleNode &node : nodes) {
        // Hidden objects are skipped; iface is never null here because CollectAccessible appends
        // only non-null interfaces.
        if (node.iface->state().invisible)
            continue;
        const auto *widget = qobject_cast<const QWidget *>(node.object);
        // A node counts as a control if its widget takes Tab focus or its role is one of the
        // interactive roles listed.
        const bool control = (widget && (widget->focusPolicy() & Qt::TabFocus)) ||
                             node.role == QAccessible::PushButton || node.role == QAccessible::CheckBox ||
                             node.role == QAccessible::MenuItem || node.role == QAccessible::ComboBox ||
                             node.role == QAccessible::Slider || node.role == QAccessible::ScrollBar ||
                             node.role == QAccessible::MenuBar || node.role == QAccessible::PopupMenu ||
                             node.role == QAccessible::EditableText;
        if (control && node.name.trimmed().isEmpty())
            problems << QStringLiteral("no name: ") + Describe(node);
        if (const auto *button = qobject_cast<const QAbstractButton *>(node.object)) {
            if (node.name != WithoutMnemonic(button->text()))
                problems << QStringLiteral("not its caption \"%1\": ").arg(button->text()) + Describe(node);
        }
        if (const auto *action = qobject_cast<const QAction *>(node.object)) {
            if (!action->isSeparator() && node.name != WithoutMnemonic(action->text()))
                problems << QStringLiteral("not its caption \"%1\": ").arg(action->text()) + Describe(node);
        }
        if (const auto *label = qobject_cast<const QLabel *>(node.object)) {
            // Any accessible name set on a label is a problem, even one equal to its text, because
            // it would replace what the label shows.
            if (!label->accessibleName().isEmpty() || node.name != WithoutMnemonic(label->text()))
                problems << QStringLiteral("hides its text \"%1\": ").arg(label->text()) + Describe(node);
        }
    }
    return problems;
}

}  // namespace routine_test

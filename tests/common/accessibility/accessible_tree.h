#pragma once
// A window as a screen reader walks it: every control a user can reach or
// operate must say what it is.

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace gravix::test {

// The controls under window (the window's own children, items of lists
// included) that take the focus or offer an action but have no accessible
// name, each as "role object-name".
inline QStringList UnnamedControls(QWidget *window)
{
    QStringList unnamed;
    QList<QAccessibleInterface *> stack{QAccessible::queryAccessibleInterface(window)};
    while (!stack.isEmpty()) {
        QAccessibleInterface *face = stack.takeLast();
        if (!face || !face->isValid())
            continue;
        const bool operable = face->state().focusable
                              || (face->actionInterface() && !face->actionInterface()->actionNames().isEmpty());
        const bool shown = !face->state().invisible;
        if (operable && shown && face->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject *object = face->object();
            unnamed << QStringLiteral("%1 %2").arg(int(face->role())).arg(object ? object->objectName() : QString());
        }
        for (int i = 0; i < face->childCount(); ++i)
            stack << face->child(i);
    }
    return unnamed;
}

}  // namespace gravix::test

/*
 * Passes enter and leave events to ClickLabel first, then emits mouseEntered or mouseLeft, so the
 * base handling runs before listeners.
 */
#include "hover_label.h"

namespace tintgrid {

HoverLabel::HoverLabel(QWidget *parent) : gravix::ClickLabel(QString(), parent) {}

void HoverLabel::enterEvent(QEnterEvent *event)
{
    gravix::ClickLabel::enterEvent(event);
    emit mouseEntered();
}

void HoverLabel::leaveEvent(QEvent *event)
{
    gravix::ClickLabel::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace tintgrid

#include "hover_label.h"

namespace tintgrid {

THoverLabel::THoverLabel(QWidget *parent) : gravix::TClickLabel(QString(), parent) {}

void THoverLabel::enterEvent(QEnterEvent *event)
{
    gravix::TClickLabel::enterEvent(event);
    emit mouseEntered();
}

void THoverLabel::leaveEvent(QEvent *event)
{
    gravix::TClickLabel::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace tintgrid

#include "hover_label.h"

namespace tintgrid {

THoverLabel::THoverLabel(QWidget *parent) : gravix::ClickLabel(QString(), parent) {}

void THoverLabel::enterEvent(QEnterEvent *event)
{
    gravix::ClickLabel::enterEvent(event);
    emit mouseEntered();
}

void THoverLabel::leaveEvent(QEvent *event)
{
    gravix::ClickLabel::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace tintgrid

#include "click_label.h"

#include <QMouseEvent>

namespace gravix {

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace gravix

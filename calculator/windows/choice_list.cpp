#include "choice_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tsgxcalc {

ChoiceList::ChoiceList(QWidget *parent) : QListWidget(parent) {}

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit chosen(currentRow());
}

// The button let go over an item chooses it: a click, or a press dragged
// there, which the selection has followed.
void ChoiceList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex under = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && under.isValid() && under.row() == currentRow())
        emit chosen(currentRow());
}

}  // namespace tsgxcalc

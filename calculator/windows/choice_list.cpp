#include "choice_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tsgxcalc {

namespace {

// Keys that name an item: the arrows, Home/End and the page keys move to one,
// Space and Enter take the current one. Each chooses the item it names, also
// the current one that the focus made current without a choice.
bool namesAnItem(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

}  // namespace

ChoiceList::ChoiceList(QWidget *parent) : QListWidget(parent) {}

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int row = currentRow();
    if (row < 0)
        return;
    const bool inPlace = row == before && namesAnItem(event);
    if (row == before && !inPlace)
        return;
    if (inPlace) {
        // The item stays current; it shows chosen as one moved to does.
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        event->accept();
    }
    emit chosen(row);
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

/*
 * Wraps QListWidget so that one row stays selected once any is, all items share one height, scroll
 * bars stay hidden and nothing is copied. Callers fill the list with setItems and read or set the
 * choice by row or by text. Qt consults selectionCommand on each click and key move, and that
 * method enforces the selection rules.
 */
#include "single_choice_list.h"

#include <QKeyEvent>

namespace tsgxadd {

SingleChoiceList::SingleChoiceList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // This matches setItems, which gives every item the same height.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SingleChoiceList::setItems(const QStringList &captions, int itemHeight)
{
    // clear deletes the previous items; each new item is handed to the list through its
    // constructor.
    clear();
    for (const QString &caption : captions) {
        auto *item = new QListWidgetItem(caption, this);
        item->setSizeHint(QSize(0, itemHeight));
    }
}

int SingleChoiceList::selectedRow() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void SingleChoiceList::selectRow(int row)
{
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QString SingleChoiceList::selectedText() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void SingleChoiceList::keyPressEvent(QKeyEvent *event)
{
    // Ignored instead of passed to the base class, so the key goes on to the parent and the view
    // copies nothing.
    if (event == QKeySequence::Copy) {
        event->ignore();
        return;
    }
    QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags SingleChoiceList::selectionCommand(const QModelIndex &index,
                                                                       const QEvent *event) const
{
    // A click on empty space has an invalid index; NoUpdate keeps the current selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // Ctrl+click on the selected item would deselect it.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    // Other flags, such as ClearAndSelect for a plain click or an arrow key, pass through
    // unchanged.
    return flags;
}

}  // namespace tsgxadd

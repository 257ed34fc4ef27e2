#include "choice_list.h"

#include <QKeyEvent>

namespace tsgxcalc {

TChoiceList::TChoiceList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit chosen(row(item)); });
}

void TChoiceList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit chosen(currentRow());
}

}  // namespace tsgxcalc

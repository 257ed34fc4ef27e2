#include "radio_group_keys.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

namespace tsgxcalc {

RadioGroupKeys::RadioGroupKeys(std::vector<QRadioButton *> items, QObject *parent)
    : QObject(parent), items_(std::move(items))
{
    for (QRadioButton *item : items_) {
        item->installEventFilter(this);
        connect(item, &QRadioButton::toggled, this, &RadioGroupKeys::keepOneTabStop);
    }
    keepOneTabStop();
}

void RadioGroupKeys::keepOneTabStop()
{
    for (QRadioButton *item : items_)
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroupKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
        step = -1;
    else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
        step = 1;
    const auto here = std::find(items_.begin(), items_.end(), watched);
    if (step == 0 || modifiers != Qt::NoModifier || here == items_.end())
        return QObject::eventFilter(watched, event);
    const int count = int(items_.size());
    QRadioButton *next = items_[std::size_t((int(here - items_.begin()) + step + count) % count)];
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
    return true;
}

}  // namespace tsgxcalc

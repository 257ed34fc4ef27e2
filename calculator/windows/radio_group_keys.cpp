/*
 * Gives a group of radio buttons list-like keys through one event filter installed on each button.
 * Only the checked button takes Tab focus, and this is recomputed on every toggle. The filter
 * turns unmodified arrow, Home and End presses into a focus move plus a click on the target, which
 * checks it and, through toggled, moves the Tab stop.
 */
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
    // The keypad flag is dropped, so the keypad's arrows act like the others; any other modifier
    // lets the key pass on.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const auto here = std::find(items_.begin(), items_.end(), watched);
    if (modifiers != Qt::NoModifier || here == items_.end())
        return QObject::eventFilter(watched, event);
    const int count = int(items_.size());
    const int at = int(here - items_.begin());
    int to = -1;
    switch (key->key()) {
    case Qt::Key_Up:
    // Adding count before the modulo keeps the index from going negative: with 3 items, Up on item
    // 0 gives (0+3-1)%3 = 2, the last item.
    case Qt::Key_Left: to = (at + count - 1) % count; break;
    case Qt::Key_Down:
    case Qt::Key_Right: to = (at + 1) % count; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count - 1; break;
    default: return QObject::eventFilter(watched, event);
    }
    QRadioButton *next = items_[std::size_t(to)];
    next->setFocus(to < at ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
    return true;
}

}  // namespace tsgxcalc

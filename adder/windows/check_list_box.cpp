/*
 * Implements CheckListBox as a QListWidget whose items are user-checkable and are painted and
 * handled by a private delegate. The delegate draws a small check indicator in the square computed
 * by checkRectIn, with the caption to its right. It turns a left press on that square, or Space or
 * Select on the current item, into a flip of the item's check state through the model. The
 * itemChanged this causes is reported as toggledByUser unless settingFromCode_ is set, and
 * setItems and setChecked set it around their own changes.
 */
#include "check_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tsgxadd {

namespace {

constexpr int kMarkSize = 11;
constexpr int kMarkLeft = 1;
// The text starts 15 pixels into the item: a 1 pixel margin, the 11 pixel mark and a 3 pixel gap.
constexpr int kTextLeft = kMarkLeft + kMarkSize + 3;

// Draws a small mark and the caption beside it; the mark toggles on a press
// inside it or on space, as the check list box of the classic toolkit does.
class CheckItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        // Without a style nothing is drawn, not even the caption.
        if (!style)
            return;

        QStyleOptionButton mark;
        mark.rect = CheckListBox::checkRectIn(option.rect);
        // The mark is drawn only as on or off and enabled, so it never shows a hover, pressed or
        // partial look.
        mark.state = QStyle::State_Enabled
                     | (opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        mark.palette = option.palette;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &mark, painter, widget);

        // The selection highlight and the focus frame cover only the text part, leaving the mark
        // unhighlighted.
        const QRect textRect = option.rect.adjusted(kTextLeft, 0, 0, 0);
        const bool selected = option.state & QStyle::State_Selected;
        const bool active = option.state & QStyle::State_Active;
        // When the window is inactive, the inactive colour group is used for both the highlight
        // and the text.
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        if (selected) {
            painter->fillRect(textRect, option.palette.brush(group, QPalette::Highlight));
            painter->setPen(option.palette.color(group, QPalette::HighlightedText));
        } else {
            painter->setPen(option.palette.color(group, QPalette::Text));
        }
        painter->setFont(opt.font);
        painter->drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, opt.text);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.rect = textRect;
            focus.state = option.state;
            focus.palette = option.palette;
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        // Returning false hands the event back to the view, so rows that are not checkable or not
        // enabled keep the default behaviour.
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<const QMouseEvent *>(event);
            // A press outside the mark returns false and selects the row as usual. A double click
            // on the mark is treated as another press, so it flips the mark again.
            if (mouse->button() != Qt::LeftButton
                || !CheckListBox::checkRectIn(option.rect).contains(mouse->position().toPoint()))
                return false;
            break;
        }
        case QEvent::MouseButtonRelease: {
            // Swallow the release of a press that toggled, so it selects nothing twice.
            const auto *mouse = static_cast<const QMouseEvent *>(event);
            return CheckListBox::checkRectIn(option.rect).contains(mouse->position().toPoint());
        }
        case QEvent::KeyPress: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select)
                return false;
            break;
        }
        default:
            return false;
        }
        // The flip is relative to the current state. setData emits itemChanged, which the
        // constructor's connection turns into toggledByUser.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

}  // namespace

CheckListBox::CheckListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform sizes are valid here because setItems gives every item the same height.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new CheckItemDelegate(this));
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!settingFromCode_)
            emit toggledByUser(row(item));
    });
}

void CheckListBox::setItems(const QStringList &captions, int itemHeight)
{
    // clear() and the new items' setCheckState calls may emit itemChanged; the flag keeps them
    // from being reported as toggles.
    settingFromCode_ = true;
    clear();
    for (const QString &caption : captions) {
        auto *item = new QListWidgetItem(caption, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Only the height counts: the width of 0 leaves the row width to the list.
        item->setSizeHint(QSize(0, itemHeight));
    }
    settingFromCode_ = false;
}

bool CheckListBox::isChecked(int index) const
{
    // index must be a valid row; item() returns null for any other index.
    return item(index)->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool checked)
{
    settingFromCode_ = true;
    item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingFromCode_ = false;
}

void CheckListBox::keyPressEvent(QKeyEvent *event)
{
    // Ignoring the Copy key keeps QListWidget from copying the current item's text and passes the
    // key on to the parent widget.
    if (event == QKeySequence::Copy) {
        event->ignore();
        return;
    }
    QListWidget::keyPressEvent(event);
}

QRect CheckListBox::checkRect(int index) const
{
    return checkRectIn(visualItemRect(item(index)));
}

QRect CheckListBox::checkRectIn(const QRect &itemRect)
{
    // The mark is centred vertically. For a 13 pixel item, (13 − 11) / 2 = 1, so the mark's top
    // sits 1 pixel below the item's top.
    const int top = itemRect.top() + (itemRect.height() - kMarkSize) / 2;
    return QRect(itemRect.left() + kMarkLeft, top, kMarkSize, kMarkSize);
}

}  // namespace tsgxadd

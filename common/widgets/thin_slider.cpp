/*
 * A horizontal slider that takes the focus from both Tab and clicks and paints its own thin
 * channel. focusOutEvent records whether the focus left because of a window switch. focusInEvent
 * reads that record and clears it to decide whether to emit focusEntered.
 */
#include "thin_slider.h"

#include <QFocusEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <qdrawutil.h>

namespace gravix {

namespace {
constexpr int kChannelThickness = 4;

bool isWindowSwitch(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
}  // namespace

ThinSlider::ThinSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ThinSlider::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);

    // The style's own groove may fill the part before the handle; draw a
    // plain sunken channel instead and let the style draw only ticks and handle.
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt,
                                                 QStyle::SC_SliderGroove, this);
    QRect channel = groove;
    if (orientation() == Qt::Horizontal) {
        channel.setHeight(kChannelThickness);
        // The channel is centred on the groove's middle line and moved one pixel down. For a
        // groove whose centre y is 10, the top is 10 - 2 + 1 = 9, so the channel covers rows 9 to
        // 12.
        channel.moveTop(groove.center().y() - kChannelThickness / 2 + 1);
    } else {
        channel.setWidth(kChannelThickness);
        channel.moveLeft(groove.center().x() - kChannelThickness / 2 + 1);
    }
    // A sunken panel one pixel thick, filled with the palette's Base brush.
    qDrawShadePanel(&painter, channel, palette(), true, 1, &palette().brush(QPalette::Base));

    // The groove is left out here, so the style never fills the part before the handle.
    opt.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, opt);
}

void ThinSlider::focusInEvent(QFocusEvent *event)
{
    QSlider::focusInEvent(event);
    const bool returning = isWindowSwitch(event->reason()) && focusLeftWithWindow_;
    // The flag is cleared on every focus-in, so one window switch can hide only the single return
    // that follows it.
    focusLeftWithWindow_ = false;
    if (!returning)
        emit focusEntered();
}

void ThinSlider::focusOutEvent(QFocusEvent *event)
{
    focusLeftWithWindow_ = isWindowSwitch(event->reason());
    QSlider::focusOutEvent(event);
}

}  // namespace gravix

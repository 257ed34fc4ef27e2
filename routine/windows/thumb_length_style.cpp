/*
 * Swaps in its own answer for two slider metrics and passes every other metric to a new instance
 * of the style named like the application's current one. The thumb's thickness becomes the given
 * length.
 */
#include "thumb_length_style.h"

#include <QApplication>
#include <algorithm>
#include <QStyleFactory>

namespace tsgxroutine {

ThumbLengthStyle::ThumbLengthStyle(int thumbLength)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), thumbLength_(thumbLength)
{
}

int ThumbLengthStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (metric == PM_SliderControlThickness)
        return thumbLength_;
    if (metric == PM_SliderThickness)
        return std::max(QProxyStyle::pixelMetric(metric, option, widget), thumbLength_ + 4);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace tsgxroutine

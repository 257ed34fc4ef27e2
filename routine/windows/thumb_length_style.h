#pragma once
// A slider style whose thumb has a given length across the channel, as the
// intensity slider's layout asks; everything else is the application's style.

#include <QProxyStyle>

namespace tsgxroutine {

class ThumbLengthStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ThumbLengthStyle(int thumbLength);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int thumbLength_;
};

}  // namespace tsgxroutine

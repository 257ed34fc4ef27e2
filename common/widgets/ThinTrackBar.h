#pragma once
// A slider like any other, except that its channel is a thin groove and it
// never shows a selection range.

#include <QSlider>

namespace gravix {

class TThinTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TThinTrackBar(QWidget *parent = nullptr);

signals:
    // The keyboard focus moved here from another control of the window.
    // Coming back after another window had the focus does not count.
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool focusLeftWithWindow_ = false;
};

}  // namespace gravix

#pragma once
// A slider like any other, except that its channel is a thin groove and it
// never shows a selection range.

#include <QSlider>

namespace gravix {

class ThinSlider : public QSlider {
    Q_OBJECT
public:
    explicit ThinSlider(QWidget *parent = nullptr);

signals:
    // The keyboard focus moved here from another control of the window.
    // Coming back after another window had the focus does not count.
    void focusEntered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool focusLeftWithWindow_ = false;
};

}  // namespace gravix

#pragma once
// A label that reports the mouse entering, leaving and clicking it.

#include "click_label.h"

namespace tintgrid {

class HoverLabel : public gravix::ClickLabel {
    Q_OBJECT
public:
    explicit HoverLabel(QWidget *parent = nullptr);

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

}  // namespace tintgrid

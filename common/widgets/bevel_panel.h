#pragma once
// A panel with an outer and an inner bevel of one pixel each, raised or lowered.

#include <QFrame>

namespace gravix {

class TBevelPanel : public QFrame {
    Q_OBJECT
public:
    enum Bevel { bvNone, bvLowered, bvRaised };

    explicit TBevelPanel(QWidget *parent = nullptr, Bevel outer = bvRaised, Bevel inner = bvNone);

    // Fills the panel with a colour of its own instead of its parent's.
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel outer_;
    Bevel inner_;
};

}  // namespace gravix

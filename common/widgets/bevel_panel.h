#pragma once
// A panel with an outer and an inner bevel of one pixel each, raised or lowered.

#include <QFrame>

namespace gravix {

class BevelPanel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    explicit BevelPanel(QWidget *parent = nullptr, Bevel outer = Bevel::Raised,
                        Bevel inner = Bevel::None);

    // Fills the panel with a colour of its own instead of its parent's.
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel outer_;
    Bevel inner_;
};

}  // namespace gravix

#pragma once
// A label that reports a click, for link texts and clickable values.

#include <QLabel>

namespace gravix {

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString &text = {}, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

}  // namespace gravix

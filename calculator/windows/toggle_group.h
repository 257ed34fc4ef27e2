#pragma once
// A row of toggle buttons that behave as one set of radio buttons, reporting
// each choice once: a click (also on the button already down, which chooses
// it again), its key, or a screen reader's Toggle action, which checks the
// button without clicking it.

#include <QButtonGroup>

namespace tsgxcalc {

class ToggleGroup : public QButtonGroup {
    Q_OBJECT
public:
    explicit ToggleGroup(QObject *parent);

signals:
    void chosen(int id);

private:
    int toggledWithoutClick_ = -1;
};

}  // namespace tsgxcalc

#pragma once
// The keyboard rules of a radio group: the whole group is one stop of the
// keyboard order, its chosen item; the arrow keys move to the previous
// (Up, Left) or next (Down, Right) item, round the ends, and choose it; Home
// and End choose the first and the last item, as in a list.

#include <QObject>
#include <vector>

class QRadioButton;

namespace tsgxcalc {

class RadioGroupKeys : public QObject {
    Q_OBJECT
public:
    RadioGroupKeys(std::vector<QRadioButton *> items, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepOneTabStop();

    std::vector<QRadioButton *> items_;
};

}  // namespace tsgxcalc

#pragma once
// A list box that reports the user's choices: a click on an item (or a press
// dragged to one), or a key that names an item while the list has the focus
// (the arrows, Home/End and the page keys the item they move to, Space and
// Enter the current one), as the arrows choose in a radio group. The focus
// arriving in the list makes an item current as well, and that is no choice.

#include <QListWidget>

namespace tsgxcalc {

class ChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget *parent = nullptr);

signals:
    void chosen(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

}  // namespace tsgxcalc

#pragma once
// A list whose items each carry a check mark. Like the classic check list
// box, only a toggle by the user (mouse on the mark, or space) is reported;
// setting a mark from code is silent. Marks are small so that narrow lists
// still show their captions in full.

#include <QListWidget>

namespace tsgxadd {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget *parent = nullptr);

    // Replaces the items by unticked ones of the given height.
    void setItems(const QStringList &captions, int itemHeight);
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);

    // Where an item's check mark is drawn and takes clicks, in viewport coordinates.
    QRect checkRect(int index) const;
    static QRect checkRectIn(const QRect &itemRect);

protected:
    // The list copies nothing: the clipboard is for the total alone.
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void toggledByUser(int index);

private:
    bool settingFromCode_ = false;
};

}  // namespace tsgxadd

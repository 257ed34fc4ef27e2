#pragma once
// A single-selection list the user cannot empty: once an item is selected,
// Ctrl+click or a click beside the items never leaves it without one.

#include <QListWidget>

namespace tsgxadd {

class SingleChoiceList : public QListWidget {
    Q_OBJECT
public:
    explicit SingleChoiceList(QWidget *parent = nullptr);

    // Replaces the items by ones of the given height.
    void setItems(const QStringList &captions, int itemHeight);
    // Row of the selected item, -1 before anything is selected.
    int selectedRow() const;
    void selectRow(int row);
    // Text of the selected item; empty before anything is selected.
    QString selectedText() const;

protected:
    // The list copies nothing: the clipboard is for the total alone.
    void keyPressEvent(QKeyEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
};

}  // namespace tsgxadd

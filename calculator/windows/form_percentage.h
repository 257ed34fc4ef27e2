#pragma once
// The percentages dialog: a borderless memo of thirteen lines and OK. It has
// no code of its own; the main window fills it and shows it.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tsgxcalc {

class TFormPercentage : public QDialog {
    Q_OBJECT
public:
    explicit TFormPercentage(QWidget *owner);

    QPlainTextEdit *PercMemo = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

}  // namespace tsgxcalc

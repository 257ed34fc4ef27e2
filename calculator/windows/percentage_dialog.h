#pragma once
// The percentages dialog: a borderless memo of thirteen lines and OK. The
// main window fills it with the lines and shows it.

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace tsgxcalc {

class PercentageDialog : public QDialog {
    Q_OBJECT
public:
    explicit PercentageDialog(QWidget *owner);

    void setLines(const std::vector<std::string> &lines);

private:
    QPlainTextEdit *percentageLines_ = nullptr;
    QPushButton *okButton_ = nullptr;
};

}  // namespace tsgxcalc

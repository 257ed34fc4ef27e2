#pragma once
// The About dialog. One class serves three tools; each tool has its own
// layout of it (product name, colours, fonts).

#include <QDialog>

class QLabel;
class QPushButton;

namespace gravix {

class BevelPanel;
class ClickLabel;

enum class AboutLayout { Calculator, AddingMachine, RoutineDesigner };

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(AboutLayout layout, QWidget *owner = nullptr);

    BevelPanel *Panel1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Copyright = nullptr;  // absent in the calculator's layout
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;
    ClickLabel *Label1 = nullptr;
    BevelPanel *Panel2 = nullptr;  // absent in the calculator's layout
    ClickLabel *Label2 = nullptr;

public slots:
    void Label1Click();
    void Label2Click();

protected:
    // Esc does not close the box; only OK, Enter or the close box do.
    void keyPressEvent(QKeyEvent *event) override;
};

// A new box each time, modal, freed on every way out. With no owner it is
// still centred over centreOver.
void showAboutBox(AboutLayout layout, QWidget *owner, QWidget *centreOver = nullptr);

}  // namespace gravix

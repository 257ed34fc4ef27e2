#pragma once
// The About dialog. One class serves three tools; each tool has its own
// layout of it (product name, colours, fonts).

#include <QDialog>

class QLabel;
class QPushButton;

namespace gravix {

class TBevelPanel;
class TClickLabel;

enum class AboutLayout { Calculator, AddingMachine, RoutineDesigner };

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(AboutLayout layout, QWidget *owner = nullptr);

    TBevelPanel *Panel1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Copyright = nullptr;  // absent in the calculator's layout
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;
    TClickLabel *Label1 = nullptr;
    TBevelPanel *Panel2 = nullptr;  // absent in the calculator's layout
    TClickLabel *Label2 = nullptr;

public slots:
    void Label1Click();
    void Label2Click();

protected:
    // Esc does not close the box; only OK, Enter or the close box do.
    void keyPressEvent(QKeyEvent *event) override;
};

// A new box each time, modal, freed on every way out. With no owner it is
// still centred over centreOver.
void ShowAboutBox(AboutLayout layout, QWidget *owner, QWidget *centreOver = nullptr);

}  // namespace gravix

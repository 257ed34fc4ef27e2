#pragma once
// The About dialog. One class serves three tools; each tool has its own
// layout of it (product name, colours, fonts).

#include <QDialog>

namespace gravix {

enum class AboutLayout { Calculator, AddingMachine, RoutineDesigner };

// Its controls are found by their object names: "productPanel" with
// "productName", "version", "copyright" (not in the calculator's layout),
// "comments" and "communityLink"; "makerPanel" (not in the calculator's
// layout, whose maker's link sits in the product panel) with "makerLink";
// "okButton".
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(AboutLayout layout, QWidget *owner = nullptr);

protected:
    // Esc does not close the box; only OK, Enter or the close box do.
    void keyPressEvent(QKeyEvent *event) override;
};

// A new box each time, modal, freed on every way out. With no owner it is
// still centred over centreOver.
void showAboutBox(AboutLayout layout, QWidget *owner, QWidget *centreOver = nullptr);

}  // namespace gravix

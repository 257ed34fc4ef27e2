#pragma once
// The routine designer's main window: the estimated maximum, the spring
// count and grip (menus), the intensity (slider), and the "Training Cycle"
// command that computes the cycle and opens the print preview over it.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "designer_state.h"
#include "training_cycle.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace gravix {
class NumericEdit;
class ThinSlider;
}  // namespace gravix

namespace tsgxroutine {

class TForm2;
class TStatusPanels;
class ThumbLengthStyle;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Shows the preview modally; tests put one in place that does not block.
    using PreviewShower = std::function<void(TForm2 &)>;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Replaces how the preview is shown; returns the previous way.
    PreviewShower SetPreviewShower(PreviewShower shower);

    // The current spring count and grip that the menus set and the cycle
    // reads, and what the labels and menus show of them.
    DesignerState Designer;
    CycleBuilder SettingTables;
    // Read by the print preview while it draws its page.
    CycleGrid Cycle;

    // Controls, named as the window's layout names them.
    QWidget *ClientArea = nullptr;
    QLabel *Label1 = nullptr;
    gravix::NumericEdit *Edit1 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *ButtonCycle = nullptr;
    QPushButton *ButtonAbout = nullptr;
    QPushButton *Button1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    gravix::ThinSlider *ThinTrackBar1 = nullptr;
    QLabel *Label6 = nullptr;
    TStatusPanels *StatusBar1 = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *N11 = nullptr;
    QAction *N21 = nullptr;
    QAction *N31 = nullptr;
    QAction *Inner1 = nullptr;
    QAction *Outer1 = nullptr;
    QAction *About1 = nullptr;

public slots:
    void FormCreate();
    void SetSpringCount(QObject *Sender);
    void SetGripPostion(QObject *Sender);
    void ThinTrackBar1Change(QObject *Sender);
    void ButtonCycleClick(QObject *Sender);
    void ButtonAboutClick(QObject *Sender);
    void Exit1Click(QObject *Sender);

private:
    void CreateControls();
    void CreateMenu();
    void ConnectHandlers();
    // Labels and menu checks from Designer.
    void ShowDesigner();

    QActionGroup *springGroup_ = nullptr;
    QActionGroup *gripGroup_ = nullptr;
    PreviewShower previewShower_;
    // The slider's style; the destructor removes the slider first.
    std::unique_ptr<ThumbLengthStyle> thumbStyle_;
};

// The tag a menu item or control carries (0 when none).
int TagOf(const QObject *item);

}  // namespace tsgxroutine

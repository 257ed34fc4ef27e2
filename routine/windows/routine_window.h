#pragma once
// The routine designer's main window: the estimated maximum, the spring
// count and grip (menus), the intensity (slider), and the "Training Cycle"
// command that computes the cycle and opens the print preview over it.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "designer_state.h"
#include "preview_dialog.h"
#include "training_cycle.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;

namespace gravix {
class NumericEdit;
class ThinSlider;
}  // namespace gravix

namespace tsgxroutine {

class PanelStatusBar;
class ThumbLengthStyle;

// What the window borrows from the platform; each part left empty gets the real one.
struct RoutineServices {
    // Shows the preview modally.
    std::function<void(PreviewDialog &)> showPreview = {};
    // What each preview the window opens borrows in turn.
    PreviewServices preview = {};
};

class RoutineWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RoutineWindow(RoutineServices services = {}, QWidget *parent = nullptr);
    ~RoutineWindow() override;

    // The spring count and grip the menus set, the tables the cycle was
    // computed from and the cycle the preview's page shows.
    const DesignerState &designer() const { return designer_; }
    const CycleBuilder &cycleBuilder() const { return cycleBuilder_; }
    const CycleGrid &cycle() const { return cycle_; }

private:
    void createMenu();
    void createControls();
    void connectHandlers();
    // Labels and menu checks from the designer state.
    void showDesigner();

    void onSpringCountChosen(int springCount);
    void onGripChosen(int gripTag);
    void onIntensityChanged();
    void onTrainingCycleClicked();
    void onAboutClicked();
    void onExitClicked();

    RoutineServices services_;
    DesignerState designer_;
    CycleBuilder cycleBuilder_;
    CycleGrid cycle_;

    QWidget *clientArea_ = nullptr;
    QLabel *maximumLabel_ = nullptr;
    gravix::NumericEdit *maximumEdit_ = nullptr;
    QLabel *instructionsLabel_ = nullptr;
    QPushButton *trainingCycleButton_ = nullptr;
    QPushButton *aboutButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
    QGroupBox *settingsGroup_ = nullptr;
    QLabel *springCountCaption_ = nullptr;
    QLabel *springCountLabel_ = nullptr;
    QLabel *gripCaption_ = nullptr;
    QLabel *gripLabel_ = nullptr;
    gravix::ThinSlider *intensitySlider_ = nullptr;
    QLabel *intensityLabel_ = nullptr;
    PanelStatusBar *statusBar_ = nullptr;

    QMenuBar *mainMenu_ = nullptr;
    QAction *printItem_ = nullptr;
    QAction *exitItem_ = nullptr;
    QAction *oneSpringItem_ = nullptr;
    QAction *twoSpringsItem_ = nullptr;
    QAction *threeSpringsItem_ = nullptr;
    QAction *innerGripItem_ = nullptr;
    QAction *outerGripItem_ = nullptr;
    QAction *aboutItem_ = nullptr;
    QActionGroup *springGroup_ = nullptr;
    QActionGroup *gripGroup_ = nullptr;
    // The slider's style; the destructor removes the slider first.
    std::unique_ptr<ThumbLengthStyle> thumbStyle_;
};

}  // namespace tsgxroutine

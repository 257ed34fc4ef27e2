#pragma once
// The calculator's main window. Its state and what each event does to it live
// in CalculatorState; the window forwards the events of its controls there and
// shows the state it reads back.

#include <QWidget>
#include <array>
#include <functional>

#include "calculator_state.h"
#include "window_placement.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace gravix {
class BevelPanel;
class ClickLabel;
class NumericEdit;
class ThinSlider;
}  // namespace gravix

namespace tsgxcalc {

class ChoiceList;
class HelpWindow;

// What the window asks of the desktop; a test puts its own answers in place.
struct CalculatorServices {
    // Whether the desktop lets the program place its windows.
    std::function<bool()> canPlaceWindows = gravix::canPlaceWindows;
};

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(CalculatorServices services = {}, QWidget *parent = nullptr);

    const CalculatorState &state() const { return state_; }
    // The help viewer once F1 has opened it; nullptr before.
    HelpWindow *helpWindow() const { return helpWindow_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireStateEvents();
    void wireToolButtons();
    void wireContextHelp();
    // Keys for what the mouse does on controls that never take the focus.
    void wireKeyboard();
    // Clicks a button whose key was pressed; true when it did.
    static bool clickOnKey(QObject *watched, QEvent *event);
    void describeForScreenReaders();

    // Shows the state after an event, then hands the focus where the event says.
    void showState();
    void render();
    void renderVisibility();
    void fillTensionList();
    QWidget *controlFor(StateControl control) const;

    // Handlers: each forwards its event to the state and shows the result.
    void onSliderFocusEntered();
    void onSliderMoved();
    void onShownTensionClicked();
    void onFindSettingsClicked();
    void onShowListClicked();
    void onHideListClicked();
    void onListItemChosen();
    void onListRangeChosen(int button);
    void onPageSizeChosen(int button);
    void onAboutClicked();

    // The tool buttons (calculator_window_tools.cpp).
    void onPercentagesClicked();
    void onConversionClicked();
    void onDateTimeClicked();
    void onCentreClicked();
    QString tensionInHand() const;
    void reportInvalidInput();

    // F1: the topic of the focused control or of its nearest container with
    // one (calculator_window_help.cpp).
    void onHelpRequested();
    void showHelpTopic(int context);

    QGroupBox *springCountGroup_ = nullptr;
    QGroupBox *gripPositionGroup_ = nullptr;
    std::array<QRadioButton *, 3> springCountItems_{};
    std::array<QRadioButton *, 2> gripPositionItems_{};
    QLabel *springPositionsLabel_ = nullptr;
    std::array<QLabel *, 3> springPositionLabels_{};
    QLabel *tensionCaptionLabel_ = nullptr;
    gravix::ClickLabel *shownTensionLabel_ = nullptr;
    gravix::NumericEdit *wantedTensionEdit_ = nullptr;
    QPushButton *findSettingsButton_ = nullptr;
    QPushButton *showListButton_ = nullptr;
    QPushButton *aboutButton_ = nullptr;
    QToolButton *centreButton_ = nullptr;
    QToolButton *dateTimeButton_ = nullptr;
    QToolButton *percentagesButton_ = nullptr;
    QToolButton *conversionButton_ = nullptr;
    gravix::ThinSlider *tensionSlider_ = nullptr;
    gravix::BevelPanel *pageSizePanel_ = nullptr;
    std::array<QToolButton *, kPageSizeCount> pageSizeButtons_{};
    QLabel *sliderPositionLabel_ = nullptr;
    ChoiceList *tensionList_ = nullptr;
    gravix::BevelPanel *tensionListPanel_ = nullptr;
    std::array<QToolButton *, kListRangeCount> listRangeButtons_{};
    QPushButton *hideListButton_ = nullptr;

    CalculatorServices services_;
    CalculatorState state_;
    unsigned shownEditWrites_ = 0;
    unsigned shownListFills_ = 0;
    HelpWindow *helpWindow_ = nullptr;
};

}  // namespace tsgxcalc

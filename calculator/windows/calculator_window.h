#pragma once
// The calculator's main window. Its state and what each event does to it live
// in CalculatorState; the window forwards the events of its controls there and
// shows the state it reads back.

#include <QWidget>
#include <array>

#include "calculator_state.h"
#include "choice_list.h"

class QButtonGroup;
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

class THelpWindow;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Controls, named as the window's layout names them.
    QGroupBox *SpringGroup1 = nullptr;
    QGroupBox *GripGroup2 = nullptr;
    std::array<QRadioButton *, 3> SpringItems{};
    std::array<QRadioButton *, 2> GripItems{};
    QLabel *SpringPosLabel = nullptr;
    QLabel *Spring1Label = nullptr;
    QLabel *Spring2Label = nullptr;
    QLabel *Spring3Label = nullptr;
    QLabel *ResultLabel = nullptr;
    gravix::ClickLabel *TensionResult = nullptr;
    gravix::NumericEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *ButtonAbout = nullptr;
    QToolButton *SpeedButtonCenter = nullptr;
    QToolButton *SpeedButtonDateTime = nullptr;
    QToolButton *SpeedButtonP1 = nullptr;
    QToolButton *SpeedButtonConv = nullptr;
    gravix::ThinSlider *TrackBar1 = nullptr;
    gravix::BevelPanel *PanelTrack = nullptr;
    std::array<QToolButton *, 4> PageSizeButtons{};  // SpeedButton7 .. SpeedButton10
    QLabel *tbPosLabel = nullptr;
    TChoiceList *ListBox1 = nullptr;
    gravix::BevelPanel *Panel1 = nullptr;
    std::array<QToolButton *, 6> RangeButtons{};  // SpeedButton1 .. SpeedButton6
    QPushButton *Button2 = nullptr;

    const CalculatorState &state() const { return state_; }
    ListRange listRange() const { return state_.Range(); }
    const gravix::SettingTable &table(int springs) const { return state_.Table(springs); }

public slots:
    void FormCreate();
    void TrackBar1Enter();
    void TrackBar1Change();
    void TensionResultClick();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void SelectTension();
    void RangeButtonClick(int button);     // SpeedButton1Click .. SpeedButton6Click
    void PageSizeButtonClick(int button);  // SpeedButton7Click .. SpeedButton10Click
    void ButtonAboutClick();

    // The tool buttons and context help (calculator_tools.cpp).
    void SpeedButtonP1Click();
    void SpeedButtonConvClick();
    void SpeedButtonDateTimeClick();
    void SpeedButtonCenterClick();
    // F1: the topic of the focused control or of its nearest container with one.
    void HelpRequested();
    void ShowHelpTopic(int context);

public:
    // The help viewer once F1 has opened it; nullptr before.
    THelpWindow *helpWindow() const { return helpWindow_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireStateEvents();
    void wireToolButtons();
    // Keys for what the mouse does on controls that never take the focus.
    void wireKeyboard();
    // Clicks a button whose key was pressed; true when it did.
    static bool clickOnKey(QObject *watched, QEvent *event);
    void describeForScreenReaders();
    // Shows the state after an event, then hands the focus where the event says.
    void showState();
    void render();
    void renderVisibility();
    void FillTensionList();
    QWidget *controlFor(StateControl control) const;
    QString tensionInHand() const;
    void invalidInput();

    CalculatorState state_;
    unsigned shownEditWrites_ = 0;
    unsigned shownListFills_ = 0;
    THelpWindow *helpWindow_ = nullptr;
};

}  // namespace tsgxcalc

#pragma once
// The calculator's main window. It has no mode flag of its own: which of the
// four states it is in follows from which controls are shown.

#include <QWidget>
#include <array>

#include "calculator_rules.h"
#include "tension_model.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace gravix {
class TAlignEdit;
class TBevelPanel;
class TClickLabel;
class TThinTrackBar;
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
    gravix::TClickLabel *TensionResult = nullptr;
    gravix::TAlignEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *ButtonAbout = nullptr;
    QToolButton *SpeedButtonCenter = nullptr;
    QToolButton *SpeedButtonDateTime = nullptr;
    QToolButton *SpeedButtonP1 = nullptr;
    QToolButton *SpeedButtonConv = nullptr;
    gravix::TThinTrackBar *TrackBar1 = nullptr;
    gravix::TBevelPanel *PanelTrack = nullptr;
    std::array<QToolButton *, 4> PageSizeButtons{};  // SpeedButton7 .. SpeedButton10
    QLabel *tbPosLabel = nullptr;
    QListWidget *ListBox1 = nullptr;
    gravix::TBevelPanel *Panel1 = nullptr;
    std::array<QToolButton *, 6> RangeButtons{};  // SpeedButton1 .. SpeedButton6
    QPushButton *Button2 = nullptr;

    ListRange listRange() const { return listRange_; }
    const gravix::SettingTable &table(int springs) const { return tables_.at(springs - 1); }

    // Key filter of the edit: anything but digits and backspace becomes 0.
    static QChar Edit1KeyPress(QChar key);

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
    int selectedSpringCount() const;
    gravix::GripPosition selectedGrip() const;
    void buildSelectedTable();
    void ShowSetting(int entry);
    void FillTensionList();
    void findSetting(double wanted);
    void setClientSize(int width, int height);
    void clearSpringLabels();
    bool listShown() const;
    bool browsing() const;
    void wireToolButtons();
    QString tensionInHand() const;
    void invalidInput();

    std::array<gravix::SettingTable, 3> tables_;
    ListRange listRange_;
    bool filling_ = false;
    THelpWindow *helpWindow_ = nullptr;
};

}  // namespace tsgxcalc

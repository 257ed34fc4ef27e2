#pragma once
// The adding machine's window: tick spring positions, pick the grip, read
// the total tension; copy it to the clipboard.

#include <QWidget>
#include <memory>

#include "clipboard_writer.h"
#include "adder_state.h"

class QLabel;
class QPushButton;

namespace tsgxadd {

class TCheckListBox;
class TSingleListBox;
class TStatusBar;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The clipboard writer defaults to the system clipboard.
    explicit TForm1(std::unique_ptr<ClipboardWriter> clipboard = nullptr,
                    QWidget *parent = nullptr);
    ~TForm1() override;

    QLabel *Label2 = nullptr;
    TCheckListBox *CheckListBox1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label3 = nullptr;
    TSingleListBox *ListBox1 = nullptr;
    QPushButton *ButtonClipBoard = nullptr;
    QPushButton *ButtonAbout = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *ResultLabel = nullptr;
    QPushButton *ButtonClear = nullptr;
    QPushButton *ButtonExit = nullptr;
    TStatusBar *StatusBar1 = nullptr;

public slots:
    void FormCreate();
    void ChangeText();
    void ButtonClearClick();
    void ButtonClipBoardClick();
    void ClipboardErrorHandler();
    void ButtonAboutClick();
    void ButtonExitClick();

private:
    void createControls();
    void connectHandlers();
    TickedPositions tickedPositions() const;
    // Shows the state's total, status text and Clear.
    void render();

    AdderState state_;
    std::unique_ptr<ClipboardWriter> clipboard_;
};

}  // namespace tsgxadd

#pragma once
// The adding machine's window: tick spring positions, pick the grip, read
// the total tension; copy it to the clipboard.

#include <QWidget>
#include <memory>

#include "adder_state.h"
#include "clipboard_writer.h"

class QLabel;
class QPushButton;

namespace tsgxadd {

class CheckListBox;
class SingleChoiceList;
class TextStatusBar;

// What the window borrows from the platform; each part left empty gets the real one.
struct AdderServices {
    std::unique_ptr<ClipboardWriter> clipboard;
};

class AdderWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdderWindow(AdderServices services = {}, QWidget *parent = nullptr);
    ~AdderWindow() override;

private:
    void createControls();
    void connectHandlers();
    TickedPositions tickedPositions() const;
    // Shows the state's total, status text and Clear.
    void render();

    void onTicksOrGripChanged();
    void onClearClicked();
    void onCopyClicked();
    void onAboutClicked();

    AdderServices services_;
    AdderState state_;

    CheckListBox *springPositionList_ = nullptr;
    SingleChoiceList *gripList_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QPushButton *aboutButton_ = nullptr;
    QLabel *totalLabel_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
    TextStatusBar *singleTensionsBar_ = nullptr;
};

}  // namespace tsgxadd

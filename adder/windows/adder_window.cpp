/*
 * Builds the adding machine window at fixed pixel positions and ties its controls to an
 * AdderState. A tick toggled by the user, or a change of grip selection, makes
 * onTicksOrGripChanged read every control and hand the ticks, the grip and the current decimal
 * separator to the state. render then copies the state's total, status text and Clear visibility
 * into the widgets. Clear goes the other way: the state is cleared first, then the check marks are
 * set to match it. Copy writes the displayed total through the clipboard service.
 */
#include "adder_window.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "about_box.h"
#include "application_frame.h"
#include "button_keys.h"
#include "check_list_box.h"
#include "colors.h"
#include "font_substitutions.h"
#include "form_kit.h"
#include "message_boxes.h"
#include "screen_centring.h"
#include "single_choice_list.h"
#include "text_status_bar.h"

namespace tsgxadd {

namespace {

using gravix::Look;

constexpr gravix::BgrColor kFormColor = 0x00EFEFEF;
constexpr gravix::BgrColor kCream = 0x00F0FBFF;
constexpr gravix::BgrColor kGripListColor = 0x00FFFFFC;

// QLabel's own alignment, which the one-line captions have always had.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;

const Look kCaption{.face = QStringLiteral("Tahoma"), .pixels = 16};
const Look kButton{.face = QStringLiteral("Tahoma"), .pixels = 11};

// A word-wrapped label keeps its width; its height grows with the text.
void fitHeight(QLabel *label)
{
    label->setWordWrap(true);
    // heightForWidth gives the height the wrapped text needs at the label's current width;
    // std::max lets the label grow to fit it but never shrink below the height it was given.
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

}  // namespace

AdderWindow::AdderWindow(AdderServices services, QWidget *parent)
    : QWidget(parent, gravix::fixedMainWindowFlags()), services_(std::move(services))
{
    // A caller may pass its own writer; when none is given the system clipboard is used, so
    // onCopyClicked always has a writer to call.
    if (!services_.clipboard)
        services_.clipboard = std::make_unique<SystemClipboardWriter>();

    setObjectName(QStringLiteral("adderWindow"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix"));
    // Every control below is placed at absolute pixel coordinates inside this fixed 368 by 247
    // area.
    setFixedSize(368, 247);
    gravix::centreOnFirstShow(this);
    gravix::setWindowColor(this, kFormColor);
    setFont(gravix::pixelFont("MS Sans Serif", 11));

    // createControls must come first, because the row selection and connectHandlers below both use
    // the pointers it sets.
    createControls();
    // The window opens on the inner grip with the "0" and empty status text
    // it was designed with: no recalculation yet.
    gripList_->selectRow(0);
    // Handlers are connected only after selectRow(0), so that first selection triggers no
    // recalculation.
    connectHandlers();
}

AdderWindow::~AdderWindow() = default;

void AdderWindow::createControls()
{
    using gravix::makeButton;
    using gravix::makeLabel;

    QLabel *springPositionCaption =
        makeLabel(this, "springPositionCaption", {6, 8, 107, 19}, QStringLiteral("Spring Position"),
                  kCaption, kCaptionAlignment);

    springPositionList_ = new CheckListBox(this);
    springPositionList_->setObjectName(QStringLiteral("springPositionList"));
    springPositionList_->setAccessibleName(QStringLiteral("Spring Position"));
    springPositionList_->setGeometry(39, 32, 41, 160);
    gravix::applyLook(springPositionList_, {.face = QStringLiteral("Verdana"), .pixels = 11});
    gravix::setBaseColor(springPositionList_, kCream);
    QStringList positions;
    for (int k = 1; k <= gravix::kPositionCount; ++k)
        positions << QString::number(k);
    // The rows are numbered 1 to kPositionCount, so row i holds position i + 1, which is the
    // layout tickedPositions and onClearClicked rely on. All rows are 13 pixels high.
    springPositionList_->setItems(positions, 13);

    QLabel *tickHint = makeLabel(this, "tickHint", {100, 35, 120, 32},
                                 QStringLiteral("Check the boxes for the spring settings."),
                                 {.face = QStringLiteral("Verdana"), .pixels = 11, .text = gravix::kMaroon});
    fitHeight(tickHint);

    QLabel *pivotNote = makeLabel(this, "pivotNote", {231, 8, 131, 39},
                                  QStringLiteral("Spring position 1 is nearest to the pivot. "
                                                 "Spring position 12 is farthest from the pivot."),
                                  {.face = QStringLiteral("MS Sans Serif"), .pixels = 11, .text = gravix::kNavy});
    fitHeight(pivotNote);

    QLabel *gripPositionCaption = makeLabel(this, "gripPositionCaption", {120, 80, 91, 19},
                                            QStringLiteral("Grip Position"), kCaption, kCaptionAlignment);

    gripList_ = new SingleChoiceList(this);
    gripList_->setObjectName(QStringLiteral("gripList"));
    gripList_->setAccessibleName(QStringLiteral("Grip Position"));
    gripList_->setGeometry(125, 102, 81, 39);
    gravix::applyLook(gripList_, {.face = QStringLiteral("Tahoma"), .pixels = 13, .text = gravix::kNavy});
    gravix::setBaseColor(gripList_, kGripListColor);
    // Row 0 is the inner grip, which the constructor selects. The grip is later read from the
    // selected row's caption, not from its row number.
    gripList_->setItems({QStringLiteral("Inner Grip"), QStringLiteral("Outer Grip")}, 16);

    copyButton_ = makeButton(this, "copyButton", {231, 96, 131, 21}, QStringLiteral("Copy to Clipboard"), kButton);
    aboutButton_ = makeButton(this, "aboutButton", {231, 120, 131, 21}, QStringLiteral("&About"), kButton);

    QLabel *tensionCaption = makeLabel(this, "tensionCaption", {100, 161, 131, 19},
                                       QStringLiteral("Tension in Pounds"), kCaption, kCaptionAlignment);

    totalLabel_ = makeLabel(this, "totalLabel", {100, 186, 131, 24}, QStringLiteral("0"),
                            {.face = QStringLiteral("Lucida Console"), .pixels = 24, .text = gravix::kMaroon},
                            Qt::AlignCenter);
    totalLabel_->setAccessibleDescription(QStringLiteral("Tension in Pounds"));

    clearButton_ = makeButton(this, "clearButton", {37, 194, 45, 21}, QStringLiteral("Clear"), kButton);
    // Hidden until render shows it. AdderState offers Clear only once two or more positions are
    // ticked.
    clearButton_->hide();

    exitButton_ = makeButton(this, "exitButton", {300, 194, 61, 21}, QStringLiteral("- E&xit -"), kButton);
    exitButton_->setAccessibleName(QStringLiteral("Exit"));
    // Esc presses Exit, as a cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // click() emits clicked, so Esc closes the window by the same path as pressing Exit.
    connect(escape, &QShortcut::activated, exitButton_, &QPushButton::click);

    singleTensionsBar_ = new TextStatusBar(this);
    singleTensionsBar_->setObjectName(QStringLiteral("singleTensionsBar"));
    singleTensionsBar_->setAccessibleName(QStringLiteral("Single tensions"));
    singleTensionsBar_->setGeometry(0, 222, 368, 25);

    // A focused button is pressed by Enter as well as Space.
    for (QPushButton *button : {copyButton_, aboutButton_, clearButton_, exitButton_})
        gravix::enterPressesWhenFocused(button);

    // The tab chain includes Clear, but Qt skips a hidden widget when moving focus, so Tab passes
    // over Clear while it is hidden.
    setTabOrder(springPositionList_, gripList_);
    setTabOrder(gripList_, clearButton_);
    setTabOrder(clearButton_, copyButton_);
    setTabOrder(copyButton_, aboutButton_);
    setTabOrder(aboutButton_, exitButton_);
    // No label takes focus, so focus moves only between the two lists and the buttons.
    for (QLabel *label :
         {tensionCaption, springPositionCaption, gripPositionCaption, pivotNote, tickHint, totalLabel_})
        label->setFocusPolicy(Qt::NoFocus);
    springPositionList_->setFocus();
}

void AdderWindow::connectHandlers()
{
    // toggledByUser fires only for user toggles, so the setChecked calls in onClearClicked do not
    // come back here.
    connect(springPositionList_, &CheckListBox::toggledByUser, this, &AdderWindow::onTicksOrGripChanged);
    // Mouse and arrow keys both move the selection; the recalculation follows.
    connect(gripList_, &QListWidget::itemSelectionChanged, this, &AdderWindow::onTicksOrGripChanged);
    connect(clearButton_, &QPushButton::clicked, this, &AdderWindow::onClearClicked);
    connect(copyButton_, &QPushButton::clicked, this, &AdderWindow::onCopyClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &AdderWindow::onAboutClicked);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

TickedPositions AdderWindow::tickedPositions() const
{
    TickedPositions ticked{};
    // The loop is bounded by both the list's row count and kPositionCount. A shorter list leaves
    // the remaining positions unticked, and a longer list cannot write past the array.
    for (int i = 0; i < springPositionList_->count() && i < gravix::kPositionCount; ++i)
        ticked[i] = springPositionList_->isChecked(i);
    return ticked;
}

void AdderWindow::onTicksOrGripChanged()
{
    // The grip is taken from the selected row's caption text, which gripFromContainedText maps to
    // a GripPosition.
    const gravix::GripPosition grip = gravix::gripFromContainedText(gripList_->selectedText().toStdString());
    // The separator is fetched on every event and passed in, so both the total and the status text
    // are formatted with it.
    state_.recalculate(tickedPositions(), grip, gravix::decimalSeparator());
    render();
}

void AdderWindow::onClearClicked()
{
    // The state is cleared first so that its all-false ticks become the target. Only marks that
    // differ from the target are touched, and each change goes through setChecked.
    state_.clear(gravix::decimalSeparator());
    // Unticking here runs no recalculation per item.
    for (int i = 0; i < springPositionList_->count() && i < gravix::kPositionCount; ++i)
        if (springPositionList_->isChecked(i) != state_.ticked()[i])
            springPositionList_->setChecked(i, state_.ticked()[i]);
    render();
}

void AdderWindow::render()
{
    const Tally &tally = state_.tally();
    singleTensionsBar_->setText(QString::fromStdString(tally.statusText));
    totalLabel_->setText(QString::fromStdString(tally.totalText));
    // clearShown stays true across recalculations until Clear is pressed, so the button does not
    // vanish when ticks drop back below two.
    clearButton_->setVisible(state_.clearShown());
}

void AdderWindow::onCopyClicked()
{
    try {
        // The copied text is the label's text, so the clipboard receives the total exactly as
        // displayed, decimal separator included.
        services_.clipboard->writeText(totalLabel_->text());
    } catch (...) {
        // Any exception from the writer ends in one error box, and the window stays open.
        gravix::showErrorMessage(this, QStringLiteral("Cannot open clipboard"));
    }
}

void AdderWindow::onAboutClicked()
{
    gravix::showAboutBox(gravix::AboutLayout::AddingMachine, this);
}

}  // namespace tsgxadd

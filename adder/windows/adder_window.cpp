#include "adder_window.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "screen_centring.h"
#include "check_list_box.h"
#include "single_list_box.h"
#include "status_bar.h"
#include "about_box.h"
#include "application_frame.h"
#include "button_keys.h"
#include "clipboard_writer.h"
#include "colors.h"
#include "font_substitutions.h"
#include "form_kit.h"
#include "message_boxes.h"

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
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

}  // namespace

TForm1::TForm1(std::unique_ptr<ClipboardWriter> clipboard, QWidget *parent)
    : QWidget(parent, gravix::fixedMainWindowFlags()),
      clipboard_(clipboard ? std::move(clipboard) : std::make_unique<SystemClipboardWriter>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix"));
    setFixedSize(368, 247);
    gravix::centreOnFirstShow(this);
    gravix::setWindowColor(this, kFormColor);
    setFont(gravix::pixelFont("MS Sans Serif", 11));

    createControls();
    FormCreate();
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    using gravix::makeButton;
    using gravix::makeLabel;

    Label2 = makeLabel(this, "Label2", {6, 8, 107, 19}, QStringLiteral("Spring Position"), kCaption,
                       kCaptionAlignment);

    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setAccessibleName(QStringLiteral("Spring Position"));
    CheckListBox1->setGeometry(39, 32, 41, 160);
    gravix::applyLook(CheckListBox1, {.face = QStringLiteral("Verdana"), .pixels = 11});
    gravix::setBaseColor(CheckListBox1, kCream);
    QStringList positions;
    for (int k = 1; k <= gravix::kPositionCount; ++k)
        positions << QString::number(k);
    CheckListBox1->SetItems(positions, 13);

    Label5 = makeLabel(this, "Label5", {100, 35, 120, 32},
                       QStringLiteral("Check the boxes for the spring settings."),
                       {.face = QStringLiteral("Verdana"), .pixels = 11, .text = gravix::kMaroon});
    fitHeight(Label5);

    Label4 = makeLabel(this, "Label4", {231, 8, 131, 39},
                       QStringLiteral("Spring position 1 is nearest to the pivot. "
                                      "Spring position 12 is farthest from the pivot."),
                       {.face = QStringLiteral("MS Sans Serif"), .pixels = 11, .text = gravix::kNavy});
    fitHeight(Label4);

    Label3 = makeLabel(this, "Label3", {120, 80, 91, 19}, QStringLiteral("Grip Position"), kCaption,
                       kCaptionAlignment);

    ListBox1 = new TSingleListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Grip Position"));
    ListBox1->setGeometry(125, 102, 81, 39);
    gravix::applyLook(ListBox1, {.face = QStringLiteral("Tahoma"), .pixels = 13, .text = gravix::kNavy});
    gravix::setBaseColor(ListBox1, kGripListColor);
    ListBox1->SetItems({QStringLiteral("Inner Grip"), QStringLiteral("Outer Grip")}, 16);

    ButtonClipBoard = makeButton(this, "ButtonClipBoard", {231, 96, 131, 21},
                                 QStringLiteral("Copy to Clipboard"), kButton);
    ButtonAbout = makeButton(this, "ButtonAbout", {231, 120, 131, 21}, QStringLiteral("&About"), kButton);

    Label1 = makeLabel(this, "Label1", {100, 161, 131, 19}, QStringLiteral("Tension in Pounds"), kCaption,
                       kCaptionAlignment);

    ResultLabel = makeLabel(this, "ResultLabel", {100, 186, 131, 24}, QStringLiteral("0"),
                            {.face = QStringLiteral("Lucida Console"), .pixels = 24, .text = gravix::kMaroon},
                            Qt::AlignCenter);
    ResultLabel->setAccessibleDescription(QStringLiteral("Tension in Pounds"));

    ButtonClear = makeButton(this, "ButtonClear", {37, 194, 45, 21}, QStringLiteral("Clear"), kButton);
    ButtonClear->hide();

    ButtonExit = makeButton(this, "ButtonExit", {300, 194, 61, 21}, QStringLiteral("- E&xit -"), kButton);
    ButtonExit->setAccessibleName(QStringLiteral("Exit"));
    // Esc presses Exit, as a cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, ButtonExit, &QPushButton::click);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAccessibleName(QStringLiteral("Single tensions"));
    StatusBar1->setGeometry(0, 222, 368, 25);

    // A focused button is pressed by Enter as well as Space.
    for (QPushButton *button : {ButtonClipBoard, ButtonAbout, ButtonClear, ButtonExit})
        gravix::enterPressesWhenFocused(button);

    setTabOrder(CheckListBox1, ListBox1);
    setTabOrder(ListBox1, ButtonClear);
    setTabOrder(ButtonClear, ButtonClipBoard);
    setTabOrder(ButtonClipBoard, ButtonAbout);
    setTabOrder(ButtonAbout, ButtonExit);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, ResultLabel})
        label->setFocusPolicy(Qt::NoFocus);
    CheckListBox1->setFocus();
}

void TForm1::connectHandlers()
{
    connect(CheckListBox1, &TCheckListBox::ClickCheck, this, &TForm1::ChangeText);
    // Mouse and arrow keys both move the selection; the recalculation follows.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm1::ChangeText);
    connect(ButtonClear, &QPushButton::clicked, this, &TForm1::ButtonClearClick);
    connect(ButtonClipBoard, &QPushButton::clicked, this, &TForm1::ButtonClipBoardClick);
    connect(ButtonAbout, &QPushButton::clicked, this, &TForm1::ButtonAboutClick);
    connect(ButtonExit, &QPushButton::clicked, this, &TForm1::ButtonExitClick);
}

void TForm1::FormCreate()
{
    // The window opens with the "0" and empty status text it was designed with.
    ListBox1->SetItemIndex(0);
}

TickedPositions TForm1::tickedPositions() const
{
    TickedPositions ticked{};
    for (int i = 0; i < CheckListBox1->Count() && i < gravix::kPositionCount; ++i)
        ticked[i] = CheckListBox1->Checked(i);
    return ticked;
}

void TForm1::ChangeText()
{
    const gravix::GripPosition grip =
        gravix::gripFromContainedText(ListBox1->SelectedText().toStdString());
    state_.ChangeText(tickedPositions(), grip, gravix::decimalSeparator());
    render();
}

void TForm1::ButtonClearClick()
{
    state_.Clear(gravix::decimalSeparator());
    // Unticking here runs no recalculation per item.
    for (int i = 0; i < CheckListBox1->Count() && i < gravix::kPositionCount; ++i)
        if (CheckListBox1->Checked(i) != state_.ticked()[i])
            CheckListBox1->SetChecked(i, state_.ticked()[i]);
    render();
}

void TForm1::render()
{
    const Tally &tally = state_.tally();
    StatusBar1->SetSimpleText(QString::fromStdString(tally.statusText));
    ResultLabel->setText(QString::fromStdString(tally.totalText));
    ButtonClear->setVisible(state_.clearShown());
}

void TForm1::ButtonClipBoardClick()
{
    try {
        clipboard_->WriteText(ResultLabel->text());
    } catch (...) {
        ClipboardErrorHandler();
    }
}

void TForm1::ClipboardErrorHandler()
{
    gravix::showErrorMessage(this, QStringLiteral("Cannot open clipboard"));
}

void TForm1::ButtonAboutClick()
{
    gravix::showAboutBox(gravix::AboutLayout::AddingMachine, this);
}

void TForm1::ButtonExitClick() { close(); }

}  // namespace tsgxadd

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
#include "UAbout.h"
#include "application_frame.h"
#include "clipboard_writer.h"
#include "colors.h"
#include "font_substitutions.h"
#include "message_boxes.h"
#include "qt_colors.h"

namespace tsgxadd {

namespace {

constexpr gravix::BgrColor kFormColor = 0x00EFEFEF;
constexpr gravix::BgrColor kCream = 0x00F0FBFF;
constexpr gravix::BgrColor kGripListColor = 0x00FFFFFC;

void setTextColor(QWidget *w, gravix::BgrColor color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, gravix::ToQColor(color));
    pal.setColor(QPalette::Text, gravix::ToQColor(color));
    w->setPalette(pal);
}

void setBaseColor(QWidget *w, gravix::BgrColor color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, gravix::ToQColor(color));
    w->setPalette(pal);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place,
                  const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(gravix::PixelFont("Tahoma", 11));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<ClipboardWriter> clipboard, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint
                          | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      clipboard_(clipboard ? std::move(clipboard) : std::make_unique<SystemClipboardWriter>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix"));
    setFixedSize(368, 247);
    gravix::CentreOnFirstShow(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, gravix::ToQColor(kFormColor));
    setPalette(pal);
    setFont(gravix::PixelFont("MS Sans Serif", 11));

    createControls();
    FormCreate();
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    const QFont tahoma16 = gravix::PixelFont("Tahoma", 16);

    Label2 = makeLabel(this, "Label2", QStringLiteral("Spring Position"), {6, 8, 107, 19}, tahoma16);

    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setAccessibleName(QStringLiteral("Spring Position"));
    CheckListBox1->setGeometry(39, 32, 41, 160);
    CheckListBox1->setFont(gravix::PixelFont("Verdana", 11));
    setBaseColor(CheckListBox1, kCream);
    QStringList positions;
    for (int k = 1; k <= gravix::kPositionCount; ++k)
        positions << QString::number(k);
    CheckListBox1->SetItems(positions, 13);

    Label5 = makeLabel(this, "Label5", QStringLiteral("Check the boxes for the spring settings."),
                       {100, 35, 120, 32}, gravix::PixelFont("Verdana", 11));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->resize(120, std::max(32, Label5->heightForWidth(120)));
    setTextColor(Label5, gravix::clMaroon);

    Label4 = makeLabel(this, "Label4",
                       QStringLiteral("Spring position 1 is nearest to the pivot. "
                                      "Spring position 12 is farthest from the pivot."),
                       {231, 8, 131, 39}, gravix::PixelFont("MS Sans Serif", 11));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The width is fixed; the height follows the wrapped text.
    Label4->resize(131, std::max(39, Label4->heightForWidth(131)));
    setTextColor(Label4, gravix::clNavy);

    Label3 = makeLabel(this, "Label3", QStringLiteral("Grip Position"), {120, 80, 91, 19}, tahoma16);

    ListBox1 = new TSingleListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Grip Position"));
    ListBox1->setGeometry(125, 102, 81, 39);
    ListBox1->setFont(gravix::PixelFont("Tahoma", 13));
    setBaseColor(ListBox1, kGripListColor);
    setTextColor(ListBox1, gravix::clNavy);
    ListBox1->SetItems({QStringLiteral("Inner Grip"), QStringLiteral("Outer Grip")}, 16);

    ButtonClipBoard = makeButton(this, "ButtonClipBoard", QStringLiteral("Copy to Clipboard"),
                                 {231, 96, 131, 21});
    ButtonAbout = makeButton(this, "ButtonAbout", QStringLiteral("&About"), {231, 120, 131, 21});

    Label1 = makeLabel(this, "Label1", QStringLiteral("Tension in Pounds"), {100, 161, 131, 19},
                       tahoma16);

    ResultLabel = makeLabel(this, "ResultLabel", QStringLiteral("0"), {100, 186, 131, 24},
                            gravix::PixelFont("Lucida Console", 24));
    ResultLabel->setAlignment(Qt::AlignCenter);
    ResultLabel->setAccessibleDescription(QStringLiteral("Tension in Pounds"));
    setTextColor(ResultLabel, gravix::clMaroon);

    ButtonClear = makeButton(this, "ButtonClear", QStringLiteral("Clear"), {37, 194, 45, 21});
    ButtonClear->hide();

    ButtonExit = makeButton(this, "ButtonExit", QStringLiteral("- E&xit -"), {300, 194, 61, 21});
    ButtonExit->setAccessibleName(QStringLiteral("Exit"));
    // Esc presses Exit, as a cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, ButtonExit, &QPushButton::click);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAccessibleName(QStringLiteral("Single tensions"));
    StatusBar1->setGeometry(0, 222, 368, 25);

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
    StatusBar1->SetSimpleText(QString());
    const gravix::GripPosition grip =
        gravix::GripFromContainedText(ListBox1->SelectedText().toStdString());
    const Tally tally = Recalculate(tickedPositions(), grip, gravix::DecimalSeparator());
    StatusBar1->SetSimpleText(QString::fromStdString(tally.statusText));
    if (OffersClear(tally))
        ButtonClear->show();
    ResultLabel->setText(QString::fromStdString(tally.totalText));
}

void TForm1::ButtonClearClick()
{
    for (int i = 0; i < CheckListBox1->Count(); ++i)
        if (CheckListBox1->Checked(i))
            CheckListBox1->SetChecked(i, false);
    ButtonClear->hide();
    ChangeText();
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
    gravix::ShowErrorMessage(this, QStringLiteral("Cannot open clipboard"));
}

void TForm1::ButtonAboutClick()
{
    gravix::ShowAboutBox(gravix::AboutLayout::AddingMachine, this);
}

void TForm1::ButtonExitClick() { close(); }

}  // namespace tsgxadd

/*
 * The main window for designing a training routine. It builds a menu bar and fixed-position
 * controls, and wires their signals to event-style handlers that take the sender. The Designer
 * state decides which spring-count and grip items are checked and what the value labels say.
 * ShowDesigner copies that state to the screen after every change. The training-cycle handler
 * reads the entered maximum and the slider's intensity, builds Cycle, and hands a preview window
 * to a replaceable shower function.
 */
#include "U_routine.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <memory>

#include "status_panels.h"
#include "thin_slider.h"
#include "thumb_length_style.h"
#include "numeric_edit.h"
#include "about_box.h"
#include "U_printpreview.h"
#include "application_frame.h"
#include "colors.h"
#include "cycle_page.h"
#include "form_kit.h"
#include "message_boxes.h"
#include "screen_centring.h"

namespace tsgxroutine {

namespace {

constexpr int kClientWidth = 347;
constexpr int kClientHeight = 206;
constexpr gravix::BgrColor kFormColor = 0x00EFEFEF;
constexpr gravix::BgrColor kEditColor = 0x00FFEEEE;
constexpr int kHeaviestPosition = 2;
// Length passed to the slider's style for its thumb.
constexpr int kThumbLength = 25;

const char *const kTagProperty = "Tag";

const gravix::Look kCaptionLook{.face = QStringLiteral("Trebuchet MS"), .pixels = 16,
                                .text = gravix::kBlack};
const gravix::Look kValueLook{.face = QStringLiteral("Courier New"), .pixels = 16};

// Labels size themselves to their text: a substitute face a little wider
// than the named one, or a longer word, must not cut the text short. They
// never shrink below the width they were laid out with, kept as their minimum.
void FitToText(QLabel *label)
{
    // Width is the larger of the kept minimum and the text's size hint; the height stays
    // unchanged.
    label->resize(std::max(label->minimumWidth(), label->sizeHint().width()), label->height());
}

void KeepFittedToText(QLabel *label)
{
    // The width from layout becomes the floor, so later FitToText calls never shrink the label
    // below it.
    label->setMinimumWidth(label->width());
    FitToText(label);
}

// Uses the view's explicit size, so the text needs no terminating zero.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QAction *MakeItem(QMenu *menu, const char *name, const QString &caption, int tag)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    // The tag is stored as a dynamic property; TagOf reads it back.
    item->setProperty(kTagProperty, tag);
    return item;
}

QAction *MakeRadioItem(QMenu *menu, QActionGroup *group, const char *name,
                       const QString &caption, int tag, bool checked)
{
    QAction *item = MakeItem(menu, name, caption, tag);
    item->setCheckable(true);
    item->setChecked(checked);
    // The exclusive group unchecks the other items whenever one is checked.
    group->addAction(item);
    return item;
}

}  // namespace

int TagOf(const QObject *item)
{
    // A null object, or one without the property, gives 0.
    return item ? item->property(kTagProperty).toInt() : 0;
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, gravix::fixedMainWindowFlags()),
      previewShower_([](TForm2 &preview) { preview.exec(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("TSGX Routine Designer"));
    gravix::applyLook(this, {.face = QStringLiteral("Tahoma"), .pixels = 11,
                             .text = gravix::kNavy, .background = kFormColor});

    // Menu and controls must exist before ConnectHandlers and FormCreate use their pointers.
    CreateMenu();
    CreateControls();
    ConnectHandlers();

    // The client area below the menu bar has the fixed size; the window follows.
    ClientArea->setFixedSize(kClientWidth, kClientHeight);
    // With the client area fixed and a fixed-size constraint, the window takes exactly the menu
    // bar plus the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    gravix::centreOnFirstShow(this);
    FormCreate();
    Edit1->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1()
{
    // The slider goes before the style it uses.
    delete ThinTrackBar1;
}

TForm1::PreviewShower TForm1::SetPreviewShower(PreviewShower shower)
{
    // Returns the previous shower, so a caller can put it back.
    return std::exchange(previewShower_, std::move(shower));
}

void TForm1::CreateMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setAccessibleName(QStringLiteral("Main menu"));
    setMenuBar(MainMenu1);

    QMenu *file = MainMenu1->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    Print1 = MakeItem(file, "Print1", QStringLiteral("&Print..."), 0);
    N1 = file->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    N1->setProperty(kTagProperty, 0);
    Exit1 = MakeItem(file, "Exit1", QStringLiteral("E&xit"), 0);

    QMenu *springs = MainMenu1->addMenu(QStringLiteral("Spring Count"));
    springs->setObjectName(QStringLiteral("SpringCount1"));
    springGroup_ = new QActionGroup(this);
    springGroup_->setExclusive(true);
    // Spring-count tags 1 to 3. Every item starts unchecked, and ShowDesigner checks the one
    // matching Designer.
    N11 = MakeRadioItem(springs, springGroup_, "N11", QStringLiteral("1"), 1, false);
    N21 = MakeRadioItem(springs, springGroup_, "N21", QStringLiteral("2"), 2, false);
    N31 = MakeRadioItem(springs, springGroup_, "N31", QStringLiteral("3"), 3, false);

    QMenu *grip = MainMenu1->addMenu(QStringLiteral("Grip Position"));
    grip->setObjectName(QStringLiteral("GripPosition1"));
    gripGroup_ = new QActionGroup(this);
    gripGroup_->setExclusive(true);
    // Grip tags 1 and 2, compared with Designer.CheckedGripTag.
    Inner1 = MakeRadioItem(grip, gripGroup_, "Inner1", QStringLiteral("Inner"), 1, false);
    Outer1 = MakeRadioItem(grip, gripGroup_, "Outer1", QStringLiteral("Outer"), 2, false);

    QMenu *help = MainMenu1->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    About1 = MakeItem(help, "About1", QStringLiteral("&About"), 0);
}

void TForm1::CreateControls()
{
    using gravix::Look;
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);
    QWidget *c = ClientArea;

    Label1 = gravix::makeLabel(c, "Label1", {8, 4, 101, 13}, QStringLiteral("Estimated Maximum :"));

    Edit1 = new gravix::NumericEdit(c);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(9, 20, 41, 26);
    gravix::applyLook(Edit1, {.face = QStringLiteral("Courier New"), .pixels = 16,
                              .text = gravix::kMaroon, .bold = true});
    gravix::setBaseColor(Edit1, kEditColor);
    Edit1->setMaxLength(3);
    Edit1->setText(QStringLiteral("196"));
    Edit1->setToolTip(QStringLiteral("Tension in Pounds"));
    Edit1->setAccessibleName(QStringLiteral("Estimated Maximum"));
    // Ties the caption to the edit for assistive tools.
    Label1->setBuddy(Edit1);

    Label7 = gravix::makeLabel(c, "Label7", {138, 4, 200, 49},
                               QStringLiteral("Enter a value in pounds then click the button to "
                                              "view a suggested eight week training cycle."));
    Label7->setWordWrap(true);

    ButtonCycle = gravix::makeButton(c, "ButtonCycle", {8, 65, 120, 23}, QStringLiteral("Training Cycle"));
    ButtonAbout = gravix::makeButton(c, "ButtonAbout", {8, 89, 120, 22}, QStringLiteral("&About"));
    Button1 = gravix::makeButton(c, "Button1", {8, 112, 120, 22}, QStringLiteral("-- E&xit --"));

    GroupBox1 = gravix::makeGroupBox(c, "GroupBox1", {139, 57, 201, 77}, QStringLiteral(" Settings "),
                                     {.face = QStringLiteral("Trebuchet MS"), .pixels = 16,
                                      .text = gravix::kNavy});
    Label2 = gravix::makeLabel(GroupBox1, "Label2", {8, 22, 106, 22}, QStringLiteral("Spring Count : "),
                               kCaptionLook);
    Label3 = gravix::makeLabel(GroupBox1, "Label3", {120, 25, 10, 18}, {}, kValueLook);
    Label4 = gravix::makeLabel(GroupBox1, "Label4", {8, 46, 114, 22}, QStringLiteral("Grip Position  : "),
                               kCaptionLook);
    Label5 = gravix::makeLabel(GroupBox1, "Label5", {120, 49, 50, 18}, {}, kValueLook);
    gravix::setSystemTextColor(Label3);
    gravix::setSystemTextColor(Label5);
    // A label's text is what a screen reader reads: the value labels say
    // what they are in their description, never by a name of their own.
    Label3->setAccessibleDescription(QStringLiteral("Spring count"));
    Label5->setAccessibleDescription(QStringLiteral("Grip position"));

    ThinTrackBar1 = new gravix::ThinSlider(c);
    ThinTrackBar1->setObjectName(QStringLiteral("ThinTrackBar1"));
    ThinTrackBar1->setGeometry(8, 137, 265, 40);
    // Positions 0 to kHeaviestPosition. ButtonCycleClick casts the value straight to Intensity, so
    // the positions must keep the enum's order.
    ThinTrackBar1->setRange(0, kHeaviestPosition);
    ThinTrackBar1->setValue(kHeaviestPosition);
    ThinTrackBar1->setPageStep(1);
    ThinTrackBar1->setTickPosition(QSlider::TicksBelow);
    ThinTrackBar1->setTickInterval(1);
    ThinTrackBar1->setAccessibleName(QStringLiteral("Intensity"));
    ThinTrackBar1->setAccessibleDescription(QStringLiteral("Light, Medium or Heavy"));
    // The form owns the style because setStyle does not take ownership. The destructor deletes the
    // slider before this member dies.
    thumbStyle_ = std::make_unique<ThumbLengthStyle>(kThumbLength);
    ThinTrackBar1->setStyle(thumbStyle_.get());

    Label6 = gravix::makeLabel(c, "Label6", {283, 148, 43, 19},
                               Text(IntensityWord(kHeaviestPosition).value_or("")),
                               {.face = QStringLiteral("Tahoma"), .pixels = 16, .text = gravix::kMaroon});
    Label6->setAccessibleDescription(QStringLiteral("Intensity"));

    StatusBar1 = new TStatusPanels(c);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 184, kClientWidth, 22);
    StatusBar1->AddPanel(210);
    StatusBar1->AddPanel(120, QStringLiteral(" Tazmer Sports"));
    gravix::setSystemWindowColor(StatusBar1);
    gravix::setSystemTextColor(StatusBar1);

    // Label7 is left out: it wraps its text within its fixed width instead.
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5, Label6})
        KeepFittedToText(l);

    // Only these take the keyboard focus, in this order.
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        l->setFocusPolicy(Qt::NoFocus);
    // The explicit chain runs edit, cycle button, slider, about, exit.
    setTabOrder(Edit1, ButtonCycle);
    setTabOrder(ButtonCycle, ThinTrackBar1);
    setTabOrder(ThinTrackBar1, ButtonAbout);
    setTabOrder(ButtonAbout, Button1);
}

void TForm1::ConnectHandlers()
{
    connect(ButtonCycle, &QPushButton::clicked, this, [this] { ButtonCycleClick(ButtonCycle); });
    // The Print menu item runs the same handler as the Training Cycle button.
    connect(Print1, &QAction::triggered, this, [this] { ButtonCycleClick(Print1); });
    connect(ButtonAbout, &QPushButton::clicked, this, [this] { ButtonAboutClick(ButtonAbout); });
    connect(About1, &QAction::triggered, this, [this] { ButtonAboutClick(About1); });
    connect(Button1, &QPushButton::clicked, this, [this] { Exit1Click(Button1); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(Exit1); });
    for (QAction *item : {N11, N21, N31})
        connect(item, &QAction::triggered, this, [this, item] { SetSpringCount(item); });
    for (QAction *item : {Inner1, Outer1})
        connect(item, &QAction::triggered, this, [this, item] { SetGripPostion(item); });
    connect(ThinTrackBar1, &QSlider::valueChanged, this,
            [this] { ThinTrackBar1Change(ThinTrackBar1); });
}

void TForm1::ShowDesigner()
{
    QAction *const springItems[] = {N11, N21, N31};
    for (QAction *item : springItems)
        if (TagOf(item) == Designer.CheckedSpringCountTag())
            item->setChecked(true);
    for (QAction *item : {Inner1, Outer1})
        if (TagOf(item) == Designer.CheckedGripTag())
            item->setChecked(true);
    Label3->setText(Text(Designer.SpringCountText()));
    FitToText(Label3);
    Label5->setText(Text(Designer.GripText()));
    FitToText(Label5);
}

void TForm1::FormCreate()
{
    // Starts from a fresh DesignerState. The setting table is built for its spring count and grip
    // before anything is shown.
    Designer = DesignerState();
    SettingTables.BuildSettingTable(Designer.CurrentSpringCount(), Designer.CurrentGrip());
    ShowDesigner();
}

void TForm1::SetSpringCount(QObject *Sender)
{
    Designer.SetSpringCount(TagOf(Sender));
    ShowDesigner();
}

void TForm1::SetGripPostion(QObject *Sender)
{
    Designer.SetGripPosition(TagOf(Sender));
    ShowDesigner();
}

void TForm1::ThinTrackBar1Change(QObject *)
{
    // Positions without a word leave the label's last text in place.
    if (const auto word = IntensityWord(ThinTrackBar1->value())) {
        Label6->setText(Text(*word));
        FitToText(Label6);
    }
}

void TForm1::ButtonCycleClick(QObject *)
{
    const MaximumReading read = ReadMaximum(Edit1->text().toStdString());
    // An unreadable entry shows the reader's own message and builds nothing.
    if (!read.maximum) {
        gravix::showDefaultErrorBox(QString::fromStdString(read.error));
        return;
    }
    const auto intensity = static_cast<Intensity>(ThinTrackBar1->value());
    SettingTables.BuildCycle(Cycle, *read.maximum, Designer.CurrentSpringCount(),
                             Designer.CurrentGrip(), intensity, gravix::decimalSeparator());

    try {
        // Freed on every way out, also when showing fails.
        auto preview = std::make_unique<TForm2>([this] { return DrawCyclePage(Cycle); }, this);
        previewShower_(*preview);
    } catch (...) {
        // Any exception from building or showing the preview ends in one generic message, and the
        // unique_ptr has already freed the window.
        gravix::showErrorMessage(this, QStringLiteral("Something went wrong."));
    }
}

void TForm1::ButtonAboutClick(QObject *)
{
    gravix::showAboutBox(gravix::AboutLayout::RoutineDesigner, nullptr, this);
}

void TForm1::Exit1Click(QObject *)
{
    close();
}

}  // namespace tsgxroutine

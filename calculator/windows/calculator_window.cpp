#include "calculator_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

#include "bevel_panel.h"
#include "click_label.h"
#include "thin_slider.h"
#include "about_box.h"
#include "application_frame.h"
#include "colors.h"
#include "form_kit.h"
#include "numeric_edit.h"
#include "number_text.h"
#include "qt_colors.h"
#include "qt_text.h"
#include "radio_group_keys.h"
#include "screen_centring.h"
#include "speed_button_pictures.h"
#include "toggle_group.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kFormColor = 0x00FBF2C4;
constexpr gravix::BgrColor kEditColor = 0x00F4E2D7;
constexpr gravix::BgrColor kPanelColor = 0x00C5A90E;

const gravix::Look kFormFont{.face = QStringLiteral("Trebuchet MS"), .pixels = 11};
const gravix::Look kSpringLook{.face = QStringLiteral("Tahoma"), .pixels = 16};
const gravix::Look kTensionLook{.face = QStringLiteral("Tahoma"), .pixels = 19, .text = gravix::kMaroon};
const gravix::Look kEditLook{.face = QStringLiteral("Tahoma"), .pixels = 16, .text = gravix::kNavy};
const gravix::Look kPositionLook{.face = QStringLiteral("Tahoma"), .pixels = 11,
                                 .text = gravix::kBlue, .background = gravix::kAqua};
const gravix::Look kListLook{.face = QStringLiteral("Tahoma"), .pixels = 11, .text = gravix::kNavy};

constexpr int kEditMaxLength = 3;
constexpr int kListItemHeight = 13;
constexpr int kSliderMinimum = 1;

// The four picture buttons share a row under the spring labels.
constexpr int kPictureRow = 229;
constexpr int kPictureButtonSide = 22;
constexpr QSize kPictureSize(16, 16);
constexpr int kToggleSide = 22;

// Radio items spread evenly down the group's client area below its caption,
// as a radio group lays them out.
constexpr int kRadioTop = 16;
constexpr int kRadioBottomMargin = 4;
constexpr int kRadioSideMargin = 8;
constexpr int kRadioHeight = 18;

template <std::size_t N>
QGroupBox *makeRadioGroup(QWidget *parent, const char *name, QRect place, const QString &caption,
                          std::array<QRadioButton *, N> &items,
                          const std::array<const char *, N> &captions, std::size_t selected)
{
    auto *group = gravix::makeGroupBox(parent, name, place, caption);
    const int itemHeight = (place.height() - kRadioTop - kRadioBottomMargin) / int(N);
    for (std::size_t i = 0; i < N; ++i) {
        items[i] = new QRadioButton(QString::fromLatin1(captions[i]), group);
        items[i]->setObjectName(group->objectName() + QStringLiteral("Item") + captions[i]);
        items[i]->setGeometry(kRadioSideMargin,
                              kRadioTop + int(i) * itemHeight + (itemHeight - kRadioHeight) / 2,
                              place.width() - 2 * kRadioSideMargin, kRadioHeight);
    }
    items[selected]->setChecked(true);
    return group;
}

QToolButton *makePictureButton(QWidget *parent, const char *name, int left, const QPixmap &picture,
                               const QString &tip)
{
    auto *button = gravix::makeToolButton(
        parent, name, QRect(left, kPictureRow, kPictureButtonSide, kPictureButtonSide));
    button->setIcon(QIcon(picture));
    button->setIconSize(kPictureSize);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

// A row of toggle buttons that behave as one set of radio buttons; the group
// reports the id of the one pressed.
TToggleGroup *makeToggleGroup(QWidget *owner, QWidget *panel, int firstId,
                              const std::vector<QPoint> &places,
                              const std::vector<QString> &captions, const QString &accessiblePrefix)
{
    auto *group = new TToggleGroup(owner);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int id = firstId + int(i);
        const QByteArray name = QStringLiteral("SpeedButton%1").arg(id).toLatin1();
        auto *b = gravix::makeToolButton(panel, name.constData(),
                                         QRect(places[i], QSize(kToggleSide, kToggleSide)), captions[i]);
        b->setAccessibleName(accessiblePrefix + captions[i]);
        b->setCheckable(true);
        // The first starts down; set before it joins the group, so that it
        // is not taken for a choice.
        b->setChecked(i == 0);
        group->addButton(b, id);
    }
    return group;
}

// A raised panel in the panel colour, named for a screen reader by its tool tip.
gravix::BevelPanel *makeTippedPanel(QWidget *parent, const char *name, QRect place, const QString &tip)
{
    auto *panel = gravix::makePanel(parent, name, place, kPanelColor);
    panel->setToolTip(tip);
    panel->setAccessibleName(tip);
    return panel;
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, gravix::fixedMainWindowFlags()), state_(gravix::decimalSeparator())
{
    setObjectName(QStringLiteral("Form1"));
    gravix::setWindowColor(this, kFormColor);
    gravix::applyLook(this, kFormFont);

    SpringGroup1 = makeRadioGroup<3>(this, "SpringGroup1", {8, 8, 100, 97},
                                     QStringLiteral(" Spring Count "), SpringItems, {"1", "2", "3"},
                                     std::size_t(kInitialSpringCount - 1));
    GripGroup2 = makeRadioGroup<2>(this, "GripGroup2", {117, 8, 100, 97},
                                   QStringLiteral(" Grip Position "), GripItems, {"Inner", "Outer"}, 0);

    SpringPosLabel = gravix::makeLabel(this, "SpringPosLabel", {18, 113, 79, 16},
                                       QStringLiteral("Spring Positions"));
    Spring1Label = gravix::makeLabel(this, "Spring1Label", {39, 135, 36, 20}, {}, kSpringLook, Qt::AlignCenter);
    Spring2Label = gravix::makeLabel(this, "Spring2Label", {39, 163, 36, 20}, {}, kSpringLook, Qt::AlignCenter);
    Spring3Label = gravix::makeLabel(this, "Spring3Label", {39, 191, 36, 20}, {}, kSpringLook, Qt::AlignCenter);
    ResultLabel = gravix::makeLabel(this, "ResultLabel", {125, 113, 86, 16}, {}, {},
                                    Qt::AlignHCenter | Qt::AlignTop);

    TensionResult = new gravix::ClickLabel({}, this);
    TensionResult->setObjectName(QStringLiteral("TensionResult"));
    TensionResult->setGeometry(117, 133, 100, 32);
    TensionResult->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gravix::applyLook(TensionResult, kTensionLook);
    TensionResult->setCursor(Qt::UpArrowCursor);
    TensionResult->setToolTip(QStringLiteral("Click here to enter a value."));

    Edit1 = new gravix::NumericEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Wanted tension"));
    Edit1->setGeometry(148, 135, 41, 27);
    Edit1->setMaxLength(kEditMaxLength);
    gravix::applyLook(Edit1, kEditLook);
    gravix::setBaseColor(Edit1, kEditColor);
    Edit1->setText(gravix::toQString(state_.EditText()));

    Button1 = gravix::makeButton(this, "Button1", {126, 169, 91, 22}, QStringLiteral("&Find Settings"));
    Button3 = gravix::makeButton(this, "Button3", {126, 199, 91, 22}, QStringLiteral("&Show List"));
    ButtonAbout = gravix::makeButton(this, "ButtonAbout", {126, 229, 91, 22}, QStringLiteral("&About"),
                                     {}, gravix::TabStop::No);

    SpeedButtonCenter = makePictureButton(this, "SpeedButtonCenter", 8, CentreLinesPicture(),
                                          QStringLiteral("Center Calculator"));
    SpeedButtonDateTime = makePictureButton(this, "SpeedButtonDateTime", 36, CalendarClockPicture(),
                                            QStringLiteral("Date and Time"));
    SpeedButtonP1 = makePictureButton(this, "SpeedButtonP1", 64, LinedSheetPicture(),
                                      QStringLiteral("Percentages"));
    SpeedButtonConv = makePictureButton(this, "SpeedButtonConv", 92, PocketCalculatorPicture(),
                                        QStringLiteral("Conversion"));

    TrackBar1 = new gravix::ThinSlider(this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setAccessibleName(QStringLiteral("Settings by tension"));
    TrackBar1->setGeometry(8, 256, 254, 41);
    TrackBar1->setMinimum(kSliderMinimum);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(1);
    TrackBar1->setSingleStep(1);

    PanelTrack = makeTippedPanel(this, "PanelTrack", {228, 8, 34, 137}, QStringLiteral("PageSize Setting"));
    auto *pageGroup = makeToggleGroup(this, PanelTrack, 7, {{6, 6}, {6, 32}, {6, 58}, {6, 84}},
                                      {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
                                       QStringLiteral("10")},
                                      QStringLiteral("Page size "));
    for (std::size_t i = 0; i < PageSizeButtons.size(); ++i)
        PageSizeButtons[i] = qobject_cast<QToolButton *>(pageGroup->buttons().at(qsizetype(i)));
    tbPosLabel = gravix::makeLabel(PanelTrack, "tbPosLabel", {2, 116, 30, 15}, {}, kPositionLook,
                                   Qt::AlignCenter);
    tbPosLabel->setToolTip(QStringLiteral("TrackBar Position"));

    ListBox1 = new TChoiceList(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Tension list"));
    ListBox1->setGeometry(272, 8, 82, 345);
    gravix::applyLook(ListBox1, kListLook);
    gravix::setBaseColor(ListBox1, kEditColor);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setStyleSheet(
        QStringLiteral("QListWidget::item { height: %1px; padding: 0px; }").arg(kListItemHeight));

    Panel1 = makeTippedPanel(this, "Panel1", {8, 311, 254, 42}, QStringLiteral("Tension List Setting"));
    auto *rangeGroup = makeToggleGroup(this, Panel1, 1, {{6, 10}, {34, 10}, {63, 10}, {91, 10}, {120, 10}, {149, 10}},
                                       {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                                       QStringLiteral("List range "));
    for (std::size_t i = 0; i < RangeButtons.size(); ++i)
        RangeButtons[i] = qobject_cast<QToolButton *>(rangeGroup->buttons().at(qsizetype(i)));
    Button2 = gravix::makeButton(Panel1, "Button2", {188, 10, 60, 22}, QStringLiteral("&Hide List"), {},
                                 gravix::TabStop::No);

    // Keyboard order: slider, spring count, grip, edit, Find Settings, list, Show List.
    QWidget *order[] = {TrackBar1, SpringItems[0], SpringItems[1], SpringItems[2], GripItems[0],
                        GripItems[1], Edit1, Button1, ListBox1, Button3};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(pageGroup, &TToggleGroup::chosen, this, &TForm1::PageSizeButtonClick);
    connect(rangeGroup, &TToggleGroup::chosen, this, &TForm1::RangeButtonClick);
    new TRadioGroupKeys({SpringItems.begin(), SpringItems.end()}, this);
    new TRadioGroupKeys({GripItems.begin(), GripItems.end()}, this);

    wireStateEvents();
    wireToolButtons();
    wireKeyboard();
    describeForScreenReaders();

    gravix::centreOnFirstShow(this);
    FormCreate();
    // First in the keyboard order: it takes the focus when the window first shows.
    TrackBar1->setFocus();
}

void TForm1::wireStateEvents()
{
    // The radio groups have no handler: the choice waits for the next build.
    for (auto *item : SpringItems)
        connect(item, &QRadioButton::toggled, this, [this, item](bool on) {
            if (on)
                state_.ChooseSpringCount(
                    gravix::readInteger(item->text().toStdString()).value_or(kInitialSpringCount));
        });
    for (auto *item : GripItems)
        connect(item, &QRadioButton::toggled, this, [this, item](bool on) {
            if (on)
                state_.ChooseGrip(gravix::gripFromExactText(item->text().toStdString()));
        });
    connect(TensionResult, &gravix::ClickLabel::clicked, this, &TForm1::TensionResultClick);
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString &text) { state_.EditChanged(text.toStdString()); });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ButtonAbout, &QPushButton::clicked, this, &TForm1::ButtonAboutClick);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(TrackBar1, &gravix::ThinSlider::focusEntered, this, &TForm1::TrackBar1Enter);
    // Only the user's choice of an item counts; the focus arriving in the list
    // makes a row current too, and must leave the edit and the state alone.
    connect(ListBox1, &TChoiceList::chosen, this, &TForm1::SelectTension);
}

// ---------------------------------------------------------------------------
// Showing the state

QWidget *TForm1::controlFor(StateControl control) const
{
    switch (control) {
    case StateControl::TrackBar: return TrackBar1;
    case StateControl::PageSizePanel: return PanelTrack;
    case StateControl::TensionResult: return TensionResult;
    case StateControl::Edit: return Edit1;
    case StateControl::FindSettings: return Button1;
    case StateControl::ShowList: return Button3;
    case StateControl::List: return ListBox1;
    case StateControl::ListPanel: return Panel1;
    }
    return nullptr;
}

void TForm1::renderVisibility()
{
    // Hide before show: a control that hides with the focus hands it on along
    // the keyboard order, never to one that is about to appear.
    for (StateControl control : kStateControls)
        if (!state_.Shows(control))
            controlFor(control)->hide();
    if (!state_.Shows(StateControl::Edit))
        Edit1->lower();
    for (StateControl control : kStateControls)
        if (state_.Shows(control))
            controlFor(control)->show();
    // The edit sits where the shown tension does; it goes in front while shown.
    if (state_.Shows(StateControl::Edit))
        Edit1->raise();
}

void TForm1::render()
{
    renderVisibility();
    const ClientSize client = state_.Client();
    setFixedSize(client.width, client.height);
    setWindowTitle(QString::fromLatin1(state_.Caption().c_str()));
    ResultLabel->setText(gravix::toQString(state_.ResultText()));

    tbPosLabel->setText(gravix::toQString(state_.PositionText()));
    TensionResult->setText(gravix::toQString(state_.ShownTension()));
    QLabel *springLabels[] = {Spring1Label, Spring2Label, Spring3Label};
    for (std::size_t i = 0; i < std::size(springLabels); ++i)
        springLabels[i]->setText(gravix::toQString(state_.SpringTexts()[i]));
    {
        // The state already holds what a position change would show.
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setMaximum(state_.SliderMaximum());
        TrackBar1->setValue(state_.SliderPosition());
        TrackBar1->setPageStep(state_.PageStep());
    }
    if (shownEditWrites_ != state_.EditWrites()) {
        shownEditWrites_ = state_.EditWrites();
        Edit1->setText(gravix::toQString(state_.EditText()));
    }
    if (shownListFills_ != state_.ListFills()) {
        shownListFills_ = state_.ListFills();
        FillTensionList();
    }
}

void TForm1::FillTensionList()
{
    ListBox1->clear();
    for (const std::string &item : state_.ListItems())
        ListBox1->addItem(gravix::toQString(item));
}

void TForm1::showState()
{
    const FocusMove focus = state_.Focus();
    render();
    // Giving the slider the focus from another control takes it up (TrackBar1Enter).
    if (focus == FocusMove::Slider) {
        TrackBar1->setFocus();
        // A window that is not the active one gets no focus events (a screen
        // reader pressed the button, another window had the keyboard): the
        // slider is taken up here, as its focus arriving would have done.
        if (!isActiveWindow())
            TrackBar1Enter();
    } else if (focus == FocusMove::Edit) {
        // As any edit box taking the focus: its text selected, so typing replaces it.
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

// ---------------------------------------------------------------------------
// Handlers: each forwards its event and shows the result.

void TForm1::FormCreate() { showState(); }

void TForm1::TrackBar1Enter()
{
    state_.TakeUpSlider();
    showState();
}

void TForm1::TrackBar1Change()
{
    state_.MoveSlider(TrackBar1->value());
    showState();
}

void TForm1::TensionResultClick()
{
    state_.ClickTension();
    showState();
}

void TForm1::Button1Click()
{
    // The entry controls go before the typed text is read; the focus leaving
    // them may land in the list, which is no choice of an item.
    Edit1->hide();
    Button1->hide();
    state_.FindSettings();
    showState();
}

void TForm1::Button3Click()
{
    state_.ShowList();
    showState();
}

void TForm1::Button2Click()
{
    state_.HideList();
    showState();
}

void TForm1::SelectTension()
{
    state_.ChooseListItem(ListBox1->currentRow());
    showState();
}

void TForm1::RangeButtonClick(int button)
{
    state_.ChooseRange(button);
    showState();
}

void TForm1::PageSizeButtonClick(int button)
{
    state_.ChoosePageSize(button);
    showState();
}

void TForm1::ButtonAboutClick() { gravix::showAboutBox(gravix::AboutLayout::Calculator, this); }

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (clickOnKey(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace tsgxcalc

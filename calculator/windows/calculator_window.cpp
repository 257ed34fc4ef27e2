/*
 * Builds the calculator's main window and keeps it in step with the state object state_. The
 * constructor places each control at fixed coordinates, gives it the object names that context
 * help looks up, and then wires signals. Each user action calls one state_ method and then
 * showState. showState reads the pending focus move, has render copy visibility, window size,
 * captions, texts and the slider range from state_, and then moves the focus. The edit text and
 * the list are rewritten only when the state's write and fill counters change, so unrelated
 * updates leave typing and the list's current row alone.
 */
#include "calculator_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "about_box.h"
#include "application_frame.h"
#include "bevel_panel.h"
#include "button_keys.h"
#include "choice_list.h"
#include "click_label.h"
#include "colors.h"
#include "form_kit.h"
#include "number_text.h"
#include "numeric_edit.h"
#include "qt_colors.h"
#include "qt_text.h"
#include "radio_group_keys.h"
#include "screen_centring.h"
#include "thin_slider.h"
#include "toggle_group.h"
#include "tool_button_pictures.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kWindowColor = 0x00FBF2C4;
constexpr gravix::BgrColor kEditColor = 0x00F4E2D7;
constexpr gravix::BgrColor kPanelColor = 0x00C5A90E;

const gravix::Look kWindowFont{.face = QStringLiteral("Trebuchet MS"), .pixels = 11};
const gravix::Look kSpringLook{.face = QStringLiteral("Tahoma"), .pixels = 16};
const gravix::Look kTensionLook{.face = QStringLiteral("Tahoma"), .pixels = 19, .text = gravix::kMaroon};
const gravix::Look kEditLook{.face = QStringLiteral("Tahoma"), .pixels = 16, .text = gravix::kNavy};
const gravix::Look kPositionLook{.face = QStringLiteral("Tahoma"), .pixels = 11,
                                 .text = gravix::kBlue, .background = gravix::kAqua};
const gravix::Look kListLook{.face = QStringLiteral("Tahoma"), .pixels = 11, .text = gravix::kNavy};

constexpr int kEditMaxLength = 3;
// The row height is forced through the style sheet; together with uniform item sizes, every row
// measures the same.
constexpr int kListItemHeight = 13;
// Slider positions start at 1; the maximum and the page step come from the state in render.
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

// A group box of radio items named <prefix>Group, its items <prefix><caption>.
template <std::size_t N>
QGroupBox *makeRadioGroup(QWidget *parent, const QString &prefix, QRect place, const QString &caption,
                          std::array<QRadioButton *, N> &items,
                          const std::array<const char *, N> &captions, std::size_t selected)
{
    // The group's name is the prefix plus "Group": "springCount" becomes "springCountGroup", a
    // name the help table knows.
    const QByteArray name = (prefix + QStringLiteral("Group")).toLatin1();
    auto *group = gravix::makeGroupBox(parent, name.constData(), place, caption);
    // The client height below the caption is split evenly. For the spring-count group, (97 - 16 -
    // 4) / 3 = 25 pixels per slot, and each 18-pixel item sits (25 - 18) / 2 = 3 pixels into its
    // slot.
    const int itemHeight = (place.height() - kRadioTop - kRadioBottomMargin) / int(N);
    for (std::size_t i = 0; i < N; ++i) {
        items[i] = new QRadioButton(QString::fromLatin1(captions[i]), group);
        // Item names such as "springCount1" or "gripPositionInner" have no help context of their
        // own; help finds one through the group above them.
        items[i]->setObjectName(prefix + QString::fromLatin1(captions[i]));
        items[i]->setGeometry(kRadioSideMargin,
                              kRadioTop + int(i) * itemHeight + (itemHeight - kRadioHeight) / 2,
                              place.width() - 2 * kRadioSideMargin, kRadioHeight);
    }
    // selected must be below N. This check fires toggled before wireStateEvents connects the
    // items, so the state is not told of the starting choice.
    items[selected]->setChecked(true);
    return group;
}

QToolButton *makePictureButton(QWidget *parent, const char *name, int left, const QPixmap &picture,
                               const QString &tip)
{
    // All four picture buttons share the row at kPictureRow; the callers place them 28 pixels
    // apart, at x = 8, 36, 64 and 92.
    auto *button = gravix::makeToolButton(
        parent, name, QRect(left, kPictureRow, kPictureButtonSide, kPictureButtonSide));
    button->setIcon(QIcon(picture));
    button->setIconSize(kPictureSize);
    button->setToolTip(tip);
    // The tool tip also serves as the name a screen reader reads.
    button->setAccessibleName(tip);
    return button;
}

// A row of toggle buttons, named <prefix><caption>Button, that behave as one
// set of radio buttons; the group reports the number (from 1) of the one
// pressed.
template <std::size_t N>
ToggleGroup *makeToggleGroup(QWidget *owner, QWidget *panel, const QString &prefix,
                             const std::array<QPoint, N> &places, const std::array<QString, N> &captions,
                             const QString &accessiblePrefix, std::array<QToolButton *, N> &buttons)
{
    auto *group = new ToggleGroup(owner);
    for (std::size_t i = 0; i < N; ++i) {
        // Names such as "listRange1Button", built from the prefix, the caption and "Button".
        const QByteArray name = (prefix + captions[i] + QStringLiteral("Button")).toLatin1();
        auto *b = gravix::makeToolButton(panel, name.constData(),
                                         QRect(places[i], QSize(kToggleSide, kToggleSide)), captions[i]);
        b->setAccessibleName(accessiblePrefix + captions[i]);
        b->setCheckable(true);
        // The first starts down; set before it joins the group, so that it
        // is not taken for a choice.
        b->setChecked(i == 0);
        // Ids start at 1, which is the number the group's chosen signal reports to the handlers.
        group->addButton(b, int(i) + 1);
        buttons[i] = b;
    }
    return group;
}

// A raised panel in the panel colour that holds a row of toggle buttons,
// named for a screen reader by its tool tip.
gravix::BevelPanel *makeTogglePanel(QWidget *parent, const char *name, QRect place, const QString &tip)
{
    auto *panel = gravix::makePanel(parent, name, place, kPanelColor);
    panel->setToolTip(tip);
    panel->setAccessibleName(tip);
    return panel;
}

}  // namespace

// state_ is built with the user's decimal separator, which its number texts use from the start.
CalculatorWindow::CalculatorWindow(CalculatorServices services, QWidget *parent)
    : QWidget(parent, gravix::fixedMainWindowFlags()), services_(std::move(services)),
      state_(gravix::decimalSeparator())
{
    setObjectName(QStringLiteral("calculatorWindow"));
    gravix::setWindowColor(this, kWindowColor);
    gravix::applyLook(this, kWindowFont);

    // The item checked first follows the initial spring count: count 1 is item 0.
    springCountGroup_ = makeRadioGroup<3>(this, QStringLiteral("springCount"), {8, 8, 100, 97},
                                          QStringLiteral(" Spring Count "), springCountItems_, {"1", "2", "3"},
                                          std::size_t(kInitialSpringCount - 1));
    gripPositionGroup_ = makeRadioGroup<2>(this, QStringLiteral("gripPosition"), {117, 8, 100, 97},
                                           QStringLiteral(" Grip Position "), gripPositionItems_,
                                           {"Inner", "Outer"}, 0);

    springPositionsLabel_ = gravix::makeLabel(this, "springPositionsLabel", {18, 113, 79, 16},
                                              QStringLiteral("Spring Positions"));
    springPositionLabels_ = {
        gravix::makeLabel(this, "firstSpringPositionLabel", {39, 135, 36, 20}, {}, kSpringLook, Qt::AlignCenter),
        gravix::makeLabel(this, "secondSpringPositionLabel", {39, 163, 36, 20}, {}, kSpringLook, Qt::AlignCenter),
        gravix::makeLabel(this, "thirdSpringPositionLabel", {39, 191, 36, 20}, {}, kSpringLook, Qt::AlignCenter)};
    tensionCaptionLabel_ = gravix::makeLabel(this, "tensionCaptionLabel", {125, 113, 86, 16}, {}, {},
                                             Qt::AlignHCenter | Qt::AlignTop);

    // A label that reports clicks. Clicking the shown tension switches to entering a value,
    // through onShownTensionClicked.
    shownTensionLabel_ = new gravix::ClickLabel({}, this);
    shownTensionLabel_->setObjectName(QStringLiteral("shownTensionLabel"));
    shownTensionLabel_->setGeometry(117, 133, 100, 32);
    shownTensionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gravix::applyLook(shownTensionLabel_, kTensionLook);
    shownTensionLabel_->setCursor(Qt::UpArrowCursor);
    shownTensionLabel_->setToolTip(QStringLiteral("Click here to enter a value."));

    wantedTensionEdit_ = new gravix::NumericEdit(this);
    wantedTensionEdit_->setObjectName(QStringLiteral("wantedTensionEdit"));
    wantedTensionEdit_->setAccessibleName(QStringLiteral("Wanted tension"));
    // The edit takes the same place as the shown tension label; renderVisibility raises or lowers
    // it depending on which one the state shows.
    wantedTensionEdit_->setGeometry(148, 135, 41, 27);
    wantedTensionEdit_->setMaxLength(kEditMaxLength);
    gravix::applyLook(wantedTensionEdit_, kEditLook);
    gravix::setBaseColor(wantedTensionEdit_, kEditColor);
    wantedTensionEdit_->setText(gravix::toQString(state_.editText()));

    findSettingsButton_ = gravix::makeButton(this, "findSettingsButton", {126, 169, 91, 22},
                                             QStringLiteral("&Find Settings"));
    showListButton_ = gravix::makeButton(this, "showListButton", {126, 199, 91, 22}, QStringLiteral("&Show List"));
    // TabStop::No leaves About out of the Tab order; its mnemonic "&About" still reaches it.
    aboutButton_ = gravix::makeButton(this, "aboutButton", {126, 229, 91, 22}, QStringLiteral("&About"), {},
                                      gravix::TabStop::No);

    centreButton_ = makePictureButton(this, "centreButton", 8, centreLinesPicture(),
                                      QStringLiteral("Center Calculator"));
    dateTimeButton_ = makePictureButton(this, "dateTimeButton", 36, calendarClockPicture(),
                                        QStringLiteral("Date and Time"));
    percentagesButton_ = makePictureButton(this, "percentagesButton", 64, linedSheetPicture(),
                                           QStringLiteral("Percentages"));
    conversionButton_ = makePictureButton(this, "conversionButton", 92, pocketCalculatorPicture(),
                                          QStringLiteral("Conversion"));

    tensionSlider_ = new gravix::ThinSlider(this);
    tensionSlider_->setObjectName(QStringLiteral("tensionSlider"));
    tensionSlider_->setAccessibleName(QStringLiteral("Settings by tension"));
    // Ticks on both sides at every position and a single step of 1, so each arrow key press moves
    // by one setting.
    tensionSlider_->setGeometry(8, 256, 254, 41);
    tensionSlider_->setMinimum(kSliderMinimum);
    tensionSlider_->setTickPosition(QSlider::TicksBothSides);
    tensionSlider_->setTickInterval(1);
    tensionSlider_->setSingleStep(1);

    pageSizePanel_ = makeTogglePanel(this, "pageSizePanel", {228, 8, 34, 137}, QStringLiteral("PageSize Setting"));
    // Page-size captions come from pageSizeForButton, so each button shows the step it sets.
    std::array<QString, kPageSizeCount> pageSizeCaptions;
    for (std::size_t i = 0; i < pageSizeCaptions.size(); ++i)
        pageSizeCaptions[i] = QString::number(pageSizeForButton(int(i) + 1));
    auto *pageSizeGroup = makeToggleGroup<kPageSizeCount>(
        this, pageSizePanel_, QStringLiteral("pageSize"), {{{6, 6}, {6, 32}, {6, 58}, {6, 84}}}, pageSizeCaptions,
        QStringLiteral("Page size "), pageSizeButtons_);
    sliderPositionLabel_ = gravix::makeLabel(pageSizePanel_, "sliderPositionLabel", {2, 116, 30, 15}, {},
                                             kPositionLook, Qt::AlignCenter);
    sliderPositionLabel_->setToolTip(QStringLiteral("TrackBar Position"));

    // ChoiceList's chosen signal is connected in wireStateEvents in place of a current-row change,
    // which focus alone can cause.
    tensionList_ = new ChoiceList(this);
    tensionList_->setObjectName(QStringLiteral("tensionList"));
    tensionList_->setAccessibleName(QStringLiteral("Tension list"));
    tensionList_->setGeometry(272, 8, 82, 345);
    gravix::applyLook(tensionList_, kListLook);
    gravix::setBaseColor(tensionList_, kEditColor);
    tensionList_->setUniformItemSizes(true);
    tensionList_->setStyleSheet(
        QStringLiteral("QListWidget::item { height: %1px; padding: 0px; }").arg(kListItemHeight));

    tensionListPanel_ = makeTogglePanel(this, "tensionListPanel", {8, 311, 254, 42},
                                        QStringLiteral("Tension List Setting"));
    std::array<QString, kListRangeCount> rangeCaptions;
    for (std::size_t i = 0; i < rangeCaptions.size(); ++i)
        rangeCaptions[i] = QString::number(i + 1);
    auto *listRangeGroup = makeToggleGroup<kListRangeCount>(
        this, tensionListPanel_, QStringLiteral("listRange"),
        {{{6, 10}, {34, 10}, {63, 10}, {91, 10}, {120, 10}, {149, 10}}}, rangeCaptions,
        QStringLiteral("List range "), listRangeButtons_);
    hideListButton_ = gravix::makeButton(tensionListPanel_, "hideListButton", {188, 10, 60, 22},
                                         QStringLiteral("&Hide List"), {}, gravix::TabStop::No);

    // setTabOrder chains each pair in turn, so Tab runs slider, spring items, grip items, edit,
    // Find Settings, list and Show List. The picture buttons, the toggle buttons, About and Hide
    // List are left out of this chain.
    QWidget *keyboardOrder[] = {tensionSlider_,         springCountItems_[0],  springCountItems_[1],
                                springCountItems_[2],   gripPositionItems_[0], gripPositionItems_[1],
                                wantedTensionEdit_,     findSettingsButton_,   tensionList_,
                                showListButton_};
    for (std::size_t i = 0; i + 1 < std::size(keyboardOrder); ++i)
        setTabOrder(keyboardOrder[i], keyboardOrder[i + 1]);
    // A focused button is pressed by Enter as well as Space.
    for (QPushButton *button : {findSettingsButton_, showListButton_, aboutButton_, hideListButton_})
        gravix::enterPressesWhenFocused(button);

    connect(pageSizeGroup, &ToggleGroup::chosen, this, &CalculatorWindow::onPageSizeChosen);
    connect(listRangeGroup, &ToggleGroup::chosen, this, &CalculatorWindow::onListRangeChosen);
    // One RadioGroupKeys for each radio group, given that group's items.
    new RadioGroupKeys({springCountItems_.begin(), springCountItems_.end()}, this);
    new RadioGroupKeys({gripPositionItems_.begin(), gripPositionItems_.end()}, this);

    // The wiring comes after all controls exist, since each step reaches the members created
    // above.
    wireStateEvents();
    wireToolButtons();
    wireContextHelp();
    wireKeyboard();
    describeForScreenReaders();

    gravix::centreOnFirstShow(this);
    // The first render sets the window size, caption, visibility and texts from the state, and
    // applies any pending focus move.
    showState();
    // First in the keyboard order: it takes the focus when the window first shows.
    tensionSlider_->setFocus();
}

void CalculatorWindow::wireStateEvents()
{
    // The radio groups have no handler: the choice waits for the next build.
    for (auto *item : springCountItems_)
        connect(item, &QRadioButton::toggled, this, [this, item](bool on) {
            // toggled fires for the item turned off as well; only the one turned on reaches the
            // state. A caption that does not read as a number falls back to kInitialSpringCount.
            if (on)
                state_.chooseSpringCount(
                    gravix::readInteger(item->text().toStdString()).value_or(kInitialSpringCount));
        });
    for (auto *item : gripPositionItems_)
        connect(item, &QRadioButton::toggled, this, [this, item](bool on) {
            if (on)
                state_.chooseGrip(gravix::gripFromExactText(item->text().toStdString()));
        });
    connect(shownTensionLabel_, &gravix::ClickLabel::clicked, this, &CalculatorWindow::onShownTensionClicked);
    connect(wantedTensionEdit_, &QLineEdit::textChanged, this,
            [this](const QString &text) { state_.editChanged(text.toStdString()); });
    connect(findSettingsButton_, &QPushButton::clicked, this, &CalculatorWindow::onFindSettingsClicked);
    connect(showListButton_, &QPushButton::clicked, this, &CalculatorWindow::onShowListClicked);
    connect(hideListButton_, &QPushButton::clicked, this, &CalculatorWindow::onHideListClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &CalculatorWindow::onAboutClicked);
    // valueChanged fires for keys, mouse and code alike; render blocks the signal while it sets
    // the slider itself.
    connect(tensionSlider_, &QSlider::valueChanged, this, &CalculatorWindow::onSliderMoved);
    connect(tensionSlider_, &gravix::ThinSlider::focusEntered, this, &CalculatorWindow::onSliderFocusEntered);
    // Only the user's choice of an item counts; the focus arriving in the list
    // makes a row current too, and must leave the edit and the state alone.
    connect(tensionList_, &ChoiceList::chosen, this, &CalculatorWindow::onListItemChosen);
}

// ---------------------------------------------------------------------------
// Showing the state

QWidget *CalculatorWindow::controlFor(StateControl control) const
{
    // Maps each state control to the widget that shows it.
    switch (control) {
    case StateControl::Slider: return tensionSlider_;
    case StateControl::PageSizePanel: return pageSizePanel_;
    case StateControl::ShownTension: return shownTensionLabel_;
    case StateControl::WantedTensionEdit: return wantedTensionEdit_;
    case StateControl::FindSettingsButton: return findSettingsButton_;
    case StateControl::ShowListButton: return showListButton_;
    case StateControl::TensionList: return tensionList_;
    case StateControl::TensionListPanel: return tensionListPanel_;
    }
    return nullptr;
}

void CalculatorWindow::renderVisibility()
{
    // Hide before show: a control that hides with the focus hands it on along
    // the keyboard order, never to one that is about to appear.
    for (StateControl control : kStateControls)
        if (!state_.shows(control))
            controlFor(control)->hide();
    // Lowered while hidden, so it stays behind the shown tension label that shares its place.
    if (!state_.shows(StateControl::WantedTensionEdit))
        wantedTensionEdit_->lower();
    for (StateControl control : kStateControls)
        if (state_.shows(control))
            controlFor(control)->show();
    // The edit sits where the shown tension does; it goes in front while shown.
    if (state_.shows(StateControl::WantedTensionEdit))
        wantedTensionEdit_->raise();
}

void CalculatorWindow::render()
{
    renderVisibility();
    const ClientSize client = state_.clientSize();
    // The window size comes from the state, so it changes only when the state's client size does,
    // for instance as the list shows or hides.
    setFixedSize(client.width, client.height);
    // The caption's bytes are read as Latin-1.
    setWindowTitle(QString::fromLatin1(state_.caption().c_str()));
    tensionCaptionLabel_->setText(gravix::toQString(state_.resultText()));

    sliderPositionLabel_->setText(gravix::toQString(state_.positionText()));
    shownTensionLabel_->setText(gravix::toQString(state_.shownTension()));
    for (std::size_t i = 0; i < springPositionLabels_.size(); ++i)
        springPositionLabels_[i]->setText(gravix::toQString(state_.springTexts()[i]));
    {
        // The state already holds what a position change would show.
        const QSignalBlocker quiet(tensionSlider_);
        // The maximum goes before the value: setValue clamps to the current range, so a new
        // position of 15 under an old maximum of 10 would otherwise land on 10.
        tensionSlider_->setMaximum(state_.sliderMaximum());
        tensionSlider_->setValue(state_.sliderPosition());
        tensionSlider_->setPageStep(state_.pageStep());
    }
    // The counter changes only when the state itself rewrote the edit, so the user's cursor and
    // selection survive other renders.
    if (shownEditWrites_ != state_.editWrites()) {
        shownEditWrites_ = state_.editWrites();
        wantedTensionEdit_->setText(gravix::toQString(state_.editText()));
    }
    if (shownListFills_ != state_.listFills()) {
        shownListFills_ = state_.listFills();
        // A refill clears the list first, which drops its current row; it happens only when
        // listFills moves.
        fillTensionList();
    }
}

void CalculatorWindow::fillTensionList()
{
    tensionList_->clear();
    for (const std::string &item : state_.listItems())
        tensionList_->addItem(gravix::toQString(item));
}

void CalculatorWindow::showState()
{
    // The focus move is read before rendering and applied afterwards, once its target control has
    // been made visible.
    const FocusMove focus = state_.focus();
    render();
    // Giving the slider the focus from another control takes it up (onSliderFocusEntered).
    if (focus == FocusMove::Slider) {
        // When the focus comes from another control, this raises focusEntered, which takes the
        // slider up and calls showState once more.
        tensionSlider_->setFocus();
        // A window that is not the active one gets no focus events (a screen
        // reader pressed the button, another window had the keyboard): the
        // slider is taken up here, as its focus arriving would have done.
        if (!isActiveWindow())
            onSliderFocusEntered();
    } else if (focus == FocusMove::Edit) {
        // As any edit box taking the focus: its text selected, so typing replaces it.
        wantedTensionEdit_->setFocus();
        wantedTensionEdit_->selectAll();
    }
}

// ---------------------------------------------------------------------------
// Handlers

void CalculatorWindow::onSliderFocusEntered()
{
    // The state learns the slider has the focus; showState then shows what that changes.
    state_.takeUpSlider();
    showState();
}

void CalculatorWindow::onSliderMoved()
{
    // The position is read from the slider itself; render sets it with signals blocked, so only
    // moves made by the user arrive here.
    state_.moveSlider(tensionSlider_->value());
    showState();
}

void CalculatorWindow::onShownTensionClicked()
{
    state_.clickTension();
    showState();
}

void CalculatorWindow::onFindSettingsClicked()
{
    // The entry controls go before the typed text is read; the focus leaving
    // them may land in the list, which is no choice of an item.
    wantedTensionEdit_->hide();
    findSettingsButton_->hide();
    // The state reads the wanted tension it received through textChanged, not the edit widget.
    state_.findSettings();
    showState();
}

void CalculatorWindow::onShowListClicked()
{
    state_.showList();
    showState();
}

void CalculatorWindow::onHideListClicked()
{
    state_.hideList();
    showState();
}

void CalculatorWindow::onListItemChosen()
{
    // The row chosen by click or key is passed on as an index into the state's list items.
    state_.chooseListItem(tensionList_->currentRow());
    showState();
}

void CalculatorWindow::onListRangeChosen(int button)
{
    // button is the toggle id, from 1 up to the number of range buttons.
    state_.chooseListRange(button);
    showState();
}

void CalculatorWindow::onPageSizeChosen(int button)
{
    // button is the toggle id from 1, as makeToggleGroup assigned it.
    state_.choosePageSize(button);
    showState();
}

// The about box uses the calculator's layout and is parented to this window.
void CalculatorWindow::onAboutClicked() { gravix::showAboutBox(gravix::AboutLayout::Calculator, this); }

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // clickOnKey takes shortcut events on the watched buttons and clicks them at once; every other
    // event is passed to the base class.
    if (clickOnKey(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace tsgxcalc

/*
 * Builds and runs the routine designer's main window. The constructor creates the menus, then the
 * controls, then connects their signals. It fixes the window to the client area's size, builds the
 * setting table from the designer state's current spring count and grip, and shows that state.
 * Menu choices update designer_ and are redrawn by showDesigner, and the slider changes only the
 * intensity word. Training Cycle, from the button or the Print item, reads the maximum and fills
 * cycle_ from it, the designer state and the slider. It then opens a preview that draws cycle_
 * when asked, shown through services_.showPreview.
 */
#include "routine_window.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <memory>

#include "panel_status_bar.h"
#include "thin_slider.h"
#include "thumb_length_style.h"
#include "numeric_edit.h"
#include "about_box.h"
#include "button_keys.h"
#include "menu_typing_keys.h"
#include "application_frame.h"
#include "colors.h"
#include "cycle_page.h"
#include "form_kit.h"
#include "message_boxes.h"
#include "qt_text.h"
#include "screen_centring.h"

namespace tsgxroutine {

namespace {

// Client area size in pixels; the status bar spans the full width at the bottom, 184 + 22 = 206.
constexpr int kClientWidth = 347;
constexpr int kClientHeight = 206;
constexpr gravix::BgrColor kFormColor = 0x00EFEFEF;
constexpr gravix::BgrColor kEditColor = 0x00FFEEEE;
// The slider runs 0..kHeaviestPosition and starts at the top; its position is cast straight to
// Intensity when the cycle is built.
constexpr int kHeaviestPosition = 2;
constexpr int kThumbLength = 25;

const gravix::Look kCaptionLook{.face = QStringLiteral("Trebuchet MS"), .pixels = 16,
                                .text = gravix::kBlack};
const gravix::Look kValueLook{.face = QStringLiteral("Courier New"), .pixels = 16};

// Labels size themselves to their text: a substitute face a little wider
// than the named one, or a longer word, must not cut the text short. They
// never shrink below the width they were laid out with, kept as their minimum.
void fitToText(QLabel *label)
{
    // For example, a label laid out 101 wide whose hint is 95 stays 101, and a hint of 110 widens
    // it to 110; the height never changes.
    label->resize(std::max(label->minimumWidth(), label->sizeHint().width()), label->height());
}

void keepFittedToText(QLabel *label)
{
    // Must run before any fitToText on the label, so the minimum is the laid-out width rather than
    // an already fitted one.
    label->setMinimumWidth(label->width());
    fitToText(label);
}

// A menu item carries the value the designer state takes for it in its data.
QAction *makeItem(QMenu *menu, const char *name, const QString &caption, int value = 0)
{
    // Items without a value, such as Print, Exit and About, carry 0; their handlers never read it.
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setData(value);
    return item;
}

// The group is exclusive, so checking one item unchecks the others in it.
QAction *makeRadioItem(QMenu *menu, QActionGroup *group, const char *name, const QString &caption, int value)
{
    QAction *item = makeItem(menu, name, caption, value);
    item->setCheckable(true);
    group->addAction(item);
    return item;
}

}  // namespace

RoutineWindow::RoutineWindow(RoutineServices services, QWidget *parent)
    : QMainWindow(parent, gravix::fixedMainWindowFlags()), services_(std::move(services))
{
    // Left empty, the preview is shown modally with exec.
    if (!services_.showPreview)
        services_.showPreview = [](PreviewDialog &preview) { preview.exec(); };
    setObjectName(QStringLiteral("routineWindow"));
    setWindowTitle(QStringLiteral("TSGX Routine Designer"));
    gravix::applyLook(this, {.face = QStringLiteral("Tahoma"), .pixels = 11,
                             .text = gravix::kNavy, .background = kFormColor});

    // Menus and controls must exist before connectHandlers, which connects their pointers.
    createMenu();
    createControls();
    connectHandlers();

    // The client area below the menu bar has the fixed size; the window follows.
    clientArea_->setFixedSize(kClientWidth, kClientHeight);
    // With the client area fixed, this makes the window take the size its layout asks for: the
    // menu bar plus 347 by 206.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    gravix::centreOnFirstShow(this);
    // The setting table is built only here, from the initial designer state; the spring and grip
    // handlers shown do not rebuild it.
    cycleBuilder_.buildSettingTable(designer_.currentSpringCount(), designer_.currentGrip());
    showDesigner();
    maximumEdit_->setFocus(Qt::OtherFocusReason);
}

// thumbStyle_, a member, is destroyed before the QWidget base deletes child widgets, so the slider
// is deleted here first; deleting a child also removes it from its parent, so it is not deleted
// twice.
RoutineWindow::~RoutineWindow()
{
    // The slider goes before the style it uses.
    delete intensitySlider_;
}

void RoutineWindow::createMenu()
{
    mainMenu_ = new QMenuBar(this);
    mainMenu_->setObjectName(QStringLiteral("mainMenu"));
    mainMenu_->setAccessibleName(QStringLiteral("Main menu"));
    setMenuBar(mainMenu_);

    QMenu *file = mainMenu_->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    printItem_ = makeItem(file, "printItem", QStringLiteral("&Print..."));
    file->addSeparator()->setObjectName(QStringLiteral("fileMenuSeparator"));
    exitItem_ = makeItem(file, "exitItem", QStringLiteral("E&xit"));

    QMenu *springs = mainMenu_->addMenu(QStringLiteral("Spring Count"));
    springs->setObjectName(QStringLiteral("springCountMenu"));
    springGroup_ = new QActionGroup(this);
    springGroup_->setExclusive(true);
    oneSpringItem_ = makeRadioItem(springs, springGroup_, "oneSpringItem", QStringLiteral("1"), 1);
    twoSpringsItem_ = makeRadioItem(springs, springGroup_, "twoSpringsItem", QStringLiteral("2"), 2);
    threeSpringsItem_ = makeRadioItem(springs, springGroup_, "threeSpringsItem", QStringLiteral("3"), 3);

    QMenu *grip = mainMenu_->addMenu(QStringLiteral("Grip Position"));
    grip->setObjectName(QStringLiteral("gripPositionMenu"));
    gripGroup_ = new QActionGroup(this);
    gripGroup_->setExclusive(true);
    innerGripItem_ = makeRadioItem(grip, gripGroup_, "innerGripItem", QStringLiteral("Inner"), 1);
    outerGripItem_ = makeRadioItem(grip, gripGroup_, "outerGripItem", QStringLiteral("Outer"), 2);
    // Only these two menus get first-character typing; their captions carry no & access key.
    chooseItemsByFirstCharacter(springs);
    chooseItemsByFirstCharacter(grip);

    QMenu *help = mainMenu_->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    aboutItem_ = makeItem(help, "aboutItem", QStringLiteral("&About"));
}

void RoutineWindow::createControls()
{
    using gravix::Look;
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(clientArea_);
    QWidget *c = clientArea_;

    maximumLabel_ = gravix::makeLabel(c, "maximumLabel", {8, 4, 101, 13}, QStringLiteral("Estimated Maximum :"));

    maximumEdit_ = new gravix::NumericEdit(c);
    maximumEdit_->setObjectName(QStringLiteral("maximumEdit"));
    maximumEdit_->setGeometry(9, 20, 41, 26);
    gravix::applyLook(maximumEdit_, {.face = QStringLiteral("Courier New"), .pixels = 16,
                                     .text = gravix::kMaroon, .bold = true});
    gravix::setBaseColor(maximumEdit_, kEditColor);
    // At most three digits; the text is checked only when Training Cycle reads it.
    maximumEdit_->setMaxLength(3);
    maximumEdit_->setText(QStringLiteral("196"));
    maximumEdit_->setToolTip(QStringLiteral("Tension in Pounds"));
    maximumEdit_->setAccessibleName(QStringLiteral("Estimated Maximum"));
    maximumLabel_->setBuddy(maximumEdit_);

    instructionsLabel_ = gravix::makeLabel(c, "instructionsLabel", {138, 4, 200, 49},
                                           QStringLiteral("Enter a value in pounds then click the button to "
                                                          "view a suggested eight week training cycle."));
    instructionsLabel_->setWordWrap(true);

    trainingCycleButton_ = gravix::makeButton(c, "trainingCycleButton", {8, 65, 120, 23},
                                              QStringLiteral("Training Cycle"));
    aboutButton_ = gravix::makeButton(c, "aboutButton", {8, 89, 120, 22}, QStringLiteral("&About"));
    exitButton_ = gravix::makeButton(c, "exitButton", {8, 112, 120, 22}, QStringLiteral("-- E&xit --"));

    settingsGroup_ = gravix::makeGroupBox(c, "settingsGroup", {139, 57, 201, 77}, QStringLiteral(" Settings "),
                                          {.face = QStringLiteral("Trebuchet MS"), .pixels = 16,
                                           .text = gravix::kNavy});
    springCountCaption_ = gravix::makeLabel(settingsGroup_, "springCountCaption", {8, 22, 106, 22},
                                            QStringLiteral("Spring Count : "), kCaptionLook);
    springCountLabel_ = gravix::makeLabel(settingsGroup_, "springCountLabel", {120, 25, 10, 18}, {}, kValueLook);
    gripCaption_ = gravix::makeLabel(settingsGroup_, "gripCaption", {8, 46, 114, 22},
                                     QStringLiteral("Grip Position  : "), kCaptionLook);
    gripLabel_ = gravix::makeLabel(settingsGroup_, "gripLabel", {120, 49, 50, 18}, {}, kValueLook);
    gravix::setSystemTextColor(springCountLabel_);
    gravix::setSystemTextColor(gripLabel_);
    // A label's text is what a screen reader reads: the value labels say
    // what they are in their description, never by a name of their own.
    springCountLabel_->setAccessibleDescription(QStringLiteral("Spring count"));
    gripLabel_->setAccessibleDescription(QStringLiteral("Grip position"));

    intensitySlider_ = new gravix::ThinSlider(c);
    intensitySlider_->setObjectName(QStringLiteral("intensitySlider"));
    intensitySlider_->setGeometry(8, 137, 265, 40);
    intensitySlider_->setRange(0, kHeaviestPosition);
    intensitySlider_->setValue(kHeaviestPosition);
    intensitySlider_->setPageStep(1);
    intensitySlider_->setTickPosition(QSlider::TicksBelow);
    intensitySlider_->setTickInterval(1);
    intensitySlider_->setAccessibleName(QStringLiteral("Intensity"));
    intensitySlider_->setAccessibleDescription(QStringLiteral("Light, Medium or Heavy"));
    // setStyle does not take ownership, so the window keeps the style alive for as long as the
    // slider lives.
    thumbStyle_ = std::make_unique<ThumbLengthStyle>(kThumbLength);
    intensitySlider_->setStyle(thumbStyle_.get());

    // If intensityWord has no word for the position, the label starts empty.
    intensityLabel_ = gravix::makeLabel(c, "intensityLabel", {283, 148, 43, 19},
                                        gravix::toQString(intensityWord(kHeaviestPosition).value_or("")),
                                        {.face = QStringLiteral("Tahoma"), .pixels = 16, .text = gravix::kMaroon});
    intensityLabel_->setAccessibleDescription(QStringLiteral("Intensity"));

    // The bar is a child of the client area and placed by its own geometry, not through
    // setStatusBar, so it stays inside the fixed 347 by 206 area.
    statusBar_ = new PanelStatusBar(c);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setGeometry(0, 184, kClientWidth, 22);
    // The first panel starts empty; together the two panels are 330 of the 347 pixels.
    statusBar_->addPanel(210);
    statusBar_->addPanel(120, QStringLiteral(" Tazmer Sports"));
    gravix::setSystemWindowColor(statusBar_);
    gravix::setSystemTextColor(statusBar_);

    // Run after every text is set; the spring count and grip labels are still empty here, so their
    // minimums are their laid-out 10 and 50 pixels.
    for (QLabel *l : {maximumLabel_, springCountCaption_, springCountLabel_, gripCaption_, gripLabel_,
                      intensityLabel_})
        keepFittedToText(l);

    // Only these take the keyboard focus, in this order.
    for (QLabel *l : {maximumLabel_, springCountCaption_, springCountLabel_, gripCaption_, gripLabel_,
                      intensityLabel_, instructionsLabel_})
        l->setFocusPolicy(Qt::NoFocus);
    setTabOrder(maximumEdit_, trainingCycleButton_);
    setTabOrder(trainingCycleButton_, intensitySlider_);
    setTabOrder(intensitySlider_, aboutButton_);
    setTabOrder(aboutButton_, exitButton_);

    // A focused button is pressed by Enter as well as Space.
    for (QPushButton *button : {trainingCycleButton_, aboutButton_, exitButton_})
        gravix::enterPressesWhenFocused(button);
}

void RoutineWindow::connectHandlers()
{
    connect(trainingCycleButton_, &QPushButton::clicked, this, &RoutineWindow::onTrainingCycleClicked);
    // Print runs the same handler as the button: it computes the cycle and opens the preview.
    connect(printItem_, &QAction::triggered, this, &RoutineWindow::onTrainingCycleClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &RoutineWindow::onAboutClicked);
    connect(aboutItem_, &QAction::triggered, this, &RoutineWindow::onAboutClicked);
    connect(exitButton_, &QPushButton::clicked, this, &RoutineWindow::onExitClicked);
    connect(exitItem_, &QAction::triggered, this, &RoutineWindow::onExitClicked);
    // Each lambda captures its item and passes the value stored in its data; for example,
    // twoSpringsItem_ passes 2.
    for (QAction *item : {oneSpringItem_, twoSpringsItem_, threeSpringsItem_})
        connect(item, &QAction::triggered, this, [this, item] { onSpringCountChosen(item->data().toInt()); });
    for (QAction *item : {innerGripItem_, outerGripItem_})
        connect(item, &QAction::triggered, this, [this, item] { onGripChosen(item->data().toInt()); });
    connect(intensitySlider_, &QSlider::valueChanged, this, &RoutineWindow::onIntensityChanged);
}

void RoutineWindow::showDesigner()
{
    // Checks the item whose data equals the designer state's value, and the exclusive group
    // unchecks the rest; if none matches, the previous check stays.
    for (QAction *item : {oneSpringItem_, twoSpringsItem_, threeSpringsItem_})
        if (item->data().toInt() == designer_.checkedSpringCountValue())
            item->setChecked(true);
    for (QAction *item : {innerGripItem_, outerGripItem_})
        if (item->data().toInt() == designer_.checkedGripValue())
            item->setChecked(true);
    springCountLabel_->setText(gravix::toQString(designer_.springCountText()));
    // Fitted after the text is set, since the new text may need more width.
    fitToText(springCountLabel_);
    gripLabel_->setText(gravix::toQString(designer_.gripText()));
    fitToText(gripLabel_);
}

void RoutineWindow::onSpringCountChosen(int springCount)
{
    designer_.setSpringCount(springCount);
    showDesigner();
}

void RoutineWindow::onGripChosen(int gripValue)
{
    designer_.setGripPosition(gripValue);
    showDesigner();
}

void RoutineWindow::onIntensityChanged()
{
    // When the position has no word, the label keeps its previous text.
    if (const auto word = intensityWord(intensitySlider_->value())) {
        intensityLabel_->setText(gravix::toQString(*word));
        fitToText(intensityLabel_);
    }
}

void RoutineWindow::onTrainingCycleClicked()
{
    const MaximumReading read = readMaximum(maximumEdit_->text().toStdString());
    // With no maximum read, the error text is shown and the cycle is left as it was.
    if (!read.maximum) {
        gravix::showDefaultErrorBox(QString::fromStdString(read.error));
        return;
    }
    const auto intensity = static_cast<Intensity>(intensitySlider_->value());
    // The separator is passed in, so the cycle's numbers are formatted for the platform's locale.
    cycleBuilder_.buildCycle(cycle_, *read.maximum, designer_.currentSpringCount(), designer_.currentGrip(),
                             intensity, gravix::decimalSeparator());

    // Any exception from building or showing the preview ends in one generic message; cycle_ has
    // already been rebuilt by then.
    try {
        // Freed on every way out, also when showing fails.
        auto preview = std::make_unique<PreviewDialog>(services_.preview,
                                                       [this] { return drawCyclePage(cycle_); }, this);
        // The preview reads cycle_ through the captured this each time it draws, so cycle_ has to
        // stay unchanged while the preview is shown.
        services_.showPreview(*preview);
    } catch (...) {
        gravix::showErrorMessage(this, QStringLiteral("Something went wrong."));
    }
}

void RoutineWindow::onAboutClicked()
{
    gravix::showAboutBox(gravix::AboutLayout::RoutineDesigner, this);
}

// Closing the main window ends the application in the usual Qt way once it is the last window.
void RoutineWindow::onExitClicked() { close(); }

}  // namespace tsgxroutine

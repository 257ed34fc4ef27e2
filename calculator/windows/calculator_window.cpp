#include "calculator_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "AlignEdit.h"
#include "bevel_panel.h"
#include "click_label.h"
#include "ThinTrackBar.h"
#include "UAbout.h"
#include "application_frame.h"
#include "colors.h"
#include "font_substitutions.h"
#include "number_text.h"
#include "qt_colors.h"
#include "screen_centring.h"
#include "speed_button_pictures.h"

namespace tsgxcalc {

namespace {

constexpr gravix::BgrColor kFormColor = 0x00FBF2C4;
constexpr gravix::BgrColor kEditColor = 0x00F4E2D7;
constexpr gravix::BgrColor kPanelColor = 0x00C5A90E;

const QString kCaption = QStringLiteral("  Tazmer Sports");
const QString kCaptionWithList = QStringLiteral("  Tazmer Sports Gravix");
const QString kResultText = QStringLiteral("Resulting Tension");
const QString kEnterText = QStringLiteral("Enter a value");

constexpr QSize kBrowseSize(270, 305);
constexpr QSize kEntrySize(225, 259);
constexpr QSize kListSize(362, 361);

// The value the start-up search looks for: below every tension, so entry 1.
constexpr double kStartWanted = 25.0;
// Shown tension that is not a number (only pasting can cause it).
constexpr double kUnreadableWanted = 190.1;

void setTextColor(QWidget *w, gravix::BgrColor color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, gravix::ToQColor(color));
    pal.setColor(QPalette::Text, gravix::ToQColor(color));
    w->setPalette(pal);
}

void setBackground(QWidget *w, gravix::BgrColor color, QPalette::ColorRole role = QPalette::Window)
{
    QPalette pal = w->palette();
    pal.setColor(role, gravix::ToQColor(color));
    w->setPalette(pal);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry,
                  const QString &text = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry,
                        const QString &caption, bool tabStop)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

QToolButton *makeSpeedButton(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Picture and toggle buttons never take the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton *makePictureButton(QWidget *parent, const QString &name, int left,
                               const QPixmap &picture, const QString &tip)
{
    auto *button = makeSpeedButton(parent, name, QRect(left, 229, 22, 22));
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

// Radio items spread evenly down the group's client area, as a radio group lays them out.
template <std::size_t N>
void layOutRadioItems(QGroupBox *group, std::array<QRadioButton *, N> &items,
                      const std::array<const char *, N> &captions, int selected)
{
    constexpr int top = 16;
    const int itemHeight = (group->height() - top - 4) / int(N);
    for (std::size_t i = 0; i < N; ++i) {
        items[i] = new QRadioButton(QString::fromLatin1(captions[i]), group);
        items[i]->setObjectName(group->objectName() + QStringLiteral("Item") + captions[i]);
        items[i]->setGeometry(8, top + int(i) * itemHeight + (itemHeight - 18) / 2,
                              group->width() - 16, 18);
    }
    items[static_cast<std::size_t>(selected)]->setChecked(true);
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setBackground(this, kFormColor);
    setFont(gravix::PixelFont(QStringLiteral("Trebuchet MS"), 11));

    SpringGroup1 = new QGroupBox(QStringLiteral(" Spring Count "), this);
    SpringGroup1->setObjectName(QStringLiteral("SpringGroup1"));
    SpringGroup1->setGeometry(8, 8, 100, 97);
    layOutRadioItems<3>(SpringGroup1, SpringItems, {"1", "2", "3"}, 1);

    GripGroup2 = new QGroupBox(QStringLiteral(" Grip Position "), this);
    GripGroup2->setObjectName(QStringLiteral("GripGroup2"));
    GripGroup2->setGeometry(117, 8, 100, 97);
    layOutRadioItems<2>(GripGroup2, GripItems, {"Inner", "Outer"}, 0);

    SpringPosLabel = makeLabel(this, QStringLiteral("SpringPosLabel"), QRect(18, 113, 79, 16),
                               QStringLiteral("Spring Positions"));
    const QFont springFont = gravix::PixelFont(QStringLiteral("Tahoma"), 16);
    const int springTops[] = {135, 163, 191};
    QLabel **springLabels[] = {&Spring1Label, &Spring2Label, &Spring3Label};
    for (int i = 0; i < 3; ++i) {
        *springLabels[i] = makeLabel(this, QStringLiteral("Spring%1Label").arg(i + 1),
                                     QRect(39, springTops[i], 36, 20), {}, Qt::AlignCenter);
        (*springLabels[i])->setFont(springFont);
    }

    ResultLabel = makeLabel(this, QStringLiteral("ResultLabel"), QRect(125, 113, 86, 16),
                            kResultText, Qt::AlignHCenter | Qt::AlignTop);

    TensionResult = new gravix::TClickLabel({}, this);
    TensionResult->setObjectName(QStringLiteral("TensionResult"));
    TensionResult->setGeometry(117, 133, 100, 32);
    TensionResult->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TensionResult->setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 19));
    setTextColor(TensionResult, gravix::clMaroon);
    TensionResult->setCursor(Qt::UpArrowCursor);
    TensionResult->setToolTip(QStringLiteral("Click here to enter a value."));
    connect(TensionResult, &gravix::TClickLabel::clicked, this, &TForm1::TensionResultClick);

    Edit1 = new gravix::TAlignEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Wanted tension"));
    Edit1->setGeometry(148, 135, 41, 27);
    Edit1->SetAlignment(gravix::TAlignEdit::taCenter);
    Edit1->setMaxLength(3);
    Edit1->setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 16));
    setTextColor(Edit1, gravix::clNavy);
    setBackground(Edit1, kEditColor, QPalette::Base);
    Edit1->setText(QStringLiteral("2"));
    Edit1->installEventFilter(this);
    Edit1->hide();

    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(126, 169, 91, 22),
                         QStringLiteral("&Find Settings"), true);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Button3 = makeButton(this, QStringLiteral("Button3"), QRect(126, 199, 91, 22),
                         QStringLiteral("&Show List"), true);
    Button3->hide();
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    ButtonAbout = makeButton(this, QStringLiteral("ButtonAbout"), QRect(126, 229, 91, 22),
                             QStringLiteral("&About"), false);
    connect(ButtonAbout, &QPushButton::clicked, this, &TForm1::ButtonAboutClick);

    SpeedButtonCenter = makePictureButton(this, QStringLiteral("SpeedButtonCenter"), 8,
                                          CentreLinesPicture(), QStringLiteral("Center Calculator"));
    SpeedButtonDateTime = makePictureButton(this, QStringLiteral("SpeedButtonDateTime"), 36,
                                            CalendarClockPicture(), QStringLiteral("Date and Time"));
    SpeedButtonP1 = makePictureButton(this, QStringLiteral("SpeedButtonP1"), 64,
                                      LinedSheetPicture(), QStringLiteral("Percentages"));
    SpeedButtonConv = makePictureButton(this, QStringLiteral("SpeedButtonConv"), 92,
                                        PocketCalculatorPicture(), QStringLiteral("Conversion"));

    TrackBar1 = new gravix::TThinTrackBar(this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setAccessibleName(QStringLiteral("Settings by tension"));
    TrackBar1->setGeometry(8, 256, 254, 41);
    TrackBar1->setRange(1, 55);
    TrackBar1->setValue(1);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setSingleStep(1);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(TrackBar1, &gravix::TThinTrackBar::entered, this, &TForm1::TrackBar1Enter);

    PanelTrack = new gravix::TBevelPanel(this);
    PanelTrack->setObjectName(QStringLiteral("PanelTrack"));
    PanelTrack->setGeometry(228, 8, 34, 137);
    PanelTrack->setColor(gravix::ToQColor(kPanelColor));
    PanelTrack->setToolTip(QStringLiteral("PageSize Setting"));
    PanelTrack->setAccessibleName(QStringLiteral("PageSize Setting"));
    auto *pageGroup = new QButtonGroup(this);
    const char *pageCaptions[] = {"2", "3", "5", "10"};
    for (int i = 0; i < 4; ++i) {
        auto *b = makeSpeedButton(PanelTrack, QStringLiteral("SpeedButton%1").arg(7 + i),
                                  QRect(6, 6 + 26 * i, 22, 22));
        b->setText(QString::fromLatin1(pageCaptions[i]));
        b->setAccessibleName(QStringLiteral("Page size %1").arg(pageCaptions[i]));
        b->setCheckable(true);
        pageGroup->addButton(b, 7 + i);
        PageSizeButtons[static_cast<std::size_t>(i)] = b;
    }
    PageSizeButtons[0]->setChecked(true);
    connect(pageGroup, &QButtonGroup::idClicked, this, &TForm1::PageSizeButtonClick);

    tbPosLabel = makeLabel(PanelTrack, QStringLiteral("tbPosLabel"), QRect(2, 116, 30, 15), {},
                           Qt::AlignCenter);
    setBackground(tbPosLabel, gravix::clAqua);
    setTextColor(tbPosLabel, gravix::clBlue);
    tbPosLabel->setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 11));
    tbPosLabel->setToolTip(QStringLiteral("TrackBar Position"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Tension list"));
    ListBox1->setGeometry(272, 8, 82, 345);
    ListBox1->setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 11));
    setBackground(ListBox1, kEditColor, QPalette::Base);
    setTextColor(ListBox1, gravix::clNavy);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget::item { height: 13px; padding: 0px; }"));
    ListBox1->hide();
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm1::SelectTension);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0)
            SelectTension();
    });

    Panel1 = new gravix::TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 311, 254, 42);
    Panel1->setColor(gravix::ToQColor(kPanelColor));
    Panel1->setToolTip(QStringLiteral("Tension List Setting"));
    Panel1->setAccessibleName(QStringLiteral("Tension List Setting"));
    auto *rangeGroup = new QButtonGroup(this);
    const int rangeLefts[] = {6, 34, 63, 91, 120, 149};
    for (int i = 0; i < 6; ++i) {
        auto *b = makeSpeedButton(Panel1, QStringLiteral("SpeedButton%1").arg(1 + i),
                                  QRect(rangeLefts[i], 10, 22, 22));
        b->setText(QString::number(i + 1));
        b->setAccessibleName(QStringLiteral("List range %1").arg(i + 1));
        b->setCheckable(true);
        rangeGroup->addButton(b, 1 + i);
        RangeButtons[static_cast<std::size_t>(i)] = b;
    }
    RangeButtons[0]->setChecked(true);
    connect(rangeGroup, &QButtonGroup::idClicked, this, &TForm1::RangeButtonClick);
    Button2 = makeButton(Panel1, QStringLiteral("Button2"), QRect(188, 10, 60, 22),
                         QStringLiteral("&Hide List"), false);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Panel1->hide();

    // Keyboard order: slider, spring count, grip, edit, Find Settings, list, Show List.
    QWidget *order[] = {TrackBar1, SpringItems[0], SpringItems[1], SpringItems[2], GripItems[0],
                        GripItems[1], Edit1, Button1, ListBox1, Button3};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    for (int n = 1; n <= 3; ++n)
        tables_[static_cast<std::size_t>(n - 1)] = gravix::BuildSettingTable(n, gravix::GripPosition::Inner);

    wireToolButtons();

    gravix::CentreOnFirstShow(this);
    FormCreate();
    // First in the keyboard order: it takes the focus when the window first shows.
    TrackBar1->setFocus();
}

// ---------------------------------------------------------------------------
// Reading the window

int TForm1::selectedSpringCount() const
{
    for (std::size_t i = 0; i < SpringItems.size(); ++i)
        if (SpringItems[i]->isChecked())
            return gravix::ReadInteger(SpringItems[i]->text().toStdString()).value_or(2);
    return 2;
}

gravix::GripPosition TForm1::selectedGrip() const
{
    for (auto *item : GripItems)
        if (item->isChecked())
            return gravix::GripFromExactText(item->text().toStdString());
    return gravix::GripPosition::Inner;
}

bool TForm1::listShown() const { return !ListBox1->isHidden(); }

bool TForm1::browsing() const { return !TrackBar1->isHidden(); }

// ---------------------------------------------------------------------------
// Steps shared by the handlers

void TForm1::setClientSize(int width, int height) { setFixedSize(width, height); }

void TForm1::clearSpringLabels()
{
    Spring1Label->clear();
    Spring2Label->clear();
    Spring3Label->clear();
}

void TForm1::buildSelectedTable()
{
    const int n = selectedSpringCount();
    tables_[static_cast<std::size_t>(n - 1)] = gravix::BuildSettingTable(n, selectedGrip());
}

void TForm1::ShowSetting(int entry)
{
    const auto &t = table(selectedSpringCount());
    if (entry < 1 || entry > t.size())
        return;
    const auto &e = t.entry(entry);
    const char sep = gravix::DecimalSeparator();
    tbPosLabel->setText(QString::number(entry));
    TensionResult->setText(QString::fromStdString(gravix::FormatGeneral(e.tension, sep)));
    Spring2Label->clear();
    Spring3Label->clear();
    Spring1Label->setText(QString::number(e.setting.positions[0]));
    if (e.setting.positions[1] != 0)
        Spring2Label->setText(QString::number(e.setting.positions[1]));
    if (e.setting.positions[2] != 0)
        Spring3Label->setText(QString::number(e.setting.positions[2]));
}

void TForm1::FillTensionList()
{
    filling_ = true;
    ListBox1->clear();
    const char sep = gravix::DecimalSeparator();
    for (double tension : TensionsInRange(table(selectedSpringCount()), listRange_))
        ListBox1->addItem(QString::fromStdString(gravix::FormatGeneral(tension, sep)));
    filling_ = false;
}

void TForm1::findSetting(double wanted)
{
    const int k = gravix::FindSetting(table(selectedSpringCount()), wanted);
    TrackBar1->setValue(k);
    ShowSetting(k);
}

// ---------------------------------------------------------------------------
// Handlers

void TForm1::FormCreate()
{
    listRange_ = RangeForButton(1);
    setClientSize(kBrowseSize.width(), kBrowseSize.height());
    buildSelectedTable();
    findSetting(kStartWanted);
}

void TForm1::TrackBar1Enter()
{
    const double wanted = gravix::ReadFloat(TensionResult->text().toStdString(),
                                            gravix::DecimalSeparator())
                              .value_or(kUnreadableWanted);
    TrackBar1->setMaximum(TrackBarMaximum(selectedSpringCount()));
    buildSelectedTable();
    if (listShown())
        FillTensionList();
    findSetting(wanted);
}

void TForm1::TrackBar1Change() { ShowSetting(TrackBar1->value()); }

void TForm1::TensionResultClick()
{
    clearSpringLabels();
    TrackBar1->hide();
    PanelTrack->hide();
    if (!listShown()) {
        setClientSize(kEntrySize.width(), kEntrySize.height());
        Button3->show();
    }
    Edit1->raise();
    Edit1->show();
    Edit1->setFocus();
    Edit1->setText(QString::fromStdString(
        gravix::WholePart(TensionResult->text().toStdString(), gravix::DecimalSeparator())));
    TensionResult->clear();
    TensionResult->hide();
    ResultLabel->setText(kEnterText);
    Button1->show();
}

void TForm1::Button1Click()
{
    Edit1->hide();
    Edit1->lower();
    Button1->hide();
    TensionResult->show();
    if (!listShown()) {
        Button3->hide();
        setClientSize(kBrowseSize.width(), kBrowseSize.height());
    }
    ResultLabel->setText(kResultText);
    TensionResult->setText(Edit1->text().isEmpty() ? QStringLiteral("30") : Edit1->text());
    TrackBar1->show();
    TrackBar1->setFocus();
    PanelTrack->show();
}

void TForm1::Button3Click()
{
    setClientSize(kListSize.width(), kListSize.height());
    ListBox1->show();
    Panel1->show();
    Button3->hide();
    setWindowTitle(kCaptionWithList);
    buildSelectedTable();
    FillTensionList();
}

void TForm1::Button2Click()
{
    ListBox1->hide();
    Panel1->hide();
    setWindowTitle(kCaption);
    if (browsing()) {
        setClientSize(kBrowseSize.width(), kBrowseSize.height());
        TrackBar1->setFocus();
    } else {
        setClientSize(kEntrySize.width(), kEntrySize.height());
        Button3->show();
    }
}

void TForm1::SelectTension()
{
    if (browsing()) {
        clearSpringLabels();
        TrackBar1->hide();
        PanelTrack->hide();
        TensionResult->hide();
        Edit1->raise();
        Edit1->show();
        TensionResult->clear();
        ResultLabel->setText(kEnterText);
        Button1->show();
    }
    if (auto *item = ListBox1->currentItem())
        Edit1->setText(QString::fromStdString(
            gravix::WholePart(item->text().toStdString(), gravix::DecimalSeparator())));
}

void TForm1::RangeButtonClick(int button)
{
    listRange_ = RangeForButton(button);
    buildSelectedTable();
    FillTensionList();
}

void TForm1::PageSizeButtonClick(int button) { TrackBar1->setPageStep(PageSizeForButton(button)); }

void TForm1::ButtonAboutClick() { gravix::ShowAboutBox(gravix::AboutLayout::Calculator, this); }

QChar TForm1::Edit1KeyPress(QChar key)
{
    if (key == QChar(8) || (key >= QChar('0') && key <= QChar('9')))
        return key;
    return QChar(0);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        QChar typed;
        if (key->modifiers() & Qt::ControlModifier) {
            // Control+letter arrives as a control character, Ctrl+V among them.
            if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
                typed = QChar(key->key() - Qt::Key_A + 1);
        } else if (key->key() == Qt::Key_Backspace) {
            typed = QChar(8);
        } else if (!key->text().isEmpty()) {
            typed = key->text().at(0);
        }
        if (!typed.isNull() && Edit1KeyPress(typed).isNull())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tsgxcalc

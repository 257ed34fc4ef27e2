#include "about_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <optional>

#include "bevel_panel.h"
#include "click_label.h"
#include "colors.h"
#include "form_kit.h"
#include "qt_colors.h"
#include "screen_centring.h"
#include "url_opener.h"

namespace gravix {

namespace {

constexpr BgrColor kWindowText = kBlack;

const QString kCommentsText = QStringLiteral("Freeware");
const QString kCopyrightText = QStringLiteral("\u00A9 Tazmer Sports. All rights reserved.");

// QLabel's own alignment, which the About box's labels have always had.
constexpr Qt::Alignment kAboutLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A label's place in its panel and its look; an empty look keeps the panel's.
struct LabelRow {
    QRect place;
    Look look;
};

struct PanelRow {
    QRect place;
    BgrColor color;
};

// One tool's layout of the box, row by row.
struct AboutRows {
    QSize client;
    BgrColor formColor;
    Look formFont;
    PanelRow panel1;  // the form's colour where it has none of its own
    QString product;
    QRect productName;
    QRect version;
    std::optional<LabelRow> copyright;
    LabelRow comments;
    bool commentsWrap = false;
    LabelRow label1;
    std::optional<PanelRow> panel2;  // without it the maker's link sits in Panel1
    LabelRow label2;
    bool label2Wrap = false;
    QRect ok;
    Look okFont;
};

Look face(const char *family, int pixels, std::optional<BgrColor> text = {})
{
    return {.face = QString::fromLatin1(family), .pixels = pixels, .text = text};
}

Look link(const char *family, int pixels, BgrColor text)
{
    return {.face = QString::fromLatin1(family), .pixels = pixels, .text = text, .underline = true};
}

AboutRows rowsFor(AboutLayout layout)
{
    const Look msSans = face("MS Sans Serif", 11, kBlack);
    switch (layout) {
    case AboutLayout::Calculator:
        return {
            .client = {409, 192},
            .formColor = 0x00DCDCCC,
            .formFont = face("Trebuchet MS", 11, kBlack),
            .panel1 = {{8, 8, 393, 145}, 0x00DCDCCC},
            .product = QStringLiteral("Tazmer Sports Gravix Calculator"),
            .productName = {8, 8, 233, 17},
            .version = {312, 8, 65, 17},
            .copyright = std::nullopt,
            .comments = {{8, 122, 83, 13}, {}},
            .commentsWrap = true,
            .label1 = {{8, 94, 90, 23}, face("Georgia", 19, kWindowText)},
            .panel2 = std::nullopt,
            .label2 = {{133, 51, 126, 18}, link("Verdana", 16, kNavy)},
            .label2Wrap = true,
            .ok = {167, 160, 75, 25},
            .okFont = face("Trebuchet MS", 11),
        };
    case AboutLayout::AddingMachine:
        return {
            .client = {432, 207},
            .formColor = 0x00F8FFF8,
            .formFont = msSans,
            .panel1 = {{8, 8, 413, 114}, 0x00FDFFFD},
            .product = QStringLiteral("Tazmer Sports Gravix Adding Machine"),
            .productName = {8, 8, 271, 17},
            .version = {338, 8, 65, 17},
            .copyright = LabelRow{{214, 90, 189, 13}, face("Tahoma", 11, kBlack)},
            .comments = {{8, 90, 86, 13}, face("Tahoma", 11, kBlack)},
            .commentsWrap = false,
            .label1 = {{8, 61, 90, 23}, face("Georgia", 19, kWindowText)},
            .panel2 = PanelRow{{8, 128, 416, 41}, 0x00FDFFFD},
            .label2 = {{151, 9, 113, 23}, link("Comic Sans MS", 16, kNavy)},
            .label2Wrap = false,
            .ok = {178, 175, 75, 25},
            .okFont = face("Verdana", 11),
        };
    case AboutLayout::RoutineDesigner:
        break;
    }
    return {
        .client = {496, 214},
        .formColor = 0x00DDEEEE,
        .formFont = msSans,
        .panel1 = {{9, 8, 478, 121}, 0x00DDEEEE},
        .product = QStringLiteral("Tazmer Sports Gravix Routine Designer"),
        .productName = {8, 8, 273, 17},
        .version = {405, 8, 65, 17},
        .copyright = LabelRow{{283, 100, 187, 13}, msSans},
        .comments = {{8, 100, 83, 13}, {}},
        .commentsWrap = true,
        .label1 = {{8, 71, 90, 23},
                   {.face = QStringLiteral("Georgia"), .pixels = 19, .text = kMaroon, .background = 0x00DDEEEE}},
        .panel2 = PanelRow{{8, 135, 480, 41}, 0x00DDFFFF},
        .label2 = {{183, 9, 113, 23}, link("Comic Sans MS", 16, kMaroon)},
        .label2Wrap = false,
        .ok = {211, 182, 75, 25},
        .okFont = face("MS Sans Serif", 11),
    };
}

BevelPanel *makePanel(QWidget *parent, const char *name, const PanelRow &row)
{
    auto *panel = new BevelPanel(parent, BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(row.place);
    panel->setColor(toQColor(row.color));
    return panel;
}

QLabel *labelFromRow(QWidget *parent, const char *name, const LabelRow &row, const QString &text)
{
    return makeLabel(parent, name, row.place, text, row.look, kAboutLabelAlignment);
}

// A link the mouse clicks and the keyboard reaches by Tab and presses by
// Enter; a screen reader hears where it leads.
ClickLabel *linkFromRow(QWidget *parent, const char *name, const LabelRow &row, const QString &text,
                         const QUrl &address)
{
    auto *label = placeLabel(new ClickLabel(QString(), parent), name, row.place, text, row.look,
                             kAboutLabelAlignment);
    label->setCursor(Qt::PointingHandCursor);
    label->setKeyboardCapable(ClickLabel::Kind::Link);
    label->setAccessibleDescription(QStringLiteral("Opens ") + address.toString());
    return label;
}

}  // namespace

AboutBox::AboutBox(AboutLayout layout, QWidget *owner) : QDialog(owner)
{
    const AboutRows rows = rowsFor(layout);
    setUpFixedDialog(this, "AboutBox", QStringLiteral("About"), rows.client, rows.formColor, rows.formFont);

    Panel1 = makePanel(this, "Panel1", rows.panel1);
    applyLook(Panel1, face("MS Sans Serif", 11, kBlack));

    const Look bookAntiqua = face("Book Antiqua", 13);
    ProductName = labelFromRow(Panel1, "ProductName", {rows.productName, bookAntiqua}, rows.product);
    Version = labelFromRow(Panel1, "Version", {rows.version, bookAntiqua},
                        QStringLiteral("Version ") + QCoreApplication::applicationVersion());
    if (rows.copyright)
        Copyright = labelFromRow(Panel1, "Copyright", *rows.copyright, kCopyrightText);
    Comments = labelFromRow(Panel1, "Comments", rows.comments, kCommentsText);
    Comments->setWordWrap(rows.commentsWrap);

    Label1 = linkFromRow(Panel1, "Label1", rows.label1, QStringLiteral("Palmhall"),
                         kCommunitySiteUrl);
    connect(Label1, &ClickLabel::clicked, this, &AboutBox::Label1Click);

    if (rows.panel2)
        Panel2 = makePanel(this, "Panel2", *rows.panel2);
    Label2 = linkFromRow(Panel2 ? static_cast<QWidget *>(Panel2) : Panel1, "Label2", rows.label2,
                      QStringLiteral("Tazmer Sports"), kMakerSiteUrl);
    Label2->setWordWrap(rows.label2Wrap);
    connect(Label2, &ClickLabel::clicked, this, &AboutBox::Label2Click);

    OKButton = makeButton(this, "OKButton", rows.ok, QStringLiteral("OK"), rows.okFont);
    OKButton->setAutoDefault(true);  // a dialog's button, as Qt makes it
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // OK first, then the links in reading order.
    setTabOrder(OKButton, Label1);
    setTabOrder(Label1, Label2);
    OKButton->setFocus();
}

void AboutBox::Label1Click() { openUrl(kCommunitySiteUrl); }

void AboutBox::Label2Click() { openUrl(kMakerSiteUrl); }

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showAboutBox(AboutLayout layout, QWidget *owner, QWidget *centreOver)
{
    auto box = std::make_unique<AboutBox>(layout, owner);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    if (QWidget *anchor = centreOver ? centreOver : owner)
        centreOverWindow(box.get(), anchor);
    box->exec();
}

}  // namespace gravix

/*
 * Builds the About dialog from a per-tool table of rows. rowsFor picks one layout's sizes,
 * colours, fonts and texts, and the constructor turns each row into a panel, label, link or
 * button. Labels are children of the product panel, so their rectangles use that panel's
 * coordinates, while the panels and the OK button are placed in the box. The maker's link goes
 * into its own panel when the layout has one. showAboutBox owns each box it makes and frees it
 * when the modal run ends.
 */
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
#include "screen_centring.h"
#include "url_opener.h"

namespace gravix {

namespace {

// The community link's text colour in the calculator and adding machine layouts; the routine
// designer gives its link a colour of its own.
constexpr BgrColor kWindowText = kBlack;

const QString kCommentsText = QStringLiteral("Freeware");
const QString kCopyrightText = QStringLiteral("\u00A9 Tazmer Sports. All rights reserved.");

// QLabel's own alignment, which the About box's labels have always had.
constexpr Qt::Alignment kAboutLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A label's place in its panel and its look; an empty look keeps the panel's.
struct LabelRow {
    // Measured in the parent panel's coordinates, not the box's.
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
    BgrColor boxColor;
    Look boxFont;
    PanelRow productPanel;  // the box's colour where it has none of its own
    QString product;
    QRect productName;
    QRect version;
    std::optional<LabelRow> copyright;
    LabelRow comments;
    // Applied with setWordWrap after the comments label is made; only the adding machine's layout
    // keeps it on one line.
    bool commentsWrap = false;
    LabelRow communityLink;
    std::optional<PanelRow> makerPanel;  // without it the maker's link sits in the product panel
    LabelRow makerLink;
    bool makerLinkWraps = false;
    QRect ok;
    Look okFont;
};

// A plain look from a family and a pixel height, with the text colour left unset unless one is
// given.
Look face(const char *family, int pixels, std::optional<BgrColor> text = {})
{
    return {.face = QString::fromLatin1(family), .pixels = pixels, .text = text};
}

// The same, but underlined and always coloured, for the link labels.
Look linkFace(const char *family, int pixels, BgrColor text)
{
    return {.face = QString::fromLatin1(family), .pixels = pixels, .text = text, .underline = true};
}

// Calculator and adding machine return from their own cases. The routine designer breaks out to
// the return after the switch, so that layout also answers any value outside the three.
AboutRows rowsFor(AboutLayout layout)
{
    const Look msSans = face("MS Sans Serif", 11, kBlack);
    switch (layout) {
    case AboutLayout::Calculator:
        return {
            .client = {409, 192},
            .boxColor = 0x00DCDCCC,
            .boxFont = face("Trebuchet MS", 11, kBlack),
            .productPanel = {{8, 8, 393, 145}, 0x00DCDCCC},
            .product = QStringLiteral("Tazmer Sports Gravix Calculator"),
            .productName = {8, 8, 233, 17},
            .version = {312, 8, 65, 17},
            .copyright = std::nullopt,
            .comments = {{8, 122, 83, 13}, {}},
            .commentsWrap = true,
            .communityLink = {{8, 94, 90, 23}, face("Georgia", 19, kWindowText)},
            .makerPanel = std::nullopt,
            .makerLink = {{133, 51, 126, 18}, linkFace("Verdana", 16, kNavy)},
            .makerLinkWraps = true,
            .ok = {167, 160, 75, 25},
            .okFont = face("Trebuchet MS", 11),
        };
    case AboutLayout::AddingMachine:
        return {
            .client = {432, 207},
            .boxColor = 0x00F8FFF8,
            .boxFont = msSans,
            .productPanel = {{8, 8, 413, 114}, 0x00FDFFFD},
            .product = QStringLiteral("Tazmer Sports Gravix Adding Machine"),
            .productName = {8, 8, 271, 17},
            .version = {338, 8, 65, 17},
            .copyright = LabelRow{{214, 90, 189, 13}, face("Tahoma", 11, kBlack)},
            .comments = {{8, 90, 86, 13}, face("Tahoma", 11, kBlack)},
            .commentsWrap = false,
            .communityLink = {{8, 61, 90, 23}, face("Georgia", 19, kWindowText)},
            .makerPanel = PanelRow{{8, 128, 416, 41}, 0x00FDFFFD},
            .makerLink = {{151, 9, 113, 23}, linkFace("Comic Sans MS", 16, kNavy)},
            .makerLinkWraps = false,
            .ok = {178, 175, 75, 25},
            .okFont = face("Verdana", 11),
        };
    case AboutLayout::RoutineDesigner:
        break;
    }
    return {
        .client = {496, 214},
        .boxColor = 0x00DDEEEE,
        .boxFont = msSans,
        .productPanel = {{9, 8, 478, 121}, 0x00DDEEEE},
        .product = QStringLiteral("Tazmer Sports Gravix Routine Designer"),
        .productName = {8, 8, 273, 17},
        .version = {405, 8, 65, 17},
        .copyright = LabelRow{{283, 100, 187, 13}, msSans},
        .comments = {{8, 100, 83, 13}, {}},
        .commentsWrap = true,
        .communityLink = {{8, 71, 90, 23},
                   {.face = QStringLiteral("Georgia"), .pixels = 19, .text = kMaroon, .background = 0x00DDEEEE}},
        .makerPanel = PanelRow{{8, 135, 480, 41}, 0x00DDFFFF},
        .makerLink = {{183, 9, 113, 23}, linkFace("Comic Sans MS", 16, kMaroon)},
        .makerLinkWraps = false,
        .ok = {211, 182, 75, 25},
        .okFont = face("MS Sans Serif", 11),
    };
}

// Every panel gets a lowered and a raised bevel and the row's own colour.
BevelPanel *panelFromRow(QWidget *parent, const char *name, const PanelRow &row)
{
    return makePanel(parent, name, row.place, row.color, BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
}

QLabel *labelFromRow(QWidget *parent, const char *name, const LabelRow &row, const QString &text)
{
    return makeLabel(parent, name, row.place, text, row.look, kAboutLabelAlignment);
}

}  // namespace

AboutBox::AboutBox(AboutLayout layout, QWidget *owner) : QDialog(owner)
{
    const AboutRows rows = rowsFor(layout);
    setUpFixedDialog(this, "aboutBox", QStringLiteral("About"), rows.client, rows.boxColor, rows.boxFont);

    BevelPanel *productPanel = panelFromRow(this, "productPanel", rows.productPanel);
    // A label row with an empty look, such as the comments in the calculator and routine designer
    // layouts, ends up with this look.
    applyLook(productPanel, face("MS Sans Serif", 11, kBlack));

    const Look bookAntiqua = face("Book Antiqua", 13);
    labelFromRow(productPanel, "productName", {rows.productName, bookAntiqua}, rows.product);
    // The version text comes from the application object, so it shows whatever the running program
    // set.
    labelFromRow(productPanel, "version", {rows.version, bookAntiqua},
                 QStringLiteral("Version ") + QCoreApplication::applicationVersion());
    if (rows.copyright)
        labelFromRow(productPanel, "copyright", *rows.copyright, kCopyrightText);
    QLabel *comments = labelFromRow(productPanel, "comments", rows.comments, kCommentsText);
    comments->setWordWrap(rows.commentsWrap);

    ClickLabel *communityLink = makeLinkLabel(productPanel, "communityLink", rows.communityLink.place,
                                              QStringLiteral("Palmhall"), rows.communityLink.look,
                                              kCommunitySiteUrl);

    // In the calculator's layout the maker's link falls back to the product panel, at a place
    // measured within that panel.
    QWidget *makerParent = productPanel;
    if (rows.makerPanel)
        makerParent = panelFromRow(this, "makerPanel", *rows.makerPanel);
    ClickLabel *makerLink = makeLinkLabel(makerParent, "makerLink", rows.makerLink.place,
                                          QStringLiteral("Tazmer Sports"), rows.makerLink.look, kMakerSiteUrl);
    makerLink->setWordWrap(rows.makerLinkWraps);

    QPushButton *okButton = makeButton(this, "okButton", rows.ok, QStringLiteral("OK"), rows.okFont);
    okButton->setAutoDefault(true);  // a dialog's button, as Qt makes it
    // As the default button, OK answers Enter pressed anywhere in the box that does not take Enter
    // itself.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // OK first, then the links in reading order.
    setTabOrder(okButton, communityLink);
    // Crosses from the product panel into the maker panel where the layout has one.
    setTabOrder(communityLink, makerLink);
    // The box opens with the keyboard on OK.
    okButton->setFocus();
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // Swallowing Esc here keeps QDialog from rejecting the box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showAboutBox(AboutLayout layout, QWidget *owner, QWidget *centreOver)
{
    // A fresh box for each call; the unique_ptr frees it when the function returns, however the
    // box was closed.
    auto box = std::make_unique<AboutBox>(layout, owner);
    // Deletion is left to the unique_ptr alone, so Qt must not also delete the box when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // centreOver is used ahead of owner; with neither, the box stays where Qt places it.
    if (QWidget *anchor = centreOver ? centreOver : owner)
        centreOverWindow(box.get(), anchor);
    // Blocks in a local event loop until the box is accepted or closed.
    box->exec();
}

}  // namespace gravix

/*
 * Builds the fixed-size About dialog in one of three layouts from a table of positions, colours
 * and fonts, and shows it modally. specFor chooses a LayoutSpec, and the constructor creates
 * bevelled panels, labels, two clickable labels that open web pages and a default OK button from
 * it. Escape is swallowed, so the box closes only through OK or the title bar. ShowAboutBox owns
 * the dialog, centres it over a widget and runs it until it closes.
 */
#include "UAbout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "bevel_panel.h"
#include "click_label.h"
#include "colors.h"
#include "font_substitutions.h"
#include "qt_colors.h"
#include "url_opener.h"

namespace gravix {

namespace {

constexpr BgrColor kWindowText = clBlack;

const QString kCommentsText = QStringLiteral("Freeware");
const QString kCopyrightText = QStringLiteral("\u00A9 Tazmer Sports. All rights reserved.");

// Position and size in pixels, relative to the parent widget.
struct Geometry {
    int x, y, w, h;
    QRect rect() const { return {x, y, w, h}; }
};

struct LabelLook {
    QString family;
    int pixels;
    BgrColor color;
    bool underline = false;
};

// The fields are filled positionally in specFor, so their order must match the initialisers there.
struct LayoutSpec {
    QSize client;
    BgrColor formColor;
    LabelLook formFont;
    Geometry panel1;
    BgrColor panel1Color;  // the form's colour where it has none of its own
    Geometry productName;
    QString product;
    Geometry version;
    bool hasCopyright;
    Geometry copyright;
    LabelLook smallText;  // Copyright and Comments
    Geometry comments;
    bool commentsWrap;
    Geometry label1;
    LabelLook label1Look;
    bool label1HasBackground;
    Geometry ok;
    LabelLook okFont;
    bool hasPanel2;
    Geometry panel2;
    BgrColor panel2Color;
    Geometry label2;
    LabelLook label2Look;
    bool label2Wrap;
};

LayoutSpec specFor(AboutLayout layout)
{
    const LabelLook msSans{"MS Sans Serif", 11, clBlack};
    // Calculator and AddingMachine return their own specs; RoutineDesigner, and any other value,
    // falls through to the final return.
    switch (layout) {
    case AboutLayout::Calculator:
        return {QSize(409, 192), 0x00DCDCCC, {"Trebuchet MS", 11, clBlack},
                {8, 8, 393, 145}, 0x00DCDCCC,
                {8, 8, 233, 17}, "Tazmer Sports Gravix Calculator",
                {312, 8, 65, 17},
                false, {}, msSans,
                {8, 122, 83, 13}, true,
                {8, 94, 90, 23}, {"Georgia", 19, kWindowText}, false,
                {167, 160, 75, 25}, {"Trebuchet MS", 11, clBlack},
                false, {}, 0,
                {133, 51, 126, 18}, {"Verdana", 16, clNavy, true}, true};
    case AboutLayout::AddingMachine:
        return {QSize(432, 207), 0x00F8FFF8, msSans,
                {8, 8, 413, 114}, 0x00FDFFFD,
                {8, 8, 271, 17}, "Tazmer Sports Gravix Adding Machine",
                {338, 8, 65, 17},
                true, {214, 90, 189, 13}, {"Tahoma", 11, clBlack},
                {8, 90, 86, 13}, false,
                {8, 61, 90, 23}, {"Georgia", 19, kWindowText}, false,
                {178, 175, 75, 25}, {"Verdana", 11, clBlack},
                true, {8, 128, 416, 41}, 0x00FDFFFD,
                {151, 9, 113, 23}, {"Comic Sans MS", 16, clNavy, true}, false};
    case AboutLayout::RoutineDesigner:
        break;
    }
    return {QSize(496, 214), 0x00DDEEEE, msSans,
            {9, 8, 478, 121}, 0x00DDEEEE,
            {8, 8, 273, 17}, "Tazmer Sports Gravix Routine Designer",
            {405, 8, 65, 17},
            true, {283, 100, 187, 13}, msSans,
            {8, 100, 83, 13}, true,
            {8, 71, 90, 23}, {"Georgia", 19, clMaroon}, true,
            {211, 182, 75, 25}, msSans,
            true, {8, 135, 480, 41}, 0x00DDFFFF,
            {183, 9, 113, 23}, {"Comic Sans MS", 16, clMaroon, true}, false};
}

// The colour goes to the WindowText role, which labels draw their text with.
void applyLook(QWidget *w, const LabelLook &look)
{
    QFont font = PixelFont(look.family, look.pixels);
    font.setUnderline(look.underline);
    w->setFont(font);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(look.color));
    w->setPalette(pal);
}

// The parent takes ownership through Qt's parent-child tree.
template <typename Label>
Label *makeLabel(QWidget *parent, const char *name, const QString &text, const Geometry &g)
{
    auto *label = new Label(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(g.rect());
    return label;
}

}  // namespace

// CustomizeWindowHint limits the title bar to the listed hints: title, system menu and close
// button.
TAboutBox::TAboutBox(AboutLayout layout, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint
                         | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    const LayoutSpec s = specFor(layout);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(s.client);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(s.formColor));
    setPalette(pal);
    applyLook(this, s.formFont);

    Panel1 = new TBevelPanel(this, TBevelPanel::bvLowered, TBevelPanel::bvRaised);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(s.panel1.rect());
    Panel1->setColor(ToQColor(s.panel1Color));
    // The panel gets its own font, so labels that are given no look inherit it instead of the
    // form's font.
    applyLook(Panel1, {"MS Sans Serif", 11, clBlack});

    ProductName = makeLabel<QLabel>(Panel1, "ProductName", s.product, s.productName);
    ProductName->setFont(PixelFont("Book Antiqua", 13));
    // The version text comes from the application object at construction time.
    Version = makeLabel<QLabel>(Panel1, "Version", QStringLiteral("Version ") + QCoreApplication::applicationVersion(), s.version);
    Version->setFont(PixelFont("Book Antiqua", 13));

    if (s.hasCopyright) {
        Copyright = makeLabel<QLabel>(Panel1, "Copyright", kCopyrightText, s.copyright);
        applyLook(Copyright, s.smallText);
    }
    Comments = makeLabel<QLabel>(Panel1, "Comments", kCommentsText, s.comments);
    Comments->setWordWrap(s.commentsWrap);
    // Only this layout gives Comments the small-text look; elsewhere it inherits the panel's font.
    if (layout == AboutLayout::AddingMachine)
        applyLook(Comments, s.smallText);

    Label1 = makeLabel<TClickLabel>(Panel1, "Label1", QStringLiteral("Palmhall"), s.label1);
    applyLook(Label1, s.label1Look);
    Label1->setCursor(Qt::PointingHandCursor);
    // The label is filled with the form's colour rather than the panel's.
    if (s.label1HasBackground) {
        Label1->setAutoFillBackground(true);
        QPalette lp = Label1->palette();
        lp.setColor(QPalette::Window, ToQColor(s.formColor));
        Label1->setPalette(lp);
    }
    connect(Label1, &TClickLabel::clicked, this, &TAboutBox::Label1Click);

    // Label2 goes into Panel2 when the spec has one, and otherwise into Panel1 at the same
    // geometry.
    QWidget *makerParent = Panel1;
    if (s.hasPanel2) {
        Panel2 = new TBevelPanel(this, TBevelPanel::bvLowered, TBevelPanel::bvRaised);
        Panel2->setObjectName(QStringLiteral("Panel2"));
        Panel2->setGeometry(s.panel2.rect());
        Panel2->setColor(ToQColor(s.panel2Color));
        makerParent = Panel2;
    }
    Label2 = makeLabel<TClickLabel>(makerParent, "Label2", QStringLiteral("Tazmer Sports"), s.label2);
    applyLook(Label2, s.label2Look);
    Label2->setWordWrap(s.label2Wrap);
    Label2->setCursor(Qt::PointingHandCursor);
    connect(Label2, &TClickLabel::clicked, this, &TAboutBox::Label2Click);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(s.ok.rect());
    OKButton->setFont(PixelFont(s.okFont.family, s.okFont.pixels));
    // As the default button, OK also answers Enter, and accept closes the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();
}

void TAboutBox::Label1Click() { OpenUrl(kCommunitySiteUrl); }

void TAboutBox::Label2Click() { OpenUrl(kMakerSiteUrl); }

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // Accepting Escape here keeps QDialog from handling it and rejecting the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowAboutBox(AboutLayout layout, QWidget *owner, QWidget *centreOver)
{
    auto box = std::make_unique<TAboutBox>(layout, owner);
    // The unique_ptr deletes the box after exec returns, so it must not also delete itself on
    // close.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // With neither widget given, the box is not moved and keeps its default position.
    QWidget *anchor = centreOver ? centreOver : owner;
    if (anchor) {
        const QRect frame = anchor->frameGeometry();
        // The box's centre lands on the anchor's frame centre, with halves dropped: a width of 409
        // moves it 204 pixels left.
        box->move(frame.center() - QPoint(box->width() / 2, box->height() / 2));
    }
    // exec blocks in a modal loop until the box closes.
    box->exec();
}

}  // namespace gravix

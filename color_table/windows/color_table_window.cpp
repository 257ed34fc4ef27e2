#include "color_table_window.h"

#include <QByteArray>
#include <algorithm>

#include "application_frame.h"
#include "font_substitutions.h"
#include "form_kit.h"
#include "glyph_text.h"
#include "qt_colors.h"
#include "screen_centring.h"
#include "url_opener.h"

namespace tintgrid {

namespace {

using gravix::Look;

constexpr QSize kClientSize{614, 356};
constexpr gravix::BgrColor kMakerPanelColor = 0xF0F0F0;
constexpr gravix::BgrColor kSidePanelColor = 0xDBDBDB;
constexpr gravix::BgrColor kMidPanelColor = 0xD3D3D3;
constexpr gravix::BgrColor kSelectedGlyphColor = gravix::clMaroon;
constexpr gravix::BgrColor kPositionColor = gravix::clNavy;
constexpr gravix::BgrColor kTensionColor = gravix::clBlack;
constexpr gravix::BgrColor kGlyphCellTextColor = gravix::clBlack;

constexpr int kMagnifierGlyphPixels = 35;
constexpr int kSelectedGlyphPixels = 48;
constexpr int kGlyphCellPixels = 16;  // 12 points at 96 dpi
constexpr QSize kBarSize{10, 20};
constexpr QSize kGlyphCellSize{18, 18};

// The link's text sits centred in its height, as it always has.
constexpr Qt::Alignment kLinkAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The six labels of a setting panel; the names carry the panel's prefix.
struct PanelLabelRow {
    const char *name;
    QRect place;
    gravix::BgrColor color;
};
constexpr PanelLabelRow kPanelLabelRows[] = {
    {"wLabel", {37, 8, 26, 20}, kPositionColor},   {"xLabel", {37, 28, 26, 20}, kPositionColor},
    {"yLabel", {37, 48, 26, 20}, kPositionColor},  {"zLabel", {37, 68, 26, 20}, kPositionColor},
    {"val1Label", {5, 92, 90, 20}, kTensionColor}, {"val2Label", {5, 114, 90, 20}, kTensionColor},
};

QRect placed(Place place, QSize size) { return {QPoint(place.left, place.top), size}; }

gravix::TBevelPanel *makePanel(QWidget *parent, const char *name, QRect place, gravix::BgrColor color,
                               gravix::TBevelPanel::Bevel outer, gravix::TBevelPanel::Bevel inner)
{
    auto *panel = new gravix::TBevelPanel(parent, outer, inner);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    panel->setColor(gravix::ToQColor(color));
    return panel;
}

}  // namespace

// The tables are built first, before any control: the bars read them.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, gravix::FixedMainWindowFlags()), state_(BuildBarTable())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Color Table"));
    setFixedSize(kClientSize);
    setFont(gravix::PixelFont(QStringLiteral("Tahoma"), 11));
    gravix::SetWindowColor(this, kWindowColor);
    createDeclaredControls();
    FormCreate();
    gravix::CentreOnFirstShow(this);
}

void TForm1::createDeclaredControls()
{
    using gravix::TBevelPanel;

    Label3 = gravix::MakeLabel(this, "Label3", {16, 146, 121, 122},
                               QStringLiteral("Tension values are sorted in ascending order and color-coded to "
                                              "suggest the number of springs.\n\nSelect a glyph on the right "
                                              "and click on a colored bar."));
    Label3->setWordWrap(true);

    const Look swatch{.background = kWindowColor};
    MagLeft = gravix::MakeLabel(this, "MagLeft", {16, 277, 35, 70}, {}, swatch);
    MagMid = gravix::MakeLabel(this, "MagMid", {57, 277, 35, 70}, {}, swatch, Qt::AlignCenter);
    MagRight = gravix::MakeLabel(this, "MagRight", {98, 277, 35, 70}, {}, swatch);
    MagMid->setFont(GlyphFont(kMagnifierGlyphPixels));
    MagLeft->setAccessibleName(QStringLiteral("Previous bar colour"));
    MagMid->setAccessibleName(QStringLiteral("Clicked bar colour"));
    MagRight->setAccessibleName(QStringLiteral("Next bar colour"));

    Panel1 = makePanel(this, "Panel1", {145, 144, 324, 52}, kMakerPanelColor, TBevelPanel::bvLowered,
                       TBevelPanel::bvRaised);
    Panel1->setAccessibleName(QStringLiteral("Maker"));
    Label1 = gravix::PlaceLabel(new gravix::TClickLabel(QString(), Panel1), "Label1", {105, 14, 113, 23},
                                QStringLiteral("Tazmer Sports"),
                                {.face = QStringLiteral("Comic Sans MS"), .pixels = 16, .text = gravix::clBlack,
                                 .underline = true},
                                kLinkAlignment);
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &gravix::TClickLabel::clicked, this, &TForm1::Label1Click);

    PanelLeft = createSettingPanel("PanelLeft", "a", 145, kSidePanelColor, false, LeftLabels);
    PanelMid = createSettingPanel("PanelMid", "", 257, kMidPanelColor, true, MidLabels);
    PanelRight = createSettingPanel("PanelRight", "b", 369, kSidePanelColor, false, RightLabels);
    PanelLeft->setAccessibleName(QStringLiteral("Previous setting"));
    PanelMid->setAccessibleName(QStringLiteral("Clicked setting"));
    PanelRight->setAccessibleName(QStringLiteral("Next setting"));
    // This one label sits two pixels higher than its siblings.
    LeftLabels.positions[3]->move(37, 66);

    Label2 = gravix::MakeLabel(this, "Label2", {492, 260, 106, 60}, {}, {.text = kSelectedGlyphColor},
                               Qt::AlignCenter);
    Label2->setFont(GlyphFont(kSelectedGlyphPixels));
    Label2->setAccessibleName(QStringLiteral("Selected glyph"));

    ExitButton = gravix::MakeButton(this, "ExitButton", {544, 326, 62, 22}, QStringLiteral("E&xit"));
    connect(ExitButton, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
}

gravix::TBevelPanel *TForm1::createSettingPanel(const char *name, const char *prefix, int left,
                                                gravix::BgrColor color, bool bold, SettingLabels &labels)
{
    auto *panel = makePanel(this, name, {left, 208, 100, 140}, color, gravix::TBevelPanel::bvRaised,
                            gravix::TBevelPanel::bvLowered);
    std::array<QLabel *, std::size(kPanelLabelRows)> made{};
    for (std::size_t i = 0; i < made.size(); ++i) {
        const PanelLabelRow &row = kPanelLabelRows[i];
        const QByteArray labelName = QByteArray(prefix) + row.name;
        made[i] = gravix::MakeLabel(panel, labelName.constData(), row.place, {},
                                    {.face = QStringLiteral("Courier New"), .pixels = 16, .text = row.color,
                                     .bold = bold},
                                    Qt::AlignCenter);
        // The shown value is the accessible name; the description says which value it is.
        made[i]->setAccessibleDescription(made[i]->objectName());
    }
    labels.positions = {made[0], made[1], made[2], made[3]};
    labels.val1 = made[4];
    labels.val2 = made[5];
    return panel;
}

void TForm1::FormCreate()
{
    // Row by row, left to right; the click handler finds a bar's index from its place.
    for (int k = 1; k <= BarTableSize; ++k) {
        const QByteArray name = "Bar" + QByteArray::number(k);
        auto *bar = gravix::PlaceLabel(new gravix::TClickLabel(QString(), this), name.constData(),
                                       placed(BarPlace(k), kBarSize), {},
                                       {.background = state_.bars().entry(k).Color}, Qt::AlignCenter);
        bar->setAccessibleName(QStringLiteral("Bar %1").arg(k));
        bar->setCursor(Qt::CrossCursor);
        connect(bar, &gravix::TClickLabel::clicked, this, [this, bar] { BarClick(bar); });
        Bars[std::size_t(k - 1)] = bar;
    }

    // Column by column, top to bottom.
    for (int g = 1; g <= GlyphCount; ++g) {
        const QByteArray name = "GlyphCell" + QByteArray::number(g);
        auto *cell = gravix::PlaceLabel(new THoverLabel(this), name.constData(), placed(GlyphCellPlace(g), kGlyphCellSize),
                                        GlyphText(GlyphCode(g)),
                                        {.text = kGlyphCellTextColor, .background = kWindowColor}, Qt::AlignCenter);
        cell->setFont(GlyphFont(kGlyphCellPixels));
        cell->setAccessibleName(QString::fromLatin1(GlyphName(GlyphCode(g))));
        connect(cell, &THoverLabel::mouseEntered, this, [this, cell] { GlyphMouseEnter(cell); });
        connect(cell, &THoverLabel::mouseLeft, this, [this, cell] { GlyphMouseLeave(cell); });
        connect(cell, &THoverLabel::clicked, this, [this, cell] { GlyphClick(cell); });
        GlyphCells[std::size_t(g - 1)] = cell;
    }

    Label2->setText(GlyphText(state_.selectedGlyph()));
}

void TForm1::BarClick(QLabel *sender)
{
    const BarView view = state_.ClickBar(BarAt({sender->x(), sender->y()}));
    const QString mark = GlyphText(view.mark);

    sender->setFont(GlyphFont(font().pixelSize()));
    gravix::SetTextColor(sender, view.markColor);
    sender->setText(mark);

    gravix::SetWindowColor(MagMid, view.magMid);
    gravix::SetTextColor(MagMid, view.markColor);
    MagMid->setText(mark);
    gravix::SetWindowColor(MagLeft, view.magLeft);
    gravix::SetWindowColor(MagRight, view.magRight);

    ShowSettingPanels(view.bar, BarTableSize);
}

void TForm1::fillSettingLabels(const SettingLabels &labels, int k)
{
    const PanelTexts texts = PanelTextsOf(state_.bars().entry(k), gravix::DecimalSeparator());
    for (std::size_t i = 0; i < labels.positions.size(); ++i)
        labels.positions[i]->setText(QString::fromStdString(texts.positions[i]));
    labels.val1->setText(QString::fromStdString(texts.inner));
    labels.val2->setText(QString::fromStdString(texts.outer));
}

void TForm1::ShowSettingPanels(int k, int n)
{
    fillSettingLabels(MidLabels, k);
    const auto showSide = [this](gravix::TBevelPanel *panel, const SettingLabels &labels,
                                 std::optional<int> neighbour) {
        if (!neighbour) {
            panel->hide();
            return;
        }
        fillSettingLabels(labels, *neighbour);
        panel->show();
    };
    showSide(PanelLeft, LeftLabels, LeftNeighbour(k));
    showSide(PanelRight, RightLabels, RightNeighbour(k, n));
}

void TForm1::GlyphMouseEnter(QLabel *sender) { gravix::SetWindowColor(sender, kGlyphHoverColor); }

void TForm1::GlyphMouseLeave(QLabel *sender) { gravix::SetWindowColor(sender, kWindowColor); }

void TForm1::GlyphClick(QLabel *sender)
{
    const auto cell = std::find(GlyphCells.begin(), GlyphCells.end(), sender);
    if (cell == GlyphCells.end())
        return;
    state_.ChooseGlyph(int(cell - GlyphCells.begin()) + 1);
    Label2->setText(GlyphText(state_.selectedGlyph()));
}

void TForm1::Label1Click() { gravix::OpenUrl(gravix::kMakerSiteUrl); }

void TForm1::ExitButtonClick() { close(); }

}  // namespace tintgrid

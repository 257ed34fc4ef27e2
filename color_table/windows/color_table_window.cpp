#include "color_table_window.h"

#include <QByteArray>
#include <algorithm>

#include <QKeyEvent>

#include "application_frame.h"
#include "button_keys.h"
#include "font_substitutions.h"
#include "form_kit.h"
#include "glyph_text.h"
#include "keyboard_moves.h"
#include "qt_colors.h"
#include "qt_text.h"
#include "screen_centring.h"
#include "spoken_texts.h"
#include "url_opener.h"

namespace tintgrid {

namespace {

using gravix::Look;

constexpr QSize kClientSize{614, 356};
constexpr gravix::BgrColor kMakerPanelColor = 0xF0F0F0;
constexpr gravix::BgrColor kSidePanelColor = 0xDBDBDB;
constexpr gravix::BgrColor kMidPanelColor = 0xD3D3D3;
constexpr gravix::BgrColor kSelectedGlyphColor = gravix::kMaroon;
constexpr gravix::BgrColor kPositionColor = gravix::kNavy;
constexpr gravix::BgrColor kTensionColor = gravix::kBlack;
constexpr gravix::BgrColor kGlyphCellTextColor = gravix::kBlack;

constexpr int kMagnifierGlyphPixels = 35;
constexpr int kSelectedGlyphPixels = 48;
constexpr int kGlyphCellPixels = 16;  // 12 points at 96 dpi
constexpr QSize kBarSize{10, 20};
constexpr QSize kGlyphCellSize{18, 18};

// The six labels of a setting panel; the names carry the panel's prefix.
struct PanelLabelRow {
    const char *name;
    QRect place;
    gravix::BgrColor color;
    const char *meaning;  // what a screen reader says the shown value is
};
constexpr PanelLabelRow kPanelLabelRows[] = {
    {"wLabel", {37, 8, 26, 20}, kPositionColor, "first spring position"},
    {"xLabel", {37, 28, 26, 20}, kPositionColor, "second spring position"},
    {"yLabel", {37, 48, 26, 20}, kPositionColor, "third spring position"},
    {"zLabel", {37, 68, 26, 20}, kPositionColor, "fourth spring position"},
    {"val1Label", {5, 92, 90, 20}, kTensionColor, "inner grip tension in pounds"},
    {"val2Label", {5, 114, 90, 20}, kTensionColor, "outer grip tension in pounds"},
};

QRect placed(Place place, QSize size) { return {QPoint(place.left, place.top), size}; }

}  // namespace

// The tables are built first, before any control: the bars read them.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, gravix::fixedMainWindowFlags()), state_(BuildBarTable())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Color Table"));
    setFixedSize(kClientSize);
    setFont(gravix::pixelFont(QStringLiteral("Tahoma"), 11));
    gravix::setWindowColor(this, kWindowColor);
    createDeclaredControls();
    FormCreate();
    gravix::centreOnFirstShow(this);
}

void TForm1::createDeclaredControls()
{
    using gravix::BevelPanel;

    Label3 = gravix::makeLabel(this, "Label3", {16, 146, 121, 122},
                               QStringLiteral("Tension values are sorted in ascending order and color-coded to "
                                              "suggest the number of springs.\n\nSelect a glyph on the right "
                                              "and click on a colored bar."));
    Label3->setWordWrap(true);

    const Look swatch{.background = kWindowColor};
    MagLeft = gravix::makeLabel(this, "MagLeft", {16, 277, 35, 70}, {}, swatch);
    MagMid = gravix::makeLabel(this, "MagMid", {57, 277, 35, 70}, {}, swatch, Qt::AlignCenter);
    MagRight = gravix::makeLabel(this, "MagRight", {98, 277, 35, 70}, {}, swatch);
    MagMid->setFont(GlyphFont(kMagnifierGlyphPixels));
    // A swatch's name is the colour it shows, once it shows one.
    MagLeft->setAccessibleDescription(QStringLiteral("Colour of the bar before the marked one"));
    MagMid->setAccessibleDescription(QStringLiteral("Colour and glyph of the marked bar"));
    MagRight->setAccessibleDescription(QStringLiteral("Colour of the bar after the marked one"));

    Panel1 = gravix::makePanel(this, "Panel1", {145, 144, 324, 52}, kMakerPanelColor, BevelPanel::Bevel::Lowered,
                               BevelPanel::Bevel::Raised);
    Panel1->setAccessibleName(QStringLiteral("Maker"));
    Label1 = gravix::makeLinkLabel(Panel1, "Label1", {105, 14, 113, 23}, QStringLiteral("Tazmer Sports"),
                                   {.face = QStringLiteral("Comic Sans MS"), .pixels = 16, .text = gravix::kBlack,
                                    .underline = true},
                                   gravix::kMakerSiteUrl);

    PanelLeft = createSettingPanel("PanelLeft", "a", 145, kSidePanelColor, false, LeftLabels);
    PanelMid = createSettingPanel("PanelMid", "", 257, kMidPanelColor, true, MidLabels);
    PanelRight = createSettingPanel("PanelRight", "b", 369, kSidePanelColor, false, RightLabels);
    PanelLeft->setAccessibleName(QStringLiteral("Previous setting"));
    PanelMid->setAccessibleName(QStringLiteral("Clicked setting"));
    PanelRight->setAccessibleName(QStringLiteral("Next setting"));
    // This one label sits two pixels higher than its siblings.
    LeftLabels.positions[3]->move(37, 66);

    Label2 = gravix::makeLabel(this, "Label2", {492, 260, 106, 60}, {}, {.text = kSelectedGlyphColor},
                               Qt::AlignCenter);
    Label2->setFont(GlyphFont(kSelectedGlyphPixels));
    // Named by the glyph it shows, in words; the description says what that is.
    Label2->setAccessibleDescription(QStringLiteral("Selected glyph"));

    ExitButton = gravix::makeButton(this, "ExitButton", {544, 326, 62, 22}, QStringLiteral("E&xit"));
    gravix::enterPressesWhenFocused(ExitButton);
    connect(ExitButton, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
}

gravix::BevelPanel *TForm1::createSettingPanel(const char *name, const char *prefix, int left,
                                               gravix::BgrColor color, bool bold, SettingLabels &labels)
{
    auto *panel = gravix::makePanel(this, name, {left, 208, 100, 140}, color, gravix::BevelPanel::Bevel::Raised,
                                    gravix::BevelPanel::Bevel::Lowered);
    std::array<QLabel *, std::size(kPanelLabelRows)> made{};
    for (std::size_t i = 0; i < made.size(); ++i) {
        const PanelLabelRow &row = kPanelLabelRows[i];
        const QByteArray labelName = QByteArray(prefix) + row.name;
        made[i] = gravix::makeLabel(panel, labelName.constData(), row.place, {},
                                    {.face = QStringLiteral("Courier New"), .pixels = 16, .text = row.color,
                                     .bold = bold},
                                    Qt::AlignCenter);
        // The shown value is the accessible name; the description says which value it is.
        made[i]->setAccessibleDescription(QString::fromLatin1(row.meaning));
    }
    labels.positions = {made[0], made[1], made[2], made[3]};
    labels.val1 = made[4];
    labels.val2 = made[5];
    return panel;
}

void TForm1::FormCreate()
{
    // Row by row, left to right; the click handler finds a bar's index from its place.
    // The strip is one stop of the keyboard order, at bar 1 to begin with.
    const char separator = gravix::decimalSeparator();
    for (int k = 1; k <= BarTableSize; ++k) {
        const QByteArray name = "Bar" + QByteArray::number(k);
        const SettingEntry &entry = state_.bars().entry(k);
        auto *bar = gravix::placeLabel(new gravix::ClickLabel(QString(), this), name.constData(),
                                       placed(BarPlace(k), kBarSize), {}, {.background = entry.Color},
                                       Qt::AlignCenter);
        bar->setKeyboardCapable(gravix::ClickLabel::Kind::Button);
        bar->setAccessibleName(gravix::toQString(BarName(k, 0)));
        bar->setDescriptionSource([&entry, separator] { return gravix::toQString(BarDescription(entry, separator)); });
        bar->setFocusFrameColor(gravix::toQColor(InverseColor(entry.Color)));
        bar->setFocusPolicy(k == barStop_ ? Qt::TabFocus : Qt::NoFocus);
        bar->setCursor(Qt::CrossCursor);
        connect(bar, &gravix::ClickLabel::clicked, this, [this, bar] { BarClick(bar); });
        Bars[std::size_t(k - 1)] = bar;
    }

    // Column by column, top to bottom; one stop of the keyboard order, at the
    // selected glyph, as a group of choices has.
    for (int g = 1; g <= GlyphCount; ++g) {
        const QByteArray name = "GlyphCell" + QByteArray::number(g);
        auto *cell = gravix::placeLabel(new THoverLabel(this), name.constData(), placed(GlyphCellPlace(g), kGlyphCellSize),
                                        GlyphText(GlyphCode(g)),
                                        {.text = kGlyphCellTextColor, .background = kWindowColor}, Qt::AlignCenter);
        cell->setKeyboardCapable(gravix::ClickLabel::Kind::Choice);
        cell->setFont(GlyphFont(kGlyphCellPixels));
        cell->setAccessibleName(QString::fromLatin1(GlyphName(GlyphCode(g))));
        cell->setFocusPolicy(g == glyphStop_ ? Qt::TabFocus : Qt::NoFocus);
        cell->setChecked(GlyphCode(g) == state_.selectedGlyph());
        connect(cell, &THoverLabel::mouseEntered, this, [this, cell] { GlyphMouseEnter(cell); });
        connect(cell, &THoverLabel::mouseLeft, this, [this, cell] { GlyphMouseLeave(cell); });
        connect(cell, &THoverLabel::clicked, this, [this, cell] { GlyphClick(cell); });
        GlyphCells[std::size_t(g - 1)] = cell;
    }

    Label2->setText(GlyphText(state_.selectedGlyph()));
    Label2->setAccessibleName(QString::fromLatin1(GlyphName(state_.selectedGlyph())));

    // The keyboard goes from the bars to the glyphs, the link and Exit; Exit,
    // the window's one button, has the focus at start, so the bars and glyphs
    // look as designed until the keyboard reaches them.
    setTabOrder(GlyphCells.back(), Label1);
    setTabOrder(Label1, ExitButton);
    ExitButton->setFocus();
}

void TForm1::BarClick(QLabel *sender)
{
    const BarView view = state_.ClickBar(BarAt({sender->x(), sender->y()}));
    const QString mark = GlyphText(view.mark);

    sender->setFont(GlyphFont(font().pixelSize()));
    gravix::setTextColor(sender, view.markColor);
    sender->setText(mark);

    gravix::setWindowColor(MagMid, view.magMid);
    gravix::setTextColor(MagMid, view.markColor);
    MagMid->setText(mark);
    gravix::setWindowColor(MagLeft, view.magLeft);
    gravix::setWindowColor(MagRight, view.magRight);

    ShowSettingPanels(view.bar, BarTableSize);

    sender->setAccessibleName(gravix::toQString(BarName(view.bar, view.mark)));
    nameSwatch(MagMid, view.magMid, view.mark);
    nameSwatch(MagLeft, view.magLeft);
    nameSwatch(MagRight, view.magRight);
    // The keyboard's stop in the strip follows the bar last marked.
    moveBarStop(view.bar, focusedBar() != 0);
}

void TForm1::nameSwatch(QLabel *swatch, gravix::BgrColor color, std::uint8_t mark)
{
    // A swatch back in the window's colour shows nothing.
    QString name = color == kWindowColor && !mark ? QString() : gravix::toQString(ColorText(color));
    if (mark)
        name += QStringLiteral(", ") + QString::fromLatin1(GlyphName(mark));
    swatch->setAccessibleName(name);
}

void TForm1::moveBarStop(int k, bool takeFocus)
{
    gravix::ClickLabel *from = bar(barStop_);
    gravix::ClickLabel *to = bar(k);
    barStop_ = k;
    to->setFocusPolicy(Qt::TabFocus);
    if (takeFocus)
        to->setFocus(Qt::TabFocusReason);
    if (from != to)
        from->setFocusPolicy(Qt::NoFocus);
}

void TForm1::moveGlyphStop(int g, bool takeFocus)
{
    THoverLabel *from = glyphCell(glyphStop_);
    THoverLabel *to = glyphCell(g);
    glyphStop_ = g;
    to->setFocusPolicy(Qt::TabFocus);
    if (takeFocus)
        to->setFocus(Qt::TabFocusReason);
    if (from != to)
        from->setFocusPolicy(Qt::NoFocus);
}

int TForm1::focusedBar() const
{
    const QWidget *focus = focusWidget();
    if (!focus || !focus->hasFocus())
        return 0;
    const auto found = std::find(Bars.begin(), Bars.end(), focus);
    return found == Bars.end() ? 0 : int(found - Bars.begin()) + 1;
}

int TForm1::focusedGlyph() const
{
    const QWidget *focus = focusWidget();
    if (!focus || !focus->hasFocus())
        return 0;
    const auto found = std::find(GlyphCells.begin(), GlyphCells.end(), focus);
    return found == GlyphCells.end() ? 0 : int(found - GlyphCells.begin()) + 1;
}

namespace {

// Judged by key code; Ctrl takes Home and End to the first and the last.
std::optional<GridMove> moveFor(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Left:
        return ctrl ? std::nullopt : std::optional(GridMove::Left);
    case Qt::Key_Right:
        return ctrl ? std::nullopt : std::optional(GridMove::Right);
    case Qt::Key_Up:
        return ctrl ? std::nullopt : std::optional(GridMove::Up);
    case Qt::Key_Down:
        return ctrl ? std::nullopt : std::optional(GridMove::Down);
    case Qt::Key_Home:
        return ctrl ? GridMove::First : GridMove::RowStart;
    case Qt::Key_End:
        return ctrl ? GridMove::Last : GridMove::RowEnd;
    default:
        return std::nullopt;
    }
}

}  // namespace

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (const auto move = moveFor(event)) {
        if (const int k = focusedBar()) {
            moveBarStop(BarAfterMove(k, *move), true);
            event->accept();
            return;
        }
        if (const int g = focusedGlyph()) {
            moveGlyphStop(GlyphAfterMove(g, *move), true);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm1::fillSettingLabels(const SettingLabels &labels, int k)
{
    const PanelTexts texts = PanelTextsOf(state_.bars().entry(k), gravix::decimalSeparator());
    for (std::size_t i = 0; i < labels.positions.size(); ++i)
        labels.positions[i]->setText(gravix::toQString(texts.positions[i]));
    labels.val1->setText(gravix::toQString(texts.inner));
    labels.val2->setText(gravix::toQString(texts.outer));
}

void TForm1::ShowSettingPanels(int k, int n)
{
    fillSettingLabels(MidLabels, k);
    const auto showSide = [this](gravix::BevelPanel *panel, const SettingLabels &labels,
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

void TForm1::GlyphMouseEnter(QLabel *sender) { gravix::setWindowColor(sender, kGlyphHoverColor); }

void TForm1::GlyphMouseLeave(QLabel *sender) { gravix::setWindowColor(sender, kWindowColor); }

void TForm1::GlyphClick(QLabel *sender)
{
    const auto cell = std::find(GlyphCells.begin(), GlyphCells.end(), sender);
    if (cell == GlyphCells.end())
        return;
    const int g = int(cell - GlyphCells.begin()) + 1;
    state_.ChooseGlyph(g);
    Label2->setText(GlyphText(state_.selectedGlyph()));
    Label2->setAccessibleName(QString::fromLatin1(GlyphName(state_.selectedGlyph())));
    for (int other = 1; other <= GlyphCount; ++other)
        glyphCell(other)->setChecked(other == g);
    moveGlyphStop(g, focusedGlyph() != 0);
}

void TForm1::ExitButtonClick() { close(); }

}  // namespace tintgrid

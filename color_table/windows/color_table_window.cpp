/*
 * Builds the colour table window and keeps its controls in step with the ColorTableState held in
 * state_. The constructor makes the fixed controls, then kBarCount bars and kGlyphCount glyph
 * cells, and then writes the selected glyph. A bar click asks state_.clickBar for a BarView and
 * spreads it over the clicked bar, the three swatches, the setting panels and the accessible
 * names. A glyph click records the choice with state_.chooseGlyph and leaves only that cell
 * checked. The bar strip and the glyph grid each hold one tab stop, barStop_ and glyphStop_, which
 * keyPressEvent moves with the arrows and Home/End.
 */
#include "color_table_window.h"

#include <QByteArray>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "application_frame.h"
#include "bevel_panel.h"
#include "button_keys.h"
#include "click_label.h"
#include "font_substitutions.h"
#include "form_kit.h"
#include "glyph_text.h"
#include "hover_label.h"
#include "keyboard_moves.h"
#include "qt_colors.h"
#include "qt_text.h"
#include "screen_centring.h"
#include "spoken_texts.h"
#include "url_opener.h"

namespace tintgrid {

namespace {

using gravix::Look;

// Fixed client area; every place below is in its pixel coordinates, or in a panel's coordinates
// for that panel's children.
constexpr QSize kClientSize{614, 356};
// Greys with equal channels, so the byte order of BgrColor does not change them.
constexpr gravix::BgrColor kMakerPanelColor = 0xF0F0F0;
constexpr gravix::BgrColor kSidePanelColor = 0xDBDBDB;
constexpr gravix::BgrColor kMidPanelColor = 0xD3D3D3;
constexpr gravix::BgrColor kSelectedGlyphColor = gravix::kMaroon;
constexpr gravix::BgrColor kPositionColor = gravix::kNavy;
constexpr gravix::BgrColor kTensionColor = gravix::kBlack;
constexpr gravix::BgrColor kGlyphCellTextColor = gravix::kBlack;

// Pixel heights handed to glyphFont for the marked swatch, the selected-glyph label and each
// palette cell.
constexpr int kMagnifierGlyphPixels = 35;
constexpr int kSelectedGlyphPixels = 48;
constexpr int kGlyphCellPixels = 16;  // 12 points at 96 dpi
// Every bar and every glyph cell has the same size; only their top-left corners differ, and those
// come from barPlace and glyphCellPlace.
constexpr QSize kBarSize{10, 20};
constexpr QSize kGlyphCellSize{18, 18};

// The six labels of a setting panel; their names follow the panel's prefix.
struct PanelLabelRow {
    // Joined after the panel's prefix, so "previous" and "Position1Label" give
    // "previousPosition1Label".
    const char *name;
    // In the panel's coordinates, since the labels are its children.
    QRect place;
    gravix::BgrColor color;
    const char *meaning;  // what a screen reader says the shown value is
};
// The order is relied on: createSettingPanel takes rows 0 to 3 as the four positions, row 4 as
// inner tension and row 5 as outer tension, so reordering rows would send values to the wrong
// labels.
constexpr PanelLabelRow kPanelLabelRows[] = {
    {"Position1Label", {37, 8, 26, 20}, kPositionColor, "first spring position"},
    {"Position2Label", {37, 28, 26, 20}, kPositionColor, "second spring position"},
    {"Position3Label", {37, 48, 26, 20}, kPositionColor, "third spring position"},
    {"Position4Label", {37, 68, 26, 20}, kPositionColor, "fourth spring position"},
    {"InnerTensionLabel", {5, 92, 90, 20}, kTensionColor, "inner grip tension in pounds"},
    {"OuterTensionLabel", {5, 114, 90, 20}, kTensionColor, "outer grip tension in pounds"},
};

// Only the Place's left and top are used; the caller supplies the size.
QRect placed(Place place, QSize size) { return {QPoint(place.left, place.top), size}; }

}  // namespace

// The tables are built first, before any control: the bars read them.
ColorTableWindow::ColorTableWindow(QWidget *parent)
    : QWidget(parent, gravix::fixedMainWindowFlags()), state_(buildBarTable())
{
    setObjectName(QStringLiteral("colorTableWindow"));
    setWindowTitle(QStringLiteral("Tazmer Sports Gravix Color Table"));
    setFixedSize(kClientSize);
    setFont(gravix::pixelFont(QStringLiteral("Tahoma"), 11));
    gravix::setWindowColor(this, kWindowColor);
    // The order matters: showSelectedGlyph writes into the label that createControls makes, and
    // the tab-order calls below need makerLink_, exitButton_ and the glyph cells to exist.
    createControls();
    createBars();
    createGlyphCells();
    showSelectedGlyph();

    // The keyboard goes from the bars to the glyphs, the link and Exit; Exit,
    // the window's one button, has the focus at start, so the bars and glyphs
    // look as designed until the keyboard reaches them.
    setTabOrder(glyphCells_.back(), makerLink_);
    setTabOrder(makerLink_, exitButton_);
    exitButton_->setFocus();
    gravix::centreOnFirstShow(this);
}

// Makes every control except the bars and the glyph cells, each at a fixed place; a panel's
// children are placed within that panel.
void ColorTableWindow::createControls()
{
    using gravix::BevelPanel;

    instructionsLabel_ = gravix::makeLabel(
        this, "instructionsLabel", {16, 146, 121, 122},
        QStringLiteral("Tension values are sorted in ascending order and color-coded to "
                       "suggest the number of springs.\n\nSelect a glyph on the right "
                       "and click on a colored bar."));
    instructionsLabel_->setWordWrap(true);

    // All three swatches start in the window's colour, so they show nothing until a bar is
    // clicked; nameSwatch leaves such a swatch unnamed.
    const Look swatch{.background = kWindowColor};
    previousBarSwatch_ = gravix::makeLabel(this, "previousBarSwatch", {16, 277, 35, 70}, {}, swatch);
    // Only the middle swatch centres its content, since only it shows a mark, in the larger glyph
    // font set just below.
    markedBarSwatch_ = gravix::makeLabel(this, "markedBarSwatch", {57, 277, 35, 70}, {}, swatch, Qt::AlignCenter);
    nextBarSwatch_ = gravix::makeLabel(this, "nextBarSwatch", {98, 277, 35, 70}, {}, swatch);
    markedBarSwatch_->setFont(glyphFont(kMagnifierGlyphPixels));
    // A swatch's name is the colour it shows, once it shows one.
    previousBarSwatch_->setAccessibleDescription(QStringLiteral("Colour of the bar before the marked one"));
    markedBarSwatch_->setAccessibleDescription(QStringLiteral("Colour and glyph of the marked bar"));
    nextBarSwatch_->setAccessibleDescription(QStringLiteral("Colour of the bar after the marked one"));

    // The bevels are given in the reverse order of those used for the setting panels.
    makerPanel_ = gravix::makePanel(this, "makerPanel", {145, 144, 324, 52}, kMakerPanelColor,
                                    BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
    makerPanel_->setAccessibleName(QStringLiteral("Maker"));
    // Placed in the panel's coordinates and given gravix::kMakerSiteUrl; it is the keyboard stop
    // between the glyph grid and Exit.
    makerLink_ = gravix::makeLinkLabel(makerPanel_, "makerLink", {105, 14, 113, 23}, QStringLiteral("Tazmer Sports"),
                                       {.face = QStringLiteral("Comic Sans MS"), .pixels = 16, .text = gravix::kBlack,
                                        .underline = true},
                                       gravix::kMakerSiteUrl);

    // The panels sit 112 pixels apart starting at left 145; only the middle one, for the clicked
    // bar, has bold text.
    previousSettingPanel_ = createSettingPanel("previousSettingPanel", "previous", 145, kSidePanelColor, false,
                                               previousSettingLabels_);
    clickedSettingPanel_ = createSettingPanel("clickedSettingPanel", "clicked", 257, kMidPanelColor, true,
                                              clickedSettingLabels_);
    nextSettingPanel_ = createSettingPanel("nextSettingPanel", "next", 369, kSidePanelColor, false,
                                           nextSettingLabels_);
    previousSettingPanel_->setAccessibleName(QStringLiteral("Previous setting"));
    clickedSettingPanel_->setAccessibleName(QStringLiteral("Clicked setting"));
    nextSettingPanel_->setAccessibleName(QStringLiteral("Next setting"));
    // This one label sits two pixels higher than its siblings.
    previousSettingLabels_.positions[3]->move(37, 66);

    selectedGlyphLabel_ = gravix::makeLabel(this, "selectedGlyphLabel", {492, 260, 106, 60}, {},
                                            {.text = kSelectedGlyphColor}, Qt::AlignCenter);
    selectedGlyphLabel_->setFont(glyphFont(kSelectedGlyphPixels));
    // Named by the glyph it shows, in words; the description says what that is.
    selectedGlyphLabel_->setAccessibleDescription(QStringLiteral("Selected glyph"));

    // The ampersand makes Alt+X the button's shortcut, as Qt marks mnemonics.
    exitButton_ = gravix::makeButton(this, "exitButton", {544, 326, 62, 22}, QStringLiteral("E&xit"));
    gravix::enterPressesWhenFocused(exitButton_);
    // Closing the window is the button's only action.
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

// Builds one 100 by 140 panel at (left, 208) with one label per row of kPanelLabelRows, and stores
// the labels in the caller's SettingLabels so that fillSettingLabels can write them later.
gravix::BevelPanel *ColorTableWindow::createSettingPanel(const char *name, const char *labelPrefix, int left,
                                                         gravix::BgrColor color, bool bold, SettingLabels &labels)
{
    auto *panel = gravix::makePanel(this, name, {left, 208, 100, 140}, color, gravix::BevelPanel::Bevel::Raised,
                                    gravix::BevelPanel::Bevel::Lowered);
    std::array<QLabel *, std::size(kPanelLabelRows)> made{};
    for (std::size_t i = 0; i < made.size(); ++i) {
        const PanelLabelRow &row = kPanelLabelRows[i];
        // For prefix "clicked" and row "InnerTensionLabel" this gives "clickedInnerTensionLabel";
        // constData stays valid while labelName lives, which covers the makeLabel call.
        const QByteArray labelName = QByteArray(labelPrefix) + row.name;
        made[i] = gravix::makeLabel(panel, labelName.constData(), row.place, {},
                                    {.face = QStringLiteral("Courier New"), .pixels = 16, .text = row.color,
                                     .bold = bold},
                                    Qt::AlignCenter);
        // The shown value is the accessible name; the description says which value it is.
        made[i]->setAccessibleDescription(QString::fromLatin1(row.meaning));
    }
    // The indices follow kPanelLabelRows: 0 to 3 are the positions, 4 the inner tension and 5 the
    // outer tension.
    labels.positions = {made[0], made[1], made[2], made[3]};
    labels.innerTension = made[4];
    labels.outerTension = made[5];
    return panel;
}

// Makes bars 1 to kBarCount, each named "bar" plus its number, filled with its entry's colour and
// placed by barPlace.
void ColorTableWindow::createBars()
{
    // Row by row, left to right; the click handler finds a bar's index from its place.
    // The strip is one stop of the keyboard order, at bar 1 to begin with.
    const char separator = gravix::decimalSeparator();
    for (int k = 1; k <= kBarCount; ++k) {
        const QByteArray name = "bar" + QByteArray::number(k);
        // The description lambda below captures this reference, so the entry must stay where it is
        // inside state_ for as long as the bar exists.
        const SettingEntry &entry = state_.bars().entry(k);
        auto *bar = gravix::placeLabel(new gravix::ClickLabel(QString(), this), name.constData(),
                                       placed(barPlace(k), kBarSize), {}, {.background = entry.color},
                                       Qt::AlignCenter);
        bar->setKeyboardCapable(gravix::ClickLabel::Kind::Button);
        // Mark 0 stands for no mark; onBarClicked renames the bar with its mark once it is
        // clicked.
        bar->setAccessibleName(gravix::toQString(barName(k, 0)));
        // The description is built each time it is asked for, from the entry and the separator
        // read once before the loop.
        bar->setDescriptionSource([&entry, separator] { return gravix::toQString(barDescription(entry, separator)); });
        bar->setFocusFrameColor(gravix::toQColor(inverseColor(entry.color)));
        // Only bar barStop_, which is 1 at the start, takes Tab focus; the others get NoFocus, so
        // Tab enters the strip once.
        bar->setFocusPolicy(k == barStop_ ? Qt::TabFocus : Qt::NoFocus);
        bar->setCursor(Qt::CrossCursor);
        // Capturing the bar tells the handler which label was clicked; onBarClicked finds the
        // bar's number from its position.
        connect(bar, &gravix::ClickLabel::clicked, this, [this, bar] { onBarClicked(bar); });
        // bars_ is indexed from 0 and bar numbers start at 1.
        bars_[std::size_t(k - 1)] = bar;
    }
}

// Makes glyph cells 1 to kGlyphCount, each showing the glyph that glyphCode gives for its cell
// number and named after it, in the window's colour until hovered.
void ColorTableWindow::createGlyphCells()
{
    // Column by column, top to bottom; one stop of the keyboard order, at the
    // selected glyph, as a group of choices has.
    for (int g = 1; g <= kGlyphCount; ++g) {
        const QByteArray name = "glyphCell" + QByteArray::number(g);
        auto *cell = gravix::placeLabel(new HoverLabel(this), name.constData(),
                                        placed(glyphCellPlace(g), kGlyphCellSize), glyphText(glyphCode(g)),
                                        {.text = kGlyphCellTextColor, .background = kWindowColor}, Qt::AlignCenter);
        cell->setKeyboardCapable(gravix::ClickLabel::Kind::Choice);
        cell->setFont(glyphFont(kGlyphCellPixels));
        cell->setAccessibleName(QString::fromLatin1(glyphName(glyphCode(g))));
        cell->setFocusPolicy(g == glyphStop_ ? Qt::TabFocus : Qt::NoFocus);
        // Compares glyph codes, not cell numbers, with the state's selection.
        cell->setChecked(glyphCode(g) == state_.selectedGlyph());
        // Entering and leaving only recolour the cell; the choice is made on click.
        connect(cell, &HoverLabel::mouseEntered, this, [this, cell] { onGlyphEntered(cell); });
        connect(cell, &HoverLabel::mouseLeft, this, [this, cell] { onGlyphLeft(cell); });
        connect(cell, &HoverLabel::clicked, this, [this, cell] { onGlyphClicked(cell); });
        glyphCells_[std::size_t(g - 1)] = cell;
    }
}

// The text and the accessible name both come from state_.selectedGlyph(), so the label and what a
// screen reader says always name the same glyph.
void ColorTableWindow::showSelectedGlyph()
{
    selectedGlyphLabel_->setText(glyphText(state_.selectedGlyph()));
    selectedGlyphLabel_->setAccessibleName(QString::fromLatin1(glyphName(state_.selectedGlyph())));
}

void ColorTableWindow::onBarClicked(gravix::ClickLabel *bar)
{
    // The bar's number comes from its top-left corner through barAt, and the state returns
    // everything to show in a BarView.
    const BarView view = state_.clickBar(barAt({bar->x(), bar->y()}));
    const QString mark = glyphText(view.mark);

    // The bar needs the glyph face to draw its mark, at the window font's pixel size so that the
    // mark fits the 10 by 20 bar.
    bar->setFont(glyphFont(font().pixelSize()));
    gravix::setTextColor(bar, view.markColor);
    bar->setText(mark);

    // The swatches take the colours the view gives; the middle one also repeats the mark, in the
    // same colour as on the bar.
    gravix::setWindowColor(markedBarSwatch_, view.markedSwatch);
    gravix::setTextColor(markedBarSwatch_, view.markColor);
    markedBarSwatch_->setText(mark);
    gravix::setWindowColor(previousBarSwatch_, view.previousSwatch);
    gravix::setWindowColor(nextBarSwatch_, view.nextSwatch);

    // Uses view.bar, the number the state reports, for the panels and for the name below.
    showSettingPanels(view.bar);

    // Names are updated after the visual changes: the bar gains its mark and the swatches their
    // colours.
    bar->setAccessibleName(gravix::toQString(barName(view.bar, view.mark)));
    nameSwatch(markedBarSwatch_, view.markedSwatch, view.mark);
    nameSwatch(previousBarSwatch_, view.previousSwatch);
    nameSwatch(nextBarSwatch_, view.nextSwatch);
    // The keyboard's stop in the strip follows the bar last marked.
    moveBarStop(view.bar, focusedBar() != 0);
}

// Names a swatch "#RRGGBB" through colorText, followed by ", " and the glyph's name when mark is
// nonzero. A swatch in the window's colour with no mark gets an empty name, since it shows
// nothing.
void ColorTableWindow::nameSwatch(QLabel *swatch, gravix::BgrColor color, std::uint8_t mark)
{
    // A swatch back in the window's colour shows nothing.
    QString name = color == kWindowColor && !mark ? QString() : gravix::toQString(colorText(color));
    if (mark)
        name += QStringLiteral(", ") + QString::fromLatin1(glyphName(mark));
    swatch->setAccessibleName(name);
}

// Keeps one bar with TabFocus. The new stop gets it first, and the old one loses it only when the
// two differ. A move to the current stop, with k equal to barStop_, therefore leaves that bar as a
// stop instead of leaving none.
void ColorTableWindow::moveBarStop(int k, bool takeFocus)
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

// Follows the same rule as moveBarStop, for the glyph grid's one stop.
void ColorTableWindow::moveGlyphStop(int g, bool takeFocus)
{
    HoverLabel *from = glyphCell(glyphStop_);
    HoverLabel *to = glyphCell(g);
    glyphStop_ = g;
    to->setFocusPolicy(Qt::TabFocus);
    if (takeFocus)
        to->setFocus(Qt::TabFocusReason);
    if (from != to)
        from->setFocusPolicy(Qt::NoFocus);
}

// Returns the 1-based number of the bar that has keyboard focus, or 0 when no bar has it; callers
// treat 0 as false.
int ColorTableWindow::focusedBar() const
{
    const QWidget *focus = focusWidget();
    // focusWidget may name a child that last had focus while the window is inactive; hasFocus
    // rules that out.
    if (!focus || !focus->hasFocus())
        return 0;
    const auto found = std::find(bars_.begin(), bars_.end(), focus);
    // The distance from the start of bars_, plus one, is the bar's number; the third element, for
    // example, is bar 3.
    return found == bars_.end() ? 0 : int(found - bars_.begin()) + 1;
}

// Works as focusedBar does, for the glyph cells.
int ColorTableWindow::focusedGlyph() const
{
    const QWidget *focus = focusWidget();
    if (!focus || !focus->hasFocus())
        return 0;
    const auto found = std::find(glyphCells_.begin(), glyphCells_.end(), focus);
    return found == glyphCells_.end() ? 0 : int(found - glyphCells_.begin()) + 1;
}

namespace {

// Judged by key code; Ctrl takes Home and End to the first and the last.
std::optional<GridMove> moveFor(const QKeyEvent *event)
{
    // The keypad flag is dropped so that the keypad's arrows, Home and End act like the main ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl counts only when alone; any other modifier or mix, such as Shift or Ctrl+Shift, yields
    // no move, and the key goes to the default handler.
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Left:
        // Ctrl with an arrow is no move.
        return ctrl ? std::nullopt : std::optional(GridMove::Left);
    case Qt::Key_Right:
        return ctrl ? std::nullopt : std::optional(GridMove::Right);
    case Qt::Key_Up:
        return ctrl ? std::nullopt : std::optional(GridMove::Up);
    case Qt::Key_Down:
        return ctrl ? std::nullopt : std::optional(GridMove::Down);
    case Qt::Key_Home:
        // Home goes to the row's start, and Ctrl+Home to the first.
        return ctrl ? GridMove::First : GridMove::RowStart;
    case Qt::Key_End:
        return ctrl ? GridMove::Last : GridMove::RowEnd;
    default:
        return std::nullopt;
    }
}

}  // namespace

// Tries the bar strip first, then the glyph grid. A key that is no move, or one pressed while the
// focus is outside both, goes to QWidget's own handler.
void ColorTableWindow::keyPressEvent(QKeyEvent *event)
{
    if (const auto move = moveFor(event)) {
        if (const int k = focusedBar()) {
            // The stop moves to the bar that barAfterMove gives, and the focus goes with it.
            moveBarStop(barAfterMove(k, *move), true);
            event->accept();
            return;
        }
        if (const int g = focusedGlyph()) {
            // The grid is a group of radio buttons: the cell the key leads
            // to takes the focus and is chosen, as a click would choose it.
            glyphCell(glyphAfterMove(g, *move))->activate();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Fills one panel's six labels with the texts panelTextsOf makes for bar k, using the decimal
// separator read at each fill.
void ColorTableWindow::fillSettingLabels(const SettingLabels &labels, int k)
{
    const PanelTexts texts = panelTextsOf(state_.bars().entry(k), gravix::decimalSeparator());
    for (std::size_t i = 0; i < labels.positions.size(); ++i)
        labels.positions[i]->setText(gravix::toQString(texts.positions[i]));
    labels.innerTension->setText(gravix::toQString(texts.inner));
    labels.outerTension->setText(gravix::toQString(texts.outer));
}

// The clicked panel always shows bar k. A side panel is filled and shown for the neighbour that
// leftNeighbour or rightNeighbour returns, and hidden when none is returned, so it never shows an
// older bar's setting.
void ColorTableWindow::showSettingPanels(int k)
{
    fillSettingLabels(clickedSettingLabels_, k);
    const auto showSide = [this](gravix::BevelPanel *panel, const SettingLabels &labels,
                                 std::optional<int> neighbour) {
        if (!neighbour) {
            panel->hide();
            return;
        }
        fillSettingLabels(labels, *neighbour);
        panel->show();
    };
    showSide(previousSettingPanel_, previousSettingLabels_, leftNeighbour(k));
    // rightNeighbour is given kBarCount, the last bar number.
    showSide(nextSettingPanel_, nextSettingLabels_, rightNeighbour(k, kBarCount));
}

// Hovering changes only the background; whether a cell is checked is kept apart through
// setChecked.
void ColorTableWindow::onGlyphEntered(HoverLabel *cell) { gravix::setWindowColor(cell, kGlyphHoverColor); }

void ColorTableWindow::onGlyphLeft(HoverLabel *cell) { gravix::setWindowColor(cell, kWindowColor); }

// Unlike a bar's, a cell's number is found by searching glyphCells_, and the state is given that
// cell number g.
void ColorTableWindow::onGlyphClicked(HoverLabel *cell)
{
    const int g = int(std::find(glyphCells_.begin(), glyphCells_.end(), cell) - glyphCells_.begin()) + 1;
    state_.chooseGlyph(g);
    showSelectedGlyph();
    // Every other cell is unchecked, so only the chosen one stays checked.
    for (int other = 1; other <= kGlyphCount; ++other)
        glyphCell(other)->setChecked(other == g);
    // The focus moves to the cell only when a glyph cell already held it.
    moveGlyphStop(g, focusedGlyph() != 0);
}

}  // namespace tintgrid

/*
 * Lays out the window's bars and glyph cells and keeps the click state. ColorTableState holds the
 * sorted bars, the selected glyph code and one mark per bar. chooseGlyph changes only the selected
 * code; clickBar then writes it into the bar's mark and builds the BarView from the bar and its
 * neighbours' colours. panelTextsOf turns an entry into the strings one setting panel shows.
 */
#include "color_table_state.h"

#include <stdexcept>
#include <utility>

#include "number_text.h"

namespace tintgrid {

namespace {

constexpr Place kFirstBar{8, 10};
constexpr int kBarStepAcross = 12;
constexpr int kBarStepDown = 25;
constexpr Place kFirstGlyphCell{492, 147};
constexpr int kGlyphCellStep = 22;

void checkBar(int k)
{
    if (k < 1 || k > kBarCount)
        throw std::out_of_range("bar number must be 1 to 250");
}

}  // namespace

Place barPlace(int k)
{
    checkBar(k);
    // Bar 51 is row 1, column 0, so it sits at 8,35.
    const int row = (k - 1) / kBarsPerRow;
    const int column = (k - 1) % kBarsPerRow;
    return {kFirstBar.left + kBarStepAcross * column, kFirstBar.top + kBarStepDown * row};
}

int barAt(Place place)
{
    // Inverts barPlace by whole steps, without a range check: 8,35 gives 35/25 = 1, so 50 + 8/12 +
    // 1 = 51. A place at or below top 125 gives a number above 250.
    return (place.top / kBarStepDown) * kBarsPerRow + place.left / kBarStepAcross + 1;
}

Place glyphCellPlace(int g)
{
    if (g < 1 || g > kGlyphCount)
        throw std::out_of_range("glyph number must be 1 to 25");
    // Glyph 7 is column 1, row 1, so its cell sits at 514,169.
    const int column = (g - 1) / kGlyphsPerColumn;
    const int row = (g - 1) % kGlyphsPerColumn;
    return {kFirstGlyphCell.left + kGlyphCellStep * column, kFirstGlyphCell.top + kGlyphCellStep * row};
}

std::optional<int> leftNeighbour(int k)
{
    if (k <= 1)
        return std::nullopt;
    return k - 1;
}

std::optional<int> rightNeighbour(int k, int n)
{
    if (k >= n)
        return std::nullopt;
    return k + 1;
}

PanelTexts panelTextsOf(const SettingEntry &entry, char decimalSeparator)
{
    PanelTexts texts;
    const auto &positions = entry.setting.positions;
    texts.positions[0] = std::to_string(positions[0]);
    for (std::size_t i = 1; i < positions.size(); ++i)
        texts.positions[i] = positions[i] != 0 ? std::to_string(positions[i]) : std::string();
    texts.inner = gravix::formatGeneral(entry.inner, decimalSeparator);
    texts.outer = gravix::formatGeneral(entry.outer, decimalSeparator);
    return texts;
}

ColorTableState::ColorTableState(BarTable bars) : bars_(std::move(bars)) {}

void ColorTableState::chooseGlyph(int g) { selected_ = glyphCode(g); }

BarView ColorTableState::clickBar(int k)
{
    checkBar(k);
    const gravix::BgrColor color = bars_.entry(k).color;
    // The mark is stored before the view is built and always overwrites, so two clicks with
    // different glyphs leave only the later one.
    marks_[std::size_t(k - 1)] = selected_;

    BarView view;
    view.bar = k;
    view.left = leftNeighbour(k);
    view.right = rightNeighbour(k, kBarCount);
    view.markedSwatch = color;
    // Bar 1 has no left neighbour and bar 250 no right one; that swatch falls back to the window
    // colour.
    view.previousSwatch = view.left ? bars_.entry(*view.left).color : kWindowColor;
    view.nextSwatch = view.right ? bars_.entry(*view.right).color : kWindowColor;
    view.mark = selected_;
    // A bar of 0x00FAFF gets its glyph in 0xFF0500.
    view.markColor = inverseColor(color);
    return view;
}

std::uint8_t ColorTableState::markOf(int k) const
{
    checkBar(k);
    return marks_[std::size_t(k - 1)];
}

}  // namespace tintgrid

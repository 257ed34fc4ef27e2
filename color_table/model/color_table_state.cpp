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
    if (k < 1 || k > BarTableSize)
        throw std::out_of_range("bar number must be 1 to 250");
}

}  // namespace

Place BarPlace(int k)
{
    checkBar(k);
    const int row = (k - 1) / kBarsPerRow;
    const int column = (k - 1) % kBarsPerRow;
    return {kFirstBar.left + kBarStepAcross * column, kFirstBar.top + kBarStepDown * row};
}

int BarAt(Place place)
{
    return (place.top / kBarStepDown) * kBarsPerRow + place.left / kBarStepAcross + 1;
}

Place GlyphCellPlace(int g)
{
    if (g < 1 || g > GlyphCount)
        throw std::out_of_range("glyph number must be 1 to 25");
    const int column = (g - 1) / kGlyphsPerColumn;
    const int row = (g - 1) % kGlyphsPerColumn;
    return {kFirstGlyphCell.left + kGlyphCellStep * column, kFirstGlyphCell.top + kGlyphCellStep * row};
}

std::optional<int> LeftNeighbour(int k)
{
    if (k <= 1)
        return std::nullopt;
    return k - 1;
}

std::optional<int> RightNeighbour(int k, int n)
{
    if (k >= n)
        return std::nullopt;
    return k + 1;
}

PanelTexts PanelTextsOf(const SettingEntry &entry, char decimalSeparator)
{
    PanelTexts texts;
    const auto &positions = entry.Setting.positions;
    texts.positions[0] = std::to_string(positions[0]);
    for (std::size_t i = 1; i < positions.size(); ++i)
        texts.positions[i] = positions[i] != 0 ? std::to_string(positions[i]) : std::string();
    texts.inner = gravix::formatGeneral(entry.Inner, decimalSeparator);
    texts.outer = gravix::formatGeneral(entry.Outer, decimalSeparator);
    return texts;
}

ColorTableState::ColorTableState(BarTable bars) : bars_(std::move(bars)) {}

void ColorTableState::ChooseGlyph(int g) { selected_ = GlyphCode(g); }

BarView ColorTableState::ClickBar(int k)
{
    checkBar(k);
    const gravix::BgrColor color = bars_.entry(k).Color;
    marks_[std::size_t(k - 1)] = selected_;

    BarView view;
    view.bar = k;
    view.left = LeftNeighbour(k);
    view.right = RightNeighbour(k, BarTableSize);
    view.magMid = color;
    view.magLeft = view.left ? bars_.entry(*view.left).Color : kWindowColor;
    view.magRight = view.right ? bars_.entry(*view.right).Color : kWindowColor;
    view.mark = selected_;
    view.markColor = InverseColor(color);
    return view;
}

std::uint8_t ColorTableState::markOf(int k) const
{
    checkBar(k);
    return marks_[std::size_t(k - 1)];
}

}  // namespace tintgrid

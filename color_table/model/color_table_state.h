#pragma once
// The colour table window's rules, free of any window: where each bar and
// glyph cell sits and which bar a click means, which glyph is selected and
// which marks the bars carry, and what a bar click shows in the magnifier
// and the three setting panels.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bar_table.h"
#include "colors.h"
#include "glyph_codes.h"

namespace tintgrid {

// The window's own colour: the magnifier swatches start in it and a swatch
// without a neighbour returns to it; glyph cells rest in it.
inline constexpr gravix::BgrColor kWindowColor = 0xDFDFDF;
// A glyph cell under the mouse, whether or not it is the selected glyph.
inline constexpr gravix::BgrColor kGlyphHoverColor = gravix::kWhite;

// Bars lie in five rows of fifty; glyph cells in a 5 x 5 grid.
inline constexpr int kBarsPerRow = 50;
inline constexpr int kGlyphsPerColumn = 5;

struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place &) const = default;
};

// Bar k (1..250): made row by row, left to right, 12 pixels apart across and
// 25 down from 8,10.
Place barPlace(int k);
// The bar a click on a bar at this place means: (top div 25) x 50 + left div 12 + 1.
int barAt(Place place);
// Glyph cell g (1..25): filled column by column, 22 pixels apart from 492,147.
Place glyphCellPlace(int g);

// The colour a glyph is drawn in on a bar: the bar's colour inverted.
constexpr gravix::BgrColor inverseColor(gravix::BgrColor color) { return color ^ 0xFFFFFF; }

// The neighbours a side panel and a magnifier swatch show; none before the
// first bar or after the last (n).
std::optional<int> leftNeighbour(int k);
std::optional<int> rightNeighbour(int k, int n);

// One setting panel's texts: the first position always, the others empty
// where no spring sits, and both tensions in the general number format.
struct PanelTexts {
    std::array<std::string, 4> positions;
    std::string inner;
    std::string outer;
    bool operator==(const PanelTexts &) const = default;
};
PanelTexts panelTextsOf(const SettingEntry &entry, char decimalSeparator = '.');

// What a bar click shows.
struct BarView {
    int bar = 0;
    std::optional<int> left;   // the entry the left panel shows; none hides it
    std::optional<int> right;  // the entry the right panel shows; none hides it
    // The magnifier's swatches: the bar before, the bar itself, the bar after.
    gravix::BgrColor previousSwatch = kWindowColor;
    gravix::BgrColor markedSwatch = kWindowColor;
    gravix::BgrColor nextSwatch = kWindowColor;
    std::uint8_t mark = 0;              // the glyph now on the bar and in the middle swatch
    gravix::BgrColor markColor = 0;     // drawn in the inverse of the bar's colour
};

class ColorTableState {
public:
    explicit ColorTableState(BarTable bars);

    const BarTable &bars() const { return bars_; }

    // Glyph 1, the smiling face, until another is chosen.
    std::uint8_t selectedGlyph() const { return selected_; }
    // A glyph cell chosen: later bar clicks use glyph g (1..25); no mark changes.
    void chooseGlyph(int g);

    // A bar clicked: bar k (1..250) takes the selected glyph, replacing any
    // earlier mark (a mark is never removed), and becomes the one shown.
    BarView clickBar(int k);

    // The glyph on bar k; 0 while it has none.
    std::uint8_t markOf(int k) const;

private:
    BarTable bars_;
    std::uint8_t selected_ = kGlyphCodes[0];
    std::array<std::uint8_t, kBarCount> marks_{};
};

}  // namespace tintgrid

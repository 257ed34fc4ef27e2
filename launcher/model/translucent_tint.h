#pragma once
// The "stained glass" tint: each screen channel keeps a percentage of itself
// and takes the rest from a fixed tint colour. Plain C++, no toolkit.

#include <cstdint>
#include <vector>

namespace tsgxlaunch {

struct RgbTint {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The launcher's dark slate blue, $00423221, and how much of the screen stays.
inline constexpr RgbTint kGlassTint{33, 50, 66};
inline constexpr std::uint8_t kGlassStrength = 85;

// While the user drags the window, its client area is the tint with each
// channel halved and rounded down: $00211910 for the glass tint.
constexpr RgbTint dragColor(RgbTint tint)
{
    return {std::uint8_t(tint.red / 2), std::uint8_t(tint.green / 2), std::uint8_t(tint.blue / 2)};
}

// A 24-bit picture: three bytes per pixel in blue, green, red order, rows
// from the top, no padding between rows.
class Bitmap24 {
public:
    void setSize(int width, int height);  // new size, all black
    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerLine() const { return width_ * 3; }
    std::uint8_t *row(int y) { return bytes_.data() + std::size_t(y) * bytesPerLine(); }
    const std::uint8_t *row(int y) const { return bytes_.data() + std::size_t(y) * bytesPerLine(); }
    const std::uint8_t *bits() const { return bytes_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// (strength * screen + (100 - strength) * tint) / 100, an exact half going to
// the even neighbour. A strength above 100 counts as 100.
std::uint8_t tintedChannel(std::uint8_t screen, std::uint8_t tint, std::uint8_t strength);

// Tints every pixel of the bitmap in place; an empty bitmap is left alone.
void tintBitmap(Bitmap24 &bitmap, RgbTint tint, std::uint8_t strength);

}  // namespace tsgxlaunch

/*
 * Holds the plain pixel buffer and the per-channel blend used for the snapshot look. tintBitmap
 * walks each row's bytes in blue, green, red order and pairs each with the matching tint channel.
 */
#include "translucent_tint.h"

#include <algorithm>

namespace tsgxlaunch {

void Bitmap24::setSize(int width, int height)
{
    // Negative sizes become 0, which leaves an empty buffer so the row loops do nothing.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bytes_.assign(std::size_t(width_) * std::size_t(height_) * 3, 0);
}

std::uint8_t tintedChannel(std::uint8_t screen, std::uint8_t tint, std::uint8_t strength)
{
    const int p = std::min<int>(strength, 100);
    const int numerator = p * screen + (100 - p) * tint;  // 0 .. 25500
    int quotient = numerator / 100;
    const int remainder = numerator % 100;
    // Exact integer rounding: the result a 64-bit-significand multiply by 0.01
    // with round-to-nearest-even gives, ties included, without relying on it.
    if (remainder > 50 || (remainder == 50 && quotient % 2 == 1))
        ++quotient;
    return std::uint8_t(quotient);
}

void tintBitmap(Bitmap24 &bitmap, RgbTint tint, std::uint8_t strength)
{
    for (int y = 0; y < bitmap.height(); ++y) {
        std::uint8_t *pixel = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x, pixel += 3) {
            pixel[0] = tintedChannel(pixel[0], tint.blue, strength);
            pixel[1] = tintedChannel(pixel[1], tint.green, strength);
            pixel[2] = tintedChannel(pixel[2], tint.red, strength);
        }
    }
}

}  // namespace tsgxlaunch

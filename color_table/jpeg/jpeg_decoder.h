#pragma once
// Decodes a JPEG picture held in memory with libjpeg. A corrupt, truncated
// or foreign buffer gives no picture; it never ends the process.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tintgrid {

// The most pixels a picture may declare; a larger one is refused from its
// header alone, before any memory is set aside for it.
inline constexpr std::size_t kJpegPixelLimit = std::size_t(1) << 26;

struct RgbPicture {
    int width = 0;
    int height = 0;
    // Rows top to bottom, three bytes (red, green, blue) per pixel, no padding.
    std::vector<std::uint8_t> rgb;
};

std::optional<RgbPicture> decodeJpeg(std::span<const std::uint8_t> data);

}  // namespace tintgrid

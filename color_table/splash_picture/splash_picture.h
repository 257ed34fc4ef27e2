#pragma once
// The splash picture stored with the program: a 375 x 500 baseline JFIF JPEG.

#include <cstdint>
#include <span>

namespace tintgrid {

std::span<const std::uint8_t> splashPictureJpeg();

}  // namespace tintgrid

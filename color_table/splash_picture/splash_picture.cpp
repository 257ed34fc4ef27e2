/*
 * Wraps the embedded kSplashJpeg bytes and their size in a read-only span of uint8_t, copying
 * nothing.
 */
#include "splash_picture.h"

#include <cstddef>

namespace tintgrid {

extern const unsigned char kSplashJpeg[];
extern const std::size_t kSplashJpegSize;

std::span<const std::uint8_t> splashPictureJpeg()
{
    return {reinterpret_cast<const std::uint8_t *>(kSplashJpeg), kSplashJpegSize};
}

}  // namespace tintgrid

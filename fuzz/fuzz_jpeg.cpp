// The splash picture's decoder: any bytes give a picture or nothing, never
// a crash; a header declaring more pixels than the decoder's limit gives
// nothing; a picture has the size its buffer says, and where the TurboJPEG
// interface (with warnings stopping it, as the decoder's rule is) also
// decodes the bytes, both give the same size and the same pixels.
#include <turbojpeg.h>

#include <vector>

#include "fuzz_check.h"
#include "jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    tjhandle other = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    const bool header = tjDecompressHeader3(other, data, static_cast<unsigned long>(size), &width, &height,
                                            &subsampling, &colourspace) == 0;
    const auto picture = tintgrid::decodeJpeg({data, size});
    if (header)
        FUZZ_CHECK(!picture || std::size_t(width) * std::size_t(height) <= tintgrid::kJpegPixelLimit,
                   "a picture of %d x %d, beyond the limit", width, height);
    if (!picture) {
        tjDestroy(other);
        return 0;
    }
    FUZZ_CHECK(picture->width > 0 && picture->height > 0, "%d x %d", picture->width, picture->height);
    FUZZ_CHECK(picture->rgb.size() == std::size_t(picture->width) * std::size_t(picture->height) * 3,
               "%zu bytes for %d x %d", picture->rgb.size(), picture->width, picture->height);

    if (header) {
        FUZZ_CHECK(width == picture->width && height == picture->height, "%d x %d, TurboJPEG %d x %d",
                   picture->width, picture->height, width, height);
        std::vector<unsigned char> rgb(picture->rgb.size());
        if (tjDecompress2(other, data, static_cast<unsigned long>(size), rgb.data(), width, 0, height, TJPF_RGB,
                          TJFLAG_STOPONWARNING) == 0)
            FUZZ_CHECK(rgb == picture->rgb, "the pixels differ from TurboJPEG's (%d x %d)", width, height);
    }
    tjDestroy(other);
    return 0;
}

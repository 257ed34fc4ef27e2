#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace tintgrid {

namespace {

// libjpeg reports errors through callbacks that must not return; jump back
// to the decoder instead of the default exit().
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf resume;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->resume, 1);
}

void onMessage(j_common_ptr info, int level)
{
    // Level -1 is a warning about damaged data (premature end, extraneous
    // bytes): the picture would be partly grey, so treat it as corrupt.
    if (level < 0)
        onError(info);
}

// Kept free of C++ objects with destructors: longjmp skips them. The output
// rows live in the caller's buffer, which is sized before any jump can occur
// after writing into it.
bool decode(const std::uint8_t *data, unsigned long size, RgbPicture &out)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    if (setjmp(errors.resume)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // The declared size, before libjpeg sets up anything for it: a forged
    // header of a few hundred bytes can declare gigabytes of picture (a
    // progressive one gets all its coefficients reserved at the start).
    if (std::size_t(info.image_width) * info.image_height > kJpegPixelLimit)
        onError(reinterpret_cast<j_common_ptr>(&info));
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // Only colour pictures: the rows below are three bytes a pixel.
    if (info.output_components != 3)
        onError(reinterpret_cast<j_common_ptr>(&info));

    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(std::size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + std::size_t(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<RgbPicture> decodeJpeg(std::span<const std::uint8_t> data)
{
    if (data.empty())
        return std::nullopt;
    RgbPicture picture;
    if (!decode(data.data(), static_cast<unsigned long>(data.size()), picture))
        return std::nullopt;
    return picture;
}

}  // namespace tintgrid

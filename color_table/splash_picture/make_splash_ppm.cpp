// Draws the splash picture of the colour table as a binary PPM: a navy
// heading with the program's name in block letters above the 250 bar
// colours, ten to a row, on a dark gradient. Run at build time; cjpeg turns
// the result into the JPEG stored with the program.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "bar_table.h"

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 500;
constexpr int kHeadingHeight = 80;

struct Rgb {
    std::uint8_t r, g, b;
};

class Canvas {
public:
    Canvas() : pixels_(std::size_t(kWidth) * kHeight) {}

    void fill(int x, int y, int w, int h, Rgb c)
    {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (px >= 0 && px < kWidth && py >= 0 && py < kHeight)
                    pixels_[std::size_t(py) * kWidth + px] = c;
    }

    bool write(const char *path) const
    {
        std::FILE *file = std::fopen(path, "wb");
        if (!file)
            return false;
        std::fprintf(file, "P6\n%d %d\n255\n", kWidth, kHeight);
        const bool ok = std::fwrite(pixels_.data(), sizeof(Rgb), pixels_.size(), file) == pixels_.size();
        return std::fclose(file) == 0 && ok;
    }

private:
    std::vector<Rgb> pixels_;
};

// 5 x 7 block letters, one row per byte, high bit of the low five on the left.
std::array<std::uint8_t, 7> letter(char c)
{
    switch (c) {
    case 'T': return {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04};
    case 'I': return {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E};
    case 'N': return {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11};
    case 'G': return {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F};
    case 'R': return {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11};
    case 'D': return {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E};
    default: return {};
    }
}

void drawText(Canvas &canvas, std::string_view text, int left, int top, int scale, Rgb colour)
{
    for (char c : text) {
        const auto rows = letter(c);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (rows[row] & (0x10 >> col))
                    canvas.fill(left + col * scale, top + row * scale, scale, scale, colour);
        left += 6 * scale;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out.ppm>\n", argv[0]);
        return 2;
    }
    Canvas canvas;

    // Dark gradient behind everything, flat navy heading on top.
    for (int y = 0; y < kHeight; ++y) {
        const int t = y * 255 / (kHeight - 1);
        canvas.fill(0, y, kWidth, 1, Rgb{std::uint8_t(20 + t / 10), std::uint8_t(28 + t / 8), std::uint8_t(48 + t / 6)});
    }
    canvas.fill(0, 0, kWidth, kHeadingHeight, Rgb{0x20, 0x30, 0x60});
    const std::string_view title = "TINTGRID";
    constexpr int scale = 5;
    const int textWidth = int(title.size()) * 6 * scale - scale;
    drawText(canvas, title, (kWidth - textWidth) / 2, (kHeadingHeight - 7 * scale) / 2, scale, Rgb{0xF0, 0xF0, 0xF0});

    // The bars in their order, ten to a row.
    const tintgrid::BarTable bars = tintgrid::buildBarTable();
    constexpr int cellWidth = 27, cellHeight = 12, gapX = 5, gapY = 3;
    const int gridLeft = (kWidth - (10 * (cellWidth + gapX) - gapX)) / 2;
    const int gridTop = kHeadingHeight + 16;
    for (int k = 1; k <= bars.size(); ++k) {
        const auto colour = bars.entry(k).color;
        const int col = (k - 1) % 10, row = (k - 1) / 10;
        canvas.fill(gridLeft + col * (cellWidth + gapX), gridTop + row * (cellHeight + gapY), cellWidth, cellHeight,
                    Rgb{gravix::redOf(colour), gravix::greenOf(colour), gravix::blueOf(colour)});
    }

    if (!canvas.write(argv[1])) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: LGPL-2.1-or-later
// Writes the four built-in wheel bitmaps of the control library as 24-bit
// BMP files, or checks that existing files match what it would write.
//
//   wheelbitmapgen DIR           write DIR/2.bmp .. DIR/5.bmp
//   wheelbitmapgen --check DIR   exit 1 when a file differs
//
// Every row of a wheel bitmap has one colour. The rows step evenly from a
// dark edge at the top and bottom to a bright middle row, so the bitmap,
// stretched over a digit cell, looks like a shaded cylinder.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Brightness of the rising channels from the edge row to the brightest row.
constexpr std::array<int, 20> rising { 0, 15, 16, 32, 48, 63, 79, 80, 96, 112, 127, 143, 159, 160, 176, 191,
    207, 223, 224, 240 };

struct Preset
{
    int resource; // bitmap resource number
    int width;
    int height;
    int brightestRow;
    Rgb (*colour)(int step); // step 0 is the edge, brightestRow the middle
};

std::uint8_t byte(int value) { return std::uint8_t(value < 0 ? 0 : value > 255 ? 255 : value); }

// Green rises a little ahead of red and blue, which gives the faces a warm tint.
int greenOf(int step, int lead) { return step == 0 ? 0 : rising[step] + lead; }

Rgb black(int step) { return { byte(rising[step]), byte(greenOf(step, 7)), byte(rising[step]) }; }

Rgb blue(int step)
{
    constexpr int edgeBlue = 191;
    constexpr int blueLead = 16;
    const int b = rising[step] + blueLead;
    return { byte(rising[step]), byte(greenOf(step, 8)), byte(b < edgeBlue ? edgeBlue : b) };
}

Rgb red(int step) { return { 255, byte(greenOf(step, 8)), byte(rising[step]) }; }

Rgb yellow(int step) { return { byte(rising[step]), byte(greenOf(step, 8)), 0 }; }

const std::array<Preset, 4> presets { {
    { 2, 21, 39, 19, black },
    { 3, 29, 38, 18, blue },
    { 4, 23, 37, 18, red },
    { 5, 21, 35, 18, yellow },
} };

// The step of each row: up to the brightest row, then back down, as far as
// the bitmap reaches; rows past the mirror of the edge repeat the edge.
int stepOfRow(const Preset &preset, int row)
{
    if (row <= preset.brightestRow)
        return row;
    const int mirrored = 2 * preset.brightestRow - row;
    return mirrored < 0 ? 0 : mirrored;
}

void put16(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

std::vector<std::uint8_t> bitmapOf(const Preset &preset)
{
    constexpr std::uint32_t fileHeaderSize = 14;
    constexpr std::uint32_t infoHeaderSize = 40;
    constexpr std::uint32_t bitsPerPixel = 24;
    constexpr std::uint32_t pixelsPerMetre = 3780; // 96 dpi
    const std::uint32_t rowSize = (std::uint32_t(preset.width) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = rowSize * std::uint32_t(preset.height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, fileHeaderSize + infoHeaderSize + imageSize);
    put32(out, 0);
    put32(out, fileHeaderSize + infoHeaderSize);
    put32(out, infoHeaderSize);
    put32(out, std::uint32_t(preset.width));
    put32(out, std::uint32_t(preset.height));
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, 0); // no compression
    put32(out, imageSize);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
    // Rows are stored bottom-up, pixels as blue, green, red.
    for (int row = preset.height - 1; row >= 0; --row) {
        const Rgb colour = preset.colour(stepOfRow(preset, row));
        std::uint32_t written = 0;
        for (int x = 0; x < preset.width; ++x) {
            out.push_back(colour.blue);
            out.push_back(colour.green);
            out.push_back(colour.red);
            written += 3;
        }
        for (; written < rowSize; ++written)
            out.push_back(0);
    }
    return out;
}

std::string pathOf(const std::string &dir, const Preset &preset)
{
    return dir + "/" + std::to_string(preset.resource) + ".bmp";
}

} // namespace

int main(int argc, char **argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    const bool check = first == "--check";
    if (argc != (check ? 3 : 2) || first == "--help") {
        std::fputs("usage: wheelbitmapgen [--check] DIR\n", first == "--help" ? stdout : stderr);
        return first == "--help" ? 0 : 2;
    }
    const std::string dir = argv[check ? 2 : 1];
    int differing = 0;
    for (const Preset &preset : presets) {
        const std::vector<std::uint8_t> bytes = bitmapOf(preset);
        const std::string path = pathOf(dir, preset);
        if (check) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<std::uint8_t> existing((std::istreambuf_iterator<char>(in)), {});
            if (existing != bytes) {
                std::fprintf(stderr, "wheelbitmapgen: %s differs from the generated bitmap\n", path.c_str());
                ++differing;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "wheelbitmapgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return differing == 0 ? 0 : 1;
}

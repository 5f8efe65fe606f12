/*
 * Takes a screenshot of the program by running it under a virtual display, loads the PNG into an
 * RGBA byte buffer and measures broad features of it. PlayInWindow runs the command and hands the
 * file to ReadPng; the Picture methods then work on the buffer, four bytes a pixel with rows from
 * the top.
 */
#include "tests/support/Picture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace trackside::test {

// The caller keeps x and y inside the picture. Alpha is left out.
std::array<float, 3> Picture::At(int x, int y) const {
    const std::uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

// Edges are cut down to whole pixels and the far edge is excluded: 0 to 0.25 of a width of 1280
// reads columns 0 to 319. A rectangle without pixels gives black, since the divisor is at least 1.
std::array<float, 3> Picture::Mean(float x0, float y0, float x1, float y1) const {
    std::array<float, 3> sum{};
    int n = 0;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
        for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++n)
            for (int c = 0; c < 3; ++c) sum[c] += At(x, y)[c];
    for (float& s : sum) s /= static_cast<float>(std::max(n, 1));
    return sum;
}

float Picture::Share(float x0, float y0, float x1, float y1,
                     const std::function<bool(const std::array<float, 3>&)>& is) const {
    int n = 0, hits = 0;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
        for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++n)
            if (is(At(x, y))) ++hits;
    return static_cast<float>(hits) / static_cast<float>(std::max(n, 1));
}

// The top four bits of red, green and blue are packed into one 12-bit key, so channel values 16 to
// 31 count as the same.
size_t Picture::Colours() const {
    std::set<int> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert(rgba[i] >> 4 << 8 | rgba[i + 1] >> 4 << 4 | rgba[i + 2] >> 4);
    return seen.size();
}

float Picture::LuminanceDeviation() const {
    double sum = 0, squares = 0;
    const size_t n = rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        const double l = 0.3 * rgba[i * 4] + 0.59 * rgba[i * 4 + 1] + 0.11 * rgba[i * 4 + 2];
        sum += l;
        squares += l * l;
    }
    const double mean = sum / static_cast<double>(n);
    // Variance is the mean of the squares less the square of the mean. Rounding can push it just
    // below zero for a flat picture, which sqrt would turn into NaN.
    return static_cast<float>(
        std::sqrt(std::max(0.0, squares / static_cast<double>(n) - mean * mean)));
}

bool ReadPng(const std::filesystem::path& file, Picture& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.string().c_str())) return false;
    // Set between the two read calls, this makes libpng convert whatever the file holds to four
    // 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

WindowRun PlayInWindow(const std::filesystem::path& scenario, double after,
                       const std::filesystem::path& screenshot, const std::string& environment) {
    WindowRun run;
    const std::string command = (SourceDir() / "tests/render/in-xvfb.sh").string() + " env " +
                                environment + " " + TracksideBinary().string() +
                                " play --screenshot " + screenshot.string() + " --after " +
                                std::to_string(after) + " --scenario " + scenario.string();
    run.command = RunCommand(command);
    // The command goes in front of its output, so a failing test that prints the output also shows
    // what was run.
    run.command.output = command + "\n" + run.command.output;
    // A read that fails halfway may already have set the size and buffer, so the picture is reset
    // to empty.
    if (!ReadPng(screenshot, run.picture)) run.picture = Picture{};
    return run;
}

}  // namespace trackside::test

/*
 * Collects per-frame timings in memory and writes a short text summary of them. Reserve sets how
 * many frames fit, Add stores one frame at the same index in four parallel vectors, and Write
 * sorts copies of them to pick the percentiles. Reserve has to come first, as Add stores nothing
 * without reserved room.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace trackside::app {

namespace {

// Nearest rank, without interpolation: four values at 0.5 give 0.5 * 3 + 0.5 = 2, the third
// smallest. Taken by value, since sorting the caller's vector would break the match between
// frames.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(
        values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

std::string Ms(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1000.0);
    return buf;
}

}  // namespace

void FrameTimes::Reserve(double seconds) {
    // At least one second's worth: 0.5 seconds still reserves 240 frames.
    const size_t frames = static_cast<size_t>(std::max(1.0, seconds) * 240.0);
    simulation_.reserve(frames);
    draw_.reserve(frames);
    drawCalls_.reserve(frames);
    triangles_.reserve(frames);
}

void FrameTimes::Add(double simulationSeconds, double drawSeconds, int drawCalls, int triangles) {
    if (simulation_.size() == simulation_.capacity())
        return;  // past the reserved time: keep what we have
    simulation_.push_back(simulationSeconds);
    draw_.push_back(drawSeconds);
    drawCalls_.push_back(drawCalls);
    triangles_.push_back(triangles);
}

bool FrameTimes::Write(const std::filesystem::path& file, glm::ivec2 picture,
                       std::string& error) const {
    // Summed frame by frame, because medians do not add up: simulation 1, 2, 9 with drawing 9, 1,
    // 2 has medians 2 and 2, but the totals 10, 3, 11 have median 10.
    std::vector<double> total(simulation_.size());
    for (size_t i = 0; i < total.size(); ++i) total[i] = simulation_[i] + draw_[i];
    std::ofstream out(file);
    if (!out) {
        error = "cannot open " + file.string();
        return false;
    }
    out << "frames " << total.size() << " at " << picture.x << "x" << picture.y << "\n"
        << "frame median " << Ms(Percentile(total, 0.5)) << ", 99th percentile "
        << Ms(Percentile(total, 0.99)) << "\n"
        << "simulation median " << Ms(Percentile(simulation_, 0.5)) << ", 99th percentile "
        << Ms(Percentile(simulation_, 0.99)) << "\n"
        << "drawing median " << Ms(Percentile(draw_, 0.5)) << ", 99th percentile "
        << Ms(Percentile(draw_, 0.99)) << "\n"
        << "draw calls median " << Percentile(drawCalls_, 0.5) << ", triangles median "
        << Percentile(triangles_, 0.5) << "\n";
    return static_cast<bool>(out);
}

}  // namespace trackside::app

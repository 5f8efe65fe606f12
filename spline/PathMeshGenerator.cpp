/*
 * Samples the spline at even steps and joins a left and a right vertex per sample into a strip of
 * quads. Settings are checked first; a refused build leaves the output empty.
 */
#include "spline/PathMeshGenerator.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "spline/Spline.h"

namespace trackside::spline {

void PathMeshGenerator::Build(const Spline& spline, MeshData& out) const {
    out.Clear();
    const std::string where = "Path mesh on '" + spline.Name() + "': ";
    // Written as a negated test so that NaN is refused as well.
    if (!(width > 0.0f)) {
        engine::Log::Error(where + "width " + std::to_string(width) + " is not positive");
        return;
    }
    if (!(rowSpacing > 0.0)) {
        engine::Log::Error(where + "row spacing " + std::to_string(rowSpacing) +
                           " is not positive");
        return;
    }
    const double length = spline.Length();
    if (length <= 0.0) return;
    // Rounding up makes the real spacing at most rowSpacing: length 10 at spacing 3 gives 5 rows,
    // 2.5 apart.
    const double rows = std::ceil(length / rowSpacing) + 1.0;
    // Checked in doubles, before the cast below could overflow.
    if (!(2.0 * rows <= static_cast<double>(kMaxGeneratedVertices))) {
        engine::Log::Error(where + "row spacing " + std::to_string(rowSpacing) + " over " +
                           std::to_string(length) + " units makes too many vertices");
        return;
    }
    const auto rowCount = static_cast<std::uint32_t>(rows);
    out.positions.reserve(2 * rowCount);
    out.normals.reserve(2 * rowCount);
    out.uvs.reserve(2 * rowCount);
    out.indices.reserve(6 * (rowCount - 1));
    for (std::uint32_t row = 0; row < rowCount; ++row) {
        // A positive length gives at least two rows, so the divisor is never zero.
        const double percent = static_cast<double>(row) / (rowCount - 1);
        const SplineSample sample = spline.Evaluate(percent);
        const glm::vec3 half = sample.right * (0.5f * width * sample.size);
        const float v = static_cast<float>(percent) * textureScale.y;
        out.positions.push_back(sample.position - half);
        out.positions.push_back(sample.position + half);
        out.normals.push_back(sample.up);
        out.normals.push_back(sample.up);
        out.uvs.emplace_back(0.0f, v);
        out.uvs.emplace_back(textureScale.x, v);
        if (row == 0) continue;
        // Left and right corners of the previous row and this one, clockwise from above.
        const std::uint32_t left0 = 2 * (row - 1), right0 = left0 + 1;
        const std::uint32_t left1 = 2 * row, right1 = left1 + 1;
        // Row 1 adds 0, 2, 3 and 0, 3, 1.
        out.indices.insert(out.indices.end(), {left0, left1, right1, left0, right1, right0});
    }
}

}  // namespace trackside::spline

/*
 * Builds shake offsets by summing layers of one-dimensional gradient noise, one curve per layer
 * and axis. A sample depends only on the time and the layer settings, with an integer hash in
 * place of random numbers, so calls may come in any order. Position and rotation pass different
 * channel numbers to keep their curves apart.
 */
#include "vcam/NoiseProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Reflect.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(NoiseLayer, void) {
    t.Field("amplitude", &NoiseLayer::amplitude)
        .Doc("largest offset per axis: m for position, degrees for rotation");
    t.Field("frequency", &NoiseLayer::frequency).Doc("cycles per second of noise time, per axis");
}

TRACKSIDE_TYPE(NoiseProfile, engine::Asset) {
    t.Field("position", &NoiseProfile::position)
        .Doc("layers shifting the camera along its own axes");
    t.Field("rotation", &NoiseProfile::rotation)
        .Doc("layers turning the camera about its own axes");
}

namespace {

// Unsigned overflow wraps by definition, so the result is the same on every platform.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A slope in [-1, 1] for lattice point `i` of noise stream `stream`.
float Gradient(int64_t i, uint32_t stream) {
    // The stream is hashed before the xor; with raw numbers, stream 2 at point 3 would share its
    // slope with stream 3 at point 2.
    const uint32_t h = Hash(static_cast<uint32_t>(i) ^ Hash(stream + 0x9e3779b9U));
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

// Smooth one-dimensional gradient noise in about [-1, 1].
float Noise(double x, uint32_t stream) {
    const double cell = std::floor(x);
    const auto i = static_cast<int64_t>(cell);
    // The cell is subtracted in double and only the remainder narrowed, so long noise times keep a
    // fine fraction.
    const auto f = static_cast<float>(x - cell);
    // This curve is flat at 0 and 1, so neighbouring cells join without a kink.
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const float a = Gradient(i, stream) * f;
    const float b = Gradient(i + 1, stream) * (f - 1.0f);
    // Doubled because the plain mix peaks at 0.5: slopes 1 and -1 at f 0.5 give a and b of 0.5
    // each.
    return 2.0f * (a + (b - a) * fade);
}

glm::vec3 SumLayers(const std::vector<NoiseLayer>& layers, double time, uint32_t channel) {
    glm::vec3 sum(0.0f);
    for (size_t l = 0; l < layers.size(); ++l) {
        for (int axis = 0; axis < 3; ++axis) {
            // Every channel, layer and axis has its own stream and its own phase, so no two move
            // alike and none starts at a lattice point.
            const uint32_t stream =
                channel * 1000003U + static_cast<uint32_t>(l) * 3U + static_cast<uint32_t>(axis);
            const double phase = static_cast<double>(Hash(stream) % 1024U) / 1024.0;
            const double x = time * layers[l].frequency[axis] + phase;
            sum[axis] += layers[l].amplitude[axis] * std::clamp(Noise(x, stream), -1.0f, 1.0f);
        }
    }
    return sum;
}

}  // namespace

glm::vec3 NoiseProfile::PositionOffset(double time) const {
    return SumLayers(position, time, 1);
}
glm::vec3 NoiseProfile::RotationOffset(double time) const {
    return SumLayers(rotation, time, 2);
}

}  // namespace trackside::vcam

/*
 * Converts numbers to text and back, and to JSON values that print briefly. JsonNumber goes
 * through FormatFloat's text, while JsonTime rounds the value itself.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace trackside::engine {

std::string FormatFloat(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatDouble(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // Stopping short of the end fails, so "1.5x" is refused. The finite check turns away "inf" and
    // "nan", which from_chars accepts.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty() ||
        !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view text) {
    int v = 0;
    // from_chars takes no plus sign: "+5" gives 5, and a lone "+" becomes empty and fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v;
}

nlohmann::json JsonNumber(float value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return nullptr;
    // Whole values print without a fraction; the bound keeps the cast in range.
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return static_cast<long long>(value);
    // The double nearest to the float's shortest text prints as that text.
    const std::string text = FormatFloat(value);
    double d = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

nlohmann::json JsonTime(double value) {
    // For example, 1.23456789 becomes 1.234568.
    double rounded = std::round(value * 1e6) / 1e6;
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e12)
        return static_cast<long long>(rounded);
    return rounded;
}

}  // namespace trackside::engine

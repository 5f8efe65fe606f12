#pragma once
// Number formatting shared by every file the game writes: "C" locale, shortest text that reads
// back to the same value.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace trackside::engine {

std::string FormatFloat(float value);
std::string FormatDouble(double value);
// Whole text must be a number; no locale, no leading or trailing space.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

// A JSON number that prints as FormatFloat(value) does.
nlohmann::json JsonNumber(float value);
// Time stamps and other doubles rounded to 1e-6, so reports do not carry summation noise.
nlohmann::json JsonTime(double value);

}  // namespace trackside::engine

#pragma once
// Reading every JSON file the game loads, and the number formatting shared by every file it
// writes: "C" locale, shortest text that reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace trackside::engine {

// No file the game reads is larger: the shipped scenes are a few hundred kilobytes.
constexpr std::uintmax_t kMaxReadFileBytes = 64u * 1024 * 1024;
// Arrays and objects nested deeper are refused; the shipped files stay below 20 levels.
constexpr int kMaxJsonDepth = 256;

// Reads a whole regular file of at most kMaxReadFileBytes into `text`; on failure gives false
// and the reason (absent, not a regular file, too large, unreadable).
bool ReadFileText(const std::filesystem::path& file, std::string& text, std::string& reason);
// Parses JSON text. Bad syntax, numbers out of range and nesting deeper than kMaxJsonDepth give
// nullopt and the reason with its line and column.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& reason);
// The start of a value's JSON text, at most `limit` characters however large the value is.
std::string JsonExcerpt(const nlohmann::json& value, size_t limit = 40);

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

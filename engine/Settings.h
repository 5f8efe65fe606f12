#pragma once
// Settings that are not scene content (ad unit ids, store addresses, the remote configuration
// path, the simulated ad network's latency and fill rate, device overrides), by key. Loaded
// from a JSON settings file; scenarios and the command line override keys.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace trackside::engine {

class Settings {
  public:
    // Reads a JSON object of keys; throws LoadError naming the file and key on bad input.
    void LoadFile(const std::filesystem::path& file);
    void Set(std::string_view key, nlohmann::json value);
    bool Has(std::string_view key) const;

    // Where a key's value came from, for error messages: the settings file, or the overrides.
    std::string Source(std::string_view key) const;

    // A value of the wrong type logs one error naming where it came from and the key, and gives
    // the default.
    bool GetBool(std::string_view key, bool defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    double GetNumber(std::string_view key, double defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

  private:
    nlohmann::json values_ = nlohmann::json::object();
    nlohmann::json sources_ = nlohmann::json::object();
};

}  // namespace trackside::engine

#pragma once
// The preference store the game's code reads and writes: the store the application opened
// (or a test installed). With none installed, reads give defaults and writes fail, with one
// log line.
#include <string>
#include <string_view>

namespace trackside::engine {

class PrefStore;

class Prefs {
  public:
    static void Install(PrefStore* store);
    static PrefStore* Installed();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
};

}  // namespace trackside::engine

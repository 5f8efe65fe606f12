#pragma once
// The persistent preference store: typed values (int, float, string) by key in an SQLite file.
// Every write is durable when it returns. A store that cannot be opened or fails its integrity
// check is moved aside (never deleted) and a fresh one is started.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trackside::engine {

enum class PrefType { Int, Float, String };

class PrefStore {
  public:
    // Opens or creates the store at `file`. Never throws for a bad file: the bad file is moved
    // aside and the log says where it went. Throws std::runtime_error only when no store at all
    // can be created at that place (for example an unwritable folder).
    explicit PrefStore(const std::filesystem::path& file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Where a bad store found at open was moved to; empty when the store opened cleanly.
    const std::filesystem::path& MovedAsideTo() const { return movedAside_; }

    bool HasKey(std::string_view key) const;
    // Every key in the store, in order (a recorded session starts from all of them).
    std::vector<std::string> Keys() const;
    std::optional<PrefType> TypeOf(std::string_view key) const;

    // Reading a key that holds another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each returns false when the store refused the write (the value is then unchanged).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
};

}  // namespace trackside::engine

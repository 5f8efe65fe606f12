#pragma once
// The persistent preference store: typed values (int, float, string) by key in an SQLite file.
// Every write is durable when it returns. A store that is damaged (not a database, malformed, or
// not our table) is moved aside, never deleted, and a fresh one is started. A store that cannot
// be used for other reasons (full disk, I/O error, no permission, read-only, locked) stays where
// it is: the game then runs on a copy in memory, and says once that progress is not saved.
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
    // Opens or creates the store at `file`; never throws. A damaged file is moved aside and the
    // log says where it went; when no store can be written there, one warning says so and the
    // store lives in memory, starting with whatever could be read from the file.
    explicit PrefStore(const std::filesystem::path& file);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Where a bad store found at open was moved to; empty when the store opened cleanly.
    const std::filesystem::path& MovedAsideTo() const { return movedAside_; }
    // True when the store lives in memory only and nothing is saved.
    bool InMemory() const { return inMemory_; }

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
    // Opens or creates the file (moving a damaged one aside); empty, or why it cannot be used.
    std::string OpenFile();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    bool inMemory_ = false;
};

}  // namespace trackside::engine

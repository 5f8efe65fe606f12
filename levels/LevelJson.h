#pragma once
// Strict reading of a level file's JSON: every value is checked where it is read, and every
// failure names the file and the JSON pointer.
#include <filesystem>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace trackside::levels {

class LevelJson {
  public:
    explicit LevelJson(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& File() const { return file_; }

    [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const;
    void Keys(const nlohmann::json& j, const std::string& pointer,
              std::initializer_list<const char*> allowed) const;
    const nlohmann::json& Object(const nlohmann::json& j, const std::string& pointer) const;
    const nlohmann::json& Array(const nlohmann::json& j, const std::string& pointer) const;
    std::string String(const nlohmann::json& j, const std::string& pointer) const;
    double Number(const nlohmann::json& j, const std::string& pointer) const;
    double Positive(const nlohmann::json& j, const std::string& pointer) const;
    bool Bool(const nlohmann::json& j, const std::string& pointer) const;
    glm::vec3 Vec3(const nlohmann::json& j, const std::string& pointer) const;

    // The member or nullptr when it is absent.
    static const nlohmann::json* Find(const nlohmann::json& j, const char* key);

  private:
    std::filesystem::path file_;
};

}  // namespace trackside::levels

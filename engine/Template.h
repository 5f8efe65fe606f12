#pragma once
// An object template from a scene file's "templates": not in the scene until code
// instantiates it (World::Instantiate).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

class Template final : public Object {
    TRACKSIDE_REFLECTED(Template)
  public:
    Template(std::string id, nlohmann::json source, std::filesystem::path file, std::string pointer)
        : id_(std::move(id)),
          source_(std::move(source)),
          file_(std::move(file)),
          pointer_(std::move(pointer)) {}
    const std::string& GetName() const override { return id_; }
    const std::string& Id() const { return id_; }
    const nlohmann::json& Source() const { return source_; }
    const std::filesystem::path& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }

  private:
    std::string id_;
    nlohmann::json source_;
    std::filesystem::path file_;
    std::string pointer_;
};

}  // namespace trackside::engine

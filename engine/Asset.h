#pragma once
// Data assets: named objects loaded from asset files and shared by every scene that lists
// them. Their names are unique; remote configuration and scenario paths find them by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

class Asset : public Object {
    TRACKSIDE_REFLECTED(Asset)
  public:
    const std::string& GetName() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
};

class AssetRegistry {
  public:
    Asset* Find(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    // Takes ownership; the name must be new.
    Asset& Add(std::unique_ptr<Asset> asset);
    bool IsFileLoaded(const std::string& canonicalPath) const {
        return files_.count(canonicalPath) > 0;
    }
    void MarkFileLoaded(const std::string& canonicalPath) { files_[canonicalPath] = true; }
    std::vector<Asset*> All() const;

  private:
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, bool> files_;
};

}  // namespace trackside::engine

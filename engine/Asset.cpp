/*
 * Owns assets in a map sorted by name, which is also the order of All. Lookups return borrowed
 * pointers, null for an unknown name.
 */
#include "engine/Asset.h"

#include <stdexcept>

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Asset, void) {}

Asset* AssetRegistry::Find(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset& AssetRegistry::Add(std::unique_ptr<Asset> asset) {
    const std::string name = asset->GetName();
    // Checked before anything is inserted, so a duplicate leaves the registry unchanged and the
    // rejected asset is destroyed.
    if (assets_.count(name)) throw std::logic_error("duplicate asset name " + name);
    auto& slot = assets_[name];
    slot = std::move(asset);
    return *slot;
}

std::vector<Asset*> AssetRegistry::All() const {
    std::vector<Asset*> out;
    for (const auto& [name, a] : assets_) out.push_back(a.get());
    return out;
}

}  // namespace trackside::engine

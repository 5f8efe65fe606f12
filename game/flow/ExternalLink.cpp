/*
 * Builds an outside address from a setting and an optional identifier, checks it and hands it to
 * the application. Each failed check returns before OpenURL.
 */
#include "game/flow/ExternalLink.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace trackside {

namespace {

// True for empty text, as all_of is on an empty range, which is why Open tests for that
// separately.
bool IsSafeId(std::string_view id) {
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

bool ExternalLink::IsSafeHttpsAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' ||
               c == '<' || c == '>';
    });
}

bool ExternalLink::Open(std::string_view settingsKey, std::string_view id) {
    const std::string key(settingsKey);
    std::string address = engine::World::Current().settings().GetString(key, "");
    if (address.empty()) return false;
    // Only the first "{0}" is filled. Without one the identifier is ignored and not checked.
    if (const size_t slot = address.find("{0}"); slot != std::string::npos) {
        if (id.empty() || !IsSafeId(id)) {
            engine::Log::Warning("ExternalLink: \"" + std::string(id) +
                                 "\" is not an app identifier for setting " + key +
                                 "; nothing is opened");
            return false;
        }
        // The 3 is the length of "{0}": "id={0}" with "a.b" becomes "id=a.b".
        address.replace(slot, 3, id);
    }
    // Checked after the replacement, so the test covers the exact text that is opened.
    if (!IsSafeHttpsAddress(address)) {
        engine::Log::Warning("ExternalLink: setting " + key +
                             " is not an https address; nothing is opened");
        return false;
    }
    engine::World::Current().application().OpenURL(address);
    return true;
}

}  // namespace trackside

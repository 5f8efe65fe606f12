#pragma once
// Pages outside the game (the makers' pages, another app's store page). Their addresses are
// settings, never code; an address is handed on only when it is a plain https address.
#include <string>
#include <string_view>

namespace trackside {

class ExternalLink {
  public:
    // The address under the settings key, with "{0}" replaced by `id` (an app's store
    // identifier: letters, digits, '.', '_' and '-' only). An unset key opens nothing quietly;
    // a bad address or id opens nothing and logs why. True when the address was handed on.
    static bool Open(std::string_view settingsKey, std::string_view id = {});
    // Whether the text is an https address without spaces, control characters or quotes.
    static bool IsSafeHttpsAddress(std::string_view address);
};

}  // namespace trackside

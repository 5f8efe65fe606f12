#pragma once
// Booleans over the preference store, which holds only numbers and strings. Anything stored but 1
// reads as false; it never throws on a missing key.
#include <string>

namespace trackside {

// Booleans in the preference store: written as 1 or 0, true only when the stored value is 1.
class PrefsBool {
  public:
    static bool SetBool(const std::string& name, bool value);
    static bool GetBool(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);
};

}  // namespace trackside

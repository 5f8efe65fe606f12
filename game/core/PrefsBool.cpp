/*
 * Maps booleans to the stored integers 1 and 0. A stored 5 reads as false even with a true
 * default.
 */
#include "game/core/PrefsBool.h"

#include "engine/Prefs.h"

namespace trackside {

bool PrefsBool::SetBool(const std::string& name, bool value) {
    return engine::Prefs::SetInt(name, value ? 1 : 0);
}

bool PrefsBool::GetBool(const std::string& name) {
    return engine::Prefs::GetInt(name, 0) == 1;
}

bool PrefsBool::GetBool(const std::string& name, bool defaultValue) {
    return engine::Prefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace trackside

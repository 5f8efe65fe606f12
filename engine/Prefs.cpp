/*
 * Forwards preference calls to the one installed store, which the key-based calls fetch through
 * Store(). The pointer is not owned here, so the store must stay alive until Install replaces it.
 */
#include "engine/Prefs.h"

#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace trackside::engine {

namespace {
PrefStore* g_store = nullptr;
bool g_warned = false;

PrefStore* Store() {
    // The flag keeps repeated calls without a store from logging the same error again.
    if (!g_store && !g_warned) {
        g_warned = true;
        Log::Error("No preference store is open: progress is not saved");
    }
    return g_store;
}
}  // namespace

void Prefs::Install(PrefStore* store) {
    g_store = store;
    // Re-arms the error, so access after a later Install(nullptr) is reported once more.
    g_warned = false;
}
PrefStore* Prefs::Installed() {
    // Bypasses Store(), so asking for the installed store logs nothing.
    return g_store;
}

bool Prefs::HasKey(std::string_view key) {
    auto* s = Store();
    return s && s->HasKey(key);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto* s = Store();
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto* s = Store();
    return s ? s->GetFloat(key, defaultValue) : defaultValue;
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* s = Store();
    return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}
bool Prefs::SetInt(std::string_view key, int value) {
    auto* s = Store();
    return s && s->SetInt(key, value);
}
bool Prefs::SetFloat(std::string_view key, float value) {
    auto* s = Store();
    return s && s->SetFloat(key, value);
}
bool Prefs::SetString(std::string_view key, std::string_view value) {
    auto* s = Store();
    return s && s->SetString(key, value);
}

}  // namespace trackside::engine

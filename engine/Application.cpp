/*
 * Logs the address first, so a record remains even if the opener throws.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace trackside::engine {

void Application::OpenURL(const std::string& address) const {
    Log::Info("Opening " + address);
    if (opener_) opener_(address);
}

}  // namespace trackside::engine

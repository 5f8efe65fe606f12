/*
 * Turns off crossings by deactivating the game object of the chosen TrafficLightNetwork. The text
 * form parses a whole list of indices and then hands each one to the integer form, which does the
 * range check and the switching.
 */
#include "game/road/TrafficLightController.h"

#include <charconv>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/road/TrafficLightNetwork.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficLightController, engine::Behaviour) {
    t.Field("allLights", &TrafficLightController::allLights).Doc("the crossings, by index");
    // CloseLights is overloaded, so the cast is needed to pick the text form for registration.
    t.Method("CloseLights", static_cast<void (TrafficLightController::*)(const std::string&)>(
                                &TrafficLightController::CloseLights));
}

void TrafficLightController::CloseLights(int lightToClose) {
    if (lightToClose < 0 || lightToClose >= static_cast<int>(allLights.size())) {
        engine::Log::Warning("TrafficLightController on " + GetName() + " has no light " +
                             std::to_string(lightToClose));
        return;
    }
    // An empty slot in allLights is passed over without a warning.
    if (TrafficLightNetwork* network = allLights[static_cast<size_t>(lightToClose)].Get())
        network->gameObject().SetActive(false);
}

void TrafficLightController::CloseLights(const std::string& lightToClose) {
    std::vector<int> indices;
    std::string_view rest = lightToClose;
    for (;;) {
        const size_t comma = rest.find(',');
        // Without a comma the count is npos and substr takes all that is left. Spaces around a
        // number are then trimmed, so "0, 2" reads as 0 and 2.
        std::string_view piece = rest.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int index = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
        // Parsing has to use up the whole piece: "2x" stops before the x, "0,,2" has an empty
        // piece and a number too big for int sets error.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            engine::Log::Warning("TrafficLightController on " + GetName() + ": \"" + lightToClose +
                                 "\" is not a list of light numbers");
            return;
        }
        indices.push_back(index);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Range is checked per index here, so with 3 lights "0,9" closes 0 and warns about 9.
    for (int index : indices) CloseLights(index);
}

}  // namespace trackside

/*
 * Registers the test types under the names that scene and asset files use, so that a loader can
 * set their fields and callbacks can find their methods. It also holds the one log that every
 * Probe writes to, which keeps its entries from test to test until somebody clears it.
 */
#include "tests/engine/EngineTestTypes.h"

#include "engine/Reflect.h"

// The names follow the order of the enumerators, so "Fast" in a scene gives Speed::Fast.
TRACKSIDE_ENUM(trackside::test::Speed, "Slow", "Fast")

namespace trackside::test {

std::vector<std::string>& ProbeLog() {
    static std::vector<std::string> log;
    return log;
}

TRACKSIDE_TYPE(Probe, engine::Behaviour) {
    t.Field("pings", &Probe::pings);
    t.Field("logUpdates", &Probe::logUpdates);
    t.Field("throwInUpdate", &Probe::throwInUpdate);
    t.Field("ratio", &Probe::ratio);
    t.Field("label", &Probe::label);
    t.Field("speed", &Probe::speed);
    t.Field("offset", &Probe::offset);
    t.Field("other", &Probe::other);
    t.Field("peer", &Probe::peer);
    t.Field("mount", &Probe::mount);
    t.Field("prefab", &Probe::prefab);
    t.Field("list", &Probe::list);
    t.Field("onPing", &Probe::onPing);
    t.Method("Ping", &Probe::Ping);
    t.Method("Add", &Probe::Add);
}

TRACKSIDE_TYPE(Counter, engine::Asset) {
    t.Field("count", &Counter::count);
    t.Field("next", &Counter::next);
    t.Method("Bump", &Counter::Bump);
}

}  // namespace trackside::test

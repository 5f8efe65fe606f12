/*
 * Converts a bridge side's direction to and from JSON, describes the bridge's fields for
 * reflection and tests a side against a train's motion. The codec is one shared static object.
 * Both the accepted numbers and the crossing test rest on the enum's values, so changing those
 * affects stored data and train routes alike.
 */
#include "game/stationmanager/Bridge.h"

#include "engine/Codecs.h"

namespace trackside::engine {

const ValueCodec& Codec<Bridge::Direction>::Get() {
    using Direction = Bridge::Direction;
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                auto& direction = *static_cast<Direction*>(out);
                // Names must match exactly, including case; numbers are compared by value.
                // Anything else, null included, goes to ThrowWrongType with direction not yet
                // written.
                if (v == "Forward" || v == 1) {
                    direction = Direction::Forward;
                } else if (v == "Backward" || v == -1) {
                    direction = Direction::Backward;
                } else if (v == "None" || v == 0) {
                    direction = Direction::None;
                } else {
                    ThrowWrongType("\"Forward\", \"Backward\", \"None\", 1, -1 or 0", v);
                }
            },
        .write =
            [](const ValueCodec&, const void* v, nlohmann::json& out, WriteContext&) {
                switch (*static_cast<const Direction*>(v)) {
                    case Direction::Forward:
                        out = "Forward";
                        return;
                    case Direction::Backward:
                        out = "Backward";
                        return;
                    case Direction::None:
                        out = "None";
                        return;
                }
            },
    };
    return codec;
}

}  // namespace trackside::engine

namespace trackside {

TRACKSIDE_TYPE(Bridge, void) {
    t.Field("active", &Bridge::active).Doc("the bridge is in use");
    t.Field("a", &Bridge::a).Doc("index of one connection of the node").Range(0, 63);
    t.Field("aDirection", &Bridge::aDirection)
        .Doc("the way a train on connection b must run to cross to a; None: never");
    t.Field("b", &Bridge::b).Doc("index of the other connection of the node").Range(0, 63);
    t.Field("bDirection", &Bridge::bDirection)
        .Doc("the way a train on connection a must run to cross to b; None: never");
}

bool Bridge::Admits(Direction side, spline::SplineDirection direction) {
    // Both enums must give Forward and Backward the same numbers. None is 0, so it equals neither
    // 1 nor -1.
    return static_cast<int>(side) == static_cast<int>(direction);
}

}  // namespace trackside

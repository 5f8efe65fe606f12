/*
 * Registers the four concrete value assets, each with its value and SetValue under the same two
 * names. The ValueAsset template has no reflection mark of its own, so a new kind of value needs
 * its own final class and a table here. RemoteConfigController writes the value field directly,
 * not through SetValue.
 */
#include "game/core/ValueAsset.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(BoolValue, engine::Asset) {
    t.Field("value", &BoolValue::value)
        .Doc("the shared flag; remote configuration may set it by this asset's name");
    t.Method("SetValue", &BoolValue::SetValue);
}
TRACKSIDE_TYPE(IntValue, engine::Asset) {
    t.Field("value", &IntValue::value)
        .Doc("the shared number; remote configuration may replace it with one above 0");
    t.Method("SetValue", &IntValue::SetValue);
}
TRACKSIDE_TYPE(FloatValue, engine::Asset) {
    t.Field("value", &FloatValue::value)
        .Doc("the shared number; remote configuration may replace it with one above 0");
    t.Method("SetValue", &FloatValue::SetValue);
}
TRACKSIDE_TYPE(StringValue, engine::Asset) {
    t.Field("value", &StringValue::value)
        .Doc("the shared text; remote configuration may replace it by this asset's name");
    t.Method("SetValue", &StringValue::SetValue);
}

}  // namespace trackside
